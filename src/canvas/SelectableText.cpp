/*
 * A label that toggles on each press: it flips selected, refills the attached rectangle with the
 * highlight or background colour and raises Changed.
 */
#include "canvas/SelectableText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>

SelectableText::SelectableText(QWidget* parent) : QLabel(parent) {
  // myRect is still null during construction, so only the colours are set here.
  SelectableText::Event_Open();
}

void SelectableText::setFill(QWidget* rect, const QColor& color) {
  if (!rect) return;
  rect->setAutoFillBackground(true);
  QPalette pal = rect->palette();
  pal.setColor(QPalette::Window, color);
  rect->setPalette(pal);
}

void SelectableText::Event_Open() {
  FGColor = QApplication::palette().color(QPalette::Highlight);
  BGColor = QColor(255, 255, 255);
  if (myRect) setFill(myRect, BGColor);
}

void SelectableText::attachRect(QWidget* rect) {
  myRect = rect;
}

bool SelectableText::Event_MouseDown(int, int) {
  selected = !selected;
  setFill(myRect, selected ? FGColor : BGColor);
  if (on.Changed) on.Changed();
  return false;
}

void SelectableText::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Any mouse button toggles, since the press's button is not checked.
  Event_MouseDown(p.x(), p.y());
}
