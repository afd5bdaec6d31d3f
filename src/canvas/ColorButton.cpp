#include "canvas/ColorButton.h"

#include "canvas/PixelDrawing.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

using namespace PixelDrawing;

ColorButton::ColorButton(QWidget* parent) : QWidget(parent) {}

void ColorButton::Event_Paint(QPainter& g) {
  const int W = width(), H = height();
  setForeColor(g, myColor);
  fillRect(g, 0, 0, W - 1, H - 1);
  setForeColor(g, QColor(0, 0, 0));
  frameRect(g, 0, 0, W - 1, H - 1);
}

bool ColorButton::Event_MouseDown(int, int) {
  QColor chosen = myColor;
  if (chooseColor(QStringLiteral("Select a color"), chosen)) {
    myColor = chosen;
    update();
    if (on.ColorChanged) on.ColorChanged();
  }
  return false;
}

bool ColorButton::chooseColor(const QString& prompt, QColor& color) {
  const QColor c = QColorDialog::getColor(color, this, prompt);
  if (!c.isValid()) return false;
  color = c;
  return true;
}

void ColorButton::paintEvent(QPaintEvent*) {
  QPainter g(this);
  Event_Paint(g);
}

void ColorButton::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  Event_MouseDown(p.x(), p.y());
}
