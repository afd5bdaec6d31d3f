// The shared frame arithmetic: nearest-pixel mappings, the decade search of the tick spacing
// (which must end for every input) and the runs of tick positions.
#include "plot/PlotFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace PlotFrame;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(PlotFrameMapping, TakesTheNearestPixelAndPutsLargerValuesHigher) {
  Mapping m;
  m.frame = {10, 410, 300, 100};
  m.x_Min = -1.0;
  m.y_Min = 2.0;
  m.scale_x = 10.6;
  m.scale_y = 4.0;
  EXPECT_EQ(m.XS(-1.0), 10);  // x_Min sits on x_bottom
  EXPECT_EQ(m.YS(2.0), 300);  // y_Min sits on y_bottom
  EXPECT_EQ(m.XS(0.0), 21);   // 10.6 pixels go to 11, not 10
  EXPECT_LT(m.YS(3.0), 300);
  EXPECT_EQ(m.YS(3.0), 296);
}

TEST(PlotFrameMapping, ProductsThatAreNotNumbersStayDefined) {
  Mapping m;
  m.scale_x = kInf;
  EXPECT_EQ(m.XS(0.0), 0);  // 0 * inf
  EXPECT_GT(m.XS(1.0), std::int64_t{1} << 40);
  EXPECT_EQ(roundPixel(kNaN), 0);
  EXPECT_EQ(truncPixel(-2.9), -2);
  EXPECT_EQ(roundPixel(-2.5), -3);
  EXPECT_EQ(roundPixel(1e300), truncPixel(1e300));
}

struct SpacingCase {
  double scale, lo, hi;
  std::int64_t Power;
  double sk;
};

TEST(PlotFrameTickSpacing, BringsTheIntervalIntoItsLimitsByDecades) {
  const SpacingCase cases[] = {
      {100.0, 5, 50, -1, 10.0},   {0.004, 5, 50, 4, 40.0},       {200.0, 5, 50, -1, 20.0},
      {2.0, 5, 50, 1, 20.0},      {50.0, 5, 50, 0, 50.0},        {5.0, 5, 50, 0, 5.0},
      {0.4, 9.36, 93.6, 2, 40.0}, {400.0, 9.36, 93.6, -1, 40.0}, {1e-300, 5, 50, 301, 10.0},
  };
  for (const auto& c : cases) {
    TickSpacing t = tickSpacing(c.scale, c.lo, c.hi);
    EXPECT_EQ(t.Power, c.Power) << c.scale;
    EXPECT_NEAR(t.sk, c.sk, 1e-9 * c.sk) << c.scale;
  }
}

TEST(PlotFrameTickSpacing, EndsWithoutTicksForScalesThatCannotSpaceThem) {
  for (double scale : {0.0, -3.0, kInf, -kInf, kNaN}) {
    TickSpacing t = tickSpacing(scale, 5, 50);
    EXPECT_EQ(t.Power, 0) << scale;
    EXPECT_FALSE(usableSpacing(t.sk)) << scale;
  }
  // Limits that could not be met (a resolution of zero or below) end just as well.
  for (double lo : {0.0, -9.36}) {
    TickSpacing t = tickSpacing(40.0, lo, 10 * lo);
    EXPECT_EQ(t.Power, 0);
    EXPECT_EQ(t.sk, 40.0);
  }
}

TEST(PlotFrameAxisScale, EmptyOrInfiniteRangesGiveZero) {
  EXPECT_DOUBLE_EQ(axisScale(400, 0.0, 4.0), 100.0);
  EXPECT_DOUBLE_EQ(axisScale(400, 4.0, 0.0), -100.0);
  EXPECT_EQ(axisScale(400, 3.0, 3.0), 0.0);
  EXPECT_EQ(axisScale(400, -1e308, 1e308), 0.0);
  EXPECT_EQ(axisScale(400, 0.0, kNaN), 0.0);
}

TEST(PlotFrameTicks, RunFromTheOriginToTheLimitAtRoundedPositions) {
  EXPECT_EQ(ticksUpTo(100.0, 12.5, 150.0, 0, 1000), (std::vector<std::int64_t>{113, 125, 138}));
  EXPECT_EQ(ticksDownTo(100.0, 12.5, 60.0, 0, 1000), (std::vector<std::int64_t>{88, 75, 63}));
  // A position exactly on the limit is not a tick.
  EXPECT_EQ(ticksUpTo(0.0, 10.0, 30.0, -100, 100), (std::vector<std::int64_t>{10, 20}));
}

TEST(PlotFrameTicks, SkipInvisiblePositionsWithoutSteppingThroughThem) {
  // The origin lies a long way above the target; only the rows inside 0..100 come back.
  auto up = ticksUpTo(-4.0e15, 7.0, 1.0e16, 0, 100);
  ASSERT_FALSE(up.empty());
  EXPECT_GE(up.front(), 0);
  EXPECT_LE(up.back(), 100);
  EXPECT_LE(up.size(), 16u);
  auto down = ticksDownTo(4.0e15, 7.0, -1.0e16, 0, 100);
  ASSERT_FALSE(down.empty());
  EXPECT_LE(down.front(), 100);
  EXPECT_GE(down.back(), 0);
}

TEST(PlotFrameTicks, NoTicksForUnusableSteps) {
  for (double step : {0.0, -5.0, kInf, kNaN}) {
    EXPECT_TRUE(ticksUpTo(0.0, step, 100.0, 0, 100).empty()) << step;
    EXPECT_TRUE(ticksDownTo(100.0, step, 0.0, 0, 100).empty()) << step;
  }
  EXPECT_TRUE(ticksUpTo(kNaN, 5.0, 100.0, 0, 100).empty());
  // Even a step far below a pixel ends.
  auto dense = ticksUpTo(0.0, 1e-9, 100.0, 0, 100);
  EXPECT_LE(dense.size(), std::size_t{1} << 20);
}

TEST(PlotFrameFrame, ScrollingThereAndBackRestoresTheEdges) {
  PixelFrame f{15, 365, 280, 17};
  PixelFrame g = f;
  g.shift(-40, 25);
  EXPECT_EQ(g, (PixelFrame{-25, 325, 305, 42}));
  g.shift(40, -25);
  EXPECT_EQ(g, f);
  EXPECT_TRUE(f.contains(15, 17));
  EXPECT_TRUE(f.contains(365, 280));
  EXPECT_FALSE(f.contains(14, 100));
  EXPECT_FALSE(f.contains(100, 281));
}

TEST(PlotFrameLines, JoinVisibleNeighboursInsideTheFrame) {
  PixelFrame f{0, 100, 100, 0};
  std::vector<Pixel> px{{0, 0}, {10, 10}, {20, 20}, {30, 30}, {40, 40}, {50, 50}};
  auto segs = joinVisible(px, {0, 1, 1, 0, 2, 1}, f);
  EXPECT_EQ(segs, (std::vector<Segment>{{20, 20, 10, 10}, {40, 40, 20, 20}, {50, 50, 40, 40}}));

  // Step 3 outside the frame: both of its segments go, the others stay.
  px[3] = {300, 30};
  segs = joinVisible(px, {0, 1, 1, 1, 1, 1}, f);
  EXPECT_EQ(segs, (std::vector<Segment>{{20, 20, 10, 10}, {50, 50, 40, 40}}));

  EXPECT_TRUE(joinVisible(px, {0, 0, 0, 0, 0, 0}, f).empty());
  EXPECT_TRUE(joinVisible({}, {}, f).empty());
}

}  // namespace
