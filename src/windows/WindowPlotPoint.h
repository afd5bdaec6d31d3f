#pragma once
// A point control of an equal-area points window: a PlotPoint on the window's hidden layer of
// points, numbered by what it stands for, that hands the pointer's entry and exit and the
// left-button presses on it to the window. A release reaches the window only after a press
// that the window took; other buttons, and everything once the window is gone, go to
// PlotPoint. The window draws it over the plot and hands it the pointer's events.

#include "canvas/PlotPoint.h"

#include <QPointer>

class EQPointsWindow;
class QMouseEvent;

class WindowPlotPoint : public PlotPoint {
 public:
  int index() const { return index_; }

 protected:
  // A 7 x 7 control at the template's place in the window, on the window's layer of points,
  // taking no focus.
  WindowPlotPoint(EQPointsWindow* window, int index, QPoint templatePlace);

  void MouseEnter() override;
  void MouseExit() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointer<EQPointsWindow> window_;
  int index_ = 0;
  bool pressTaken_ = false;
};
