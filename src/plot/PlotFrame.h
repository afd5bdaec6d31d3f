#pragma once
// The frame that the orthogonal, intensity and stratigraphic plots share: the pixel rectangle
// onto which the data ranges are mapped, the value-to-pixel mappings, the decade search of the
// tick spacing and the runs of tick positions. Plain arithmetic; the canvases draw.

#include "plot/PixelArithmetic.h"

#include <cstdint>
#include <vector>

namespace PlotFrame {

using PixelArithmetic::roundPixel;
using PixelArithmetic::truncPixel;

// Edges of the pixel frame in canvas pixels; y_bottom is the larger row.
struct PixelFrame {
  std::int64_t x_bottom = 0;
  std::int64_t x_top = 0;
  std::int64_t y_bottom = 0;
  std::int64_t y_top = 0;
  bool operator==(const PixelFrame&) const = default;

  // Ends included.
  bool contains(std::int64_t x, std::int64_t y) const {
    return x_bottom <= x && x <= x_top && y_top <= y && y <= y_bottom;
  }
  // Moves the frame with scrolled content.
  void shift(std::int64_t dx, std::int64_t dy) {
    x_bottom += dx;
    x_top += dx;
    y_bottom += dy;
    y_top += dy;
  }
};

// Data-to-pixel mapping of one axis pair: x grows to the right from x_Min at x_bottom, y grows
// upward from y_Min at y_bottom. Results are the nearest pixel; a product that is not a number
// (an infinite scale times a zero offset) gives 0 rather than an undefined conversion, and
// results saturate far outside any canvas.
struct Mapping {
  PixelFrame frame;
  double x_Min = 0.0;
  double y_Min = 0.0;
  double scale_x = 0.0;
  double scale_y = 0.0;

  std::int64_t XS(double x) const;
  std::int64_t YS(double y) const;
};

// Tick spacing: one tick interval of sk pixels stands for 10^Power data units.
struct TickSpacing {
  std::int64_t Power = 0;
  double sk = 0.0;
  bool operator==(const TickSpacing&) const = default;
};

// Power 0 and sk = scale; then sk is divided by 10 (Power down) while above hi and multiplied
// by 10 (Power up) while below lo, so that lo <= sk <= hi afterwards. The search ends for every
// input: a scale that is not positive and finite, or limits that are not (0 < lo <= hi,
// finite), leave Power 0 and sk = scale, and drawing then shows no ticks.
TickSpacing tickSpacing(double scale, double lo, double hi);

// True when sk can space ticks (positive and finite).
bool usableSpacing(double sk);

// Pixels per data unit of an axis: the pixel extent over the data extent. An empty range (or
// a result that is not finite) gives 0, which maps every value to the frame's edge.
double axisScale(std::int64_t pixels, double lo, double hi);

// Tick positions origin + k * step, k = 1, 2, ..., while they stay below limit (rounded to
// the nearest pixel), limited to those inside clipLo .. clipHi; invisible ones are skipped
// without being counted, so the run ends fast however far the origin lies.
std::vector<std::int64_t> ticksUpTo(double origin, double step, double limit, double clipLo,
                                    double clipHi);
// Tick positions origin - k * step, k = 1, 2, ..., while they stay above limit, inside
// clipLo .. clipHi.
std::vector<std::int64_t> ticksDownTo(double origin, double step, double limit, double clipLo,
                                      double clipHi);

struct Pixel {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const Pixel&) const = default;
};

// A line from (x1, y1) to (x2, y2).
struct Segment {
  std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Segment&) const = default;
};

// The lines joining the visible points in index order (pixels[i] is point i, element 0
// unused): from each visible point to the previous visible one, kept only when both lie in the
// frame. A point outside the frame still ends the line before it and starts the next one, so
// no line touches it; hidden points are passed over.
std::vector<Segment> joinVisible(const std::vector<Pixel>& pixels,
                                 const std::vector<std::int64_t>& pt_vis, const PixelFrame& frame);

}  // namespace PlotFrame
