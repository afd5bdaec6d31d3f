/*
 * Page arithmetic for the printed fit plot's legend. It works out how many text lines the means
 * add, where their baselines fall, where each legend symbol and its text sit, and whether a mean
 * takes the lower-hemisphere colour. Every pixel result is truncated toward zero.
 */
#include "plot/FitPlotPage.h"

#include <cmath>

namespace FitPlotPage {

std::int64_t extraLines(bool fisher, bool bingham, std::size_t listedMeans) {
  return std::int64_t(fisher) + std::int64_t(bingham) + std::int64_t(listedMeans);
}

std::int64_t firstBaseline(double pageHeight, double ascent, double lineHeight,
                           std::int64_t lines) {
  // Example: page height 1000, ascent 10, line height 12 and 3 lines give trunc(1000 - 66 + 12) =
  // 946; nextBaseline then adds 12 per line.
  return std::int64_t(std::trunc(pageHeight - (ascent + lineHeight) * double(lines) + lineHeight));
}

std::int64_t nextBaseline(std::int64_t baseline, double lineHeight) {
  return std::int64_t(std::trunc(double(baseline) + lineHeight));
}

LegendMarks legendMarks(double pointSize, std::int64_t resolution, std::int64_t baseline) {
  const double res = double(resolution);
  // Half the symbol: the point size converted to pixels at resolution / 72, then halved.
  const double half = pointSize * res / 144;
  LegendMarks m;
  m.halfSize = std::int64_t(std::trunc(half));
  m.symbolX = std::int64_t(std::trunc(20 * res / 72));
  m.symbolY = std::int64_t(std::trunc(double(baseline) - half));
  m.textX = std::int64_t(std::trunc((20 + pointSize) * res / 72));
  return m;
}

bool drawnLower(const meanDirection& mean, CoordinateFrame frame) {
  const double inc =
      frame == CoordinateFrame::Geographic ? mean.GeoInclination : mean.StrInclination;
  // An inclination of exactly 0 counts as upper.
  return inc > 0;
}

std::string legendText(const meanDirection& mean) {
  return mean.localityAbbrev + " " + mean.userAbbrev + " " + mean.userComment;
}

}  // namespace FitPlotPage
