// Bingham and non-parametric means of a site's fits, end to end from a fit list: the
// gathering, the choice and turning of the mean axis, the concentrations or cone, the ellipse.
#include "core/FitList.h"
#include "core/LSQStep.h"
#include "core/meanDirection.h"
#include "stats/Bingham.h"
#include "stats/FitListHelpers.h"
#include "stats/NonParametric.h"
#include "support/VectorHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::FitValues;

// The three fit sets of the reference script: six selected lines about (20, 46), one of them
// reversed, and a shown line that must not count; five planes (poles, with type letters in
// both cases) sharing a direction near (53, 32); three lines with two of those planes.
const std::vector<FitValues> kLinesSet = {{10, 40, 15, 32, 2, "L"},  {25, 50, 31, 44, 2, "L"},
                                          {18, 38, 22, 30, 2, "L"},  {30, 47, 37, 40, 2, "L"},
                                          {15, 55, 23, 48, 2, "L"},  {202, -44, 208, -37, 2, "L"},
                                          {100, 10, 100, 10, 1, "L"}};
const std::vector<FitValues> kPlanesSet = {{130, 5, 138, 11, 2, "P"},
                                           {310, 52, 322, 55, 2, "p"},
                                           {186, 35, 195, 38, 2, "C"},
                                           {100, -40, 105, -33, 2, "P"},
                                           {252, 57, 262, 58, 2, "c"}};
const std::vector<FitValues> kMixedSet = {{42, 28, 50, 22, 2, "L"},
                                          {35, 35, 44, 30, 2, "L"},
                                          {48, 24, 55, 17, 2, "L"},
                                          {130, 5, 138, 11, 2, "P"},
                                          {310, 52, 322, 55, 2, "p"}};

FitList listOf(std::initializer_list<FitValues> values) {
  return testsupport::makeList(values);
}

FitList listOf(const std::vector<FitValues>& values) {
  FitList list;
  for (const FitValues& v : values) list.append(testsupport::makeFit(v));
  return list;
}

enum SetName { kLines, kPlanes, kMixed };

FitList fitSet(SetName set) {
  switch (set) {
    case kLines:
      return listOf(kLinesSet);
    case kPlanes:
      return listOf(kPlanesSet);
    case kMixed:
      break;
  }
  return listOf(kMixedSet);
}

// Whether the mean is turned toward the fits, or keeps the sign of the decomposition (a mean of
// planes, or lines with planes without a line), whose sign no rule fixes.
enum Polarity { kDirected, kAxis };

struct FrameValues {
  double dec, inc, kappaMax, kappaMin, a95, a95_2, azimuth, R;
};

struct MeanCase {
  SetName set;
  long long kind;
  const char* type;
  Polarity polarity;
  double nUsed;
  FrameValues geo, str;
};

myVector unitOf(double dec, double inc) {
  myVector v;
  v.load(dec, inc);
  return v;
}

void expectFrame(const FrameValues& want, Polarity polarity, double dec, double inc,
                 double kappaMax, double kappaMin, double a95, double a95_2, double azimuth,
                 double R) {
  if (polarity == kDirected) {
    EXPECT_NEAR(dec, want.dec, 1e-7);
    EXPECT_NEAR(inc, want.inc, 1e-7);
  } else {
    // The same axis, pointing either way.
    const double c = unitOf(dec, inc).dot(unitOf(want.dec, want.inc));
    EXPECT_NEAR(std::fabs(c), 1.0, 1e-12) << dec << ", " << inc;
  }
  EXPECT_NEAR(kappaMax, want.kappaMax, 1e-7 * std::fmax(1.0, std::fabs(want.kappaMax)));
  EXPECT_NEAR(kappaMin, want.kappaMin, 1e-7 * std::fmax(1.0, std::fabs(want.kappaMin)));
  EXPECT_NEAR(a95, want.a95, 1e-7);
  EXPECT_NEAR(a95_2, want.a95_2, 1e-7);
  EXPECT_NEAR(azimuth, want.azimuth, 1e-7);
  EXPECT_NEAR(R, want.R, 1e-9);
}

void expectMean(const MeanCase& c, const meanDirection& m) {
  EXPECT_EQ(m.type, c.type);
  EXPECT_EQ(m.nUsed, c.nUsed);
  {
    SCOPED_TRACE("geographic");
    expectFrame(c.geo, c.polarity, m.GeoDeclination, m.GeoInclination, m.geoKappaMax, m.geoKappaMin,
                m.Geo_a95, m.Geo_a95_2, m.Geo_a95_azimuth, m.geo_R);
  }
  {
    SCOPED_TRACE("tilt-corrected");
    expectFrame(c.str, c.polarity, m.StrDeclination, m.StrInclination, m.strKappaMax, m.strKappaMin,
                m.Str_a95, m.Str_a95_2, m.Str_a95_azimuth, m.str_R);
  }
}

// Computed once by tests/stats/eigen_statistics_reference.py (--cpp), an independent plain
// Python working of the statistics: its own Jacobi solver, the Bingham tables read from their
// source, the bilinear look-up, the Bingham half-angles sqrt(5.99) / (sqrt(2|p|) 0.01745329242),
// the cone of the moment sums and the ellipse azimuth, each from its formula.
// Columns per frame: declination, inclination, KappaMax (k1), KappaMin (k2), a95, a95_2,
// ellipse azimuth, R.
const MeanCase kBinghamCases[] = {
    {kLines,
     0,
     "Bingham Line",
     kDirected,
     6,
     {19.868797323, 45.8518217296, -96.0353692327, -44.2037827193, 4.17637161989, 6.17510511971,
      153.207850241, 5.90089401424},
     {25.7699628387, 38.7219028232, -91.3284122897, -31.5295332214, 4.29381297942, 7.34711083672,
      141.564518064, 5.87200262759}},
    {kPlanes,
     0,
     "Bingham Line",
     kDirected,
     5,
     {279.594103382, 47.729733893, -14.8316129649, -1.39578985615, 14.8902002659, 67.7301424229,
      51.7973496331, 3.17513382436},
     {283.48329662, 48.8821268222, -10.022882768, -1.30104575658, 18.742671982, 73.5395348456,
      50.2576618906, 3.06327163232}},
    {kMixed,
     0,
     "Bingham Line",
     kDirected,
     5,
     {34.0552561105, 35.4006245595, -7.82940713222, -1.61177344379, 21.1870834862, 60.8917230677,
      74.5199349084, 3.14757194395},
     {45.3100249529, 29.5683529286, -5.70953552208, -1.80924435488, 25.5538072913, 56.0083325275,
      73.5265201352, 3.12316230322}},
    {kLines,
     1,
     "Bingham Plane",
     kAxis,
     6,
     {89.9516957409, -18.2979459985, -96.0353692327, -44.2037827193, 4.17637161989, 71.9633283471,
      49.0913205029, 5.90089401424},
     {89.3688426327, -29.0119921275, -91.3284122897, -31.5295332214, 4.29381297942, 51.3723108974,
      45.6676096439, 5.87200262759}},
    {kPlanes,
     1,
     "Bingham Plane",
     kAxis,
     5,
     {52.8304709156, 31.908925057, -14.8316129649, -1.39578985615, 14.8902002659, 22.4313534092,
      119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, -10.022882768, -1.30104575658, 18.742671982, 28.4259279351,
      119.165004046, 3.06327163232}},
    {kMixed,
     1,
     "Bingham Plane",
     kAxis,
     5,
     {188.503490012, 51.7717259699, -7.82940713222, -1.61177344379, 21.1870834862, 37.0447628857,
      110.58419298, 3.14757194395},
     {194.377594782, 56.5185648303, -5.70953552208, -1.80924435488, 25.5538072913, 52.7845629631,
      116.556742561, 3.12316230322}},
    {kLines,
     2,
     "Bingham Line + Plane",
     kDirected,
     6,
     {19.868797323, 45.8518217296, -60.5412473741, -0.0109542572585, 5.26004014507, 5.27700717058,
      153.207850241, 5.96876150918},
     {25.7699628387, 38.7219028232, -46.8759622728, -0.0198319129931, 5.99336849053, 6.02687456217,
      141.564518064, 5.96715151479}},
    {kPlanes,
     2,
     "Bingham Line + Plane",
     kAxis,
     5,
     {52.8304709156, 31.908925057, -14.8316129649, -1.39578985615, 14.8902002659, 22.4313534092,
      119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, -10.022882768, -1.30104575658, 18.742671982, 28.4259279351,
      119.165004046, 3.06327163232}},
    {kMixed,
     2,
     "Bingham Line + Plane",
     kDirected,
     5,
     {43.8180079408, 24.7973908853, -26.227710814, -0.590687643658, 9.30031798217, 10.9329274122,
      159.185557061, 4.48648258799},
     {50.9324503681, 18.5838581496, -27.5277377855, -0.450657883624, 9.20597399203, 10.4115748063,
      161.673938104, 4.35967239857}},
    {kLines,
     4,
     "Bingham best as line",
     kDirected,
     6,
     {19.868797323, 45.8518217296, -96.0353692327, -44.2037827193, 4.17637161989, 6.17510511971,
      153.207850241, 5.90089401424},
     {25.7699628387, 38.7219028232, -91.3284122897, -31.5295332214, 4.29381297942, 7.34711083672,
      141.564518064, 5.87200262759}},
    {kPlanes,
     4,
     "Bingham best as plane",
     kAxis,
     5,
     {52.8304709156, 31.908925057, -14.8316129649, -1.39578985615, 14.8902002659, 22.4313534092,
      119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, -10.022882768, -1.30104575658, 18.742671982, 28.4259279351,
      119.165004046, 3.06327163232}},
    {kMixed,
     4,
     "Bingham best as line",
     kDirected,
     5,
     {34.0552561105, 35.4006245595, -7.82940713222, -1.61177344379, 21.1870834862, 60.8917230677,
      74.5199349084, 3.14757194395},
     {45.3100249529, 29.5683529286, -5.70953552208, -1.80924435488, 25.5538072913, 56.0083325275,
      73.5265201352, 3.12316230322}},
};

const MeanCase kNonParametricCases[] = {
    {kLines,
     0,
     "Non-Parametric Line",
     kDirected,
     6,
     {19.868797323, 45.8518217296, 0, 0, 4.17960915912, 6.20820958277, 153.207850241,
      5.90089401424},
     {25.7699628387, 38.7219028232, 0, 0, 4.30130503337, 7.40471301574, 141.564518064,
      5.87200262759}},
    {kPlanes,
     0,
     "Non-Parametric Line",
     kDirected,
     5,
     {279.594103382, 47.729733893, 0, 0, 14.9985580224, 90, 51.7973496331, 3.17513382436},
     {283.48329662, 48.8821268222, 0, 0, 19.034210045, 90, 50.2576618906, 3.06327163232}},
    {kMixed,
     0,
     "Non-Parametric Line",
     kDirected,
     5,
     {34.0552561105, 35.4006245595, 0, 0, 1.8441368511, 51.7168219056, 74.5199349084,
      3.14757194395},
     {45.3100249529, 29.5683529286, 0, 0, 3.22419026736, 45.1440059779, 73.5265201352,
      3.12316230322}},
    {kLines,
     1,
     "Non-Parametric Plane",
     kAxis,
     6,
     {89.9516957409, -18.2979459985, 0, 0, 2.9014587159, 90, 49.0913205029, 5.90089401424},
     {89.3688426327, -29.0119921275, 0, 0, 3.80621926481, 59.2226389523, 45.6676096439,
      5.87200262759}},
    {kPlanes,
     1,
     "Non-Parametric Plane",
     kAxis,
     5,
     {52.8304709156, 31.908925057, 0, 0, 14.3508577711, 27.407033527, 119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, 0, 0, 20.157347459, 31.0846350228, 119.165004046,
      3.06327163232}},
    {kMixed,
     1,
     "Non-Parametric Plane",
     kAxis,
     5,
     {188.503490012, 51.7717259699, 0, 0, 10.3432705322, 90, 110.58419298, 3.14757194395},
     {194.377594782, 56.5185648303, 0, 0, 9.5317475597, 90, 116.556742561, 3.12316230322}},
    {kLines,
     2,
     "Non-Parametric Line + Plane",
     kDirected,
     12,
     {19.868797323, 45.8518217296, 0, 0, 4.17960915912, 6.20820958277, 153.207850241,
      5.96876150918},
     {25.7699628387, 38.7219028232, 0, 0, 4.30130503337, 7.40471301574, 141.564518064,
      5.96715151479}},
    {kPlanes,
     2,
     "Non-Parametric Line + Plane",
     kAxis,
     5,
     {52.8304709156, 31.908925057, 0, 0, 14.3508577711, 27.407033527, 119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, 0, 0, 20.157347459, 31.0846350228, 119.165004046,
      3.06327163232}},
    {kMixed,
     2,
     "Non-Parametric Line + Plane",
     kDirected,
     8,
     {43.8180079408, 24.7973908853, 0, 0, 3.64912189752, 21.8135489815, 159.185557061,
      4.48648258799},
     {50.9324503681, 18.5838581496, 0, 0, 4.24262527455, 18.9663660989, 161.673938104,
      4.35967239857}},
    {kLines,
     4,
     "Non-Parametric best as line",
     kDirected,
     6,
     {19.868797323, 45.8518217296, 0, 0, 4.17960915912, 6.20820958277, 153.207850241,
      5.90089401424},
     {25.7699628387, 38.7219028232, 0, 0, 4.30130503337, 7.40471301574, 141.564518064,
      5.87200262759}},
    {kPlanes,
     4,
     "Non-Parametric best as plane",
     kAxis,
     5,
     {52.8304709156, 31.908925057, 0, 0, 14.3508577711, 27.407033527, 119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, 0, 0, 20.157347459, 31.0846350228, 119.165004046,
      3.06327163232}},
    {kMixed,
     4,
     "Non-Parametric best as line",
     kDirected,
     5,
     {34.0552561105, 35.4006245595, 0, 0, 1.8441368511, 51.7168219056, 74.5199349084,
      3.14757194395},
     {45.3100249529, 29.5683529286, 0, 0, 3.22419026736, 45.1440059779, 73.5265201352,
      3.12316230322}},
};

// The row of the decomposition that holds the mean: 1 for a mean of lines, 3 otherwise.
int meanRow(const std::string& type) {
  const bool line = type.size() >= 4 && (type.substr(type.size() - 4) == "Line" ||
                                         type.substr(type.size() - 4) == "line");
  return line ? 1 : 3;
}

myVector rowOf(const EigenResult& e, int r) {
  myVector v;
  v.load(e.emat[r][1], e.emat[r][2], e.emat[r][3]);
  return v;
}

// Every number of the record is a number; infinities are allowed where a Bingham half-angle
// has no bound.
void expectNoNaN(const meanDirection& m) {
  const double fields[] = {m.GeoDeclination, m.GeoInclination,  m.geoKappaMin,     m.geoKappaMax,
                           m.Geo_a95,        m.Geo_a95_2,       m.nUsed,           m.StrDeclination,
                           m.StrInclination, m.strKappaMin,     m.strKappaMax,     m.Str_a95,
                           m.Str_a95_2,      m.Geo_a95_azimuth, m.Str_a95_azimuth, m.geo_R,
                           m.str_R};
  for (double f : fields) EXPECT_FALSE(std::isnan(f));
  for (const auto* e : {&m.GeoEigen, &m.StrEigen}) {
    if (!e->has_value()) continue;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_FALSE(std::isnan((*e)->eval[i]));
      for (int j = 1; j <= 3; ++j) EXPECT_FALSE(std::isnan((*e)->emat[i][j]));
    }
  }
}

std::string caseName(const MeanCase& c) {
  const char* sets[] = {"lines", "planes", "mixed"};
  return std::string(sets[c.set]) + " as kind " + std::to_string(c.kind);
}

// Nothing is set up first: the lookup tables are constants.
class BinghamStatisticsTest : public ::testing::Test {
 protected:
  std::string error;  // the look-up's message, when there is one
};

TEST_F(BinghamStatisticsTest, MeansOfLinesPlanesAndBoth) {
  for (const MeanCase& c : kBinghamCases) {
    SCOPED_TRACE(caseName(c));
    meanDirection m;
    EXPECT_TRUE(MeanStats::bingstat(m, fitSet(c.set), c.kind, &error));
    expectMean(c, m);
    EXPECT_TRUE(m.hasChanged);
    ASSERT_TRUE(m.GeoEigen && m.StrEigen);
    // The record keeps the mean's eigenvector as the mean points, turned or not (to the
    // rounding of degrees: the system's degree constant is not exactly pi / 180).
    const int row = meanRow(m.type);
    testsupport::expectNear(rowOf(*m.GeoEigen, row), unitOf(m.GeoDeclination, m.GeoInclination),
                            1e-7);
    testsupport::expectNear(rowOf(*m.StrEigen, row), unitOf(m.StrDeclination, m.StrInclination),
                            1e-7);
  }
  EXPECT_EQ(error, "");
}

TEST_F(BinghamStatisticsTest, WorkerThreadsGetTheSameMeans) {
  // Nothing global is filled on first use, so means computed at once on several threads are
  // those of the calling thread, to the last bit.
  std::vector<meanDirection> expected;
  for (const MeanCase& c : kBinghamCases) {
    expected.emplace_back();
    ASSERT_TRUE(MeanStats::bingstat(expected.back(), fitSet(c.set), c.kind));
  }
  constexpr int kThreads = 4;
  std::vector<std::vector<meanDirection>> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&got, t] {
      for (const MeanCase& c : kBinghamCases) {
        got[t].emplace_back();
        MeanStats::bingstat(got[t].back(), fitSet(c.set), c.kind);
      }
    });
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(got[t].size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      SCOPED_TRACE(caseName(kBinghamCases[k]));
      EXPECT_EQ(got[t][k].GeoDeclination, expected[k].GeoDeclination);
      EXPECT_EQ(got[t][k].StrInclination, expected[k].StrInclination);
      EXPECT_EQ(got[t][k].geoKappaMax, expected[k].geoKappaMax);
      EXPECT_EQ(got[t][k].strKappaMin, expected[k].strKappaMin);
      EXPECT_EQ(got[t][k].Geo_a95, expected[k].Geo_a95);
    }
  }
}

TEST(NonParametricStatisticsTest, MeansOfLinesPlanesAndBoth) {
  for (const MeanCase& c : kNonParametricCases) {
    SCOPED_TRACE(caseName(c));
    meanDirection m;
    MeanStats::watstat(m, fitSet(c.set), c.kind);
    expectMean(c, m);
    EXPECT_FALSE(m.hasChanged);
    ASSERT_TRUE(m.GeoEigen && m.StrEigen);
    // Lines go back to the solver's order with the principal axis turned toward the fits;
    // otherwise the mean stays in row 3, where the handedness test may have reversed it.
    const int row = meanRow(m.type);
    const double geo = rowOf(*m.GeoEigen, row).dot(unitOf(m.GeoDeclination, m.GeoInclination));
    const double str = rowOf(*m.StrEigen, row).dot(unitOf(m.StrDeclination, m.StrInclination));
    EXPECT_NEAR(row == 1 ? geo : std::fabs(geo), 1.0, 1e-12);
    EXPECT_NEAR(row == 1 ? str : std::fabs(str), 1.0, 1e-12);
  }
}

// ---------------------------------------------------------------- empty and unknown

struct Statistic {
  const char* name;
  bool (*run)(meanDirection&, const FitList&, long long);
};
const Statistic kStatistics[] = {
    {"Bingham", [](meanDirection& m, const FitList& fits,
                   long long kind) { return MeanStats::bingstat(m, fits, kind); }},
    {"non-parametric", MeanStats::watstat}};

// A record with marks in the fields an empty result must leave alone.
meanDirection markedRecord() {
  meanDirection m;
  m.type = "old";
  m.Geo_a95_azimuth = 7;
  m.Str_a95_azimuth = 8;
  m.geo_R = 9;
  m.str_R = 10;
  m.GeoDeclination = 11;
  m.geoKappaMax = 12;
  return m;
}

TEST_F(BinghamStatisticsTest, EmptySelectionGivesTheEmptyResult) {
  const FitList none = listOf({{10, 20, 10, 20, 1, "L"}, {30, 40, 30, 40, 0, "P"}});
  for (const Statistic& stat : kStatistics) {
    for (const FitList& fits : {none, FitList()}) {
      for (long long kind : {0LL, 1LL, 2LL, 4LL}) {
        SCOPED_TRACE(std::string(stat.name) + " kind " + std::to_string(kind));
        meanDirection m = markedRecord();
        EXPECT_FALSE(stat.run(m, fits, kind));
        EXPECT_EQ(m.nUsed, 0);
        for (double v : {m.GeoDeclination, m.GeoInclination, m.StrDeclination, m.StrInclination,
                         m.geoKappaMin, m.geoKappaMax, m.strKappaMin, m.strKappaMax})
          EXPECT_EQ(v, 0);
        for (double v : {m.Geo_a95, m.Geo_a95_2, m.Str_a95, m.Str_a95_2}) EXPECT_EQ(v, 180);
        EXPECT_EQ(m.type, "old");
        EXPECT_EQ(m.Geo_a95_azimuth, 7);
        EXPECT_EQ(m.Str_a95_azimuth, 8);
        EXPECT_EQ(m.geo_R, 9);
        EXPECT_EQ(m.str_R, 10);
        EXPECT_FALSE(m.GeoEigen || m.StrEigen);
        EXPECT_FALSE(m.hasChanged);
      }
    }
  }
}

TEST_F(BinghamStatisticsTest, KindsNeverAskedForAreRefused) {
  for (const Statistic& stat : kStatistics) {
    for (long long kind : {-1LL, 3LL, 5LL}) {
      SCOPED_TRACE(std::string(stat.name) + " kind " + std::to_string(kind));
      meanDirection m = markedRecord();
      EXPECT_FALSE(stat.run(m, fitSet(kLines), kind));
      EXPECT_EQ(m.type, "old");
      EXPECT_EQ(m.GeoDeclination, 11);
      EXPECT_EQ(m.nUsed, 0);
      EXPECT_FALSE(m.GeoEigen);
    }
  }
}

// ---------------------------------------------------------------- Bingham edge cases

TEST_F(BinghamStatisticsTest, OneLineIsItsOwnMean) {
  meanDirection m;
  EXPECT_TRUE(MeanStats::bingstat(m, listOf({{200, -30, 210, -20, 2, "L"}}), 0));
  // Declinations past 180 come back about 1e-6 short: the arctangent's full turn is 2 pi, the
  // system's is 360 times its degree constant.
  EXPECT_NEAR(m.GeoDeclination, 200, 1e-5);
  EXPECT_NEAR(m.GeoInclination, -30, 1e-9);
  EXPECT_NEAR(m.StrDeclination, 210, 1e-5);
  EXPECT_NEAR(m.StrInclination, -20, 1e-9);
  // Eigenvalues 1, 0, 0: both concentrations by the reciprocal rule, -1 / (2 * 0.000005).
  EXPECT_DOUBLE_EQ(m.geoKappaMax, -100000);
  EXPECT_DOUBLE_EQ(m.geoKappaMin, -100000);
  EXPECT_NEAR(m.geo_R, 1, 1e-12);
  EXPECT_EQ(m.nUsed, 1);
  expectNoNaN(m);
}

TEST_F(BinghamStatisticsTest, SmallestEigenvalueJustBelowZeroStillGivesAMean) {
  // One line as the plane perpendicular to it (kind 2): eigenvalues 1, 1 and, by rounding,
  // about -8e-17 for a line at (90, 0) or (180, 0). The look-up takes 0 for it.
  meanDirection m;
  EXPECT_TRUE(MeanStats::bingstat(m, listOf({{90, 0, 180, 0, 2, "L"}}), 2, &error));
  ASSERT_TRUE(m.GeoEigen && m.StrEigen);
  EXPECT_LT(m.GeoEigen->eval[3], 0.0);  // the case this test is about
  EXPECT_LT(m.StrEigen->eval[3], 0.0);
  EXPECT_EQ(error, "");
  EXPECT_NEAR(m.GeoDeclination, 90, 1e-9);
  EXPECT_NEAR(m.GeoInclination, 0, 1e-9);
  EXPECT_NEAR(m.StrDeclination, 180, 1e-5);
  // t3 = 0: k1 by the reciprocal rule; t2 = 0.5, extrapolated from columns 23 and 24 of row 0
  // (321 and 160, weights -1 and 2): k2 = -0.001 * (-321 + 320).
  EXPECT_DOUBLE_EQ(m.geoKappaMax, -100000);
  EXPECT_NEAR(m.geoKappaMin, 0.001, 1e-9);
  EXPECT_NEAR(m.strKappaMin, 0.001, 1e-9);
  expectNoNaN(m);
}

TEST_F(BinghamStatisticsTest, TheGeographicFrameChoosesForBoth) {
  // Geographic: three horizontal lines 60 degrees apart, a girdle (eval 1.5, 1.5, 0): planes.
  // Tilt-corrected: a tight cluster, which alone would be taken as lines.
  const FitList fits =
      listOf({{0, 0, 10, 40, 2, "L"}, {60, 0, 12, 42, 2, "L"}, {120, 0, 11, 41, 2, "L"}});
  meanDirection b;
  EXPECT_TRUE(MeanStats::bingstat(b, fits, 4));
  EXPECT_EQ(b.type, "Bingham best as plane");
  // Planes: the axis of the smallest eigenvalue in both frames, across the cluster.
  EXPECT_NEAR(std::fabs(unitOf(b.GeoDeclination, b.GeoInclination).dot(unitOf(0, 90))), 1, 1e-9);
  EXPECT_LT(std::fabs(unitOf(b.StrDeclination, b.StrInclination).dot(unitOf(11, 41))), 0.05);

  meanDirection w;
  MeanStats::watstat(w, fits, 4);
  EXPECT_EQ(w.type, "Non-Parametric best as plane");
  EXPECT_LT(std::fabs(unitOf(w.StrDeclination, w.StrInclination).dot(unitOf(11, 41))), 0.05);
}

// ---------------------------------------------------------------- degenerate sets

struct DegenerateCase {
  const char* what;
  std::vector<FitValues> fits;
  long long kind;
  double dec, inc;  // the mean (geographic); for planes the axis, either way
  double R;
  bool checkDirection = true;
};

// Sets whose fits leave no spread about the mean in some direction. The mean and R still come
// from the decomposition: for lines the fit itself, the bisector of two, the common direction
// of coincident ones; for planes the axis across the poles.
const DegenerateCase kDegenerate[] = {
    {"one line", {{200, -30, 210, -20, 2, "L"}}, 0, 200, -30, 1},
    // Two lines: their bisector, checked below.
    {"two lines", {{80, 30, 80, 30, 2, "L"}, {120, 30, 120, 30, 2, "L"}}, 0, 0, 0, 0, false},
    {"three coincident lines",
     {{45, 60, 45, 60, 2, "L"}, {45, 60, 45, 60, 2, "L"}, {45, 60, 45, 60, 2, "L"}},
     0,
     45,
     60,
     3},
    {"one line among planes", {{45, 60, 45, 60, 2, "L"}}, 2, 45, 60, 1},
    // One plane: any axis across its pole is as good as another.
    {"one plane", {{10, 80, 10, 80, 2, "P"}}, 1, 0, 0, 1, false},
    {"two planes", {{0, 0, 0, 0, 2, "P"}, {90, 0, 90, 0, 2, "P"}}, 1, 0, 90, 1},
    // Any two fits, of every kind: two poles that no axis lines up with exactly, where the
    // moments about the mean axis are the solver's rounding rather than zeros.
    {"two slanted planes", {{30, 20, 35, 25, 2, "P"}, {60, 20, 70, 10, 2, "P"}}, 1, 0, 0, 0, false},
    {"two slanted planes among lines",
     {{30, 20, 35, 25, 2, "P"}, {60, 20, 70, 10, 2, "P"}},
     2,
     0,
     0,
     0,
     false},
    {"a line and a plane",
     {{45, 60, 40, 55, 2, "L"}, {10, -20, 15, -5, 2, "P"}},
     2,
     0,
     0,
     0,
     false},
    {"two slanted lines, the better kind",
     {{30, 20, 35, 25, 2, "L"}, {60, 20, 70, 10, 2, "L"}},
     4,
     0,
     0,
     0,
     false},
    {"two slanted poles, the better kind",
     {{30, 20, 35, 25, 2, "P"}, {60, 20, 70, 10, 2, "P"}, {0, 0, 0, 0, 1, "P"}},
     4,
     0,
     0,
     0,
     false},
};

TEST_F(BinghamStatisticsTest, DegenerateSetsGiveHalfCirclesAndNoNaN) {
  for (const DegenerateCase& c : kDegenerate) {
    SCOPED_TRACE(c.what);
    const FitList fits = listOf(c.fits);
    meanDirection w;
    EXPECT_TRUE(MeanStats::watstat(w, fits, c.kind));
    expectNoNaN(w);
    ASSERT_TRUE(w.GeoEigen && w.StrEigen);
    EXPECT_EQ(w.Geo_a95, 180);
    EXPECT_EQ(w.Geo_a95_2, 180);
    EXPECT_EQ(w.Str_a95, 180);
    EXPECT_EQ(w.Str_a95_2, 180);
    EXPECT_EQ(w.geo_R, w.GeoEigen->eval[1]);
    EXPECT_EQ(w.str_R, w.StrEigen->eval[1]);
    if (c.R > 0) {
      EXPECT_NEAR(w.geo_R, c.R, 1e-7);
    }
    if (c.checkDirection) {
      // Lines point their own way; planes give an axis, either way.
      const double d = unitOf(w.GeoDeclination, w.GeoInclination).dot(unitOf(c.dec, c.inc));
      EXPECT_NEAR(c.kind == 1 ? std::fabs(d) : d, 1, 1e-12);
    }

    meanDirection b;
    EXPECT_TRUE(MeanStats::bingstat(b, fits, c.kind, &error));
    expectNoNaN(b);
    EXPECT_EQ(b.GeoDeclination, w.GeoDeclination);
    EXPECT_EQ(b.GeoInclination, w.GeoInclination);
  }
  EXPECT_EQ(error, "");
}

TEST_F(BinghamStatisticsTest, TwoLinesMeanIsTheirBisector) {
  meanDirection w;
  MeanStats::watstat(w, listOf(kDegenerate[1].fits), 0);
  // The bisector of (80, 30) and (120, 30) lies in their plane, at declination 100.
  const myVector a = unitOf(80, 30), b = unitOf(120, 30);
  const myVector bisector = a.plus(b).unit();
  EXPECT_NEAR(w.GeoDeclination, bisector.declination(), 1e-7);
  EXPECT_NEAR(w.GeoInclination, bisector.inclination(), 1e-7);
  EXPECT_NEAR(w.geo_R, 1 + a.dot(b), 1e-12);
}

}  // namespace
