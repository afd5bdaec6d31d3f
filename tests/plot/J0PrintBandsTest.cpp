/*
 * Checks how bands() divides a target height H into pane bands listed from the top. With no
 * component the main pane fills the height. With one component, a gap of ten pixels centred on S1
 * × H separates the panel above from the main pane. With two or more, a second boundary at S2 × H
 * - 5 splits the upper part between two panels that touch.
 */
#include "plot/J0PrintBands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using J0PrintBands::Band;
using J0PrintBands::bands;
using J0PrintBands::Pane;

namespace {

struct BandCase {
  const char* rule;
  long long numComponents;
  double H, S1, S2;
  std::vector<Band> expected;
};

// Traced: 333 × 0.5 = 166.5 puts the gap bounds at 161.5 and 171.5, which truncate to 161 and 171.
// With two components the inner boundary is 0.25 × 800 - 5 = 195.
TEST(J0PrintBands, Layouts) {
  const BandCase cases[] = {
      {"no component: the main pane fills the target", 0, 800, 0.5, 0.25, {{Pane::Main, 0, 800}}},
      {"one component: a gap of ten around the splitter",
       1,
       800,
       0.5,
       0.25,
       {{Pane::Panel1, 0, 395}, {Pane::Main, 405, 800}}},
      {"bounds are truncated to whole pixels",
       1,
       333,
       0.5,
       0.25,
       {{Pane::Panel1, 0, 161}, {Pane::Main, 171, 333}}},
      {"the copied picture of a 324 high window",
       1,
       324,
       0.5,
       0.25,
       {{Pane::Panel1, 0, 157}, {Pane::Main, 167, 324}}},
      {"two components: the two component bands touch",
       2,
       800,
       0.5,
       0.25,
       {{Pane::Panel2, 0, 195}, {Pane::Panel1, 195, 395}, {Pane::Main, 405, 800}}},
      {"three components are laid out as two",
       3,
       800,
       0.5,
       0.25,
       {{Pane::Panel2, 0, 195}, {Pane::Panel1, 195, 395}, {Pane::Main, 405, 800}}},
      {"the bands follow a dragged splitter",
       1,
       1000,
       0.3,
       0.25,
       {{Pane::Panel1, 0, 295}, {Pane::Main, 305, 1000}}},
  };
  for (const BandCase& c : cases)
    EXPECT_EQ(bands(c.numComponents, c.H, c.S1, c.S2), c.expected) << c.rule;
}

TEST(J0PrintBands, ShareThatIsNoNumberPlacesItsBoundAtTheTop) {
  // A share that is NaN puts both bounds beside the splitter at 0, leaving no gap between the
  // panel and the main pane.
  const std::vector<Band> b = bands(1, 800, std::nan(""), 0.25);
  EXPECT_EQ(b[0].bottom, 0);
  EXPECT_EQ(b[1].top, 0);
  EXPECT_EQ(b[1].bottom, 800);
}

}  // namespace
