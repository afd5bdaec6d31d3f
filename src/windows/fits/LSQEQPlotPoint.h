#pragma once
// A point control of the fit equal-area window: a PlotPoint on the window's canvas over one
// fit, numbered by its fit, that hands the pointer's entry and exit and the presses on it to
// the window. A release reaches the window only after a press that the window took.

#include "windows/WindowPlotPoint.h"

class LSQ_EQ_Plot_Window;

class LSQEQPlotPoint : public WindowPlotPoint<LSQ_EQ_Plot_Window, LSQEQPlotPoint> {
 public:
  // A new point control with the design values (7 x 7 at the template's place, hidden, state
  // 0, shape 0, no text, black colours), a child of the window's canvas, reporting to the
  // window as the point of fit `index` (0 for the template, which is no fit's).
  LSQEQPlotPoint(LSQ_EQ_Plot_Window* window, int index);
  ~LSQEQPlotPoint() override;
};
