#include "plot/StratTable.h"

#include "plot/StratGeometry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using StratPanes::Coordinates;
using StratPanes::PlanePlacement;
using StratPanes::View;
using StratTable::Band;
using StratTable::Edge;

namespace {

struct Fit {
  double level;
  double geoDec, geoInc, strDec, strInc;
  double MAD;
  long long On;
};

FitList makeList(std::initializer_list<Fit> fits) {
  FitList list;
  list.hasSite = true;
  list.latitude = 45;
  for (const Fit& f : fits) {
    LSQStep s;
    s.FitType = "L";
    s.stratLevel = f.level;
    s.geoDec = f.geoDec;
    s.geoInc = f.geoInc;
    s.strDec = f.strDec;
    s.strInc = f.strInc;
    s.MAD = f.MAD;
    s.On = f.On;
    list.append(s);
  }
  return list;
}

// The window's three panes on the given views, reloaded as the window does.
struct Window {
  meanDirection mean;
  std::vector<StratPanes::PaneData> panes;
  Window(const FitList& list, std::vector<View> views, Coordinates c = Coordinates::Geographic) {
    mean = StratPanes::referenceMean(list);
    StratPanes::FitOrder order = StratPanes::orderByLevel(list);
    for (View v : views)
      panes.push_back(StratPanes::loadPaneData(list, mean, order, v, c, PlanePlacement::Poles));
  }
};

const std::vector<View> kOpening{View::Declination, View::Inclination, View::MAD};

// Levels 30, 10, 20 in list order; fit 2 hidden.
FitList threeFits(long long firstState = 1, long long thirdState = 1) {
  return makeList({{30, 10, 20, 15, 25, 1.5, firstState},
                   {10, 50, 60, 55, 65, 9, 0},
                   {20, 280, -45, 285, -40, 2, thirdState}});
}

TEST(StratTable, RowsInListOrderAHiddenFitAnEmptyLine) {
  Window w(threeFits(), kOpening);
  EXPECT_EQ(StratTable::makeDataTable(w.panes, Coordinates::Geographic, w.mean),
            "Level\tGeo. Declination\tGeo. Inclination\tGeo. MAD\r"
            "\r"
            "30\t10\t20\t1.5\r"
            "\r"
            "20\t-80\t-45\t2\r");
}

TEST(StratTable, TiltCorrectedHeadingsAndValues) {
  Window w(threeFits(), kOpening, Coordinates::TiltCorrected);
  EXPECT_EQ(StratTable::makeDataTable(w.panes, Coordinates::TiltCorrected, w.mean),
            "Level\tStrat. Declination\tStrat. Inclination\tStrat. MAD\r"
            "\r"
            "30\t15\t25\t1.5\r"
            "\r"
            "20\t-75\t-40\t2\r");
}

TEST(StratTable, TheAngleHeadingNamesTheMeanOfTheFrame) {
  // No fit selected: the new, empty mean, and angles of 0.
  Window none(threeFits(), {View::Declination, View::Inclination, View::AngleFromMean});
  std::string table = StratTable::makeDataTable(none.panes, Coordinates::Geographic, none.mean);
  EXPECT_EQ(table.substr(0, table.find('\r')),
            "Level\tGeo. Declination\tGeo. Inclination\tGeo. Angle from dec 0, inc 0");
  EXPECT_NE(table.find("30\t10\t20\t0\r"), std::string::npos);

  meanDirection mean;
  mean.GeoDeclination = 12.5;
  mean.GeoInclination = -3;
  mean.StrDeclination = 200.25;
  mean.StrInclination = 41;
  EXPECT_EQ(StratTable::paneHeading(View::AngleFromMean, Coordinates::TiltCorrected, mean),
            "Strat. Angle from dec 200.25, inc 41");
  EXPECT_EQ(StratTable::paneHeading(View::AngleFromMean, Coordinates::Geographic, mean),
            "Geo. Angle from dec 12.5, inc -3");
  // The bar view is headed as such, not by its pop-up item.
  EXPECT_EQ(StratTable::paneHeading(View::AngleAsBar, Coordinates::Geographic, mean),
            "Geo. Angle from Mean Direction");
  EXPECT_EQ(StratTable::paneHeading(View::VGPLatitude, Coordinates::Geographic, mean),
            "Geo. VGP Latitude");
  EXPECT_EQ(StratTable::paneHeading(View::VGPLongitude, Coordinates::TiltCorrected, mean),
            "Strat. VGP Longitude");
}

TEST(StratTable, PlottingByPlaceTheLevelColumnHoldsThePlaces) {
  FitList list = makeList({{7, 10, 20, 10, 20, 1, 1}, {7, 30, 40, 30, 40, 2, 1}});
  Window w(list, kOpening);
  EXPECT_EQ(StratTable::makeDataTable(w.panes, Coordinates::Geographic, w.mean),
            "Level\tGeo. Declination\tGeo. Inclination\tGeo. MAD\r\r1\t10\t20\t1\r2\t30\t40\t2\r");
}

TEST(StratTable, AllHiddenOrNoFitLeavesOnlyEmptyLines) {
  FitList hidden = makeList({{1, 0, 0, 0, 0, 1, 0}, {2, 0, 0, 0, 0, 1, 0}});
  Window w(hidden, kOpening);
  EXPECT_EQ(StratTable::makeDataTable(w.panes, Coordinates::Geographic, w.mean),
            "Level\tGeo. Declination\tGeo. Inclination\tGeo. MAD\r\r\r\r");
  Window empty(FitList{}, kOpening);
  EXPECT_EQ(StratTable::makeDataTable(empty.panes, Coordinates::Geographic, empty.mean),
            "Level\tGeo. Declination\tGeo. Inclination\tGeo. MAD\r\r");
}

TEST(StratTable, VisibilityAndLevelComeFromPaneZeroAlone) {
  Window w(threeFits(), kOpening);
  w.panes[1].pt_vis[1] = 0;  // another pane's state plays no part
  w.panes[0].pt_vis[3] = 0;
  w.panes[2].yd_Data[1] = 99;
  EXPECT_EQ(StratTable::makeDataTable(w.panes, Coordinates::Geographic, w.mean),
            "Level\tGeo. Declination\tGeo. Inclination\tGeo. MAD\r\r30\t10\t20\t1.5\r\r\r");
}

TEST(StratTable, APaneShorterThanPaneZeroLeavesItsFieldsEmpty) {
  Window w(threeFits(), kOpening);
  w.panes[2].xd_Data.resize(2);
  EXPECT_EQ(StratTable::makeDataTable(w.panes, Coordinates::Geographic, w.mean),
            "Level\tGeo. Declination\tGeo. Inclination\tGeo. MAD\r\r30\t10\t20\t1.5\r\r"
            "20\t-80\t-45\t\r");
}

TEST(StratBands, PanesTakeTheirShareOfTheWindowFromTheLeft) {
  const std::vector<int> opening{157, 117, 117};
  EXPECT_EQ(StratTable::paneBands(413, opening, 413, Edge::Whole),
            (std::vector<Band>{{0, 157}, {157, 274}, {274, 391}}));
  // Window 600 with panes of 150 on a picture of 425: shares of 106.25.
  EXPECT_EQ(StratTable::paneBands(425, {150, 150, 150}, 600, Edge::Whole),
            (std::vector<Band>{{0, 106}, {106, 212}, {212, 318}}));
}

TEST(StratBands, TheShareIsFormedInRealArithmetic) {
  // 120 / 413 * 413 falls just below 120.
  EXPECT_EQ(StratTable::paneBands(413, {120}, 413, Edge::Whole), (std::vector<Band>{{0, 119}}));
}

TEST(StratBands, ARealEdgeCarriesTheFractionsAWholeEdgeDrops) {
  // A page 2550 dots wide: shares 969.37, 722.49 and 722.49.
  const std::vector<int> opening{157, 117, 117};
  auto whole = StratTable::paneBands(2550, opening, 413, Edge::Whole);
  auto real = StratTable::paneBands(2550, opening, 413, Edge::Real);
  EXPECT_EQ(whole, (std::vector<Band>{{0, 969}, {969, 1691}, {1691, 2413}}));
  EXPECT_EQ(real, (std::vector<Band>{{0, 969}, {969, 1691}, {1691, 2414}}));
}

TEST(StratBands, AWindowWithoutWidthGivesEmptyBands) {
  EXPECT_EQ(StratTable::paneBands(413, {157, 117}, 0, Edge::Real),
            (std::vector<Band>{{0, 0}, {0, 0}}));
}

// The panes' common coordinates line goes under each pane only where every pane's band holds it
// at its size, half a blank in from each side; one band too narrow and it is drawn once.
TEST(StratBands, TheCoordinatesLineGoesUnderEachPaneOnlyWhereEveryBandHoldsIt) {
  const std::vector<Band> opening{{0, 157}, {157, 274}, {274, 391}};
  const std::vector<Band> wideFirst{{0, 400}, {400, 520}, {520, 900}};
  struct Case {
    const char* rule;
    double lineWidth, inset;
    std::vector<Band> bands;
    bool fits;
  };
  const Case cases[] = {
      {"narrower than the narrowest band less its insets", 100, 3.5, opening, true},
      {"exactly as wide as the narrowest band's room", 110, 3.5, opening, true},
      {"a pixel wider than the narrowest band's room", 111, 3.5, opening, false},
      {"wider than a band only with its insets", 115, 3.5, opening, false},
      {"the first band wide, one of the others narrow", 120, 3.5, wideFirst, false},
      {"an empty band holds no line", 10, 0, {{0, 100}, {100, 100}}, false},
      {"an empty line fits every band", 0, 3.5, opening, true},
      {"no band: nothing to shrink it", 500, 3.5, {}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StratTable::fitsEveryBand(c.lineWidth, c.inset, c.bands), c.fits) << c.rule;
}

// The line drawn once stands under all the panes: on the band from the first pane's left edge to
// the last one's right edge, whose slice frame begins where the first pane's frame does (after
// the level labels) and ends where the last pane's does, so that a caption centred under it is
// centred under the panes' frames.
TEST(StratBands, TheLineDrawnOnceIsLaidUnderAllThePanesFrames) {
  EXPECT_EQ(StratTable::spanOf({{0, 157}, {157, 274}, {274, 391}}), (Band{0, 391}));
  EXPECT_EQ(StratTable::spanOf({{12, 40}}), (Band{12, 40}));
  EXPECT_EQ(StratTable::spanOf({}), (Band{0, 0}));

  // A 300 dpi page: pane 0 with the level labels, the others without.
  const std::vector<Band> bands = StratTable::paneBands(2550, {157, 117, 117}, 413, Edge::Real);
  const Band all = StratTable::spanOf(bands);
  const double a = 40, descent = 10, labelWidth = 150;
  const auto sliceOf = [&](const Band& b, bool labels) {
    return StratGeometry::sliceFrame(b.left, b.right, 3000, a, descent, 300, labels, labelWidth);
  };
  const PlotFrame::PixelFrame first = sliceOf(bands.front(), true);
  const PlotFrame::PixelFrame last = sliceOf(bands.back(), false);
  const PlotFrame::PixelFrame under = sliceOf(all, true);
  EXPECT_EQ(under.x_bottom, first.x_bottom) << "starts where the first pane's frame starts";
  EXPECT_EQ(under.x_top, last.x_top) << "ends where the last pane's frame ends";
  EXPECT_EQ(under.y_bottom, first.y_bottom) << "on the row of the panes' own coordinates lines";
}

}  // namespace
