// The combined mean of lines with planes or arcs, in its four variants.
#include "core/FitList.h"
#include "core/FixedColumns.h"
#include "core/LSQStep.h"
#include "core/NumberText.h"
#include "core/meanDirection.h"
#include "stats/CombinedMean.h"
#include "stats/FisherMean.h"
#include "stats/FitListHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using testsupport::FitValues;
using testsupport::makeFit;

// A plane fit as a fit file holds it, named and with its line; its arc limits are
// geographic start and end, tilt-corrected start and end (all 0: never set).
LSQStep planeFit(const FitValues& v, double gs = 0, double ge = 0, double ss = 0, double se = 0) {
  LSQStep f = makeFit(v);
  f.geoPhiStart = gs;
  f.geoPhiEnd = ge;
  f.strPhiStart = ss;
  f.strPhiEnd = se;
  f.sample = "SP-" + std::to_string(static_cast<int>(v.geoDec));
  f.FitID = "P01";
  f.rebuildText();
  return f;
}

// Three lines, one of them reversed; a plane whose arc holds the point nearest the mean; a
// great circle whose nearest point lies on the antipodal copy of its arc; a shown line that
// takes no part.
FitList combinedSet() {
  FitList list;
  list.append(makeFit({20, 45, 26, 38, 2, "L"}));
  list.append(makeFit({32, 52, 40, 47, 2, "L"}));
  list.append(makeFit({205, -41, 212, -35, 2, "l"}));
  list.append(planeFit({290, 20, 296, 26, 2, "P"}, -60, 80, -55, 85));
  list.append(planeFit({130, 10, 137, 16, 2, "C"}, -70, -20, -65, -15));
  list.append(makeFit({300, 10, 300, 10, 1, "L"}));
  return list;
}

// Five planes (poles) sharing a direction near (53, 32), arc limits never set.
FitList planesOnlySet() {
  FitList list;
  list.append(planeFit({130, 5, 138, 11, 2, "P"}));
  list.append(planeFit({310, 52, 322, 55, 2, "p"}));
  list.append(planeFit({186, 35, 195, 38, 2, "C"}));
  list.append(planeFit({100, -40, 105, -33, 2, "P"}));
  list.append(planeFit({252, 57, 262, 58, 2, "c"}));
  return list;
}

// The three lines above with eight planes whose arcs start 20 degrees past the point of each
// circle nearest the mean (tilt-corrected poles 6 and 5 degrees off): every point is held at
// its own arc's start, where rounding puts it a hair to either side.
FitList arcEndsSet() {
  FitList list;
  list.append(makeFit({20, 45, 26, 38, 2, "L"}));
  list.append(makeFit({32, 52, 40, 47, 2, "L"}));
  list.append(makeFit({205, -41, 212, -35, 2, "L"}));
  const struct {
    double dec, inc, gs, ge, ss, se;
  } arcs[] = {{290, 20, 66, 106, 59, 99},    {130, 10, 153, 193, 159, 199},
              {200, 30, 116, 156, 117, 157}, {250, -15, 150, 190, 154, 194},
              {330, 35, 52, 92, 39, 79},     {100, 40, 168, 208, 179, 219},
              {170, 5, 139, 179, 143, 183},  {60, -45, 88, 128, 86, 126}};
  for (const auto& a : arcs)
    list.append(planeFit({a.dec, a.inc, a.dec + 6, a.inc + 5, 2, "P"}, a.gs, a.ge, a.ss, a.se));
  return list;
}

enum SetName { kCombined, kPlanesOnly, kArcEnds };

FitList fitSet(SetName set) {
  switch (set) {
    case kCombined:
      return combinedSet();
    case kPlanesOnly:
      return planesOnlySet();
    case kArcEnds:
      break;
  }
  return arcEndsSet();
}

struct FrameValues {
  double dec, inc, R, kappa, a95;
};

struct PointFrame {
  double dec, inc, phi;
};

struct PointValues {
  PointFrame geo, str;
  const char* fitID;  // empty: the fit's own identifier is kept
};

struct CombinedCase {
  SetName set;
  bool hemisphere, arcs;
  const char* type;
  double nUsed;
  FrameValues geo, str;
  std::vector<PointValues> points;
};

// Computed once by tests/stats/eigen_statistics_reference.py (--cpp-combined), an independent
// plain Python working of the iteration: closest points on circles and arcs, the folding of the
// lines, the Bingham start for planes alone, kappa (N - 1) / (N - R), alpha95 from its two
// cosines, the reversal marks with the 1e-6 radian tolerance at arc ends, and each point's own
// angle on its circle as its arc limits.
// Frame columns: declination, inclination, R, kappa, alpha95. Point columns per frame:
// declination, inclination, angle on the circle (degrees); then the identifier.
const CombinedCase kCases[] = {
    {kCombined,
     false,
     false,
     "Fisher Line+Plane",
     4,
     {31.5655957569, 54.3050877269, 1.99947563163, 1.49960682681, 110.928890077},
     {37.3227516899, 47.1666705148, 1.98876512738, 1.49162091451, 111.828132695},
     {{{45.7000333387, 49.9932870027, 54.5999527308},
       {51.2939558323, 41.2189426918, 47.1499357788},
       ""},
      {{26.2267423888, 53.4756031619, 125.313602584},
       {30.1440783685, 45.3199632094, 132.294202506},
       ""}}},
    {kCombined,
     false,
     true,
     "Fisher Line+Arc",
     4,
     {46.9277471413, 79.2068357312, 1.15376532024, 1.05402411872, 90},
     {51.0805725775, 71.9406760809, 1.13443759852, 1.04691490873, 90},
     {{{82.7268280371, 67.7312557971, 80}, {80.9235302365, 59.2063680273, 72.8904045767}, ""},
      {{216.383556903, -19.6834980832, -20.000000358},
       {222.775984438, -14.4060898435, -15.0000005682},
       ""}}},
    {kCombined,
     true,
     false,
     "Fisher Hemisp. Line+Plane",
     4,
     {27.7099847364, 45.68035891, 3.97796320559, 136.135952624, 7.90285646639},
     {34.222891466, 39.378802582, 3.97046075556, 101.559808205, 9.16089439905},
     {{{39.1840101382, 42.0766586925, 45.4902674706},
       {45.520402344, 34.4147977502, 38.9631517075},
       ""},
      {{29.4707530678, 46.0228000913, 133.053429984},
       {33.4868795324, 39.1764955824, 138.915684103},
       ""}}},
    {kCombined,
     true,
     true,
     "Fisher Hemisp. Line+Arc",
     4,
     {27.7099847364, 45.68035891, 3.97796320559, 136.135952624, 7.90285646639},
     {34.222891466, 39.378802582, 3.97046075556, 101.559808205, 9.16089439905},
     {{{39.1840101382, 42.0766586925, 45.4902674706},
       {45.520402344, 34.4147977502, 38.9631517075},
       "N-N"},
      {{209.470753068, -46.0228000913, -46.946571226},
       {213.486879532, -39.1764955824, -41.0843172123},
       "R-R"}}},
    {kPlanesOnly,
     false,
     false,
     "Fisher Line+Plane",
     2.5,
     {52.8951703194, 31.7708189883, 2.45290148928, 31.8481407844, 28.6307531169},
     {55.9695100522, 30.0819152735, 2.43055788989, 21.6007260966, 35.1087762586},
     {{{36.9395021117, 31.3938209836, 148.472524127},
       {42.0357209824, 28.1272837305, 151.297908273},
       ""},
      {{64.2559727056, 17.7947090354, 29.7613621828},
       {69.7024985776, 12.0196670476, 21.2887518077},
       ""},
      {{60.7455575849, 39.5000951875, 129.057893527},
       {64.1209060227, 39.9521329641, 125.422847148},
       ""},
      {{48.6739641364, 36.6755154721, 51.2328304409},
       {46.2900981951, 38.6514888966, 48.1357622159},
       ""},
      {{52.9442754415, 31.5424780045, 73.8442212833},
       {56.1524804979, 29.3514800894, 67.665646356},
       ""}}},
    {kPlanesOnly,
     true,
     false,
     "Fisher Hemisp. Line+Plane",
     2.5,
     {52.8951703194, 31.7708189883, 2.45290148928, 31.8481407844, 28.6307531169},
     {55.9695100522, 30.0819152735, 2.43055788989, 21.6007260966, 35.1087762586},
     {{{36.9395021117, 31.3938209836, 148.472524127},
       {42.0357209824, 28.1272837305, 151.297908273},
       ""},
      {{64.2559727056, 17.7947090354, 29.7613621828},
       {69.7024985776, 12.0196670476, 21.2887518077},
       ""},
      {{60.7455575849, 39.5000951875, 129.057893527},
       {64.1209060227, 39.9521329641, 125.422847148},
       ""},
      {{48.6739641364, 36.6755154721, 51.2328304409},
       {46.2900981951, 38.6514888966, 48.1357622159},
       ""},
      {{52.9442754415, 31.5424780045, 73.8442212833},
       {56.1524804979, 29.3514800894, 67.665646356},
       ""}}},
    {kArcEnds,
     true,
     true,
     "Fisher Hemisp. Line+Arc",
     7,
     {34.4939526617, 45.7028210999, 6.3112381733, 8.71128417321, 21.6691848254},
     {41.0224403499, 39.1981236179, 6.31092386051, 8.70731063831, 21.6747346333},
     {{{57.5311009247, 59.1432071121, 66}, {61.1208229838, 50.9737357449, 59}, "N-N"},
      {{34.9437404994, 26.5573505834, 153.000000001},
       {40.3262069068, 20.252431666, 159.000000001},
       "N-N"},
      {{64.2884347182, 51.1123499171, 116.000000001},
       {67.6156611645, 46.8754821441, 117.000000001},
       "N-N"},
      {{331.501217459, 28.8790950161, 149.999999467},
       {341.15894964, 25.5762139274, 153.999999643},
       "N-N"},
      {{96.2840421827, 40.2032207524, 52}, {93.4978386175, 28.8218217366, 39}, "N-N"},
      {{2.2199222124, 9.16450429509, 168.000000001},
       {15.2928560771, 0.707089562444, 179.000000001},
       "N-N"},
      {{75.6673574941, 40.8107437762, 139.000000001},
       {78.5450151204, 36.3468597638, 143.000000001},
       "N-N"},
      {{57.1727198003, 44.9651080788, 88}, {59.7913894946, 49.8339543627, 86}, "N-N"}}},
};

std::string caseName(const CombinedCase& c) {
  const char* sets[] = {"three lines, a plane and an arc", "planes only", "arc ends"};
  return std::string(sets[c.set]) + (c.hemisphere ? ", hemisphere" : "") + (c.arcs ? ", arcs" : "");
}

void expectFrame(const FrameValues& want, double dec, double inc, double R, double kappaMin,
                 double kappaMax, double a95, double a95_2, double azimuth) {
  EXPECT_NEAR(dec, want.dec, 1e-6);
  EXPECT_NEAR(inc, want.inc, 1e-6);
  EXPECT_NEAR(R, want.R, 1e-8);
  EXPECT_NEAR(kappaMin, want.kappa, 1e-6 * want.kappa);
  EXPECT_EQ(kappaMax, kappaMin);
  EXPECT_NEAR(a95, want.a95, 1e-6);
  EXPECT_EQ(a95_2, a95);
  EXPECT_EQ(azimuth, 0.0);
}

void expectPointFrame(const PointFrame& want, double dec, double inc, double phiStart,
                      double phiEnd) {
  EXPECT_NEAR(dec, want.dec, 1e-6);
  EXPECT_NEAR(inc, want.inc, 1e-6);
  EXPECT_NEAR(phiStart, want.phi, 1e-6);
  EXPECT_EQ(phiEnd, phiStart);
}

double column(const std::string& text, long long first, long long width) {
  return NumberText::val(FixedColumns::mid(text, first, width));
}

TEST(CombinedMeanTest, FourVariantsAgainstHandWorkedValues) {
  for (const CombinedCase& c : kCases) {
    SCOPED_TRACE(caseName(c));
    const FitList fits = fitSet(c.set);
    meanDirection m;
    EXPECT_TRUE(MeanStats::fishLinePl(m, fits, c.hemisphere, c.arcs));
    EXPECT_EQ(m.type, c.type);
    EXPECT_EQ(m.nUsed, c.nUsed);
    {
      SCOPED_TRACE("geographic");
      expectFrame(c.geo, m.GeoDeclination, m.GeoInclination, m.geo_R, m.geoKappaMin, m.geoKappaMax,
                  m.Geo_a95, m.Geo_a95_2, m.Geo_a95_azimuth);
    }
    {
      SCOPED_TRACE("tilt-corrected");
      expectFrame(c.str, m.StrDeclination, m.StrInclination, m.str_R, m.strKappaMin, m.strKappaMax,
                  m.Str_a95, m.Str_a95_2, m.Str_a95_azimuth);
    }
    ASSERT_EQ(m.fishPlaneFitPoints.size(), c.points.size());
    std::size_t j = 0;
    for (long long i = 1; i <= fits.numLSQ(); ++i) {
      const LSQStep& fit = fits.fit(i);
      if (fit.On != 2 ||
          (fit.FitType != "P" && fit.FitType != "p" && fit.FitType != "C" && fit.FitType != "c"))
        continue;
      SCOPED_TRACE("plane " + std::to_string(j + 1));
      const LSQStep& rec = m.fishPlaneFitPoints[j];
      const PointValues& want = c.points[j];
      expectPointFrame(want.geo, rec.geoDec, rec.geoInc, rec.geoPhiStart, rec.geoPhiEnd);
      expectPointFrame(want.str, rec.strDec, rec.strInc, rec.strPhiStart, rec.strPhiEnd);
      EXPECT_EQ(rec.FitType, "D");
      EXPECT_EQ(rec.FitID, *want.fitID ? std::string(want.fitID) : fit.FitID);
      EXPECT_EQ(rec.sample, fit.sample);
      // The line that "Save Points" stores shows the final point and its own arc angle.
      EXPECT_NEAR(column(rec.text, 21, 6), rec.geoDec, 0.05);
      EXPECT_NEAR(column(rec.text, 27, 6), rec.geoInc, 0.05);
      EXPECT_NEAR(column(rec.text, 33, 6), rec.strDec, 0.05);
      EXPECT_NEAR(column(rec.text, 39, 6), rec.strInc, 0.05);
      if (rec.geoPhiStart != 0) {
        EXPECT_NEAR(column(rec.text, 61, 7), rec.geoPhiStart, 0.05);
        EXPECT_NEAR(column(rec.text, 75, 7), rec.strPhiStart, 0.05);
      }
      ++j;
    }
  }
}

TEST(CombinedMeanTest, LinesAloneGiveTheirFisherDirection) {
  const FitList lines = testsupport::makeList(
      {{10, 40, 12, 35}, {20, 50, 24, 44}, {30, 45, 33, 41}, {15, 35, 18, 30}});
  meanDirection fisher;
  MeanStats::fisher(fisher, lines);
  meanDirection m;
  EXPECT_TRUE(MeanStats::fishLinePl(m, lines, false, false));
  EXPECT_NEAR(m.GeoDeclination, fisher.GeoDeclination, 1e-9);
  EXPECT_NEAR(m.GeoInclination, fisher.GeoInclination, 1e-9);
  EXPECT_NEAR(m.StrDeclination, fisher.StrDeclination, 1e-9);
  EXPECT_NEAR(m.geo_R, fisher.geo_R, 1e-12);
  EXPECT_EQ(m.nUsed, 4);
  // The plain ratio, without the small-sample correction of the Fisher mean.
  EXPECT_NEAR(m.geoKappaMin, 3 / (4 - m.geo_R), 1e-9);
  EXPECT_TRUE(m.fishPlaneFitPoints.empty());
}

void expectAllNumbers(const meanDirection& m) {
  for (double v : {m.GeoDeclination, m.GeoInclination, m.StrDeclination, m.StrInclination, m.geo_R,
                   m.str_R, m.geoKappaMin, m.geoKappaMax, m.strKappaMin, m.strKappaMax, m.Geo_a95,
                   m.Geo_a95_2, m.Str_a95, m.Str_a95_2, m.nUsed})
    EXPECT_TRUE(std::isfinite(v)) << v;
  for (const LSQStep& p : m.fishPlaneFitPoints)
    for (double v : {p.geoDec, p.geoInc, p.strDec, p.strInc, p.geoPhiStart, p.strPhiStart})
      EXPECT_TRUE(std::isfinite(v)) << v;
}

TEST(CombinedMeanTest, DegenerateSetsGiveNumbers) {
  for (bool hemisphere : {false, true}) {
    for (bool arcs : {false, true}) {
      SCOPED_TRACE(std::string(hemisphere ? "hemisphere" : "") + (arcs ? " arcs" : ""));
      {
        SCOPED_TRACE("no selected fit");
        meanDirection m;
        EXPECT_TRUE(MeanStats::fishLinePl(m, testsupport::makeList({{10, 40, 10, 40, 1}}),
                                          hemisphere, arcs));
        expectAllNumbers(m);
        EXPECT_EQ(m.nUsed, 0);
        EXPECT_EQ(m.geo_R, 0);
        EXPECT_EQ(m.geoKappaMin, 0);
        EXPECT_EQ(m.Geo_a95, 90);
      }
      {
        SCOPED_TRACE("one line");
        meanDirection m;
        EXPECT_TRUE(
            MeanStats::fishLinePl(m, testsupport::makeList({{10, 40, 15, 35}}), hemisphere, arcs));
        expectAllNumbers(m);
        EXPECT_NEAR(m.GeoDeclination, 10, 1e-9);
        EXPECT_NEAR(m.GeoInclination, 40, 1e-9);
        EXPECT_NEAR(m.geo_R, 1, 1e-12);
        EXPECT_EQ(m.geoKappaMin, 0);  // (N - 1) / (N - R) is 0 / 0 for one line
        EXPECT_EQ(m.Geo_a95, 90);
      }
      {
        SCOPED_TRACE("identical lines");
        meanDirection m;
        EXPECT_TRUE(MeanStats::fishLinePl(
            m, testsupport::makeList({{10, 40, 15, 35}, {10, 40, 15, 35}}), hemisphere, arcs));
        expectAllNumbers(m);
        EXPECT_EQ(m.geoKappaMin, 1e30);
        EXPECT_NEAR(m.Geo_a95, 0, 1e-6);
      }
      {
        SCOPED_TRACE("a line and its antipode with a plane");
        FitList l = testsupport::makeList({{10, 40, 15, 35}, {190, -40, 195, -35}});
        l.append(planeFit({200, 30, 205, 35, 2, "P"}, -40, 60, -35, 65));
        meanDirection m;
        MeanStats::fishLinePl(m, l, hemisphere, arcs);
        expectAllNumbers(m);
        EXPECT_EQ(m.nUsed, 2.5);
      }
      {
        SCOPED_TRACE("one plane alone");
        const FitList one = [] {
          FitList l;
          l.append(planeFit({200, 30, 205, 35, 2, "P"}, -40, 60, -35, 65));
          return l;
        }();
        meanDirection m;
        EXPECT_TRUE(MeanStats::fishLinePl(m, one, hemisphere, arcs));
        expectAllNumbers(m);
        EXPECT_EQ(m.nUsed, 0.5);
        ASSERT_EQ(m.fishPlaneFitPoints.size(), 1u);
        // The point lies on the plane's circle (to the rounding of degrees), and the mean is
        // that point; in the hemisphere arc variant the record may show it turned onto the
        // fit's own arc.
        const LSQStep& p = m.fishPlaneFitPoints[0];
        myVector point, pole, meanAxis;
        point.load(p.geoDec, p.geoInc);
        pole.load(200, 30);
        meanAxis.load(m.GeoDeclination, m.GeoInclination);
        EXPECT_NEAR(point.dot(pole), 0, 1e-7);
        const double d = point.dot(meanAxis);
        EXPECT_NEAR(hemisphere && arcs ? std::fabs(d) : d, 1, 1e-12);
        EXPECT_NEAR(m.geo_R, 0.5, 1e-12);
      }
    }
  }
}

TEST(CombinedMeanTest, FitsStayAsTheyAreAndAnotherRunGivesTheSame) {
  const FitList fits = combinedSet();
  std::vector<LSQStep> before;
  for (long long i = 1; i <= fits.numLSQ(); ++i) before.push_back(fits.fit(i));
  meanDirection m;
  MeanStats::fishLinePl(m, fits, true, true);
  const meanDirection first = m;
  MeanStats::fishLinePl(m, fits, true, true);
  for (long long i = 1; i <= fits.numLSQ(); ++i) {
    const LSQStep& f = fits.fit(i);
    const LSQStep& b = before[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(f.text, b.text);
    EXPECT_EQ(f.FitType, b.FitType);
    EXPECT_EQ(f.FitID, b.FitID);
    EXPECT_EQ(f.geoDec, b.geoDec);
    EXPECT_EQ(f.strInc, b.strInc);
    EXPECT_EQ(f.geoPhiStart, b.geoPhiStart);
  }
  ASSERT_EQ(m.fishPlaneFitPoints.size(), 2u);  // replaced, not appended to
  EXPECT_EQ(m.GeoDeclination, first.GeoDeclination);
  EXPECT_EQ(m.fishPlaneFitPoints[1].text, first.fishPlaneFitPoints[1].text);
}

// Every field of a plane point record, compared to the last bit.
void expectSameRecord(const LSQStep& a, const LSQStep& b) {
  EXPECT_EQ(a.sample, b.sample);
  EXPECT_EQ(a.FitType, b.FitType);
  EXPECT_EQ(a.FitID, b.FitID);
  EXPECT_EQ(a.text.str(), b.text.str());
  EXPECT_EQ(a.Steps.str(), b.Steps.str());
  EXPECT_EQ(a.On, b.On);
  EXPECT_EQ(a.numSteps, b.numSteps);
  EXPECT_EQ(a.symbol, b.symbol);
  for (auto field : {&LSQStep::geoDec, &LSQStep::geoInc, &LSQStep::strDec, &LSQStep::strInc,
                     &LSQStep::errs, &LSQStep::MAD, &LSQStep::geoPhiStart, &LSQStep::geoPhiEnd,
                     &LSQStep::strPhiStart, &LSQStep::strPhiEnd, &LSQStep::stratLevel})
    EXPECT_EQ(a.*field, b.*field);
}

// Every field the combined mean writes, compared to the last bit.
void expectSameMean(const meanDirection& a, const meanDirection& b) {
  EXPECT_EQ(a.type, b.type);
  for (auto field :
       {&meanDirection::nUsed, &meanDirection::GeoDeclination, &meanDirection::GeoInclination,
        &meanDirection::StrDeclination, &meanDirection::StrInclination, &meanDirection::geo_R,
        &meanDirection::str_R, &meanDirection::geoKappaMin, &meanDirection::geoKappaMax,
        &meanDirection::strKappaMin, &meanDirection::strKappaMax, &meanDirection::Geo_a95,
        &meanDirection::Geo_a95_2, &meanDirection::Str_a95, &meanDirection::Str_a95_2,
        &meanDirection::Geo_a95_azimuth, &meanDirection::Str_a95_azimuth})
    EXPECT_EQ(a.*field, b.*field);
  ASSERT_EQ(a.fishPlaneFitPoints.size(), b.fishPlaneFitPoints.size());
  for (std::size_t j = 0; j < a.fishPlaneFitPoints.size(); ++j) {
    SCOPED_TRACE("point " + std::to_string(j));
    expectSameRecord(a.fishPlaneFitPoints[j], b.fishPlaneFitPoints[j]);
  }
}

// Lines only: a mean without any plane record.
FitList linesOnlySet() {
  return testsupport::makeList({{10, 40, 12, 35}, {200, -50, 204, -44}, {30, 45, 33, 41}});
}

TEST(CombinedMeanTest, AMeanDependsOnItsOwnListAlone) {
  // A window takes the mean of one list after another in the same record, and the working
  // lists stay with the thread between calls: nothing of the earlier list (its number of
  // planes, their records, their reversal marks, its lines) may reach the later mean, which
  // must equal to the last bit the mean of the later list taken first in a fresh record.
  const struct {
    const char* name;
    FitList (*earlier)();
    FitList (*later)();
  } orders[] = {
      {"fewer planes after more, with reversal marks", arcEndsSet, combinedSet},
      {"more planes after fewer", combinedSet, arcEndsSet},
      {"planes alone after lines with planes", arcEndsSet, planesOnlySet},
      {"lines with planes after planes alone", planesOnlySet, combinedSet},
      {"lines alone after planes", arcEndsSet, linesOnlySet},
      {"planes after lines alone", linesOnlySet, combinedSet},
  };
  for (const auto& order : orders) {
    for (int variant = 0; variant < 4; ++variant) {
      const bool hemisphere = variant & 1;
      const bool arcs = variant & 2;
      SCOPED_TRACE(std::string(order.name) + (hemisphere ? ", hemisphere" : "") +
                   (arcs ? ", arcs" : ""));
      const FitList earlier = order.earlier();
      const FitList later = order.later();
      meanDirection fresh;
      const bool freshSettled = MeanStats::fishLinePl(fresh, later, hemisphere, arcs);
      meanDirection reused;
      MeanStats::fishLinePl(reused, earlier, hemisphere, arcs);
      EXPECT_EQ(MeanStats::fishLinePl(reused, later, hemisphere, arcs), freshSettled);
      expectSameMean(reused, fresh);
    }
  }
}

}  // namespace
