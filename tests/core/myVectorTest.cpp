#include "core/Angles.h"
#include "core/myVector.h"

#include <gtest/gtest.h>

#include "support/VectorHelpers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <string>

using Utilities::kDegToRad;
using Utilities::kHalfPi;
using Utilities::kPi;

namespace {

using testsupport::dir;
using testsupport::expectNear;
using testsupport::vec;

// Angle between two directions in degrees.
double angleBetween(const myVector& a, const myVector& b) {
  return std::acos(std::clamp(a.unit().dot(b.unit()), -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

}  // namespace

TEST(myVectorBasics, NewVectorIsTheZeroVector) {
  const myVector v;
  EXPECT_EQ(v.x, 0.0);
  EXPECT_EQ(v.y, 0.0);
  EXPECT_EQ(v.z, 0.0);
  EXPECT_EQ(v.length(), 0.0);
  EXPECT_EQ(v.declination(), 0.0);
  EXPECT_EQ(v.inclination(), -90.0);
}

TEST(myVectorBasics, ComponentsAndAccessors) {
  myVector v;
  v.load(1.5, -2.0, 3.0);
  EXPECT_EQ(v.north(), 1.5);
  EXPECT_EQ(v.east(), -2.0);
  EXPECT_EQ(v.down(), 3.0);
  EXPECT_DOUBLE_EQ(v.length(), std::sqrt(1.5 * 1.5 + 4.0 + 9.0));
  v.zero();
  EXPECT_EQ(v.x, 0.0);
  EXPECT_EQ(v.y, 0.0);
  EXPECT_EQ(v.z, 0.0);
}

TEST(myVectorDirection, LoadUsesTheSystemDegreeConstant) {
  // cos(90 * 0.01745329242) is about 9.0e-9, not 0: the constant is a hair below pi/180.
  const myVector v = dir(90.0, 0.0);
  EXPECT_GT(v.x, 8.9e-9);
  EXPECT_LT(v.x, 9.1e-9);
  EXPECT_EQ(v.y, 1.0);
  EXPECT_EQ(v.z, 0.0);
  EXPECT_NEAR(v.declination(), 90.0, 1e-12);
}

TEST(myVectorDirection, DirectionsReadBack) {
  struct Case {
    double dec, inc;
  } cases[] = {{0, 0},    {45, 30},  {135, -20}, {200, -60}, {271.5, 12.25},
               {359, 89}, {10, -89}, {180.5, 0}, {90, 45},   {300, -1e-6}};
  for (const auto& c : cases) {
    const myVector v = dir(c.dec, c.inc);
    EXPECT_NEAR(v.length(), 1.0, 1e-15) << c.dec << "/" << c.inc;
    // atan2 measures true radians, so past 180 a declination comes back about 2e-6 low: the
    // constant's 360 degrees are not quite a full turn.
    EXPECT_NEAR(v.declination(), c.dec, c.dec > 180 ? 3e-6 : 1e-9) << c.dec << "/" << c.inc;
    EXPECT_NEAR(v.inclination(), c.inc, 1e-9) << c.dec << "/" << c.inc;
  }
}

TEST(myVectorDirection, InclinationOfVerticalVectors) {
  EXPECT_EQ(vec(0, 0, 2).inclination(), 90.0);
  EXPECT_EQ(vec(0, 0, -2).inclination(), -90.0);
  EXPECT_EQ(vec(0, 0, 0).inclination(), -90.0);
  EXPECT_NEAR(vec(1, 0, 1).inclination(), 45.0, 1e-6);
  EXPECT_NEAR(vec(0, -3, -3).inclination(), -45.0, 1e-6);
}

TEST(myVectorDirection, DeclinationOfSouthIsALittleAbove180) {
  const double d = vec(-1, 0, 0).declination();
  EXPECT_GT(d, 180.0);
  EXPECT_DOUBLE_EQ(d, std::numbers::pi / 0.01745329242);
}

TEST(myVectorDirection, DeclinationWrapsInto0To360) {
  EXPECT_NEAR(vec(0, -1, 0).declination(), 270.0, 1e-5);
  EXPECT_NEAR(vec(1, -1, 0).declination(), 315.0, 1e-5);
  // Just below 0 wraps to just below 360; so small that adding 360 makes 360, it stays 360.
  const double justBelow = vec(1, -1e-12, 0).declination();
  EXPECT_LT(justBelow, 360.0);
  EXPECT_GT(justBelow, 359.999999);
  EXPECT_EQ(vec(1, -1e-20, 0).declination(), 360.0);
  EXPECT_EQ(vec(1e300, -1e300, 0).declination(), vec(1, -1, 0).declination());
}

TEST(myVectorArithmetic, VectorOperations) {
  const myVector a = vec(1, 2, 3);
  const myVector b = vec(-4, 0.5, 2);
  EXPECT_EQ(a.dot(b), -4 + 1 + 6);
  EXPECT_EQ(a.dot(&b), -4 + 1 + 6);
  expectNear(a.minus(b), vec(5, 1.5, 1), 0);
  expectNear(a.minus(&b), vec(5, 1.5, 1), 0);
  expectNear(a.plus(b), vec(-3, 2.5, 5), 0);
  expectNear(a.plus(&b), vec(-3, 2.5, 5), 0);
  expectNear(a.minus(1, 1, 1), vec(0, 1, 2), 0);
  expectNear(a.plus(1, -1, 0.5), vec(2, 1, 3.5), 0);
  expectNear(a.times(-2), vec(-2, -4, -6), 0);
  // Right-handed: north x east = down.
  expectNear(vec(1, 0, 0).cross(vec(0, 1, 0)), vec(0, 0, 1), 0);
  expectNear(a.cross(b), vec(2 * 2 - 3 * 0.5, 3 * -4 - 1 * 2, 1 * 0.5 - 2 * -4), 0);
  // Operands stay as they were.
  expectNear(a, vec(1, 2, 3), 0);
  expectNear(b, vec(-4, 0.5, 2), 0);
}

TEST(myVectorArithmetic, DirectionOperandsUseTheUnitVectorOfTheDirection) {
  const myVector a = vec(0.3, -1.2, 2.5);
  struct Case {
    double dec, inc;
  } cases[] = {{0, 0}, {90, 0}, {33, 47}, {250, -70}, {180, 90}};
  for (const auto& c : cases) {
    EXPECT_NEAR(a.dot(c.dec, c.inc), a.dot(dir(c.dec, c.inc)), 1e-15);
    expectNear(a.minus(c.dec, c.inc), a.minus(dir(c.dec, c.inc)), 1e-15);
  }
}

TEST(myVectorArithmetic, AbsentOperand) {
  myVector a = vec(1, 2, 3);
  EXPECT_EQ(a.dot(nullptr), 0.0);
  myVector m = a.minus(nullptr);
  myVector p = a.plus(nullptr);
  expectNear(m, a, 0);
  expectNear(p, a, 0);
  // The results are new vectors, not the operand.
  m.x = 99;
  p.y = 99;
  expectNear(a, vec(1, 2, 3), 0);
  a.copy(nullptr);
  expectNear(a, vec(1, 2, 3), 0);
  const myVector b = vec(7, 8, 9);
  a.copy(&b);
  expectNear(a, b, 0);
  a.copy(vec(-1, -2, -3));
  expectNear(a, vec(-1, -2, -3), 0);
}

TEST(myVectorArithmetic, UnitVector) {
  const myVector u = vec(3, -4, 12).unit();
  expectNear(u, vec(3.0 / 13, -4.0 / 13, 12.0 / 13), 1e-16);
  // The zero vector has no direction.
  EXPECT_FALSE(std::isfinite(myVector{}.unit().x));
}

// ---------------------------------------------------------------- value operators

namespace {

// Bit-for-bit equality of two vectors: the operators must not change a single rounding, nor
// the sign of a zero. NaN matches NaN (its payload depends on where it was computed).
bool sameBits(const myVector& a, const myVector& b) {
  auto same = [](double p, double q) {
    return (std::isnan(p) && std::isnan(q)) ||
           std::bit_cast<std::uint64_t>(p) == std::bit_cast<std::uint64_t>(q);
  };
  return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

std::string show(const myVector& v) {
  std::ostringstream o;
  o.precision(17);
  o << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return o.str();
}

// Pairs whose sums, products and quotients round: thirds, tenths, huge and subnormal parts
// (a scalar product that overflows), signed zeros.
struct OperandPair {
  myVector a, b;
  double s;
};
const OperandPair kOperands[] = {
    {vec(1, 2, 3), vec(-4, 0.5, 2), -2},
    {vec(0.1, 0.2, 0.3), vec(0.7, -0.3, 1.1), 3},
    {vec(1.0 / 3, 2.0 / 3, -7.0 / 9), vec(5.0 / 7, -1.0 / 49, 0.3), 1.0 / 3},
    {vec(1e150, -1e150, 1e-300), vec(1e150, 1e150, -4.9e-324), 1e200},
    {vec(-0.0, 0.0, 5e-324), vec(0.0, -0.0, -5e-324), -0.0},
    {dir(33, 47), dir(250, -70), 0.01745329242},
};

}  // namespace

TEST(myVectorOperators, AgreeBitForBitWithTheNamedOperations) {
  // The statistics were rewritten from plus / minus / times into operators on the promise
  // that every component is computed the same way.
  for (const OperandPair& c : kOperands) {
    SCOPED_TRACE(show(c.a) + " " + show(c.b) + " s=" + std::to_string(c.s));
    EXPECT_TRUE(sameBits(c.a + c.b, c.a.plus(c.b))) << "a + b is plus";
    EXPECT_TRUE(sameBits(c.a - c.b, c.a.minus(c.b))) << "a - b is minus";
    EXPECT_TRUE(sameBits(c.s * c.a, c.a.times(c.s))) << "s * a is times";
    EXPECT_TRUE(sameBits(c.a * c.s, c.a.times(c.s))) << "a * s is s * a";
    EXPECT_TRUE(sameBits(-c.a, c.a.times(-1.0))) << "-a is a times -1, signed zeros too";
    EXPECT_TRUE(sameBits(c.a / c.a.length(), c.a.unit())) << "unit is a divided by its length";
    EXPECT_EQ(norm(c.a), c.a.length()) << "norm is length";
    EXPECT_EQ(norm(c.a - c.b), (c.a.minus(c.b)).length()) << "norm of a difference";
  }
}

TEST(myVectorOperators, AlgebraicRules) {
  for (const OperandPair& c : kOperands) {
    SCOPED_TRACE(show(c.a) + " " + show(c.b));
    const myVector& a = c.a;
    const myVector& b = c.b;
    // Rounding is symmetric, so these hold exactly, not just nearly (== lets -0 equal +0).
    const myVector ab = cross(a, b), ba = cross(b, a);
    EXPECT_EQ(ab.x, -ba.x) << "cross product anti-commutes";
    EXPECT_EQ(ab.y, -ba.y) << "cross product anti-commutes";
    EXPECT_EQ(ab.z, -ba.z) << "cross product anti-commutes";
    EXPECT_EQ(a.dot(b), b.dot(a)) << "dot product commutes";
    EXPECT_TRUE(sameBits(a + b, b + a)) << "sum commutes";
    EXPECT_TRUE(sameBits(-(-a), a)) << "negation undoes itself";
    EXPECT_TRUE(sameBits(a - b, a + (-b))) << "a - b adds the negation";
    const myVector self = a.cross(a);
    EXPECT_TRUE(self.x == 0 && self.y == 0 && self.z == 0) << "a vector crossed with itself";
  }
}

TEST(myVectorOperators, CrossProductIsRightHandedAndPerpendicular) {
  // x north, y east, z down: each axis crossed with the next gives the third.
  struct Case {
    myVector a, b, want;
    const char* rule;
  } axes[] = {
      {vec(1, 0, 0), vec(0, 1, 0), vec(0, 0, 1), "north x east = down"},
      {vec(0, 1, 0), vec(0, 0, 1), vec(1, 0, 0), "east x down = north"},
      {vec(0, 0, 1), vec(1, 0, 0), vec(0, 1, 0), "down x north = east"},
      {vec(0, 1, 0), vec(1, 0, 0), vec(0, 0, -1), "east x north = up"},
      {vec(2, 0, 0), vec(0, 3, 0), vec(0, 0, 6), "the lengths multiply"},
  };
  for (const Case& c : axes) {
    SCOPED_TRACE(c.rule);
    expectNear(cross(c.a, c.b), c.want, 0);
  }

  // For any pair the product is perpendicular to both, and its length is |a||b| sin(angle)
  // (Lagrange: |a x b|^2 + (a.b)^2 = |a|^2 |b|^2).
  const myVector pairs[][2] = {{dir(33, 47), dir(250, -70)},
                               {vec(1, 2, 3), vec(-4, 0.5, 2)},
                               {dir(10, 10), dir(10.001, 10)}};
  for (const auto& p : pairs) {
    const myVector c = cross(p[0], p[1]);
    const double scale = norm(p[0]) * norm(p[1]);
    EXPECT_NEAR(c.dot(p[0]), 0, 4e-15 * scale * norm(p[0])) << "perpendicular to a";
    EXPECT_NEAR(c.dot(p[1]), 0, 4e-15 * scale * norm(p[1])) << "perpendicular to b";
    const double d = p[0].dot(p[1]);
    EXPECT_NEAR(c.dot(c) + d * d, scale * scale, 1e-14 * scale * scale) << "Lagrange identity";
  }
}

TEST(myVectorOperators, QuotientDividesEachComponent) {
  // Dividing is not multiplying by the reciprocal: 49 * (1 / 49) is a hair below 1, and 3 / 10
  // is 0.3 where 3 * 0.1 is not. Code that divided before must still divide.
  const myVector q = vec(49, 3, -5) / 49.0;
  EXPECT_EQ(q.x, 1.0);
  EXPECT_EQ((vec(3, 7, 10) / 10.0).x, 0.3);
  EXPECT_EQ((vec(3, 7, 10) / 10.0).y, 0.7);
  EXPECT_NE(vec(49, 0, 0).times(1.0 / 49.0).x, 1.0);
  // Quotient and product scale back: (v * s) / s == v for a power of two.
  EXPECT_TRUE(sameBits(vec(0.1, -0.2, 0.3) * 8.0 / 8.0, vec(0.1, -0.2, 0.3)));
}

TEST(myVectorOperators, UnitOfTheZeroVectorHasNoDirection) {
  // The zero vector is 0 / 0 in every component, as unit() has always given: NaN, never a
  // made-up direction. Callers test the length first.
  for (const myVector& u : {unit(myVector{}), myVector{}.unit(), myVector{} / 0.0}) {
    EXPECT_TRUE(std::isnan(u.x) && std::isnan(u.y) && std::isnan(u.z)) << show(u);
  }
  // A vector with a length has a unit vector of length 1, small or large.
  for (const myVector& v : {vec(3, -4, 12), vec(1e-150, 0, 0), vec(1e150, -1e150, 1)}) {
    EXPECT_NEAR(norm(unit(v)), 1.0, 1e-15) << show(v);
  }
}

TEST(myVectorOperators, DirectionVectorIsTheLoadedUnitVector) {
  // One function gives the unit vector of a direction, bit for bit what load makes.
  const double cases[][2] = {{0, 0}, {90, 0}, {33, 47}, {250, -70}, {180, 90}, {359.9, -89.9}};
  for (const auto& c : cases) {
    myVector loaded;
    loaded.load(c[0], c[1]);
    const myVector d = directionVector(c[0], c[1]);
    EXPECT_TRUE(sameBits(d, loaded)) << c[0] << "/" << c[1];
    EXPECT_NEAR(norm(d), 1.0, 1e-15) << "a direction is a unit vector";
  }
}

TEST(myVectorGreatCircle, ClosestPoint) {
  // Horizontal circle of a vertical pole: the nearest point is the horizontal projection.
  const myVector pole = vec(0, 0, 1);
  expectNear(vec(1, 1, 1).unit().closestPoint(pole), vec(1, 1, 0).unit(), 1e-15);
  // A general pole: the result is a unit vector on the circle, in the plane of v and pole.
  const myVector p2 = dir(120, -50);
  const myVector v = dir(10, 20);
  const myVector c = v.closestPoint(p2);
  EXPECT_NEAR(c.length(), 1.0, 1e-14);
  EXPECT_NEAR(c.dot(p2), 0.0, 1e-14);
  EXPECT_NEAR(v.cross(p2).dot(c), 0.0, 1e-14);
  EXPECT_GT(c.dot(v), 0.0);
}

TEST(myVectorGreatCircle, ClosestPointOnOrOppositeThePole) {
  const myVector v = dir(30, 40);
  expectNear(v.closestPoint(v), vec(v.y, -v.x, 0), 0);
  expectNear(vec(0, 0, 1).closestPoint(vec(0, 0, 1)), vec(0, 0, 0), 0);
  // Opposite the pole: the same horizontal direction, finite, on the circle.
  const myVector c = v.closestPoint(v.times(-1));
  expectNear(c, vec(v.y, -v.x, 0), 0);
  EXPECT_NEAR(c.dot(v), 0.0, 1e-15);
}

// Points whose nearest great-circle point lies at a given angle: lifted off the circle
// toward the pole so that closestPoint has work to do.
class ArcTest : public ::testing::Test {
 protected:
  const myVector pole = dir(120, -50);
  myVector pointAt(double degrees) const {
    const myVector onCircle = Utilities::phi2g(degrees * kDegToRad, pole);
    return onCircle.times(std::cos(0.3)).plus(pole.times(std::sin(0.3)));
  }
  myVector end(double radians) const { return Utilities::phi2g(radians, pole); }
};

TEST_F(ArcTest, NonAxialArcGivesThePointOrTheNearerEnd) {
  struct Case {
    double at;  // degrees along the circle
    int sense;
    double phi1, phi2;
    double expect;  // radians of the expected result
  } cases[] = {
      {100, 1, 0, kHalfPi, kHalfPi},  // past the end: the phi2 end
      {-10, 1, 0, kHalfPi, 0},        // before the start: the phi1 end
      {45, 1, 0, kHalfPi, 45 * kDegToRad},
      {45, -1, kHalfPi, 0, 45 * kDegToRad},  // the same arc run backwards
      {100, -1, kHalfPi, 0, kHalfPi},
      {-100, 1, 0, kHalfPi, 0},        // off the arc, nearer the start
      {-170, 1, 0, kHalfPi, kHalfPi},  // off the arc, nearer the end across the far side
      {150, 1, 0, kHalfPi, kHalfPi},
  };
  for (const auto& c : cases) {
    const myVector r = pointAt(c.at).closestArcPoint(pole, c.phi1, c.phi2, c.sense, false);
    expectNear(r, end(c.expect), 1e-9);
  }
}

TEST_F(ArcTest, AxialArcCountsTheAntipodalArc) {
  struct Case {
    double at;
    double expect;  // radians of the expected result
  } cases[] = {
      {-160, -160 * kDegToRad},  // on the antipodal arc: the point itself
      {45, 45 * kDegToRad},
      {-60, kHalfPi - kPi},  // the antipode of the phi2 end
      {170, 0 - kPi},        // the antipode of the phi1 end
      {-5, 0},               // just before the start
      {95, kHalfPi},         // just past the end
  };
  for (const auto& c : cases) {
    const myVector r = pointAt(c.at).closestArcPoint(pole, 0, kHalfPi, 1, true);
    expectNear(r, end(c.expect), 1e-9);
  }
}

TEST_F(ArcTest, HugeArcLimitsStillEnd) {
  const myVector r = pointAt(30).closestArcPoint(pole, 1e300, -1e300, 1, false);
  EXPECT_NEAR(r.length(), 1.0, 1e-9);
  const myVector s = pointAt(30).closestArcPoint(pole, -1e300, 1e300, -1, true);
  EXPECT_NEAR(s.length(), 1.0, 1e-9);
  // Limits many turns away: the nearer end is the point at the limit as given.
  const double phi1 = 8 * Utilities::kTwoPi;
  const double phi2 = kHalfPi - 40 * Utilities::kTwoPi;
  expectNear(pointAt(100).closestArcPoint(pole, phi1, phi2, 1, false), end(phi2), 1e-12);
  expectNear(pointAt(-10).closestArcPoint(pole, phi1, phi2, 1, false), end(phi1), 1e-12);
}

TEST_F(ArcTest, WasReversedTellsPointsOffTheArc) {
  struct Case {
    double at;
    int sense;
    double phi1, phi2;
    bool off;
  } cases[] = {
      {45, 1, 0, kHalfPi, false},  {100, 1, 0, kHalfPi, true},  {-10, 1, 0, kHalfPi, true},
      {45, -1, kHalfPi, 0, false}, {-160, 1, 0, kHalfPi, true}, {10, 1, -kHalfPi, kHalfPi, false},
  };
  // wasReversed looks at the direction itself, which must lie on the circle; the pole is made
  // unit first, so its length does not matter.
  for (const auto& c : cases) {
    const myVector v = end(c.at * kDegToRad);
    EXPECT_EQ(v.wasReversed(pole, c.phi1, c.phi2, c.sense), c.off) << c.at;
    EXPECT_EQ(v.wasReversed(pole.times(5), c.phi1, c.phi2, c.sense), c.off) << c.at;
  }
  // Huge limits end.
  (void)end(0.5).wasReversed(pole, 1e300, -1e300, 1);
}

TEST(myVectorVGP, WorkedExample) {
  myVector p;
  p.makeVGP(30, 10, 30, 40);
  EXPECT_NEAR(p.inclination(), 62.256, 5e-4);
  EXPECT_NEAR(p.declination(), 107.933, 5e-4);
  EXPECT_NEAR(p.length(), 1.0, 1e-15);

  // The reversed direction: the antipodal pole, longitude -72.067 read back as 287.933.
  myVector r;
  r.makeVGP(30, 10, 210, -40);
  EXPECT_NEAR(r.inclination(), -62.256, 5e-4);
  EXPECT_NEAR(r.declination(), 287.933, 5e-4);
  EXPECT_NEAR(r.dot(p), -1.0, 1e-9);

  // VGP reads the direction off the vector.
  const myVector v = dir(30, 40).VGP(30, 10);
  EXPECT_NEAR(angleBetween(v, p), 0.0, 1e-6);
}

TEST(myVectorVGP, NormalDirectionAtASouthernSite) {
  const myVector p = dir(0, -49.1).VGP(-30, 20);
  EXPECT_GT(p.inclination(), 89.99);
}

TEST(myVectorVGP, AntipodalDirectionsGiveAntipodalPoles) {
  struct Case {
    double lat, lon, dec, inc;
  } cases[] = {{30, 10, 30, 40}, {-45, 200, 170, -20}, {60, -120, 350, 75},
               {0, 0, 90, 10},   {10, 45, 300, -5},    {-70, 300, 20, -80}};
  for (const auto& c : cases) {
    myVector a, b;
    a.makeVGP(c.lat, c.lon, c.dec, c.inc);
    b.makeVGP(c.lat, c.lon, c.dec + 180, -c.inc);
    EXPECT_NEAR(a.dot(b), -1.0, 1e-9) << c.lat << " " << c.dec << " " << c.inc;
  }
}

TEST(myVectorVGP, HorizontalDirectionUsesAQuarterTurn) {
  // Inclination 0: the pole is 90 degrees away along the declination.
  myVector p;
  p.makeVGP(0, 0, 90, 0);
  EXPECT_NEAR(p.inclination(), 0.0, 1e-5);
  EXPECT_NEAR(p.declination(), 90.0, 1e-5);
}

TEST(myVectorVGP, PolesAtTheGeographicPolesStayFinite) {
  // At the equator a northward horizontal direction gives s of 1 (latitude exactly 90); a
  // hair off north would push the longitude ratio past 1.
  struct Case {
    double lat, dec, inc, poleLat;
  } cases[] = {{0, 0, 0, 90}, {0, 1e-6, 0, 90}, {0, 180, 0, -90}, {0, 180 - 1e-6, 0, -90}};
  for (const auto& c : cases) {
    myVector p;
    p.makeVGP(c.lat, 0, c.dec, c.inc);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.dec;
    EXPECT_NEAR(p.inclination(), c.poleLat, 1e-3) << c.dec;
  }
  myVector p;
  p.makeVGP(0, 0, 0, 0);
  EXPECT_EQ(p.z, std::sin(90 * kDegToRad));  // latitude exactly 90
}
