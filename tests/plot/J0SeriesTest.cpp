// The intensity-decay series: positions by demagnetisation type and level, the vector-difference
// sums of the three kinds of series, the ranges with their zeros aligned, the bars and segment
// spans, and the text table.
#include "plot/J0Series.h"

#include "core/EigenResult.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace J0Series;
using PlotFrame::Mapping;
using PlotFrame::PixelFrame;

namespace {

// state is copied into pt_vis. 0 hides a step, while 1 and 2 both show it, as the hidden-step,
// text and caption tests rely on.
struct StepSpec {
  const char* type;
  double level;
  double x, y, z;
  std::int64_t state;
};

// Appends one entry per spec to each of the four parallel arrays. The tests read Steps, like
// Series, from index 1 up to the number of specs.
Steps makeSteps(std::initializer_list<StepSpec> specs) {
  Steps s;
  for (const auto& sp : specs) {
    myVector v;
    v.load(sp.x, sp.y, sp.z);
    s.Mag_data.push_back(v);
    s.DemagType.push_back(sp.type);
    s.Level.push_back(sp.level);
    s.pt_vis.push_back(sp.state);
  }
  return s;
}

// The value tests below show what componentNumber selects: 0 gives the whole vector, -1 the part
// normal to row 1 of the matrix, and 1 to 3 the projection on that row. Each call fills a fresh
// Series.
Series run(const Steps& s, std::int64_t componentNumber = 0, const EigenResult* m = nullptr) {
  Series out;
  compute(s, componentNumber, m, out);
  return out;
}

// emat is read from index 1 to 3, so with ones on that diagonal a component series returns each
// step's own coordinate.
EigenResult identity() {
  EigenResult e;
  for (int k = 1; k <= 3; ++k) e.emat[k][k] = 1.0;
  return e;
}

TEST(J0Positions, NrmJoinsTheFollowingTypeAtNonZeroLevel) {
  Steps s = makeSteps(
      {{"NRM", 0, 8, 0, 0, 1}, {"X", 5, 6, 0, 0, 1}, {"X", 10, 4, 0, 0, 1}, {"X", 20, 1, 0, 0, 1}});
  Series out = run(s);
  // A position is the step's level minus the last level, so 5, 10 and 20 map to -15, -10 and 0.
  // The level-0 NRM lands at 0 - 20 = -20 inside the X segment, which ends at step 4 and adds no
  // label for NRM.
  EXPECT_EQ(out.xd_Data, (std::vector<double>{0, -20, -15, -10, 0}));
  EXPECT_EQ(out.DemagLabels, (std::vector<std::string>{"", "X"}));
  EXPECT_EQ(out.DemagEnd, (std::vector<std::int64_t>{0, 4}));
}

TEST(J0Positions, SegmentsAreLaidSideBySideWithTheLastSpacingBetweenThem) {
  Steps s = makeSteps({{"B", 100, 9, 0, 0, 1},
                       {"B", 200, 7, 0, 0, 1},
                       {"B", 300, 5, 0, 0, 1},
                       {"A", 10, 3, 0, 0, 1},
                       {"A", 20, 1, 0, 0, 1}});
  Series out = run(s);
  // A takes 10 - 20 = -10 and 0. B's last step sits A's spacing of 10 to the left of A's first
  // step, at -20, and B's steps, 100 apart, follow at -120 and -220. Segments are numbered from
  // the right, so A is segment 1 ending at step 5 and B is segment 2 ending at step 3.
  EXPECT_EQ(out.xd_Data, (std::vector<double>{0, -220, -120, -20, -10, 0}));
  EXPECT_EQ(out.DemagLabels, (std::vector<std::string>{"", "A", "B"}));
  EXPECT_EQ(out.DemagEnd, (std::vector<std::int64_t>{0, 5, 3}));
  // The derivative is 0 at the last step of every segment.
  EXPECT_EQ(out.yi_Data[5], 0.0);
  EXPECT_EQ(out.yi_Data[3], 0.0);
}

struct GapCase {
  const char* what;
  std::initializer_list<StepSpec> steps;
  std::vector<double> xd;
};

// Where no spacing is known yet, as with a single-step segment or an NRM ahead of a level-0 step,
// the next segment is placed 25 to the left. A step whose level is not below the next one's sits
// one unit to its left.
TEST(J0Positions, GapsAndSpacings) {
  const GapCase cases[] = {
      {"NRM before a level-0 step opens its own segment 25 to the left",
       {{"NRM", 0, 2, 0, 0, 1}, {"AF", 0, 1, 0, 0, 1}},
       {0, -25, 0}},
      {"a demagnetisation ending with one step of a new type",
       {{"B", 10, 3, 0, 0, 1}, {"B", 20, 2, 0, 0, 1}, {"A", 5, 1, 0, 0, 1}},
       {0, -35, -25, 0}},
      {"equal and falling levels are one unit apart",
       {{"T", 300, 3, 0, 0, 1}, {"T", 300, 2, 0, 0, 1}, {"T", 250, 1, 0, 0, 1}},
       {0, -2, -1, 0}},
      {"types compare without regard to case",
       {{"af", 10, 2, 0, 0, 1}, {"AF", 20, 1, 0, 0, 1}},
       {0, -10, 0}},
      {"nrm in lower case joins as NRM does",
       {{"nrm", 0, 2, 0, 0, 1}, {"AF", 10, 1, 0, 0, 1}},
       {0, -10, 0}},
  };
  for (const auto& c : cases) {
    Steps s = makeSteps(c.steps);
    EXPECT_EQ(run(s).xd_Data, c.xd) << c.what;
  }
}

TEST(J0Positions, HiddenStepsAreBridgedAndKeepTheirValues) {
  Steps s = makeSteps({{"AF", 10, 4, 0, 0, 1}, {"AF", 20, 3, 0, 0, 0}, {"AF", 40, 1, 0, 0, 2}});
  Series out;
  out.xd_Data = {0, 0, 77, 0};
  out.yd_Data = {0, 0, 88, 0};
  out.yi_Data = {0, 0, 99, 0};
  // compute writes into the given Series without clearing it, so the hidden step 2 keeps 77, 88
  // and 99. Step 1 is placed at 10 - 40 = -30 and measured against step 3 directly: yd is |v1 -
  // v3| + |v3| = 3 + 1, and the derivative is 3 over a level gap of 30.
  compute(s, 0, nullptr, out);
  EXPECT_EQ(out.xd_Data, (std::vector<double>{0, -30, 77, 0}));
  EXPECT_DOUBLE_EQ(out.yd_Data[1], 4.0);
  EXPECT_EQ(out.yd_Data[2], 88.0);
  EXPECT_EQ(out.yi_Data[2], 99.0);
  EXPECT_DOUBLE_EQ(out.yi_Data[1], 3.0 / 30.0);
}

TEST(J0Positions, NoVisibleStepLeavesEverythingEmpty) {
  Steps s = makeSteps({{"AF", 10, 4, 0, 0, 0}, {"AF", 20, 3, 0, 0, 0}});
  Series out = run(s);
  EXPECT_EQ(out.DemagLabels.size(), 1u);
  EXPECT_EQ(out.DemagEnd.size(), 1u);
  // With nothing visible, J0 has no value, the caption is empty and every range stays at zero. An
  // empty Steps likewise yields only the leading zero of DemagEnd.
  EXPECT_FALSE(J0(out, s.pt_vis).has_value());
  EXPECT_TRUE(j0Caption(out, s.pt_vis).empty());
  Ranges r = bounds(out, s.pt_vis, stepCount(s));
  EXPECT_EQ(r.x_Min, 0.0);
  EXPECT_EQ(r.x_Max, 0.0);
  EXPECT_EQ(r.y_Max, 0.0);
  Steps empty;
  EXPECT_EQ(run(empty).DemagEnd.size(), 1u);
}

TEST(J0Positions, ShortHostArraysLimitTheSteps) {
  Steps s = makeSteps({{"AF", 10, 4, 0, 0, 1}, {"AF", 20, 3, 0, 0, 1}});
  s.Level.resize(2);  // a host error: one level missing
  // Cutting Level alone drops the step count from 2 to 1, and the only segment then ends at step
  // 1.
  EXPECT_EQ(stepCount(s), 1);
  Series out = run(s);
  EXPECT_EQ(out.DemagEnd, (std::vector<std::int64_t>{0, 1}));
}

TEST(J0Values, WholeVectorIsTheVectorDifferenceSum) {
  Steps s = makeSteps({{"AF", 0, 3, 4, 0, 1},
                       {"AF", 10, 0, 4, 0, 1},
                       {"AF", 20, 0, 1, 0, 0},
                       {"AF", 30, 0, 0, 2, 1}});
  Series out = run(s);
  // |v4| = 2; |v2 - v4| = sqrt(16 + 4); |v1 - v2| = 3.
  double j2 = 2.0 + std::sqrt(20.0);
  EXPECT_DOUBLE_EQ(out.yd_Data[4], 2.0);
  EXPECT_DOUBLE_EQ(out.yd_Data[2], j2);
  EXPECT_DOUBLE_EQ(out.yd_Data[1], j2 + 3.0);
  // J0 is the value at the first visible step. The derivative divides each difference length by
  // the level gap to the next visible step: 3 / 10, and, across the hidden step at 20, sqrt(20) /
  // 20.
  EXPECT_DOUBLE_EQ(*J0(out, s.pt_vis), j2 + 3.0);
  EXPECT_DOUBLE_EQ(out.yi_Data[1], 3.0 / 10.0);
  EXPECT_DOUBLE_EQ(out.yi_Data[2], std::sqrt(20.0) / 20.0);
  for (std::size_t i = 1; i < out.yi_Data.size(); ++i) EXPECT_GE(out.yi_Data[i], 0.0);
}

TEST(J0Values, ComponentSeriesGivesEachStepsOwnProjection) {
  EigenResult basis = identity();
  Steps s =
      makeSteps({{"TT", 100, 3, -4, 1, 1}, {"TT", 200, 1, -2, 0.5, 1}, {"TT", 300, 0.5, 1, -1, 2}});
  for (int k = 1; k <= 3; ++k) {
    // Here the series is no running sum. Step i's value is its own coordinate k, which can be
    // negative, as y = -4 at step 1 shows for k = 2.
    Series out = run(s, k, &basis);
    for (std::size_t i = 1; i <= 3; ++i) {
      const myVector& v = s.Mag_data[i];
      double expected = k == 1 ? v.x : k == 2 ? v.y : v.z;
      EXPECT_NEAR(out.yd_Data[i], expected, 1e-12) << k << " " << i;
    }
  }
  EXPECT_LT(run(s, 2, &basis).yd_Data[1], 0.0);
}

TEST(J0Values, NormalSeriesTakesZeroWhereRoundingMakesTheSquareNegative) {
  // Row 1 a hair longer than a unit vector: p^2 exceeds |v|^2 for a vector along it.
  EigenResult m = identity();
  m.emat[1][1] = 1.0 + 1e-15;
  Steps s = makeSteps({{"AF", 10, 2, 0, 0, 1}, {"AF", 20, 1, 0, 0, 1}});
  // Each difference and the last vector lie along x. Their projection on the lengthened row
  // squares to slightly more than the squared length, so the normal part is taken as 0 rather than
  // the root of a negative number.
  Series out = run(s, -1, &m);
  for (std::size_t i = 1; i <= 2; ++i) {
    EXPECT_TRUE(std::isfinite(out.yd_Data[i])) << i;
    EXPECT_EQ(out.yd_Data[i], 0.0);
    EXPECT_TRUE(std::isfinite(out.yi_Data[i])) << i;
  }
  myVector v;
  v.load(1.0, 0.0, 0.0);
  EXPECT_EQ(*seriesValue(v, -1, &m), 0.0);
}

TEST(J0Values, NormalSeriesIsTheSumOfTheNormalParts) {
  EigenResult basis = identity();
  Steps s = makeSteps({{"AF", 10, 5, 3, 4, 1}, {"AF", 20, 1, 0, 1, 1}});
  Series out = run(s, -1, &basis);
  EXPECT_DOUBLE_EQ(out.yd_Data[2], 1.0);
  // The difference (4, 3, 3) has the normal part (0, 3, 3).
  EXPECT_DOUBLE_EQ(out.yd_Data[1], 1.0 + std::sqrt(18.0));
}

TEST(J0Values, OtherSeriesNumbersLeaveJAsItWasAndNoMatrixReadsAsZero) {
  Steps s = makeSteps({{"AF", 10, 2, 0, 0, 1}, {"AF", 20, 1, 0, 0, 1}});
  Series out;
  out.yd_Data = {0, 7, 8};
  // Number 5 selects no series, so the preset values stay. With no matrix, a component reads 0 and
  // the normal series subtracts nothing, which gives |v1 - v2| + |v2| = 1 + 1 = 2.
  compute(s, 5, nullptr, out);
  EXPECT_EQ(out.yd_Data, (std::vector<double>{0, 7, 8}));
  EXPECT_EQ(run(s, 2, nullptr).yd_Data[1], 0.0);
  EXPECT_DOUBLE_EQ(run(s, -1, nullptr).yd_Data[1], 2.0);
}

TEST(J0Ranges, WholeVectorRangesStartAtZero) {
  Steps s = makeSteps({{"AF", 0, 3, 4, 0, 0}, {"AF", 10, 0, 4, 0, 1}, {"AF", 30, 0, 0, 2, 1}});
  Series out = run(s);
  // The hidden first step, at -30, is left out, so x runs from the visible -20 to 0. J's range
  // reaches down to 0 even though every J is positive.
  Ranges r = bounds(out, s.pt_vis, stepCount(s));
  EXPECT_DOUBLE_EQ(r.x_Min, -20.0);
  EXPECT_DOUBLE_EQ(r.x_Max, 0.0);
  EXPECT_DOUBLE_EQ(r.y_Min, 0.0);
  EXPECT_DOUBLE_EQ(r.y_Max, 2.0 + std::sqrt(20.0));
  EXPECT_DOUBLE_EQ(r.Yi_Min, 0.0);
  EXPECT_DOUBLE_EQ(r.Yi_Max, std::sqrt(20.0) / 20.0);
}

// Ranges lists x_Min, x_Max, y_Min, y_Max, Yi_Min and Yi_Max in that order, as the scales test and
// the field checks below show.
struct AlignCase {
  Ranges in;
  Ranges out;
};

TEST(J0Ranges, ZerosOfJAndOfTheDerivativeShareARow) {
  // In the first case J's negative share, 1 / 4, is below the derivative's 2 / 2, so y_Min becomes
  // -2 / 2 × 4 = -4. In the second case the derivative has no top, so Yi_Max becomes -2 × 4 / -1 =
  // 8.
  const AlignCase cases[] = {
      // Negative part of J relatively shorter: J is stretched down.
      {{0, 0, -1, 4, -2, 2}, {0, 0, -4, 4, -2, 2}},
      // ... with no positive derivative: the derivative is stretched up.
      {{0, 0, -1, 4, -2, 0}, {0, 0, -1, 4, -2, 8}},
      // ... with neither: both mirrored.
      {{0, 0, 0, 4, -2, 0}, {0, 0, -4, 4, -2, 2}},
      // Negative part of the derivative relatively shorter.
      {{0, 0, -4, 1, -1, 2}, {0, 0, -4, 4.5, -8.0 / 4.5, 2}},
      // Never negative: untouched.
      {{0, 0, 0, 3, 0, 1}, {0, 0, 0, 3, 0, 1}},
  };
  for (const auto& c : cases) {
    Ranges r = c.in;
    alignZeros(r);
    EXPECT_DOUBLE_EQ(r.y_Min, c.out.y_Min);
    EXPECT_DOUBLE_EQ(r.y_Max, c.out.y_Max);
    EXPECT_DOUBLE_EQ(r.Yi_Min, c.out.Yi_Min);
    EXPECT_DOUBLE_EQ(r.Yi_Max, c.out.Yi_Max);
    // Equal cross products mean zero sits the same fraction of the way up both axes. In the fourth
    // case -4 × 2 = (-8 / 4.5) × 4.5 = -8.
    EXPECT_NEAR(r.y_Min * r.Yi_Max, r.Yi_Min * r.y_Max, 1e-12);
  }
}

// J and its derivative never above zero (a component pointing away from the remanence): both
// tops are 0, so there is no ratio to match. Both ranges are mirrored about their zero, each
// keeping its own extent, so the zeros share the middle row and the bars hang below it.
TEST(J0Ranges, ATopOfZeroMirrorsBothRanges) {
  Ranges r{0, 0, -3, 0, -2, 0};
  alignZeros(r);
  for (double v : {r.y_Min, r.y_Max, r.Yi_Min, r.Yi_Max}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_DOUBLE_EQ(r.y_Min, -3.0);
  EXPECT_DOUBLE_EQ(r.y_Max, 3.0);
  EXPECT_DOUBLE_EQ(r.Yi_Min, -2.0);
  EXPECT_DOUBLE_EQ(r.Yi_Max, 2.0);
}

struct ExtentCase {
  const char* rule;
  Ranges in;
};

// Aligning the zeros only widens: each range still holds everything it held (every bar and
// point stays inside the frame), a range with extent keeps it, and J = 0 and derivative 0 fall
// on one row.
TEST(J0Ranges, AligningTheZerosKeepsEveryRangesExtent) {
  const ExtentCase cases[] = {
      {"J's top 0, derivative never above 0", {0, 0, -3, 0, -2, 0}},
      {"J's top 0, derivative both ways", {0, 0, -3, 0, -2, 1}},
      {"J's bottom 0, derivative never below 0", {0, 0, 0, 4, 0, 2}},
      {"J's bottom 0, derivative never above 0", {0, 0, 0, 4, -2, 0}},
      {"J's bottom 0, derivative both ways", {0, 0, 0, 4, -1, 2}},
      {"J spanning 0, derivative never above 0", {0, 0, -1, 4, -2, 0}},
      {"J spanning 0, derivative both ways, its negative part relatively shorter",
       {0, 0, -4, 1, -1, 2}},
      {"J spanning 0, derivative both ways, J's negative part relatively shorter",
       {0, 0, -1, 4, -2, 2}},
  };
  for (const ExtentCase& c : cases) {
    SCOPED_TRACE(c.rule);
    Ranges r = c.in;
    alignZeros(r);
    EXPECT_LE(r.y_Min, c.in.y_Min);
    EXPECT_GE(r.y_Max, c.in.y_Max);
    EXPECT_LE(r.Yi_Min, c.in.Yi_Min);
    EXPECT_GE(r.Yi_Max, c.in.Yi_Max);
    // Both extents stay positive, so neither axis is left with the zero range that gives a zero
    // scale in the scales test.
    EXPECT_GT(r.y_Max - r.y_Min, 0.0);
    EXPECT_GT(r.Yi_Max - r.Yi_Min, 0.0);
    EXPECT_NEAR(r.y_Min * r.Yi_Max, r.Yi_Min * r.y_Max, 1e-12);
  }
}

TEST(J0Scales, EmptyRangesGiveZeroScalesAndNoTicks) {
  // PixelFrame reads here as left, right, bottom, top. 365 - 15 = 350 pixels over an x range of 30
  // gives 350 / 30. Below, 217 - 17 = 200 pixels over J's range of 1 and the derivative's 4 give
  // 200 and 50. A zero range gives a zero scale.
  Scales sc = scalesFor(PixelFrame{15, 365, 265, 17}, Ranges{-30, 0, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(sc.scale_x, 350.0 / 30.0);
  EXPECT_EQ(sc.scale_y, 0.0);
  EXPECT_EQ(sc.scale_yi, 0.0);
  EXPECT_FALSE(PlotFrame::usableSpacing(sc.ticks.sk));

  Scales ok = scalesFor(PixelFrame{15, 365, 217, 17}, Ranges{-30, 0, 0, 1, 0, 4});
  EXPECT_DOUBLE_EQ(ok.scale_y, 200.0);
  EXPECT_DOUBLE_EQ(ok.scale_yi, 50.0);
  EXPECT_EQ(ok.ticks, (PlotFrame::TickSpacing{-1, 20.0}));
}

TEST(J0Frames, ScreenAndPrintedBand) {
  EXPECT_EQ(screenFrame(0, 0, 400, 300, 400, 300, 12.0), (PixelFrame{15, 365, 265, 17}));
  EXPECT_EQ(screenFrame(-10, -20, 800, 600, 400, 300, 12.0), (PixelFrame{20, 720, 510, 14}));
  EXPECT_EQ(bandFrame(600, 0, 400, 10.0), (PixelFrame{15, 565, 335, 15}));
}

TEST(J0Drawing, BarsCoverTheIntervalsBetweenVisibleSteps) {
  Series s;
  s.xd_Data = {0, -30, -20, 0};
  s.yi_Data = {0, 0.5, 9, 0.25};
  std::vector<std::int64_t> vis{0, 1, 0, 1};
  Mapping m;
  m.frame = {10, 310, 110, 10};
  m.x_Min = -30;
  m.scale_x = 10;
  Mapping mi = m;
  mi.y_Min = 0;
  mi.scale_y = 100;
  // x maps as 10 + (x + 30) × 10, so step 1 lands at 10 and step 3 at 310. The hidden step 2 and
  // its derivative of 9 are skipped. The bar is 0.5 × 100 = 50 high, with its top at 110 - 50 =
  // 60.
  auto bars = derivativeBars(s, vis, m, mi);
  // One bar from the left edge to the last step, at the derivative of the first step.
  EXPECT_EQ(bars, (std::vector<Rect>{{10, 60, 300, 50}}));
  EXPECT_TRUE(derivativeBars(s, {0, 0, 0, 0}, m, mi).empty());
}

TEST(J0Drawing, SegmentSpansRunFromLeftToRight) {
  Series s;
  s.xd_Data = {0, -60, -40, -30, -10, 0};
  s.DemagEnd = {0, 5, 3, 2};
  Mapping m;
  m.frame = {0, 600, 100, 0};
  m.x_Min = -60;
  m.scale_x = 10;
  // Each boundary falls at the x of a segment's last step. Segment 3 ends at step 2, (-40 + 60) ×
  // 10 = 200, and segment 2 at step 3, 300. Segment 1 runs on to 600, and the spans come out
  // leftmost first.
  EXPECT_EQ(segmentSpans(s, m), (std::vector<Span>{{3, 0, 200}, {2, 200, 300}, {1, 300, 600}}));
  s.DemagEnd = {0, 5};
  EXPECT_EQ(segmentSpans(s, m), (std::vector<Span>{{1, 0, 600}}));
  s.DemagEnd = {0};
  EXPECT_TRUE(segmentSpans(s, m).empty());
}

TEST(J0Text, TitleHeaderAndOneLinePerVisibleStep) {
  Steps s = makeSteps({{"NRM", 0, 8, 0, 0, 1},
                       {"AF", 5, 6, 0, 0, 0},
                       {"AF", 10, 4, 0, 0, 2},
                       {"AF", 20, 1, 0, 0, 1}});
  Series out = run(s);
  myVector comp;
  comp.load(1.0, 0.0, 0.0);
  // The hidden AF 5 step gets no line, while the state-2 step does. NRM's derivative of 0.4 is its
  // difference of 4 over the gap of 10 to AF 10, bridging the hidden step. Every line, the last
  // included, ends with the given separator.
  std::string text = dataText("S1-1A", 0, comp, s, out, "\r");
  EXPECT_EQ(text,
            "S1-1A full J/J0\r"
            "Demag type\tLevel\tJ/J0\td(J/J0)\r"
            "NRM\t0\t8\t0.4\r"
            "AF\t10\t4\t0.3\r"
            "AF\t20\t1\t0\r");
}

TEST(J0Text, TitleNamesTheComponent) {
  Steps s = makeSteps({{"AF", 10, 1, 0, 0, 1}});
  Series out = run(s);
  myVector comp;
  comp.load(0.0, 1.0, 1.0);  // azimuth 90, plunge 45
  const std::string angles =
      NumberText::str(comp.declination()) + " plunge " + NumberText::str(comp.inclination());
  EXPECT_NEAR(comp.declination(), 90.0, 1e-6);
  EXPECT_NEAR(comp.inclination(), 45.0, 1e-6);
  EXPECT_EQ(dataText("P", -1, comp, s, out, "\r"),
            "P normal to component azimuth " + angles +
                "\rDemag type\tLevel\tJ/J0\td(J/J0)\rAF\t10\t1\t0\r");
  // "P component azimuth " is 20 characters long, so 22 plus the angles covers the title, the
  // separator and the first letter of the header.
  EXPECT_EQ(dataText("P", 2, comp, s, out, "\n").substr(0, 22 + angles.size()),
            "P component azimuth " + angles + "\nD");
  Steps none = makeSteps({{"AF", 10, 1, 0, 0, 0}});
  // With no visible step, only the title and the header remain.
  EXPECT_EQ(dataText("P", 0, comp, none, run(none), "\r"),
            "P full J/J0\rDemag type\tLevel\tJ/J0\td(J/J0)\r");
}

TEST(J0Text, CaptionUsesTheExponentMask) {
  Series s;
  s.yd_Data = {0, 0.000123456, 1};
  // J0 comes from the first step whose state is non-zero: step 1 in the first call, and step 2,
  // with state 2, in the second.
  EXPECT_EQ(j0Caption(s, {0, 1, 1}), "J0 is 1.23E-4");
  EXPECT_EQ(j0Caption(s, {0, 0, 2}), "J0 is 1.00E+0");
}

}  // namespace
