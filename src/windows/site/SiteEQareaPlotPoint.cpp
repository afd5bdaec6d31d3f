#include "windows/site/SiteEQareaPlotPoint.h"

#include "canvas/EQCanvas.h"
#include "windows/site/SiteEQareaWindow.h"

SiteEQareaPlotPoint::SiteEQareaPlotPoint(SiteEQareaWindow* window, int index)
    : WindowPlotPoint(window, index) {
  setMouseTracking(false);
  show();
  Event_Open();
}

// Out of line, where the window's class is complete: the point's handlers, which call the
// window, are compiled where the window is known.
SiteEQareaPlotPoint::~SiteEQareaPlotPoint() = default;
