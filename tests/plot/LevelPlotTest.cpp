// Where the steps of one level of a site lie on the locality equal-area net, in each frame,
// with the caption, the count and the placing of the point controls.
#include "plot/LevelPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace LevelPlot;

namespace {

demagStep stepAt(double geoDec, double geoInc, double strDec, double strInc, double coreDec,
                 double coreInc) {
  demagStep s;
  s.geoDec = geoDec;
  s.geoInc = geoInc;
  s.strDec = strDec;
  s.strInc = strInc;
  s.coreDec = coreDec;
  s.coreInc = coreInc;
  s.moment = 2.5e-4;
  return s;
}

TEST(LevelPlot, PositionsOnTheNet) {
  // The constants of the projection are the program's own, so points on the primitive circle
  // come within 1e-7 of the exact places (the x of declination 180 is 1.8e-8, not 0).
  struct Case {
    const char* rule;
    double dec, inc;
    double x, y;
  } cases[] = {
      {"a vertical direction lies at the centre", 0, 90, 0, 0},
      {"a horizontal direction to the east lies on the primitive circle at the right", 90, 0, 1, 0},
      {"a horizontal direction to the south lies at the bottom: north is up", 180, 0, 0, -1},
      {"a horizontal direction to the north lies at the top", 0, 0, 0, 1},
      {"an upward direction is projected by the size of its inclination", 270, -30,
       -std::sqrt(2.0) * std::sin(30 * 3.141592635 / 180), 0},
  };
  for (const Case& c : cases) {
    const Position p = positionOf({c.dec, c.inc});
    EXPECT_NEAR(p.x, c.x, 1e-7) << c.rule;
    EXPECT_NEAR(p.y, c.y, 1e-7) << c.rule;
  }
}

TEST(LevelPlot, HemisphereIsTheSignOfTheInclination) {
  struct Case {
    const char* rule;
    double inc;
    bool lower;
  } cases[] = {
      {"a horizontal direction counts as upper", 0, false},
      {"the least downward dip is lower", 0.1, true},
      {"an upward direction is upper", -0.1, false},
      {"straight down is lower", 90, true},
  };
  for (const Case& c : cases) EXPECT_EQ(positionOf({40, c.inc}).lower, c.lower) << c.rule;
}

TEST(LevelPlot, EachFrameTakesItsOwnDirection) {
  const demagStep s = stepAt(10, 20, 30, 40, 350, 25);
  struct Case {
    const char* rule;
    int frame;
    double dec, inc;
    const char* caption;
  } cases[] = {
      {"geographic: the step's geographic angles", kGeographic, 10, 20, "Geographic coordinates"},
      {"tilt-corrected: the step's tilt-corrected angles", kTiltCorrected, 30, 40,
       "Tilt-corrected coordinates"},
      {"core: from the core components, 0 to 360, positive down", kCore, 350, 25,
       "Sample's core coordinates"},
  };
  for (const Case& c : cases) {
    const std::optional<Direction> d = directionOf(s, c.frame);
    ASSERT_TRUE(d) << c.rule;
    // Through the components and back with the program's own constant for pi.
    EXPECT_NEAR(d->declination, c.dec, 1e-5) << c.rule;
    EXPECT_NEAR(d->inclination, c.inc, 1e-5) << c.rule;
    EXPECT_EQ(caption(c.frame), c.caption) << c.rule;
  }
  // An upward core direction keeps its sign.
  const std::optional<Direction> up = directionOf(stepAt(0, 0, 0, 0, 120, -60), kCore);
  ASSERT_TRUE(up);
  EXPECT_NEAR(up->declination, 120, 1e-5);
  EXPECT_NEAR(up->inclination, -60, 1e-5);
  // A row the pop-up does not have gives nothing.
  for (int frame : {-1, 3}) {
    EXPECT_FALSE(directionOf(s, frame)) << frame;
    EXPECT_EQ(caption(frame), "") << frame;
  }
}

TEST(LevelPlot, CountTextJoinsWithoutABlankBeforeSamples) {
  EXPECT_EQ(countText(3, 12), "3 of 12samples plotted");
  EXPECT_EQ(countText(0, 0), "0 of 0samples plotted");
}

TEST(LevelPlot, SymbolSizeTruncatesTheScreenPointSize) {
  struct Case {
    const char* rule;
    double size;
    std::int64_t pixels;
  } cases[] = {
      {"a whole size stays", 9, 9},
      {"a half is dropped", 7.5, 7},
      {"truncated, not rounded", 7.9, 7},
      {"below the default too", 5.5, 5},
      {"a value no widget could take saturates instead of overflowing", 1e300,
       std::int64_t{1} << 52},
      {"a stored value that is no number gives no size", std::numeric_limits<double>::quiet_NaN(),
       0},
  };
  for (const Case& c : cases) EXPECT_EQ(symbolSize(c.size), c.pixels) << c.rule;
}

TEST(LevelPlot, OverlayEdgeCentresTheControlOnItsPoint) {
  struct Case {
    const char* rule;
    std::int64_t pixel, canvasEdge, size, edge;
  } cases[] = {
      {"a 7-pixel control begins 3 before its point", 100, 0, 7, 97},
      {"the canvas's place in the window is added", 80, 44, 7, 121},
      {"a 9-pixel control begins one pixel further out", 100, 0, 9, 96},
      {"an even size drops the half pixel of the whole sum", 100, 0, 8, 96},
      {"a point scrolled off the left truncates toward zero", -10, 0, 8, -13},
  };
  for (const Case& c : cases)
    EXPECT_EQ(overlayEdge(c.pixel, c.canvasEdge, c.size), c.edge) << c.rule;
}

}  // namespace
