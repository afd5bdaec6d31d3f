// The equal-area projection, its inverse, the pixel frame of the net and its scale.
#include "core/Angles.h"
#include "plot/EQFrame.h"
#include "plot/EQProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace EQProjection;
using Utilities::kDegToRad;

namespace {

// The frame of an unzoomed, unscrolled 400 x 400 canvas whose text ascent is 12.
EQFrame frame400() {
  EQFrame f;
  f.plot_bounds();
  f.layOnCanvas(0, 0, 400, 400, 400, 12);
  f.set_Scales();
  return f;
}

TEST(EQProjection, VerticalAndHorizontalDirections) {
  EXPECT_NEAR(decinc2EQx(123, 90), 0, 1e-7);
  EXPECT_NEAR(decinc2EQY(123, -90), 0, 1e-7);
  EXPECT_NEAR(std::hypot(decinc2EQx(37, 0), decinc2EQY(37, 0)), 1, 1e-7);
  // The sign of the inclination does not enter.
  EXPECT_DOUBLE_EQ(decinc2EQx(200, 30), decinc2EQx(200, -30));
  EXPECT_DOUBLE_EQ(decinc2EQY(200, 30), decinc2EQY(200, -30));
}

TEST(EQProjection, CardinalDeclinationsAfterNegatingY) {
  struct Case {
    double dec, x, y;  // plot x and plot y (= -decinc2EQY), north up
  } cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dec);
    EXPECT_NEAR(decinc2EQx(c.dec, 0), c.x, 1e-7);
    EXPECT_NEAR(-decinc2EQY(c.dec, 0), c.y, 1e-7);
  }
}

TEST(EQProjection, VectorFormAgreesWithDirectionFormAndIgnoresLength) {
  const double d = 30 * kDegToRad, i = 45 * kDegToRad;
  const double x = 3 * std::cos(i) * std::cos(d), y = 3 * std::cos(i) * std::sin(d),
               z = std::sin(i);  // only |z| and the horizontal direction matter
  EXPECT_NEAR(xyz2EQx(x, y, z), decinc2EQx(30, 45), 1e-7);
  EXPECT_NEAR(xyz2EQy(x, y, z), decinc2EQY(30, 45), 1e-7);
  // A horizontal vector of any length lands on the primitive circle.
  EXPECT_NEAR(std::hypot(xyz2EQx(5, 5, 0), xyz2EQy(5, 5, 0)), 1, 1e-12);
  // A |z| pushed just past 1 by rounding is the centre, not NaN.
  EXPECT_NEAR(xyz2EQx(0, 0, 1.0000000001), 0, 1e-12);
  EXPECT_FALSE(std::isnan(xyz2EQy(1e-9, 0, -1.0000000001)));
}

TEST(EQProjection, InverseGivesDeclinationAndSignedInclination) {
  struct Case {
    double dec, inc, expectDec;
  } cases[] = {{30, 45, 30}, {270, 20, -90}, {200, -60, -160}, {0, 10, 0}, {180, 5, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dec << "/" << c.inc);
    const double x = decinc2EQx(c.dec, c.inc), y = decinc2EQY(c.dec, c.inc);
    EXPECT_NEAR(EQxy2dec(x, y) / kDegToRad, c.expectDec, 1e-5);
    EXPECT_NEAR(EQxy2inc(true, x, y) / kDegToRad, std::fabs(c.inc), 1e-5);
    EXPECT_NEAR(EQxy2inc(false, x, y) / kDegToRad, -std::fabs(c.inc), 1e-5);
  }
  // Beyond the net's reach the inclination stays a number.
  EXPECT_FALSE(std::isnan(EQxy2inc(true, 2, 2)));
}

TEST(EQProjection, Log10) {
  EXPECT_NEAR(Log10(1000), 3, 1e-12);
  EXPECT_NEAR(Log10(0.01), -2, 1e-12);
}

TEST(EQFrame, FrameOfA400PixelCanvasWithAscent12) {
  EQFrame raw;
  raw.plot_bounds();
  raw.layOnCanvas(0, 0, 400, 400, 400, 12);
  EXPECT_EQ(raw.x_bottom, 15);
  EXPECT_EQ(raw.x_top, 365);
  EXPECT_EQ(raw.y_top, 17);
  EXPECT_EQ(raw.y_bottom, 380);

  const EQFrame f = frame400();
  EXPECT_EQ(f.x_bottom, 15);
  EXPECT_EQ(f.x_top, 365);
  EXPECT_EQ(f.y_top, 23);
  EXPECT_EQ(f.y_bottom, 374);
  EXPECT_DOUBLE_EQ(f.scale, 175);
  EXPECT_EQ(f.XS(0), 190);
  EXPECT_EQ(f.YS(0), 199);
  EXPECT_EQ(f.Power, -1);
  EXPECT_DOUBLE_EQ(f.sk, 17.5);
}

TEST(EQFrame, DirectionsToPixelsAndBack) {
  const EQFrame f = frame400();
  struct Case {
    double dec, inc;
    std::int64_t x, y;
  } cases[] = {{0, 0, 190, 24}, {90, 0, 365, 199}, {30, 45, 237, 117}, {200, -60, 168, 259}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dec << "/" << c.inc);
    EXPECT_EQ(f.XS(decinc2EQx(c.dec, c.inc)), c.x);
    EXPECT_EQ(f.YS(-decinc2EQY(c.dec, c.inc)), c.y);
  }
  // From the stored plot position (x, -decinc2EQY) back to 30 / 45: the inverse takes the
  // south-pointing y, so the stored y is negated.
  const double px = decinc2EQx(30, 45), py = -decinc2EQY(30, 45);
  EXPECT_NEAR(EQxy2dec(px, -py) / kDegToRad, 30, 1e-5);
  EXPECT_NEAR(EQxy2inc(true, px, py) / kDegToRad, 45, 1e-5);
}

TEST(EQFrame, ZoomRatioAndScrollMoveTheFrame) {
  EQFrame f;
  f.plot_bounds();
  // Zoomed twice (virtual 800 x 800 on a 400 pixel canvas) and scrolled by (-100, -50).
  f.layOnCanvas(-100, -50, 800, 800, 400, 12);
  EXPECT_EQ(f.x_bottom, -100 + 30);
  EXPECT_EQ(f.x_top, -100 + 800 - 70);
  EXPECT_EQ(f.y_top, -50 + 34);
  EXPECT_EQ(f.y_bottom, -50 + 800 - 40);
  // Frame values truncate toward zero: 17.9 becomes 17.
  f.layOnCanvas(0, 0, 400, 400, 400, 12.9);
  EXPECT_EQ(f.y_top, 17);
}

TEST(EQFrame, PowerOfTenOfTheScale) {
  struct Case {
    double scale;
    std::int64_t power;
    double sk;
  } cases[] = {{175, -1, 17.5}, {4, 1, 40}, {50, 0, 50}, {30, 0, 30}, {6000, -3, 6}, {0.04, 3, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    EQFrame f;
    f.plot_bounds();
    // A square frame of 2 * scale pixels gives exactly that scale.
    f.x_bottom = 0;
    f.x_top = 0;
    f.y_top = 0;
    f.y_bottom = 0;
    f.x_Max = 1 / c.scale;
    f.x_Min = -1 / c.scale;
    f.y_Max = 1 / c.scale;
    f.y_Min = -1 / c.scale;
    f.x_top = 2;
    f.y_bottom = 2;
    f.set_Scales();
    EXPECT_NEAR(f.scale, c.scale, 1e-9 * c.scale);
    EXPECT_EQ(f.Power, c.power);
    EXPECT_NEAR(f.sk, c.sk, 1e-9);
  }
}

TEST(EQFrame, CanvasTooSmallForItsMarginsStillEnds) {
  // Margins larger than the canvas leave a frame of no or negative size; the scale search
  // must end all the same.
  for (std::int64_t side : {0, 1, 20, 40, 50}) {
    SCOPED_TRACE(side);
    EQFrame f;
    f.layOnCanvas(0, 0, side, side, side, 12);
    f.set_Scales();
    EXPECT_EQ(f.Power, 0);
    EXPECT_TRUE(f.scale <= 0 || std::isnan(f.scale));
  }
  EQFrame f;
  f.plot_bounds();
  f.x_Max = f.x_Min;  // a zero plot range divides by zero
  f.x_top = 100;
  f.y_bottom = 100;
  f.set_Scales();
  EXPECT_EQ(f.Power, 0);
}

TEST(EQFrame, PixelsOfNonFiniteValuesAreSafe) {
  const EQFrame f = frame400();
  EXPECT_EQ(f.XS(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_GT(f.XS(std::numeric_limits<double>::infinity()), std::int64_t{1} << 40);
  EXPECT_GT(f.YS(-1e300), std::int64_t{1} << 40);
  // Halves go away from zero.
  EQFrame g;
  g.x_Min = 0;
  g.scale = 1;
  EXPECT_EQ(g.XS(2.5), 3);
  EXPECT_EQ(g.XS(-2.5), -3);
}

TEST(EQFrame, PrintedPageLeavesRoomForTextLines) {
  EQFrame f;
  f.plot_bounds();
  f.layOnPage(576, 756, 10, 14, 2, 72);
  EXPECT_EQ(f.x_bottom, 15);
  EXPECT_EQ(f.x_top, 541);
  EXPECT_EQ(f.y_top, 15);
  EXPECT_EQ(f.y_bottom, 611);  // 756 - 24 * 5 - 25
  f.layOnPage(576 * 4, 756 * 4, 40, 56, 0, 288);
  EXPECT_EQ(f.x_top, 576 * 4 - 140);
  EXPECT_EQ(f.y_bottom, 756 * 4 - 96 * 3 - 100);
}

}  // namespace
