#include "canvas/VerticalScale.h"

#include "canvas/PixelDrawing.h"
#include "canvas/PlotCanvas.h"

#include <QPainter>

using PixelDrawing::drawLine;

void drawVerticalScale(QPainter& g, const PlotCanvas& plot, std::int64_t x0, std::int64_t y0) {
  if (plot.Axis_Visible) drawLine(g, x0, plot.y_top, x0, plot.y_bottom);
  const double clipTop = -16, clipBottom = double(PlotPaint::deviceHeight(g)) + 16;
  const std::int64_t below = plot.Center_Scale ? x0 - 3 : plot.x_bottom;
  for (std::int64_t y :
       PlotFrame::ticksUpTo(double(y0), plot.sk, double(plot.y_bottom), clipTop, clipBottom))
    drawLine(g, below, y, below + 6, y);
  for (std::int64_t y :
       PlotFrame::ticksDownTo(double(y0), plot.sk, double(plot.y_top), clipTop, clipBottom))
    drawLine(g, x0 + 3, y, x0 - 3, y);
}
