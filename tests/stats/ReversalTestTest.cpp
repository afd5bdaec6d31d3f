// The reversal test run on fit lists: the reference mean, the split into two groups in both
// frames, the branch each pass takes, its messages and the report it writes. The expected
// values of the analytic run were worked out apart from this code, from the fits' directions
// by the published formulas.

#include "FitListHelpers.h"
#include "core/Angles.h"
#include "core/NumberText.h"
#include "core/SeededRandom.h"
#include "core/myVector.h"
#include "stats/CriticalAngle.h"
#include "stats/ReversalReport.h"
#include "stats/ReversalTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using testsupport::FitValues;
using testsupport::makeFit;

const std::string kDash = "\xE2\x80\x94";
const std::string kDegree = "\xC2\xB0";
const std::string kOops = "Oops.  Couldn't get a Fisher Hemisphere mean to start from.";

// A group's mean as the report writes it: "Decl.: " follows, ", k= " comes after.
std::string meanText(const myVector& v) {
  return NumberText::format(v.declination(), "-###.0") +
         ", incl.: " + NumberText::format(v.inclination(), "-##.0");
}

// The confidence level at which an observed angle (degrees) would be the critical angle of the
// analytic test for n directions with the resultants r1 and r2:
// 100 - 100 (1 + (1 - cos angle) / A)^-(n - 2), A = (n - r1 - r2)(r1 + r2) / (r1 r2).
double levelAtAngle(double n, double r1, double r2, double angle) {
  const double a = (n - r1 - r2) * (r1 + r2) / (r1 * r2);
  const double c = std::cos(angle * Utilities::kDegToRad);
  return 100.0 - 100.0 * std::pow(1.0 + (1.0 - c) / a, -(n - 2.0));
}

class ReversalRun : public ::testing::Test {
 protected:
  // Selected line fits: geographic and tilt-corrected directions.
  void addLines(const std::vector<std::pair<double, double>>& geo,
                const std::vector<std::pair<double, double>>& tilt) {
    for (std::size_t i = 0; i < geo.size(); ++i)
      list.append(makeFit({geo[i].first, geo[i].second, tilt[i].first, tilt[i].second}));
  }
  void addSame(const std::vector<std::pair<double, double>>& directions) {
    addLines(directions, directions);
  }
  bool run(int row = ReversalTest::PlotPoles, std::uint64_t seed = 1) {
    SeededRandom random(seed);
    return test.reversetest(list, row, "Quarry:QR1.LSQ", report, random);
  }
  std::vector<std::string> lines() const {
    return testsupport::splitLines(report.plainText(), '\r');
  }

  FitList list;
  ReversalTest test;
  ReversalReport report;
};

// Six normal and five reversed fits, with other fits that must not count.
class HandMadeSite : public ReversalRun {
 protected:
  void SetUp() override {
    addLines({{8, 44}, {15, 50}, {3, 38}, {12, 41}, {20, 47}, {6, 53}},
             {{28, 30}, {35, 36}, {23, 24}, {32, 27}, {40, 33}, {26, 39}});
    list.append(makeFit({100, -20, 120, -10, 0}));   // hidden
    list.append(makeFit({250, 10, 270, 15, 1}));     // shown only
    list.append(makeFit({11, 46, 31, 32, 2, "P"}));  // plane: its pole is not a direction
    list.append(makeFit({11, 46, 31, 32, 2, "D"}));  // not a line of this test
    addLines({{186, -42}, {195, -49}, {180, -37}, {191, -46}, {199, -40}},
             {{218, -21}, {227, -29}, {203, -17}, {224, -26}, {232, -20}});
  }
};

TEST_F(HandMadeSite, AnalyticTestGradesOneFrameAndFailsTheOther) {
  ASSERT_TRUE(run());
  EXPECT_TRUE(test.lines);
  EXPECT_TRUE(test.messages.empty());
  const std::vector<std::string> expected = {
      " Geographic Coordinates - SiteQuarry:QR1",
      "Fisher Hemisphere Line fit",
      "",
      "Normal Direction: ",
      "Decl.: 10.5, incl.: 45.6, k= 129.6, N= 6",
      "Reversed Direction: ",
      "Decl.:  190.0, incl.: -43.0, k= 121.77, N= 5.",
      "",
      "PASSES common distribution test" + kDash +
          "groups would not share a common distribution at the  5.2% level",
      "Using analytic test (assumes identical k's)",
      "       2.67" + kDegree + " difference between means",
      "       8.27" + kDegree + " critical angle (95% confidence)",
      "PASSES B quality reversal test; groups would not share a common mean at the 30.42% "
      "confidence level",
      "",
      " Tilt-Corrected Coordinates - SiteQuarry:QR1",
      "Fisher Hemisphere Line fit",
      "",
      "Normal Direction: ",
      "Decl.: 30.6, incl.: 31.6, k= 109.8, N= 6",
      "Reversed Direction: ",
      "Decl.:  220.7, incl.: -22.9, k= 50.05, N= 5.",
      "",
      "PASSES common distribution test" + kDash +
          "groups would not share a common distribution at the  72.2% level",
      "Using analytic test (assumes identical k's)",
      "       12.48" + kDegree + " difference between means",
      "       11.01" + kDegree + " critical angle (95% confidence)",
      "FAILED reversal test; groups do not share a common mean at the 97.51% confidence level",
  };
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(report.plainText().back(), '\r');

  // What the tilt-corrected pass leaves.
  EXPECT_EQ(test.N1, 6.0);
  EXPECT_EQ(test.NR, 5.0);
  EXPECT_NEAR(test.k1, 109.781933, 1e-5);
  EXPECT_NEAR(test.k2, 50.045189, 1e-5);
  EXPECT_NEAR(test.prob2, 0.27804835, 1e-6);
  EXPECT_NEAR(test.go, 12.483310, 1e-5);
  EXPECT_NEAR(test.gc, 11.006519, 1e-5);
  EXPECT_NEAR(test.cosgc, 0.981605, 1e-6);
  EXPECT_NEAR(test.prob1, 97.514405, 1e-5);
}

TEST_F(HandMadeSite, HeadingsAndVerdictsCarryTheirStyles) {
  ASSERT_TRUE(run());
  const auto& runs = report.runs();
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].style.font, "Helvetica");
  EXPECT_EQ(runs[0].style.size, 14);
  EXPECT_TRUE(runs[0].style.underline);
  EXPECT_EQ(runs[1].style.size, 12);
  EXPECT_FALSE(runs[1].style.underline);
  int headings = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const auto& r = runs[i];
    if (r.text.find("Coordinates - Site") != std::string::npos) {
      ++headings;
      EXPECT_TRUE(r.style.underline);
      EXPECT_EQ(r.style.size, 14);
    } else {
      EXPECT_FALSE(r.style.underline) << r.text;
    }
    if (r.text == "PASSES ") {
      EXPECT_EQ(r.style.colour, ReversalReport::kGreen);
      EXPECT_TRUE(r.style.bold);
    }
  }
  EXPECT_EQ(headings, 2);
  // The empty line between the passes is in the heading's size and not underlined.
  auto blank = std::find_if(runs.begin() + 1, runs.end(), [](const auto& r) {
    return r.text.find("Tilt-Corrected") != std::string::npos;
  });
  ASSERT_NE(blank, runs.end());
  EXPECT_EQ((blank - 1)->text, "\r");
  EXPECT_EQ((blank - 1)->style.size, 14);
}

TEST_F(ReversalRun, TitleLosesItsFirstLsqInAnyCase) {
  EXPECT_EQ(titleWithoutLSQ("Quarry:QR1.LSQ"), "Quarry:QR1");
  EXPECT_EQ(titleWithoutLSQ("Quarry:qr1.lsq"), "Quarry:qr1");
  EXPECT_EQ(titleWithoutLSQ("A.LSQ:B.LSQ"), "A:B.LSQ");
  EXPECT_EQ(titleWithoutLSQ("Quarry:QR1"), "Quarry:QR1");
  EXPECT_EQ(titleWithoutLSQ(".LS"), ".LS");
  EXPECT_EQ(titleWithoutLSQ(""), "");
}

TEST_F(ReversalRun, NoReferenceMeanStopsBeforeWriting) {
  // Nothing selected.
  list.append(makeFit({10, 40, 10, 40, 1}));
  list.append(makeFit({190, -40, 190, -40, 0}));
  EXPECT_FALSE(run(ReversalTest::PlotPoles));
  EXPECT_TRUE(report.runs().empty());
  EXPECT_EQ(test.messages, std::vector<std::string>{kOops});
}

TEST_F(ReversalRun, NoPlanesRowIsNoMean) {
  addSame({{10, 40}, {190, -40}});
  for (int row : {-1, 5, 99}) {
    ReversalTest fresh;
    SeededRandom random(1);
    EXPECT_FALSE(fresh.reversetest(list, row, "X", report, random));
    EXPECT_EQ(fresh.messages, std::vector<std::string>{kOops}) << row;
  }
  EXPECT_TRUE(report.runs().empty());
}

TEST_F(ReversalRun, AllOnOneSideHasNoReversedDirections) {
  addSame({{10, 40}, {20, 50}, {0, 45}});
  ASSERT_TRUE(run());
  EXPECT_EQ(test.NR, 0.0);
  EXPECT_EQ(test.gc, -100.0);
  EXPECT_EQ(test.messages,
            (std::vector<std::string>{"No Reversed directions", "No Reversed directions"}));
  // The words end the pass without a line end, so the empty line follows them directly.
  EXPECT_EQ(lines(),
            (std::vector<std::string>{
                " Geographic Coordinates - SiteQuarry:QR1", "No Reversed directions",
                " Tilt-Corrected Coordinates - SiteQuarry:QR1", "No Reversed directions"}));
  EXPECT_EQ(report.plainText().find("FAILED"), std::string::npos);
}

TEST_F(ReversalRun, MessagesComeAsTheyArise) {
  // The test tells nobody itself: its window listens and shows each message over the report
  // as far as it has got, so a message must come between the runs it arose between.
  addSame({{10, 40}, {20, 50}, {0, 45}});
  std::vector<std::string> events;
  report.setListener([&](const ReversalReport::Run& r) { events.push_back("run " + r.text); });
  test.setMessageListener([&](const std::string& m) { events.push_back("message " + m); });
  ASSERT_TRUE(run());
  const std::vector<std::string> expected = {
      "message No Reversed directions",  // the geographic pass's test, before its report
      "run  Geographic Coordinates - SiteQuarry:QR1\r",
      "run No Reversed directions",
      "message No Reversed directions",  // the tilt-corrected pass's test
      "run \r",
      "run  Tilt-Corrected Coordinates - SiteQuarry:QR1\r",
      "run No Reversed directions",
  };
  EXPECT_EQ(events, expected);
  EXPECT_EQ(test.messages.size(), 2u);

  // Another run starts with no messages of its own.
  test.setMessageListener({});
  ASSERT_TRUE(run());
  EXPECT_EQ(test.messages,
            (std::vector<std::string>{"No Reversed directions", "No Reversed directions"}));
}

TEST_F(ReversalRun, OneDirectionEachRunsNoTest) {
  addSame({{10, 40}, {190, -40}});
  test.prob1 = 42.0;
  test.cosgc = 0.5;
  ASSERT_TRUE(run());
  EXPECT_EQ(test.gc, -100.0);
  EXPECT_EQ(test.prob1, 42.0);
  EXPECT_EQ(test.cosgc, 0.5);
  EXPECT_EQ(test.k1, 999.0);
  EXPECT_EQ(test.k2, 999.0);
  // Both groups of one: the equal-precision form of the statistic.
  EXPECT_DOUBLE_EQ(test.Vw, 2.0 * 999.0 * (test.R1 + test.r2 - 2.0));
  // The driver and the report each say it, in both passes.
  EXPECT_EQ(test.messages, std::vector<std::string>(4, "Too few samples for any tests"));
  std::vector<std::string> all = lines();
  ASSERT_EQ(all.size(), 19u);
  EXPECT_EQ(all[4], "Decl.: 10.0, incl.: 40.0, k= 999.0, N= 1");
  EXPECT_EQ(all[6], "Decl.:  190.0, incl.: -40.0, k= 999.00, N= 1.");
  EXPECT_EQ(all[8], "Too few directions for common distribution test");
  EXPECT_EQ(all[9], "");
  EXPECT_EQ(report.plainText().find("difference"), std::string::npos);
}

TEST_F(ReversalRun, SmallGroupAgainstOneDirectionUsesTheAnalyticTest) {
  addSame({{0, 60}, {178, -55}, {185, -62}, {181, -50}});
  ASSERT_TRUE(run());
  EXPECT_TRUE(test.messages.empty());
  // The reference mean follows the three: they are group 1, and upward, so the single
  // direction is the normal group.
  EXPECT_EQ(test.N1, 3.0);
  EXPECT_EQ(test.NR, 1.0);
  const double cosgc = Utilities::analyticCosgc(4.0, test.R1, test.r2);
  EXPECT_DOUBLE_EQ(test.cosgc, cosgc);
  EXPECT_NEAR(test.cosgc, 0.943721, 1e-6);
  EXPECT_NEAR(test.gc, 19.313893, 1e-5);
  // The level is the one at which the observed angle would be critical; smaller than the
  // critical angle, it lies below 95, as the verdict passes.
  const double expectedLevel = levelAtAngle(4.0, test.R1, test.r2, test.go);
  EXPECT_NEAR(test.prob1, expectedLevel, 1e-9);
  EXPECT_LT(test.prob1, 95.0);
  std::vector<std::string> all = lines();
  ASSERT_EQ(all.size(), 27u);
  EXPECT_EQ(all[4], "Decl.: .0, incl.: 60.0, k= 999.00, N= 1.");
  EXPECT_EQ(std::vector<std::string>(all.begin() + 8, all.begin() + 13),
            (std::vector<std::string>{
                "Too few directions for common distribution test",
                "Using analytic test (assumes identical k's)",
                "       4.34" + kDegree + " difference between means",
                "       19.31" + kDegree + " critical angle (95% confidence)",
                "PASSES C quality reversal test; groups would not share a common mean at the " +
                    NumberText::format(expectedLevel, "-###.##") + "% confidence level"}));
}

// One direction against a small group: the level of the analytic test is the level at which the
// observed angle would be the critical one, as for larger groups, so that it is 95 only where the
// observed angle is the critical angle, below 95 where the test passes and above where it fails.
TEST_F(ReversalRun, OneDirectionAgainstASmallGroupGetsTheLevelOfItsObservedAngle) {
  const struct {
    const char* rule;
    double observed;  // degrees from the antipode of the ten lines' mean
    bool passes;
  } cases[] = {
      {"an angle below the critical one passes below 95 (ten lines about 20/55, one at 10.31)",
       10.31, true},
      {"an angle beyond the critical one fails above 95", 30.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    list = testsupport::tenAndOneReversed(c.observed);
    test = ReversalTest();
    report = ReversalReport();
    ASSERT_TRUE(run());
    EXPECT_TRUE(test.messages.empty());
    ASSERT_EQ(test.N1, 10.0);
    ASSERT_EQ(test.NR, 1.0);
    EXPECT_NEAR(test.R1, 9.8138, 1e-9);
    EXPECT_NEAR(test.r2, 1.0, 1e-12);
    EXPECT_NEAR(test.go, c.observed, 1e-6);
    // The critical angle comes from the resultants alone.
    EXPECT_NEAR(test.gc, 23.22, 0.005);
    const double level = levelAtAngle(11.0, test.R1, test.r2, c.observed);
    EXPECT_NEAR(test.prob1, level, 1e-4);
    EXPECT_EQ(test.prob1 < 95.0, c.passes);
    // Both passes write the same closing lines; the verdict's level is the level above.
    const std::string shown = NumberText::format(level, "-###.##");
    const std::string verdict =
        std::string(c.passes
                        ? "PASSES Indeterminate reversal test; groups would not share a common mean"
                        : "FAILED reversal test; groups do not share a common mean") +
        " at the " + shown + "% confidence level";
    const std::vector<std::string> all = lines();
    ASSERT_EQ(all.size(), 27u);
    for (std::size_t end : {12u, 26u}) {
      EXPECT_EQ(all[end - 2], "       " + NumberText::format(c.observed, "-###.##") + kDegree +
                                  " difference between means");
      EXPECT_EQ(all[end - 1], "       23.22" + kDegree + " critical angle (95% confidence)");
      EXPECT_EQ(all[end], verdict);
    }
  }
  // The example as reported: 49.4 %, where 95 % would deny the pass.
  list = testsupport::tenAndOneReversed(10.31);
  test = ReversalTest();
  ASSERT_TRUE(run());
  EXPECT_NEAR(test.prob1, 49.4, 0.05);
}

TEST_F(ReversalRun, OneDirectionAtTheCriticalAngleIsAtTheNinetyFifthPercent) {
  // The critical angle is where the level is 95: the same rule read the other way.
  list = testsupport::tenAndOneReversed(10.0);
  ASSERT_TRUE(run());
  const double critical = test.gc;
  list = testsupport::tenAndOneReversed(critical);
  test = ReversalTest();
  ASSERT_TRUE(run());
  EXPECT_NEAR(test.gc, critical, 1e-9) << "the same resultants";
  EXPECT_NEAR(test.go, critical, 1e-6);
  EXPECT_NEAR(test.prob1, 95.0, 1e-4);
}

// Groups whose directions do not scatter (identical fits, and fits exactly reversed) leave A of
// the analytic test zero, or a residue of rounding either side of it. The level is then a
// number between 0 and 100 where one exists, the words "cannot be computed" where it is 0 / 0,
// and the verdict never turns on rounding: an observed angle of zero passes, a real one fails
// at the limit of the level, 100.
TEST_F(ReversalRun, GroupsWithoutSpreadGetALevelWithinBoundsOrNone) {
  struct Case {
    const char* rule;
    int normal, reversed;  // how many copies of the fit, and of its exact reverse
    double turn;           // degrees the reversed copies are turned off the exact reverse
  };
  const Case cases[] = {
      {"two against one, exact reverse: no level, passes", 2, 1, 0.0},
      {"one against three, exact reverse: no level, passes", 1, 3, 0.0},
      {"five against five (the larger analytic test): no level, passes", 5, 5, 0.0},
      {"two against one, five degrees off: level 100, fails", 2, 1, 5.0},
      {"five against six, five degrees off: level 100, fails", 5, 6, 5.0},
  };
  const std::string cannot =
      "; the confidence level cannot be computed, as neither group's directions scatter";
  for (const Case& c : cases) {
    // Directions over the whole sphere: the rounding of each is its own.
    for (double dec = 0.0; dec < 360.0; dec += 37.0) {
      for (double inc = -75.0; inc <= 75.0; inc += 25.0) {
        SCOPED_TRACE(std::string(c.rule) + " at " + std::to_string(dec) + "/" +
                     std::to_string(inc));
        list = FitList();
        test = ReversalTest();
        report = ReversalReport();
        const double rdec = dec + 180.0 + c.turn;
        for (int k = 0; k < c.normal; ++k) addSame({{dec, inc}});
        for (int k = 0; k < c.reversed; ++k) addSame({{rdec >= 360.0 ? rdec - 360.0 : rdec, -inc}});
        ASSERT_TRUE(run());
        const std::string text = report.plainText();
        EXPECT_EQ(text.find("NAN"), std::string::npos) << text;
        EXPECT_EQ(text.find("No Reversed"), std::string::npos) << text;
        // The critical angle of groups without spread is 0 in both passes.
        EXPECT_EQ(test.gc, 0.0);
        const std::vector<std::string> all = lines();
        const std::string critical = "       ." + kDegree + " critical angle (95% confidence)";
        EXPECT_EQ(std::count(all.begin(), all.end(), critical), 2) << text;
        std::vector<std::string> verdicts;
        for (const std::string& l : all)
          if (l.rfind("PASSES A", 0) == 0 || l.rfind("FAILED", 0) == 0) verdicts.push_back(l);
        ASSERT_EQ(verdicts.size(), 2u) << text;
        for (const std::string& v : verdicts) {
          if (c.turn == 0.0) {
            EXPECT_EQ(test.go, 0.0);
            EXPECT_TRUE(std::isnan(test.prob1));
            EXPECT_EQ(
                v, "PASSES A quality reversal test; groups would not share a common mean" + cannot);
          } else {
            // The angle between the fit and the reverse of the turned copies.
            const double observed =
                std::acos(testsupport::dir(dec, inc).dot(-testsupport::dir(rdec, -inc))) /
                Utilities::kDegToRad;
            EXPECT_NEAR(test.go, observed, 1e-5);  // the program's degree is 1e-10 short
            EXPECT_EQ(test.prob1, 100.0);
            EXPECT_EQ(v,
                      "FAILED reversal test; groups do not share a common mean at the 100.% "
                      "confidence level");
          }
        }
      }
    }
  }
}

// Wherever the level is a number it is one between 0 and 100: a group with spread against the
// exact reverse of its own mean gives an observed angle of rounding size, whose level is 0.
TEST_F(ReversalRun, AnObservedAngleOfRoundingSizeIsZeroAndPasses) {
  const myVector mean = testsupport::dir(20, 55);
  std::vector<std::pair<double, double>> fits;
  for (int k = 0; k < 3; ++k) {
    const myVector v = testsupport::atAngleFrom(mean, 4.0, 120.0 * k);
    fits.push_back({v.declination(), v.inclination()});
  }
  fits.push_back({mean.declination() + 180.0, -mean.inclination()});
  addSame(fits);
  ASSERT_TRUE(run());
  EXPECT_EQ(test.N1, 3.0);
  EXPECT_EQ(test.NR, 1.0);
  EXPECT_EQ(test.go, 0.0);
  EXPECT_GT(test.gc, 0.0);
  EXPECT_GE(test.prob1, 0.0);
  EXPECT_LT(test.prob1, 1e-6);
  const std::string text = report.plainText();
  EXPECT_NE(text.find("PASSES"), std::string::npos) << text;
  EXPECT_EQ(text.find("FAILED"), std::string::npos) << text;
  EXPECT_NE(text.find(" at the .% confidence level"), std::string::npos) << text;
}

TEST_F(ReversalRun, TooLittleInAllGivesACriticalAngleOfOneEighty) {
  // One direction against two that scatter widely: the critical cosine falls below -1.
  addSame({{0, 60}, {150, -20}, {230, -30}});
  ASSERT_TRUE(run());
  EXPECT_LT(test.cosgc, -1.0);
  EXPECT_NEAR(test.gc, 180.0, 1e-5);
  std::string text = report.plainText();
  EXPECT_NE(text.find("       180." + kDegree + " critical angle"), std::string::npos);
  EXPECT_NE(text.find("PASSES Indeterminate"), std::string::npos);
  EXPECT_EQ(text.find("NAN"), std::string::npos);
}

TEST_F(ReversalRun, SmallGroupsUseTheSimulation) {
  addSame({{5, 45}, {15, 50}, {10, 38}, {190, -44}, {182, -50}, {197, -41}, {188, -35}});
  ASSERT_TRUE(run(ReversalTest::PlotPoles, 7));
  EXPECT_EQ(test.N1, 4.0);  // the reversed four hold the reference mean
  EXPECT_EQ(test.NR, 3.0);
  const double first = test.gc;
  EXPECT_GT(first, 0.0);
  std::vector<std::string> all = lines();
  EXPECT_EQ(all[8], "Too few directions for common distribution test");
  EXPECT_EQ(all[9], "Used bootstrap test");

  // Same seed, same angle; another seed, a close one.
  ReversalTest again;
  ReversalReport other;
  SeededRandom same(7);
  again.reversetest(list, ReversalTest::PlotPoles, "Quarry:QR1.LSQ", other, same);
  EXPECT_EQ(again.gc, first);
  EXPECT_EQ(other.plainText(), report.plainText());
  ReversalTest third;
  SeededRandom different(8);
  third.reversetest(list, ReversalTest::PlotPoles, "Quarry:QR1.LSQ", other, different);
  EXPECT_NE(third.gc, first);
  EXPECT_NEAR(third.gc, first, 0.15 * first);
}

TEST_F(ReversalRun, UnequalPrecisionsFailTheCommonDistributionAndSimulate) {
  // Tight normal group, loose reversed group: the F test fails below 0.1.
  addSame({{10, 45},
           {11, 46},
           {9, 44},
           {10, 47},
           {12, 45},
           {190, -30},
           {215, -55},
           {165, -50},
           {200, -20},
           {180, -65}});
  ASSERT_TRUE(run(ReversalTest::PlotPoles, 3));
  EXPECT_LT(test.prob2, 0.1);
  std::vector<std::string> all = lines();
  ASSERT_GE(all.size(), 10u);
  EXPECT_EQ(all[8].substr(0, 30), "FAILS common distribution test");
  EXPECT_EQ(all[9], "Used bootstrap test");
}

TEST_F(ReversalRun, OnlySelectedLinesCount) {
  // Lines hidden or only shown, and selected fits of other types, take no part; "l" is a line.
  addSame({{10, 40}, {190, -40}});
  list.append(makeFit({20, 30, 20, 30, 2, "l"}));
  for (const char* type : {"P", "C", "D"}) list.append(makeFit({200, -30, 200, -30, 2, type}));
  list.append(makeFit({200, -30, 200, -30, 1, "L"}));
  list.append(makeFit({200, -30, 200, -30, 0, "L"}));
  ASSERT_TRUE(run());
  // The reference mean takes every selected fit, so it lies on the side of the four at
  // (200, -30); of the lines, only (190, -40) is on that side.
  EXPECT_EQ(test.N1, 1.0);
  EXPECT_EQ(test.NR, 2.0);
  EXPECT_EQ(test.numplN, 0.0);
  EXPECT_EQ(test.numplR, 0.0);
}

// Three normal and three reversed lines in balance: their plain mean lies across their axis,
// and every line points toward it. The reference mean is folded onto the axis all the same, and
// in both passes each polarity makes one group of three, with that polarity's own mean.
TEST_F(ReversalRun, BalancedPolaritiesSplitIntoTheirOwnGroups) {
  const std::vector<std::pair<double, double>> normal = {{13.5, 40}, {17.5, 43}, {10.5, 37}};
  const std::vector<std::pair<double, double>> reversed = {
      {187.5, -34.5}, {181.5, -40.5}, {188.5, -42.5}};
  // Tilt-corrected: the same lines turned 30 degrees about the vertical.
  auto turned = [](std::vector<std::pair<double, double>> v) {
    for (auto& [dec, inc] : v) dec += 30.0;
    return v;
  };
  std::vector<std::pair<double, double>> geo = normal, tilt = turned(normal);
  geo.insert(geo.end(), reversed.begin(), reversed.end());
  const std::vector<std::pair<double, double>> tiltReversed = turned(reversed);
  tilt.insert(tilt.end(), tiltReversed.begin(), tiltReversed.end());
  addLines(geo, tilt);
  ASSERT_TRUE(run());
  EXPECT_TRUE(std::find(test.messages.begin(), test.messages.end(), "No Reversed directions") ==
              test.messages.end());

  auto sum = [](const std::vector<std::pair<double, double>>& v) {
    myVector s;
    for (auto [dec, inc] : v) s = s + testsupport::dir(dec, inc);
    return s;
  };
  // What the tilt-corrected pass leaves: one group for each polarity, summed as it is.
  EXPECT_EQ(test.N1, 3.0);
  EXPECT_EQ(test.NR, 3.0);
  const myVector group1 = testsupport::vec(test.xx1, test.yy1, test.zz1);
  const myVector groupR = testsupport::vec(test.xxr, test.yyr, test.zzr);
  const bool normalFirst = group1.z > 0.0;
  testsupport::expectNear(normalFirst ? group1 : groupR, sum(turned(normal)), 1e-12);
  testsupport::expectNear(normalFirst ? groupR : group1, sum(tiltReversed), 1e-12);

  // The report of both passes: each direction the mean of its own three lines.
  const std::string text = report.plainText();
  for (const auto& [n, r] :
       {std::pair{sum(normal), sum(reversed)}, std::pair{sum(turned(normal)), sum(tiltReversed)}}) {
    const std::string normalLine = "Normal Direction: \rDecl.: " + meanText(n) + ", k= ";
    const std::string reversedMean = meanText(r);
    EXPECT_NE(text.find(normalLine), std::string::npos) << normalLine << "\n" << text;
    const std::size_t at = text.find("Reversed Direction: \rDecl.:");
    EXPECT_NE(text.find(reversedMean, at), std::string::npos) << reversedMean << "\n" << text;
  }
  EXPECT_EQ(text.find("No Reversed directions"), std::string::npos);
}

// Fisher-distributed samples drawn by a seeded generator: n lines about 10/40 and n about its
// antipode, normal and reversed in turn, at kappa 100. For every seed each polarity makes one
// group, summed as it is.
TEST(ReversalGroups, SampledBalancedSitesSplitByPolarity) {
  const myVector axis = testsupport::dir(10, 40);
  for (int each : {2, 4}) {
    int wrong = 0;
    std::string firstWrong;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      SeededRandom draws(seed);
      FitList list;
      myVector normal, reversed;
      for (int k = 0; k < 2 * each; ++k) {
        const bool isNormal = k % 2 == 0;
        const myVector v = testsupport::fisherAbout(isNormal ? axis : -axis, 100.0, draws);
        const LSQStep fit =
            makeFit({v.declination(), v.inclination(), v.declination(), v.inclination()});
        list.append(fit);
        (isNormal ? normal : reversed) =
            (isNormal ? normal : reversed) + testsupport::dir(fit.geoDec, fit.geoInc);
      }
      ReversalTest test;
      ReversalReport report;
      SeededRandom random(1);
      test.reversetest(list, ReversalTest::PlotPoles, "Quarry:QR1.LSQ", report, random);
      const myVector group1 = testsupport::vec(test.xx1, test.yy1, test.zz1);
      const myVector groupR = testsupport::vec(test.xxr, test.yyr, test.zzr);
      const bool normalFirst = group1.z > 0.0;
      const double off = ((normalFirst ? group1 : groupR) - normal).length() +
                         ((normalFirst ? groupR : group1) - reversed).length();
      if (test.N1 != each || test.NR != each || off > 1e-9) {
        if (wrong++ == 0)
          firstWrong = "seed " + std::to_string(seed) + ": groups " + std::to_string(test.N1) +
                       " and " + std::to_string(test.NR);
      }
    }
    EXPECT_EQ(wrong, 0) << each << "+" << each << "; first " << firstWrong;
  }
}

// Five lines pointing down and four up, scattered: the fits' axis decides the reference mean,
// at the end toward their plain resultant. In every order of the fits both passes make the same
// two groups, and the group of the reference mean, reported as the normal direction, is the
// five down in the geographic pass; the tilt-corrected pass splits them the same way.
TEST(ReversalGroups, TheOrderOfTheFitsChangesNeitherGroupNorItsPolarity) {
  const std::vector<std::pair<double, double>> down = {
      {350.9, 36.9}, {44.0, 48.1}, {181.0, 61.6}, {148.7, 60.9}, {36.3, 54.7}};
  const std::vector<std::pair<double, double>> up = {
      {99.4, -71.8}, {64.7, -65.1}, {119.8, -64.3}, {108.4, -47.8}};
  std::vector<std::pair<double, double>> listed = down;
  listed.insert(listed.end(), up.begin(), up.end());
  std::vector<std::pair<double, double>> swapped = listed;
  std::swap(swapped[0], swapped[5]);
  std::vector<std::pair<double, double>> reversed(listed.rbegin(), listed.rend());
  myVector downSum;
  for (auto [dec, inc] : down) downSum = downSum + testsupport::dir(dec, inc);

  const std::pair<const char*, std::vector<std::pair<double, double>>> orders[] = {
      {"as listed", listed}, {"first and sixth swapped", swapped}, {"reversed", reversed}};
  for (const auto& [name, fits] : orders) {
    SCOPED_TRACE(name);
    FitList list;
    for (auto [dec, inc] : fits) list.append(makeFit({dec, inc, dec, inc}));
    ReversalTest test;
    ReversalReport report;
    SeededRandom random(1);
    ASSERT_TRUE(test.reversetest(list, ReversalTest::PlotPoles, "Quarry:QR1.LSQ", report, random));
    // What the tilt-corrected pass leaves, its directions the same as the geographic ones.
    EXPECT_EQ(test.N1, 5.0);
    EXPECT_EQ(test.NR, 4.0);
    testsupport::expectNear(testsupport::vec(test.xx1, test.yy1, test.zz1), downSum, 1e-12);
    // Both passes report the five down as the normal direction.
    const std::string normalLine = "Normal Direction: \rDecl.: " + meanText(downSum) + ", k= ";
    const std::string text = report.plainText();
    const std::size_t first = text.find(normalLine);
    EXPECT_NE(first, std::string::npos) << normalLine << "\n" << text;
    EXPECT_NE(text.find(normalLine, first + 1), std::string::npos) << text;
  }
}

// Four normal lines and a plane through their mean, against three reversed lines.
class SiteWithAPlane : public ReversalRun {
 protected:
  void SetUp() override {
    addSame({{5, 40}, {14, 47}, {8, 52}, {12, 38}, {188, -44}, {195, -50}, {183, -39}});
    // The plane's circle runs through north-north-east at every inclination; its arc covers
    // inclinations 30 to 60 there.
    LSQStep plane = makeFit({100, 0, 100, 0, 2, "P"});
    myVector pole, from, to;
    pole.load(100.0, 0.0);
    from.load(10.0, 30.0);
    to.load(10.0, 60.0);
    plane.geoPhiStart = plane.strPhiStart = Utilities::g2phi(from, pole) / Utilities::kDegToRad;
    plane.geoPhiEnd = plane.strPhiEnd = Utilities::g2phi(to, pole) / Utilities::kDegToRad;
    list.append(plane);
  }
};

TEST_F(SiteWithAPlane, PlanePointsJoinTheirGroupAsHalves) {
  struct Case {
    int row;
    std::string kind;
  };
  for (const Case& c : {Case{ReversalTest::LowerPlanes, "Fisher Hemisphere Lines+ Planes fit"},
                        Case{ReversalTest::UpperPlanes, "Fisher Hemisphere Lines+ Planes fit"},
                        Case{ReversalTest::WholePlane, "Fisher Hemisphere Lines+ Planes fit"},
                        Case{ReversalTest::PlotArc, "Fisher Hemisphere Lines and Arcs fit"}}) {
    test = ReversalTest();
    report = ReversalReport();
    ASSERT_TRUE(run(c.row)) << c.row;
    EXPECT_EQ(test.planes, c.row != ReversalTest::PlotArc);
    EXPECT_EQ(test.arc, c.row == ReversalTest::PlotArc);
    EXPECT_FALSE(test.lines);
    ASSERT_EQ(test.MyMean.fishPlaneFitPoints.size(), 1u);
    // Both passes: the plane's point lies with the normal lines.
    EXPECT_EQ(test.N1, 5.0);
    EXPECT_EQ(test.numplN, 0.5);
    EXPECT_EQ(test.NR, 3.0);
    EXPECT_EQ(test.numplR, 0.0);
    std::vector<std::string> all = lines();
    ASSERT_GE(all.size(), 12u);
    EXPECT_EQ(all[1], "warning--planes used in calculating directions");
    EXPECT_EQ(all[2], c.kind);
    EXPECT_EQ(all[3], "");
    EXPECT_EQ(all[5].substr(all[5].size() - 6), "N= 4.5") << all[5];
    EXPECT_EQ(all[7].substr(all[7].size() - 5), "N= 3.") << all[7];
    EXPECT_EQ(all[9], "Too few directions for common distribution test");
    EXPECT_EQ(all[10], "Used bootstrap test");
  }
}

TEST_F(SiteWithAPlane, PolesChoiceHasNoPlanePoints) {
  ASSERT_TRUE(run(ReversalTest::PlotPoles));
  EXPECT_TRUE(test.MyMean.fishPlaneFitPoints.empty());
  EXPECT_EQ(test.numplN + test.numplR, 0.0);
  EXPECT_EQ(test.N1 + test.NR, 7.0);
  EXPECT_EQ(lines()[1], "Fisher Hemisphere Line fit");
}

TEST_F(ReversalRun, CombinedMeanOfNothingIsNoMean) {
  list.append(makeFit({10, 40, 10, 40, 1}));
  for (int row : {1, 2, 3, 4}) {
    ReversalTest fresh;
    SeededRandom random(1);
    EXPECT_FALSE(fresh.reversetest(list, row, "X", report, random)) << row;
    EXPECT_EQ(fresh.messages, std::vector<std::string>{kOops}) << row;
  }
  EXPECT_TRUE(report.runs().empty());
}

TEST(ReversalGroups, PerpendicularAndNanGoToGroupR) {
  ReversalTest t;
  myVector down;
  down.load(0.0, 90.0);
  myVector east;
  east.load(0.0, 0.0, 1.0);
  myVector horizontal;
  horizontal.load(1.0, 0.0, 0.0);
  t.addDirection(east, horizontal, false);
  myVector nan;
  nan.load(std::nan(""), 0.0, 0.0);
  t.addDirection(east, nan, true);
  t.addDirection(down, down, true);
  EXPECT_EQ(t.N1, 1.0);
  EXPECT_EQ(t.NR, 2.0);
  EXPECT_EQ(t.numplN, 0.5);
  EXPECT_EQ(t.numplR, 0.5);
}

TEST(ReversalGroups, CancellingGroupHasNoMeanAndNoNan) {
  // Two opposite reversed directions, both at right angles to the normal reference: the
  // reversed group's resultant is zero and the angle between the means has no value.
  ReversalTest t;
  myVector north;
  north.load(0.0, 0.0);
  myVector east, west;
  east.load(0.0, 1.0, 0.0);
  west.load(0.0, -1.0, 0.0);
  for (int i = 0; i < 5; ++i) t.addDirection(north, north, false);
  t.addDirection(north, east, false);
  t.addDirection(north, west, false);
  ASSERT_EQ(t.NR, 2.0);
  SeededRandom random(3);
  t.testGroups(random);
  EXPECT_NEAR(t.r2, 0.0, 1e-12);
  EXPECT_TRUE(std::isfinite(t.go));
  EXPECT_NEAR(t.go, 90.0, 1e-5);
}

TEST(ReversalGroups, ResultantAboveItsCountAsksAndGives999) {
  // A direction whose unit vector rounds a hair longer than 1.
  myVector u;
  double dec = 0.0;
  for (; dec < 360.0; dec += 0.37) {
    u.load(dec, 23.0);
    if (u.length() > 1.0) break;
  }
  ASSERT_GT(u.length(), 1.0) << "no direction rounds above unit length";
  ReversalTest t;
  t.addDirection(u, u, false);
  myVector r;
  r.load(dec + 180.0, -23.0);
  for (int i = 0; i < 3; ++i) t.addDirection(u, r, false);
  SeededRandom random(1);
  t.testGroups(random);
  EXPECT_EQ(t.k1, 999.0);
  EXPECT_EQ(t.messages, std::vector<std::string>{"1 + 1"});
  // Three identical reversed directions: no scatter, also 999, without a message.
  EXPECT_EQ(t.k2, 999.0);
}

}  // namespace
