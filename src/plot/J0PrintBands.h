#pragma once
// Where the J/J0 window's panes go on a printed page or a copied picture: one horizontal band
// per visible pane, top to bottom, the main pane last, their heights following the splitters.

#include <cstdint>
#include <vector>

namespace J0PrintBands {

enum class Pane { Panel2, Panel1, Main };

struct Band {
  Pane pane = Pane::Main;
  std::int64_t top = 0;
  std::int64_t bottom = 0;
  bool operator==(const Band&) const = default;
};

// The bands for a target height H, with S1 the splitter share above the main pane and S2 the
// share between the two component panes. No component: the main pane 0 to H. One: Panel1 0 to
// H*S1 - 5, the main pane H*S1 + 5 to H. Two or three: Panel2 0 to H*S2 - 5, Panel1 from there to
// H*S1 - 5 (the two touch), the main pane H*S1 + 5 to H. Bounds are truncated to whole pixels.
std::vector<Band> bands(std::int64_t numComponents, double H, double Separator1Percent,
                        double Separator2Percent);

}  // namespace J0PrintBands
