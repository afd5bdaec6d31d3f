/*
 * Tests how one pane of the stratigraphic plot is loaded from a fit list. Fit, makeFit and
 * makeList build a FitList, and pane() loads it in the window's order: referenceMean and
 * orderByLevel first, then loadPaneData, which takes both. The tests check the order of fits by
 * level and the fallback to place in the list, and each view's values, title, limits and bar mode.
 * They also check symbols by fit type and plane placement, angles from a mean flipped by the
 * site's poles, and VGPs that need a known site. Every PaneData vector is indexed from 1, with
 * slot 0 holding a 0, as each expected vector shows.
 */
#include "plot/StratPanes.h"

#include "core/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

using StratPanes::Coordinates;
using StratPanes::PlanePlacement;
using StratPanes::View;

namespace {

// Aggregate order is level, geo dec/inc, strat dec/inc, state, type, MAD, so a six-value
// initializer like {12.5, 0, 0, 0, 0, 0} sets On to 0. In these tests state 0 is hidden, 1 shown
// and 2 selected for the reference mean.
struct Fit {
  double level = 0;
  double geoDec = 0, geoInc = 0;
  double strDec = 0, strInc = 0;
  long long On = 1;
  const char* type = "L";
  double MAD = 0;
};

// Only these fields are set; the arc limits geoPhiStart/End and strPhiStart/End keep their
// defaults unless a test sets them afterwards.
LSQStep makeFit(const Fit& f) {
  LSQStep s;
  s.stratLevel = f.level;
  s.geoDec = f.geoDec;
  s.geoInc = f.geoInc;
  s.strDec = f.strDec;
  s.strInc = f.strInc;
  s.On = f.On;
  s.FitType = f.type;
  s.MAD = f.MAD;
  return s;
}

// The site defaults to 45 N, 0 E with hasSite set. Fits are appended in the given order, so
// list.fit(1) is the first one.
FitList makeList(std::initializer_list<Fit> fits, double latitude = 45, double longitude = 0) {
  FitList list;
  list.hasSite = true;
  list.latitude = latitude;
  list.longitude = longitude;
  for (const Fit& f : fits) list.append(makeFit(f));
  return list;
}

// One pane as the window loads it: the reference mean and the order of the list first.
StratPanes::PaneData pane(const FitList& list, View view,
                          Coordinates coordinates = Coordinates::Geographic,
                          PlanePlacement placement = PlanePlacement::Poles) {
  // The mean and the order are worked out before the pane and passed in, as the window does.
  meanDirection mean = StratPanes::referenceMean(list);
  StratPanes::FitOrder order = StratPanes::orderByLevel(list);
  return StratPanes::loadPaneData(list, mean, order, view, coordinates, placement);
}

// Drops slot 0 of the 1-based index, so the result lists fit numbers only.
std::vector<long long> orderOf(const StratPanes::FitOrder& order) {
  return std::vector<long long>(order.y_sort_index.ints.begin() + 1, order.y_sort_index.ints.end());
}

TEST(StratOrder, FitsGoByLevelWhenTheLevelsDiffer) {
  // Levels 20, 5, 12.5 and -3 sort ascending to fits 4, 2, 3, 1. The third fit is hidden (state 0)
  // and is still ordered.
  FitList list = makeList({{20}, {5}, {12.5, 0, 0, 0, 0, 0}, {-3}});
  StratPanes::FitOrder order = StratPanes::orderByLevel(list);
  EXPECT_FALSE(order.noStrat);
  EXPECT_EQ(order.y_sort_index.number, 4);
  EXPECT_EQ(orderOf(order), (std::vector<long long>{4, 2, 3, 1}));
}

// Two fits share the lowest level, but the levels still differ, so noStrat stays false. Only the
// relative order of fits 1 and 3 is open, so the test checks their sum, 1 + 3 = 4.
TEST(StratOrder, EqualLowestLevelsStillOrderByLevel) {
  FitList list = makeList({{10}, {12.5}, {10}});
  StratPanes::FitOrder order = StratPanes::orderByLevel(list);
  EXPECT_FALSE(order.noStrat);
  auto o = orderOf(order);
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[2], 2);  // the highest level last; the two at 10 in the sort's order
  EXPECT_EQ(o[0] + o[1], 4);
}

// The shown levels 7 and 7 are equal, but the hidden 9 makes the levels differ, so noStrat stays
// false.
TEST(StratOrder, HiddenFitsCountAsMuchAsShownOnes) {
  FitList list = makeList({{7}, {7}, {9, 0, 0, 0, 0, 0}});
  EXPECT_FALSE(StratPanes::orderByLevel(list).noStrat);
}

// All-equal levels, a single fit, and two equal fits each set noStrat and give the identity order.
TEST(StratOrder, EqualLevelsPlotByPlaceInTheList) {
  for (auto list : {makeList({{0}, {0}, {0}}), makeList({{15.5}}), makeList({{3}, {3}})}) {
    StratPanes::FitOrder order = StratPanes::orderByLevel(list);
    EXPECT_TRUE(order.noStrat);
    std::vector<long long> expected;
    for (long long i = 1; i <= list.numLSQ(); ++i) expected.push_back(i);
    EXPECT_EQ(orderOf(order), expected);
    // The panes stand the fits at their places 1 .. n.
    auto p = StratPanes::loadPaneData(list, meanDirection{}, order, View::MAD,
                                      Coordinates::Geographic, PlanePlacement::Poles);
    // With noStrat the y values are the places 1..n, not the levels.
    for (long long i = 1; i <= list.numLSQ(); ++i)
      EXPECT_EQ(p.yd_Data[static_cast<size_t>(i)], static_cast<double>(i));
  }
}

// An empty list is not treated as all levels equal: noStrat stays false and the panes hold only
// slot 0.
TEST(StratOrder, AnEmptyListGivesEmptyPanesAndNoMessage) {
  FitList list;
  StratPanes::FitOrder order = StratPanes::orderByLevel(list);
  EXPECT_FALSE(order.noStrat);
  EXPECT_EQ(order.y_sort_index.number, 0);
  auto p = pane(list, View::Declination);
  EXPECT_EQ(p.xd_Data.size(), 1u);
  EXPECT_EQ(p.pt_vis, (std::vector<std::int64_t>{0}));
}

// Only the last folder and the file name are kept, joined by a colon. Absolute and relative paths
// give the same title.
TEST(StratTitle, FolderColonFileAndStratPlot) {
  EXPECT_EQ(StratPanes::windowTitle("/data/projects/Cores/SITE1.LSQ"),
            "Cores:SITE1.LSQ Strat Plot");
  EXPECT_EQ(StratPanes::windowTitle("Cores/SITE1.LSQ"), "Cores:SITE1.LSQ Strat Plot");
}

TEST(StratPane, DeclinationsRunFromMinus90To270) {
  // Declinations above 270 drop by 360: 270 stays, 270.5 becomes -89.5 and 359 becomes -1. The
  // pane's limits are fixed at -90 and 270.
  FitList list = makeList({{1, 10}, {2, 270}, {3, 270.5}, {4, 359}, {5, 0}});
  auto p = pane(list, View::Declination);
  EXPECT_EQ(p.xd_Data, (std::vector<double>{0, 10, 270, -89.5, -1, 0}));
  EXPECT_EQ(p.Graph_Title, "Declination");
  EXPECT_TRUE(p.fixXlimits);
  EXPECT_EQ(p.x_Min, -90);
  EXPECT_EQ(p.x_Max, 270);
}

// Geographic reads geoInc (20), tilt-corrected reads strInc (-40). The strat declination 300 is
// folded to -60.
TEST(StratPane, TheCoordinatesChooseTheFrameAndTheViewLine) {
  FitList list = makeList({{1, 10, 20, 300, -40}});
  auto geo = pane(list, View::Inclination, Coordinates::Geographic);
  auto tilt = pane(list, View::Inclination, Coordinates::TiltCorrected);
  EXPECT_EQ(geo.xd_Data[1], 20);
  EXPECT_EQ(tilt.xd_Data[1], -40);
  EXPECT_EQ(geo.ViewLine, "Geographic coordinates");
  EXPECT_EQ(tilt.ViewLine, "Stratigraphic coordinates");
  EXPECT_EQ(pane(list, View::Declination, Coordinates::TiltCorrected).xd_Data[1], -60);
}

TEST(StratPane, EachFitKeepsItsLevelStateAndValueHiddenOrNot) {
  // yd_Data keeps list order (30, 10, 20), not sorted order. pt_vis copies each state, and hidden
  // fits still carry their MAD.
  FitList list = makeList({{30, 0, 0, 0, 0, 1, "L", 1.5},
                           {10, 0, 0, 0, 0, 0, "L", 2.5},
                           {20, 0, 0, 0, 0, 2, "L", 3.5}});
  auto p = pane(list, View::MAD);
  EXPECT_EQ(p.yd_Data, (std::vector<double>{0, 30, 10, 20}));
  EXPECT_EQ(p.pt_vis, (std::vector<std::int64_t>{0, 1, 0, 2}));
  EXPECT_EQ(p.xd_Data, (std::vector<double>{0, 1.5, 2.5, 3.5}));
  // MAD has no fixed limits: the pane takes them from the values shown.
  EXPECT_FALSE(p.fixXlimits);
  EXPECT_EQ(p.Graph_Title, "MAD");
}

TEST(StratPane, EveryViewHasItsTitleLimitsAndBarMode) {
  // One selected fit serves every view. AngleAsBar shares its title and limits with AngleFromMean
  // and differs only in Bars and in barSplit, which is 90.
  FitList list = makeList({{1, 10, 20, 10, 20, 2}});
  struct Case {
    View view;
    const char* title;
    double xMin, xMax;
    bool bars;
  } cases[] = {
      {View::Inclination, "Inclination", -90, 90, false},
      {View::VGPLatitude, "VGP Latitude", -90, 90, false},
      {View::VGPLongitude, "VGP Longitude", 0, 360, false},
      {View::AngleFromMean, "Distance from Mean Direction", 0, 180, false},
      {View::AngleAsBar, "Distance from Mean Direction", 0, 180, true},
  };
  for (const auto& c : cases) {
    auto p = pane(list, c.view);
    EXPECT_EQ(p.Graph_Title, c.title);
    EXPECT_TRUE(p.fixXlimits);
    EXPECT_EQ(p.x_Min, c.xMin);
    EXPECT_EQ(p.x_Max, c.xMax);
    EXPECT_EQ(p.Bars, c.bars);
  }
  EXPECT_EQ(pane(list, View::AngleAsBar).barSplit, 90);
}

TEST(StratPane, SymbolsFollowTheFitTypeAndThePlacementOfPlanes) {
  // Types L, D, P, c and X go in list order.
  FitList list = makeList({{1, 0, 0, 0, 0, 1, "L"},
                           {2, 0, 0, 0, 0, 1, "D"},
                           {3, 0, 90, 0, 90, 1, "P"},
                           {4, 0, 90, 0, 90, 1, "c"},
                           {5, 0, 0, 0, 0, 1, "X"}});
  auto poles = pane(list, View::Inclination, Coordinates::Geographic, PlanePlacement::Poles);
  // Under Poles, L and X get 0, D gets 2, and P and c get 1.
  EXPECT_EQ(poles.shape, (std::vector<std::int64_t>{0, 0, 2, 1, 1, 0}));
  auto points =
      pane(list, View::Inclination, Coordinates::Geographic, PlanePlacement::BestPointOnArc);
  // Placed on their arcs, P and c take D's 2.
  EXPECT_EQ(points.shape, (std::vector<std::int64_t>{0, 0, 2, 2, 2, 0}));
  // A plane under its pole plots the pole; another type is plotted as a line.
  EXPECT_EQ(poles.xd_Data[3], 90);
  EXPECT_EQ(poles.xd_Data[5], 0);
}

// Fit 1 is the only selected fit.
TEST(StratPane, AnglesAreMeasuredFromTheMeanTakenInNormalPolarity) {
  // Site 45 N: the selected line 180 / -60 has a pole in the south, so the reference is its
  // antipode 0 / 60.
  FitList list = makeList({{1, 180, -60, 180, -60, 2}, {2, 0, 60, 0, 60, 1}, {3, 90, 0, 90, 0, 1}});
  // Both angle views give the same values. Fit 1 is the antipode of the flipped reference (180),
  // fit 2 matches it (0) and fit 3 is a quarter circle away (90).
  for (View view : {View::AngleFromMean, View::AngleAsBar}) {
    auto p = pane(list, view);
    EXPECT_NEAR(p.xd_Data[1], 180, 1e-5);
    EXPECT_NEAR(p.xd_Data[2], 0, 1e-5);
    // 90 / 0 against 0 / 60: cos = cos 60 cos 90 = 0.
    EXPECT_NEAR(p.xd_Data[3], 90, 1e-5);
  }
}

// Each direction is paired with its antipode at dec + 180, -inc.
TEST(StratPane, AFitAtTheReferenceOrItsAntipodeGivesExactlyTheEnds) {
  for (double dec : {0.0, 13.7, 101.3, 222.2, 333.3}) {
    for (double inc : {-71.1, -12.3, 0.0, 33.3, 77.7}) {
      FitList list = makeList({{1, dec, inc, dec, inc, 2}, {2, dec + 180, -inc, dec + 180, -inc}});
      auto p = pane(list, View::AngleFromMean);
      // A cosine computed as exactly ±1 could round past the end, where acos gives NaN. These
      // checks require a number for both fits.
      ASSERT_FALSE(std::isnan(p.xd_Data[1])) << dec << " " << inc;
      ASSERT_FALSE(std::isnan(p.xd_Data[2])) << dec << " " << inc;
      // Whichever of the two is the reference, one gives 0 and the other 180.
      EXPECT_NEAR(std::min(p.xd_Data[1], p.xd_Data[2]), 0, 1e-5);
      EXPECT_NEAR(std::max(p.xd_Data[1], p.xd_Data[2]), 180, 1e-5);
    }
  }
}

// Neither fit has state 2, so no fit feeds the mean.
TEST(StratPane, NoFitSelectedMeansNoReferenceAndAnglesOfZero) {
  FitList list = makeList({{1, 180, -60, 180, -60, 1}, {2, 30, 20, 30, 20, 0}});
  meanDirection mean = StratPanes::referenceMean(list);
  EXPECT_EQ(mean.nUsed, 0);
  EXPECT_EQ(mean.GeoDeclination, 0);
  EXPECT_EQ(mean.GeoInclination, 0);
  for (View view : {View::AngleFromMean, View::AngleAsBar}) {
    // Every angle, slot 0 included, is 0.
    auto p = pane(list, view);
    EXPECT_EQ(p.xd_Data, (std::vector<double>{0, 0, 0}));
  }
  // A window that has not loaded yet holds a new mean: the same.
  auto p =
      StratPanes::loadPaneData(list, meanDirection{}, StratPanes::orderByLevel(list),
                               View::AngleFromMean, Coordinates::Geographic, PlanePlacement::Poles);
  EXPECT_EQ(p.xd_Data, (std::vector<double>{0, 0, 0}));
}

// atan(2) in degrees is the dipole inclination at 45 N. The site longitude here is 30.
TEST(StratPane, PolesOfTheFitsForTheSite) {
  // The axial dipole direction at 45 N (tan I = 2 tan 45) has its pole at the geographic pole.
  const double dipoleInc = std::atan(2.0) / Utilities::kDegToRad;
  FitList list =
      makeList({{1, 0, dipoleInc, 0, dipoleInc, 2}, {2, 180, -dipoleInc, 0, 0, 1}}, 45, 30);
  auto lat = pane(list, View::VGPLatitude);
  // The dipole direction's pole is at latitude 90 and its antipode's at -90.
  EXPECT_NEAR(lat.xd_Data[1], 90, 1e-5);
  EXPECT_NEAR(lat.xd_Data[2], -90, 1e-5);
  // Away from the pole: the pole of the fit, its latitude and its longitude.
  FitList tilted = makeList({{1, 20, 40, 200, -10, 2}}, 45, 30);
  // Exact equality requires the pane to use the same geoVGP/strVGP results for the site.
  myVector geoPole = tilted.fit(1).geoVGP(45, 30);
  myVector strPole = tilted.fit(1).strVGP(45, 30);
  EXPECT_EQ(pane(tilted, View::VGPLatitude).xd_Data[1], geoPole.inclination());
  EXPECT_EQ(pane(tilted, View::VGPLongitude).xd_Data[1], geoPole.declination());
  EXPECT_EQ(pane(tilted, View::VGPLongitude, Coordinates::TiltCorrected).xd_Data[1],
            strPole.declination());
}

// A latitude of -999, a longitude of -999, or hasSite false each leave the site unknown.
TEST(StratPane, AMissingSiteGivesMissingPolesAndAnUnflippedReference) {
  struct Case {
    bool hasSite;
    double latitude, longitude;
  } cases[] = {{true, -999, 0}, {true, 45, -999}, {false, 45, 0}};
  for (const auto& c : cases) {
    FitList list =
        makeList({{1, 180, -60, 180, -60, 2}, {2, 0, 60, 0, 60, 1}}, c.latitude, c.longitude);
    list.hasSite = c.hasSite;
    // Every fit's VGP is -999 without a known site.
    EXPECT_EQ(pane(list, View::VGPLatitude).xd_Data, (std::vector<double>{0, -999, -999}));
    EXPECT_EQ(pane(list, View::VGPLongitude).xd_Data, (std::vector<double>{0, -999, -999}));
    // The mean itself is the reference: no pole tells its polarity.
    auto angles = pane(list, View::AngleFromMean);
    // Without flipping, the selected 180 / -60 is itself the reference: 0 for it, 180 for its
    // antipode.
    EXPECT_NEAR(angles.xd_Data[1], 0, 1e-5);
    EXPECT_NEAR(angles.xd_Data[2], 180, 1e-5);
  }
}

// The pole at 90 / 0 points east.
TEST(StratPane, APlaneOnItsArcIsPlacedAtThePointNearestTheReference) {
  // The plane's pole points east: its great circle is the north-south vertical plane. Its arc
  // runs 40 degrees either side of the point nearest the selected line at 10 / 30.
  const myVector pole = [] {
    myVector v;
    v.load(90.0, 0.0);
    return v;
  }();
  myVector line;
  line.load(10.0, 30.0);
  myVector nearest = line.closestPoint(pole);
  // The arc's angle along the great circle is converted to degrees. The arc is then set 40 degrees
  // either side so that the nearest point lies inside it.
  const double phi = Utilities::g2phi(nearest, pole) / Utilities::kDegToRad;

  // The plane is fit 2, shown but not selected. Equal geo and strat arcs let both frames expect
  // the same point.
  LSQStep plane = makeFit({2, 90, 0, 90, 0, 1, "P"});
  plane.geoPhiStart = plane.strPhiStart = phi - 40;
  plane.geoPhiEnd = plane.strPhiEnd = phi + 40;
  FitList list = makeList({{1, 10, 30, 10, 30, 2}});
  list.append(plane);

  for (Coordinates c : {Coordinates::Geographic, Coordinates::TiltCorrected}) {
    auto dec = pane(list, View::Declination, c, PlanePlacement::BestPointOnArc);
    auto inc = pane(list, View::Inclination, c, PlanePlacement::BestPointOnArc);
    // The expected declination is folded as the pane folds it.
    EXPECT_NEAR(dec.xd_Data[2],
                nearest.declination() > 270 ? nearest.declination() - 360 : nearest.declination(),
                1e-6);
    EXPECT_NEAR(inc.xd_Data[2], nearest.inclination(), 1e-6);
    // The point is the line projected onto the north-south plane: vertical component sin 30 = 0.5,
    // north component cos 30 cos 10, east component dropped.
    EXPECT_NEAR(
        inc.xd_Data[2],
        std::atan2(0.5, std::cos(30 * Utilities::kDegToRad) * std::cos(10 * Utilities::kDegToRad)) /
            Utilities::kDegToRad,
        1e-6);
  }
  // Under its pole the plane plots the pole.
  EXPECT_EQ(pane(list, View::Inclination).xd_Data[2], 0);
}

// The plane is type C with MAD 4, and it is third in the list.
TEST(StratPane, PlacingPlanesOnTheirArcsLeavesTheListsFitsAlone) {
  LSQStep plane = makeFit({2, 90, 10, 80, 20, 1, "C", 4});
  plane.geoPhiStart = 10;
  plane.geoPhiEnd = 70;
  plane.strPhiStart = 200;
  plane.strPhiEnd = 150;
  FitList list = makeList({{1, 10, 30, 10, 30, 2}, {3, 300, -20, 310, -30, 2}});
  list.append(plane);
  // Repeated loads in every frame-dependent view would show any write back into the list.
  for (int reload = 0; reload < 3; ++reload) {
    for (View view : {View::Declination, View::Inclination, View::AngleFromMean})
      pane(list, view, Coordinates::Geographic, PlanePlacement::BestPointOnArc);
  }
  const LSQStep& kept = list.fit(3);
  EXPECT_EQ(kept.geoDec, 90);
  EXPECT_EQ(kept.geoInc, 10);
  EXPECT_EQ(kept.strDec, 80);
  EXPECT_EQ(kept.strInc, 20);
  EXPECT_EQ(kept.MAD, 4);
  // The point plotted lies on the plane's great circle.
  auto dec = pane(list, View::Declination, Coordinates::Geographic, PlanePlacement::BestPointOnArc);
  auto inc = pane(list, View::Inclination, Coordinates::Geographic, PlanePlacement::BestPointOnArc);
  myVector poleOf;
  poleOf.load(90.0, 10.0);
  // A zero dot product with the plane's pole puts the plotted direction on its great circle.
  EXPECT_NEAR(poleOf.dot(dec.xd_Data[3], inc.xd_Data[3]), 0, 1e-7);
  // Placement moves only the direction; the MAD view still reads 4.
  EXPECT_EQ(
      pane(list, View::MAD, Coordinates::Geographic, PlanePlacement::BestPointOnArc).xd_Data[3], 4);
}

}  // namespace
