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
  // R = N in both means: the two-mean denominator is zero. Directions apart: F infinite;
  // directions equal: F not a number.
  const CommonMeanResult apart = CommonMean({mean(0, 0, 10, 10), mean(40, 0, 10, 10)});
  EXPECT_TRUE(std::isinf(apart.geoF));
  EXPECT_FALSE(apart.shared);
  const CommonMeanResult same = CommonMean({mean(0, 0, 10, 10), mean(0, 0, 10, 10)});
  EXPECT_TRUE(std::isnan(same.geoF));
  EXPECT_FALSE(same.shared);
  // Three means with S = N: infinite.
  const CommonMeanResult many =
      CommonMean({mean(0, 0, 5, 5), mean(30, 0, 5, 5), mean(60, 0, 5, 5)});
  EXPECT_TRUE(std::isinf(many.geoF));
  EXPECT_FALSE(many.shared);
}

}  // namespace
