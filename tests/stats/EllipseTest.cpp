// The confidence ellipse of an eigenvector mean: azimuth of its second axis, Bingham
// half-angles, and the hand-through of non-parametric half-angles.
#include "stats/Ellipse.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using MeanStats::a95Calc;
using MeanStats::Azim;
using MeanStats::EllipseValues;

constexpr double kDegToRad = 0.01745329242;

// A record with the given eigenvalues and rows.
EigenResult record(std::array<double, 3> evals, std::array<std::array<double, 3>, 3> rows) {
  EigenResult e;
  for (int i = 0; i < 3; ++i) {
    e.eval[i + 1] = evals[i];
    for (int j = 0; j < 3; ++j) e.emat[i + 1][j + 1] = rows[i][j];
  }
  return e;
}

// An angle in true degrees as this system's degrees: its radians over its own constant.
double systemDegrees(double trueDegrees) {
  return trueDegrees * (std::acos(-1.0) / 180.0) / kDegToRad;
}

// Eigenvector rows of a frame whose first axis points to (dec, inc); the second starts
// horizontal toward dec + 90 and is turned by twist degrees about the first; the third
// completes it.
EigenResult tiltedFrame(double dec, double inc, std::array<double, 3> evals, double twist = 30.0) {
  const double d = dec * kDegToRad, i = inc * kDegToRad, w = twist * kDegToRad;
  const std::array<double, 3> a{std::cos(i) * std::cos(d), std::cos(i) * std::sin(d), std::sin(i)};
  const std::array<double, 3> h{-std::sin(d), std::cos(d), 0.0};
  const std::array<double, 3> v{a[1] * h[2] - a[2] * h[1], a[2] * h[0] - a[0] * h[2],
                                a[0] * h[1] - a[1] * h[0]};
  std::array<double, 3> b{}, c{};
  for (int k = 0; k < 3; ++k) {
    b[k] = std::cos(w) * h[k] + std::sin(w) * v[k];
    c[k] = -std::sin(w) * h[k] + std::cos(w) * v[k];
  }
  return record(evals, {a, b, c});
}

TEST(AzimTest, HorizontalAndVerticalAxes) {
  struct Case {
    const char* what;
    std::array<double, 3> a, b;
    double az;
  };
  const double h = std::sqrt(0.5);
  // Worked from the definition: the angle of b from the vertical plane through a, counted
  // toward increasing declination; for a vertical axis, the declination of b folded to 0..180.
  // The result carries the system's degree constant.
  const Case cases[] = {
      {"north axis, b east", {1, 0, 0}, {0, 1, 0}, systemDegrees(90)},
      {"north axis, b down", {1, 0, 0}, {0, 0, 1}, 0.0},
      {"axis 45 down north, b east", {h, 0, h}, {0, 1, 0}, systemDegrees(90)},
      {"axis 45 down north, b in its vertical plane", {h, 0, h}, {-h, 0, h}, 0.0},
      {"down axis, b toward 60", {0, 0, 1}, {0.5, std::sqrt(0.75), 0}, systemDegrees(60)},
      // The arctangent gives -60 (system degrees); 180 is added to it.
      {"down axis, b toward 120", {0, 0, 1}, {-0.5, std::sqrt(0.75), 0}, 180 - systemDegrees(60)},
      // Upward vertical: the two mirrors cancel and the arctangent itself comes back.
      {"up axis, b toward 60", {0, 0, -1}, {0.5, std::sqrt(0.75), 0}, systemDegrees(60)},
      {"up axis, b toward 120", {0, 0, -1}, {-0.5, std::sqrt(0.75), 0}, -systemDegrees(60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Azim(record({3, 2, 1}, {c.a, c.b, {0, 0, 0}})), c.az, 1e-9);
  }
}

TEST(AzimTest, SignOfTheSecondAxisAndReflectionDoNotMatter) {
  // An oblique axis at (35, 50) and a second axis turned 30 degrees out of the horizontal.
  const EigenResult e = tiltedFrame(35, 50, {3, 2, 1});
  const double az = Azim(e);
  EigenResult negatedB = e;
  for (int j = 1; j <= 3; ++j) negatedB.emat[2][j] = -negatedB.emat[2][j];
  EXPECT_NEAR(Azim(negatedB), az, 1e-9);
  EigenResult negatedA = e;
  for (int j = 1; j <= 3; ++j) negatedA.emat[1][j] = -negatedA.emat[1][j];
  EXPECT_NEAR(Azim(negatedA), az, 1e-9);
  EigenResult reflected = e;
  reflected.emat[1][3] = -reflected.emat[1][3];
  reflected.emat[2][3] = -reflected.emat[2][3];
  EXPECT_NEAR(Azim(reflected), az, 1e-9);
}

TEST(EllipseTest, NegativeKindGivesZeros) {
  const EllipseValues v = a95Calc("Bingham Line", -5, -2, tiltedFrame(10, 20, {3, 2, 1}), -1);
  EXPECT_EQ(v.lgkap1, 0.0);
  EXPECT_EQ(v.lgkap2, 0.0);
  EXPECT_EQ(v.gtheta2, 0.0);
  EXPECT_EQ(v.gtheta3, 0.0);
  EXPECT_EQ(v.gaz, 0.0);
}

TEST(EllipseTest, NonParametricHalfAnglesPassCrosswise) {
  const EigenResult e = tiltedFrame(10, 20, {3, 2, 1});
  for (const char* type : {"Non-Parametric Line", "non-parametric plane", "Watson"}) {
    SCOPED_TRACE(type);
    for (long long kind : {0LL, 1LL, 2LL}) {
      const EllipseValues v = a95Calc(type, 7.5, 3.25, e, kind);
      EXPECT_EQ(v.gtheta3, 7.5);
      EXPECT_EQ(v.gtheta2, 3.25);
      EXPECT_EQ(v.lgkap1, 0.0);
      EXPECT_EQ(v.lgkap2, 0.0);
    }
  }
}

TEST(EllipseTest, BinghamHalfAnglesFromEigenvaluesAndConcentrations) {
  // eval 6, 0.6, 0.3 with k1 = -40, k2 = -10 (k3 = 0), by hand:
  //   p1 = (0.3 - 0.6)(-40 + 10) = 9,  p2 = (0.3 - 6)(-40) = 228,  p3 = (0.6 - 6)(-10) = 54;
  //   angle_j = sqrt(5.99) / (sqrt(2 |p_j|) * 0.01745329242) degrees.
  const EigenResult e = tiltedFrame(10, 20, {6, 0.6, 0.3});
  auto angle = [](double p) { return std::sqrt(5.99) / (std::sqrt(2 * p) * kDegToRad); };
  const EllipseValues line = a95Calc("Bingham Line", -40, -10, e, 0);
  EXPECT_NEAR(line.gtheta2, angle(228), 1e-9);
  EXPECT_NEAR(line.gtheta3, angle(54), 1e-9);
  EXPECT_EQ(line.lgkap1, -40);
  EXPECT_EQ(line.lgkap2, -10);
  const EllipseValues plane = a95Calc("Bingham Plane", -40, -10, e, 1);
  EXPECT_NEAR(plane.gtheta2, angle(228), 1e-9);
  EXPECT_NEAR(plane.gtheta3, angle(9), 1e-9);
  // A name shorter than six characters is never non-parametric.
  EXPECT_NEAR(a95Calc("Non", -40, -10, e, 0).gtheta2, angle(228), 1e-9);
}

TEST(EllipseTest, PlanesMeasureTheAzimuthAboutRowThreeAndLeaveTheRecordAlone) {
  const EigenResult e = tiltedFrame(10, 20, {6, 0.6, 0.3});
  EigenResult swapped = e;
  for (int j = 1; j <= 3; ++j) std::swap(swapped.emat[1][j], swapped.emat[3][j]);
  const EigenResult before = e;
  const EllipseValues v = a95Calc("Bingham Line + Plane", -40, -10, e, 2);
  EXPECT_NEAR(v.gaz, Azim(swapped), 1e-12);
  EXPECT_NE(v.gaz, Azim(e));
  EXPECT_EQ(e.emat, before.emat);
}

TEST(EllipseTest, EqualEigenvaluesGiveQuarterCircles) {
  std::array<double, 4> unscaled{}, scaled{};
  const EigenResult e = tiltedFrame(10, 20, {1, 1, 1});
  MeanStats::angles(-5, -2, e, unscaled, scaled);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(unscaled[j], 9.99e10);
    EXPECT_EQ(scaled[j], 90.0);
  }
  const EllipseValues v = a95Calc("Bingham Line", -5, -2, e, 0);
  EXPECT_EQ(v.gtheta2, 90.0);
  EXPECT_EQ(v.gtheta3, 90.0);
}

TEST(EllipseTest, TwoEqualEigenvaluesGiveAnInfiniteHalfAngle) {
  // eval 1, 0, 0 (one plane as its pole): p1 = 0, so element 1 is infinite; k1 = k2 too.
  std::array<double, 4> unscaled{}, scaled{};
  MeanStats::angles(-100000, -100000, tiltedFrame(10, 20, {1, 0, 0}), unscaled, scaled);
  EXPECT_EQ(scaled[1], std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isfinite(scaled[2]));
  EXPECT_TRUE(std::isfinite(scaled[3]));
}

}  // namespace
