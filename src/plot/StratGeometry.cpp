/*
 * Lays out the stratigraphic plot: point bounds and scales, the screen and slice frames, fitted
 * text sizes and caption placement, level ticks, the bar column, the joining line and the
 * tab-separated data text. bounds fills Ranges from the visible points, and scalesFor turns a
 * frame and Ranges into scales and a tick spacing. levelTicks, bandColumn and polyline then work
 * through a Mapping. Points are indexed from 1, and pointCount bounds every index by the shortest
 * of the four arrays. bandColumn and polyline visit points in yOrder's rank order, dataText in
 * index order.
 */
#include "plot/StratGeometry.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace StratGeometry {

using PlotFrame::Mapping;
using PlotFrame::PixelFrame;
using PlotFrame::truncPixel;

namespace {

// Rows this far outside the target still count, so that a tick or label that reaches into it
// is not lost.
constexpr double kClipMargin = 100.0;
// More ticks than any target has rows.
constexpr std::int64_t kMaxTicks = std::int64_t{1} << 20;

std::int64_t lastIndex(std::size_t size) {
  // Index 0 is unused, so an array of size s holds s - 1 points, and an empty array holds none.
  return size == 0 ? 0 : static_cast<std::int64_t>(size) - 1;
}

}  // namespace

std::int64_t pointCount(const Points& p) {
  return lastIndex(std::min({p.xd_Data.size(), p.yd_Data.size(), p.pt_vis.size(), p.shape.size()}));
}

void bounds(const Points& p, bool fixXlimits, Ranges& r) {
  const std::int64_t N = pointCount(p);
  // With fixXlimits the caller's x range is kept and only the level range is recomputed.
  if (!fixXlimits) {
    r.x_Min = kEmptyMin;
    r.x_Max = kEmptyMax;
  }
  r.y_Min = kEmptyMin;
  r.y_Max = kEmptyMax;
  for (std::int64_t i = 1; i <= N; ++i) {
    auto k = static_cast<std::size_t>(i);
    // Hidden points do not widen the ranges. With no visible point, both ranges keep their empty
    // starting values.
    if (p.pt_vis[k] == 0) continue;
    if (!fixXlimits) {
      r.x_Min = std::min(r.x_Min, p.xd_Data[k]);
      r.x_Max = std::max(r.x_Max, p.xd_Data[k]);
    }
    r.y_Min = std::min(r.y_Min, p.yd_Data[k]);
    r.y_Max = std::max(r.y_Max, p.yd_Data[k]);
  }
}

Scales scalesFor(const PixelFrame& frame, const Ranges& r, std::int64_t dpi) {
  Scales sc;
  sc.scale_x = PlotFrame::axisScale(frame.x_top - frame.x_bottom, r.x_Min, r.x_Max);
  // Written as a negated test so that a NaN limit also counts as an empty range.
  if (!(r.y_Max > r.y_Min)) return sc;  // scale_y 1, sk 1, Power 0
  sc.levelEmpty = false;
  sc.scale_y = PlotFrame::axisScale(frame.y_bottom - frame.y_top, r.y_Min, r.y_Max);
  double d = static_cast<double>(dpi);
  // Tick intervals are kept between 0.13 and 1.3 inches. At 72 dpi that is 9.36 to 93.6 pixels.
  sc.ticks = PlotFrame::tickSpacing(sc.scale_y, 0.13 * d, 1.3 * d);
  return sc;
}

PixelFrame screenFrame(Area& area, std::int64_t canvasWidth, std::int64_t canvasHeight,
                       bool ShowAxisLabels, std::int64_t dpi, double labWidth,
                       double myTextAscent) {
  // This writes into the caller's area, and the area never becomes smaller than the canvas.
  area.scWidth = std::max(canvasWidth, area.scWidth);
  area.scHeight = std::max(canvasHeight, area.scHeight);
  // ky stretches the vertical margins with the zoomed height. An area twice the canvas height
  // doubles the 35-pixel bottom margin.
  double ky = canvasHeight > 0
                  ? static_cast<double>(area.scHeight) / static_cast<double>(canvasHeight)
                  : 1.0;
  // A symbol is 2 * trunc(3 * dpi / 72) + 1 pixels across.
  const std::int64_t side = truncPixel(3.0 * static_cast<double>(dpi) / 72.0) + 1;
  PixelFrame f;
  f.x_bottom = area.scLeft + side;
  // With axis labels, the left inset becomes 6 points of gap plus the label width, truncated.
  if (ShowAxisLabels)
    f.x_bottom = truncPixel(static_cast<double>(area.scLeft) +
                            static_cast<double>(dpi) / 72.0 * 6.0 + std::trunc(labWidth));
  f.y_bottom = truncPixel(static_cast<double>(area.scTop + area.scHeight) - 35.0 * ky);
  f.x_top = area.scLeft + area.scWidth - side;
  f.y_top = truncPixel(static_cast<double>(area.scTop) + (myTextAscent + 5.0) * ky);
  return f;
}

double sliceBottomReserve(double a, double descent, double dpi) {
  const double scaled = 2.0 * a + 19.0 * dpi / 72.0;
  // A NaN or infinite descent adds nothing, a negative one counts as 0, and a fractional one
  // rounds up.
  const double below = std::isfinite(descent) ? std::max(0.0, std::ceil(descent)) : 0.0;
  return std::max(scaled, 2.0 * a + kLineOffset + below + 1.0);
}

PixelFrame sliceFrame(std::int64_t left, std::int64_t right, double targetHeight, double a,
                      double descent, std::int64_t dpi, bool ShowAxisLabels, double labelWidth) {
  double k = static_cast<double>(dpi) / 72.0;
  PixelFrame f;
  // The frame top sits 5 pixels below the label ascent.
  f.y_top = truncPixel(a + 5.0);
  f.y_bottom = truncPixel(targetHeight - sliceBottomReserve(a, descent, static_cast<double>(dpi)));
  // Without axis labels, both sides keep a 15-pixel margin.
  f.x_top = right - 15;
  f.x_bottom =
      ShowAxisLabels ? truncPixel(labelWidth + k * 6.0 + static_cast<double>(left)) : left + 15;
  return f;
}

double fittedTextSize(double size, double room, const std::function<double(double)>& widthAt) {
  const double full = widthAt(size);
  if (full <= room) return size;
  // A room that is not positive or finite, or a size of 1 or less, falls back to 1.
  if (!(room > 0) || !std::isfinite(room) || !(size > 1)) return 1.0;
  // Widths grow about as the size does: start a size above the proportional one, then go down.
  double s = std::ceil(size) - 1.0;
  // Example: size 12, full width 300 and room 200 give 12 * 200 / 300 = 8, so the search tries 9,
  // 8 and on down to 2, and returns 1 when none fits.
  if (full > 0 && std::isfinite(full)) s = std::min(s, std::floor(size * room / full) + 1.0);
  for (; s > 1.0; s -= 1.0)
    if (widthAt(s) <= room) return s;
  return 1.0;
}

double captionLeft(double centre, double width, double low, double high) {
  const double x = centre - width / 2.0;
  // A caption at least as wide as the span starts at low. Otherwise it is centred and pushed back
  // inside. Example: centre 10, width 40, low 0 and high 200 give x = -10, which clamps to 0.
  if (width >= high - low) return low;
  return std::clamp(x, low, high - width);
}

std::vector<Tick> levelTicks(const Mapping& m, const Ranges& r, std::int64_t Power, double offset,
                             double clipTop, double clipBottom) {
  std::vector<Tick> out;
  // Unordered, infinite or NaN ranges, an unusable scale or offset, or a decade that over- or
  // underflows give no ticks.
  if (!(r.y_Min <= r.y_Max) || !std::isfinite(r.y_Min) || !std::isfinite(r.y_Max)) return out;
  if (!PlotFrame::usableSpacing(m.scale_y) || !std::isfinite(offset)) return out;
  double s = std::pow(10.0, static_cast<double>(Power));
  if (!PlotFrame::usableSpacing(s)) return out;
  // h is the first multiple of the decade at or above y_Min. Example: Power 1 and y_Min 23 give h
  // = 3, level 30.
  double h = std::ceil(r.y_Min / s);
  if (!std::isfinite(h)) return out;
  // Multiples whose rows lie below the target are passed over at once.
  double lowest =
      m.y_Min + (static_cast<double>(m.frame.y_bottom) - (clipBottom + kClipMargin)) / m.scale_y;
  double hClip = std::floor(lowest / s);
  if (std::isfinite(hClip) && hClip > h) h = hClip;
  for (std::int64_t n = 0; n < kMaxTicks; ++n) {
    std::int64_t row = m.YS(h * s);
    std::int64_t pos = truncPixel(static_cast<double>(row) + offset);
    // Levels rise as rows fall, so once a tick reaches the frame top or passes above the clip
    // margin, every later tick does too.
    if (!(m.frame.y_top < pos)) break;
    if (static_cast<double>(row) < clipTop - kClipMargin) break;
    if (static_cast<double>(row) <= clipBottom + kClipMargin) out.push_back({h, row});
    double next = h + 1.0;
    // Above 2^53 adding 1 no longer changes h, which would otherwise repeat one tick until
    // kMaxTicks.
    if (next == h) break;  // beyond whole-number precision the multiples stop moving
    h = next;
  }
  return out;
}

std::string tickLabel(double h) {
  return NumberText::str(h);
}

std::string rangeLabel(double value) {
  // Rounds to two decimals before formatting, so 3.14159 is formatted from 3.14.
  return NumberText::str(std::round(value * 100.0) / 100.0);
}

namespace {

// The point index of level rank k, or 0 when yOrder has none there or names no point.
std::int64_t rankedPoint(const IntArray& yOrder, std::int64_t k, std::int64_t N) {
  if (k < 1 || k >= static_cast<std::int64_t>(yOrder.ints.size())) return 0;
  std::int64_t p = yOrder.ints[static_cast<std::size_t>(k)];
  return (p >= 1 && p <= N) ? p : 0;
}

bool between(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return lo <= v && v <= hi;
}

}  // namespace

std::vector<Band> bandColumn(const Points& p, const IntArray& yOrder, const Mapping& m,
                             double barSplit, bool& anyBarPoint) {
  std::vector<Band> out;
  anyBarPoint = false;
  const std::int64_t N = pointCount(p);
  const PixelFrame& f = m.frame;
  bool full = false;
  std::int64_t y0 = 0;
  std::int64_t yb = 0;
  for (std::int64_t k = 1; k <= N; ++k) {
    std::int64_t i = rankedPoint(yOrder, k, N);
    if (i == 0) continue;
    auto q = static_cast<std::size_t>(i);
    // Hidden points and points of shape 1 form no band.
    if (p.pt_vis[q] == 0 || p.shape[q] == 1) continue;
    std::int64_t y = m.YS(p.yd_Data[q]);
    if (!anyBarPoint) {
      anyBarPoint = true;
      y0 = yb = y;
    } else {
      // Each band runs from the midpoint with the previous point to the previous boundary yb and
      // takes the previous point's fill. Example: rows 300, 260, 200 give bands 280..300 and
      // 230..280, then a closing band from y_top to 230.
      std::int64_t mid = (y + y0) / 2;
      // A band is kept only when both the point and the midpoint lie in the frame. yb and y0 still
      // advance, so the next band joins on.
      if (between(y, f.y_top, f.y_bottom) && between(mid, f.y_top, f.y_bottom))
        out.push_back({f.x_bottom + 1, mid, f.x_top - f.x_bottom - 2, yb - mid, full});
      yb = mid;
      y0 = y;
    }
    full = p.xd_Data[q] < barSplit;
  }
  // The closing band spans the full frame width, while inner bands are inset by one pixel on each
  // side.
  if (anyBarPoint && between(y0, f.y_top, f.y_bottom))
    out.push_back({f.x_bottom, f.y_top, f.x_top - f.x_bottom, yb - f.y_top, full});
  return out;
}

std::vector<Segment> polyline(const Points& p, const IntArray& yOrder, const Mapping& m,
                              bool& anyVisible) {
  std::vector<Segment> out;
  anyVisible = false;
  const std::int64_t N = pointCount(p);
  std::int64_t px = 0;
  std::int64_t py = 0;
  for (std::int64_t k = 1; k <= N; ++k) {
    std::int64_t i = rankedPoint(yOrder, k, N);
    if (i == 0) continue;
    auto q = static_cast<std::size_t>(i);
    if (p.pt_vis[q] == 0) continue;
    std::int64_t x = m.XS(p.xd_Data[q]);
    std::int64_t y = m.YS(p.yd_Data[q]);
    // An outside point still becomes the previous point, so neither segment touching it is drawn.
    if (anyVisible && m.frame.contains(x, y) && m.frame.contains(px, py))
      out.push_back({px, py, x, y});
    anyVisible = true;
    px = x;
    py = y;
  }
  return out;
}

std::string dataText(const std::string& Graph_Title, const std::string& ViewLine, const Points& p,
                     const std::string& eol) {
  // After the two header lines comes one tab-separated line per visible point, level first and
  // then value.
  std::string text = Graph_Title + eol + "Level\t" + ViewLine + eol;
  const std::int64_t N = pointCount(p);
  for (std::int64_t i = 1; i <= N; ++i) {
    auto q = static_cast<std::size_t>(i);
    if (p.pt_vis[q] == 0) continue;
    text += NumberText::str(p.yd_Data[q]) + "\t" + NumberText::str(p.xd_Data[q]) + eol;
  }
  return text;
}

}  // namespace StratGeometry
