#include "stats/CommonMeanTest.h"

#include "CommonMeanReference.h"
#include "FitListHelpers.h"
#include "core/FitList.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "formats/MeanText.h"
#include "stats/Bingham.h"
#include "stats/CombinedMean.h"
#include "stats/FisherMean.h"
#include "stats/NonParametric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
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
      {"three means of infinite kappa, S = N",
       {mean(0, 0, 5, 5, inf), mean(30, 0, 5, 5, inf), mean(60, 0, 5, 5, inf)},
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

// What the test takes for N - R in each frame, seen through its ratios: the mean beside a
// partner, in the formula for two means and in that for three, against the same with R given
// outright by a mean whose R the test takes as it is (no statistic named, R below N).
void expectSpread(const meanDirection& m, double geoSpread, double strSpread) {
  meanDirection given = m;
  given.type.clear();
  given.geo_R = m.nUsed - geoSpread;
  given.str_R = m.nUsed - strSpread;
  const meanDirection partner = mean(5, 3, 10, 9.5, 18), other = mean(-4, 2, 12, 11.6, 30);
  for (const auto& [with, without] :
       {std::pair{CommonMean({m, partner}), CommonMean({given, partner})},
        std::pair{CommonMean({m, partner, other}), CommonMean({given, partner, other})}}) {
    EXPECT_TRUE(std::isfinite(with.geoF) && std::isfinite(with.strF));
    EXPECT_NEAR(with.geoF, without.geoF, 1e-9 * without.geoF);
    EXPECT_NEAR(with.strF, without.strF, 1e-9 * without.strF);
  }
}

// A mean named as its text names it, with kappa in both frames (the tilt-corrected one 10 %
// lower) and R as its text reads it.
meanDirection named(const char* type, const char* source, double n, double R, double kappa) {
  meanDirection m = mean(0, 0, n, R, kappa);
  m.strKappaMax = 0.9 * kappa;
  m.type = type;
  m.sourceType = source;
  return m;
}

// A mean's text keeps R to one decimal, which holds a tight mean's N - R only to a third or
// loses it (R reads as N); its kappa keeps far more. A mean whose kappa this program computed
// from N and R gives N - R back by the inverse of that formula: Fisher's of lines (FishKappa)
// (N - 1)^2 / (N kappa) up to 15 directions and (N - 1) / kappa above, the combined means
// (N - 1) / kappa whatever N; but only where kappa, written to the tenth, holds N - R more
// closely than R does (N - R over kappa below 1). Any other mean with a kappa takes N - R as
// (N - 1) / kappa where R reads as N. R stays within 0.05 of what its text says, and above 0.
// The tilt-corrected kappa is 10 % lower.
TEST(CommonMeanTest, AMeanTakesNMinusRFromTheFormulaOfItsKappa) {
  auto smallN = [](double n, double kappa) { return (n - 1) * (n - 1) / (n * kappa); };
  auto largeN = [](double n, double kappa) { return (n - 1) / kappa; };
  struct Case {
    const char* rule;
    meanDirection m;
    double geoSpread, strSpread;
  } cases[] = {
      {"Fisher of lines, 6 directions, R read as N: (N - 1)^2 / (N kappa)",
       named("Fisher ", "L", 6, 6, 270.7), smallN(6, 270.7), smallN(6, 0.9 * 270.7)},
      {"Fisher of lines, 15 directions: still the small-sample form",
       named("Fisher ", "L", 15, 14.9, 98.3), smallN(15, 98.3), smallN(15, 0.9 * 98.3)},
      {"Fisher of lines, 16 directions: (N - 1) / kappa", named("Fisher ", "L", 16, 15.8, 98.3),
       largeN(16, 98.3), largeN(16, 0.9 * 98.3)},
      {"Fisher of lines as computed, not read", named("Fisher", "L", 20, 19.9, 150.5),
       largeN(20, 150.5), largeN(20, 0.9 * 150.5)},
      {"Fisher folded into one hemisphere, 5 directions",
       named("Fisher Hemisphere", "L", 5, 5, 180.2), smallN(5, 180.2), smallN(5, 0.9 * 180.2)},
      {"combined mean of lines and planes, 5 directions: (N - 1) / kappa",
       named("Fisher Line+Plane", "L", 5, 5, 180.2), largeN(5, 180.2), largeN(5, 0.9 * 180.2)},
      {"combined mean of lines and arcs", named("Fisher Line+Arc", "L", 8, 7.9, 70.4),
       largeN(8, 70.4), largeN(8, 0.9 * 70.4)},
      {"folded combined means", named("Fisher Hemisp. Line+Plane", "L", 30, 29.8, 150),
       largeN(30, 150), largeN(30, 0.9 * 150)},
      {"folded combined mean of arcs, name in other case",
       named("FISHER HEMISP. LINE+ARC", "L", 7, 7, 400), largeN(7, 400), largeN(7, 0.9 * 400)},
      {"a kappa of four whole digits", named("Fisher ", "L", 6, 6, 2345.), smallN(6, 2345.),
       smallN(6, 0.9 * 2345.)},
      {"kappa at the width of its field (99999, any larger kappa) was not held: R as read",
       named("Fisher ", "L", 6, 6, 99999), 0, smallN(6, 0.9 * 99999)},
      {"a Fisher mean entered by hand: R as read", named("Fisher", "N", 6, 5.5, 40), 0.5, 0.5},
      {"a Bingham mean: R as read", named("Bingham ", "L", 12, 11.1, 18.5), 0.9, 0.9},
      {"a non-parametric mean: R as read", named("Non-parametric", "L", 12, 11.8, 18.5), 0.2, 0.2},
      {"a statistic this program does not write: R as read", named("Unknown ", "L", 12, 11.8, 18.5),
       0.2, 0.2},
      {"a scattered Fisher mean, kappa 0.8 of N 10 holds N - R to 0.6: R as read",
       named("Fisher ", "L", 10, 0.3, 0.8), 9.7, 9.7},
      {"a Fisher mean of 10 with kappa 3.1 above the root of N: N - R from kappa; tilt-corrected "
       "kappa 2.79 below it: R as read",
       named("Fisher ", "L", 10, 7.4, 3.1), smallN(10, 3.1), 2.6},
      {"a combined mean of 10 with kappa 2.9, below the root of N - 1: R as read",
       named("Fisher Line+Plane", "L", 10, 6.9, 2.9), 3.1, 3.1},
      {"kappa says more than the text's R allows: R within 0.05 of it",
       named("Fisher ", "L", 10, 9.0, 50), 0.95, 0.95},
      {"an R read below 0: 0", named("Fisher ", "L", 10, -0.3, 0.8), 10, 10},
      {"a statistic this program does not write, R read as N: (N - 1) / kappa",
       named("Unknown ", "L", 6, 6, 270.7), largeN(6, 270.7), largeN(6, 0.9 * 270.7)},
      {"a statistic this program does not write, R read as N, kappa at the width of its field",
       named("Unknown ", "L", 6, 6, 99999), 0, largeN(6, 0.9 * 99999)},
      {"a statistic this program does not write, R read as N, kappa 20: R within 0.05 of N",
       named("Unknown ", "L", 6, 6, 20), 0.05, 0.05},
      {"a Fisher mean entered by hand, R read as N: (N - 1) / kappa",
       named("Fisher", "N", 6, 6, 150), largeN(6, 150), largeN(6, 0.9 * 150)},
      {"a Bingham mean, R read as N, with a positive kappa: (N - 1) / kappa",
       named("Bingham ", "L", 12, 12, 300), largeN(12, 300), largeN(12, 0.9 * 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    expectSpread(c.m, c.geoSpread, c.strSpread);
  }
}

// A tight Fisher mean's text says R = N: its spread comes from its kappa alone.
TEST(CommonMeanTest, AFisherMeanWhoseRReadsAsNTakesItsSpreadFromKappa) {
  // Six directions: FishKappa's small-sample form, N - R = (N - 1)^2 / (N kappa).
  auto withSpreadOf = [](meanDirection m) {
    m.type.clear();
    m.geo_R = m.nUsed - (m.nUsed - 1) * (m.nUsed - 1) / (m.nUsed * m.geoKappaMax);
    m.str_R = m.nUsed - (m.nUsed - 1) * (m.nUsed - 1) / (m.nUsed * m.strKappaMax);
    return m;
  };
  // The Fisher means of six directions with kappa 270.7 and 245.3 whose text says R 6.0.
  auto tight = [](double dec, double geoKappa, double strKappa) {
    meanDirection m = mean(dec, 50.6, 6, 6, geoKappa);
    m.strKappaMax = strKappa;
    m.type = "Fisher ";
    m.sourceType = "L";
    return m;
  };
  const meanDirection a = tight(11.8, 270.7, 245.3);
  struct Case {
    const char* rule;
    std::vector<meanDirection> means;
    bool shared;
  } cases[] = {
      {"one direction twice shares a common mean", {a, a}, true},
      {"one degree apart, within the means' spread", {a, tight(12.8, 270.7, 245.3)}, true},
      {"ten degrees apart, beyond the means' spread", {a, tight(21.8, 270.7, 245.3)}, false},
      {"kappas of their own", {a, tight(12.8, 120, 120)}, true},
      {"three means", {a, a, tight(40, 500, 500)}, false},
      {"beside a mean whose R the test takes as given", {a, mean(11.8, 50.6, 10, 9.5, 18)}, true},
  };
  for (const Case& c : cases) {
    std::vector<meanDirection> explicitR;
    for (const meanDirection& m : c.means)
      explicitR.push_back(m.type.empty() ? m : withSpreadOf(m));
    const CommonMeanResult r = CommonMean(c.means);
    const CommonMeanResult expected = CommonMean(explicitR);
    EXPECT_TRUE(std::isfinite(r.geoF) && std::isfinite(r.strF)) << c.rule;
    EXPECT_NEAR(r.geoF, expected.geoF, 1e-9 * expected.geoF) << c.rule;
    EXPECT_NEAR(r.strF, expected.strF, 1e-9 * expected.strF) << c.rule;
    EXPECT_EQ(r.shared, c.shared) << c.rule;
  }
}

// Selected fits about a centre on the equator at the declination given, the same in both
// frames: the centre and lines 6 to 8.5 degrees from it, in turn, at azimuths spread evenly
// around it, then planes whose circles pass as far from it, their poles in turn on the equator
// and over the centre.
FitList fitsAbout(double declination, int lines, int planes = 0) {
  const double distances[] = {6, 7, 7.5, 8.5};
  FitList list;
  list.append(testsupport::makeFit({declination, 0, declination, 0}));
  for (int k = 0; k < lines - 1; ++k) {
    const double azimuth = 2.0 * 3.141592635 * k / (lines - 1), d = distances[k % 4];
    const double dec = declination + d * std::cos(azimuth), inc = d * std::sin(azimuth);
    list.append(testsupport::makeFit({dec, inc, dec, inc}));
  }
  for (int k = 0; k < planes; ++k) {
    const double d = distances[k % 4];
    const double dec = k % 2 ? declination : declination + 90 + d, inc = k % 2 ? 90 - d : 0;
    list.append(testsupport::makeFit({dec, inc, dec, inc, 2, "P"}));
  }
  return list;
}

// The mean as a means list has it: written to its text and read back.
meanDirection throughText(const meanDirection& m) {
  meanDirection read;
  EXPECT_TRUE(MeanText::loadTextLine(read, MeanText::textLines(m)));
  return read;
}

// The list rebuilds its means from their text, which keeps R to one decimal. The ratio from the
// text must agree with the one from the means as computed within what the text's digits allow,
// and give the same verdict.
TEST(CommonMeanTest, MeansReadFromTheirTextGiveTheRatioOfTheMeansComputed) {
  enum Statistic { Fisher, Hemisphere, Combined };
  struct Case {
    const char* rule;
    Statistic statistic;
    int n;         // N of each mean: its lines and half its planes
    double apart;  // degrees between the two means
    bool shared;
    int planes = 0;
  } cases[] = {
      {"Fisher of 5: R reads as N, kappa by the small-sample form", Fisher, 5, 7, true},
      {"Fisher of 5: R reads as N, kappa by the small-sample form", Fisher, 5, 9.5, false},
      {"Fisher of 5: R reads as N, kappa by the small-sample form", Fisher, 5, 11, false},
      {"Fisher of 20: N - R about 0.15, to one decimal", Fisher, 20, 3, true},
      {"Fisher of 20: N - R about 0.15, to one decimal", Fisher, 20, 5, false},
      {"Fisher folded into one hemisphere, 5", Hemisphere, 5, 9.5, false},
      {"Fisher folded into one hemisphere, 20", Hemisphere, 20, 3, true},
      {"combined mean, (N - 1) / (N - R): lines alone, 5", Combined, 5, 7, true},
      {"combined mean, (N - 1) / (N - R): lines alone, 20", Combined, 20, 5, false},
      {"combined mean of lines and planes, 5", Combined, 5, 7, true, 2},
      {"combined mean of lines and planes, 5", Combined, 5, 11, false, 2},
      {"combined mean of lines and planes, 20", Combined, 20, 3, true, 4},
      {"combined mean of lines and planes, 20", Combined, 20, 5, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rule << ", " << c.apart << " degrees apart");
    std::vector<meanDirection> computed, read;
    for (double declination : {20.0, 20.0 + c.apart}) {
      meanDirection m;
      const FitList fits = fitsAbout(declination, c.n - c.planes / 2, c.planes);
      switch (c.statistic) {
        case Fisher:
          ASSERT_TRUE(MeanStats::fisher(m, fits));
          break;
        case Hemisphere:
          ASSERT_TRUE(MeanStats::fisherHemi(m, fits));
          break;
        case Combined:
          ASSERT_TRUE(MeanStats::fishLinePl(m, fits, false, false));
          break;
      }
      ASSERT_EQ(m.nUsed, c.n);
      m.sourceType = "L";
      m.localityAbbrev = "SITE";
      computed.push_back(m);
      read.push_back(throughText(m));
    }
    const CommonMeanResult exact = CommonMean(computed), fromText = CommonMean(read);
    EXPECT_NEAR(fromText.geoF, exact.geoF, 0.02 * exact.geoF);
    EXPECT_NEAR(fromText.strF, exact.strF, 0.02 * exact.strF);
    EXPECT_EQ(exact.shared, c.shared);
    EXPECT_EQ(fromText.shared, c.shared);
  }
}

// Selected lines, the same in both frames, at the given distance from a centre (declination,
// inclination), at azimuths spread evenly around it: a ring whose Fisher mean is its centre.
FitList ringAbout(double declination, double inclination, double distance, int n) {
  const double rad = 0.01745329242;
  const double D = declination * rad, I = inclination * rad, psi = distance * rad;
  // The centre and two unit vectors square to it and to each other (north, east, down).
  const double c[3] = {std::cos(I) * std::cos(D), std::cos(I) * std::sin(D), std::sin(I)};
  const double e1[3] = {-std::sin(I) * std::cos(D), -std::sin(I) * std::sin(D), std::cos(I)};
  const double e2[3] = {-std::sin(D), std::cos(D), 0};
  FitList list;
  for (int k = 0; k < n; ++k) {
    const double a = 2.0 * 3.141592635 * k / n;
    double v[3];
    for (int j = 0; j < 3; ++j)
      v[j] = std::cos(psi) * c[j] + std::sin(psi) * (std::cos(a) * e1[j] + std::sin(a) * e2[j]);
    const double dec = std::atan2(v[1], v[0]) / rad;
    const double inc = std::asin(std::clamp(v[2], -1.0, 1.0)) / rad;
    list.append(testsupport::makeFit({dec, inc, dec, inc}));
  }
  return list;
}

// A list rebuilds its means from their text, which writes R and kappa to the tenth. A scattered
// mean's kappa holds N - R less closely than its R does (kappa below about the root of N: the
// kappa of 10 directions 1.5 degrees below the horizontal, 0.832, written 0.8, gives R -0.125
// where it is 0.262); a tight mean's more closely. Rings of directions read from their text,
// beside a tight mean and beside a ring like them at distances from 30 to 180 degrees, must give
// a ratio that is never below 0, within 25 % of that of the means computed (R 0.131 read as 0.1
// allows no closer) and the same verdict.
TEST(CommonMeanTest, ScatteredMeansReadFromTheirTextKeepTheRatioAndVerdictOfTheMeansComputed) {
  enum Statistic { Fisher, Combined };
  struct Ring {
    const char* rule;
    Statistic statistic;
    int n;
    double distance;  // of its directions from its centre, straight down
    double kappa;     // as computed
  } rings[] = {
      {"1.5 degrees below the horizontal, N 5: R from the text", Fisher, 5, 88.5, 0.657},
      {"1.5 degrees below the horizontal, N 10: R from the text", Fisher, 10, 88.5, 0.832},
      {"1.5 degrees below the horizontal, N 20: R from the text", Fisher, 20, 88.5, 0.976},
      {"N 5, kappa below the root of N: R from the text", Fisher, 5, 60, 1.280},
      {"N 5, kappa at the root of N", Fisher, 5, 50, 1.792},
      {"N 5, kappa above the root of N: N - R from kappa", Fisher, 5, 40, 2.736},
      {"N 5, kappa 4, well above the root of N", Fisher, 5, 33, 3.967},
      {"N 10, kappa below the root of N", Fisher, 10, 75, 1.093},
      {"N 10, kappa below the root of N", Fisher, 10, 50, 2.268},
      {"N 10, kappa about the root of N", Fisher, 10, 45, 2.766},
      {"N 10, kappa above the root of N", Fisher, 10, 40, 3.462},
      {"N 10, kappa 5, well above the root of N", Fisher, 10, 33, 5.021},
      {"N 20, kappa below the root of N", Fisher, 20, 60, 1.900},
      {"N 20, kappa about the root of N", Fisher, 20, 40, 4.061},
      {"N 20, kappa 5.9, above the root of N", Fisher, 20, 33, 5.889},
      {"combined mean, 1.5 degrees below the horizontal, N 10", Combined, 10, 88.5, 0.924},
      {"combined mean, N 10, kappa below the root of N - 1", Combined, 10, 50, 2.520},
      {"combined mean, N 10, kappa above the root of N - 1", Combined, 10, 40, 3.847},
      {"combined mean, N 20, kappa about the root of N - 1", Combined, 20, 45, 3.244},
  };
  auto computed = [](Statistic statistic, const FitList& fits) {
    meanDirection m;
    if (statistic == Fisher) {
      EXPECT_TRUE(MeanStats::fisher(m, fits));
    } else {
      EXPECT_TRUE(MeanStats::fishLinePl(m, fits, false, false));
    }
    m.sourceType = "L";
    m.localityAbbrev = "SITE";
    return m;
  };
  int verdicts[2] = {0, 0};
  for (const Ring& ring : rings) {
    const meanDirection scattered =
        computed(ring.statistic, ringAbout(0, 90, ring.distance, ring.n));
    ASSERT_NEAR(scattered.geoKappaMax, ring.kappa, 5e-4) << ring.rule;
    for (bool tightPartner : {true, false}) {
      for (double apart : {30.0, 60.0, 90.0, 135.0, 180.0}) {
        SCOPED_TRACE(testing::Message()
                     << ring.rule << ", beside a " << (tightPartner ? "tight mean" : "ring like it")
                     << " " << apart << " degrees away");
        const meanDirection partner = computed(
            ring.statistic, tightPartner ? ringAbout(30, 90 - apart, 7, 10)
                                         : ringAbout(30, 90 - apart, ring.distance, ring.n));
        const CommonMeanResult exact = CommonMean({scattered, partner});
        const CommonMeanResult read = CommonMean({throughText(scattered), throughText(partner)});
        for (const auto& [fromText, computedF] :
             {std::pair{read.geoF, exact.geoF}, std::pair{read.strF, exact.strF}}) {
          EXPECT_GE(fromText, 0.0);
          EXPECT_NEAR(fromText, computedF, 0.25 * computedF);
        }
        EXPECT_EQ(read.shared, exact.shared);
        EXPECT_EQ(read.undefined, RatioUndefined::No);
        ++verdicts[exact.shared];
      }
    }
  }
  EXPECT_GT(verdicts[0], 0) << "means that do not share";
  EXPECT_GT(verdicts[1], 0) << "means that share";
}

// A mean as a means list reads it from its three lines.
meanDirection fromLines(const std::string& geo, const std::string& tilted,
                        const std::string& site = "F       .0     .0 six lines") {
  meanDirection m;
  EXPECT_TRUE(MeanText::loadTextLines(m, geo, tilted, site));
  return m;
}

// The two direction lines of a mean of six lines named by its code letters, at declination 11.8
// plus the given turn, with the kappas and R given as its text writes them.
meanDirection sixLines(const char* code, double turn, const char* kappas, const char* R) {
  auto line = [&](char frame, double declination, const char* inclination) {
    const std::string dec = FixedColumns::rightAlign(NumberText::format(declination, "-###.0"), 5);
    return std::string("F    ") + code + frame + "F1    6 " + dec + "  " + inclination +
           "   3.72   3.72    .00 " + kappas + "  " + R;
  };
  return fromLines(line('G', 11.8 + turn, "50.6"), line('T', 14.8 + turn, "45.6"));
}

// A text with other code letters names a statistic whose kappa formula this program does not
// know. Where its R reads as N, its kappa is the only word on its spread: N - R is taken as
// kappa defines it, (N - 1) / kappa, so that one direction twice shares a common mean instead of
// giving 0 / 0.
TEST(CommonMeanTest, AMeanOfAStatisticThisProgramDoesNotKnowTakesNMinusRFromKappaWhereRReadsAsN) {
  const meanDirection a = sixLines("?L?", 0, "270.7 270.7", "6.0");
  ASSERT_EQ(a.type, "Unknown ");
  ASSERT_EQ(a.geo_R, 6.0);
  struct Case {
    const char* rule;
    std::vector<meanDirection> means;
    bool shared;
  } cases[] = {
      {"one direction twice shares a common mean", {a, a}, true},
      {"one degree apart, within the means' spread",
       {a, sixLines("?L?", 1, "270.7 270.7", "6.0")},
       true},
      {"ten degrees apart, beyond the means' spread",
       {a, sixLines("?L?", 10, "270.7 270.7", "6.0")},
       false},
      {"other letters still", {a, sixLines("XLZ", 0, "270.7 270.7", "6.0")}, true},
      {"three means", {a, a, a}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const CommonMeanResult r = CommonMean(c.means);
    EXPECT_TRUE(std::isfinite(r.geoF) && std::isfinite(r.strF));
    EXPECT_GE(r.geoF, 0.0);
    EXPECT_EQ(r.undefined, RatioUndefined::No);
    EXPECT_EQ(r.shared, c.shared);
  }
}

// A ratio that is 0 / 0 though every mean has a kappa gives no verdict but the reason: means
// whose R is their N in one direction (their kappa filled its field, which then says only that it
// was at least that large, so R stays as read), or means without any resultant (scattered, R
// read as 0). An infinite ratio keeps its verdict, and a mean without kappa (entered by hand,
// with N, R and kappa 0) its own message.
TEST(CommonMeanTest, ARatioThatIsNotANumberGivesNoVerdict) {
  const meanDirection full = sixLines("FLL", 0, "99999 99999", "6.0");
  const meanDirection fullApart = sixLines("FLL", 30, "99999 99999", "6.0");
  meanDirection byHand;
  byHand.type = "Fisher";
  byHand.sourceType = "N";
  byHand.localityAbbrev = "vell";
  byHand.GeoDeclination = byHand.StrDeclination = 12;
  byHand = throughText(byHand);
  ASSERT_EQ(byHand.nUsed, 0);
  // Kappa 0.9 of 10 directions holds N - R less closely than R does: R stays 0.
  const meanDirection scattered = named("Fisher ", "L", 10, 0, 0.9);
  struct Case {
    const char* rule;
    std::vector<meanDirection> means;
    RatioUndefined undefined;
    bool infinite;
  } cases[] = {
      {"two means of one direction, R read as N, kappa filling its field: 0 / 0",
       {full, full},
       RatioUndefined::NoSpread,
       false},
      {"three such means", {full, full, full}, RatioUndefined::NoSpread, false},
      {"three scattered Fisher means, R read as 0",
       {scattered, scattered, scattered},
       RatioUndefined::NoResultant,
       false},
      {"two such means apart: an infinite ratio, which fails",
       {full, fullApart},
       RatioUndefined::No,
       true},
      {"three such means apart", {full, full, fullApart}, RatioUndefined::No, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const CommonMeanResult r = CommonMean(c.means);
    EXPECT_EQ(r.undefined, c.undefined);
    EXPECT_TRUE(r.withoutKappa.empty());
    EXPECT_EQ(std::isnan(r.geoF) && std::isnan(r.strF), !c.infinite);
    EXPECT_EQ(std::isinf(r.geoF) && std::isinf(r.strF), c.infinite);
    EXPECT_FALSE(r.shared);
  }
  // Means entered by hand: the test cannot weigh them, and says so first.
  const CommonMeanResult r = CommonMean({byHand, byHand});
  EXPECT_EQ(r.withoutKappa, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(r.undefined, RatioUndefined::No);
  const CommonMeanResult three = CommonMean({byHand, byHand, byHand});
  EXPECT_EQ(three.withoutKappa, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(three.undefined, RatioUndefined::No);

  const std::string compares =
      "The test for a common mean compares the spread between the means with the spread within "
      "them: it cannot be computed for these means, ";
  EXPECT_EQ(commonMeanUndefined(RatioUndefined::NoSpread),
            compares + "which show neither (the R of each is its N, and they point one way).");
  EXPECT_EQ(commonMeanUndefined(RatioUndefined::NoResultant),
            compares + "whose resultants R are all 0.");
}

// Two means are weighed by their kappas. A mean without one (a non-parametric mean and one
// entered by hand are written with kappa 0) would give 0 / 0 beside another such mean and 0
// beside a Fisher mean, whatever their directions: the test names it and gives no verdict.
TEST(CommonMeanTest, TwoMeansOfWhichOneHasNoKappaGetNoVerdict) {
  auto read = [](meanDirection m) {
    m.sourceType = "L";
    m.localityAbbrev = "SITE";
    return throughText(m);
  };
  auto fisherAt = [&](double declination) {
    meanDirection m;
    EXPECT_TRUE(MeanStats::fisher(m, fitsAbout(declination, 10)));
    return read(m);
  };
  auto nonParametricAt = [&](double declination) {
    meanDirection m;
    EXPECT_TRUE(MeanStats::watstat(m, fitsAbout(declination, 10), 0));
    return read(m);
  };
  auto binghamAt = [&](double declination) {
    meanDirection m;
    EXPECT_TRUE(MeanStats::bingstat(m, fitsAbout(declination, 10), 0));
    return read(m);
  };
  auto byHand = [](double declination) {
    meanDirection m;
    m.type = "Fisher";
    m.sourceType = "N";
    m.localityAbbrev = "vell";
    m.GeoDeclination = m.StrDeclination = declination;
    return throughText(m);
  };
  meanDirection tiltedOnly = fisherAt(10);
  tiltedOnly.geoKappaMax = 0;
  meanDirection noTilted = fisherAt(10);
  noTilted.strKappaMax = -1;
  meanDirection undefinedKappa = fisherAt(10);
  undefinedKappa.geoKappaMax = std::numeric_limits<double>::quiet_NaN();
  // A Bingham mean keeps its two concentrations, both negative, where a Fisher mean keeps kappa.
  const meanDirection bingham = binghamAt(5);
  EXPECT_LT(bingham.geoKappaMax, 0);
  EXPECT_LT(bingham.strKappaMax, 0);

  struct Case {
    const char* rule;
    std::vector<meanDirection> means;
    std::vector<std::size_t> withoutKappa;
  } cases[] = {
      {"two non-parametric means apart", {nonParametricAt(0), nonParametricAt(40)}, {0, 1}},
      {"one non-parametric mean twice", {nonParametricAt(0), nonParametricAt(0)}, {0, 1}},
      {"a non-parametric mean after a Fisher mean", {fisherAt(0), nonParametricAt(90)}, {1}},
      {"a non-parametric mean before a Fisher mean", {nonParametricAt(90), fisherAt(0)}, {0}},
      {"a mean entered by hand", {byHand(0), fisherAt(0)}, {0}},
      {"a Bingham mean", {fisherAt(0), bingham}, {1}},
      {"kappa in the tilt-corrected frame only", {fisherAt(0), tiltedOnly}, {1}},
      {"a negative kappa in the tilt-corrected frame", {noTilted, fisherAt(0)}, {0}},
      {"a kappa that is not a number", {undefinedKappa, fisherAt(0)}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const CommonMeanResult r = CommonMean(c.means);
    EXPECT_EQ(r.withoutKappa, c.withoutKappa);
    EXPECT_TRUE(std::isnan(r.geoF) && std::isnan(r.strF)) << "no ratio";
    EXPECT_FALSE(r.shared);
  }

  // Three means or more need each one's N - R, which only kappa gives back: those without
  // one are named too, and two means that both have one get their verdict.
  struct Named {
    const char* rule;
    std::vector<meanDirection> means;
    std::vector<std::size_t> withoutKappa;
  } named3[] = {
      {"three non-parametric means together",
       {nonParametricAt(0), nonParametricAt(1), nonParametricAt(2)},
       {0, 1, 2}},
      {"three non-parametric means apart",
       {nonParametricAt(0), nonParametricAt(20), nonParametricAt(40)},
       {0, 1, 2}},
      {"two Fisher means", {fisherAt(0), fisherAt(1)}, {}},
  };
  for (const Named& c : named3) {
    SCOPED_TRACE(c.rule);
    const CommonMeanResult r = CommonMean(c.means);
    EXPECT_EQ(r.withoutKappa, c.withoutKappa);
    EXPECT_EQ(std::isfinite(r.geoF) && std::isfinite(r.strF), c.withoutKappa.empty());
    EXPECT_EQ(r.shared, c.withoutKappa.empty());
  }
}

// ---------------------------------------------------------------- every kind of mean, from text

// The kinds of mean the program computes from a fit list and writes to a means list.
using Kind = testsupport::FisherKind;

// Fits about a centre as fitsAbout makes them, each plane's arc running 30 degrees either way
// from the point of its circle nearest the centre.
FitList fitsWithArcsAbout(double declination, int lines, int planes) {
  FitList list = fitsAbout(declination, lines, planes);
  const myVector centre = testsupport::dir(declination, 0);
  for (long long k = 1; k <= list.numLSQ(); ++k) {
    LSQStep& fit = list.fit(k);
    if (fit.FitType != "P") continue;
    const myVector pole = testsupport::dir(fit.geoDec, fit.geoInc);
    const double phi = Utilities::g2phi(centre.closestPoint(pole), pole) / Utilities::kDegToRad;
    fit.geoPhiStart = fit.strPhiStart = phi - 30;
    fit.geoPhiEnd = fit.strPhiEnd = phi + 30;
  }
  return list;
}

// The mean of a kind of lines and planes about a centre on the equator, as the fit plot
// computes it and the means list keeps it (source "L").
meanDirection meanOf(Kind kind, double declination, int lines, int planes) {
  const FitList fits = fitsWithArcsAbout(declination, lines, planes);
  meanDirection m;
  EXPECT_TRUE(testsupport::fisherMeanOf(kind, m, fits));
  EXPECT_EQ(m.nUsed, lines + 0.5 * planes);
  m.sourceType = "L";
  m.localityAbbrev = "SITE";
  return m;
}

// A means list rebuilds its means from their text, which writes N as a whole number: a combined
// mean with an odd number of planes (each counts one half) has an N of x.5 and is written x + 1.
// For every kind of mean the program computes, with odd and even plane counts, two and three
// means apart by steps from 3 to 16 degrees: the ratio from the text lies within 10 % of the
// exact one (computed here from the unrounded means), the critical value is that of the true
// total N, and the verdict is the exact one wherever the exact ratios lie more than 10 % from it.
TEST(CommonMeanTest, MeansOfEveryKindReadFromTheirTextKeepTheExactRatioAndVerdict) {
  struct Mean {
    const char* rule;
    Kind kind;
    int lines, planes;
  } kinds[] = {
      {"Fisher of 10 lines", Kind::Fisher, 10, 0},
      {"Fisher of 5 lines", Kind::Fisher, 5, 0},
      {"Fisher Hemisphere of 10 lines", Kind::Hemisphere, 10, 0},
      {"Fisher Hemisphere of 5 lines", Kind::Hemisphere, 5, 0},
  };
  std::vector<Mean> cases(std::begin(kinds), std::end(kinds));
  const struct {
    const char* name;
    Kind kind;
  } combined[] = {{"Fisher Line+Plane", Kind::LinePlane},
                  {"Fisher Line+Arc", Kind::LineArc},
                  {"Fisher Hemisp. Line+Plane", Kind::HemispLinePlane},
                  {"Fisher Hemisp. Line+Arc", Kind::HemispLineArc}};
  const struct {
    const char* parity;
    int lines, planes;
  } counts[] = {{"odd planes, N 9.5", 9, 1},
                {"odd planes, N 4.5", 4, 1},
                {"odd planes, N 7.5", 6, 3},
                {"even planes, N 9", 8, 2},
                {"even planes, N 5", 4, 2}};
  std::vector<std::string> names;
  for (const auto& c : combined)
    for (const auto& n : counts) names.push_back(std::string(c.name) + ", " + n.parity);
  std::size_t name = 0;
  for (const auto& c : combined)
    for (const auto& n : counts)
      cases.push_back({names[name++].c_str(), c.kind, n.lines, n.planes});

  int verdicts[2][2] = {{0, 0}, {0, 0}};  // [three means][shared]
  for (const Mean& c : cases) {
    for (int means : {2, 3}) {
      for (double step : {3.0, 6.0, 9.0, 12.0, 16.0}) {
        SCOPED_TRACE(testing::Message()
                     << c.rule << ", " << means << " means " << step << " degrees apart");
        std::vector<meanDirection> computed, read;
        for (int k = 0; k < means; ++k) {
          computed.push_back(meanOf(c.kind, 20 + k * step, c.lines, c.planes));
          read.push_back(throughText(computed.back()));
        }
        const testsupport::CommonMeanRatios exact = testsupport::exactCommonMeanRatios(computed);
        const CommonMeanResult r = CommonMean(read);
        EXPECT_NEAR(r.critical, exact.critical, 1e-12) << "the critical value of the true N";
        EXPECT_NEAR(r.geoF, exact.geoF, 0.1 * exact.geoF);
        EXPECT_NEAR(r.strF, exact.strF, 0.1 * exact.strF);
        auto clear = [&](double F) { return std::abs(F - exact.critical) > 0.1 * exact.critical; };
        if (clear(exact.geoF) && clear(exact.strF)) {
          const bool shared = exact.geoF < exact.critical && exact.strF < exact.critical;
          EXPECT_EQ(r.shared, shared);
          ++verdicts[means == 3][shared];
        }
      }
    }
  }
  for (int three : {0, 1})
    for (int shared : {0, 1})
      EXPECT_GT(verdicts[three][shared], 0)
          << (three ? "three" : "two") << " means that " << (shared ? "share" : "do not share");
}

// A mean as the text of a means file gives it: both frames alike but for the tilt-corrected
// declination, 3 degrees on.
meanDirection fromText(const char* code, const char* n, const char* kappa, const char* R,
                       const char* tiltedKappa = nullptr, const char* tiltedR = nullptr) {
  auto line = [&](char frame, const char* declination, const char* k, const char* r) {
    return std::string("F    ") + code + frame + "F1  " + n + " " + declination +
           "  50.6   3.72   3.72    .00 " + k + " " + k + r;
  };
  return fromLines(line('G', " 11.8", kappa, R),
                   line('T', " 14.8", tiltedKappa ? tiltedKappa : kappa, tiltedR ? tiltedR : R));
}

// The text writes N + 0.4 as a whole number: a combined mean's N of x.5 reads as x + 1. Kappa
// (N - 1) / (N - R) and R tell which, N = R + (R - 1) / (kappa - 1), where the range their
// rounding allows holds one of x.5 and x + 1 and not the other; then the mean counts x.5, in
// its terms and in the total N of the critical value, which shows it beside a mean of N 10.
TEST(CommonMeanTest, ACombinedMeanCountsHalfAPlaneWhereItsKappaAndRShowIt) {
  struct Case {
    const char* rule;
    meanDirection m;
    double n;
  } cases[] = {
      {"9 lines and a plane, kappa 126.0 and R 9.4: N 9.5",
       fromText("FLM", " 10", "126.0", "  9.4"), 9.5},
      {"the same of arcs, folded", fromText("HLA", " 10", "126.0", "  9.4"), 9.5},
      {"kappa 126.0 and R 9.9 stand for N 10", fromText("FLM", " 10", "126.0", "  9.9"), 10},
      {"4 lines and a plane, kappa 50.0, R 4.4", fromText("FLA", "  5", " 50.0", "  4.4"), 4.5},
      {"kappa at the width of its field: R 9.5 is N", fromText("HLM", " 10", "99999", "  9.5"),
       9.5},
      {"kappa at the width of its field: R 10.0 is N", fromText("HLM", " 10", "99999", " 10.0"),
       10},
      {"kappa 1.3, R 3.0: any N from 8.5 to 11.3, the written one kept",
       fromText("FLM", " 10", "  1.3", "  3.0"), 10},
      {"a kappa below 1 tells nothing", fromText("FLM", " 10", "   .8", "   .5"), 10},
      {"one frame tells 9.5, the other tells nothing",
       fromText("FLM", " 10", "126.0", "  9.4", "  1.3", "  3.0"), 9.5},
      {"the frames disagree: the written N",
       fromText("FLM", " 10", "126.0", "  9.4", "99999", " 10.0"), 10},
      {"a Fisher mean of lines has a whole N", fromText("FLL", " 10", "126.0", "  9.4"), 10},
      {"a statistic this program does not write", fromText("?L?", " 10", "126.0", "  9.4"), 10},
      {"a combined mean entered by hand", fromText("FNM", " 10", "126.0", "  9.4"), 10},
  };
  const meanDirection partner = mean(5, 50, 10, 9.5, 18);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_NEAR(CommonMean({c.m, partner}).critical, critical(c.n + 10), 1e-12);
    EXPECT_NEAR(CommonMean({c.m, partner, partner}).critical, critical(c.n + 20), 1e-12);
  }
}

// Two identical means whose kappa filled its field and whose R reads as N leave nothing to
// compare: 0 / 0 and no verdict, in every direction. The spread between them that rounding leaves
// in S^2 - R^2 is no spread; were it taken as one, the ratio would be +-infinity and many
// directions (0.0 / -70.5 among them) would not share a common mean with themselves.
TEST(CommonMeanTest, IdenticalMeansWhoseKappaFillsItsFieldGetNoVerdictInAnyDirection) {
  int directions = 0, withVerdict = 0;
  std::string first;
  for (double inc = -90; inc <= 90; inc += 1.5) {
    for (double dec = 0; dec < 360; dec += 5) {
      meanDirection m;
      m.type = "Fisher";
      m.sourceType = "L";
      m.localityAbbrev = "SITE";
      m.nUsed = 6;
      m.geo_R = m.str_R = 6;
      m.geoKappaMax = m.strKappaMax = 1e30;  // what FishKappa gives identical directions
      m.GeoDeclination = dec;
      m.GeoInclination = inc;
      m.StrDeclination = dec < 357 ? dec + 3 : dec;
      m.StrInclination = inc > -87 ? inc - 3 : inc;
      const meanDirection read = throughText(m);
      ++directions;
      for (const CommonMeanResult& r : {CommonMean({read, read}), CommonMean({read, read, read})}) {
        if (r.undefined != RatioUndefined::NoSpread || r.shared || !std::isnan(r.geoF) ||
            !std::isnan(r.strF)) {
          if (withVerdict++ == 0) first = std::to_string(dec) + " / " + std::to_string(inc);
        }
      }
    }
  }
  EXPECT_GT(directions, 8000);
  EXPECT_EQ(withVerdict, 0) << "the first at " << first;
  // A spread between means read from text is never within rounding of zero: a tenth of a degree
  // apart, the finest step of the text, two such means give an infinite ratio and fail.
  meanDirection apart = sixLines("FLL", 0.1, "99999 99999", "6.0");
  const CommonMeanResult r = CommonMean({sixLines("FLL", 0, "99999 99999", "6.0"), apart});
  EXPECT_EQ(r.undefined, RatioUndefined::No);
  EXPECT_TRUE(std::isinf(r.geoF));
  EXPECT_FALSE(r.shared);
}

// Three or more means need each one's N - R, which a mean's text gives back only with a kappa.
// A mean without a positive kappa in a frame (Bingham, whose fields hold two negative
// concentrations and R as N; non-parametric, kappa 0; any mean typed in, N, R and kappa 0) is
// named, as with two means, and there is no verdict; every other kind of mean is weighed.
TEST(CommonMeanTest, ThreeOrMoreMeansNameTheMeansTheyCannotWeigh) {
  auto read = [](meanDirection m) {
    m.sourceType = "L";
    m.localityAbbrev = "SITE";
    return throughText(m);
  };
  auto bingham = [&](long long kind, double declination) {
    meanDirection m;
    EXPECT_TRUE(MeanStats::bingstat(m, fitsAbout(declination, 4), kind));
    return read(m);
  };
  auto nonParametric = [&](long long kind, double declination) {
    meanDirection m;
    EXPECT_TRUE(MeanStats::watstat(m, fitsAbout(declination, 10), kind));
    return read(m);
  };
  // As the new-mean dialog leaves them: a direction or a pole, and nothing else.
  auto typedIn = [](const char* type) {
    meanDirection m;
    m.type = type;
    m.sourceType = "N";
    m.localityAbbrev = "vell";
    m.GeoDeclination = m.StrDeclination = 20;
    m.GeoInclination = m.StrInclination = 30;
    m.VGPLatitude = 70;
    m.VGPLongitude = 20;
    return throughText(m);
  };
  auto fisherAt = [&](double declination) {
    return read(meanOf(Kind::Fisher, declination, 10, 0));
  };
  const std::vector<std::pair<const char*, meanDirection>> without = {
      {"Bingham of lines", bingham(0, 20)},
      {"Bingham of lines with planes", bingham(2, 20)},
      {"non-parametric of lines", nonParametric(0, 20)},
      {"non-parametric, best of lines and planes", nonParametric(4, 20)},
      {"Fisher typed in", typedIn("Fisher")},
      {"Bingham typed in", typedIn("Bingham")},
      {"Watson typed in", typedIn("Watson")},
      {"pole typed in", typedIn("pole")},
  };
  for (const auto& [kind, m] : without) {
    struct Case {
      const char* rule;
      std::vector<meanDirection> means;
      std::vector<std::size_t> named;
    } cases[] = {
        {"first of three", {m, fisherAt(20), fisherAt(21)}, {0}},
        {"last of three", {fisherAt(20), fisherAt(21), m}, {2}},
        {"two of four", {fisherAt(20), m, fisherAt(21), m}, {1, 3}},
        {"three alike", {m, m, m}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << kind << ", " << c.rule);
      const CommonMeanResult r = CommonMean(c.means);
      EXPECT_EQ(r.withoutKappa, c.named);
      EXPECT_TRUE(std::isnan(r.geoF) && std::isnan(r.strF)) << "no ratio";
      EXPECT_EQ(r.undefined, RatioUndefined::No);
      EXPECT_FALSE(r.shared);
    }
  }
  // Three Bingham means of kind 0 and 2 half a degree apart: each kappa negative, R read as N.
  for (long long kind : {0LL, 2LL}) {
    const CommonMeanResult r =
        CommonMean({bingham(kind, 20), bingham(kind, 20.5), bingham(kind, 21)});
    EXPECT_EQ(r.withoutKappa, (std::vector<std::size_t>{0, 1, 2})) << "Bingham kind " << kind;
  }
  // Means of every kind that has a kappa are weighed.
  for (Kind kind : {Kind::Fisher, Kind::Hemisphere, Kind::LinePlane, Kind::LineArc,
                    Kind::HemispLinePlane, Kind::HemispLineArc}) {
    const int planes = kind == Kind::Fisher || kind == Kind::Hemisphere ? 0 : 1;
    std::vector<meanDirection> means;
    for (double declination : {20.0, 21.0, 22.0})
      means.push_back(read(meanOf(kind, declination, 10 - planes, planes)));
    const CommonMeanResult r = CommonMean(means);
    EXPECT_TRUE(r.withoutKappa.empty());
    EXPECT_TRUE(std::isfinite(r.geoF) && std::isfinite(r.strF));
    EXPECT_TRUE(r.shared);
  }

  EXPECT_EQ(commonMeanWithoutKappa({"A", "B", "C"}, 3),
            "The test for a common mean of three or more means needs each mean's N - R, which "
            "only its kappa recovers from its text: it cannot weigh A, B and C, which have none.");
  EXPECT_EQ(commonMeanWithoutKappa({"A"}, 4),
            "The test for a common mean of three or more means needs each mean's N - R, which "
            "only its kappa recovers from its text: it cannot weigh A, which has none.");
  EXPECT_EQ(commonMeanWithoutKappa({"A", "B"}, 2),
            "The test for a common mean of two means weighs each by its kappa: it cannot weigh A "
            "and B, which have none.");
}

}  // namespace
