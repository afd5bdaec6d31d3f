// The phases of the non-parametric statistics, one frame at a time: orientation of the frame,
// moment sums of the fits about its axes, and the 95 % confidence cone.
#include "stats/NonParametric.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using MeanStats::ConeHalfAngles;
using MeanStats::MomentSums;

EigenResult frame(std::array<double, 3> evals, std::array<std::array<double, 3>, 3> rows) {
  EigenResult e;
  for (int i = 0; i < 3; ++i) {
    e.eval[i + 1] = evals[i];
    for (int j = 0; j < 3; ++j) e.emat[i + 1][j + 1] = rows[i][j];
  }
  return e;
}

std::array<double, 3> row(const EigenResult& e, int r) {
  return {e.emat[r][1], e.emat[r][2], e.emat[r][3]};
}

myVector vec(double x, double y, double z) {
  myVector v;
  v.load(x, y, z);
  return v;
}

// ---------------------------------------------------------------- frame orientation

TEST(FrameOrientationTest, LineMeanAwayFromTheFitsIsTurnedAndMovedToRowThree) {
  // Principal axis straight down, the fits' resultant straight up.
  EigenResult e = frame({8, 1.5, 0.5}, {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}});
  double dec = 350, inc = 40;
  const auto tau = MeanStats::frameOrientation(0, 1, e, vec(0, 0, -5), dec, inc);
  EXPECT_EQ(dec, 170);
  EXPECT_EQ(inc, -40);
  // Turned row 1 (0, 0, -1); rows (0,0,-1), (1,0,0), (0,1,0) have determinant -1, so row 3
  // keeps its sign; then rows 1 and 3 trade places.
  EXPECT_EQ(row(e, 1), (std::array<double, 3>{0, 1, 0}));
  EXPECT_EQ(row(e, 2), (std::array<double, 3>{1, 0, 0}));
  EXPECT_EQ(row(e, 3), (std::array<double, 3>{0, 0, -1}));
  EXPECT_DOUBLE_EQ(tau[1], 0.05);
  EXPECT_DOUBLE_EQ(tau[2], 0.15);
  EXPECT_DOUBLE_EQ(tau[3], 0.8);
  EXPECT_EQ(e.eval[1], 8);  // eval keeps the solver's order
}

TEST(FrameOrientationTest, RightHandedRowsLoseTheSignOfRowThree) {
  // Identity rows (determinant +1): row 3 is reversed; the resultant agrees, nothing turns.
  EigenResult e = frame({8, 1.5, 0.5}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
  double dec = 0, inc = 0;
  MeanStats::frameOrientation(0, 1, e, vec(3, 0, 0), dec, inc);
  EXPECT_EQ(dec, 0);
  EXPECT_EQ(inc, 0);
  EXPECT_EQ(row(e, 1), (std::array<double, 3>{-0.0, -0.0, -1}));
  EXPECT_EQ(row(e, 3), (std::array<double, 3>{1, 0, 0}));
}

TEST(FrameOrientationTest, PlanesAreNeverTurnedLinesWithPlanesAre) {
  // Mean axis (row 3) up; the resultant points down.
  const EigenResult start = frame({2.5, 2, 0.5}, {{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}});
  EigenResult planes = start;
  double dec = 0, inc = -90;
  const auto tau = MeanStats::frameOrientation(1, 3, planes, vec(0, 0, 2), dec, inc);
  EXPECT_EQ(inc, -90);
  EXPECT_EQ(dec, 0);
  // The rows have determinant +1: the handedness test reverses row 3, not the working mean.
  EXPECT_EQ(row(planes, 3), (std::array<double, 3>{0, 0, 1}));
  EXPECT_DOUBLE_EQ(tau[1], 0.5);
  EXPECT_DOUBLE_EQ(tau[2], 0.4);
  EXPECT_DOUBLE_EQ(tau[3], 0.1);

  EigenResult mixed = start;
  dec = 0;
  inc = -90;
  MeanStats::frameOrientation(2, 3, mixed, vec(0, 0, 2), dec, inc);
  EXPECT_EQ(dec, 180);
  EXPECT_EQ(inc, 90);
  // Turned to (0, 0, 1), which leaves the rows with determinant -1: no further reversal.
  EXPECT_EQ(row(mixed, 3), (std::array<double, 3>{0, 0, 1}));
}

TEST(FrameOrientationTest, ZeroResultantTurnsNothingAndDeclinationWrapsTo360) {
  EigenResult e = frame({8, 1.5, 0.5}, {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}});
  double dec = 123, inc = 45;
  MeanStats::frameOrientation(0, 1, e, vec(0, 0, 0), dec, inc);
  EXPECT_EQ(dec, 123);
  EXPECT_EQ(inc, 45);

  EigenResult f = frame({8, 1.5, 0.5}, {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}});
  dec = 180;
  MeanStats::frameOrientation(0, 1, f, vec(0, 0, -1), dec, inc);
  EXPECT_EQ(dec, 360);  // 180 + 180 is not above 360
}

// ---------------------------------------------------------------- moment sums

TEST(MomentSumsTest, ProjectionsOnTheAxes) {
  // Axes north, east, down; a fit at (30, 60) has p1 = sqrt(3)/4, p2 = 1/4, p3 = sqrt(3)/2:
  // m11 = 3/16 * 3/4, m22 = 1/16 * 3/4, m12 = sqrt(3)/16 * 3/4.
  const EigenResult axes = frame({1, 1, 1}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
  MomentSums sums;
  MeanStats::addMoment(sums, axes, 30, 60, 2);
  EXPECT_EQ(sums.n, 2);
  EXPECT_NEAR(sums.m11, 9.0 / 64, 1e-7);
  EXPECT_NEAR(sums.m22, 3.0 / 64, 1e-7);
  EXPECT_NEAR(sums.m12, 3 * std::sqrt(3.0) / 64, 1e-7);

  // The reversed direction adds the same moments; a fit on the mean axis adds none but counts.
  MeanStats::addMoment(sums, axes, 210, -60, 1);
  MeanStats::addMoment(sums, axes, 0, 90, 1);
  EXPECT_EQ(sums.n, 4);
  EXPECT_NEAR(sums.m11, 18.0 / 64, 1e-7);
  EXPECT_NEAR(sums.m22, 6.0 / 64, 1e-7);
  EXPECT_NEAR(sums.m12, 6 * std::sqrt(3.0) / 64, 1e-7);
}

TEST(MomentSumsTest, ReversingAnAxisReversesOnlyTheCrossMoment) {
  const EigenResult axes = frame({1, 1, 1}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
  const EigenResult flipped = frame({1, 1, 1}, {{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
  MomentSums a, b;
  MeanStats::addMoment(a, axes, 30, 60, 1);
  MeanStats::addMoment(b, flipped, 30, 60, 1);
  EXPECT_DOUBLE_EQ(a.m11, b.m11);
  EXPECT_DOUBLE_EQ(a.m22, b.m22);
  EXPECT_DOUBLE_EQ(a.m12, -b.m12);
}

// ---------------------------------------------------------------- the cone

TEST(ConeTest, PrincipalTermsOfTheInverseConeMatrix) {
  // H = [[3, 1], [1, 1]]: q = 1, t = 1 + sqrt(2), k1 = 12 + 8 sqrt(2), k2 = t^2 - t = 2 + sqrt(2).
  const auto k = MeanStats::principalTerms(3, 1, 1);
  const double r2 = std::sqrt(2.0);
  EXPECT_NEAR(k.t, 1 + r2, 1e-12);
  EXPECT_NEAR(k.k1, 12 + 8 * r2, 1e-12);
  EXPECT_NEAR(k.k2, 2 + r2, 1e-12);
  EXPECT_NEAR(k.k1 / (1 + k.t * k.t), 2 + r2, 1e-12);  // the larger principal value

  // No cross term: the diagonal itself.
  const auto d = MeanStats::principalTerms(3, 1, 0);
  EXPECT_EQ(d.t, 0);
  EXPECT_EQ(d.k1, 3);
  EXPECT_EQ(d.k2, 1);
}

struct ConeCase {
  const char* what;
  MomentSums sums;
  std::array<double, 4> tau;
  double theta1, theta2;
  double tol = 1e-9;
};

// Worked with the reference script in this folder from the cone formulas:
// G11 = m11 / (n (tau1 - tau3)^2), G22 = m22 / (n (tau2 - tau3)^2),
// G12 = -|m12| / (n (tau1 - tau3)(tau2 - tau3)); H = G^-1; t = q + sqrt(1 + q^2),
// q = (H11 - H22) / 2 H12; k1 = t^2 H11 + 2t H12 + H22; k2 = t^2 H22 - t H12;
// c = -2 (1 + t^2) ln 0.05 / n; theta = asin(sqrt(c / k)) in degrees (0.01745329242).
const ConeCase kCones[] = {
    {"plain", {10, 0.03, 0.05, 0.01}, {0, 0.1, 0.2, 0.7}, 6.646321148261477, 3.8303279474299328},
    {"negative cross moment",
     {10, 0.03, 0.05, -0.01},
     {0, 0.1, 0.2, 0.7},
     6.646321148261477,
     3.8303279474299328},
    // m12 = 0: the principal values are H11 and H22 themselves (t = 0).
    {"no cross moment",
     {10, 0.03, 0.05, 0.0},
     {0, 0.1, 0.2, 0.7},
     6.28456640165289,
     4.051917268930067},
    {"no cross moment, H11 < H22",
     {10, 0.05, 0.01, 0.0},
     {0, 0.1, 0.2, 0.7},
     5.233919739763896,
     2.8060328487845276},
    // Wider than a quarter circle: scaled so the wider semi-axis is 90.
    {"wide", {3, 0.05, 0.06, 0.01}, {0, 0.2, 0.3, 0.5}, 90.0, 35.36246287068278},
    // G11 = G22 = 1 (to rounding), no cross term, n = 1: sines sqrt(5.99) > 1; equal
    // principal values give asin(1), a right angle in the system's degrees.
    {"wide and round", {1, 0.36, 0.25, 0.0}, {0, 0.1, 0.2, 0.7}, 90.0, 90.0, 1e-5},
};

TEST(ConeTest, HalfAnglesFromMomentSums) {
  for (const ConeCase& c : kCones) {
    SCOPED_TRACE(c.what);
    const ConeHalfAngles cone = MeanStats::confidenceCone(c.sums, c.tau);
    EXPECT_NEAR(cone.theta1, c.theta1, c.tol);
    EXPECT_NEAR(cone.theta2, c.theta2, c.tol);
  }
}

TEST(ConeTest, NoSpreadGivesHalfCircles) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ConeCase cases[] = {
      // One fit on the mean axis: every moment 0.
      {"one fit", {1, 0, 0, 0}, {0, 0, 0, 1}, 180, 180},
      // Two fits: nothing across their plane (rounding-sized m11).
      {"two fits", {2, 1e-34, 0.2, 3e-18}, {0, 0, 0.1, 0.9}, 180, 180},
      // Coincident fits: rounding-sized moments in every direction.
      {"coincident fits", {3, 2e-33, 7e-34, -1e-33}, {0, 0, 0, 1}, 180, 180},
      // Equal eigenvalues: zero gaps between tau.
      {"isotropic", {6, 0.1, 0.1, 0.01}, {0, 1.0 / 3, 1.0 / 3, 1.0 / 3}, 180, 180},
      {"one gap zero", {6, 0.1, 0.1, 0.01}, {0, 0.1, 0.45, 0.45}, 180, 180},
      {"not a number", {6, nan, 0.1, 0.01}, {0, 0.1, 0.2, 0.7}, 180, 180},
  };
  for (const ConeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ConeHalfAngles cone = MeanStats::confidenceCone(c.sums, c.tau);
    EXPECT_EQ(cone.theta1, 180.0);
    EXPECT_EQ(cone.theta2, 180.0);
  }
}

}  // namespace
