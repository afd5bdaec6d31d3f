/*
 * Turns data values into whole pixels of the shared plot frame, finds the decade tick spacing,
 * builds runs of tick positions and joins visible points into line segments. XS and YS round
 * through roundPixel, so a NaN product becomes 0 and a huge one saturates instead of converting
 * undefined. ticksUpTo and ticksDownTo are thin wrappers over one tickRun that differs only in its
 * sign. joinVisible works on pixels that have already been mapped.
 */
#include "plot/PlotFrame.h"

#include <algorithm>
#include <cmath>

namespace PlotFrame {

namespace {

// More ticks than any device has pixels; a run never goes further.
constexpr std::int64_t kMaxTicks = std::int64_t{1} << 20;

}  // namespace

std::int64_t Mapping::XS(double x) const {
  // Example: x_Min 0, scale_x 2.5, x_bottom 40 and x = 3 give 7.5 + 40 = 47.5, which rounds away
  // from zero to 48.
  return roundPixel((x - x_Min) * scale_x + static_cast<double>(frame.x_bottom));
}

std::int64_t Mapping::YS(double y) const {
  // Rows grow downward, so the scaled offset is subtracted. Example: y_Min 0, scale_y 10, y_bottom
  // 300 and y = 4 give row 260.
  return roundPixel(static_cast<double>(frame.y_bottom) - (y - y_Min) * scale_y);
}

bool usableSpacing(double sk) {
  return std::isfinite(sk) && sk > 0.0;
}

TickSpacing tickSpacing(double scale, double lo, double hi) {
  TickSpacing t;
  t.sk = scale;
  if (!usableSpacing(scale) || !usableSpacing(lo) || !std::isfinite(hi) || hi < lo) return t;
  // Example: scale 250, lo 13, hi 130. One division gives sk 25 and Power -1, which already lies
  // in range, so the second loop does not run.
  while (t.sk > hi) {
    t.sk /= 10.0;
    --t.Power;
  }
  while (t.sk < lo) {
    t.sk *= 10.0;
    ++t.Power;
  }
  return t;
}

double axisScale(std::int64_t pixels, double lo, double hi) {
  double range = hi - lo;
  // An infinite or NaN range gives 0 here, and so does a quotient that overflows, such as 500
  // pixels over a range of 1e-320.
  if (range == 0.0 || !std::isfinite(range)) return 0.0;
  double s = static_cast<double>(pixels) / range;
  return std::isfinite(s) ? s : 0.0;
}

namespace {

// Positions origin + sign * k * step for k >= 1 while they have not passed limit, inside the
// clip range.
std::vector<std::int64_t> tickRun(double origin, double step, double limit, double clipLo,
                                  double clipHi, int sign) {
  std::vector<std::int64_t> out;
  // Without a positive step or a finite origin no run can be formed, and an inverted clip range
  // holds no pixel.
  if (!usableSpacing(step) || !std::isfinite(origin) || std::isnan(limit) || std::isnan(clipLo) ||
      std::isnan(clipHi) || clipHi < clipLo)
    return out;
  // The first k whose position can reach the clip range; one earlier for rounding.
  double nearEdge = sign > 0 ? clipLo : clipHi;
  // Example: origin 100, step 10, sign +1, clipLo 135 give floor(3.5) = 3, so the run starts at
  // 130, one step before 140. Starting early keeps a position that rounds into the range.
  double kFirst = std::floor((nearEdge - origin) * sign / step);
  if (!std::isfinite(kFirst)) return out;
  // k starts at 1 at the least, so the origin itself is never emitted.
  double k = std::max(1.0, kFirst);
  for (std::int64_t n = 0; n < kMaxTicks; ++n, k += 1.0) {
    double p = origin + sign * k * step;
    // A position equal to the limit counts as passed and is not drawn, and so does a NaN position.
    bool passed = sign > 0 ? !(p < limit) : !(p > limit);
    if (passed) break;
    std::int64_t px = roundPixel(p);
    // Once a rounded position lies beyond the far clip edge, every later one lies further out, so
    // the run stops there.
    if (sign > 0 ? static_cast<double>(px) > clipHi : static_cast<double>(px) < clipLo) break;
    // The near edge is still tested because the early start can fall just short of the clip range.
    if (static_cast<double>(px) >= clipLo && static_cast<double>(px) <= clipHi) out.push_back(px);
  }
  return out;
}

}  // namespace

std::vector<std::int64_t> ticksUpTo(double origin, double step, double limit, double clipLo,
                                    double clipHi) {
  return tickRun(origin, step, limit, clipLo, clipHi, +1);
}

std::vector<std::int64_t> ticksDownTo(double origin, double step, double limit, double clipLo,
                                      double clipHi) {
  return tickRun(origin, step, limit, clipLo, clipHi, -1);
}

std::vector<Segment> joinVisible(const std::vector<Pixel>& pixels,
                                 const std::vector<std::int64_t>& pt_vis, const PixelFrame& frame) {
  std::vector<Segment> out;
  // When the two arrays differ in length, only their common prefix is used.
  std::size_t size = std::min(pixels.size(), pt_vis.size());
  std::size_t k = 1;
  while (k < size && pt_vis[k] == 0) ++k;
  // Index 0 is skipped. With no visible point from index 1 on, there is no segment at all.
  if (k >= size) return out;
  Pixel p = pixels[k];
  for (std::size_t j = k + 1; j < size; ++j) {
    if (pt_vis[j] == 0) continue;
    Pixel q = pixels[j];
    // The segment runs from the later point back to the earlier one. Example: visible points 1 (in
    // frame), 2 (out) and 3 (in) give no segment, since each pair includes point 2.
    if (frame.contains(p.x, p.y) && frame.contains(q.x, q.y)) out.push_back({q.x, q.y, p.x, p.y});
    // p moves on even when the segment is dropped, and that is what breaks the chain at an outside
    // point.
    p = q;
  }
  return out;
}

}  // namespace PlotFrame
