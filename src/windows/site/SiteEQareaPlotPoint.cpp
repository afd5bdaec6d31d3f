#include "windows/site/SiteEQareaPlotPoint.h"

#include "canvas/EQCanvas.h"
#include "windows/site/SiteEQareaWindow.h"

#include <QMouseEvent>

SiteEQareaPlotPoint::SiteEQareaPlotPoint(SiteEQareaWindow* window, int index)
    : PlotPoint(window->EQareaPlot()), window_(window), index_(index) {
  setObjectName("PlotPointHere");
  const QPoint place = SiteEQareaWindow::kPointTemplatePlace - window->EQareaPlot()->pos();
  setGeometry(place.x(), place.y(), 7, 7);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(false);
  show();
  Event_Open();
}

void SiteEQareaPlotPoint::MouseEnter() {
  if (window_) window_->PlotPointHere_MouseEnter(this);
}

void SiteEQareaPlotPoint::MouseExit() {
  if (window_) window_->PlotPointHere_MouseExit(this);
}

void SiteEQareaPlotPoint::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !window_) {
    PlotPoint::mousePressEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  pressTaken_ = window_->PlotPointHere_MouseDown(this, p.x(), p.y());
}

void SiteEQareaPlotPoint::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressTaken_ || !window_) {
    PlotPoint::mouseReleaseEvent(event);
    return;
  }
  pressTaken_ = false;
  const QPoint p = event->position().toPoint();
  window_->PlotPointHere_MouseUp(this, p.x(), p.y());
}
