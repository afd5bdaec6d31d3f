#pragma once
// Values against stratigraphic level: the ranges of the visible points, the scales and the
// level tick spacing (0.13 to 1.3 inches at the drawing resolution), the pixel frames of the
// screen and of a printed slice, the level ticks and their labels, the band column and the
// polyline in level order, and the text table. Plain arithmetic; StratCanvas draws.

#include "core/IntArray.h"
#include "plot/PlotFrame.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace StratGeometry {

// The points: value xd and level yd of point i, its state and its symbol number, element 0
// unused.
struct Points {
  std::vector<double> xd_Data{0.0};
  std::vector<double> yd_Data{0.0};
  std::vector<std::int64_t> pt_vis{0};
  std::vector<std::int64_t> shape{0};
};

// N: the number of points all four arrays hold.
std::int64_t pointCount(const Points& p);

// The start values of an empty range: the minimum far above the maximum.
inline constexpr double kEmptyMin = 9.9e99;
inline constexpr double kEmptyMax = -9.9e99;

struct Ranges {
  double x_Min = 0.0;
  double x_Max = 0.0;
  double y_Min = 0.0;
  double y_Max = 0.0;
};

// The level range of the visible points and, unless fixXlimits, their value range; no margin.
// With no visible point the ranges keep their start values 9.9e99 and -9.9e99.
void bounds(const Points& p, bool fixXlimits, Ranges& r);

struct Scales {
  double scale_x = 0.0;
  double scale_y = 1.0;
  PlotFrame::TickSpacing ticks{0, 1.0};
  // The level range is empty (y_Max not above y_Min): one pixel per level unit, Power 0, sk 1.
  bool levelEmpty = true;
};

// scale_x over the value range (a value range without width, or not finite, gives 0: no data
// is drawn then) and scale_y over the level range with the tick interval between 0.13 and 1.3
// inches at dpi. A frame without height gives an unusable scale and no ticks.
Scales scalesFor(const PlotFrame::PixelFrame& frame, const Ranges& r, std::int64_t dpi);

// The virtual area as the frame sees it: never smaller than the canvas.
struct Area {
  std::int64_t scLeft = 0, scTop = 0, scWidth = 0, scHeight = 0;
};

// The screen frame: 35 pixels below for the value labels and the ascent + 5 above, both grown
// by the vertical stretch; on the left 6 * dpi / 72 and the label width when labels show.
// Its sides stand a symbol's half size and a pixel inside the area (the left one, without
// labels), so that a point at either end of the value range shows whole and the value labels
// of panes side by side stay apart. The area's width and height are raised to the canvas's
// first.
PlotFrame::PixelFrame screenFrame(Area& area, std::int64_t canvasWidth, std::int64_t canvasHeight,
                                  bool ShowAxisLabels, std::int64_t dpi, double labWidth,
                                  double myTextAscent);

// Under a printed slice's frame stand the value labels, then the title with its baseline
// a + kTitleOffset below the frame and the coordinates line with its baseline 2a + kLineOffset
// below it (a: the ascent of the 12-point, at dpi, caption font).
inline constexpr double kTitleOffset = 16;
inline constexpr double kLineOffset = 19;

// The room a printed slice keeps under its frame: 2a + 19 * dpi / 72, and more where that would
// not hold the coordinates line with its descent and a blank row under it (at 72 dpi the line's
// baseline would otherwise lie on the target's bottom edge and its descenders be cut).
double sliceBottomReserve(double a, double descent, double dpi);

// The frame of a slice left..right of a target height high; a and descent are those of the
// 12-point (at dpi) caption font and labelWidth the width of "-0.00" at it.
PlotFrame::PixelFrame sliceFrame(std::int64_t left, std::int64_t right, double targetHeight,
                                 double a, double descent, std::int64_t dpi, bool ShowAxisLabels,
                                 double labelWidth);

// The text size, in pixels, at which a caption fits the room it has: `size` itself where the
// caption is no wider there, otherwise the largest whole size below it that fits, or 1 where
// none does. widthAt gives the caption's width at a size.
double fittedTextSize(double size, double room, const std::function<double(double)>& widthAt);

// Where a caption of the width given starts: centred on `centre` (the middle of its frame), but
// moved as far as it must to stay within low..high, the band of its pane; at low where it is
// wider than the band.
double captionLeft(double centre, double width, double low, double high);

// One level tick: the whole multiple h of 10^Power and its pixel row.
struct Tick {
  double h = 0.0;
  std::int64_t row = 0;
  bool operator==(const Tick&) const = default;
};

// The ticks from the lowest multiple of 10^Power at or above y_Min upward while y_top lies
// above row + offset, the sum cut to a whole pixel (offset 0 for the tick marks; half the text
// height for the labels, whose baselines sit below their rows). Only rows near clipTop ..
// clipBottom of the target are returned; the run skips the others without stepping through
// them. None while the level range is the wrong way round (no visible point: its start values
// would overflow as whole multiples) or the level scale is not positive and finite.
std::vector<Tick> levelTicks(const PlotFrame::Mapping& m, const Ranges& r, std::int64_t Power,
                             double offset, double clipTop, double clipBottom);

// The label text of a tick: the multiple h as a whole number.
std::string tickLabel(double h);

// The label text of an end of the value range: the value to two decimal places, rounded half
// away from zero, without trailing zeros ("6.59" for 6.590683, "-90" for -90).
std::string rangeLabel(double value);

struct Band {
  std::int64_t left = 0, top = 0, width = 0, height = 0;
  bool full = false;  // below barSplit: fullBarColor; otherwise openBarColor
  bool operator==(const Band&) const = default;
};

// The band column in level order (yOrder): each bar point (visible, shape not 1) owns the band
// from the midpoint below it (its own level, for the lowest) to the midpoint above it (the top
// of the frame, for the highest). anyBarPoint tells whether there was one at all.
std::vector<Band> bandColumn(const Points& p, const IntArray& yOrder, const PlotFrame::Mapping& m,
                             double barSplit, bool& anyBarPoint);

using PlotFrame::Segment;

// The polyline through the visible points in level order, a segment drawn only when both of
// its ends lie in the frame. anyVisible tells whether there was a visible point at all.
std::vector<Segment> polyline(const Points& p, const IntArray& yOrder, const PlotFrame::Mapping& m,
                              bool& anyVisible);

// The text table: the title line, "Level", tab and the view line, then level, tab and value of
// each visible point in index order; every line ends with eol.
std::string dataText(const std::string& Graph_Title, const std::string& ViewLine, const Points& p,
                     const std::string& eol);

}  // namespace StratGeometry
