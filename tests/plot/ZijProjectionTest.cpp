// The orthogonal projection's arithmetic: the three forms, the ranges of the visible steps,
// the common scale with its centring and tick spacing, the frames, and which lines and labels
// are drawn.
#include "plot/ZijProjection.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ZijProjection;
using PlotFrame::PixelFrame;

namespace {

struct FormCase {
  std::int64_t form;
  const char* xLabel;
  const char* yLabel;
  double xd_Data, yd_Data, xi_Data,
      yi_Data;  // of the step (X, Y, Z) = (3, 4, -2) in a set whose east reaches east
};

TEST(ZijForms, EachFormPlacesBothPointsOfAStep) {
  const FormCase cases[] = {
      {kOrthoEW, "N", "Z,W", 3, -4, 3, 2},
      {kOrthoNS, "E", "Z,N", 4, 3, 4, 2},
      {kHyper, "H,E", "Z,N", 4, 3, 5, 2},
  };
  for (const auto& c : cases) {
    Points p;
    project(c.form, {0, 3, 1}, {0, 4, -1}, {0, -2, 0}, p);
    ASSERT_EQ(p.xd_Data.size(), 3u);
    EXPECT_DOUBLE_EQ(p.xd_Data[1], c.xd_Data) << c.form;
    EXPECT_DOUBLE_EQ(p.yd_Data[1], c.yd_Data) << c.form;
    EXPECT_DOUBLE_EQ(p.xi_Data[1], c.xi_Data) << c.form;
    EXPECT_DOUBLE_EQ(p.yi_Data[1], c.yi_Data) << c.form;
    EXPECT_EQ(axisLabels(c.form).x, c.xLabel);
    EXPECT_EQ(axisLabels(c.form).y, c.yLabel);
  }
}

TEST(ZijForms, HyperbolicFormPutsTheHorizontalLengthWestWhenEastComponentsReachFurtherWest) {
  Points p;
  project(kHyper, {0, 1, 2}, {0, -3, 1}, {0, 0, 1}, p);
  EXPECT_DOUBLE_EQ(p.xi_Data[1], -std::sqrt(10.0));
  EXPECT_DOUBLE_EQ(p.xi_Data[2], -std::sqrt(5.0));
  EXPECT_DOUBLE_EQ(p.yi_Data[1], 0.0);
  EXPECT_DOUBLE_EQ(p.yi_Data[2], -1.0);
  // Declination points as in the N-S form.
  EXPECT_DOUBLE_EQ(p.xd_Data[1], -3.0);
  EXPECT_DOUBLE_EQ(p.yd_Data[1], 1.0);

  // A tie between west and east keeps the east side.
  project(kHyper, {0, 1, 2}, {0, -3, 3}, {0, 0, 1}, p);
  EXPECT_DOUBLE_EQ(p.xi_Data[1], std::sqrt(10.0));
}

TEST(ZijForms, HiddenStepsAreProjectedAndUnknownFormsChangeNothing) {
  Points p;
  project(kOrthoEW, {0, 1, 2}, {0, 5, 6}, {0, 7, 8}, p);
  EXPECT_DOUBLE_EQ(p.yd_Data[2], -6.0);
  Points before = p;
  project(7, {0, 9, 9}, {0, 9, 9}, {0, 9, 9}, p);
  EXPECT_EQ(p.xd_Data, before.xd_Data);
  EXPECT_EQ(p.yi_Data, before.yi_Data);
  EXPECT_TRUE(axisLabels(-1).x.empty());
}

TEST(ZijForms, ShortComponentArraysLimitTheSteps) {
  Points p;
  project(kOrthoNS, {0, 1, 2, 3}, {0, 1}, {0, 1, 2, 3}, p);
  EXPECT_EQ(p.xd_Data.size(), 2u);
  Points none;
  project(kOrthoNS, {}, {}, {}, none);
  EXPECT_EQ(none.xd_Data.size(), 1u);
}

TEST(ZijBounds, TakeVisibleStepsAndAlwaysTheOrigin) {
  Points p;
  project(kOrthoEW, {0, 2, 50, 3}, {0, 1, 50, -1}, {0, 4, 50, -2}, p);
  Bounds b = bounds(p, {0, 1, 0, 2});
  EXPECT_DOUBLE_EQ(b.x_Min, 0.0);
  EXPECT_DOUBLE_EQ(b.x_Max, 3.0);
  EXPECT_DOUBLE_EQ(b.y_Min, -4.0);
  EXPECT_DOUBLE_EQ(b.y_Max, 2.0);
  EXPECT_TRUE(b.boundsSet);

  EXPECT_FALSE(bounds(p, {0, 0, 0, 0}).boundsSet);
  Points origin;
  project(kOrthoEW, {0, 0}, {0, 0}, {0, 0}, origin);
  EXPECT_FALSE(bounds(origin, {0, 1}).boundsSet);
  // A state array shorter than the points hides the steps it lacks.
  EXPECT_DOUBLE_EQ(bounds(p, {0, 1}).x_Max, 2.0);
}

TEST(ZijScale, OneFactorForBothAxesWithTheOtherAxisCentred) {
  Bounds b{0, 4, 0, 1, true};
  Scale s = scaleFor(PixelFrame{0, 400, 200, 0}, b);
  EXPECT_DOUBLE_EQ(s.scale, 100.0);
  EXPECT_EQ(s.frame, (PixelFrame{0, 400, 150, 50}));
  EXPECT_DOUBLE_EQ(s.sk, 10.0);
  EXPECT_EQ(s.Power, -1);
  EXPECT_FALSE(s.noData);

  // Taller than wide the other way round: the horizontal extent shrinks.
  Scale t = scaleFor(PixelFrame{0, 400, 200, 0}, Bounds{0, 1, 0, 2, true});
  EXPECT_DOUBLE_EQ(t.scale, 100.0);
  EXPECT_EQ(t.frame, (PixelFrame{150, 250, 200, 0}));
}

TEST(ZijScale, NoDataFallsBackToScaleOne) {
  Scale s = scaleFor(PixelFrame{15, 365, 280, 17}, Bounds{});
  EXPECT_TRUE(s.noData);
  EXPECT_DOUBLE_EQ(s.scale, 1.0);
  EXPECT_DOUBLE_EQ(s.sk, 1.0);
  EXPECT_EQ(s.Power, 0);
  EXPECT_EQ(s.frame, (PixelFrame{15, 365, 280, 17}));
}

TEST(ZijScale, AnEmptyRangeIsCentredAndTheOtherAxisSetsTheScale) {
  // Every visible step without an east component in the N-S form: the horizontal range is 0.
  Scale s = scaleFor(PixelFrame{0, 400, 200, 0}, Bounds{0, 0, -2, 0, true});
  EXPECT_DOUBLE_EQ(s.scale, 100.0);
  EXPECT_EQ(s.frame.x_bottom, 200);
  EXPECT_EQ(s.frame.x_top, 200);
  EXPECT_EQ(s.frame.y_bottom, 200);
  EXPECT_EQ(s.frame.y_top, 0);
}

TEST(ZijScale, AFrameWithoutExtentEndsWithAnUnusableScale) {
  for (PixelFrame f : {PixelFrame{15, 15, 280, 17}, PixelFrame{15, 10, 280, 17},
                       PixelFrame{15, 365, 17, 17}, PixelFrame{15, 365, 10, 17}}) {
    Scale s = scaleFor(f, Bounds{-1, 1, -1, 1, true});
    EXPECT_FALSE(usableScale(s.scale));
    EXPECT_EQ(s.Power, 0);
  }
}

TEST(ZijFrame, MarginsGrowWithTheVerticalZoom) {
  EXPECT_EQ(screenFrame(0, 0, 400, 300, 300, 12.0), (PixelFrame{15, 365, 280, 17}));
  PixelFrame zoomed = screenFrame(-100, -50, 800, 600, 300, 12.0);
  EXPECT_EQ(zoomed, (PixelFrame{-70, 630, 510, -16}));
  EXPECT_EQ(pageFrame(600, 800, 10.0), (PixelFrame{15, 565, 735, 15}));
}

TEST(ZijLabels, CounterRunsOverDrawnPointsOfBothPasses) {
  // Mode 3 with four declination and four inclination points: 1 and 3 of each.
  LabelChooser every2(3);
  std::vector<bool> got;
  for (int i = 0; i < 8; ++i) got.push_back(every2.next(1));
  EXPECT_EQ(got, (std::vector<bool>{true, false, true, false, true, false, true, false}));

  LabelChooser every3(4);
  got.clear();
  for (int i = 0; i < 7; ++i) got.push_back(every3.next(1));
  EXPECT_EQ(got, (std::vector<bool>{true, false, false, true, false, false, true}));

  LabelChooser selected(2);
  EXPECT_FALSE(selected.next(1));
  EXPECT_TRUE(selected.next(2));
  LabelChooser all(1);
  EXPECT_TRUE(all.next(1));
  LabelChooser none(0);
  EXPECT_FALSE(none.next(2));
}

TEST(ZijCaption, NamesThePowerOfTheDivision) {
  EXPECT_EQ(divisionCaption(-5), "Each Division is 10^-5");
  EXPECT_EQ(divisionCaption(3), "Each Division is 10^3");
}

}  // namespace
