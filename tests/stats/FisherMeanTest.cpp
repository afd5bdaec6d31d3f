#include "stats/FisherMean.h"

#include "FitListHelpers.h"
#include "core/Angles.h"
#include "stats/CombinedMean.h"
#include "support/VectorHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

using MeanStats::autoReverse;
using MeanStats::fishAlpha95;
using MeanStats::fisher;
using MeanStats::fisherHemi;
using MeanStats::FishKappa;
using testsupport::FitValues;
using testsupport::makeList;
using testsupport::sameInBothFrames;

namespace {

// Every number of the record that a statistic may write is finite.
void expectFinite(const meanDirection& m) {
  for (double v : {m.GeoDeclination, m.GeoInclination, m.StrDeclination, m.StrInclination,
                   m.geoKappaMin, m.geoKappaMax, m.strKappaMin, m.strKappaMax, m.Geo_a95,
                   m.Geo_a95_2, m.Str_a95, m.Str_a95_2, m.geo_R, m.str_R, m.nUsed}) {
    EXPECT_TRUE(std::isfinite(v)) << v;
  }
}

void expectEmptyResult(const meanDirection& m) {
  EXPECT_EQ(m.nUsed, 0);
  for (double v : {m.GeoDeclination, m.GeoInclination, m.StrDeclination, m.StrInclination,
                   m.geoKappaMin, m.geoKappaMax, m.strKappaMin, m.strKappaMax}) {
    EXPECT_EQ(v, 0.0);
  }
  for (double v : {m.Geo_a95, m.Geo_a95_2, m.Str_a95, m.Str_a95_2}) EXPECT_EQ(v, 180.0);
  EXPECT_TRUE(m.type.empty());
}

using Statistic = bool (*)(meanDirection&, const FitList&);

}  // namespace

// ---- kappa and alpha95 ----

TEST(FisherPrecision, KappaByNumberOfFits) {
  struct Case {
    double n, R, kappa;
  } cases[] = {
      {3, 2.9, 13.33},       // small-sample form
      {16, 15, 15},          // (N - 1) / (N - R)
      {15, 14, 13.07},       // 15 still takes the small-sample form: (14/15)^2 * 15
      {2, 2, 1e30},          // identical directions
      {3, 3.0000001, 1e30},  // R a hair above N
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(FishKappa(c.n, c.R), c.kappa, c.kappa * 1e-3) << c.n << " " << c.R;
  }
}

TEST(FisherPrecision, Alpha95ByForm) {
  struct Case {
    double n, R, kappa, alpha95;
  } cases[] = {
      {3, 2.9, 13.33, 28.32},                          // kappa above 5: first form
      {16, 15, 15, 9.85},       {30, 20, 2.9, 18.50},  // large N, small kappa: second form
      {10, 5, 1.62, 51.86},                            // mean of both
      {10, 8, 5, 24.05},  // kappa exactly 5 takes the mean, not the first form
      {10, 8, 5.000001, 25.68}, {29, 20, 3, 18.26},  // N 29 still takes the mean
      {30, 20, 3, 18.18},       {3, 0.5, 0.53, 90},  // cosine below -1: 90, not 180
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(fishAlpha95(c.n, c.R, c.kappa), c.alpha95, 0.005)
        << c.n << " " << c.R << " " << c.kappa;
  }
}

TEST(FisherPrecision, DegenerateInputGivesFiniteAngles) {
  struct Case {
    double n, R, kappa, alpha95;
  } cases[] = {
      {2, 2, 1e30, 0},          // identical directions: a point
      {3, 3.0000001, 1e30, 0},  // R past N by rounding
      {40, 40.000001, 1e30, 0},
      {2, 0, 0.25, 90},  // zero resultant
      {1, 1, 0, 90},     // one vector
      {0, 0, 0, 90},     // none
      {5, 3, 0, 90},     // no concentration
  };
  for (const Case& c : cases) {
    const double a = fishAlpha95(c.n, c.R, c.kappa);
    EXPECT_TRUE(std::isfinite(a));
    EXPECT_NEAR(a, c.alpha95, 1e-9) << c.n << " " << c.R << " " << c.kappa;
  }
  EXPECT_TRUE(std::isfinite(FishKappa(0, 0)));
  EXPECT_TRUE(std::isfinite(FishKappa(2, 0)));
}

// ---- the Fisher mean and the folded mean ----

class FisherMeans : public ::testing::TestWithParam<Statistic> {};

INSTANTIATE_TEST_SUITE_P(BothStatistics, FisherMeans, ::testing::Values(&fisher, &fisherHemi),
                         [](const auto& info) {
                           return info.param == &fisher ? std::string("Fisher")
                                                        : std::string("FisherHemisphere");
                         });

TEST_P(FisherMeans, NoSelectedFitGivesTheEmptyResult) {
  const FitList lists[] = {
      FitList{},
      makeList({{10, 40, 10, 40, 1}, {20, 50, 20, 50, 0}}),
  };
  for (const FitList& list : lists) {
    meanDirection m;
    m.geo_R = 7;
    EXPECT_FALSE(GetParam()(m, list));
    expectEmptyResult(m);
    EXPECT_EQ(m.geo_R, 7);  // R is not touched
  }
}

TEST_P(FisherMeans, OneSelectedFitIsItsOwnMean) {
  const FitList list = makeList({{10, 40, 30, 20, 1}, {123.4, -56.7, 200.5, 12.5}});
  meanDirection m;
  EXPECT_TRUE(GetParam()(m, list));
  EXPECT_EQ(m.nUsed, 1);
  // The system's pi is a hair short: declinations past 90 come back within 1e-5.
  EXPECT_NEAR(m.GeoDeclination, 123.4, 1e-5);
  EXPECT_NEAR(m.GeoInclination, -56.7, 1e-9);
  EXPECT_NEAR(m.StrDeclination, 200.5, 1e-5);
  EXPECT_NEAR(m.StrInclination, 12.5, 1e-9);
  EXPECT_EQ(m.geoKappaMin, 0);
  EXPECT_EQ(m.strKappaMin, 0);
  for (double v : {m.Geo_a95, m.Geo_a95_2, m.Str_a95, m.Str_a95_2}) EXPECT_EQ(v, 90);
  EXPECT_TRUE(m.type.empty());
}

TEST_P(FisherMeans, PlaneFitCountsWithItsPole) {
  const FitList lines = makeList({{10, 40, 10, 40}, {20, 50, 20, 50}, {30, 45, 30, 45}});
  const FitList mixed =
      makeList({{10, 40, 10, 40, 2, "P"}, {20, 50, 20, 50, 2, "C"}, {30, 45, 30, 45, 2, "L"}});
  meanDirection a;
  meanDirection b;
  GetParam()(a, lines);
  GetParam()(b, mixed);
  EXPECT_EQ(a.GeoDeclination, b.GeoDeclination);
  EXPECT_EQ(a.GeoInclination, b.GeoInclination);
  EXPECT_EQ(a.Geo_a95, b.Geo_a95);
  EXPECT_EQ(b.nUsed, 3);
}

TEST_P(FisherMeans, ThreeFitsWorkedExample) {
  const FitList list =
      makeList({{10, 40, 10, 40}, {20, 50, 20, 50}, {30, 45, 30, 45}, {200, -10, 200, -10, 1}});
  meanDirection m;
  EXPECT_TRUE(GetParam()(m, list));
  EXPECT_EQ(m.nUsed, 3);
  EXPECT_NEAR(m.GeoDeclination, 19.72, 0.005);
  EXPECT_NEAR(m.GeoInclination, 45.30, 0.005);
  EXPECT_NEAR(m.geo_R, 2.977, 0.0005);
  EXPECT_NEAR(m.geoKappaMin, 57.04, 0.005);
  EXPECT_EQ(m.geoKappaMax, m.geoKappaMin);
  EXPECT_NEAR(m.Geo_a95, 13.41, 0.005);
  EXPECT_EQ(m.Geo_a95_2, m.Geo_a95);
  EXPECT_NEAR(m.StrDeclination, 19.72, 0.005);
  EXPECT_NEAR(m.Str_a95, 13.41, 0.005);
  EXPECT_TRUE(m.hasChanged);
}

TEST_P(FisherMeans, DeclinationStaysInZeroTo360) {
  const FitList list = sameInBothFrames({{350, 40}, {340, 50}});
  meanDirection m;
  GetParam()(m, list);
  EXPECT_NEAR(m.GeoDeclination, 345.44, 0.005);
  EXPECT_NEAR(m.StrDeclination, 345.44, 0.005);
}

TEST_P(FisherMeans, IdenticalDirectionsGiveAPointNotNaN) {
  // R reaches N, or passes it by rounding: kappa 1e30 and alpha95 0.
  const FitList two = sameInBothFrames({{0, 0}, {0, 0}});
  meanDirection m;
  GetParam()(m, two);
  EXPECT_EQ(m.geo_R, 2);
  EXPECT_EQ(m.geoKappaMin, 1e30);
  EXPECT_EQ(m.Geo_a95, 0);

  FitList many;
  for (int k = 0; k < 40; ++k) many.append(testsupport::makeFit({33.3, 47.7, 281.9, -12.3}));
  GetParam()(m, many);
  expectFinite(m);
  EXPECT_NEAR(m.GeoDeclination, 33.3, 1e-6);
  EXPECT_NEAR(m.StrInclination, -12.3, 1e-6);
  EXPECT_NEAR(m.Geo_a95, 0, 1e-3);
  EXPECT_NEAR(m.Str_a95, 0, 1e-3);
}

TEST_P(FisherMeans, VerticalMeanHasNoNaN) {
  const FitList list = sameInBothFrames({{0, 90}, {120, 90}, {240, 90}, {10, -90}, {0, -90}});
  meanDirection m;
  GetParam()(m, list);
  expectFinite(m);
}

TEST(FisherMean, TwoHorizontalFitsAtZeroAreExact) {
  const FitList list = sameInBothFrames({{0, 0}, {0, 0}});
  meanDirection m;
  EXPECT_TRUE(fisher(m, list));
  EXPECT_EQ(m.geo_R, 2.0);
  EXPECT_EQ(m.geoKappaMax, 1e30);
  EXPECT_EQ(m.Geo_a95, 0.0);
  EXPECT_EQ(m.type, "Fisher");
  EXPECT_EQ(m.Geo_a95_azimuth, 0.0);
}

TEST(FisherMean, WidelyScatteredFitsGetAlpha95Of90) {
  const FitList list = sameInBothFrames({{0, 10}, {120, 0}, {240, -10}, {60, 5}});
  meanDirection m;
  fisher(m, list);
  EXPECT_EQ(m.Geo_a95, 90);
  EXPECT_EQ(m.Str_a95, 90);
}

TEST(FisherMean, OppositeFitsCancelWithoutNaN) {
  const FitList list = sameInBothFrames({{10, 40}, {190, -40}});
  meanDirection m;
  EXPECT_TRUE(fisher(m, list));
  expectFinite(m);
  EXPECT_LT(m.geo_R, 1e-6);
  EXPECT_EQ(m.Geo_a95, 90);
}

TEST(FisherMean, FramesAreIndependent) {
  const FitList list = makeList({{10, 40, 100, -20}, {20, 50, 110, -30}});
  meanDirection m;
  fisher(m, list);
  EXPECT_NEAR(m.GeoDeclination, 15, 3);
  EXPECT_NEAR(m.StrDeclination, 105, 3);
  EXPECT_LT(m.StrInclination, 0);
}

TEST(FisherHemisphereMean, FoldsReversedFitWorkedExample) {
  const FitList list = sameInBothFrames({{10, 40}, {190, -40}, {20, 50}});
  meanDirection m;
  EXPECT_TRUE(fisherHemi(m, list));
  EXPECT_EQ(m.type, "Fisher Hemisphere");
  EXPECT_NEAR(m.GeoDeclination, 12.95, 0.005);
  EXPECT_NEAR(m.GeoInclination, 43.42, 0.005);
  EXPECT_NEAR(m.geo_R, 2.985, 0.0005);
  EXPECT_NEAR(m.geoKappaMin, 87.99, 0.005);
  EXPECT_NEAR(m.Geo_a95, 10.77, 0.005);
  EXPECT_NEAR(m.StrDeclination, 12.95, 0.005);
  EXPECT_NEAR(m.str_R, 2.985, 0.0005);
}

TEST(FisherHemisphereMean, WithoutReversedFitsEqualsFisher) {
  const FitList list = makeList({{10, 40, 100, -20}, {20, 50, 110, -30}, {30, 45, 95, -25}});
  meanDirection plain;
  meanDirection folded;
  fisher(plain, list);
  fisherHemi(folded, list);
  EXPECT_NEAR(folded.GeoDeclination, plain.GeoDeclination, 1e-9);
  EXPECT_NEAR(folded.GeoInclination, plain.GeoInclination, 1e-9);
  EXPECT_NEAR(folded.StrDeclination, plain.StrDeclination, 1e-9);
  EXPECT_NEAR(folded.StrInclination, plain.StrInclination, 1e-9);
  EXPECT_NEAR(folded.geo_R, plain.geo_R, 1e-12);
  EXPECT_NEAR(folded.strKappaMin, plain.strKappaMin, 1e-6);
  EXPECT_NEAR(folded.Str_a95, plain.Str_a95, 1e-9);
  EXPECT_EQ(folded.type, "Fisher Hemisphere");
}

TEST(FisherHemisphereMean, FramesFoldIndependently) {
  // Reversed in geographic coordinates only.
  const FitList list = makeList({{10, 40, 10, 40}, {190, -40, 15, 45}, {20, 50, 20, 50}});
  meanDirection m;
  fisherHemi(m, list);
  EXPECT_NEAR(m.GeoDeclination, 12.95, 0.005);
  meanDirection plain;
  fisher(plain, list);
  EXPECT_NEAR(m.StrDeclination, plain.StrDeclination, 1e-9);
  EXPECT_NEAR(m.str_R, plain.str_R, 1e-12);
}

// A fit and its own reversed copy: built from degrees with the system's constant, their plain
// resultant is a few 1e-8 long, zero to within rounding. It counts as cancelling, and both are
// folded toward the first fit: the mean is that fit's axis, with R 2 and no cone. A pair that is
// near but does not cancel folds by the sign against its plain resultant as before: both lie
// within 90 degrees of it, nothing is turned over, and the mean is the plain Fisher mean. The
// same rule holds for the hemisphere mean of fits, the folding of vectors and the combined mean
// that folds its lines with it.
struct OppositePair {
  const char* rule;
  std::pair<double, double> first, second;
  bool cancels;
};

const OppositePair kOppositePairs[] = {
    {"a fit and its reversed copy fold to the fit's axis", {10, 40}, {190, -40}, true},
    {"the reversed copy first: its own end of the axis", {190, -40}, {10, 40}, true},
    {"a declination near 360 and its copy", {359.9, -12.3}, {179.9, 12.3}, true},
    {"a steep fit and its copy", {250, 89}, {70, -89}, true},
    {"a degree apart from antipodal: no cancelling, nothing turned over",
     {10, 40},
     {190, -39},
     false},
    {"a thousandth of a degree apart: still no cancelling", {10, 40}, {190.001, -40}, false},
};

TEST(FisherHemisphereMean, AFitAndItsReversedCopyFoldToItsAxis) {
  for (const OppositePair& c : kOppositePairs) {
    SCOPED_TRACE(c.rule);
    const FitList list = sameInBothFrames({c.first, c.second});
    meanDirection m;
    ASSERT_TRUE(fisherHemi(m, list));
    expectFinite(m);
    if (c.cancels) {
      for (auto [dec, inc, R, a95] :
           {std::tuple{m.GeoDeclination, m.GeoInclination, m.geo_R, m.Geo_a95},
            std::tuple{m.StrDeclination, m.StrInclination, m.str_R, m.Str_a95}}) {
        EXPECT_NEAR(testsupport::angleBetween(testsupport::dir(dec, inc),
                                              testsupport::dir(c.first.first, c.first.second)),
                    0.0, 1e-5);
        EXPECT_NEAR(R, 2.0, 1e-12);
        EXPECT_NEAR(a95, 0.0, 1e-3) << "two fits on one axis: no cone";
      }
    } else {
      meanDirection plain;
      fisher(plain, list);
      // Angles of a resultant this short carry the rounding of its components.
      EXPECT_NEAR(m.GeoDeclination, plain.GeoDeclination, 1e-6);
      EXPECT_NEAR(m.GeoInclination, plain.GeoInclination, 1e-6);
      EXPECT_NEAR(m.StrDeclination, plain.StrDeclination, 1e-6);
      EXPECT_NEAR(m.geo_R, plain.geo_R, 1e-12);
      EXPECT_NEAR(m.str_R, plain.str_R, 1e-12);
      EXPECT_GT(m.geo_R, 1e-5);
      EXPECT_LT(m.geo_R, 0.02);
    }
  }
}

TEST(FisherHemisphereMean, AMeanDependsOnItsOwnListAlone) {
  // The directions of a mean's fits are held between its passes in a buffer that stays with the
  // thread from one call to the next: nothing of an earlier list (more fits, other directions,
  // another first fit) may reach a later mean. Two records that hold the earlier mean take the
  // later one, the first straight after the earlier list, the second straight after the later
  // list itself: they must agree to the last bit (a record keeps the fields a mean of one fit
  // or of none leaves alone, so both start from the same record).
  const FitList many = makeList({{10, 40, 100, -20},
                                 {190, -40, 280, 20},
                                 {20, 50, 110, -30},
                                 {200, -45, 290, 25},
                                 {30, 45, 95, -25},
                                 {5, 35, 90, -15, 1},
                                 {15, 55, 105, -35},
                                 {195, -50, 285, 30},
                                 {25, 42, 98, -22}});
  const struct {
    const char* name;
    FitList earlier, later;
  } orders[] = {
      {"a few fits after many", many, sameInBothFrames({{300, 20}, {120, -25}, {310, 30}})},
      {"many fits after a few", sameInBothFrames({{300, 20}, {120, -25}, {310, 30}}), many},
      {"one fit after many", many, sameInBothFrames({{250, -60}})},
      {"two opposite fits after many", many, sameInBothFrames({{10, 40}, {190, -40}})},
      {"no selected fit after many", many, makeList({{10, 40, 10, 40, 1}})},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.name);
    meanDirection afterEarlier;
    fisherHemi(afterEarlier, order.earlier);
    meanDirection afterItself = afterEarlier;
    const bool formed = fisherHemi(afterEarlier, order.later);
    EXPECT_EQ(fisherHemi(afterItself, order.later), formed);
    EXPECT_EQ(afterEarlier.type, afterItself.type);
    for (auto field :
         {&meanDirection::nUsed, &meanDirection::GeoDeclination, &meanDirection::GeoInclination,
          &meanDirection::StrDeclination, &meanDirection::StrInclination, &meanDirection::geo_R,
          &meanDirection::str_R, &meanDirection::geoKappaMin, &meanDirection::geoKappaMax,
          &meanDirection::strKappaMin, &meanDirection::strKappaMax, &meanDirection::Geo_a95,
          &meanDirection::Geo_a95_2, &meanDirection::Str_a95, &meanDirection::Str_a95_2})
      EXPECT_EQ(afterEarlier.*field, afterItself.*field);
  }
}

// ---- folding a list of vectors ----

TEST(AutoReverse, NoVectorGivesZero) {
  const std::vector<myVector> onlyPlaceholder(1);
  const myVector r = autoReverse(onlyPlaceholder);
  EXPECT_EQ(r.length(), 0.0);
  EXPECT_EQ(autoReverse({}).length(), 0.0);
}

TEST(AutoReverse, OneVectorIsItself) {
  const std::vector<myVector> v = {testsupport::vec(99, 99, 99), testsupport::vec(1, 2, 3)};
  testsupport::expectNear(autoReverse(v), testsupport::vec(1, 2, 3), 0);
}

TEST(AutoReverse, VectorAndItsOppositeFoldTowardTheFirst) {
  // Exactly opposite: the plain resultant is zero, and both go to the first's end.
  const std::vector<myVector> v = {{}, testsupport::vec(1, 2, 3), testsupport::vec(-1, -2, -3)};
  testsupport::expectNear(autoReverse(v), testsupport::vec(2, 4, 6), 0);
}

TEST(AutoReverse, AVectorAndItsReversedCopyFoldToItsAxis) {
  for (const OppositePair& c : kOppositePairs) {
    SCOPED_TRACE(c.rule);
    const myVector first = testsupport::dir(c.first.first, c.first.second);
    const myVector second = testsupport::dir(c.second.first, c.second.second);
    const myVector r = autoReverse(std::vector<myVector>{{}, first, second});
    if (c.cancels) {
      EXPECT_NEAR(r.length(), 2.0, 1e-12);
      EXPECT_NEAR(testsupport::angleBetween(r, first), 0.0, 1e-5);
    } else {
      testsupport::expectNear(r, first + second, 1e-15);
    }
  }
}

TEST(AutoReverse, TheCombinedMeanOfAFitAndItsReversedCopyIsItsAxis) {
  // The combined mean folded into one hemisphere starts from the folded lines.
  for (const OppositePair& c : kOppositePairs) {
    SCOPED_TRACE(c.rule);
    const FitList list = sameInBothFrames({c.first, c.second});
    meanDirection m;
    ASSERT_TRUE(MeanStats::fishLinePl(m, list, true, false));
    expectFinite(m);
    if (c.cancels) {
      EXPECT_NEAR(testsupport::angleBetween(testsupport::dir(m.GeoDeclination, m.GeoInclination),
                                            testsupport::dir(c.first.first, c.first.second)),
                  0.0, 1e-5);
      EXPECT_NEAR(m.geo_R, 2.0, 1e-12);
      EXPECT_NEAR(m.str_R, 2.0, 1e-12);
    } else {
      EXPECT_LT(m.geo_R, 0.02) << "nothing turned over";
    }
  }
}

TEST(AutoReverse, FoldsReversedVectorsAndLeavesTheArrayAlone) {
  using testsupport::dir;
  const std::vector<myVector> v = {testsupport::vec(5, 5, 5), dir(10, 40), dir(190, -40),
                                   dir(20, 50)};
  const std::vector<myVector> before = v;
  const myVector r = autoReverse(v);
  EXPECT_NEAR(r.length(), 2.985, 0.0005);
  EXPECT_NEAR(r.declination(), 12.95, 0.005);
  EXPECT_NEAR(r.inclination(), 43.42, 0.005);
  for (std::size_t k = 0; k < v.size(); ++k) testsupport::expectNear(v[k], before[k], 0);
}

// ---- the sense between two angles along a circle ----

TEST(PolarityOfPhisOriginal, SenseFromOneAngleToAnother) {
  struct Case {
    double a, b;
    int sense;
  } cases[] = {
      {10, 100, 1},  {100, 10, -1}, {10, 200, -1}, {350, 10, 1},  // d = -340
      {-10, 20, 1},                                               // a becomes 350, d = -330
      {10, 190, 1},                                               // d = 180 exactly
      {10, 10, -1},                                               // d = 0
      {370, 10, -1},                                              // a becomes 10
      {0, 360, -1},                                               // 360 stays 360: d = 360
      {360, 0, 1},                                                // d = -360
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeanStats::polarityOfPhis_original(c.a, c.b), c.sense) << c.a << " " << c.b;
    EXPECT_EQ(MeanStats::polarityOfPhis_original(c.a, c.b), Utilities::polarityOfPhis(c.a, c.b));
  }
}
