/*
 * A point control on the window's hidden layer, which relays pointer entry and exit and left
 * presses and releases to the window's handlers. Other buttons, and any event once the window is
 * gone, go to PlotPoint.
 */
#include "windows/WindowPlotPoint.h"

#include "canvas/EQCanvas.h"
#include "windows/EQPointsWindow.h"

#include <QMouseEvent>

WindowPlotPoint::WindowPlotPoint(EQPointsWindow* window, int index, QPoint templatePlace)
    : PlotPoint(window->pointLayer()), window_(window), index_(index) {
  setObjectName("PlotPointHere");
  // The layer lies at the canvas's origin: the place in the window less the canvas's.
  const QPoint place = templatePlace - window->EQareaPlot()->pos();
  setGeometry(place.x(), place.y(), 7, 7);
  setFocusPolicy(Qt::NoFocus);
}

void WindowPlotPoint::MouseEnter() {
  if (window_) window_->PlotPointHere_MouseEnter(this);
}

void WindowPlotPoint::MouseExit() {
  if (window_) window_->PlotPointHere_MouseExit(this);
}

void WindowPlotPoint::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !window_) {
    PlotPoint::mousePressEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  // Only a press the window took lets the matching left release reach PlotPointHere_MouseUp, so
  // the template's release goes to PlotPoint.
  pressTaken_ = window_->PlotPointHere_MouseDown(this, p.x(), p.y());
}

void WindowPlotPoint::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressTaken_ || !window_) {
    PlotPoint::mouseReleaseEvent(event);
    return;
  }
  // Cleared so a later release with no new press is not taken as this press's partner.
  pressTaken_ = false;
  const QPoint p = event->position().toPoint();
  window_->PlotPointHere_MouseUp(this, p.x(), p.y());
}
