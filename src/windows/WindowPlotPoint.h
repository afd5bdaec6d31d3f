#pragma once
// A point control of a plot window: a PlotPoint on the window's canvas, numbered by what it
// stands for, that hands the pointer's entry and exit and the left-button presses on it to
// the window. A release reaches the window only after a press that the window took; other
// buttons, and everything once the window is gone, go to PlotPoint.
//
// `Window` gives EQareaPlot() (the canvas), kPointTemplatePlace (the template's place in the
// window) and PlotPointHere_MouseEnter / _MouseExit / _MouseDown / _MouseUp taking a `Point*`;
// `Point` is the derived control, which the window is told of.

#include "canvas/PlotPoint.h"

#include <QMouseEvent>
#include <QPointer>

template <class Window, class Point>
class WindowPlotPoint : public PlotPoint {
 public:
  int index() const { return index_; }

 protected:
  // A 7 x 7 control at the template's place, a child of the window's canvas, taking no focus.
  WindowPlotPoint(Window* window, int index)
      : PlotPoint(window->EQareaPlot()), window_(window), index_(index) {
    setObjectName("PlotPointHere");
    const QPoint place = Window::kPointTemplatePlace - window->EQareaPlot()->pos();
    setGeometry(place.x(), place.y(), 7, 7);
    setFocusPolicy(Qt::NoFocus);
  }

  void MouseEnter() override {
    if (window_) window_->PlotPointHere_MouseEnter(self());
  }

  void MouseExit() override {
    if (window_) window_->PlotPointHere_MouseExit(self());
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !window_) {
      PlotPoint::mousePressEvent(event);
      return;
    }
    const QPoint p = event->position().toPoint();
    pressTaken_ = window_->PlotPointHere_MouseDown(self(), p.x(), p.y());
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !pressTaken_ || !window_) {
      PlotPoint::mouseReleaseEvent(event);
      return;
    }
    pressTaken_ = false;
    const QPoint p = event->position().toPoint();
    window_->PlotPointHere_MouseUp(self(), p.x(), p.y());
  }

 private:
  Point* self() { return static_cast<Point*>(this); }

  QPointer<Window> window_;
  int index_ = 0;
  bool pressTaken_ = false;
};
