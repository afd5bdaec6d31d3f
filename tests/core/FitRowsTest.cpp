/*
 * Checks how a fit becomes the eight display cells of its table row: number, trimmed sample, type,
 * identifier, measurement text, step count, MAD and arc. The identifier and measurement cells are
 * cut from the fit's text line and keep their blanks. The count and MAD come from the numeric
 * members. The arc cell is filled only for P or C fits, in either letter case, with a nonzero
 * geographic limit. It holds four limits, each right-aligned in six characters and followed by a
 * blank, 28 characters in all.
 */
#include "core/FitRows.h"

#include "core/LSQStep.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kLineFit = "BR04a         L  A1  123.4 -45.7 130.0 -40.0 C-H     6   2.3";
const std::string kPlaneFit =
    "BR04b         P  B   210.0  12.5 215.2   8.0 D-K     8   4.1   12.3 -100.5   15.0  250.2";

// rebuildText keeps the fit's text line in step with the limits set here, since the cells are read
// from both.
LSQStep plane(double geoStart, double geoEnd, double strStart, double strEnd) {
  LSQStep f;
  f.sample = "S1";
  f.FitType = "P";
  f.FitID = "   ";
  f.geoPhiStart = geoStart;
  f.geoPhiEnd = geoEnd;
  f.strPhiStart = strStart;
  f.strPhiEnd = strEnd;
  f.rebuildText();
  return f;
}

}  // namespace

TEST(FitRows, ALineFitReadFromItsFileShowsItsFields) {
  const FitRows::Row row = FitRows::cells(LSQStep::fromLine(kLineFit), 1);
  EXPECT_EQ(row[0], "1");
  EXPECT_EQ(row[1], "BR04a");
  EXPECT_EQ(row[2], "L");
  EXPECT_EQ(row[3], "A1 ");
  // The slice keeps its leading blank and four trailing blanks exactly as they stand in the line.
  EXPECT_EQ(row[4], " 123.4 -45.7 130.0 -40.0 C-H    ");
  EXPECT_EQ(row[5], "6");
  EXPECT_EQ(row[6], "2.3");
  // A line fit gets an empty arc cell.
  EXPECT_EQ(row[7], "");
}

TEST(FitRows, APlaneFitReadFromItsFileShowsItsArc) {
  const FitRows::Row row = FitRows::cells(LSQStep::fromLine(kPlaneFit), 12);
  EXPECT_EQ(row[0], "12");
  EXPECT_EQ(row[1], "BR04b");
  EXPECT_EQ(row[2], "P");
  EXPECT_EQ(row[3], "B  ");
  EXPECT_EQ(row[4], " 210.0  12.5 215.2   8.0 D-K    ");
  EXPECT_EQ(row[5], "8");
  EXPECT_EQ(row[6], "4.1");
  EXPECT_EQ(row[7], "  12.3 -100.5   15.0  250.2 ");
}

TEST(FitRows, ArcCellNeedsAnArcFitWithGeographicLimits) {
  struct Case {
    const char* type;
    double geoStart, geoEnd, strStart, strEnd;
    bool shows;
    const char* rule;
  } cases[] = {
      {"P", 45.2, 12.3, 50.1, 17.8, true, "a plane with its limits"},
      {"c", 45.2, 12.3, 50.1, 17.8, true, "a circle, letter case ignored"},
      {"P", 0.0, 0.0, 50.1, 17.8, false, "tilt-corrected limits alone show nothing"},
      {"P", 0.0, 12.3, 0.0, 0.0, true, "one geographic limit is enough"},
      {"L", 45.2, 12.3, 50.1, 17.8, false, "a line never shows an arc"},
      {"D", 45.2, 12.3, 50.1, 17.8, false, "nor does a direction on a circle"},
  };
  for (const Case& c : cases) {
    LSQStep f = plane(c.geoStart, c.geoEnd, c.strStart, c.strEnd);
    f.FitType = c.type;
    EXPECT_EQ(FitRows::showsArcs(f), c.shows) << c.rule;
    EXPECT_EQ(FitRows::cells(f, 1)[7].empty(), !c.shows) << c.rule;
  }
  // 45.2 becomes "  45.2", and each of the other limits adds a blank and its own six characters.
  EXPECT_EQ(FitRows::cells(plane(45.2, 12.3, 50.1, 17.8), 1)[7], "  45.2   12.3   50.1   17.8 ");
}

TEST(FitRows, EachArcLimitKeepsTheRightmostSixCharacters) {
  // -123.4 fills its six characters exactly; a longer text loses its front.
  EXPECT_EQ(FitRows::arcText(plane(-123.4, 12345.6, -0.04, 0.5)), "-123.4 2345.6    -.0     .5 ");
  // Four six-character limits, each followed by a blank, make 28 characters.
  EXPECT_EQ(FitRows::arcText(plane(1, 2, 3, 4)).size(), 28u);
}

TEST(FitRows, SampleCellIsTrimmedWhileTheFitKeepsItsName) {
  LSQStep f = LSQStep::fromLine("  AB 12       L      10.0  10.0  10.0  10.0 A-C     3   1.0");
  const FitRows::Row row = FitRows::cells(f, 3);
  EXPECT_EQ(row[1], "AB 12");
  // Only the cell is trimmed; the fit's own sample keeps its leading and trailing blanks.
  EXPECT_EQ(f.sample, "  AB 12       ");
}

TEST(FitRows, MadAndCountCells) {
  LSQStep f = LSQStep::fromLine(kLineFit);
  f.MAD = 0.5;
  f.numSteps = 12;
  EXPECT_EQ(FitRows::cells(f, 1)[6], ".5");  // no 0 before the point
  EXPECT_EQ(FitRows::cells(f, 1)[5], "12");
  f.MAD = 12.34;
  // The MAD is shown with one decimal, so 12.34 becomes 12.3.
  EXPECT_EQ(FitRows::cells(f, 1)[6], "12.3");
}

TEST(FitRows, AShortLineGivesAShortMeasurementCell) {
  // A line that stops inside the measurement columns yields only the part that is there.
  LSQStep f = LSQStep::fromLine("X1            L      350.0");
  EXPECT_EQ(FitRows::cells(f, 1)[4], " 350.0");
  f.text.clear();
  EXPECT_EQ(FitRows::cells(f, 1)[4], "");
}
