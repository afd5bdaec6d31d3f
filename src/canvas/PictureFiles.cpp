/*
 * Writes a picture to a file by handing the caller's paint function a QPainter on one of three
 * devices, chosen by the lowercased suffix: an SVG generator, a one-page PDF writer, or a white
 * ARGB image in memory that is then saved as PNG. The size is first raised to at least 1 x 1. The
 * path is opened once beforehand, so an unwritable file fails with the system's reason before any
 * painting.
 */
#include "canvas/PictureFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace PictureFiles {

namespace {

// Opens the file for writing once, so that an unwritable place is told with its reason
// before any painting starts.
bool checkWritable(const QString& path, QString& error) {
  // Opening for writing creates the file or empties an existing one; the QFile closes it again
  // when it goes out of scope.
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    error = f.errorString();
    return false;
  }
  return true;
}

}  // namespace

bool savePicture(const QString& path, const QSize& size,
                 const std::function<void(QPainter&)>& paint, QString& error) {
  error.clear();
  // A zero or negative dimension becomes 1, e.g. 0 x 300 gives 1 x 300.
  const QSize s(std::max(size.width(), 1), std::max(size.height(), 1));
  if (!checkWritable(path, error)) return false;
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "svg") {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(s);
    svg.setViewBox(QRect(QPoint(0, 0), s));
    // At 72 dots per inch one pixel is one point, so the page set in points below matches the
    // pixel size.
    svg.setResolution(72);
    QPainter g;
    if (!g.begin(&svg)) {
      error = QStringLiteral("The SVG file could not be started.");
      return false;
    }
    paint(g);
    g.end();
    return true;
  }
  if (suffix == "pdf") {
    QPdfWriter pdf(path);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(s), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter g;
    if (!g.begin(&pdf)) {
      error = QStringLiteral("The PDF file could not be started.");
      return false;
    }
    paint(g);
    g.end();
    return true;
  }
  // Any suffix other than svg or pdf ends here, and the writer below stores PNG data whatever the
  // suffix says.
  QImage picture(s, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  {
    // The painter lives in its own block so that it has finished with the image before the writer
    // reads it.
    QPainter g(&picture);
    paint(g);
  }
  QImageWriter writer(path, "png");
  if (!writer.write(picture)) {
    error = writer.errorString();
    return false;
  }
  return true;
}

}  // namespace PictureFiles
