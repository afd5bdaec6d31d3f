/*
 * Turns a specimen's north, east and down components into the two point sets of an orthogonal
 * projection, then sizes the drawing around them. project fills Points, bounds reduces the visible
 * points to ranges that include the origin, and scaleFor turns those ranges and a frame from
 * screenFrame or pageFrame into one pixel-per-unit factor with its tick spacing. LabelChooser
 * keeps a counter across calls, so one instance must see the drawn points in drawing order.
 */
#include "plot/ZijProjection.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZijProjection {

using PlotFrame::PixelFrame;
using PlotFrame::truncPixel;

AxisLabels axisLabels(std::int64_t form) {
  switch (form) {
    case kOrthoEW:
      return {"N", "Z,W"};
    case kOrthoNS:
      return {"E", "Z,N"};
    case kHyper:
      return {"H,E", "Z,N"};
    default:
      return {};
  }
}

void project(std::int64_t form, const std::vector<double>& X, const std::vector<double>& Y,
             const std::vector<double>& Z, Points& out) {
  // An unknown form or empty input returns before any array is resized, leaving out untouched.
  if (form != kOrthoEW && form != kOrthoNS && form != kHyper) return;
  std::size_t size = std::min({X.size(), Y.size(), Z.size()});
  if (size < 1) return;
  for (auto* a : {&out.xd_Data, &out.yd_Data, &out.xi_Data, &out.yi_Data})
    if (a->size() < size) a->resize(size, 0.0);
  // Both start at 0, so eMin never rises above 0 and eMax never falls below it.
  double eMin = 0.0;
  double eMax = 0.0;
  // Index 0 is the placeholder element and is skipped here, as in bounds.
  for (std::size_t i = 1; i < size; ++i) {
    double x = X[i], y = Y[i], z = Z[i];
    switch (form) {
      case kOrthoEW:
        out.xd_Data[i] = x;
        out.yd_Data[i] = -y;
        out.xi_Data[i] = x;
        out.yi_Data[i] = -z;
        break;
      case kOrthoNS:
        out.xd_Data[i] = y;
        out.yd_Data[i] = x;
        out.xi_Data[i] = y;
        out.yi_Data[i] = -z;
        break;
      default:
        out.xd_Data[i] = y;
        out.yd_Data[i] = x;
        out.xi_Data[i] = std::sqrt(x * x + y * y);
        out.yi_Data[i] = -z;
        eMin = std::min(eMin, y);
        eMax = std::max(eMax, y);
        break;
    }
  }
  // The horizontal length goes on the side the east components reach furthest.
  if (form == kHyper && std::fabs(eMin) > eMax)
    for (std::size_t i = 1; i < size; ++i) out.xi_Data[i] = -out.xi_Data[i];
}

Bounds bounds(const Points& p, const std::vector<std::int64_t>& pt_vis) {
  Bounds b;
  std::size_t size = std::min(
      {p.xd_Data.size(), p.yd_Data.size(), p.xi_Data.size(), p.yi_Data.size(), pt_vis.size()});
  for (std::size_t i = 1; i < size; ++i) {
    if (pt_vis[i] == 0) continue;
    b.x_Min = std::min({b.x_Min, p.xi_Data[i], p.xd_Data[i]});
    b.x_Max = std::max({b.x_Max, p.xi_Data[i], p.xd_Data[i]});
    b.y_Min = std::min({b.y_Min, p.yi_Data[i], p.yd_Data[i]});
    b.y_Max = std::max({b.y_Max, p.yi_Data[i], p.yd_Data[i]});
  }
  // Because the ranges start at 0, both stay collapsed only when every visible point sits at the
  // origin or none is visible.
  b.boundsSet = !(b.x_Max == b.x_Min && b.y_Max == b.y_Min);
  return b;
}

bool usableScale(double scale) {
  return std::isfinite(scale) && scale > 0.0;
}

Scale scaleFor(const PixelFrame& frame, const Bounds& b) {
  Scale s;
  s.frame = frame;
  if (b.y_Min == b.y_Max && b.x_Min == b.x_Max) {
    s.noData = true;
    return s;  // scale 1, Power 0, sk 1
  }
  const double inf = std::numeric_limits<double>::infinity();
  double w = static_cast<double>(frame.x_top - frame.x_bottom);
  double h = static_cast<double>(frame.y_bottom - frame.y_top);
  double dx = b.x_Max - b.x_Min;
  double dy = b.y_Max - b.y_Min;
  // An empty range gets an infinite ratio instead of a division by zero, so the other axis decides
  // the scale.
  double rx = dx == 0.0 ? inf : w / dx;
  double ry = dy == 0.0 ? inf : h / dy;
  // Example: w 400, h 300, dx 10, dy 5 give rx 40 and ry 60; x decides, the scale is 40, and o =
  // trunc((300 - 200) / 2) = 50 pixels come off both the top and the bottom.
  if (ry > rx) {
    s.scale = rx;
    std::int64_t o = truncPixel((h - s.scale * dy) / 2.0);
    s.frame.y_bottom -= o;
    s.frame.y_top += o;
  } else {
    s.scale = ry;
    std::int64_t o = truncPixel((w - s.scale * dx) / 2.0);
    s.frame.x_bottom += o;
    s.frame.x_top -= o;
  }
  PlotFrame::TickSpacing t = PlotFrame::tickSpacing(s.scale, 5.0, 50.0);
  s.Power = t.Power;
  s.sk = t.sk;
  return s;
}

PixelFrame screenFrame(std::int64_t scLeft, std::int64_t scTop, std::int64_t scWidth,
                       std::int64_t scHeight, std::int64_t canvasHeight, double ascent) {
  // One factor, the vertical zoom, for all four margins.
  double k =
      canvasHeight > 0 ? static_cast<double>(scHeight) / static_cast<double>(canvasHeight) : 1.0;
  PixelFrame f;
  // Example: scHeight 600 over canvasHeight 300 gives k 2, so the left margin is 30.
  f.x_bottom = truncPixel(static_cast<double>(scLeft) + 15.0 * k);
  f.y_bottom = truncPixel(static_cast<double>(scTop + scHeight) - 20.0 * k);
  f.x_top = truncPixel(static_cast<double>(scLeft + scWidth) - 35.0 * k);
  f.y_top = truncPixel(static_cast<double>(scTop) + (ascent + 5.0) * k);
  return f;
}

PixelFrame pageFrame(double pageWidth, double pageHeight, double a) {
  PixelFrame f;
  f.x_bottom = 15;
  f.y_top = truncPixel(a + 5.0);
  f.y_bottom = truncPixel(pageHeight - 4.0 * a - 25.0);
  f.x_top = truncPixel(pageWidth - 35.0);
  return f;
}

bool LabelChooser::next(std::int64_t state) {
  if (drawLabel_ == 1) return true;
  if (drawLabel_ == 2) return state == 2;
  if (drawLabel_ >= 3) {
    // With 4 the counter runs 1, 2, 0, 1, …, so the first drawn point and every third one after it
    // are labelled.
    c_ = (c_ + 1) % (drawLabel_ - 1);
    return c_ == 1;
  }
  return false;
}

std::string divisionCaption(std::int64_t Power) {
  return "Each Division is 10^" + NumberText::str(static_cast<long long>(Power));
}

}  // namespace ZijProjection
