#pragma once
// A point control of the fit equal-area window: a point control over one fit, numbered by its
// fit, so that the fit can be hovered over, clicked and double-clicked.

#include "windows/WindowPlotPoint.h"

class LSQ_EQ_Plot_Window;

class LSQEQPlotPoint : public WindowPlotPoint {
 public:
  // A new point control with the design values (7 x 7 at the template's place, hidden, state
  // 0, shape 0, no text, black colours), on the window's layer of points, reporting to the
  // window as the point of fit `index` (0 for the template, which is no fit's).
  LSQEQPlotPoint(LSQ_EQ_Plot_Window* window, int index);
};
