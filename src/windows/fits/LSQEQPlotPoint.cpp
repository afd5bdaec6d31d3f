#include "windows/fits/LSQEQPlotPoint.h"

#include "canvas/EQCanvas.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"

LSQEQPlotPoint::LSQEQPlotPoint(LSQ_EQ_Plot_Window* window, int index)
    : WindowPlotPoint(window, index) {
  hide();
  Event_Open();
}

// Out of line, where the window's class is complete: the point's handlers, which call the
// window, are compiled where the window is known.
LSQEQPlotPoint::~LSQEQPlotPoint() = default;
