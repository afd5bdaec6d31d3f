/*
 * Builds a specimen's intensity-decay series and what is drawn or copied from it. compute fills a
 * Series from Steps, walking back from the last visible step. bounds reads that Series into Ranges
 * and aligns their zeros, scalesFor and the frame functions turn them into pixels, and
 * derivativeBars and segmentSpans place bars and spans through Mappings. Arrays are indexed by
 * step from 1, with element 0 unused, and each reader stops at the shortest array it touches.
 */
#include "plot/J0Series.h"

#include "core/EigenResult.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"

#include <algorithm>
#include <cmath>

namespace J0Series {

using PlotFrame::Mapping;
using PlotFrame::PixelFrame;
using PlotFrame::truncPixel;

std::int64_t stepCount(const Steps& steps) {
  std::size_t size = std::min(
      {steps.Mag_data.size(), steps.DemagType.size(), steps.Level.size(), steps.pt_vis.size()});
  // One less for the unused element 0: four-element arrays hold 3 steps, and empty ones give 0
  // rather than -1.
  return size == 0 ? 0 : static_cast<std::int64_t>(size) - 1;
}

namespace {

double rowProjection(const myVector& v, const EigenResult* m, int k) {
  if (m == nullptr) return 0.0;
  const auto& row = m->emat[static_cast<std::size_t>(k)];
  return row[1] * v.x + row[2] * v.y + row[3] * v.z;
}

}  // namespace

std::optional<double> seriesValue(const myVector& v, std::int64_t componentNumber,
                                  const EigenResult* compMat) {
  switch (componentNumber) {
    case 0:
      return v.length();
    case 1:
    case 2:
    case 3:
      return rowProjection(v, compMat, static_cast<int>(componentNumber));
    case -1: {
      double len = v.length();
      double p = rowProjection(v, compMat, 1);
      // Rounding can push the difference just below zero for a vector along the component;
      // its normal part is then nothing, not a NaN that would spread to every earlier step.
      double d = len * len - p * p;
      return d > 0.0 ? std::sqrt(d) : 0.0;
    }
    default:
      return std::nullopt;
  }
}

bool sameType(const std::string& a, const std::string& b) {
  return Utilities::sameText(a, b);
}

void compute(const Steps& steps, std::int64_t componentNumber, const EigenResult* compMat,
             Series& out) {
  const std::int64_t N = stepCount(steps);
  // Grown to N + 1 so that steps 1..N can be written; the segment lists go back to their unused
  // element 0 before being rebuilt.
  const auto size = static_cast<std::size_t>(N + 1);
  for (auto* a : {&out.xd_Data, &out.yd_Data, &out.yi_Data})
    if (a->size() < size) a->resize(size, 0.0);
  out.DemagLabels.assign(1, std::string{});
  out.DemagEnd.assign(1, 0);

  std::int64_t c = N;
  while (c > 0 && steps.pt_vis[static_cast<std::size_t>(c)] == 0) --c;
  if (c == 0) return;  // no visible step: no segment, nothing to write

  auto at = [](auto& a, std::int64_t i) -> auto& {
    return a[static_cast<std::size_t>(i)];
  };

  // The last visible step anchors segment 1: position 0, J of its own vector, derivative 0; every
  // earlier step lies to its left.
  out.DemagLabels.push_back(at(steps.DemagType, c));
  out.DemagEnd.push_back(c);
  at(out.xd_Data, c) = 0.0;
  if (auto j = seriesValue(at(steps.Mag_data, c), componentNumber, compMat))
    at(out.yd_Data, c) = *j;
  at(out.yi_Data, c) = 0.0;
  float s = 0.0f;  // the spacing is kept in single precision

  // c is always the next later visible step, and n adds J of its difference from c, so for series
  // 0, where J is a length, J never falls going back.
  for (std::int64_t n = c - 1; n >= 1; --n) {
    if (at(steps.pt_vis, n) == 0) continue;
    myVector d = at(steps.Mag_data, n).minus(at(steps.Mag_data, c));
    if (auto g = seriesValue(d, componentNumber, compMat))
      at(out.yd_Data, n) = at(out.yd_Data, c) + *g;
    const std::string& typeN = at(steps.DemagType, n);
    // A change of type, compared without regard to case, opens a segment. An NRM step is the
    // exception: it stays with the step after it when that step's level is non-zero.
    bool opens = !sameType(typeN, at(steps.DemagType, c)) &&
                 (!sameType(typeN, "NRM") || at(steps.Level, c) == 0.0);
    if (opens) {
      out.DemagLabels.push_back(typeN);
      out.DemagEnd.push_back(n);
      // The gap before a new segment repeats the last spacing used, or 25 units when none was set
      // yet; no slope spans the break, so its derivative is 0.
      at(out.xd_Data, n) = at(out.xd_Data, c) - (s > 0.0f ? static_cast<double>(s) : 25.0);
      at(out.yi_Data, n) = 0.0;
    } else {
      // The spacing is the level difference, at least 1: levels 20 then 30 put n 10 units left of
      // c, and J of 3 then 2 gives yi = (3 - 2) / 10 = 0.1. Equal or falling levels give spacing
      // 1.
      s = static_cast<float>(std::max(at(steps.Level, c) - at(steps.Level, n), 1.0));
      at(out.yi_Data, n) = (at(out.yd_Data, n) - at(out.yd_Data, c)) / static_cast<double>(s);
      at(out.xd_Data, n) = at(out.xd_Data, c) - static_cast<double>(s);
    }
    c = n;
  }
}

namespace {

// The largest index 1..N that all the series arrays and the states hold.
std::int64_t limitTo(const Series& s, const std::vector<std::int64_t>& pt_vis, std::int64_t N) {
  std::size_t size =
      std::min({s.xd_Data.size(), s.yd_Data.size(), s.yi_Data.size(), pt_vis.size()});
  return std::min<std::int64_t>(N, static_cast<std::int64_t>(size) - 1);
}

}  // namespace

// bounds widens every range from 0, so A and B are at most 0; making them equal puts both zeros at
// the same fraction of their heights.
void alignZeros(Ranges& r) {
  double A = r.y_Min * r.Yi_Max;
  double B = r.y_Max * r.Yi_Min;
  // A above B: a range is stretched to match. y -1..4 and Yi -2..1 give A = -1 and B = -8, so
  // y_Min becomes -8 and both zeros sit 2/3 of the way up.
  if (A > B) {
    if (r.Yi_Max > 0.0) {
      r.y_Min = B / r.Yi_Max;
    } else if (r.y_Min < 0.0) {
      r.Yi_Max = B / r.y_Min;
    } else {
      r.y_Min = -r.y_Max;
      r.Yi_Max = -r.Yi_Min;
    }
  } else if (r.Yi_Min < 0.0 && r.y_Min < 0.0) {
    // With both minima below zero, y_Max moves halfway to A / Yi_Min, the value that would match,
    // and Yi_Min is then set to match it. y -2..1 and Yi -1..3 give y_Max 3.5 and Yi_Min -6 / 3.5,
    // both zeros 4/11 of the way up. With A not above B and a minimum at 0, nothing changes.
    r.y_Max = 0.5 * (A / r.Yi_Min + r.y_Max);
    if (r.y_Max != 0.0) {
      r.Yi_Min = A / r.y_Max;
      if (r.Yi_Min < 0.0) {
        r.y_Max = r.y_Min * r.Yi_Max / r.Yi_Min;
      } else if (r.y_Max > 0.0) {
        r.Yi_Min = r.Yi_Max * r.y_Min / r.y_Max;
      } else {
        r.y_Max = -r.y_Min;
        r.Yi_Min = -r.Yi_Max;
      }
    } else {
      // J and its derivative are never above zero: both tops are 0 and there is no ratio to
      // match. Each range is mirrored about its own zero, keeping its extent, so that both
      // zeros fall on the middle row.
      r.y_Max = -r.y_Min;
      r.Yi_Max = -r.Yi_Min;
    }
  }
}

Ranges bounds(const Series& s, const std::vector<std::int64_t>& pt_vis, std::int64_t N) {
  Ranges r;
  N = limitTo(s, pt_vis, N);
  auto at = [](auto& a, std::int64_t i) { return a[static_cast<std::size_t>(i)]; };
  std::int64_t last = N;
  while (last > 0 && at(pt_vis, last) == 0) --last;
  if (last == 0) return r;  // no visible step: every range stays at 0
  // Positions rise towards later steps, so the last visible step gives x_Max and the first visible
  // one gives x_Min.
  r.x_Max = at(s.xd_Data, last);
  std::int64_t first = 1;
  while (first < N && at(pt_vis, first) == 0) ++first;
  r.x_Min = at(s.xd_Data, first);
  for (std::int64_t i = first; i <= N; ++i) {
    if (at(pt_vis, i) == 0) continue;
    r.y_Min = std::min(r.y_Min, at(s.yd_Data, i));
    r.y_Max = std::max(r.y_Max, at(s.yd_Data, i));
    r.Yi_Min = std::min(r.Yi_Min, at(s.yi_Data, i));
    r.Yi_Max = std::max(r.Yi_Max, at(s.yi_Data, i));
  }
  alignZeros(r);
  return r;
}

Scales scalesFor(const PixelFrame& frame, const Ranges& r) {
  Scales sc;
  std::int64_t h = frame.y_bottom - frame.y_top;
  sc.scale_x = PlotFrame::axisScale(frame.x_top - frame.x_bottom, r.x_Min, r.x_Max);
  sc.scale_y = PlotFrame::axisScale(h, r.y_Min, r.y_Max);
  sc.scale_yi = PlotFrame::axisScale(h, r.Yi_Min, r.Yi_Max);
  sc.ticks = PlotFrame::tickSpacing(sc.scale_y, 5.0, 50.0);
  return sc;
}

PixelFrame screenFrame(std::int64_t scLeft, std::int64_t scTop, std::int64_t scWidth,
                       std::int64_t scHeight, std::int64_t canvasWidth, std::int64_t canvasHeight,
                       double ascent) {
  // Zoom is the shown size over the canvas size, or 1 for an empty canvas: 800 shown of a 400-wide
  // canvas gives margins of 30 left and 70 right.
  double zx =
      canvasWidth > 0 ? static_cast<double>(scWidth) / static_cast<double>(canvasWidth) : 1.0;
  double zy =
      canvasHeight > 0 ? static_cast<double>(scHeight) / static_cast<double>(canvasHeight) : 1.0;
  PixelFrame f;
  f.x_bottom = truncPixel(static_cast<double>(scLeft) + 15.0 * zx);
  f.y_bottom = truncPixel(static_cast<double>(scTop + scHeight) - 35.0 * zy);
  f.x_top = truncPixel(static_cast<double>(scLeft + scWidth) - 35.0 * zx);
  f.y_top = truncPixel(static_cast<double>(scTop) + (5.0 + ascent) * zy);
  return f;
}

// No zoom here. Width 600, rows 0..300 and a = 10 give columns 15..565 and rows 15..235: a + 5
// above, 4a + 25 below.
PixelFrame bandFrame(double targetWidth, double top, double bottom, double a) {
  PixelFrame f;
  f.x_bottom = 15;
  f.y_top = truncPixel(a + top + 5.0);
  f.y_bottom = truncPixel(bottom - 4.0 * a - 25.0);
  f.x_top = truncPixel(targetWidth - 35.0);
  return f;
}

std::optional<double> J0(const Series& s, const std::vector<std::int64_t>& pt_vis) {
  std::size_t size = std::min(s.yd_Data.size(), pt_vis.size());
  for (std::size_t i = 1; i < size; ++i)
    if (pt_vis[i] != 0) return s.yd_Data[i];
  return std::nullopt;
}

std::string j0Caption(const Series& s, const std::vector<std::int64_t>& pt_vis) {
  auto j0 = J0(s, pt_vis);
  return j0 ? "J0 is " + NumberText::format(*j0, "#.00E+") : std::string{};
}

std::vector<Rect> derivativeBars(const Series& s, const std::vector<std::int64_t>& pt_vis,
                                 const Mapping& m, const Mapping& yiMapping) {
  std::vector<Rect> out;
  std::size_t size = std::min({s.xd_Data.size(), s.yi_Data.size(), pt_vis.size()});
  std::size_t p = 1;
  while (p < size && pt_vis[p] == 0) ++p;
  if (p >= size) return out;
  const std::int64_t z = yiMapping.YS(0.0);
  std::int64_t L = m.frame.x_bottom;
  for (std::size_t i = p + 1; i < size; ++i) {
    if (pt_vis[i] == 0) continue;
    std::int64_t R = m.XS(s.xd_Data[i]);
    // The bar ending at step i takes the earlier step p's derivative, which compute set as the
    // slope from p to i (0 at a segment break); the last visible step's own derivative gets no
    // bar.
    std::int64_t h = yiMapping.YS(s.yi_Data[p]);
    // Rows grow downwards, so the top is the smaller row and the height is their distance,
    // whichever side of zero the bar falls on.
    out.push_back({L, std::min(h, z), R - L, h > z ? h - z : z - h});
    L = R;
    p = i;
  }
  return out;
}

std::vector<Span> segmentSpans(const Series& s, const Mapping& m) {
  std::vector<Span> out;
  std::int64_t count = static_cast<std::int64_t>(s.DemagEnd.size()) - 1;
  if (count < 1) return out;
  if (count == 1) {
    out.push_back({1, m.frame.x_bottom, m.frame.x_top});
    return out;
  }
  std::int64_t L = m.frame.x_bottom;
  // Highest number first goes left to right: each span ends at the column of its segment's last
  // step, where the next span begins; an end outside xd_Data is skipped and L stays.
  for (std::int64_t k = count; k >= 1; --k) {
    std::int64_t end = s.DemagEnd[static_cast<std::size_t>(k)];
    if (end < 1 || end >= static_cast<std::int64_t>(s.xd_Data.size())) continue;
    std::int64_t R = m.XS(s.xd_Data[static_cast<std::size_t>(end)]);
    out.push_back({k, L, R});
    L = R;
  }
  return out;
}

std::string dataText(const std::string& Graph_Title, std::int64_t componentNumber,
                     const myVector& component, const Steps& steps, const Series& s,
                     const std::string& eol) {
  std::string text = Graph_Title;
  if (componentNumber == 0) {
    text += " full J/J0";
  } else {
    text += componentNumber == -1 ? " normal to component azimuth " : " component azimuth ";
    text += NumberText::str(component.declination());
    text += " plunge ";
    text += NumberText::str(component.inclination());
  }
  text += eol;
  text += "Demag type\tLevel\tJ/J0\td(J/J0)" + eol;
  std::size_t size = std::min({s.xd_Data.size(), s.yd_Data.size(), s.yi_Data.size(),
                               steps.pt_vis.size(), steps.DemagType.size(), steps.Level.size()});
  // A step that any of the six arrays lacks is left out.
  for (std::size_t i = 1; i < size; ++i) {
    if (steps.pt_vis[i] == 0) continue;
    text += steps.DemagType[i] + "\t" + NumberText::str(steps.Level[i]) + "\t" +
            NumberText::str(s.yd_Data[i]) + "\t" + NumberText::str(s.yi_Data[i]) + eol;
  }
  return text;
}

}  // namespace J0Series
