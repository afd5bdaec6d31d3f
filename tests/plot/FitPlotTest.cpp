// The arithmetic of the fit equal-area plot: the kind, summary and symbol of a fit, its place
// on the net in either frame, and the folding of its arc limits.

#include "plot/FitPlot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tilt-corrected declination is set 90 degrees past the geographic one, with the same
// inclination, so any result that differs between frames shows which direction was read.
LSQStep fitOf(const std::string& type, double dec = 0, double inc = 0) {
  LSQStep f;
  f.FitType = type;
  f.geoDec = dec;
  f.geoInc = inc;
  f.strDec = dec + 90;
  f.strInc = inc;
  return f;
}

// plotType is -1 for planes and 0 otherwise. shapeOnAdd is 0, 1 or 2, which the case texts call a
// filled square, a filled circle and an open square.
struct TypeCase {
  const char* rule;
  const char* type;
  bool plane;
  long long plotType;
  long long shapeOnAdd;
};

// Only P and C, in either letter case, count as planes. D differs from a line only in its symbol,
// and any unknown or empty type takes the line's values.
TEST(FitPlotTest, EachTypeHasItsKindAndTheSymbolItTakesWhenAdded) {
  const TypeCase cases[] = {
      {"a line is a plain point, a filled square", "L", false, 0, 0},
      {"a plane is a pole with its plane, a filled circle", "P", true, -1, 1},
      {"a great circle is drawn as a plane", "C", true, -1, 1},
      {"the letter case does not matter", "p", true, -1, 1},
      {"a lower-case circle is a plane too", "c", true, -1, 1},
      {"a direction on a circle is a point, an open square", "D", false, 0, 2},
      {"any other type is drawn as a line", "X", false, 0, 0},
      {"an empty type is drawn as a line", "", false, 0, 0},
  };
  for (const TypeCase& c : cases) {
    EXPECT_EQ(FitPlot::isPlane(c.type), c.plane) << c.rule;
    EXPECT_EQ(FitPlot::plotType(c.type), c.plotType) << c.rule;
    EXPECT_EQ(FitPlot::shapeOnAdd(c.type), c.shapeOnAdd) << c.rule;
  }
}

// The summary is the specimen with every blank removed, then one blank, the type, a hyphen and the
// identifier exactly as stored, so the identifier's trailing blanks survive.
TEST(FitPlotTest, TheSummaryIsTheSpecimenWithoutBlanksTheTypeAndTheIdentifier) {
  struct Case {
    const char* rule;
    const char* sample;
    const char* type;
    const char* id;
    const char* summary;
  } cases[] = {
      {"inner blanks of the specimen go", "AB 12", "P", "3", "AB12 P-3"},
      {"trailing blanks of the specimen go, the identifier keeps its own", "PI47-1a      ", "L",
       "A1 ", "PI47-1a L-A1 "},
      {"an unnamed fit ends in the hyphen", "S1", "C", "", "S1 C-"},
  };
  for (const Case& c : cases) {
    LSQStep f = fitOf(c.type);
    f.sample = c.sample;
    f.FitID = c.id;
    EXPECT_EQ(FitPlot::summaryText(f), c.summary) << c.rule;
  }
}

// Each call adds or subtracts 360 at most once, and both 180 and -180 are left alone. So 600
// yields 240, which is still outside the range and needs a second call to reach -120.
TEST(FitPlotTest, ArcLimitsFoldByOneTurnAtMost) {
  struct Case {
    const char* rule;
    double in;
    double out;
  } cases[] = {
      {"above 180 loses a turn", 190, -170},
      {"below -180 gains a turn", -200, 160},
      {"180 stays", 180, 180},
      {"-180 stays", -180, -180},
      {"a value within the range stays", 45.5, 45.5},
      {"one turn only: 600 becomes 240", 600, 240},
      {"and 240 becomes -120 at the next fold", 240, -120},
      {"one turn only below: -600 becomes -240", -600, -240},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FitPlot::foldArcLimit(c.in), c.out) << c.rule;
}

TEST(FitPlotTest, FoldingTheLimitsOfOneFrameStoresThemInTheFitAndLeavesTheOtherFrame) {
  LSQStep f = fitOf("P");
  f.geoPhiStart = 190;
  f.geoPhiEnd = -200;
  f.strPhiStart = 600;
  f.strPhiEnd = 10;
  const FitPlot::ArcLimits geo = FitPlot::foldArcLimits(f, FitPlot::kGeographic);
  EXPECT_DOUBLE_EQ(geo.start, -170);
  EXPECT_DOUBLE_EQ(geo.stop, 160);
  EXPECT_DOUBLE_EQ(f.geoPhiStart, -170) << "stored back in the fit";
  EXPECT_DOUBLE_EQ(f.geoPhiEnd, 160);
  EXPECT_DOUBLE_EQ(f.strPhiStart, 600) << "the tilt-corrected limits wait for their frame";
  // Folding one frame touches only that frame's pair. Calling again on the already folded 240
  // folds it once more, to -120, which then stays.
  FitPlot::foldArcLimits(f, FitPlot::kTiltCorrected);
  EXPECT_DOUBLE_EQ(f.strPhiStart, 240);
  EXPECT_DOUBLE_EQ(FitPlot::foldArcLimits(f, FitPlot::kTiltCorrected).start, -120);
}

TEST(FitPlotTest, AFitLandsOnTheNetByItsDirectionInTheFrame) {
  struct Case {
    const char* rule;
    double dec;
    double inc;
    double x;
    double y;
    bool lower;
  } cases[] = {
      {"north on the horizon is the top of the circle", 0, 0, 0, 1, false},
      {"east on the horizon is the right of the circle", 90, 0, 1, 0, false},
      {"straight down is the centre, lower hemisphere", 0, 90, 0, 0, true},
      {"straight up is the centre, upper hemisphere", 0, -90, 0, 0, false},
      {"the least downward dip is the lower hemisphere", 0, 1e-9, 0, 1, true},
  };
  // The net is a unit circle with north at y = 1 and east at x = 1. Inclinations 90 and -90 both
  // map to the centre and differ only in the lower flag, which any positive inclination sets, even
  // 1e-9.
  for (const Case& c : cases) {
    const LevelPlot::Position p =
        FitPlot::positionOf(fitOf("L", c.dec, c.inc), FitPlot::kGeographic);
    EXPECT_NEAR(p.x, c.x, 1e-7) << c.rule;
    EXPECT_NEAR(p.y, c.y, 1e-7) << c.rule;
    EXPECT_EQ(p.lower, c.lower) << c.rule;
  }
  // The tilt-corrected frame reads the tilt-corrected direction (here 90 degrees further).
  const LevelPlot::Position t = FitPlot::positionOf(fitOf("L", 0, 0), FitPlot::kTiltCorrected);
  EXPECT_NEAR(t.x, 1, 1e-7);
  EXPECT_NEAR(t.y, 0, 1e-7);
}

}  // namespace
