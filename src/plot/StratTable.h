#pragma once
// The stratigraphic window's output arithmetic: the tab-separated table of what its panes plot,
// the bands in which the panes are laid side by side on a picture or a page, and whether their
// common coordinates line goes under each of them or once under all.

#include "plot/StratPanes.h"
#include "core/meanDirection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace StratTable {

// The table of the panes, every line ended by a carriage return: "Level" and each pane's
// heading with the coordinate prefix ("Geo. ", "Strat. "), then one line per element of pane
// 0's arrays in fit-list order, index 0 included: pane 0's level and every pane's value, or an
// empty line where pane 0 hides the fit. Numbers in the default number text.
std::string makeDataTable(const std::vector<StratPanes::PaneData>& panes,
                          StratPanes::Coordinates coordinates, const meanDirection& myMean);

// A pane's heading in the table.
std::string paneHeading(StratPanes::View view, StratPanes::Coordinates coordinates,
                        const meanDirection& myMean);

struct Band {
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool operator==(const Band&) const = default;
};

// How the running left edge is kept between bands.
enum class Edge {
  Whole,  // truncated after each pane (Copy and Copy Special)
  Real,   // kept as a real, only the values handed on truncated (Print, Save As)
};

// The bands of the panes from the left edge of a surface: each pane takes the share of the
// surface's width that it takes of the window's width (pane width / window width, times the
// surface width, in real arithmetic); the share the panes do not cover stays empty at the right.
std::vector<Band> paneBands(double surfaceWidth, const std::vector<int>& paneWidths,
                            int windowWidth, Edge edge);

// Whether a caption line of the width given, kept `inset` in from each side of a band, fits
// every band at its size. The panes' common coordinates line is drawn under each pane where it
// does, and once under them all where it would have to shrink in one of them.
bool fitsEveryBand(double lineWidth, double inset, const std::vector<Band>& bands);

// The band of panes side by side: from the first band's left edge to the last one's right edge
// (empty without bands). A slice laid on it has the first pane's frame left side and the last
// one's right side, so a caption centred under that slice's frame stands under all the panes.
Band spanOf(const std::vector<Band>& bands);

}  // namespace StratTable
