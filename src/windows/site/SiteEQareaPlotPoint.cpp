#include "windows/site/SiteEQareaPlotPoint.h"

#include "canvas/EQCanvas.h"
#include "windows/site/SiteEQareaWindow.h"

SiteEQareaPlotPoint::SiteEQareaPlotPoint(SiteEQareaWindow* window, int index)
    : WindowPlotPoint(window, index) {
  // Onto the window's hidden layer of points, where the canvas draws it and finds it: it is no
  // widget on the screen. The layer lies at the canvas's origin, so the place stays.
  setParent(window->pointLayer());
  setMouseTracking(false);
  show();
  Event_Open();
}

// Out of line, where the window's class is complete: the point's handlers, which call the
// window, are compiled where the window is known.
SiteEQareaPlotPoint::~SiteEQareaPlotPoint() = default;
