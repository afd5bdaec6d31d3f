#include "windows/fits/LSQEQPlotPoint.h"

#include "canvas/EQCanvas.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"

#include <QMouseEvent>

LSQEQPlotPoint::LSQEQPlotPoint(LSQ_EQ_Plot_Window* window, int index)
    : PlotPoint(window->EQareaPlot()), window_(window), index_(index) {
  setObjectName("PlotPointHere");
  const QPoint place = LSQ_EQ_Plot_Window::kPointTemplatePlace - window->EQareaPlot()->pos();
  setGeometry(place.x(), place.y(), 7, 7);
  setFocusPolicy(Qt::NoFocus);
  hide();
  Event_Open();
}

void LSQEQPlotPoint::MouseEnter() {
  if (window_) window_->PlotPointHere_MouseEnter(this);
}

void LSQEQPlotPoint::MouseExit() {
  if (window_) window_->PlotPointHere_MouseExit(this);
}

void LSQEQPlotPoint::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !window_) {
    PlotPoint::mousePressEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  pressTaken_ = window_->PlotPointHere_MouseDown(this, p.x(), p.y());
}

void LSQEQPlotPoint::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressTaken_ || !window_) {
    PlotPoint::mouseReleaseEvent(event);
    return;
  }
  pressTaken_ = false;
  const QPoint p = event->position().toPoint();
  window_->PlotPointHere_MouseUp(this, p.x(), p.y());
}
