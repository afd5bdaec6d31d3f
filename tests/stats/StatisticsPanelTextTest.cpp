/*
 * Checks that StatisticText turns a statistic kind, a mean direction and a coordinate frame into
 * the panel's one-line summary. meanOf gives the geographic and tilt-corrected fields the same
 * values, so the table cases vary only the statistic and the frame. The second test then makes the
 * two frames differ, to show that each frame reads its own fields.
 */
#include "stats/StatisticsPanelText.h"

#include <gtest/gtest.h>

using StatisticsPanelText::Statistic;
using StatisticsPanelText::StatisticText;

namespace {

// n is a double because a combined mean may count a plane as one half, as in the 4.5 case below.
meanDirection meanOf(double dec, double inc, double a95, double a95_2, double n) {
  meanDirection m;
  m.GeoDeclination = m.StrDeclination = dec;
  m.GeoInclination = m.StrInclination = inc;
  m.Geo_a95 = m.Str_a95 = a95;
  m.Geo_a95_2 = m.Str_a95_2 = a95_2;
  m.nUsed = n;
  return m;
}

struct PanelCase {
  const char* rule;
  Statistic statistic;
  meanDirection mean;
  CoordinateFrame frame;
  const char* line;
};

TEST(StatisticsPanelText, Lines) {
  const auto geo = CoordinateFrame::Geographic;
  const auto tilt = CoordinateFrame::TiltCorrected;
  // Worked values: 5.26 becomes 5.3 and -32.14 becomes -32.1. Inclination 45 is shown as " 45.0"
  // with a blank in the sign's place. Bingham and non-parametric means print both a95 and a95_2. A
  // zero nUsed replaces the whole line with a "No points" message.
  const PanelCase cases[] = {
      {"pieces joined with nothing between, rounded to one decimal", Statistic::Fisher,
       meanOf(5.26, -32.14, 3.71, 3.71, 12), geo,
       "Fisher mean geog. decl.: 5.3, incl.: -32.1 a95 3.7, N: 12"},
      {"a positive inclination takes a blank for its sign", Statistic::Fisher,
       meanOf(350, 45, 10, 10, 3), tilt,
       "Fisher mean strat. decl.: 350.0, incl.:  45.0 a95 10.0, N: 3"},
      {"tilt-corrected ellipses label both semi-axes a95s", Statistic::Bingham,
       meanOf(200, 45, 4.2, 7.5, 8), tilt,
       "Binghm mean strat. decl.: 200.0, incl.:  45.0 a95s 4.2, 7.5, N: 8"},
      {"geographic ellipses keep a95", Statistic::Bingham, meanOf(200, 45, 4.2, 7.5, 8), geo,
       "Binghm mean geog. decl.: 200.0, incl.:  45.0 a95 4.2, 7.5, N: 8"},
      {"non-parametric", Statistic::NonParametric, meanOf(10, -5, 6, 9, 7), tilt,
       "Non-Par. mean strat. decl.: 10.0, incl.: -5.0 a95s 6.0, 9.0, N: 7"},
      {"a plane counts one half in a combined mean", Statistic::Fisher, meanOf(10, 20, 5, 5, 4.5),
       geo, "Fisher mean geog. decl.: 10.0, incl.:  20.0 a95 5.0, N: 4.5"},
      {"no fit used", Statistic::Fisher, meanOf(10, 20, 5, 5, 0), geo,
       "No points for Fisher statistics"},
      {"no fit used", Statistic::Bingham, meanOf(10, 20, 5, 5, 0), tilt,
       "No points for Bingham statistics"},
      {"no fit used", Statistic::NonParametric, meanOf(10, 20, 5, 5, 0), geo,
       "No points for Non-Parametric statistics"},
  };
  // Each case's rule is streamed into the failure message, so a failing case names itself.
  for (const PanelCase& c : cases)
    EXPECT_EQ(StatisticText(c.statistic, c.mean, c.frame), c.line) << c.rule;
}

TEST(StatisticsPanelText, EachFrameReadsItsOwnFields) {
  // Only the stratigraphic fields are overwritten. The geographic frame keeps 10/20/5, the
  // tilt-corrected frame shows 30/-40/7, and both share N.
  meanDirection m = meanOf(10, 20, 5, 5, 6);
  m.StrDeclination = 30;
  m.StrInclination = -40;
  m.Str_a95 = 7;
  EXPECT_EQ(StatisticText(Statistic::Fisher, m, CoordinateFrame::Geographic),
            "Fisher mean geog. decl.: 10.0, incl.:  20.0 a95 5.0, N: 6");
  EXPECT_EQ(StatisticText(Statistic::Fisher, m, CoordinateFrame::TiltCorrected),
            "Fisher mean strat. decl.: 30.0, incl.: -40.0 a95 7.0, N: 6");
}

}  // namespace
