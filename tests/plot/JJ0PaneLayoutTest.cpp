// The intensity-decay window's pane layout: splitters placed from their shares, panes between
// them, drag limits and the drag of the lower splitter.
#include "plot/JJ0PaneLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace JJ0PaneLayout;

namespace {

// The window as it opens: a strip of 18 rows above the panes and 15 below.
constexpr std::int64_t kTop = 18;
constexpr std::int64_t kBottom = 15;

struct LayoutCase {
  const char* rule;
  std::int64_t height;
  std::int64_t components;
  double share1, share2;
  std::int64_t sep1, sep2;
  Band main;
  bool panel1Laid;
  Band panel1;
  bool panel2Laid;
  Band panel2;
};

TEST(JJ0PaneLayout, PanesFollowTheSplitterShares) {
  const LayoutCase cases[] = {
      {"no component: the main pane fills the band below a splitter at the top strip",
       324,
       0,
       0,
       0,
       16,
       16,
       Band{20, 289},
       false,
       {},
       false,
       {}},
      {"one component: pane 1 above the half-way splitter, the main pane 4 rows below it",
       324,
       1,
       0.5,
       0,
       161,
       16,
       Band{165, 144},
       true,
       Band{18, 143},
       false,
       {}},
      {"two components: thirds, pane 2 on top, pane 1 between the splitters", 324, 2, 2.0 / 3,
       1.0 / 3, 210, 113, Band{214, 95}, true, Band{117, 93}, true, Band{18, 95}},
      {"three components are laid out as two", 324, 3, 2.0 / 3, 1.0 / 3, 210, 113, Band{214, 95},
       true, Band{117, 93}, true, Band{18, 95}},
      {"the smallest window keeps the thirds, truncated", 80, 2, 2.0 / 3, 1.0 / 3, 47, 31,
       Band{51, 14}, true, Band{35, 12}, true, Band{18, 13}},
      {"a share read back from a dragged row lands a row higher: the product is truncated",
       324,
       1,
       42.0 / 291,
       0,
       57,
       16,
       Band{61, 248},
       true,
       Band{18, 39},
       false,
       {}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.rule);
    const Panes p = rescale({c.height, kTop, kBottom, c.components, c.share1, c.share2});
    EXPECT_EQ(p.separator1Top, c.sep1);
    EXPECT_EQ(p.separator2Top, c.sep2);
    EXPECT_EQ(p.main, c.main);
    EXPECT_EQ(p.horScrollTop, c.height - kBottom);
    EXPECT_EQ(p.panel1Laid, c.panel1Laid);
    if (c.panel1Laid) {
      EXPECT_EQ(p.panel1, c.panel1);
    }
    EXPECT_EQ(p.panel2Laid, c.panel2Laid);
    if (c.panel2Laid) {
      EXPECT_EQ(p.panel2, c.panel2);
    }
    // The main pane always ends on the bottom strip.
    EXPECT_EQ(p.main.top + p.main.height, c.height - kBottom);
  }
}

// Splitter and share are each other's inverse up to the truncation of a row.
TEST(JJ0PaneLayout, ShareAndSplitterTopRoundTrip) {
  const std::int64_t area = paneArea(324, kTop, kBottom);
  EXPECT_EQ(area, 291);
  for (std::int64_t top = kTop - 2; top < 324 - kBottom; ++top) {
    const double s = shareOf(top, kTop, area);
    const std::int64_t back = splitterTop(area, s, kTop);
    EXPECT_TRUE(back == top || back == top - 1) << top;
  }
  // An empty band has no share to give; a share that is no number puts the splitter at the
  // top strip instead of converting garbage.
  EXPECT_EQ(shareOf(100, kTop, 0), 0.0);
  EXPECT_EQ(splitterTop(291, std::numeric_limits<double>::quiet_NaN(), kTop), kTop - 2);
  EXPECT_EQ(splitterTop(291, std::numeric_limits<double>::infinity(), kTop), kTop - 2);
}

// Heights that a small window computes below one row are applied as one row.
TEST(JJ0PaneLayout, AppliedHeightsAreAtLeastOneRow) {
  const struct {
    const char* rule;
    std::int64_t computed, applied;
  } cases[] = {{"a positive height is kept", 14, 14},
               {"one row is kept", 1, 1},
               {"zero becomes one row", 0, 1},
               {"a negative height becomes one row", -30, 1}};
  for (const auto& c : cases) EXPECT_EQ(appliedHeight(c.computed), c.applied) << c.rule;
  // Shares near the bottom in the smallest window give the main pane no room of its own.
  const Panes p = rescale({80, kTop, kBottom, 1, 0.99, 0});
  EXPECT_LT(p.main.height, 1);
  EXPECT_EQ(appliedHeight(p.main.height), 1);
}

struct DragCase {
  const char* rule;
  Limits limits;
  std::int64_t lowestAccepted, highestAccepted;
};

TEST(JJ0PaneLayout, SplittersKeepThirtyRowsFromTheirNeighbours) {
  const DragCase cases[] = {
      {"Separator1 alone: 30 rows from the top strip and from the bottom strip",
       separator1Limits(324, kTop, kBottom, 16), 49, 278},
      {"Separator1 under Separator2: 30 rows below it", separator1Limits(324, kTop, kBottom, 113),
       144, 278},
      {"Separator2 over Separator1: 30 rows above it", separator2Limits(324, kTop, kBottom, 210),
       49, 179},
      {"Separator2 with Separator1 below the band: the bottom strip limits it",
       separator2Limits(324, kTop, kBottom, 320), 49, 278},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_TRUE(c.limits.accepts(c.lowestAccepted));
    EXPECT_TRUE(c.limits.accepts(c.highestAccepted));
    EXPECT_FALSE(c.limits.accepts(c.lowestAccepted - 1));
    EXPECT_FALSE(c.limits.accepts(c.highestAccepted + 1));
  }
  // Splitters too close for any drag accept none.
  const Limits none = separator2Limits(324, kTop, kBottom, 60);
  for (std::int64_t t = 0; t < 324; ++t) EXPECT_FALSE(none.accepts(t)) << t;
}

// Dragging Separator1 moves the top of the main pane, keeping its bottom, and the bottom of
// pane 1, keeping its top; the share gives the row the next layout puts it at.
TEST(JJ0PaneLayout, DraggingTheLowerSplitter) {
  const Panes before = rescale({324, kTop, kBottom, 1, 0.5, 0});
  const Separator1Drag d = dragSeparator1(58, before.main, before.panel1);
  EXPECT_EQ(d.main, (Band{62, 309 - 62}));
  EXPECT_EQ(d.panel1, (Band{18, 40}));
  const double share = shareOf(58, kTop, 291);
  EXPECT_DOUBLE_EQ(share, 42.0 / 291);
  const Panes after = rescale({324, kTop, kBottom, 1, share, 0});
  EXPECT_EQ(after.separator1Top, 57);
  EXPECT_EQ(after.panel1, (Band{18, 39}));
  EXPECT_EQ(after.main.top, 61);
}

}  // namespace
