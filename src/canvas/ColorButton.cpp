/*
 * Draws a colour swatch and, on a press, asks for a colour through one picker that every button
 * shares, using QColorDialog when no picker is installed. A choice is stored in myColor, the
 * swatch is repainted and on.ColorChanged is called.
 */
#include "canvas/ColorButton.h"

#include "canvas/PixelDrawing.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

using namespace PixelDrawing;

namespace {

// A function-local static, built on first use and shared by every button; an empty function means
// that no picker is installed.
ColorButton::Picker& installedPicker() {
  static ColorButton::Picker picker;
  return picker;
}

}  // namespace

ColorButton::ColorButton(QWidget* parent) : QWidget(parent) {}

void ColorButton::setPicker(Picker picker) {
  installedPicker() = std::move(picker);
}

void ColorButton::Event_Paint(QPainter& g) {
  const int W = width(), H = height();
  setForeColor(g, myColor);
  fillRect(g, 0, 0, W - 1, H - 1);
  setForeColor(g, QColor(0, 0, 0));
  frameRect(g, 0, 0, W - 1, H - 1);
}

bool ColorButton::Event_MouseDown(int, int) {
  QColor chosen = myColor;
  // chooseColor writes only into the copy, so myColor stays unchanged when the user cancels.
  if (chooseColor(QStringLiteral("Select a color"), chosen)) {
    myColor = chosen;
    update();
    if (on.ColorChanged) on.ColorChanged();
  }
  return false;
}

bool ColorButton::chooseColor(const QString& prompt, QColor& color) {
  std::optional<QColor> chosen;
  if (installedPicker()) {
    chosen = installedPicker()(color, prompt, this);
  } else {
    const QColor c = QColorDialog::getColor(color, this, prompt);
    if (c.isValid()) chosen = c;
  }
  // An invalid colour from the picker counts as a cancel, just as QColorDialog::getColor returns
  // an invalid colour on cancel.
  if (!chosen || !chosen->isValid()) return false;
  color = *chosen;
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
