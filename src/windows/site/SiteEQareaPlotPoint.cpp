/*
 * Builds a point control at the window's template place, then shows it and runs its open handler.
 */
#include "windows/site/SiteEQareaPlotPoint.h"

#include "windows/site/SiteEQareaWindow.h"

SiteEQareaPlotPoint::SiteEQareaPlotPoint(SiteEQareaWindow* window, int index)
    : WindowPlotPoint(window, index, SiteEQareaWindow::kPointTemplatePlace) {
  show();
  Event_Open();
}
