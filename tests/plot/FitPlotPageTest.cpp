// The printed page of the fit equal-area plot: the lines below the plot and the legend marks.
#include "plot/FitPlotPage.h"

#include <gtest/gtest.h>

namespace {

// One line is counted for a printed Fisher mean, one for a printed Bingham mean, and one for each
// listed mean: 1 + 1 + 3 = 5 in the second case.
TEST(FitPlotPage, OneLinePerPrintedMeanAndPerListedMean) {
  struct Case {
    const char* rule;
    bool fisher, bingham;
    std::size_t listed;
    std::int64_t lines;
  } cases[] = {
      {"nothing to print: the plot alone", false, false, 0, 0},
      {"Fisher, Bingham and three listed means", true, true, 3, 5},
      {"only listed means", false, false, 2, 2},
      {"a Bingham mean alone", false, true, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitPlotPage::extraLines(c.fisher, c.bingham, c.listed), c.lines) << c.rule;
}

TEST(FitPlotPage, TheLinesEndAtThePageBottomAndEachStandsOneLineHeightBelowTheLast) {
  // Each further line lifts the first baseline by one ascent and one line height.
  const std::int64_t one = FitPlotPage::firstBaseline(800, 10, 14, 1);
  // With three lines the first baseline is 800 - 10 - 2 × (10 + 14) = 742.
  const std::int64_t three = FitPlotPage::firstBaseline(800, 10, 14, 3);
  EXPECT_EQ(one - three, 2 * (10 + 14));
  EXPECT_EQ(one, 800 - 10) << "one line: its baseline one ascent above the page's bottom";
  // Fractional measures are truncated, not rounded.
  EXPECT_EQ(FitPlotPage::firstBaseline(800.9, 10.5, 14.25, 2), 765);  // 765.65
  // 100 + 14.9 = 114.9, which truncates to 114.
  EXPECT_EQ(FitPlotPage::nextBaseline(100, 14.9), 114);
}

// Traced from the cases: 7 / 2 = 3.5 truncates to 3 at 72 dpi and doubles to 7 at 144 dpi. The
// third mark is the baseline less the unrounded half: 100 - 3.5 = 96.5 gives 96, and at 144 dpi
// 100 - 7 = 93. The fourth mark lies the scaled point size beyond the second: 20 + 7 = 27 and 40 +
// 14 = 54.
TEST(FitPlotPage, TheLegendSymbolIsHalfThePointSizeScaledAndItsTextFollowsIt) {
  struct Case {
    const char* rule;
    double pointSize;
    std::int64_t resolution, baseline;
    FitPlotPage::LegendMarks marks;
  } cases[] = {
      {"72 dpi: half-size 3, centre b - 3.5 truncated", 7, 72, 100, {3, 20, 96, 27}},
      {"144 dpi: everything twice as far", 7, 144, 100, {7, 40, 93, 54}},
      {"a whole half-size stays as it is", 8, 72, 50, {4, 20, 46, 28}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitPlotPage::legendMarks(c.pointSize, c.resolution, c.baseline), c.marks) << c.rule;
}

TEST(FitPlotPage, TheLegendColourFollowsTheStoredInclinationOfTheFrame) {
  meanDirection m;
  struct Case {
    const char* rule;
    double geoInc, strInc;
    CoordinateFrame frame;
    bool lower;
  } cases[] = {
      {"downward: the lower-hemisphere colour", 10, -10, CoordinateFrame::Geographic, true},
      {"the tilt-corrected frame reads its own field", 10, -10, CoordinateFrame::TiltCorrected,
       false},
      {"exactly horizontal counts as upper", 0, 0, CoordinateFrame::Geographic, false},
  };
  // One mean is reused, with both inclinations overwritten in every case. Only the field of the
  // given frame decides, and only a value above zero counts as lower.
  for (const Case& c : cases) {
    m.GeoInclination = c.geoInc;
    m.StrInclination = c.strInc;
    EXPECT_EQ(FitPlotPage::drawnLower(m, c.frame), c.lower) << c.rule;
  }
}

TEST(FitPlotPage, TheLegendTextIsLocalityAbbreviationAndCommentOneBlankApart) {
  meanDirection m;
  m.localityAbbrev = "PI47";
  m.userAbbrev = "A";
  m.userComment = "lower flows";
  EXPECT_EQ(FitPlotPage::legendText(m), "PI47 A lower flows");
  EXPECT_EQ(FitPlotPage::legendText(meanDirection{}), "  ") << "empty fields keep their blanks";
}

}  // namespace
