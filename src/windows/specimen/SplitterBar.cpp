/*
 * Turns the bar's pointer events into calls of the owner's handlers in on, each of which may be
 * unset. A left press asks MouseDown whether to follow it. Only then do moves made with the left
 * button held reach MouseDrag, until the left button is released.
 */
#include "windows/specimen/SplitterBar.h"

#include <QMouseEvent>
#include <QPainter>

SplitterBar::SplitterBar(QWidget* parent) : QWidget(parent) {}

void SplitterBar::paintEvent(QPaintEvent*) {
  // Filled and bordered in black.
  QPainter g(this);
  g.fillRect(rect(), Qt::black);
}

void SplitterBar::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (on.MouseEnter) on.MouseEnter();
}

void SplitterBar::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (on.MouseExit) on.MouseExit();
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  // If MouseDown is unset or answers false, the bar is not dragging, so the moves that follow go
  // to QWidget instead.
  dragging_ = on.MouseDown && on.MouseDown(p.x(), p.y());
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  // Measured from where the bar is now: the owner may have moved it since the press.
  const QPoint p = event->position().toPoint();
  if (on.MouseDrag) on.MouseDrag(p.x(), p.y());
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
  QWidget::mouseReleaseEvent(event);
}
