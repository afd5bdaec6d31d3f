#include "core/TiltAndPoles.h"

#include <gtest/gtest.h>

#include "support/VectorHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using Utilities::BuildPDF;
using Utilities::FisherME;
using Utilities::geo2tiltConvert;
using Utilities::PoleDirection;

namespace {

using testsupport::dir;
using testsupport::expectNear;
using testsupport::vec;

constexpr double kRad = std::numbers::pi / 180;

double angleBetween(const myVector& a, const myVector& b) {
  return std::acos(std::clamp(a.unit().dot(b.unit()), -1.0, 1.0)) / kRad;
}

bool finite(const myVector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The rotation of the tilt correction built independently: right-handed by -dip about the
// horizontal axis at azimuth strike (north-east-down frame), with exact pi.
myVector rotateAboutStrike(const myVector& v, double strike, double dip) {
  const myVector k = vec(std::cos(strike * kRad), std::sin(strike * kRad), 0);
  const double t = -dip * kRad;
  return v.times(std::cos(t))
      .plus(k.cross(v).times(std::sin(t)))
      .plus(k.times(k.dot(v) * (1 - std::cos(t))));
}

}  // namespace

TEST(TiltCorrection, WorkedDirections) {
  // Strike 0, dip 30: the down-dip line comes up to the horizontal, the strike line stays,
  // the vertical tips over toward the dip direction.
  struct Case {
    double dec, inc, expectDec, expectInc;
  } cases[] = {{90, 30, 90, 0}, {0, 0, 360, 0}, {0, 90, 90, 60}};
  for (const auto& c : cases) {
    const myVector f = geo2tiltConvert(c.dec, c.inc, 0, 30, 0, true);
    EXPECT_NEAR(f.declination(), c.expectDec, 1e-5) << c.dec << "/" << c.inc;
    EXPECT_NEAR(f.inclination(), c.expectInc, 1e-5) << c.dec << "/" << c.inc;
    const myVector b = geo2tiltConvert(c.expectDec, c.expectInc, 0, 30, 0, false);
    EXPECT_LT(angleBetween(b, dir(c.dec, c.inc)), 1e-5) << c.dec << "/" << c.inc;
  }
  // The strike line comes out just below 360, not at 0: the constant is not exactly pi/180.
  const double strikeDec = geo2tiltConvert(0, 0, 0, 30, 0, true).declination();
  EXPECT_LT(strikeDec, 360.0);
  EXPECT_GT(strikeDec, 359.9999);
}

TEST(TiltCorrection, IsTheRotationAboutTheStrikeLine) {
  struct Case {
    double dec, inc, strike, dip;
  } cases[] = {{10, 20, 0, 30},   {200, -45, 45, 60}, {359, 80, 300, 15}, {123, 0, 170, 90},
               {45, -89, 250, 5}, {270, 33, 90, 120}, {0, 0, -30, 45},    {15, 65, 400, 10}};
  for (const auto& c : cases) {
    const myVector in = dir(c.dec, c.inc);
    const myVector out = geo2tiltConvert(c.dec, c.inc, c.strike, c.dip, 0, true);
    EXPECT_NEAR(out.length(), 1.0, 1e-14);
    EXPECT_LT(angleBetween(out, rotateAboutStrike(in, c.strike, c.dip)), 1e-5)
        << c.dec << "/" << c.inc << " strike " << c.strike << " dip " << c.dip;
    // Backward undoes forward.
    const myVector back =
        geo2tiltConvert(out.declination(), out.inclination(), c.strike, c.dip, 0, false);
    EXPECT_LT(angleBetween(back, in), 1e-5) << c.dec << "/" << c.inc;
  }
}

TEST(TiltCorrection, ZeroDipChangesNothing) {
  for (double strike : {0.0, 37.0, 180.0, 299.5}) {
    for (bool forward : {true, false}) {
      const myVector out = geo2tiltConvert(212, -33, strike, 0, 0, forward);
      EXPECT_LT(angleBetween(out, dir(212, -33)), 1e-5) << strike;
    }
  }
}

TEST(TiltCorrection, OffsetAddsToTheStrike) {
  for (bool forward : {true, false}) {
    const myVector a = geo2tiltConvert(40, 25, 10, 35, 5, forward);
    const myVector b = geo2tiltConvert(40, 25, 15, 35, 0, forward);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
  }
}

TEST(TiltCorrection, DirectionTurnedVerticalStaysFinite) {
  // Dip 90: the line plunging toward the dip direction becomes horizontal and back.
  const myVector up = geo2tiltConvert(90, 0, 0, 90, 0, false);
  EXPECT_TRUE(finite(up));
  EXPECT_GT(up.inclination(), 89.999);
}

TEST(AxialDipole, InclinationAtALatitude) {
  struct Case {
    double lat, dec, expectInc, tol;
  } cases[] = {{45, 0, 63.4349, 1e-4}, {-30, 0, -49.1066, 1e-4}, {0, 20, 0, 1e-12},
               {90, 0, 90, 1e-5},      {-90, 0, -90, 1e-5},      {30, 180, 49.1066, 1e-4}};
  for (const auto& c : cases) {
    const myVector v = BuildPDF(c.lat, c.dec);
    EXPECT_NEAR(v.inclination(), c.expectInc, c.tol) << c.lat;
    if (std::fabs(c.lat) < 90) {
      EXPECT_NEAR(v.declination(), c.dec, 1e-5) << c.lat;
    }
    EXPECT_NEAR(v.length(), 1.0, 1e-15);
  }
}

TEST(PoleDirection, WorkedPoles) {
  struct Case {
    double poleLat, poleLon, expectDec, expectInc;
  } cases[] = {
      {90, 0, 0, 63.43},          // p = 45
      {80, 30, 8.37, 69.62},      // east of the site
      {-80, 30, 173.83, -55.62},  // more than 90 degrees away
      {80, -30, 351.63, 69.62},   // west of the site
      {80, 330, 351.63, 69.62},   // the same pole, longitude a turn further on
  };
  for (const auto& c : cases) {
    const myVector d = PoleDirection(c.poleLat, c.poleLon, 45, 0);
    EXPECT_NEAR(d.declination(), c.expectDec, 0.005) << c.poleLat << "/" << c.poleLon;
    EXPECT_NEAR(d.inclination(), c.expectInc, 0.005) << c.poleLat << "/" << c.poleLon;
  }
}

TEST(PoleDirection, VGPOfTheDirectionGivesThePoleBack) {
  struct Case {
    double poleLat, poleLon, siteLat, siteLon;
  } cases[] = {
      {80, 30, 45, 0},    {80, -30, 45, 0},     {-80, 30, 45, 0},    {-80, -30, 45, 0},
      {60, 330, 45, 0},   {60, -200, 10, 20},   {70, 100, -30, 250}, {-50, 10, -20, -60},
      {85, 179, 45, 0},   {85, 181, 45, 0},     {10, 0, 45, 0},      {-10, 90, 0, 0},
      {30, 200, 60, 190}, {-70, -100, -45, 80},
  };
  for (const auto& c : cases) {
    const myVector d = PoleDirection(c.poleLat, c.poleLon, c.siteLat, c.siteLon);
    const myVector pole = d.VGP(c.siteLat, c.siteLon);
    EXPECT_LT(angleBetween(pole, dir(c.poleLon, c.poleLat)), 1e-4)
        << "pole " << c.poleLat << "/" << c.poleLon << " site " << c.siteLat << "/" << c.siteLon
        << " got " << pole.inclination() << "/" << pole.declination();
  }
  // A pole west of the site reads back with its longitude in 0 to 360.
  const myVector back = PoleDirection(80, -30, 45, 0).VGP(45, 0);
  EXPECT_NEAR(back.inclination(), 80, 1e-4);
  EXPECT_NEAR(back.declination(), 330, 1e-4);
}

TEST(PoleDirection, PoleDueSouthPointsSouth) {
  const myVector d = PoleDirection(10, 0, 45, 0);
  EXPECT_NEAR(d.declination(), 180.0, 1e-5);
  EXPECT_NEAR(d.inclination(), 70.7047, 1e-4);
}

TEST(PoleDirection, DegeneratePolesStayFinite) {
  // Opposite the site: straight up, not straight down.
  const myVector opposite = PoleDirection(-45, 180, 45, 0);
  EXPECT_TRUE(finite(opposite));
  EXPECT_LT(opposite.inclination(), -89.99);
  // On the site: straight down.
  const myVector onSite = PoleDirection(45, 0, 45, 0);
  EXPECT_TRUE(finite(onSite));
  EXPECT_GT(onSite.inclination(), 89.99);
  // A site at a geographic pole.
  const myVector atPole = PoleDirection(70, 40, 90, 0);
  EXPECT_TRUE(finite(atPole));
}

TEST(FisherMean, UnitResultantSkipsIndexZero) {
  const std::vector<myVector> poles = {vec(0, 0, 100), vec(1, 0, 0), vec(0, 1, 0)};
  const myVector m = FisherME(poles);
  EXPECT_DOUBLE_EQ(m.x, 1 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(m.y, 1 / std::sqrt(2.0));
  EXPECT_EQ(m.z, 0.0);

  // Unequal lengths weigh in: the sums are normalised, not the elements.
  const std::vector<myVector> weighted = {myVector{}, vec(3, 0, 0), vec(0, 4, 0)};
  const myVector w = FisherME(weighted);
  EXPECT_DOUBLE_EQ(w.x, 0.6);
  EXPECT_DOUBLE_EQ(w.y, 0.8);
}

TEST(FisherMean, NoDirectionGivesTheZeroVector) {
  const std::vector<myVector> cancelling = {myVector{}, vec(0, 0, 1), vec(0, 0, -1)};
  const std::vector<myVector> onlyPlaceholder = {vec(1, 0, 0)};
  const std::vector<myVector> empty;
  for (const auto* list : {&cancelling, &onlyPlaceholder, &empty}) {
    const myVector m = FisherME(*list);
    EXPECT_EQ(m.x, 0.0);
    EXPECT_EQ(m.y, 0.0);
    EXPECT_EQ(m.z, 0.0);
  }
}
