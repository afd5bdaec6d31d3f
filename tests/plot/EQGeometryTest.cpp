// Great circles, arcs and ellipses on the equal-area net as hemisphere-coloured strokes, the
// split of a line at the primitive circle and the arc limits of planes.
#include "core/Angles.h"
#include "plot/EQGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace EQGeometry;
using Utilities::kDegToRad;
using Utilities::kHalfPi;
using Utilities::kPi;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

EQFrame frame400() {
  EQFrame f;
  f.plot_bounds();
  f.layOnCanvas(0, 0, 400, 400, 400, 12);
  f.set_Scales();
  return f;
}

double distanceFromCentre(const Pixel& p) {
  return std::hypot(double(p.x - 190), double(p.y - 199));
}

// Hemisphere changes along the strokes, as (index, lower) pairs.
int colourChanges(const std::vector<Stroke>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += s[i].lower != s[i - 1].lower;
  return n;
}

TEST(EQArc, LowerHalfRunsFromUToMinusUInTheLowerColour) {
  const EQFrame f = frame400();
  // Pole at D 0, I 30 (radians): u points east (azimuth 90), -u west.
  const auto s = arcStrokes(f, 0, 30 * kDegToRad, 0, kPi, 0.03);
  ASSERT_TRUE(s);
  ASSERT_FALSE(s->empty());
  EXPECT_TRUE(std::all_of(s->begin(), s->end(), [](const Stroke& k) { return k.lower; }));
  EXPECT_EQ(s->front().from, (Pixel{365, 199}));
  EXPECT_EQ(s->back().to, (Pixel{15, 199}));
  // It passes through its steepest point, inclination 60 due south, where a plane dipping
  // 60 degrees south reaches deepest.
  const Pixel expected = pixelOfDirection(f, 180, 60);
  EXPECT_TRUE(std::any_of(s->begin(), s->end(), [&](const Stroke& k) {
    return std::abs(k.to.x - expected.x) <= 1 && std::abs(k.to.y - expected.y) <= 1;
  }));
}

TEST(EQArc, WholeCircleSwitchesColourAtTheHorizon) {
  const EQFrame f = frame400();
  const auto s = arcStrokes(f, 0, 30 * kDegToRad, -kPi, kPi, 0.03);
  ASSERT_TRUE(s);
  // Starts at -u (west) in the upper colour, turns to the lower colour exactly at u (east) and
  // ends on -u, where the colour turns back with nothing left to draw.
  EXPECT_FALSE(s->front().lower);
  EXPECT_EQ(s->front().from, (Pixel{15, 199}));
  EXPECT_EQ(colourChanges(*s), 1);
  for (std::size_t i = 1; i < s->size(); ++i) {
    if ((*s)[i].lower != (*s)[i - 1].lower) {
      EXPECT_EQ((*s)[i].from, (Pixel{365, 199}));
      EXPECT_EQ((*s)[i - 1].to, (Pixel{365, 199}));
    }
  }
  EXPECT_TRUE(s->back().lower);
  EXPECT_EQ(s->back().to, (Pixel{15, 199}));
  // The upper half runs through the north, the lower half through the south.
  for (const Stroke& k : *s) {
    EXPECT_TRUE(k.lower ? k.to.y >= 199 : k.to.y <= 199);
  }
}

TEST(EQArc, HorizontalAndVerticalPlanes) {
  const EQFrame f = frame400();
  // A vertical pole: the horizontal plane, whose great circle is the primitive circle.
  const auto rim = arcStrokes(f, 0, kHalfPi, -kPi, kPi, 0.03);
  ASSERT_TRUE(rim);
  for (const Stroke& k : *rim) EXPECT_NEAR(distanceFromCentre(k.to), 175, 1.5);
  // A horizontal pole at azimuth 0: a vertical east-west plane, a straight line through the
  // centre along the row of the centre.
  const auto line = arcStrokes(f, 0, 0, 0, kPi, 0.03);
  ASSERT_TRUE(line);
  for (const Stroke& k : *line) EXPECT_EQ(k.to.y, 199);
}

TEST(EQArc, LimitsThatCannotBeDrawnGiveNothing) {
  const EQFrame f = frame400();
  EXPECT_FALSE(arcStrokes(f, 0, 0.5, 2, 1, 0.03));      // reversed for a positive step
  EXPECT_FALSE(arcStrokes(f, 0, 0.5, 0, 1, 0));         // no step
  EXPECT_FALSE(arcStrokes(f, 0, 0.5, 0, 1, kNaN));      // no step
  EXPECT_FALSE(arcStrokes(f, 0, 0.5, -kInf, 1, 0.03));  // infinite limits
  EXPECT_FALSE(arcStrokes(f, 0, 0.5, 0, kInf, 0.03));
  EXPECT_FALSE(arcStrokes(f, 0, 0.5, kNaN, 1, 0.03));
  // A negative step with reversed limits is allowed and draws nothing.
  const auto backwards = arcStrokes(f, 0, 0.5, 2, 1, -0.03);
  ASSERT_TRUE(backwards);
  EXPECT_TRUE(backwards->empty());
}

TEST(EQArc, TooFineAStepOrHugeLimitsStillEnd) {
  const EQFrame f = frame400();
  const auto fine = arcStrokes(f, 0, 0.5, 0, kPi, 1e-300);
  ASSERT_TRUE(fine);
  EXPECT_LE(fine->size(), kMaxArcSteps + 10);
  EXPECT_EQ(fine->back().to, (Pixel{15, 199}));
  // Limits so large that adding the step does not change the angle.
  const auto huge = arcStrokes(f, 0, 0.5, 1e20, 1e20 + 16384, 1);
  ASSERT_TRUE(huge);
  EXPECT_LE(huge->size(), kMaxArcSteps + 10);
}

TEST(EQEllipse, StepGrowsWithTheEllipseOnScreen) {
  struct Case {
    double scale, a;
    std::int64_t step;
  } cases[] = {{175, 10, 6},   {175, 2, 36},  {175, 0.3, 1}, {175, 0, 1},   {175, kInf, 1},
               {175, kNaN, 1}, {-175, 10, 1}, {0, 10, 1},    {175, 500, 1}, {175, 0.35, 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.a);
    EXPECT_EQ(ellipseStepDegrees(c.scale, c.a), c.step);
  }
}

TEST(EQEllipse, PointsAtTheGivenDistanceAndBearing) {
  double x, y, z;
  ellipsePoint(30, 45, 0, 0, x, y, z);
  EXPECT_NEAR(z, std::sin(45 * kDegToRad), 1e-9);
  // Bearing 0 goes towards decreasing inclination, bearing 90 towards increasing declination.
  ellipsePoint(30, 45, 0, 10, x, y, z);
  EXPECT_NEAR(std::asin(z) / kDegToRad, 35, 1e-6);
  ellipsePoint(0, 0, 90, 10, x, y, z);
  EXPECT_NEAR(std::atan2(y, x) / kDegToRad, 10, 1e-6);
  EXPECT_NEAR(x * x + y * y + z * z, 1, 1e-12);
}

TEST(EQEllipse, SteepEllipseStaysInTheLowerHemisphere) {
  const EQFrame f = frame400();
  const auto s = ellipseStrokes(f, 40, 80, 5, 5, 0);
  ASSERT_GT(s.size(), 10u);
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](const Stroke& k) { return k.lower; }));
  // A circle of 5 degrees about inclination 80 closes on itself.
  EXPECT_LE(std::abs(s.front().from.x - s.back().to.x), 1);
  EXPECT_LE(std::abs(s.front().from.y - s.back().to.y), 1);
}

TEST(EQEllipse, ShallowEllipseCrossesThePrimitiveCircleTwice) {
  const EQFrame f = frame400();
  const auto s = ellipseStrokes(f, 120, 2, 10, 5, 30);
  EXPECT_EQ(colourChanges(s), 2);
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i].lower != s[i - 1].lower) {
      EXPECT_NEAR(distanceFromCentre(s[i].from), 175, 1);
      EXPECT_EQ(s[i].from, s[i - 1].to);  // the two colours meet at the crossing
    }
  }
}

TEST(EQEllipse, UpperHemisphereMirrorUsesTheSupplementaryAxisAngle) {
  const EQFrame f = frame400();
  auto box = [](const std::vector<Stroke>& s) {
    std::int64_t l = 1 << 20, r = -(1 << 20), t = 1 << 20, b = -(1 << 20);
    for (const Stroke& k : s) {
      l = std::min(l, k.to.x);
      r = std::max(r, k.to.x);
      t = std::min(t, k.to.y);
      b = std::max(b, k.to.y);
    }
    return std::array<std::int64_t, 4>{l, r, t, b};
  };
  // Reflected through the horizontal plane the ellipse projects onto the same pixels.
  const auto lower = box(ellipseStrokes(f, 60, 40, 20, 6, 30));
  const auto upper = box(ellipseStrokes(f, 60, -40, 20, 6, 30));
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(double(lower[i]), double(upper[i]), 2) << i;
  // ... and not onto those of the unmirrored axis angle.
  const auto wrong = box(ellipseStrokes(f, 60, -40, 20, 6, 150));
  int differing = 0;
  for (int i = 0; i < 4; ++i) differing += std::abs(lower[i] - wrong[i]) > 4;
  EXPECT_GT(differing, 0);
}

TEST(EQEllipse, ZeroOrInfiniteAxesStillEnd) {
  const EQFrame f = frame400();
  struct Case {
    double a, b, gamma;
  } cases[] = {{0, 5, 0},    {5, 0, 0},       {0, 0, 0},       {kInf, 5, 0},
               {5, kInf, 0}, {kInf, kInf, 0}, {5, 5, kInf},    {5, 5, kNaN},
               {kNaN, 5, 0}, {5, 5, 1e300},   {-5, -3, -1e20}, {1e-300, 1e-300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.gamma);
    const auto s = ellipseStrokes(f, 10, 50, c.a, c.b, c.gamma);
    EXPECT_LE(s.size(), 2u * 402u);
  }
  // A circle of radius 0 is drawn at the centre direction.
  const auto dot = ellipseStrokes(f, 30, 45, 0, 0, 0);
  for (const Stroke& k : dot) EXPECT_EQ(k.to, pixelOfDirection(f, 30, 45));
}

TEST(EQSplit, CrossingLiesOnTheCircleNearTheNearerPoint) {
  const EQFrame f = frame400();
  const Pixel p0 = pixelOfDirection(f, 45, 10);    // lower hemisphere, near the rim
  const Pixel q0 = pixelOfDirection(f, 200, -70);  // upper hemisphere, near the centre
  const auto c = primitiveCrossing(p0, q0, 190, 199, 175);
  ASSERT_TRUE(c);
  EXPECT_NEAR(distanceFromCentre(*c), 175, 1.5);
  const double azimuth =
      std::atan2(double(c->x - 190), double(199 - c->y)) / kDegToRad;  // clockwise from north
  EXPECT_NEAR(azimuth, 45, 4);
}

TEST(EQSplit, PointsNearTheCentreStillGetADirection) {
  // Offsets (5, 3) and (-2, 10) weigh less than one unit each: the exact sum gives the way.
  const auto c = primitiveCrossing({195, 202}, {188, 209}, 190, 199, 175);
  ASSERT_TRUE(c);
  EXPECT_NEAR(distanceFromCentre(*c), 175, 1.5);
  EXPECT_GT(c->y, 199);  // both lie below the centre
}

TEST(EQSplit, PointsMirroredThroughTheCentreHaveNoCrossing) {
  EXPECT_FALSE(primitiveCrossing({290, 199}, {90, 199}, 190, 199, 175));
  EXPECT_FALSE(primitiveCrossing({190, 199}, {190, 199}, 190, 199, 175));
}

TEST(EQPlaneArcs, LimitsOfEachStyle) {
  auto deg = [](const std::pair<double, double>& p) {
    return std::pair{p.first / kDegToRad, p.second / kDegToRad};
  };
  EXPECT_EQ(*planeArcLimits(1, 0, 0), (std::pair{-kPi, 0.0}));
  EXPECT_EQ(*planeArcLimits(2, 0, 0), (std::pair{0.0, kPi}));
  EXPECT_EQ(*planeArcLimits(3, 0, 0), (std::pair{-kPi, kPi}));
  struct Case {
    double start, stop, from, to;
  } cases[] = {{350, 10, 350, 370}, {10, 350, 350, 370}, {10, 50, 10, 50},
               {50, 10, 10, 50},    {0, 180, 180, 360},  {30, 30, 30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.stop);
    const auto lim = deg(*planeArcLimits(4, c.start, c.stop));
    EXPECT_NEAR(lim.first, c.from, 1e-6);
    EXPECT_NEAR(lim.second, c.to, 1e-6);
  }
  EXPECT_FALSE(planeArcLimits(0, 10, 20));
  EXPECT_FALSE(planeArcLimits(5, 10, 20));
}

}  // namespace
