/*
 * Checks the angle helpers against worked values: an arctangent and arccosine that use their own
 * decimal pi constants, inclination and declination from vector components, sign, an always
 * non-negative integer modulus, rounding, azimuth and turn wrapping. The great-circle pair phi2g
 * and g2phi is tested both at worked points and as inverses of each other over poles up, down,
 * near vertical and horizontal. Many cases demand exact equality because results differ from the
 * standard library in their last digits, so a changed constant or formula shows up as a failure.
 */
#include "core/Angles.h"

#include <gtest/gtest.h>

#include "support/VectorHelpers.h"

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

using namespace Utilities;

namespace {

using testsupport::dir;
using testsupport::expectNear;
using testsupport::vec;


}  // namespace

// atanl2's axis results are whole multiples of 1.5707963175 (twice is 3.141592635, three times
// 4.7123889525), while acos2 uses a different half pi, 1.5707963268.
TEST(AngleConstants, AreTheSystemsOwnDecimals) {
  // Results depend on these in their last digits; they are not the exact multiples of pi.
  EXPECT_EQ(atanl2(0, 0), 1.5707963175);
  EXPECT_EQ(atanl2(0, -1), 4.7123889525);
  EXPECT_EQ(atanl2(-1, 0), 3.141592635);
  EXPECT_EQ(acos2(0), 1.5707963268);
  EXPECT_NE(kPi, std::numbers::pi);
  EXPECT_NE(kDegToRad, std::numbers::pi / 180);
}

// A positive third component gives -90, a negative one 90, and the zero vector 90. Worked: (1, 1,
// -sqrt 6) has horizontal length sqrt 2, so the tangent is sqrt 6 / sqrt 2 = sqrt 3, which is 60
// degrees.
TEST(Inclination, FromNorthEastUpComponents) {
  struct Case {
    double a, b, c, expected, tol;
  } cases[] = {
      {0, 0, 5, -90, 0},
      {0, 0, -5, 90, 0},
      {0, 0, 0, 90, 0},
      {1, 0, -1, 45, 1e-6},
      {0, 2, 2, -45, 1e-6},
      {3, 4, 0, 0, 0},
      {1, 1, -std::sqrt(6.0), 60, 1e-6},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(xyz2incl(c.a, c.b, c.c), c.expected, c.tol) << c.a << "," << c.b << "," << c.c;
  // To within the constant, not exactly.
  EXPECT_NE(xyz2incl(1, 0, -1), 45.0);
}

TEST(Inclination, AgreesWithTheVectorsOwn) {
  for (double inc : {-89.0, -45.0, -3.0, 0.0, 12.5, 60.0, 88.0}) {
    const myVector v = dir(123, inc);
    // Passing -z makes the result equal myVector::inclination exactly.
    EXPECT_DOUBLE_EQ(xyz2incl(v.x, v.y, -v.z), v.inclination()) << inc;
  }
}

TEST(Sign, OfAValue) {
  EXPECT_EQ(SGN(2.5), 1);
  EXPECT_EQ(SGN(-1e-300), -1);
  // Both signed zeros and NaN give 0.
  EXPECT_EQ(SGN(0.0), 0);
  EXPECT_EQ(SGN(-0.0), 0);
  EXPECT_EQ(SGN(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Declination, FromNorthEastComponents) {
  EXPECT_NEAR(xy2dec(0, -1), 270.0, 1e-5);
  // Because of the constant, (-1, 0) comes out a hair above 180, and a point a hair to the
  // negative side of (1, 0) wraps to exactly 360 rather than 0.
  EXPECT_GT(xy2dec(-1, 0), 180.0);
  EXPECT_NEAR(xy2dec(-1, 0), 180.0, 2e-6);
  EXPECT_EQ(xy2dec(1, 0), 0.0);
  EXPECT_NEAR(xy2dec(1, 1), 45.0, 1e-6);
  EXPECT_EQ(xy2dec(1, -1e-20), 360.0);
  for (double dec : {0.0, 10.0, 95.0, 181.0, 269.0, 359.5}) {
    const myVector v = dir(dec, 20);
    EXPECT_EQ(xy2dec(v.x, v.y), v.declination()) << dec;
  }
}

TEST(Atanl2, QuadrantsAndAxes) {
  struct Case {
    double a, b, expected;
  } cases[] = {
      {0, 0, 1.5707963175},
      {0, 3, 1.5707963175},
      {0, -3, 4.7123889525},
      {-2, 0, 3.141592635},
      {2, 0, 0},
      {1, 1, std::atan(1.0)},
      {-1, 1, std::atan(-1.0) + 3.141592635},
      {-1, -1, std::atan(1.0) + 3.141592635},
      {1, -1, std::atan(-1.0) + 6.28318527},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(atanl2(c.a, c.b), c.expected) << c.a << "," << c.b;
  EXPECT_NEAR(atanl2(1, -1), 7 * std::numbers::pi / 4, 1e-7);
  EXPECT_NEAR(atanl2(-1, 1), 3 * std::numbers::pi / 4, 1e-7);
}

// Worked: INT_MIN is -2147483648 and 2147483648 = 7 x 306783378 + 2, so INT_MIN mod 7 is -2 + 7 =
// 5. The divisor's sign is ignored, a zero divisor gives 0, and INT_MIN by -1 gives 0 without
// overflow.
TEST(Modulus, IsAlwaysIn0ToDivisorMinus1) {
  struct Case {
    int a, b, expected;
  } cases[] = {
      {-1, 5, 4},
      {5, 5, 0},
      {3, 0, 0},
      {7, 3, 1},
      {-7, 3, 2},
      {-6, 3, 0},
      {0, 4, 0},
      {7, -3, 1},
      {-1, -5, 4},
      {-7, -3, 2},
      {-6, -3, 0},
      {INT_MIN, -1, 0},
      {INT_MIN, 7, 5},
      {INT_MAX, INT_MIN, INT_MAX},
      {INT_MIN, INT_MIN, 0},
      {-1, INT_MIN, INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(modulus(c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

TEST(Acos2, UsesItsOwnHalfPiAndClamps) {
  EXPECT_EQ(acos2(0), 1.5707963268);
  EXPECT_EQ(acos2(-1), 2 * 1.5707963268);
  EXPECT_EQ(acos2(1), 0.0);
  EXPECT_DOUBLE_EQ(acos2(0.5), std::acos(0.5));
  // A negative input is reflected: acos2(-x) is twice its own half pi minus acos(x).
  EXPECT_DOUBLE_EQ(acos2(-0.5), 2 * 1.5707963268 - std::acos(0.5));
  // Past +-1 by rounding: the end of the range, not NaN.
  EXPECT_EQ(acos2(1 + 1e-15), 0.0);
  EXPECT_EQ(acos2(-1 - 1e-15), 2 * 1.5707963268);
}

TEST(GreatCircle, Phi2gWorkedPoles) {
  // The pole and its opposite give the same points, so phi2g does not depend on the pole's sign.
  for (const myVector& pole : {vec(0.6, 0, -0.8), vec(-0.6, 0, 0.8)}) {
    expectNear(phi2g(0, pole), vec(0, -1, 0), 1e-15);
    expectNear(phi2g(kHalfPi, pole), vec(0.8, 0, 0.6), 1e-8);
  }
}

TEST(GreatCircle, Phi2gLaysOutStrikeAndDip) {
  // A plane dipping 40 toward 120: upward pole at declination 120, inclination -50.
  const myVector pole = dir(120, -50);
  const myVector strike = phi2g(0, pole);
  // The strike lies 90 degrees round from the dip direction, 120 - 90 = 30, and the down-dip point
  // dips 90 - 50 = 40.
  EXPECT_NEAR(strike.declination(), 30.0, 1e-6);
  EXPECT_NEAR(strike.inclination(), 0.0, 1e-6);
  const myVector downDip = phi2g(kHalfPi, pole);
  EXPECT_NEAR(downDip.declination(), 120.0, 1e-6);
  EXPECT_NEAR(downDip.inclination(), 40.0, 1e-6);
  const myVector upDip = phi2g(-kHalfPi, pole);
  EXPECT_NEAR(upDip.inclination(), -40.0, 1e-6);
  // Every point of the circle is a unit vector at right angles to the pole.
  for (double phi = -3.0; phi <= 3.0; phi += 0.25) {
    const myVector p = phi2g(phi, pole);
    EXPECT_NEAR(p.length(), 1.0, 1e-14) << phi;
    EXPECT_NEAR(p.dot(pole), 0.0, 1e-14) << phi;
  }
}

TEST(GreatCircle, G2phiWorkedPoints) {
  const myVector pole = vec(0.6, 0, -0.8);
  EXPECT_EQ(g2phi(vec(0, -1, 0), pole), 0.0);
  EXPECT_EQ(g2phi(vec(0.8, 0, 0.6), pole), 3.141592635 / 2);  // the k = 0 branch
  EXPECT_EQ(g2phi(vec(0, 1, 0), pole), 3.141592635);          // z = 0, k < 0
  EXPECT_EQ(g2phi(vec(-0.8, 0, -0.6), pole), -3.141592635 / 2);
}

TEST(GreatCircle, G2phiInvertsPhi2g) {
  // Poles up and down, near the vertical (the second horizontal-length form) and horizontal
  // (a vertical plane, which must follow phi2g's reference too).
  const myVector poles[] = {dir(120, -50), dir(120, 50), dir(300, -85),     dir(10, 88),
                            dir(45, 0),    dir(200, 0),  vec(0.6, 0, -0.8), dir(0, -30)};
  for (const myVector& pole : poles) {
    // Each round trip must return phi to within 1e-7 across almost a full turn either way.
    for (double phi = -3.1; phi <= 3.1; phi += 0.1) {
      EXPECT_NEAR(g2phi(phi2g(phi, pole), pole), phi, 1e-7)
          << "pole " << pole.declination() << "/" << pole.inclination() << " phi " << phi;
    }
  }
}

TEST(GreatCircle, VerticalPoleIsMeasuredFromNorth) {
  for (const myVector& pole : {vec(0, 0, 1), vec(0, 0, -1)}) {
    // With a vertical pole, phi 0 is exactly north and a quarter turn is exactly the cosine and
    // sine of kHalfPi.
    expectNear(phi2g(0, pole), vec(1, 0, 0), 0);
    expectNear(phi2g(kHalfPi, pole), vec(std::cos(kHalfPi), std::sin(kHalfPi), 0), 0);
    for (double phi = -3.0; phi <= 3.0; phi += 0.5)
      EXPECT_NEAR(g2phi(phi2g(phi, pole), pole), phi, 1e-12) << phi;
  }
}

TEST(GreatCircle, G2phiOfARoundedPointStaysFinite) {
  // A point a hair longer than a unit vector along the reference direction.
  const double phi = g2phi(vec(0, -1.0000001, 1e-9), vec(0.6, 0, -0.8));
  EXPECT_TRUE(std::isfinite(phi));
  // The over-long point still gives exactly 0 rather than a non-finite result.
  EXPECT_EQ(phi, 0.0);
}

TEST(Polarity, OfTheShorterWay) {
  struct Case {
    double phi1, phi2;
    int expected;
  } cases[] = {
      {350, 10, 1}, {10, 350, -1}, {30, 30, -1}, {0, 180, 1},    {180, 0, 1},   {0, 179, 1},
      {0, 181, -1}, {-10, 10, 1},  {710, 10, 1}, {10, -370, -1}, {90, 450, -1},
  };
  // Worked: 350 to 10 is 20 degrees forward, giving 1; equal angles give -1; angles exactly 180
  // apart give 1 in either order; 710 counts as 350, and 90 and 450 are the same angle, giving -1.
  for (const auto& c : cases)
    EXPECT_EQ(polarityOfPhis(c.phi1, c.phi2), c.expected) << c.phi1 << " -> " << c.phi2;
  // However large, and even non-finite, the angles are wrapped in finite time.
  for (double big : {1e300, -1e300, std::numeric_limits<double>::infinity()}) {
    const int r = polarityOfPhis(big, 3);
    const int s = polarityOfPhis(5, big);
    EXPECT_TRUE(r == 1 || r == -1);
    EXPECT_TRUE(s == 1 || s == -1);
  }
  // An angle of many turns counts as the same angle.
  EXPECT_EQ(polarityOfPhis(350 + 360 * 1e6, 10), 1);
}

TEST(Rounding, DecRoundAndAzimuth) {
  EXPECT_DOUBLE_EQ(decRound(12.34), 12.3);
  EXPECT_DOUBLE_EQ(decRound(-12.36), -12.4);
  EXPECT_DOUBLE_EQ(decRound(0.0), 0.0);
  EXPECT_DOUBLE_EQ(decRound(359.96), 360.0);
  // decRound rounds to one decimal, and a value as large as 1e308 comes back unchanged.
  EXPECT_DOUBLE_EQ(decRound(-0.25), -0.3);  // an exact half: away from zero
  EXPECT_EQ(decRound(1e308), 1e308);

  struct Case {
    double x, expected;
  } cases[] = {{-10, 350}, {360, 360}, {370, 10}, {-400, -40}, {800, 440}, {0, 0}, {123, 123}};
  // azimuth shifts by one turn at most: -10 gives 350 and 370 gives 10, but -400 gives -40 and 800
  // gives 440; 360 stays 360.
  for (const auto& c : cases) EXPECT_EQ(azimuth(c.x), c.expected) << c.x;
}

TEST(Wrapping, MatchesRepeatedAdditionAndEnds) {
  auto loop = [](double x, double period) {
    while (x < 0) x += period;
    while (x > period) x -= period;
    return x;
  };
  for (double period : {360.0, kTwoPi}) {
    for (double x : {-725.3, -360.0, -720.0, -1e-20, 0.0, 1e-9, 359.99, 360.0, 720.0, 1080.5,
                     -20.123456789, 15.9 * 360, -15.9 * 360, 3.3, -3.3, 13.0, -13.0}) {
      const double v = x * period / 360.0;
      // Exact equality with the loop, ends included: 720 falls to 360 and stays there because the
      // loop subtracts only while above the period, and -1e-20 plus 360 rounds to 360.
      EXPECT_EQ(detail::wrapTurns(v, period), loop(v, period)) << v << " in " << period;
    }
    for (double huge : {1e300, -1e300, 1e20, -1e20, 123456789.0}) {
      const double w = detail::wrapTurns(huge, period);
      EXPECT_GE(w, 0.0);
      EXPECT_LE(w, period);
    }
    // An infinite input gives NaN rather than a value in the range.
    EXPECT_TRUE(std::isnan(detail::wrapTurns(std::numeric_limits<double>::infinity(), period)));
  }
}
