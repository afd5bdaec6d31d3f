// Bingham and non-parametric means of a site's fits, end to end from a fit list: the
// gathering, the choice and turning of the mean axis, the concentrations or cone, the ellipse.
#include "core/FitList.h"
#include "core/LSQStep.h"
#include "formats/PrompterFake.h"
#include "stats/Bingham.h"
#include "stats/NonParametric.h"
#include "stats/meanDirection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr double kDegToRad = 0.01745329242;

struct FitSpec {
  const char* type;
  double geoDec, geoInc, strDec, strInc;
  long long on = 2;
};

FitList listOf(std::initializer_list<FitSpec> specs) {
  FitList list;
  for (const FitSpec& s : specs) {
    LSQStep fit;
    fit.FitType = s.type;
    fit.geoDec = s.geoDec;
    fit.geoInc = s.geoInc;
    fit.strDec = s.strDec;
    fit.strInc = s.strInc;
    fit.On = s.on;
    list.append(fit);
  }
  return list;
}

// The three fit sets of the reference script: six selected lines about (20, 46), one of them
// reversed, and a shown line that must not count; five planes (poles, with type letters in
// both cases) sharing a direction near (53, 32); three lines with two of those planes.
const std::vector<FitSpec> kLinesSpec = {
    {"L", 10, 40, 15, 32},   {"L", 25, 50, 31, 44},    {"L", 18, 38, 22, 30},
    {"L", 30, 47, 37, 40},   {"L", 15, 55, 23, 48},    {"L", 202, -44, 208, -37},
    {"L", 100, 10, 100, 10, 1}};
const std::vector<FitSpec> kPlanesSpec = {{"P", 130, 5, 138, 11},
                                          {"p", 310, 52, 322, 55},
                                          {"C", 186, 35, 195, 38},
                                          {"P", 100, -40, 105, -33},
                                          {"c", 252, 57, 262, 58}};
const std::vector<FitSpec> kMixedSpec = {{"L", 42, 28, 50, 22},
                                         {"L", 35, 35, 44, 30},
                                         {"L", 48, 24, 55, 17},
                                         {"P", 130, 5, 138, 11},
                                         {"p", 310, 52, 322, 55}};

FitList listOf(const std::vector<FitSpec>& specs) {
  FitList list;
  for (const FitSpec& s : specs) list.append(listOf({s}).fit(1));
  return list;
}

enum SetName { kLines, kPlanes, kMixed };

FitList fitSet(SetName set) {
  switch (set) {
    case kLines:
      return listOf(kLinesSpec);
    case kPlanes:
      return listOf(kPlanesSpec);
    case kMixed:
      break;
  }
  return listOf(kMixedSpec);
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
    expectFrame(c.geo, c.polarity, m.GeoDeclination, m.GeoInclination, m.geoKappaMax,
                m.geoKappaMin, m.Geo_a95, m.Geo_a95_2, m.Geo_a95_azimuth, m.geo_R);
  }
  {
    SCOPED_TRACE("tilt-corrected");
    expectFrame(c.str, c.polarity, m.StrDeclination, m.StrInclination, m.strKappaMax,
                m.strKappaMin, m.Str_a95, m.Str_a95_2, m.Str_a95_azimuth, m.str_R);
  }
}

// Computed once by tests/stats/eigen_statistics_reference.py (--cpp), an independent plain
// Python working of the statistics: its own Jacobi solver, the Bingham tables read from their
// source, the bilinear look-up, the Bingham half-angles sqrt(5.99) / (sqrt(2|p|) 0.01745329242),
// the cone of the moment sums and the ellipse azimuth, each from its formula.
// Columns per frame: declination, inclination, KappaMax (k1), KappaMin (k2), a95, a95_2,
// ellipse azimuth, R.
const MeanCase kBinghamCases[] = {
    {kLines, 0, "Bingham Line", kDirected, 6,
     {19.868797323, 45.8518217296, -96.0353692327, -44.2037827193, 4.17637161989, 6.17510511971, 153.207850241, 5.90089401424},
     {25.7699628387, 38.7219028232, -91.3284122897, -31.5295332214, 4.29381297942, 7.34711083672, 141.564518064, 5.87200262759}},
    {kPlanes, 0, "Bingham Line", kDirected, 5,
     {279.594103382, 47.729733893, -14.8316129649, -1.39578985615, 14.8902002659, 67.7301424229, 51.7973496331, 3.17513382436},
     {283.48329662, 48.8821268222, -10.022882768, -1.30104575658, 18.742671982, 73.5395348456, 50.2576618906, 3.06327163232}},
    {kMixed, 0, "Bingham Line", kDirected, 5,
     {34.0552561105, 35.4006245595, -7.82940713222, -1.61177344379, 21.1870834862, 60.8917230677, 74.5199349084, 3.14757194395},
     {45.3100249529, 29.5683529286, -5.70953552208, -1.80924435488, 25.5538072913, 56.0083325275, 73.5265201352, 3.12316230322}},
    {kLines, 1, "Bingham Plane", kAxis, 6,
     {89.9516957409, -18.2979459985, -96.0353692327, -44.2037827193, 4.17637161989, 71.9633283471, 49.0913205029, 5.90089401424},
     {89.3688426327, -29.0119921275, -91.3284122897, -31.5295332214, 4.29381297942, 51.3723108974, 45.6676096439, 5.87200262759}},
    {kPlanes, 1, "Bingham Plane", kAxis, 5,
     {52.8304709156, 31.908925057, -14.8316129649, -1.39578985615, 14.8902002659, 22.4313534092, 119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, -10.022882768, -1.30104575658, 18.742671982, 28.4259279351, 119.165004046, 3.06327163232}},
    {kMixed, 1, "Bingham Plane", kAxis, 5,
     {188.503490012, 51.7717259699, -7.82940713222, -1.61177344379, 21.1870834862, 37.0447628857, 110.58419298, 3.14757194395},
     {194.377594782, 56.5185648303, -5.70953552208, -1.80924435488, 25.5538072913, 52.7845629631, 116.556742561, 3.12316230322}},
    {kLines, 2, "Bingham Line + Plane", kDirected, 6,
     {19.868797323, 45.8518217296, -60.5412473741, -0.0109542572585, 5.26004014507, 5.27700717058, 153.207850241, 5.96876150918},
     {25.7699628387, 38.7219028232, -46.8759622728, -0.0198319129931, 5.99336849053, 6.02687456217, 141.564518064, 5.96715151479}},
    {kPlanes, 2, "Bingham Line + Plane", kAxis, 5,
     {52.8304709156, 31.908925057, -14.8316129649, -1.39578985615, 14.8902002659, 22.4313534092, 119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, -10.022882768, -1.30104575658, 18.742671982, 28.4259279351, 119.165004046, 3.06327163232}},
    {kMixed, 2, "Bingham Line + Plane", kDirected, 5,
     {43.8180079408, 24.7973908853, -26.227710814, -0.590687643658, 9.30031798217, 10.9329274122, 159.185557061, 4.48648258799},
     {50.9324503681, 18.5838581496, -27.5277377855, -0.450657883624, 9.20597399203, 10.4115748063, 161.673938104, 4.35967239857}},
    {kLines, 4, "Bingham best as line", kDirected, 6,
     {19.868797323, 45.8518217296, -96.0353692327, -44.2037827193, 4.17637161989, 6.17510511971, 153.207850241, 5.90089401424},
     {25.7699628387, 38.7219028232, -91.3284122897, -31.5295332214, 4.29381297942, 7.34711083672, 141.564518064, 5.87200262759}},
    {kPlanes, 4, "Bingham best as plane", kAxis, 5,
     {52.8304709156, 31.908925057, -14.8316129649, -1.39578985615, 14.8902002659, 22.4313534092, 119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, -10.022882768, -1.30104575658, 18.742671982, 28.4259279351, 119.165004046, 3.06327163232}},
    {kMixed, 4, "Bingham best as line", kDirected, 5,
     {34.0552561105, 35.4006245595, -7.82940713222, -1.61177344379, 21.1870834862, 60.8917230677, 74.5199349084, 3.14757194395},
     {45.3100249529, 29.5683529286, -5.70953552208, -1.80924435488, 25.5538072913, 56.0083325275, 73.5265201352, 3.12316230322}},
};

const MeanCase kNonParametricCases[] = {
    {kLines, 0, "Non-Parametric Line", kDirected, 6,
     {19.868797323, 45.8518217296, 0, 0, 4.17960915912, 6.20820958277, 153.207850241, 5.90089401424},
     {25.7699628387, 38.7219028232, 0, 0, 4.30130503337, 7.40471301574, 141.564518064, 5.87200262759}},
    {kPlanes, 0, "Non-Parametric Line", kDirected, 5,
     {279.594103382, 47.729733893, 0, 0, 14.9985580224, 90, 51.7973496331, 3.17513382436},
     {283.48329662, 48.8821268222, 0, 0, 19.034210045, 90, 50.2576618906, 3.06327163232}},
    {kMixed, 0, "Non-Parametric Line", kDirected, 5,
     {34.0552561105, 35.4006245595, 0, 0, 1.8441368511, 51.7168219056, 74.5199349084, 3.14757194395},
     {45.3100249529, 29.5683529286, 0, 0, 3.22419026736, 45.1440059779, 73.5265201352, 3.12316230322}},
    {kLines, 1, "Non-Parametric Plane", kAxis, 6,
     {89.9516957409, -18.2979459985, 0, 0, 2.9014587159, 90, 49.0913205029, 5.90089401424},
     {89.3688426327, -29.0119921275, 0, 0, 3.80621926481, 59.2226389523, 45.6676096439, 5.87200262759}},
    {kPlanes, 1, "Non-Parametric Plane", kAxis, 5,
     {52.8304709156, 31.908925057, 0, 0, 14.3508577711, 27.407033527, 119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, 0, 0, 20.157347459, 31.0846350228, 119.165004046, 3.06327163232}},
    {kMixed, 1, "Non-Parametric Plane", kAxis, 5,
     {188.503490012, 51.7717259699, 0, 0, 10.3432705322, 90, 110.58419298, 3.14757194395},
     {194.377594782, 56.5185648303, 0, 0, 9.5317475597, 90, 116.556742561, 3.12316230322}},
    {kLines, 2, "Non-Parametric Line + Plane", kDirected, 12,
     {19.868797323, 45.8518217296, 0, 0, 4.17960915912, 6.20820958277, 153.207850241, 5.96876150918},
     {25.7699628387, 38.7219028232, 0, 0, 4.30130503337, 7.40471301574, 141.564518064, 5.96715151479}},
    {kPlanes, 2, "Non-Parametric Line + Plane", kAxis, 5,
     {52.8304709156, 31.908925057, 0, 0, 14.3508577711, 27.407033527, 119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, 0, 0, 20.157347459, 31.0846350228, 119.165004046, 3.06327163232}},
    {kMixed, 2, "Non-Parametric Line + Plane", kDirected, 8,
     {43.8180079408, 24.7973908853, 0, 0, 3.64912189752, 21.8135489815, 159.185557061, 4.48648258799},
     {50.9324503681, 18.5838581496, 0, 0, 4.24262527455, 18.9663660989, 161.673938104, 4.35967239857}},
    {kLines, 4, "Non-Parametric best as line", kDirected, 6,
     {19.868797323, 45.8518217296, 0, 0, 4.17960915912, 6.20820958277, 153.207850241, 5.90089401424},
     {25.7699628387, 38.7219028232, 0, 0, 4.30130503337, 7.40471301574, 141.564518064, 5.87200262759}},
    {kPlanes, 4, "Non-Parametric best as plane", kAxis, 5,
     {52.8304709156, 31.908925057, 0, 0, 14.3508577711, 27.407033527, 119.342736329, 3.17513382436},
     {55.6618038685, 30.3748109407, 0, 0, 20.157347459, 31.0846350228, 119.165004046, 3.06327163232}},
    {kMixed, 4, "Non-Parametric best as line", kDirected, 5,
     {34.0552561105, 35.4006245595, 0, 0, 1.8441368511, 51.7168219056, 74.5199349084, 3.14757194395},
     {45.3100249529, 29.5683529286, 0, 0, 3.22419026736, 45.1440059779, 73.5265201352, 3.12316230322}},
};

std::string caseName(const MeanCase& c) {
  const char* sets[] = {"lines", "planes", "mixed"};
  return std::string(sets[c.set]) + " as kind " + std::to_string(c.kind);
}

TEST(BinghamStatisticsTest, MeansOfLinesPlanesAndBoth) {
  PrompterFake prompter;
  for (const MeanCase& c : kBinghamCases) {
    SCOPED_TRACE(caseName(c));
    meanDirection m;
    EXPECT_TRUE(MeanStats::bingstat(m, fitSet(c.set), c.kind));
    expectMean(c, m);
    EXPECT_TRUE(m.hasChanged);
    ASSERT_TRUE(m.GeoEigen && m.StrEigen);
  }
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(NonParametricStatisticsTest, MeansOfLinesPlanesAndBoth) {
  for (const MeanCase& c : kNonParametricCases) {
    SCOPED_TRACE(caseName(c));
    meanDirection m;
    MeanStats::watstat(m, fitSet(c.set), c.kind);
    expectMean(c, m);
    EXPECT_FALSE(m.hasChanged);
    ASSERT_TRUE(m.GeoEigen && m.StrEigen);
  }
}

}  // namespace
