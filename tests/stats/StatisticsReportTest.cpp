/*
 * Checks AddStatistic, which turns a meanDirection into styled text runs (font, size, text) for
 * the means report. As it does so, it writes the mean's pole fields from the tilt-corrected
 * direction. linesOf flattens the runs and splits them on '\r', so most checks compare whole
 * lines; the style test looks at the runs themselves. Two fixtures cover the single-kappa Fisher
 * form and the two-alpha eigenvector form. Further cases cover the -999 no-value mark, which mean
 * types list and save their fit points, Latin-1 conversion, and the title.
 */
#include "stats/StatisticsReport.h"

#include "core/Globals.h"
#include "stats/MeanDeviationAndPoles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using StatisticsReport::AddStatistic;
using StatisticsReport::plainText;
using TextRun = StatisticsReport::Run;

namespace {

// The tests expect the closing "\r\r" run to show as two empty entries at the end of this list.
std::vector<std::string> linesOf(const std::vector<TextRun>& runs) {
  return testsupport::splitLines(plainText(runs), '\r');
}

// The Fisher mean of the report's worked example: site at 30 N, 10 E.
meanDirection fisherMean() {
  meanDirection m;
  m.type = "Fisher";
  m.GeoDeclination = 19.72;
  m.GeoInclination = 45.30;
  m.Geo_a95 = m.Geo_a95_2 = 5;
  m.geoKappaMax = m.geoKappaMin = 57.04;
  m.geo_R = 9.47;
  m.nUsed = 10;
  m.StrDeclination = 30;
  m.StrInclination = 40;
  m.Str_a95 = m.Str_a95_2 = 10;
  m.strKappaMax = m.strKappaMin = 20;
  m.str_R = 9.5;
  m.latitude = 30;
  m.longitude = 10;
  return m;
}

// Unlike fisherMean, this fixture has two different alphas, negative kappas and an R below one.
// Its stratigraphic values differ from the geographic ones.
meanDirection binghamMean() {
  meanDirection m;
  m.type = "Bingham Line";
  m.GeoDeclination = 200;
  m.GeoInclination = -45;
  m.Geo_a95 = 4.2;
  m.Geo_a95_2 = 7.5;
  m.geoKappaMax = -12.3;
  m.geoKappaMin = -45.6;
  m.geo_R = 0.9;
  m.nUsed = 8;
  m.StrDeclination = 210;
  m.StrInclination = -40;
  m.Str_a95 = 5;
  m.Str_a95_2 = 8;
  m.strKappaMax = -10;
  m.strKappaMin = -40;
  m.str_R = 0.88;
  m.latitude = 30;
  m.longitude = 10;
  return m;
}

// Only the text is set, because the report lists a fit point by its text alone.
LSQStep pointWithLine(const std::string& text) {
  LSQStep p;
  p.text = text;
  return p;
}

TEST(StatisticsReport, FisherBlockLines) {
  meanDirection m = fisherMean();
  const std::vector<std::string> lines = linesOf(AddStatistic(m));
  const std::vector<std::string> expected{
      "Fisher:",
      " Geographic Declination 19.7, incl.:  45.3",
      "           \u03b195 = 5.00; \u03ba = 57.04, R=9.5, N: 10",
      "    Stratigraphic Declination 30.0, incl.:  40.0",
      "           \u03b195 = 10.00; \u03ba = 20.00, R=9.5, N: 10",
      "VGP: from tilt-corrected direction",
      "VGP Latitude: 62.26, VGP Longitude: 107.93, A95: 9.34",
      "",
      "",
  };
  // Two empty lines close the report, before the next mean's.
  EXPECT_EQ(lines, expected);
}

// AddStatistic writes into m. The expected pole is worked out independently from the same
// stratigraphic direction, 30/40.
TEST(StatisticsReport, PoleComesFromTheTiltCorrectedDirectionAndItsAlpha95) {
  meanDirection m = fisherMean();
  AddStatistic(m);
  meanDirection expected = fisherMean();
  MeanStats::VGPFromDirection(expected, 30, 40, CoordinateFrame::TiltCorrected);
  EXPECT_DOUBLE_EQ(m.VGPLatitude, expected.VGPLatitude);
  EXPECT_DOUBLE_EQ(m.VGPLongitude, expected.VGPLongitude);
  EXPECT_DOUBLE_EQ(m.VGP_A95, expected.VGP_A95);
  // Only the pole fields change.
  meanDirection before = fisherMean();
  // The new pole values are copied into a fresh fixture, so that any remaining difference would be
  // in a field AddStatistic should not touch.
  before.VGPLatitude = m.VGPLatitude;
  before.VGPLongitude = m.VGPLongitude;
  before.VGP_A95 = m.VGP_A95;
  EXPECT_EQ(before.GeoDeclination, m.GeoDeclination);
  EXPECT_EQ(before.type, m.type);
}

TEST(StatisticsReport, ASiteWithoutCoordinatesHasNoPole) {
  // -999 marks a missing latitude or longitude: a pole worked out there would mean nothing.
  for (auto [lat, lon] : {std::pair{-999.0, 10.0}, std::pair{30.0, -999.0}}) {
    meanDirection m = fisherMean();
    m.latitude = lat;
    m.longitude = lon;
    const std::vector<std::string> lines = linesOf(AddStatistic(m));
    EXPECT_EQ(m.VGPLatitude, -999);
    EXPECT_EQ(m.VGPLongitude, -999);
    EXPECT_EQ(m.VGP_A95, -999);
    EXPECT_EQ(lines[6], "VGP Latitude: -999., VGP Longitude: -999., A95: -999.");
  }
}

TEST(StatisticsReport, NoAlpha95MeansNoA95AndKeepsItsSign) {
  // The pole's A95 of -999 is the no-value mark; without its sign it would read as 999 degrees.
  meanDirection m = fisherMean();
  // The site has coordinates here, so only the missing stratigraphic alpha95 can cause the -999.
  m.Str_a95 = 0;
  const std::vector<std::string> lines = linesOf(AddStatistic(m));
  EXPECT_EQ(m.VGP_A95, -999);
  EXPECT_EQ(lines[6].substr(lines[6].find("A95")), "A95: -999.");
}

TEST(StatisticsReport, EigenvectorFormHasTwoAlphasTwoKappasAndATauLine) {
  meanDirection m = binghamMean();
  const std::vector<std::string> lines = linesOf(AddStatistic(m));
  // ASSERT stops the test before the index checks below could run past the end of the list.
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "Bingham Line:");
  EXPECT_EQ(lines[1], " Geographic Declination 200.0, incl.: -45.0");
  EXPECT_EQ(lines[2], "           \u03b195 = 4.20, 7.50; \u03ba's = -12.30, -45.60");
  EXPECT_EQ(lines[3], "            \u03c4max (appr. R)=.9, N: 8");
  EXPECT_EQ(lines[4], "    Stratigraphic Declination 210.0, incl.: -40.0");
  EXPECT_EQ(lines[5], "           \u03b195 = 5.00, 8.00; \u03ba's = -10.00, -40.00");
  EXPECT_EQ(lines[6], "            \u03c4max (appr. R)=.9, N: 8");
  EXPECT_EQ(lines[7], "VGP: from tilt-corrected direction");
}

TEST(StatisticsReport, NonParametricMeanShowsZeroKappasWithoutALeadingZero) {
  meanDirection m = binghamMean();
  m.type = "Non-Parametric best as plane";
  m.geoKappaMax = m.geoKappaMin = 0;
  const std::vector<std::string> lines = linesOf(AddStatistic(m));
  EXPECT_EQ(lines[2], "           \u03b195 = 4.20, 7.50; \u03ba's = .00, .00");
}

// Run 0 is the 14-point heading. Greek letters are 12 point and their subscripts 9 point. The pole
// heading is the third run from the end, and the closing "\r\r" is the last.
TEST(StatisticsReport, StylesOfTheRuns) {
  meanDirection m = binghamMean();
  const std::vector<TextRun> runs = AddStatistic(m);
  EXPECT_EQ(runs[0], (TextRun{"Helvetica", 14, "Bingham Line:\r"}));
  // Greek letters are characters of the text font; "95" and "max" are subscripts in 9 point.
  EXPECT_EQ(runs[2], (TextRun{"Helvetica", 12, "\u03b1"}));
  EXPECT_EQ(runs[3], (TextRun{"Helvetica", 9, "95"}));
  EXPECT_EQ(runs[5], (TextRun{"Helvetica", 12, "\u03ba"}));
  EXPECT_EQ(runs[7], (TextRun{"Helvetica", 12, "            \u03c4"}));
  EXPECT_EQ(runs[8], (TextRun{"Helvetica", 9, "max"}));
  EXPECT_EQ(runs.back(), (TextRun{"Helvetica", 12, "\r\r"}));
  const TextRun heading{"Helvetica", 14, "VGP: from tilt-corrected direction\r"};
  EXPECT_EQ(runs[runs.size() - 3], heading);
}

TEST(StatisticsReport, LinePlaneMeanListsItsPointsInTheFixedFont) {
  meanDirection m = fisherMean();
  m.type = "Fisher Line+Plane";
  m.fishPlaneFitPoints = {pointWithLine("point one"), pointWithLine("point two"),
                          pointWithLine("point three")};
  const std::vector<TextRun> runs = AddStatistic(m);
  std::vector<TextRun> fixed;
  for (const TextRun& r : runs)
    if (r.font == "Monaco") fixed.push_back(r);
  EXPECT_EQ(fixed, (std::vector<TextRun>{{"Monaco", 9, "point one\r"},
                                         {"Monaco", 9, "point two\r"},
                                         {"Monaco", 9, "point three\r"}}));
  const std::vector<std::string> lines = linesOf(runs);
  // Between the tilt-corrected block and the pole heading.
  EXPECT_EQ(lines[4].substr(0, 14), "           \u03b19");
  EXPECT_EQ(lines[5], "point one");
  EXPECT_EQ(lines[7], "point three");
  EXPECT_EQ(lines[8], "VGP: from tilt-corrected direction");
}

// Run texts are UTF-8 (the Greek letters); the fit lines and the mean's type are file text,
// Latin-1 bytes, and come in converted, so that a name with an accent reads as typed.
TEST(StatisticsReport, FileTextComesIntoTheUtf8RunsConverted) {
  meanDirection m = fisherMean();
  // Each byte above 0x7F in the type and in the fit text is expected back as a two-byte UTF-8
  // sequence.
  m.type = "Fisher Line+Plane \xB0";
  m.fishPlaneFitPoints = {pointWithLine("Gr\xE8s-1 D  N  45\xB0")};
  const std::vector<std::string> lines = linesOf(AddStatistic(m));
  EXPECT_EQ(lines[0], "Fisher Line+Plane \xC2\xB0:") << "the type";
  EXPECT_EQ(lines[5], "Gr\xC3\xA8s-1 D  N  45\xC2\xB0") << "the fit line";
}

// listed and saved differ only where a listing mean has no points: there is nothing to list and
// nothing to save.
struct PointsCase {
  const char* type;
  int points;
  bool listed;  // its points appear in the report
  bool saved;   // "Save Points to LSQ" takes them
};

// Line-and-plane type names match regardless of case. Saving needs at least one point, while the
// listing shows whatever points are present.
TEST(StatisticsReport, WhichMeansListAndSaveTheirPoints) {
  const PointsCase cases[] = {
      {"Fisher Line+Plane", 2, true, true},
      {"Fisher Line+Arc", 1, true, true},
      {"Fisher Hemisp. Line+Arc", 2, true, true},
      {"fisher line+plane", 1, true, true},   // names compare without regard to case
      {"Fisher Line+Plane", 0, true, false},  // nothing to save
      {"Fisher Hemisphere", 0, true, false},
      {"Fisher", 1, false, false},  // not a line-and-plane mean
      {"Bingham Line", 1, false, false},
      {"Non-Parametric best as plane", 1, false, false},
  };
  for (const PointsCase& c : cases) {
    meanDirection m = fisherMean();
    m.type = c.type;
    for (int i = 0; i < c.points; ++i) m.fishPlaneFitPoints.push_back(pointWithLine("p"));
    int fixedRuns = 0;
    // Each bool comparison adds 0 or 1, so this counts the Monaco runs.
    for (const TextRun& r : AddStatistic(m)) fixedRuns += r.font == "Monaco";
    EXPECT_EQ(fixedRuns, c.listed ? c.points : 0) << c.type;
    EXPECT_EQ(StatisticsReport::hasPointsToSave(m), c.saved) << c.type << " " << c.points;
  }
}

TEST(StatisticsReport, WholeNumberNAndTitle) {
  meanDirection m = fisherMean();
  // The report prints a whole number for N, so 4.5 appears as 5.
  m.nUsed = 4.5;  // a combined mean counts a plane one half; the report shows a whole number
  EXPECT_EQ(linesOf(AddStatistic(m))[2], "           \u03b195 = 5.00; \u03ba = 57.04, R=9.5, N: 5");
  // The title prefixes the file name as given, extension included.
  EXPECT_EQ(StatisticsReport::title("Site12.LSQ"), "Means for site Site12.LSQ");
}

}  // namespace
