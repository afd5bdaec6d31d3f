#include "stats/CommonMeanTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A mean with the same direction, N, R and kappa in both frames.
meanDirection mean(double dec, double inc, double n = 10, double R = 9.5, double kappa = 18) {
  meanDirection m;
  m.GeoDeclination = m.StrDeclination = dec;
  m.GeoInclination = m.StrInclination = inc;
  m.nUsed = n;
  m.geo_R = m.str_R = R;
  m.geoKappaMax = m.strKappaMax = kappa;
  return m;
}

// c = 20^(1/(N - 2)) - 1 for N directions in all.
double critical(double N) {
  return std::pow(20.0, 1.0 / (N - 2.0)) - 1.0;
}

TEST(CommonMeanTest, TwoMeansTenDegreesApartShareAMean) {
  const CommonMeanResult r = CommonMean({mean(0, 0), mean(10, 0)});
  EXPECT_NEAR(r.geoF, 0.0722, 5e-5);
  EXPECT_NEAR(r.strF, 0.0722, 5e-5);
  EXPECT_NEAR(r.critical, 0.1811, 5e-5);
  EXPECT_TRUE(r.shared);
  EXPECT_EQ(commonMeanVerdict(r.shared), "these populations share a common mean direction");
}

TEST(CommonMeanTest, TwoMeansTwentyDegreesApartDoNot) {
  const CommonMeanResult r = CommonMean({mean(0, 0), mean(20, 0)});
  EXPECT_NEAR(r.geoF, 0.2865, 5e-5);
  EXPECT_NEAR(r.strF, 0.2865, 5e-5);
  EXPECT_FALSE(r.shared);
  EXPECT_EQ(commonMeanVerdict(r.shared), "these populations do not share a common mean direction");
}

TEST(CommonMeanTest, ThreeMeansUseTheirResultantsAndNoKappa) {
  const CommonMeanResult r = CommonMean({mean(0, 0), mean(10, 0), mean(20, 0)});
  EXPECT_NEAR(r.geoF, 0.0957, 5e-5);
  EXPECT_NEAR(r.critical, 0.1129, 5e-5);
  EXPECT_TRUE(r.shared);
  const CommonMeanResult otherKappas =
      CommonMean({mean(0, 0, 10, 9.5, 3), mean(10, 0, 10, 9.5, 300), mean(20, 0, 10, 9.5, 1)});
  EXPECT_DOUBLE_EQ(otherKappas.geoF, r.geoF);
}

TEST(CommonMeanTest, WithEqualKappasTwoMeansGiveTheRatioOfMany) {
  // (S - R^2/S) / (2 (k - 1) (N - S)) with k = 2, from the same directions.
  const meanDirection a = mean(15, 30, 12, 11.2, 25), b = mean(40, 45, 8, 7.1, 25);
  const CommonMeanResult r = CommonMean({a, b});
  const double d = 0.01745329242;
  auto unit = [&](const meanDirection& m, int c) {
    const double D = m.GeoDeclination * d, I = m.GeoInclination * d;
    return c == 0 ? std::cos(I) * std::cos(D) : c == 1 ? std::cos(I) * std::sin(D) : std::sin(I);
  };
  double R2 = 0;
  for (int c = 0; c < 3; ++c) {
    const double v = a.geo_R * unit(a, c) + b.geo_R * unit(b, c);
    R2 += v * v;
  }
  const double S = a.geo_R + b.geo_R, N = a.nUsed + b.nUsed;
  EXPECT_NEAR(r.geoF, (S - R2 / S) / (2.0 * (N - S)), 1e-12);
}

TEST(CommonMeanTest, IdenticalDirectionsGiveZero) {
  const CommonMeanResult r = CommonMean({mean(33, -20), mean(33, -20, 5, 4.5, 9)});
  EXPECT_NEAR(r.geoF, 0.0, 1e-12);
  EXPECT_GT(r.critical, 0.0);
  EXPECT_TRUE(r.shared);
}

TEST(CommonMeanTest, BothFramesMustPass) {
  meanDirection a = mean(0, 0), b = mean(10, 0);
  b.StrDeclination = 20;  // tilt-corrected 20 degrees apart: fails there
  CommonMeanResult r = CommonMean({a, b});
  EXPECT_LT(r.geoF, r.critical);
  EXPECT_GE(r.strF, r.critical);
  EXPECT_FALSE(r.shared);
  std::swap(b.GeoDeclination, b.StrDeclination);
  r = CommonMean({a, b});
  EXPECT_GE(r.geoF, r.critical);
  EXPECT_LT(r.strF, r.critical);
  EXPECT_FALSE(r.shared);
}

TEST(CommonMeanTest, ARatioEqualToTheCriticalValueFails) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* rule;
    std::vector<meanDirection> means;
  } cases[] = {
      {"one mean of unbounded N: F 0 and c 0", {mean(10, 20, inf, 9.5)}},
      {"two single directions apart: F and c both infinite", {mean(0, 0, 1, 1), mean(40, 0, 1, 1)}},
  };
  for (const Case& c : cases) {
    const CommonMeanResult r = CommonMean(c.means);
    EXPECT_EQ(r.geoF, r.critical) << c.rule;
    EXPECT_EQ(r.strF, r.critical) << c.rule;
    EXPECT_FALSE(r.shared) << c.rule;
  }
}

TEST(CommonMeanTest, NoMeanDoesNotShare) {
  const CommonMeanResult none = CommonMean({});
  EXPECT_NEAR(none.critical, critical(0), 1e-12);
  EXPECT_NEAR(none.critical, -0.776, 5e-4);
  EXPECT_EQ(none.geoF, 0.0);
  EXPECT_FALSE(none.shared) << "no mean: 0 is not below a negative c";
}

TEST(CommonMeanTest, OneMeanSharesWhenItsNIsTwoOrMore) {
  struct Case {
    double n;
    bool shared;
  } cases[] = {{10, true}, {3, true}, {2, true}, {1, false}, {0, false}};
  for (const Case& c : cases) {
    const CommonMeanResult r = CommonMean({mean(10, 20, c.n, 0.9 * c.n)});
    EXPECT_EQ(r.geoF, 0.0);
    EXPECT_EQ(r.strF, 0.0);
    EXPECT_EQ(r.shared, c.shared) << "N " << c.n;
  }
  EXPECT_TRUE(std::isinf(CommonMean({mean(0, 0, 2, 1.5)}).critical)) << "N of 2: c infinite";
}

TEST(CommonMeanTest, ADegenerateRatioNeverPasses) {
  // A zero denominator gives an infinite ratio, or one that is not a number when the numerator
  // is zero too: neither passes. Kappa cannot restore a spread where the mean has none to give.
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* rule;
    std::vector<meanDirection> means;
    bool infinite;  // otherwise not a number
  } cases[] = {
      {"two means without kappa, R = N, apart: 0 / 0",
       {mean(0, 0, 10, 10, 0), mean(40, 0, 10, 10, 0)},
       false},
      {"two means without kappa, R = N, one direction: 0 / 0",
       {mean(0, 0, 10, 10, 0), mean(0, 0, 10, 10, 0)},
       false},
      {"two means of infinite kappa: R = N stays",
       {mean(0, 0, 10, 10, inf), mean(0, 0, 10, 10, inf)},
       false},
      {"two single directions apart: N - R is 0, the numerator positive",
       {mean(0, 0, 1, 1), mean(40, 0, 1, 1)},
       true},
      {"three means without kappa, S = N",
       {mean(0, 0, 5, 5, 0), mean(30, 0, 5, 5, 0), mean(60, 0, 5, 5, 0)},
       true},
      {"three single directions apart, S = N",
       {mean(0, 0, 1, 1), mean(30, 0, 1, 1), mean(60, 0, 1, 1)},
       true},
  };
  for (const Case& c : cases) {
    const CommonMeanResult r = CommonMean(c.means);
    EXPECT_EQ(std::isinf(r.geoF), c.infinite) << c.rule;
    EXPECT_EQ(std::isnan(r.geoF), !c.infinite) << c.rule;
    EXPECT_FALSE(r.shared) << c.rule;
  }
}

// A mean's text keeps R to one decimal: a tight mean's R reads as N, and N - R comes from its
// kappa, (N - 1) / kappa, instead.
TEST(CommonMeanTest, AMeanWhoseRIsNTakesItsSpreadFromKappa) {
  auto withSpreadOf = [](meanDirection m) {
    m.geo_R = m.nUsed - (m.nUsed - 1) / m.geoKappaMax;
    m.str_R = m.nUsed - (m.nUsed - 1) / m.strKappaMax;
    return m;
  };
  auto twoKappas = [](meanDirection m, double strKappa) {
    m.strKappaMax = strKappa;
    return m;
  };
  // The means of six directions with kappa 270.7 and 245.3 whose text says R 6.0.
  const meanDirection a = twoKappas(mean(11.8, 50.6, 6, 6, 270.7), 245.3);
  struct Case {
    const char* rule;
    std::vector<meanDirection> means;
    bool shared;
  } cases[] = {
      {"one direction twice shares a common mean", {a, a}, true},
      {"one degree apart, within the means' spread",
       {a, twoKappas(mean(12.8, 50.6, 6, 6, 270.7), 245.3)},
       true},
      {"ten degrees apart, beyond the means' spread",
       {a, twoKappas(mean(21.8, 50.6, 6, 6, 270.7), 245.3)},
       false},
      {"kappas of their own", {a, mean(12.8, 50.6, 6, 6, 120)}, true},
      {"three means", {a, a, mean(40, 50.6, 6, 6, 500)}, false},
      {"one mean with R below N and one with R = N", {a, mean(11.8, 50.6, 10, 9.5, 18)}, true},
  };
  for (const Case& c : cases) {
    std::vector<meanDirection> explicitR;
    for (const meanDirection& m : c.means)
      explicitR.push_back(m.geo_R >= m.nUsed ? withSpreadOf(m) : m);
    const CommonMeanResult r = CommonMean(c.means);
    const CommonMeanResult expected = CommonMean(explicitR);
    EXPECT_TRUE(std::isfinite(r.geoF) && std::isfinite(r.strF)) << c.rule;
    EXPECT_DOUBLE_EQ(r.geoF, expected.geoF) << c.rule;
    EXPECT_DOUBLE_EQ(r.strF, expected.strF) << c.rule;
    EXPECT_EQ(r.shared, c.shared) << c.rule;
  }
}

}  // namespace
