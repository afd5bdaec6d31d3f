// The means of the fit equal-area plot: which statistic each pop-up row runs, and the origin
// every mean takes from its fit list.
#include "plot/FitPlotMeans.h"

#include "core/FitList.h"
#include "stats/Bingham.h"
#include "stats/FitListHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FitPlotMeans::FisherChoice;
using FitPlotMeans::FisherStatistic;
using testsupport::makeFit;

// Rows 3 to 5 cover the three flag pairs with at least one flag set. The row comments read the
// first flag as automatic reversal and the second as arcs in place of whole planes. Rows -1 and 6
// lie outside 0 to 5, and each must compare equal to a value-initialised FisherChoice.
TEST(FitPlotMeans, EachFisherRowRunsItsStatisticWithItsTwoFlags) {
  struct Case {
    int row;
    FisherChoice choice;
  } cases[] = {
      {0, {FisherStatistic::Traditional, false, false}},
      {1, {FisherStatistic::Hemisphere, false, false}},
      {2, {FisherStatistic::LinesAndPlanes, false, false}},
      {3, {FisherStatistic::LinesAndPlanes, true, false}},  // auto-reversed, whole planes
      {4, {FisherStatistic::LinesAndPlanes, false, true}},  // arcs, not reversed
      {5, {FisherStatistic::LinesAndPlanes, true, true}},
      {-1, {}},  // no row: the traditional mean
      {6, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitPlotMeans::fisherChoice(c.row), c.choice) << c.row;
}

// Row 3 is the only row that moves: it gives kind 4, so no row yields kind 3. Rows -1 and 4 lie
// outside 0 to 3 and fall back to kind 0.
TEST(FitPlotMeans, BestLineOrPlaneIsKindFourTheOtherRowsTheirNumber) {
  struct Case {
    int row;
    long long kind;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {-1, 0}, {4, 0}};
  for (const Case& c : cases) EXPECT_EQ(FitPlotMeans::eigenKind(c.row), c.kind) << c.row;
}

// Two lines and a plane, all selected.
FitList linesAndPlane(const std::string& name) {
  FitList list;
  list.name = name;
  list.append(makeFit({20, 45, 26, 38, 2, "L"}));
  list.append(makeFit({32, 52, 40, 47, 2, "L"}));
  // The plane is built apart from the two lines so that its start and end arc limits can be set in
  // both the geographic and the tilt-corrected frame before it is appended last.
  LSQStep plane = makeFit({290, 20, 296, 26, 2, "P"});
  plane.geoPhiStart = -60;
  plane.geoPhiEnd = 80;
  plane.strPhiStart = -55;
  plane.strPhiEnd = 85;
  list.append(plane);
  return list;
}

// The combined statistics count the plane as one half, so rows 2 to 5 count 2 + 0.5 = 2.5, while
// rows 0 and 1 count all three fits. The row alone decides the type string.
TEST(FitPlotMeans, TheRowDecidesTheStatisticThatNamesTheMean) {
  const FitList list = linesAndPlane("Site12.LSQ");
  struct Case {
    int row;
    const char* type;
    double n;  // a plane counts one half in a combined mean
  } cases[] = {
      {0, "Fisher", 3},
      {1, "Fisher Hemisphere", 3},
      {2, "Fisher Line+Plane", 2.5},
      {3, "Fisher Hemisp. Line+Plane", 2.5},
      {4, "Fisher Line+Arc", 2.5},
      {5, "Fisher Hemisp. Line+Arc", 2.5},
  };
  for (const Case& c : cases) {
    const meanDirection m = FitPlotMeans::fisherMean(list, c.row);
    EXPECT_EQ(m.type, c.type) << c.row;
    EXPECT_DOUBLE_EQ(m.nUsed, c.n) << c.row;
  }
}

// The Fisher mean of row 2, the Bingham mean with 4 and the non-parametric mean with 0 must each
// copy the site coordinates set on the list and drop the extension from its name.
TEST(FitPlotMeans, EveryMeanTakesItsOriginFromTheList) {
  FitList list = linesAndPlane("Site12.LSQ");
  list.hasSite = true;
  list.latitude = 45;
  list.longitude = 240;
  const meanDirection means[] = {FitPlotMeans::fisherMean(list, 2),
                                 FitPlotMeans::binghamMean(list, 4),
                                 FitPlotMeans::nonParametricMean(list, 0)};
  for (const meanDirection& m : means) {
    EXPECT_EQ(m.sourceType, "L") << m.type;
    EXPECT_EQ(m.localityAbbrev, "Site12") << "the file name less its extension";
    EXPECT_EQ(m.latitude, 45) << m.type;
    EXPECT_EQ(m.longitude, 240) << m.type;
  }
}

TEST(FitPlotMeans, AMeanOfNoSelectedFitHasNoPointsButIsAMean) {
  FitList list = linesAndPlane("S.LSQ");
  // Fit numbers run from 1 to numLSQ inclusive. Setting On to 1 on every fit leaves none selected,
  // which is what the zero counts below expect.
  for (long long k = 1; k <= list.numLSQ(); ++k) list.fit(k).On = 1;
  for (int row = 0; row <= 5; ++row) {
    const meanDirection m = FitPlotMeans::fisherMean(list, row);
    EXPECT_EQ(m.nUsed, 0) << "row " << row << ": the combined mean too";
    EXPECT_EQ(m.sourceType, "L") << row;
  }
  EXPECT_EQ(FitPlotMeans::binghamMean(list, 0).nUsed, 0);
  EXPECT_EQ(FitPlotMeans::nonParametricMean(list, 0).nUsed, 0);
}

// The same value 4 goes to bingstat directly and to binghamMean, so a matching type, a matching
// declination and a non-zero count show that the value is passed through. The value 3 yields no
// points.
TEST(FitPlotMeans, TheKindReachesTheEigenvectorStatistics) {
  const FitList list = linesAndPlane("S.LSQ");
  meanDirection direct;
  MeanStats::bingstat(direct, list, 4);
  const meanDirection best = FitPlotMeans::binghamMean(list, 4);
  EXPECT_EQ(best.type, direct.type);
  EXPECT_DOUBLE_EQ(best.GeoDeclination, direct.GeoDeclination);
  EXPECT_GT(best.nUsed, 0);
  EXPECT_EQ(FitPlotMeans::binghamMean(list, 3).nUsed, 0) << "kind 3 is no kind";
}

}  // namespace
