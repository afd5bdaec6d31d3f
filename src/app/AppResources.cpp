#include "app/AppResources.h"

#include <QPainter>
#include <QPainterPath>

namespace AppResources {

namespace {

QPixmap drawn(int size, void (*draw)(QPainter&, int)) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, size);
  return picture;
}

void drawMagnifier(QPainter& p, int) {
  p.setPen(QPen(Qt::white, 4));
  p.drawEllipse(QRectF(2, 2, 16, 16));
  p.drawLine(QPointF(16, 16), QPointF(28, 28));
  p.setPen(QPen(Qt::black, 2));
  p.drawEllipse(QRectF(2, 2, 16, 16));
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(QPointF(16, 16), QPointF(28, 28));
}

void drawPlay(QPainter& p, int size) {
  QPainterPath triangle;
  triangle.moveTo(size * 0.3, size * 0.2);
  triangle.lineTo(size * 0.8, size * 0.5);
  triangle.lineTo(size * 0.3, size * 0.8);
  triangle.closeSubpath();
  p.fillPath(triangle, Qt::black);
}

void drawPause(QPainter& p, int size) {
  p.fillRect(QRectF(size * 0.28, size * 0.2, size * 0.16, size * 0.6), Qt::black);
  p.fillRect(QRectF(size * 0.56, size * 0.2, size * 0.16, size * 0.6), Qt::black);
}

}  // namespace

// Each object lives until the process ends: pictures and cursors must not be destroyed after
// the application object is gone, so they are made once and never deleted.

const QCursor& MagGlasscursor() {
  // The hot spot is the centre of the lens.
  static const QCursor* cursor = new QCursor(drawn(32, drawMagnifier), 10, 10);
  return *cursor;
}

const QCursor& SeperatorCursor() {
  static const QCursor* cursor = new QCursor(Qt::SplitVCursor);
  return *cursor;
}

const QPixmap& PauseIcon() {
  static const QPixmap* picture = new QPixmap(drawn(32, drawPause));
  return *picture;
}

const QPixmap& playIcon() {
  static const QPixmap* picture = new QPixmap(drawn(32, drawPlay));
  return *picture;
}

}  // namespace AppResources
