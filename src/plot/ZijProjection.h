#pragma once
// The orthogonal vector projection of a specimen's steps: the three forms that turn north, east
// and down components into a declination point and an inclination point per step, the data
// ranges of the visible steps, the one scale shared by both axes with its tick spacing, the
// pixel frames of the screen and of a page, and which points the drawing labels.
// Plain arithmetic; ZijCanvas draws.

#include "plot/PlotFrame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZijProjection {

// The form numbers that ZijCanvas keeps in zijform.
inline constexpr std::int64_t kOrthoEW = 0;
inline constexpr std::int64_t kHyper = 1;
inline constexpr std::int64_t kOrthoNS = 2;

struct AxisLabels {
  std::string x;
  std::string y;
};

// "N" / "Z,W" for E-W, "E" / "Z,N" for N-S, "H,E" / "Z,N" for the hyperbolic form; empty for
// any other number.
AxisLabels axisLabels(std::int64_t form);

// Plot coordinates of every step, element 0 unused.
struct Points {
  std::vector<double> xd_Data{0.0};
  std::vector<double> yd_Data{0.0};
  std::vector<double> xi_Data{0.0};
  std::vector<double> yi_Data{0.0};
};

// The coordinates of steps 1..N (N the upper bound of X, limited to what Y and Z hold) in the
// form, hidden steps included. E-W: (X, -Y) and (X, -Z); N-S: (Y, X) and (Y, -Z); hyperbolic:
// (Y, X) and (+-sqrt(X^2 + Y^2), -Z), the horizontal length put on the west side when the
// east components reach further west than east. The arrays grow to N + 1 when shorter and
// keep longer tails as they are. Any other form number changes nothing.
void project(std::int64_t form, const std::vector<double>& X, const std::vector<double>& Y,
             const std::vector<double>& Z, Points& out);

// Data ranges of the visible steps; they always contain the origin.
struct Bounds {
  double x_Min = 0.0;
  double x_Max = 0.0;
  double y_Min = 0.0;
  double y_Max = 0.0;
  // False only when both ranges are empty (no visible step, or all at the origin).
  bool boundsSet = false;
};

// Steps 1..N of the points with a non-zero state; a state missing from pt_vis counts as hidden.
Bounds bounds(const Points& p, const std::vector<std::int64_t>& pt_vis);

struct Scale {
  double scale = 1.0;
  std::int64_t Power = 0;
  double sk = 1.0;
  // The frame with the data centred along the axis that does not set the scale.
  PlotFrame::PixelFrame frame;
  // Both ranges empty: the fallback scale 1 and the "Error: No data to setScales" message.
  bool noData = false;
};

// The scale that fits both ranges into the frame with one factor: the smaller of the two
// pixel-per-unit ratios (an empty range has an infinite ratio), the frame shrunk symmetrically
// along the other axis, and the tick spacing in 5..50 pixels. A frame with no positive extent
// along the deciding axis gives a scale that is not positive; the canvas then draws nothing.
Scale scaleFor(const PlotFrame::PixelFrame& frame, const Bounds& b);

// True when the scale can place points (positive and finite).
bool usableScale(double scale);

// The screen frame inside the virtual area: margins of 15 left, 35 right, 20 below and the
// text ascent + 5 above, all grown by the vertical zoom factor scHeight / canvasHeight.
PlotFrame::PixelFrame screenFrame(std::int64_t scLeft, std::int64_t scTop, std::int64_t scWidth,
                                  std::int64_t scHeight, std::int64_t canvasHeight, double ascent);

// The frame on a printed page of the given size; a is the page's text ascent.
PlotFrame::PixelFrame pageFrame(double pageWidth, double pageHeight, double a);

// Which drawn points carry a label. One counter runs over the declination points and then the
// inclination points, advancing only for points that are drawn.
class LabelChooser {
 public:
  explicit LabelChooser(std::int64_t drawLabel) : drawLabel_(drawLabel) {}
  // For the next drawn point of that state: 1 labels every point, 2 the selected ones, n >= 3
  // every (n - 1)th point starting with the first.
  bool next(std::int64_t state);

 private:
  std::int64_t drawLabel_;
  std::int64_t c_ = 0;
};

// The tick caption of pictures and prints, "Each Division is 10^" and the power.
std::string divisionCaption(std::int64_t Power);

}  // namespace ZijProjection
