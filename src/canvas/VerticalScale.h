#pragma once
// The vertical scale of the orthogonal and intensity plots, drawn alike in both: the vertical
// axis and its ticks, in the painter's colour.

#include <cstdint>

class PlotCanvas;
class QPainter;

// The axis through x0 from the top of the frame to its bottom when the axes are shown, and a
// 6-pixel tick every sk pixels from y0: below y0 at the frame's left edge (across the axis when
// the scale is centred), above y0 across the axis; ticks more than 16 pixels off the device are
// left out.
void drawVerticalScale(QPainter& g, const PlotCanvas& plot, std::int64_t x0, std::int64_t y0);
