// The F test of two precisions and the functions under it. Expected values come from the
// exact binomial form of the incomplete beta function for whole a and b, and from known
// values of the gamma function.

#include "stats/DistributionTests.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Utilities;

namespace {

TEST(GammaLog, KnownValues) {
  EXPECT_NEAR(gammlnsub(1.0), 0.0, 1e-10);
  EXPECT_NEAR(gammlnsub(2.0), 0.0, 1e-10);
  EXPECT_NEAR(gammlnsub(0.5), std::log(std::sqrt(3.14159265358979)), 1e-9);
  EXPECT_NEAR(gammlnsub(10.0), std::log(362880.0), 1e-9);
  EXPECT_NEAR(gammlnsub(101.0), 363.73937555556347, 1e-8);  // ln 100!
}

struct BetaCase {
  double a, b, x, expected;
};

class IncompleteBeta : public ::testing::TestWithParam<BetaCase> {};

TEST_P(IncompleteBeta, MatchesTheBinomialSum) {
  const BetaCase& c = GetParam();
  EXPECT_NEAR(betaisub(c.a, c.b, c.x), c.expected, 1e-9);
}

// I_x(a, b) for whole a, b is the binomial tail sum over j = a .. a + b - 1.
INSTANTIATE_TEST_SUITE_P(Cases, IncompleteBeta,
                         ::testing::Values(BetaCase{2, 3, 0.4, 0.5248}, BetaCase{5, 5, 0.5, 0.5},
                                           BetaCase{4, 4, 1.0 / 3.0, 0.17329675354366715},
                                           BetaCase{1, 1, 0.3, 0.3},  // the uniform law
                                           BetaCase{1, 3, 0.2, 0.488},
                                           // Above the switch point the fraction runs on 1 - x.
                                           BetaCase{2, 2, 0.9, 0.972}));

TEST(IncompleteBeta, EndsAreExact) {
  for (double a : {0.5, 2.0, 9.0})
    for (double b : {0.5, 3.0, 40.0}) {
      EXPECT_EQ(betaisub(a, b, 0.0), 0.0);
      EXPECT_EQ(betaisub(a, b, 1.0), 1.0);
    }
}

TEST(IncompleteBeta, SymmetryOfTheTwoTails) {
  for (double x : {0.05, 0.3, 0.5, 0.77, 0.95})
    EXPECT_NEAR(betaisub(3.5, 7.0, x) + betaisub(7.0, 3.5, 1.0 - x), 1.0, 1e-7);
}

TEST(ContinuedFraction, StopsAfterAHundredTermsWithoutFailing) {
  // Far from its convergence region the fraction does not settle; it still returns a number.
  EXPECT_TRUE(std::isfinite(betacfsub(2000.0, 2000.0, 0.9)));
}

struct FCase {
  double s1, s2, df1, df2, expected, tolerance;
};

class FTest : public ::testing::TestWithParam<FCase> {};

TEST_P(FTest, TwoTailedProbability) {
  const FCase& c = GetParam();
  EXPECT_NEAR(Ftest(c.s1, c.s2, c.df1, c.df2), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FTest,
    ::testing::Values(FCase{2, 1, 8, 8, 0.346594, 1e-6},    //
                      FCase{1, 2, 8, 8, 0.346594, 1e-6},    // order of the estimates
                      FCase{20, 10, 8, 8, 0.346594, 1e-6},  // only the ratio counts
                      FCase{3, 1, 10, 10, 0.097855, 1e-6},  // below the driver's 0.1
                      FCase{30, 10, 8, 18, 0.0503605, 1e-6},
                      FCase{10, 30, 18, 8, 0.0503605, 1e-6},  // degrees follow their estimate
                      FCase{25, 5.0 / 0.3, 10, 10, 0.53313536, 1e-6},
                      FCase{7, 7, 8, 8, 1.0, 1e-9},  // equal estimates
                      FCase{7, 7, 30, 30, 1.0, 1e-6}, FCase{7, 7, 3, 3, 1.0, 1e-6}));

TEST(FTest, NeverAboveOne) {
  // Equal estimates with unequal degrees of freedom put the tail beyond one half.
  for (double df2 : {2.0, 5.0, 12.0, 60.0}) {
    double p = Ftest(4.0, 4.0, 8.0, df2);
    EXPECT_GE(p, 0.0);
    EXPECT_LE(p, 1.0);
  }
}

}  // namespace
