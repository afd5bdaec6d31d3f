/*
 * Builds the stratigraphic window's text table and the bands for its panes. makeDataTable heads
 * each column with paneHeading and writes one row per index of pane 0. paneBands shares a
 * surface's width among the panes; fitsEveryBand and spanOf then decide where the common caption
 * goes.
 */
#include "plot/StratTable.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace StratTable {

namespace {

// The end of every line of text held in memory.
constexpr const char* kEol = "\r";

template <typename T>
std::string numberAt(const std::vector<T>& values, size_t k) {
  // An index past a pane's array gives an empty field, so the tabs still line up when the panes
  // differ in length.
  return k < values.size() ? NumberText::str(values[k]) : std::string();
}

}  // namespace

std::string paneHeading(StratPanes::View view, StratPanes::Coordinates coordinates,
                        const meanDirection& myMean) {
  using StratPanes::View;
  const bool geographic = coordinates == StratPanes::Coordinates::Geographic;
  std::string heading = geographic ? "Geo. " : "Strat. ";
  switch (view) {
    case View::Declination:
      return heading + "Declination";
    case View::Inclination:
      return heading + "Inclination";
    case View::MAD:
      return heading + "MAD";
    case View::VGPLatitude:
      return heading + "VGP Latitude";
    case View::VGPLongitude:
      return heading + "VGP Longitude";
    case View::AngleFromMean: {
      // Only this view names the mean's direction, in the chosen coordinates; AngleAsBar falls
      // through to the generic heading.
      const double dec = geographic ? myMean.GeoDeclination : myMean.StrDeclination;
      const double inc = geographic ? myMean.GeoInclination : myMean.StrInclination;
      return heading + "Angle from dec " + NumberText::str(dec) + ", inc " + NumberText::str(inc);
    }
    case View::AngleAsBar:
      break;
  }
  return heading + "Angle from Mean Direction";
}

std::string makeDataTable(const std::vector<StratPanes::PaneData>& panes,
                          StratPanes::Coordinates coordinates, const meanDirection& myMean) {
  std::string text = "Level";
  for (const auto& pane : panes) text += "\t" + paneHeading(pane.view, coordinates, myMean);
  text += kEol;
  // With no panes, only the heading line is returned.
  if (panes.empty()) return text;
  const StratPanes::PaneData& first = panes.front();
  // A hidden fit, and index 0 (state 0), still end a line, so the row for fit k is always line k +
  // 1 of the table.
  for (size_t k = 0; k < first.xd_Data.size(); ++k) {
    if (k < first.pt_vis.size() && first.pt_vis[k] != 0) {
      text += numberAt(first.yd_Data, k);
      for (const auto& pane : panes) text += "\t" + numberAt(pane.xd_Data, k);
    }
    text += kEol;
  }
  return text;
}

std::vector<Band> paneBands(double surfaceWidth, const std::vector<int>& paneWidths,
                            int windowWidth, Edge edge) {
  std::vector<Band> bands;
  double x = 0.0;
  for (int width : paneWidths) {
    // A window width of 0 gives an infinite ratio, or NaN for a pane that is also 0 wide; both are
    // caught below.
    const double ratio = static_cast<double>(width) / static_cast<double>(windowWidth);
    double bandWidth = surfaceWidth * ratio;
    // A window without width, or a surface without a finite one, gives no band.
    if (!std::isfinite(bandWidth)) bandWidth = 0.0;
    Band b;
    b.left = static_cast<std::int64_t>(std::trunc(x));
    b.right = static_cast<std::int64_t>(std::trunc(bandWidth + x));
    bands.push_back(b);
    // Example: surface 1000, window 600 and two panes 199 wide, so each band is 331.67 wide. Whole
    // gives 0..331 and 331..662; Real keeps 331.67 and gives 0..331 and 331..663.
    x = edge == Edge::Whole ? static_cast<double>(b.right) : x + bandWidth;
  }
  return bands;
}

bool fitsEveryBand(double lineWidth, double inset, const std::vector<Band>& bands) {
  return std::all_of(bands.begin(), bands.end(), [&](const Band& b) {
    // The inset is taken from both sides, so a band no wider than twice the inset holds no line of
    // positive width.
    return lineWidth <= static_cast<double>(b.right - b.left) - 2.0 * inset;
  });
}

Band spanOf(const std::vector<Band>& bands) {
  if (bands.empty()) return Band{};
  // The first band is taken as the leftmost and the last as the rightmost, which is the order
  // paneBands produces.
  return Band{bands.front().left, bands.back().right};
}

}  // namespace StratTable
