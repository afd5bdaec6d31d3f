#pragma once
// The intensity-decay series of a specimen: for every visible step a position in level units,
// the intensity J of the chosen series (whole vector, one component, or the part normal to
// component 1) accumulated as a vector-difference sum from the last visible step backwards, and
// the fall of J per level unit; the steps grouped into segments by demagnetisation type. Also
// the data ranges with their zeros aligned, the scales, the pixel frames, the derivative bars,
// the segment spans and the text table. Plain arithmetic; J0Canvas draws.

#include "core/myVector.h"
#include "plot/PlotFrame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EigenResult;

namespace J0Series {

// What the host gives: arrays indexed by step from 1, element 0 unused.
struct Steps {
  std::vector<myVector> Mag_data{myVector{}};
  std::vector<std::string> DemagType{std::string{}};
  std::vector<double> Level{0.0};
  std::vector<std::int64_t> pt_vis{0};
};

// What the series computation writes. xd, yd and yi are written at visible steps only; the
// segment lists are rebuilt, element 0 unused, segment 1 holding the last visible step.
struct Series {
  std::vector<double> xd_Data{0.0};
  std::vector<double> yd_Data{0.0};
  std::vector<double> yi_Data{0.0};
  std::vector<std::string> DemagLabels{std::string{}};
  std::vector<std::int64_t> DemagEnd{0};
};

// The number of steps: the upper bound of Mag_data, limited to what the other host arrays hold.
std::int64_t stepCount(const Steps& steps);

// J of one vector in the series: the length for 0; the row-k projection by emat for k = 1, 2,
// 3; for -1 the square root of |v|^2 - p^2 with p the row-1 projection, taken as 0 when
// rounding makes the difference negative. No matrix counts as the zero matrix. Any other
// series number gives no value.
std::optional<double> seriesValue(const myVector& v, std::int64_t componentNumber,
                                  const EigenResult* compMat);

// Demagnetisation types compared without regard to case.
bool sameType(const std::string& a, const std::string& b);

// The series of the steps (the computation of View_J0 without the redraw). With no visible
// step the segment lists stay empty and nothing else is written. Output arrays shorter than
// the steps grow; they are never shortened.
void compute(const Steps& steps, std::int64_t componentNumber, const EigenResult* compMat,
             Series& out);

// Data ranges: positions, J and the derivative.
struct Ranges {
  double x_Min = 0.0;
  double x_Max = 0.0;
  double y_Min = 0.0;
  double y_Max = 0.0;
  double Yi_Min = 0.0;
  double Yi_Max = 0.0;
};

// The ranges of the visible steps 1..N: positions from the first to the last visible step, J
// and the derivative each widened from 0, then the zero rows of J and of the derivative
// brought together (alignZeros).
Ranges bounds(const Series& s, const std::vector<std::int64_t>& pt_vis, std::int64_t N);

// Makes y_Min * Yi_Max = Yi_Min * y_Max where the signs of the ranges call for it, so that J = 0
// and derivative 0 fall on one pixel row.
void alignZeros(Ranges& r);

struct Scales {
  double scale_x = 0.0;
  double scale_y = 0.0;
  double scale_yi = 0.0;
  PlotFrame::TickSpacing ticks;
};

// Pixels per unit of each range over the frame (an empty range gives 0), and the tick spacing
// of J in 5..50 pixels.
Scales scalesFor(const PlotFrame::PixelFrame& frame, const Ranges& r);

// The screen frame: margins 15 left and 35 right grown by the horizontal zoom, 35 below and
// the text ascent + 5 above grown by the vertical zoom.
PlotFrame::PixelFrame screenFrame(std::int64_t scLeft, std::int64_t scTop, std::int64_t scWidth,
                                  std::int64_t scHeight, std::int64_t canvasWidth,
                                  std::int64_t canvasHeight, double ascent);

// The frame of a printed band from row top to row bottom of a target width wide.
PlotFrame::PixelFrame bandFrame(double targetWidth, double top, double bottom, double a);

// J0: J at the first visible step; none when no step is visible.
std::optional<double> J0(const Series& s, const std::vector<std::int64_t>& pt_vis);

// The caption of pictures and prints, "J0 is " and J0 under the mask "#.00E+"; empty when no
// step is visible.
std::string j0Caption(const Series& s, const std::vector<std::int64_t>& pt_vis);

// A filled rectangle in pixels.
struct Rect {
  std::int64_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// The derivative bars: between each pair of neighbouring visible steps, from the column of the
// earlier (the frame's left edge for the first) to that of the later, between the zero row of
// the derivative and the row of the earlier step's derivative. yiMapping maps the derivative
// (its y_Min is Yi_Min and scale_y is scale_yi).
std::vector<Rect> derivativeBars(const Series& s, const std::vector<std::int64_t>& pt_vis,
                                 const PlotFrame::Mapping& m, const PlotFrame::Mapping& yiMapping);

// Horizontal span of a segment in pixels: from the end of the segment on its left (or the
// frame's left edge) to the column of its own last step.
struct Span {
  std::int64_t segment = 0;
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool operator==(const Span&) const = default;
};

// The spans of the segments from left to right (the highest segment number first).
std::vector<Span> segmentSpans(const Series& s, const PlotFrame::Mapping& m);

// The tab-separated table of the visible steps: a title naming the series, the header
// "Demag type", "Level", "J/J0", "d(J/J0)", then one line per visible step in index order;
// every line ends with eol.
std::string dataText(const std::string& Graph_Title, std::int64_t componentNumber,
                     const myVector& component, const Steps& steps, const Series& s,
                     const std::string& eol);

}  // namespace J0Series
