#include "windows/specimen/JJ0StepOverlay.h"

#include <QMouseEvent>

JJ0StepOverlay::JJ0StepOverlay(std::int64_t index, int pane, QWidget* parent)
    : PlotPoint(parent), index_(index), pane_(pane) {
  resize(kSize, kSize);
}

bool JJ0StepOverlay::Event_MouseDown(std::int64_t x, std::int64_t y) {
  return MouseDown ? MouseDown(*this, x, y) : false;
}

void JJ0StepOverlay::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A press the window does not claim goes on to the pane under the overlay.
  if (event->button() == Qt::LeftButton && Event_MouseDown(at.x(), at.y())) {
    event->accept();
  } else {
    event->ignore();
  }
}
