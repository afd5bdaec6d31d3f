/*
 * Handles the shared plot canvas's side of events from the scrolling base and the desktop. A
 * resize re-lays the frame, a scroll moves it, and a press followed by a drag of more than 3
 * pixels becomes a drag of the plot's picture and data text. A painting flag, set for the length
 * of each paint, decides whether tellUser shows its message at once or queues it. PlotPaint adds
 * small pen, device and Latin-1 text helpers.
 */
#include "canvas/PlotCanvas.h"

#include "canvas/CanvasPorts.h"

#include <QDrag>
#include <QMimeData>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

PlotCanvas::PlotCanvas(QWidget* parent) : ScrollableCanvas(parent) {}

PlotCanvas::~PlotCanvas() = default;

double PlotCanvas::Log10(double x) {
  // Computed as a ratio of natural logarithms; x <= 0 gives what std::log gives for such values.
  return std::log(x) / std::log(10.0);
}

QString PlotCanvas::MakeDataText() {
  return {};
}

void PlotCanvas::Event_Paint(QPainter& g) {
  // Restored however the paint ends.
  struct Flag {
    bool& f;
    explicit Flag(bool& b) : f(b) { f = true; }
    ~Flag() { f = false; }
  } flag(painting_);
  ScrollableCanvas::Event_Paint(g);
}

void PlotCanvas::Resized() {
  // A range with min >= max, such as the all-zero start, leaves the frame as it is until both
  // ranges are set.
  if (y_Min < y_Max && x_Min < x_Max) Resize_Canvas();
}

void PlotCanvas::Scrolled(std::int64_t dx, std::int64_t dy) {
  shift(dx, dy);
}

bool PlotCanvas::MouseDown(std::int64_t x, std::int64_t y) {
  dragStartX = x;
  dragStartY = y;
  return true;
}

void PlotCanvas::MouseDrag(std::int64_t x, std::int64_t y) {
  // The move is measured as |dx| + |dy| from the press; e.g. 2 right and 2 down gives 4, which
  // starts a drag.
  if (std::llabs(dragStartX - x) + std::llabs(dragStartY - y) <= 3) return;
  startPlotDrag(MakePicture(), hasDataText() ? MakeDataText() : QString());
}

void PlotCanvas::Resize() {
  if (plotOn.Resize) plotOn.Resize();
}

void PlotCanvas::startPlotDrag(const QImage& picture, const QString& text) {
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setImageData(picture);
  if (!text.isEmpty()) {
    // The desktop's text uses line feeds; the table is built with the shared end of line.
    QString plain = text;
    // CRLF pairs are replaced before lone CRs; in the other order each pair would become two line
    // feeds.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    mime->setText(plain);
  }
  // The drag takes ownership of the mime data, and the drag itself is parented to the canvas.
  drag->setMimeData(mime);
  drag->setPixmap(QPixmap::fromImage(picture));
  drag->setHotSpot(QPoint(int(dragStartX), int(dragStartY)));
  // exec runs its own event loop and returns when the drag ends.
  drag->exec(Qt::CopyAction);
}

void PlotCanvas::tellUser(const std::string& text) {
  if (!painting_) {
    canvasPrompter().message(text);
    return;
  }
  // A zero-delay timer runs the message once control is back in the event loop after the paint;
  // the text is captured by value, and with the canvas as context the call is dropped if the
  // canvas is destroyed first.
  QTimer::singleShot(0, this, [text] { canvasPrompter().message(text); });
}

QSize PlotCanvas::newPictureSize(double extraHeight) const {
  // The height is truncated, then kept within 1..1e6 so that a huge extra height cannot overflow
  // the int; e.g. 300 + 40.7 gives 340.
  const double h = std::trunc(double(height()) + extraHeight);
  return QSize(std::max(width(), 1), std::max(int(std::clamp(h, 1.0, 1e6)), 1));
}

QImage PlotCanvas::newPicture(double extraHeight) const {
  QImage picture(newPictureSize(extraHeight), QImage::Format_ARGB32);
  picture.fill(Qt::white);
  return picture;
}

namespace PlotPaint {

void setPenWidth(QPainter& g, std::int64_t w) {
  QPen pen = g.pen();
  // Widths below 1 become 1 and those above 1000 become 1000; the pen's colour and style are kept.
  pen.setWidth(int(std::clamp<std::int64_t>(w, 1, 1000)));
  g.setPen(pen);
}

std::int64_t deviceWidth(const QPainter& g) {
  return g.device() ? g.device()->width() : 0;
}

std::int64_t deviceHeight(const QPainter& g) {
  return g.device() ? g.device()->height() : 0;
}

QString fromBytes(const std::string& s) {
  // Each byte becomes the character of the same code, so bytes above 127 keep their Latin-1
  // meaning.
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

std::string toBytes(const QString& s) {
  const QByteArray b = s.toLatin1();
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace PlotPaint
