#pragma once
// A point control of the locality equal-area window: a PlotPoint lying on the window's canvas
// over one plotted specimen direction, so that the point can be hovered over, clicked and
// double-clicked. It knows its index, the position of its point in the level shown (0 for
// the template built with the window, which carries no point), and hands the pointer's entry
// and exit and the presses on it to the window. A release reaches the window only after a
// press that the window took. It lies on the window's hidden layer of points, never a widget on
// the screen: the window draws it over the plot and hands it the pointer's events.

#include "windows/WindowPlotPoint.h"

class SiteEQareaWindow;

class SiteEQareaPlotPoint : public WindowPlotPoint<SiteEQareaWindow, SiteEQareaPlotPoint> {
 public:
  // A new point control with the design values (7 x 7 at the template's place, state 0,
  // shape 0, no text, black colours, visible), on the window's layer of points, reporting to
  // the window under the given index.
  SiteEQareaPlotPoint(SiteEQareaWindow* window, int index);
  ~SiteEQareaPlotPoint() override;
};
