/*
 * Creates the point hidden, then runs its Event_Open.
 */
#include "windows/fits/LSQEQPlotPoint.h"

#include "windows/fits/LSQ_EQ_Plot_Window.h"

LSQEQPlotPoint::LSQEQPlotPoint(LSQ_EQ_Plot_Window* window, int index)
    : WindowPlotPoint(window, index, LSQ_EQ_Plot_Window::kPointTemplatePlace) {
  hide();
  Event_Open();
}
