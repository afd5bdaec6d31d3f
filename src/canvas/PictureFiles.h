#pragma once
// Saving a plot picture as a file: PNG, or, by the file's suffix, SVG or PDF drawn as vectors
// by the same painting code. A file that cannot be written gives false and the reason.

#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace PictureFiles {

// Paints a picture of the given size (in pixels at 72 dots per inch) into the file: ".svg"
// through the SVG generator, ".pdf" as one page of that size in points, anything else as a
// PNG image on a white ground.
bool savePicture(const QString& path, const QSize& size,
                 const std::function<void(QPainter&)>& paint, QString& error);

}  // namespace PictureFiles
