#pragma once
// A point control of the locality equal-area window: a point control over one plotted
// specimen direction, so that the point can be hovered over, clicked and double-clicked. Its
// index is the position of its point in the level shown (0 for the template built with the
// window, which carries no point).

#include "windows/WindowPlotPoint.h"

class SiteEQareaWindow;

class SiteEQareaPlotPoint : public WindowPlotPoint {
 public:
  // A new point control with the design values (7 x 7 at the template's place, state 0,
  // shape 0, no text, black colours, visible), on the window's layer of points, reporting to
  // the window under the given index.
  SiteEQareaPlotPoint(SiteEQareaWindow* window, int index);
};
