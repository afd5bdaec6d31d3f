#pragma once
// The arithmetic of the fit equal-area plot's printed page: how many text lines follow the
// plot, where the first of them stands, and where each legend line of an attached means list
// puts its symbol and text. Plain functions; device units of the page.

#include "core/CoordinateFrame.h"
#include "core/meanDirection.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace FitPlotPage {

// The lines below the plot: one for the Fisher mean, one for the Bingham mean (the
// non-parametric mean is not printed), one per listed mean.
std::int64_t extraLines(bool fisher, bool bingham, std::size_t listedMeans);

// The first baseline below the plot on a page of the given height, for the font's ascent and
// line height: height - (ascent + lineHeight) * lines + lineHeight, truncated.
std::int64_t firstBaseline(double pageHeight, double ascent, double lineHeight, std::int64_t lines);
// The baseline one line lower, truncated.
std::int64_t nextBaseline(std::int64_t baseline, double lineHeight);

// A legend line on baseline b: a symbol of half-size pointSize * resolution / 144 centred
// 20 points from the page's left and that half-size above the baseline (the centre's row
// truncated after the subtraction), its text from (20 + pointSize) points. The point size is
// the screen size of the plot's points.
struct LegendMarks {
  std::int64_t halfSize = 0;
  std::int64_t symbolX = 0;
  std::int64_t symbolY = 0;
  std::int64_t textX = 0;
  bool operator==(const LegendMarks&) const = default;
};
LegendMarks legendMarks(double pointSize, std::int64_t resolution, std::int64_t baseline);

// Whether a listed mean takes its lower-hemisphere colour in the legend: its stored
// inclination in the frame is below the horizontal (exactly 0 counts as upper). A pole record
// is judged by what it holds, not converted.
bool drawnLower(const meanDirection& mean, CoordinateFrame frame);

// The legend text of a listed mean: locality, user abbreviation and comment, one blank apart.
std::string legendText(const meanDirection& mean);

}  // namespace FitPlotPage
