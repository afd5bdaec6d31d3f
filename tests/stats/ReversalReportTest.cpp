// One pass of the reversal test's report, written from results set by hand: its lines, their
// styles, the group shown as normal, the common-distribution lines and the graded verdict.

#include "core/myVector.h"
#include "stats/ReversalReport.h"
#include "stats/ReversalTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ReportRun = ReversalReport::Run;
using Style = ReversalReport::Style;

// These bytes are spliced into the expected strings so that they match the report's text byte for
// byte.
const std::string kDash = "\xE2\x80\x94";
const std::string kDegree = "\xC2\xB0";

// Holds a ReversalTest whose results are set by hand, and the ReversalReport that its drawtext
// writes runs into. A test changes a few results and then reads the runs or the plain-text lines.
class ReportPass : public ::testing::Test {
 protected:
  void SetUp() override {
    // What a pass heading leaves: Helvetica at 14 points, not underlined.
    report.setFont("Helvetica");
    // Set to 14 so tests can tell which runs drawtext restyles. The analytic pass expects size 12
    // throughout, while the empty-group line keeps 14.
    report.setSize(14);
    // Six normal directions about (10, 40), five reversed about (190, -40).
    setGroup1(6, 5.8, 10.0, 40.0);
    setGroupR(5, 4.8, 190.0, -40.0);
    // k2 = 4 / 0.2 = 20. prob2 0.533 is reported as the 46.7% level (1 - 0.533). go 3.2 is below
    // gc 9.5, so the test passes, and with gc between 5 and 10 the grade is B.
    t.k1 = 25.0;
    t.k2 = 4.0 / 0.2;
    t.prob2 = 0.533;
    t.go = 3.2;
    t.gc = 9.5;
    t.prob1 = 40.0;
  }

  // Stores a resultant of length r along (dec, inc), together with the count n, as the normal
  // group's sums.
  void setGroup1(double n, double r, double dec, double inc) {
    myVector u;
    u.load(dec, inc);
    t.N1 = n;
    t.xx1 = r * u.x;
    t.yy1 = r * u.y;
    t.zz1 = r * u.z;
  }
  void setGroupR(double n, double r, double dec, double inc) {
    myVector u;
    u.load(dec, inc);
    t.NR = n;
    t.xxr = r * u.x;
    t.yyr = r * u.y;
    t.zzr = r * u.z;
  }
  // Each call runs drawtext again into the same report, so loops replace report before calling.
  // The text is split at each '\r'; a trailing piece without '\r' becomes a last line, and an
  // empty one is dropped.
  std::vector<std::string> lines() {
    t.drawtext(report);
    std::vector<std::string> out;
    std::string text = report.plainText();
    std::size_t start = 0, end;
    while ((end = text.find('\r', start)) != std::string::npos) {
      out.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
  }
  // The text of the closing lines only (after the common-distribution lines).
  std::vector<std::string> closing() {
    // Skips the nine lines up to and including the name of the distribution test. It needs at
    // least nine lines.
    std::vector<std::string> all = lines();
    return std::vector<std::string>(all.begin() + 9, all.end());
  }

  ReversalReport report;
  ReversalTest t;
};

TEST_F(ReportPass, AnalyticPassLinesAndStyles) {
  Style plain{"Helvetica", 12, false, false, ReversalReport::kBlack};
  Style bold = plain;
  bold.bold = true;
  Style green = bold;
  green.colour = ReversalReport::kGreen;
  // The two direction lines are formatted differently: the normal group's k has one decimal and
  // its N has no point, while the reversed group's k has two decimals and its N ends in a point.
  // Only "PASSES" is bold green.
  std::vector<ReportRun> expected = {
      {"Fisher Hemisphere Line fit\r", plain},
      {"\r", plain},
      {"Normal Direction: \r", bold},
      {"Decl.: 10.0, incl.: 40.0, k= 25.0, N= 6\r", plain},
      {"Reversed Direction: \r", bold},
      {"Decl.:  190.0, incl.: -40.0, k= 20.00, N= 5.\r", plain},
      {"\r", plain},
      {"PASSES common distribution test" + kDash +
           "groups would not share a common distribution at the  46.7% level\r",
       plain},
      {"Using analytic test (assumes identical k's)\r", plain},
      {"       3.2" + kDegree + " difference between means\r", plain},
      {"       9.5" + kDegree + " critical angle (95% confidence)\r", plain},
      {"PASSES ", green},
      {"B quality reversal test; groups would not share a common mean at the 40.% confidence "
       "level\r",
       plain},
  };
  t.drawtext(report);
  EXPECT_EQ(report.runs(), expected);
  EXPECT_TRUE(t.messages.empty());
}

// Whichever group is empty, the only run reads "No Reversed directions" and keeps the 14-point
// size set before drawing. The invalid gc and NaN go show that nothing else is written.
TEST_F(ReportPass, EmptyGroupWritesOnlyItsWordsInTheHeadingStyle) {
  for (bool emptyNormal : {false, true}) {
    ReversalReport fresh;
    fresh.setFont("Helvetica");
    fresh.setSize(14);
    t.N1 = emptyNormal ? 0.0 : 6.0;
    t.NR = emptyNormal ? 5.0 : 0.0;
    t.gc = -100.0;
    t.go = std::nan("");
    t.drawtext(fresh);
    ASSERT_EQ(fresh.runs().size(), 1u);
    EXPECT_EQ(fresh.runs()[0].text, "No Reversed directions");
    EXPECT_EQ(fresh.runs()[0].style.size, 14);
  }
  EXPECT_TRUE(t.messages.empty());
}

TEST_F(ReportPass, PlanePointsBringTheWarningAndTheKindOfMean) {
  struct Case {
    bool planes, arc;
    std::vector<std::string> head;
  };
  const std::string warning = "warning--planes used in calculating directions";
  for (const Case& c : {Case{true, false, {warning, "Fisher Hemisphere Lines+ Planes fit", ""}},
                        Case{false, true, {warning, "Fisher Hemisphere Lines and Arcs fit", ""}},
                        Case{false, false, {warning, "", "Normal Direction: "}}}) {
    report = ReversalReport();
    t.planes = c.planes;
    t.arc = c.arc;
    setGroup1(4, 3.9, 10.0, 40.0);
    // Half a plane point added to N1 = 4 gives the N shown below.
    t.numplN = 0.5;
    t.NR = 7;
    std::vector<std::string> all = lines();
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 3), c.head);
    // The warning run is red at 12 points. With neither planes nor arcs set, the title line is
    // empty and the heading moves to the third line.
    EXPECT_EQ(report.runs()[0].style.colour, ReversalReport::kRed);
    EXPECT_EQ(report.runs()[0].style.size, 12);
    EXPECT_EQ(report.runs()[1].style.colour, ReversalReport::kBlack);
    // Three lines and one plane point: N shows 3.5.
    std::string normal = all[c.planes || c.arc ? 4 : 3];
    EXPECT_EQ(normal.substr(normal.size() - 6), "N= 3.5") << normal;
  }
}

// numplN stays 0, so the planes flag alone does not change the title.
TEST_F(ReportPass, PlanesFlagWithoutPlanePointsIsALineFit) {
  t.planes = true;
  EXPECT_EQ(lines()[0], "Fisher Hemisphere Line fit");
}

// A group 1 pointing up makes group R the normal group, shown with k2. Both direction lines then
// use the reversed group's format.
TEST_F(ReportPass, UpwardGroupOneIsShownAsReversed) {
  // Group 1 upward: group R is the normal group, with k2, and both lines use "-###.0".
  setGroup1(6, 5.8, 200.0, -35.0);
  setGroupR(5, 4.8, 20.0, 35.0);
  t.k1 = 25.0;
  t.k2 = 12.5;
  std::vector<std::string> all = lines();
  EXPECT_EQ(all[3], "Decl.: 20.0, incl.: 35.0, k= 12.50, N= 5.");
  EXPECT_EQ(all[5], "Decl.: 200.0, incl.: -35.0, k= 25.00, N= 6.");
}

TEST_F(ReportPass, HorizontalGroupOneIsShownAsReversed) {
  setGroup1(6, 5.8, 90.0, 0.0);
  // Set to exactly 0 so the inclination is taken as horizontal. A horizontal group 1 is also shown
  // as reversed.
  t.zz1 = 0.0;
  setGroupR(5, 4.8, 270.0, 0.0);
  std::vector<std::string> all = lines();
  EXPECT_EQ(all[2], "Normal Direction: ");
  EXPECT_EQ(all[3], "Decl.: 270.0, incl.: .0, k= 20.00, N= 5.");
  EXPECT_EQ(all[5], "Decl.: 90.0, incl.: .0, k= 25.00, N= 6.");
}

struct DistributionCase {
  double n1, nr, prob2;
  std::vector<std::string> lines;
};

TEST_F(ReportPass, CommonDistributionLinesNameTheTest) {
  const std::string tooFew = "Too few directions for common distribution test";
  const std::string boot = "Used bootstrap test";
  const std::string analytic = "Using analytic test (assumes identical k's)";
  // The table pairs group sizes and prob2 with the verdict line and the test name. A prob2 of 0.05
  // or less fails, and the level shown is 100 (1 - prob2), for example 98.77% from 0.0123. Some
  // small groups get only the too-few line.
  const std::vector<DistributionCase> cases = {
      {5,
       5,
       0.533,
       {"PASSES common distribution test" + kDash +
            "groups would not share a common distribution at the  46.7% level",
        analytic}},
      {6,
       5,
       0.1,
       {"PASSES common distribution test" + kDash +
            "groups would not share a common distribution at the  90.% level",
        analytic}},
      {6,
       5,
       0.05,
       {"FAILS common distribution test" + kDash +
            "groups do not share a common distribution at the 95.% level",
        boot}},
      {6,
       8,
       0.0123,
       {"FAILS common distribution test" + kDash +
            "groups do not share a common distribution at the 98.77% level",
        boot}},
      {4, 7, 0.9, {tooFew, boot}},
      {2, 2, 0.9, {tooFew, boot}},
      {1, 6, 0.9, {tooFew, analytic}},
      {6, 1, 0.9, {tooFew, analytic}},
  };
  for (const DistributionCase& c : cases) {
    report = ReversalReport();
    t.N1 = c.n1;
    t.NR = c.nr;
    t.prob2 = c.prob2;
    std::vector<std::string> all = lines();
    ASSERT_GE(all.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(all.begin() + 7, all.begin() + 9), c.lines)
        << c.n1 << " " << c.nr;
    // Each case writes nine lines plus three closing lines.
    EXPECT_EQ(all.size(), 12u);
  }
  EXPECT_TRUE(t.messages.empty());
}

TEST_F(ReportPass, OneDirectionEachAsksAndWritesNoTestAndNoClosingLines) {
  t.N1 = 1;
  t.NR = 1;
  t.gc = -100.0;
  std::vector<std::string> all = lines();
  // With one direction in each group, the report stops after the too-few line and leaves one
  // message in t.messages.
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[7], "Too few directions for common distribution test");
  EXPECT_EQ(t.messages, std::vector<std::string>{"Too few samples for any tests"});
}

struct VerdictCase {
  double gc;
  std::string shown;  // the critical angle as the report writes it
  std::string verdict;
};

TEST_F(ReportPass, VerdictAndGrade) {
  const std::string pass = "PASSES ";
  const std::string common = " reversal test; groups would not share a common mean at the ";
  // gc equal to go fails, so a pass needs gc strictly above go. The grades follow gc: A below 5, B
  // from 5 to 10, C up to 20, and Indeterminate above 20. Trailing zeros are dropped, as in "5."
  // and "10.01".
  t.go = 4.99;
  const std::vector<VerdictCase> cases = {
      {4.99, "4.99",
       "FAILED reversal test; groups do not share a common mean at the 40.% confidence level"},
      {4.991, "4.99", pass + "A quality" + common + "40.% confidence level"},
      {5.0, "5.", pass + "B quality" + common + "40.% confidence level"},
      {10.0, "10.", pass + "B quality" + common + "40.% confidence level"},
      {10.01, "10.01", pass + "C quality" + common + "40.% confidence level"},
      {20.0, "20.", pass + "C quality" + common + "40.% confidence level"},
      {20.01, "20.01", pass + "Indeterminate" + common + "40.% confidence level"},
      {180.0, "180.", pass + "Indeterminate" + common + "40.% confidence level"},
  };
  for (const VerdictCase& c : cases) {
    report = ReversalReport();
    t.gc = c.gc;
    std::vector<std::string> end = closing();
    ASSERT_EQ(end.size(), 3u) << c.gc;
    EXPECT_EQ(end[0], "       4.99" + kDegree + " difference between means");
    EXPECT_EQ(end[1], "       " + c.shown + kDegree + " critical angle (95% confidence)") << c.gc;
    EXPECT_EQ(end[2], c.verdict) << c.gc;
  }
}

TEST_F(ReportPass, FailedVerdictIsRedAndNotBold) {
  t.gc = 2.0;
  t.go = 2.5;
  t.drawtext(report);
  const auto& runs = report.runs();
  ASSERT_GE(runs.size(), 2u);
  // The verdict word is the run before last, and the run after it is back to black.
  EXPECT_EQ(runs[runs.size() - 2].text, "FAILED");
  EXPECT_EQ(runs[runs.size() - 2].style.colour, ReversalReport::kRed);
  EXPECT_FALSE(runs[runs.size() - 2].style.bold);
  EXPECT_EQ(runs.back().style.colour, ReversalReport::kBlack);
}

// A negative gc means there is no simulated angle. The critical-angle line is left out, and the
// verdict becomes a bold red "FAILED  " followed by a plain run. go 12.345 is written as 12.35.
TEST_F(ReportPass, NoSimulatedAngleFailsTheBootstrapTest) {
  t.gc = -1.0;
  t.go = 12.345;
  t.prob2 = 0.05;
  std::vector<std::string> end = closing();
  EXPECT_EQ(end, (std::vector<std::string>{"       12.35" + kDegree + " difference between means",
                                           "FAILED  Bootstrap test"}));
  const auto& runs = report.runs();
  EXPECT_EQ(runs[runs.size() - 2].text, "FAILED  ");
  EXPECT_TRUE(runs[runs.size() - 2].style.bold);
  EXPECT_EQ(runs[runs.size() - 2].style.colour, ReversalReport::kRed);
  EXPECT_FALSE(runs.back().style.bold);
}

TEST_F(ReportPass, NanCriticalAngleWritesNoClosingLines) {
  // A NaN critical angle leaves nothing after the ninth line.
  t.gc = std::nan("");
  EXPECT_TRUE(closing().empty());
}

}  // namespace
