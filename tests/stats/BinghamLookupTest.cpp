// The Bingham concentration look-up: bilinear interpolation in the two tables, the reciprocal
// rule for small normalised eigenvalues, and the out-of-bounds refusal. Nothing is set up
// first: the tables are constants.
#include "stats/Bingham.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using MeanStats::bingham;

class BinghamLookupTest : public ::testing::Test {
 protected:
  std::string error;  // the look-up's message for the user
};

struct LookupCase {
  const char* what;
  double e1, e2, e3;
  double k1, k2;
};

// Expected values worked by hand from the table entries named in each line:
// k = -0.001 * (T(i,j) a0 b0 + T(i+1,j) a1 b0 + T(i,j+1) a0 b1 + T(i+1,j+1) a1 b1), and the
// reciprocal rule -1 / (2 max(t, 0.000005)); checked with the reference script in this folder.
const LookupCase kCases[] = {
    // t2 = t3 = 0: both by the reciprocal rule, the floor 0.000005 taking over.
    {"no spread", 5.0, 0.0, 0.0, -100000.0, -100000.0},
    // t2 = 0.01, t3 = 0.004: -1/0.008 and -1/0.02, no table read.
    {"small eigenvalues", 0.986, 0.01, 0.004, -125.0, -50.0},
    // On the grid point (3, 5): IK1(3,5) = 9080, IK2(3,5) = 5791.
    {"grid point", 0.84, 0.10, 0.06, -9.080, -5.791},
    // Cell centre of (3, 5), all weights 1/4: IK1 9080, 7042, 9087, 7041; IK2 5791, 5798,
    // 4941, 4941.
    {"between grid points", 0.82, 0.11, 0.07, -32.250 / 4, -21.471 / 4},
    // t3 = 0: k1 reciprocal; k2 from row 0 at column 15 (all weight there): IK2(0,15) = 1748.
    {"smallest eigenvalue zero", 0.7, 0.3, 0.0, -100000.0, -1.748},
    // t3 = 0.02 exactly: k1 reciprocal (-1/0.04); k2 from row 1: IK2(1,15) = 1718.
    {"smallest on the first row", 0.68, 0.3, 0.02, -25.0, -1.718},
    // Same cell (i = j = 4): t3 = 0.095, t2 = 0.105, a1 = 0.75, b1 = 0.25; the corner (5, 4)
    // below the diagonal holds 0. IK1 7035, 0, 7042, 5797; IK2 7035, 0, 5798, 5797.
    {"one cell on the diagonal", 0.8, 0.105, 0.095, -6.1066875, -5.5816875},
    // t2 = t3 = 1/3: extrapolated from rows 15..16, columns 16..17 (a0 = -2/3, b0 = 1/3).
    // IK1 588, 292, 459, 152; IK2 421, 292, 140, 0.
    {"equal eigenvalues", 1.0, 1.0, 1.0, 0.0035555555555555, -0.0064444444444444},
};

TEST_F(BinghamLookupTest, InterpolatesAndFallsBackToTheReciprocalRule) {
  for (const LookupCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const auto k = bingham(c.e1, c.e2, c.e3, &error);
    ASSERT_TRUE(k.has_value());
    EXPECT_NEAR(k->k1, c.k1, 1e-9 * std::fmax(1.0, std::fabs(c.k1)));
    EXPECT_NEAR(k->k2, c.k2, 1e-9 * std::fmax(1.0, std::fabs(c.k2)));
  }
  EXPECT_EQ(error, "");
}

TEST_F(BinghamLookupTest, OnlyTheSumOfTheEigenvaluesMatters) {
  // Scaling all three eigenvalues changes nothing: the look-up normalises them.
  const auto a = bingham(0.82, 0.11, 0.07, &error);
  const auto b = bingham(8.2, 1.1, 0.7, &error);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->k1, b->k1, 1e-9);
  EXPECT_NEAR(a->k2, b->k2, 1e-9);
}

TEST_F(BinghamLookupTest, NegativeSmallestEigenvalueIsOutOfBounds) {
  // t2 = 0.11 (column 5), t3 just below 0 (row -1).
  const auto k = bingham(0.891, 0.11, -0.001, &error);
  EXPECT_FALSE(k.has_value());
  EXPECT_EQ(error, "Out of bounds: INLO1=-1 INLO2=5 INHI1=0 INHI2=6");
}

TEST_F(BinghamLookupTest, FarOutOfBoundsShowsCappedColumns) {
  // t2 = 10 is capped to column 23; t3 = -19 is far below the table.
  const auto k = bingham(1.0, 1.0, -1.9, &error);
  EXPECT_FALSE(k.has_value());
  EXPECT_EQ(error, "Out of bounds: INLO1=-950 INLO2=23 INHI1=-949 INHI2=24");
}

TEST_F(BinghamLookupTest, NegativeMiddleEigenvalueUsesTheReciprocalRule) {
  // t2 below 0.02 never reads the tables, whatever t3 is.
  const auto k = bingham(1.0, -0.001, -0.002, &error);
  ASSERT_TRUE(k.has_value());
  EXPECT_DOUBLE_EQ(k->k1, -100000.0);
  EXPECT_DOUBLE_EQ(k->k2, -100000.0);
  EXPECT_EQ(error, "");
}

TEST_F(BinghamLookupTest, NonFiniteEigenvaluesGiveNoResultAndNoMessage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(bingham(nan, 0.2, 0.1, &error).has_value());
  EXPECT_FALSE(bingham(1.0, nan, 0.1, &error).has_value());
  EXPECT_FALSE(bingham(1.0, 0.2, nan, &error).has_value());
  EXPECT_FALSE(bingham(inf, 0.2, 0.1, &error).has_value());
  EXPECT_FALSE(bingham(0.0, 0.0, 0.0, &error).has_value());  // 0 / 0
  EXPECT_EQ(error, "");
}

}  // namespace
