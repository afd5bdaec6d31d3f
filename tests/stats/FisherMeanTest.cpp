#include "stats/FisherMean.h"

#include "FitListHelpers.h"
#include "core/Angles.h"
#include "core/SeededRandom.h"
#include "stats/CombinedMean.h"
#include "support/VectorHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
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
// near but does not cancel has a plain resultant at right angles to its axis, toward which both
// fits point; it is folded onto its axis all the same, at the first fit's end: the mean lies
// along first - second, with R its length. The same rule holds for the hemisphere mean of fits,
// the folding of vectors and the combined mean that folds its lines with it.
struct OppositePair {
  const char* rule;
  std::pair<double, double> first, second;
  bool cancels;

  myVector axis() const {
    return testsupport::dir(first.first, first.second) -
           testsupport::dir(second.first, second.second);
  }
};

const OppositePair kOppositePairs[] = {
    {"a fit and its reversed copy fold to the fit's axis", {10, 40}, {190, -40}, true},
    {"the reversed copy first: its own end of the axis", {190, -40}, {10, 40}, true},
    {"a declination near 360 and its copy", {359.9, -12.3}, {179.9, 12.3}, true},
    {"a steep fit and its copy", {250, 89}, {70, -89}, true},
    {"a degree apart from antipodal: no cancelling, folded onto the axis",
     {10, 40},
     {190, -39},
     false},
    {"a thousandth of a degree apart: no cancelling, folded onto the axis",
     {10, 40},
     {190.001, -40},
     false},
};

TEST(FisherHemisphereMean, AFitAndItsReversedCopyFoldToItsAxis) {
  for (const OppositePair& c : kOppositePairs) {
    SCOPED_TRACE(c.rule);
    const FitList list = sameInBothFrames({c.first, c.second});
    meanDirection m;
    ASSERT_TRUE(fisherHemi(m, list));
    expectFinite(m);
    for (auto [dec, inc, R, a95] :
         {std::tuple{m.GeoDeclination, m.GeoInclination, m.geo_R, m.Geo_a95},
          std::tuple{m.StrDeclination, m.StrInclination, m.str_R, m.Str_a95}}) {
      EXPECT_NEAR(testsupport::angleBetween(testsupport::dir(dec, inc), c.axis()), 0.0, 1e-5);
      EXPECT_NEAR(R, c.axis().length(), 1e-12);
      if (c.cancels) {
        EXPECT_NEAR(R, 2.0, 1e-12);
        EXPECT_NEAR(a95, 0.0, 1e-3) << "two fits on one axis: no cone";
      }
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
    testsupport::expectNear(r, c.axis(), 1e-15);
    if (c.cancels) {
      EXPECT_NEAR(r.length(), 2.0, 1e-12);
      EXPECT_NEAR(testsupport::angleBetween(r, first), 0.0, 1e-5);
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
    for (auto [dec, inc, R] : {std::tuple{m.GeoDeclination, m.GeoInclination, m.geo_R},
                               std::tuple{m.StrDeclination, m.StrInclination, m.str_R}}) {
      EXPECT_NEAR(testsupport::angleBetween(testsupport::dir(dec, inc), c.axis()), 0.0, 1e-5);
      EXPECT_NEAR(R, c.axis().length(), 1e-12);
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

// ---- normal and reversed fits in balance ----

// Where normal and reversed fits balance, their plain resultant is short and lies across their
// axis: every fit points toward it. Every statistic that folds must still end on the axis, with
// the resultant of the fits each turned into one hemisphere by its known polarity (computed here
// on its own). It ends toward the fits' plain resultant, whatever the order of the fits: at the
// end of the polarity whose fits have the longer resultant. Only where the two polarities'
// resultants are equally long (one normal and one reversed fit) does the plain resultant stand
// at right angles to the axis, and there the first fit decides. The statistics that do not fold
// keep every fit as it is. A set with one polarity in the majority folds as it always did.

namespace {

// A line fit of a polarised set: geographic direction and polarity (+1 normal, -1 reversed).
struct PolarFit {
  double dec, inc;
  int polarity;
};

// How a set's tilt-corrected directions come from its geographic ones.
enum class TiltFrame {
  Turned,        // every direction turned 35 degrees about the east axis: the same balance
  FoldedByHand,  // each reversed fit by its antipode: one polarity alone
};

struct BalanceCase {
  const char* rule;
  std::vector<PolarFit> fits;
  TiltFrame tilt = TiltFrame::Turned;
  // The two polarities' resultants are equally long: the first fit decides the end.
  bool polaritiesTie = false;
};

const std::vector<PolarFit> kThreeAndThree = {{13.5, 40, 1},      {17.5, 43, 1},
                                              {10.5, 37, 1},      {187.5, -34.5, -1},
                                              {181.5, -40.5, -1}, {188.5, -42.5, -1}};

const BalanceCase kBalanceCases[] = {
    {"1+1: a reversed fit 0.4 degrees off the normal one's antipode",
     {{10, 40, 1}, {190.4, -40, -1}},
     TiltFrame::Turned,
     true},
    {"1+1, the reversed fit first: the mean at its end",
     {{190.4, -40, -1}, {10, 40, 1}},
     TiltFrame::Turned,
     true},
    {"1+1 a twentieth of a degree past right angles: still the first fit's end",
     {{10, 40, 1}, {10, -50.05, -1}},
     TiltFrame::Turned,
     true},
    {"2+2", {{10, 40, 1}, {18, 46, 1}, {190.3, -40.2, -1}, {198.2, -45.9, -1}}},
    {"2+2 alternating from a reversed fit",
     {{190.3, -40.2, -1}, {10, 40, 1}, {198.2, -45.9, -1}, {18, 46, 1}}},
    {"3+3", kThreeAndThree},
    {"3+3 in geographic coordinates, one polarity tilt-corrected: frames fold on their own",
     kThreeAndThree, TiltFrame::FoldedByHand},
    {"3+2: one polarity in the majority folds as it always did",
     {{13.5, 40, 1}, {17.5, 43, 1}, {10.5, 37, 1}, {187.5, -34.5, -1}, {181.5, -40.5, -1}}},
    {"5 down and 4 up, scattered: the end of the five",
     {{350.9, 36.9, 1},
      {44.0, 48.1, 1},
      {181.0, 61.6, 1},
      {148.7, 60.9, 1},
      {36.3, 54.7, 1},
      {99.4, -71.8, -1},
      {64.7, -65.1, -1},
      {119.8, -64.3, -1},
      {108.4, -47.8, -1}}},
    {"2+1 lines far apart: the end of the two",
     {{117.8, -17.9, 1}, {107.2, -10.4, 1}, {15.2, 12.4, -1}}},
};

// The orders in which a set's fits are listed: as the case lists them, reversed, and shuffled by
// a fixed seed. Each puts another fit first.
enum class FitOrder { AsListed, Reversed, Shuffled };

const std::pair<FitOrder, const char*> kOrders[] = {{FitOrder::AsListed, "as listed"},
                                                    {FitOrder::Reversed, "reversed"},
                                                    {FitOrder::Shuffled, "shuffled"}};

// The items in the given order; the shuffle is Fisher and Yates' with a seeded generator.
template <class T>
std::vector<T> inOrder(std::vector<T> items, FitOrder order) {
  if (order == FitOrder::Reversed) std::reverse(items.begin(), items.end());
  if (order == FitOrder::Shuffled) {
    SeededRandom random(73);
    for (std::size_t k = items.size(); k > 1; --k)
      std::swap(items[k - 1], items[static_cast<std::size_t>(random.next() * k)]);
  }
  return items;
}

myVector turnedAboutEast(const myVector& v) {
  const double t = 35.0 * Utilities::kDegToRad;
  return testsupport::vec(v.x * std::cos(t) + v.z * std::sin(t), v.y,
                          -v.x * std::sin(t) + v.z * std::cos(t));
}

// A set's line fits in one order, and in each frame (0 geographic, 1 tilt-corrected) the unit
// vectors of the stored directions with their polarities.
struct PolarSet {
  FitList lines;
  std::array<std::vector<myVector>, 2> unit;
  std::array<std::vector<int>, 2> polarity;
  bool polaritiesTie;

  PolarSet(const BalanceCase& c, FitOrder order) : polaritiesTie(c.polaritiesTie) {
    for (const PolarFit& f : inOrder(c.fits, order)) {
      const myVector g = testsupport::dir(f.dec, f.inc);
      const bool turned = c.tilt == TiltFrame::Turned;
      const myVector t = turned ? turnedAboutEast(g) : static_cast<double>(f.polarity) * g;
      const LSQStep fit = testsupport::makeFit({f.dec, f.inc, t.declination(), t.inclination()});
      lines.append(fit);
      unit[0].push_back(testsupport::dir(fit.geoDec, fit.geoInc));
      unit[1].push_back(testsupport::dir(fit.strDec, fit.strInc));
      polarity[0].push_back(f.polarity);
      polarity[1].push_back(turned ? f.polarity : 1);
    }
  }
  // The resultant of the fits as they are.
  myVector plain(int frame) const {
    myVector s;
    for (const myVector& u : unit[frame]) s = s + u;
    return s;
  }
  // The resultant of the fits each turned by its polarity, at the end toward their plain
  // resultant; where both polarities' resultants are equally long, at the end of the first fit.
  myVector folded(int frame) const {
    myVector s;
    for (std::size_t k = 0; k < unit[frame].size(); ++k)
      s = s + static_cast<double>(polarity[frame][k]) * unit[frame][k];
    const bool bothPolarities = std::count(polarity[frame].begin(), polarity[frame].end(), -1) > 0;
    const myVector& toward = polaritiesTie && bothPolarities ? unit[frame].front() : plain(frame);
    return s.dot(toward) < 0.0 ? -s : s;
  }
};

// A plane fit whose circle holds, in each frame, both the folded and the plain resultant of a
// set's lines, and whose arc runs between them with 5 degrees to spare at either end. Its point
// is then the mean's own direction, folded or not, and it adds exactly 1 to the doubled
// resultant: R gains 1/2.
LSQStep planeThroughBothMeans(const PolarSet& set) {
  LSQStep plane = testsupport::makeFit({0, 0, 0, 0, 2, "P"});
  for (int frame : {0, 1}) {
    const myVector f = set.folded(frame).unit();
    const myVector l = set.plain(frame).unit();
    myVector across = f.cross(l);
    // One polarity alone: both resultants on one line.
    if (across.length() < 1e-6) across = f.cross(testsupport::vec(0, 0, 1));
    const myVector pole = across.unit();
    const myVector stored = testsupport::dir(pole.declination(), pole.inclination());
    const double a = Utilities::g2phi(f, stored) / Utilities::kDegToRad;
    const double b = Utilities::g2phi(l, stored) / Utilities::kDegToRad;
    const double turn = std::remainder(b - a, 360.0);
    EXPECT_LT(std::fabs(turn), 170.0) << "an arc of the fixture runs the short way";
    const double spare = turn >= 0 ? 5.0 : -5.0;
    (frame == 0 ? plane.geoDec : plane.strDec) = pole.declination();
    (frame == 0 ? plane.geoInc : plane.strInc) = pole.inclination();
    (frame == 0 ? plane.geoPhiStart : plane.strPhiStart) = a - spare;
    (frame == 0 ? plane.geoPhiEnd : plane.strPhiEnd) = a + turn + spare;
  }
  return plane;
}

// Each kind of mean the rule concerns: the statistics that fold the fits into one hemisphere
// (the folding of vectors itself among them, no Fisher kind), and those that take every fit as
// it is.
using testsupport::FisherKind;
using MeanKind = std::optional<FisherKind>;
constexpr MeanKind kAutoReverse = std::nullopt;

struct KindRow {
  MeanKind kind;
  const char* type;  // the name the mean gets; empty for the folding of vectors
  bool folds;
  bool plane;  // the lines with a plane fit, or the lines alone
};

const KindRow kKinds[] = {
    {FisherKind::Hemisphere, "Fisher Hemisphere", true, false},
    {FisherKind::HemispLinePlane, "Fisher Hemisp. Line+Plane", true, true},
    {FisherKind::HemispLinePlane, "Fisher Hemisp. Line+Plane", true, false},
    {FisherKind::HemispLineArc, "Fisher Hemisp. Line+Arc", true, true},
    {FisherKind::HemispLineArc, "Fisher Hemisp. Line+Arc", true, false},
    {kAutoReverse, "", true, false},
    {FisherKind::Fisher, "Fisher", false, false},
    {FisherKind::LinePlane, "Fisher Line+Plane", false, true},
    {FisherKind::LineArc, "Fisher Line+Arc", false, true},
};

// What a kind of mean gives for a list: in each frame a vector along the mean, as long as R.
struct KindResult {
  std::array<myVector, 2> resultant;
  double nUsed = 0.0;
  std::string type;
};

KindResult meanOfKind(MeanKind kind, const FitList& list) {
  KindResult r;
  if (kind == kAutoReverse) {
    for (int frame : {0, 1}) {
      std::vector<myVector> vectors(1);
      for (long long k = 1; k <= list.numLSQ(); ++k) {
        const LSQStep& f = list.fit(k);
        vectors.push_back(frame == 0 ? testsupport::dir(f.geoDec, f.geoInc)
                                     : testsupport::dir(f.strDec, f.strInc));
      }
      r.resultant[frame] = autoReverse(vectors);
    }
    r.nUsed = static_cast<double>(list.numLSQ());
    return r;
  }
  meanDirection m;
  EXPECT_TRUE(testsupport::fisherMeanOf(*kind, m, list));
  r.resultant[0] = m.geo_R * testsupport::dir(m.GeoDeclination, m.GeoInclination);
  r.resultant[1] = m.str_R * testsupport::dir(m.StrDeclination, m.StrInclination);
  r.nUsed = m.nUsed;
  r.type = m.type;
  return r;
}

}  // namespace

TEST(BalancedPolarities, EveryFoldingMeanEndsOnTheAxisTowardThePlainResultantInEveryOrder) {
  for (const BalanceCase& c : kBalanceCases) {
    for (const auto& [order, orderName] : kOrders) {
      const PolarSet set(c, order);
      FitList withPlane = set.lines;
      withPlane.append(planeThroughBothMeans(set));
      const double lines = static_cast<double>(c.fits.size());
      for (const KindRow& k : kKinds) {
        SCOPED_TRACE(std::string(c.rule) + ", " + orderName + " / " +
                     (*k.type ? k.type : "autoReverse") + (k.plane ? " with a plane" : ""));
        const KindResult r = meanOfKind(k.kind, k.plane ? withPlane : set.lines);
        EXPECT_EQ(r.type, k.type);
        EXPECT_EQ(r.nUsed, lines + (k.plane ? 0.5 : 0.0));
        for (int frame : {0, 1}) {
          SCOPED_TRACE(frame == 0 ? "geographic" : "tilt-corrected");
          const myVector expected = k.folds ? set.folded(frame) : set.plain(frame);
          EXPECT_NEAR(r.resultant[frame].length(), expected.length() + (k.plane ? 0.5 : 0.0), 1e-7);
          // A plane's point goes from pass to pass in degrees: next to a short plain resultant
          // its rounding turns the mean by a few 1e-6 radians.
          EXPECT_LT(testsupport::angleBetween(r.resultant[frame], expected), 1e-3);
        }
      }
    }
  }
}

// Fisher-distributed samples drawn by a seeded generator: lines about 10/40 and about its
// antipode, normal and reversed in turn while both last. For every seed each folding mean ends
// on the fold by the known polarities: its R is that resultant's length, its direction that
// resultant's, at either end, well inside the cone that the sample's own scatter allows about
// the axis. The same fits reversed and shuffled give the same mean, at the same end; where one
// polarity has more fits, the mean lies toward it.
TEST(BalancedPolarities, SampledSetsFoldOnTheirAxisAtOneEndInEveryOrder) {
  const myVector axis = testsupport::dir(10, 40);
  const struct {
    int normal, reversed;
    double kappa;
  } samples[] = {{2, 2, 30}, {4, 4, 30}, {10, 10, 30}, {2, 2, 100}, {4, 4, 100},
                 {2, 1, 30}, {5, 3, 30}, {8, 7, 100},  {3, 2, 10},  {6, 5, 15}};
  const std::pair<MeanKind, const char*> folding[] = {
      {FisherKind::Hemisphere, "Fisher Hemisphere"},
      {kAutoReverse, "autoReverse"},
      {FisherKind::HemispLinePlane, "Fisher Hemisp. Line+Plane of lines alone"},
      {FisherKind::HemispLineArc, "Fisher Hemisp. Line+Arc of lines alone"}};
  for (const auto& s : samples) {
    const double n = s.normal + s.reversed;
    // Five times the angular deviation of the mean of n directions of this precision.
    const double cone = 5.0 * 81.0 / std::sqrt(s.kappa * n);
    const myVector majority = s.normal > s.reversed ? axis : -axis;
    for (const auto& [kind, name] : folding) {
      int wrong = 0;
      std::string firstWrong;
      auto fault = [&](std::uint64_t seed, const char* order, const std::string& what) {
        if (wrong++ == 0) firstWrong = "seed " + std::to_string(seed) + " " + order + ": " + what;
      };
      for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        std::vector<std::pair<myVector, double>> drawn;  // direction and polarity
        for (int k = 0, normal = 0, reversed = 0; k < n; ++k) {
          const bool isNormal = reversed == s.reversed || (normal < s.normal && normal <= reversed);
          (isNormal ? normal : reversed)++;
          const double polarity = isNormal ? 1.0 : -1.0;
          drawn.emplace_back(testsupport::fisherAbout(polarity * axis, s.kappa, random), polarity);
        }
        std::array<myVector, 2> asListed;
        for (const auto& [order, orderName] : kOrders) {
          FitList list;
          myVector folded;
          for (const auto& [v, polarity] : inOrder(drawn, order)) {
            const LSQStep fit = testsupport::makeFit(
                {v.declination(), v.inclination(), v.declination(), v.inclination()});
            list.append(fit);
            folded = folded + polarity * testsupport::dir(fit.geoDec, fit.geoInc);
          }
          const KindResult r = meanOfKind(kind, list);
          if (order == FitOrder::AsListed) asListed = r.resultant;
          for (int frame : {0, 1}) {
            const myVector& mean = r.resultant[frame];
            const double offFold = std::min(testsupport::angleBetween(mean, folded),
                                            testsupport::angleBetween(mean, -folded));
            const double offAxis = std::min(testsupport::angleBetween(mean, axis),
                                            testsupport::angleBetween(mean, -axis));
            if (std::fabs(mean.length() - folded.length()) > 1e-9 || offFold > 1e-4 ||
                offAxis > cone)
              fault(seed, orderName,
                    "R " + std::to_string(mean.length()) + " for " +
                        std::to_string(folded.length()) + ", " + std::to_string(offFold) +
                        " degrees off the fold, " + std::to_string(offAxis) + " off the axis");
            // Only the sums' rounding differs from one order to the next. The chord between the
            // unit vectors, as an angle in radians: an arc cosine cannot tell below 2e-8.
            const double offListed = (mean.unit() - asListed[frame].unit()).length();
            if (offListed > 1e-9)
              fault(seed, orderName,
                    std::to_string(offListed) +
                        " apart from the mean as listed (chord of the unit vectors)");
            if (s.normal != s.reversed && mean.dot(majority) < 0.0)
              fault(seed, orderName, "the mean at the end of the fewer fits");
          }
        }
      }
      EXPECT_EQ(wrong, 0) << name << ", " << s.normal << "+" << s.reversed << " at kappa "
                          << s.kappa << "; first " << firstWrong;
    }
  }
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
