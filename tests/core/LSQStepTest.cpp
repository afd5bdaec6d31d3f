/*
 * Checks the fixed-column line of a fit. rebuildText writes 60 columns: name 14, type, two blanks,
 * identifier 3, four directions in 24, a blank, steps 7, count 2 and MAD 6. When both geographic
 * arc limits are non-zero, it adds 28 columns of arc limits. fromLine reads such a line back,
 * keeps at most 88 characters and reads unreadable columns as zeros or blanks. Reverse turns the
 * directions around and, for a line fit when asked, first asks the Prompter, whose Cancel leaves
 * the fit unchanged.
 */
#include "core/LSQStep.h"

#include "core/Prompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Columns 1-60 of a fit line, assembled from its fields as they must stand in the file.
std::string lineOf(const std::string& name14, char type, const std::string& id3,
                   const std::string& dirs24, const std::string& steps7, const std::string& n2,
                   const std::string& mad6) {
  // The four directions share one 24-column field of four 6-wide numbers, and the count follows
  // the steps with no blank between them.
  return name14 + type + "  " + id3 + dirs24 + " " + steps7 + n2 + mad6;
}

// These values test the rounding: strDec -5.06 is written "-5.1", and strInc 359.96 is written
// "360.0" rather than wrapping to 0.
LSQStep lineFit() {
  LSQStep f;
  f.sample = "PB12-3A";
  f.FitType = "L";
  f.FitID = "   ";
  f.geoDec = 352.44;
  f.geoInc = 45;
  f.strDec = -5.06;
  f.strInc = 359.96;
  f.Steps = "C-EHL";
  f.numSteps = 5;
  f.MAD = 31.43;
  return f;
}

// strInc -0.04 is written "-.0", keeping its sign without a leading zero. strPhiEnd 219.96 rounds
// up to 220.0 in the arc columns.
LSQStep planeFit() {
  LSQStep f;
  f.sample = "SK7b";
  f.FitType = "P";
  f.FitID = "gc1";
  f.geoDec = 357.06;
  f.geoInc = -44.84;
  f.strDec = 12.5;
  f.strInc = -0.04;
  f.Steps = "D-Ka-c";
  f.numSteps = 11;
  f.MAD = 5.54;
  f.geoPhiStart = 40;
  f.geoPhiEnd = 150;
  f.strPhiStart = -30.04;
  f.strPhiEnd = 219.96;
  return f;
}

// Records each question as "text|okCaption" and returns the preset answer. Messages, beeps and
// bedding questions do nothing.
class ScriptedPrompter : public Prompter {
 public:
  Answer answer = Answer::OK;
  std::vector<std::string> asked;
  void message(const std::string&) override {}
  void beep() override {}
  Answer ask(const std::string& text, const std::string& okCaption, const std::string&,
             const std::string&) override {
    asked.push_back(text + "|" + okCaption);
    return answer;
  }
  Bedding askBedding(const std::string&, const std::string&) override { return {}; }
};

class LSQReverse : public ::testing::Test {
 protected:
  ScriptedPrompter prompter;  // handed to Reverse
};

}  // namespace

TEST(LSQLine, LineFitHasSixtyColumnsAndNoArc) {
  LSQStep f = lineFit();
  f.rebuildText();
  EXPECT_EQ(f.text, lineOf("PB12-3A       ", 'L', "   ", " 352.4  45.0  -5.1 360.0", "C-EHL  ",
                           " 5", "  31.4"));
  EXPECT_EQ(f.text.size(), 60u);
}

TEST(LSQLine, PlaneFitWithArcLimitsHasEightyEightColumns) {
  LSQStep f = planeFit();
  f.rebuildText();
  // Each arc limit takes 7 columns, so 60 + 4 × 7 gives the 88 columns.
  EXPECT_EQ(f.text, lineOf("SK7b          ", 'P', "gc1", " 357.1 -44.8  12.5   -.0", "D-Ka-c ",
                           "11", "   5.5") +
                        "   40.0  150.0  -30.0  220.0");
  EXPECT_EQ(f.text.size(), 88u);
}

TEST(LSQLine, ArcColumnsNeedBothGeographicLimitsNonZero) {
  // A zero at either geographic limit drops all four arc columns.
  for (auto [start, end] : {std::pair{0.0, 150.0}, std::pair{40.0, 0.0}, std::pair{0.0, 0.0}}) {
    LSQStep f = planeFit();
    f.geoPhiStart = start;
    f.geoPhiEnd = end;
    f.rebuildText();
    EXPECT_EQ(f.text.size(), 60u) << start << " " << end;
  }
  // The tilt-corrected limits do not decide.
  LSQStep f = planeFit();
  // Zero tilt-corrected limits are still written, each as ".0" right-aligned in 7 columns.
  f.strPhiStart = 0;
  f.strPhiEnd = 0;
  f.rebuildText();
  EXPECT_EQ(f.text.substr(60), "   40.0  150.0     .0     .0");
}

TEST(LSQLine, FieldsWiderThanTheirColumns) {
  LSQStep f = lineFit();
  f.sample = "ABCDEFGHIJKLMNOPQ";  // keeps its first 14
  f.Steps = "A-CE-GIK";            // keeps its first 7
  f.numSteps = 123;                // keeps its last two digits
  f.FitID = "ab";                  // written as it stands
  // The two-character identifier moves every later field one column left. The steps then start at
  // 44 instead of 45, and the count keeps "23" from 123.
  f.rebuildText();
  EXPECT_EQ(f.text.substr(0, 14), "ABCDEFGHIJKLMN");
  EXPECT_EQ(f.text.substr(17, 3), "ab ");  // the next field's blank follows at once
  EXPECT_EQ(f.text.size(), 59u);
  EXPECT_EQ(f.text.substr(44, 9), "A-CE-GI23");
  // Named through the fit dialogs, a two-character identifier arrives padded to three.
  f.FitID = "ab ";
  f.rebuildText();
  EXPECT_EQ(f.text.substr(17, 3), "ab ");
  EXPECT_EQ(f.text.size(), 60u);
}

TEST(LSQLine, LongIdentifierIsCutBackBeforeTheArcColumns) {
  LSQStep f = planeFit();
  f.FitID = "first";
  // The five-character identifier pushes the fields two columns right. The first part is then cut
  // back to 60 columns, so the arc limits still start at 60, and the MAD "   5.5" loses its last
  // two characters.
  f.rebuildText();
  ASSERT_EQ(f.text.size(), 88u);
  EXPECT_EQ(f.text.substr(17, 5), "first");
  EXPECT_EQ(f.text.substr(54, 6), "11   5");  // the end of the MAD field is lost
  EXPECT_EQ(f.text.substr(60), "   40.0  150.0  -30.0  220.0");
}

TEST(LSQLine, CopyThenRebuildGivesTheSameLine) {
  LSQStep a = planeFit();
  // errs, On, stratLevel and symbol are not in the line, so copy must carry them itself. Changing
  // b afterwards shows that a was not shared.
  a.errs = 3;
  a.On = 2;
  a.stratLevel = 12.5;
  a.symbol = 4;
  a.rebuildText();
  LSQStep b;
  b.copy(a);
  b.rebuildText();
  EXPECT_EQ(b.text, a.text);
  EXPECT_EQ(b.errs, 3);
  EXPECT_EQ(b.stratLevel, 12.5);
  EXPECT_EQ(b.symbol, 4);
  EXPECT_EQ(b.On, 2);
  b.sample = "other";
  EXPECT_EQ(a.sample, "SK7b");
}

TEST(LSQLineReading, ReadsBackWhatWasWritten) {
  LSQStep w = planeFit();
  w.strInc = -7.25;
  w.rebuildText();
  // The three extra blanks fall beyond column 88 and are cut. Numbers come back at the written
  // precision: 357.06 becomes 357.1, and -7.25 becomes -7.3. On reads as 1, while stratLevel and
  // symbol, which the line lacks, read as 0.
  const LSQStep r = LSQStep::fromLine(w.text + "   ");
  EXPECT_EQ(r.text, w.text);
  EXPECT_EQ(r.sample, "SK7b          ");  // the name's 14 columns, blanks kept
  EXPECT_EQ(r.FitType, "P");
  EXPECT_EQ(r.FitID, "gc1");
  EXPECT_DOUBLE_EQ(r.geoDec, 357.1);
  EXPECT_DOUBLE_EQ(r.geoInc, -44.8);
  EXPECT_DOUBLE_EQ(r.strDec, 12.5);
  EXPECT_DOUBLE_EQ(r.strInc, -7.3);
  EXPECT_EQ(r.Steps, "D-Ka-c ");  // trailing blanks kept
  EXPECT_EQ(r.numSteps, 11);
  EXPECT_DOUBLE_EQ(r.MAD, 5.5);
  EXPECT_EQ(r.On, 1);
  EXPECT_DOUBLE_EQ(r.geoPhiStart, 40);
  EXPECT_DOUBLE_EQ(r.geoPhiEnd, 150);
  EXPECT_DOUBLE_EQ(r.strPhiStart, -30);
  EXPECT_DOUBLE_EQ(r.strPhiEnd, 220);
  EXPECT_EQ(r.stratLevel, 0);
  EXPECT_EQ(r.symbol, 0);
  // Read again and rebuilt, the line does not change.
  LSQStep again = r;
  again.sample = "SK7b";
  again.rebuildText();
  EXPECT_EQ(again.text, w.text);
}

TEST(LSQLineReading, ArcLimitsOnlyFromLongPlaneOrCircleLines) {
  LSQStep w = planeFit();
  w.rebuildText();
  struct Case {
    const char* type;
    size_t length;
    bool limits;
  } cases[] = {{"P", 88, true},  {"C", 88, true},  {"p", 88, true},  {"c", 72, true},
               {"P", 71, false}, {"L", 88, false}, {"D", 88, false}, {"C", 60, false}};
  for (const auto& c : cases) {
    // Limits are read only for a plane or a circle, in either case, whose line has at least 72
    // characters. The 71-character line lacks them, and the tilt-corrected end column needs the
    // full 88.
    std::string line = w.text.substr(0, c.length);
    // Column 14 holds the fit type.
    line[14] = c.type[0];
    const LSQStep r = LSQStep::fromLine(line);
    EXPECT_EQ(r.geoPhiStart != 0, c.limits) << c.type << " " << c.length;
    // At 72 characters the end column is cut to "  150", still a number.
    EXPECT_EQ(r.geoPhiEnd != 0, c.limits) << c.type << " " << c.length;
    EXPECT_EQ(r.strPhiEnd != 0, c.limits && c.length == 88) << c.type << " " << c.length;
  }
}

TEST(LSQLineReading, LongerLinesKeepTheirFirstEightyEightCharacters) {
  const std::string line = std::string(100, 'x') + "   ";
  // 'x' columns read as 0, while the name takes its 14 columns whatever they hold.
  const LSQStep r = LSQStep::fromLine(line);
  EXPECT_EQ(r.text, std::string(88, 'x'));
  EXPECT_EQ(r.sample, std::string(14, 'x')) << "the name's 14 columns, all read";
  EXPECT_EQ(r.geoDec, 0);
  EXPECT_EQ(r.numSteps, 0);
}

TEST(LSQLineReading, HostileLinesReadAsBlanksAndZeros) {
  std::string noise;
  // Deterministic bytes over the whole 0..255 range.
  for (int i = 0; i < 300; ++i) noise += static_cast<char>((i * 73 + 11) % 256);
  const std::string cases[] = {"", "   ", "short", std::string(5000, '9'), noise,
                               std::string("ABC\0DEF", 7) + std::string(80, '\0'),
                               // A count written as a huge number in its four columns.
                               std::string(52, ' ') + "9e99 1e99"};
  for (const auto& line : cases) {
    const LSQStep r = LSQStep::fromLine(line);
    EXPECT_LE(r.text.size(), 88u);
    EXPECT_EQ(r.On, 1);
    EXPECT_LE(r.sample.size(), 14u);
    EXPECT_LE(r.Steps.size(), 7u);
  }
  // "9e99" in the count's four columns (52-55) reads as 0 rather than an overflowing count.
  const LSQStep huge = LSQStep::fromLine(cases[6]);
  EXPECT_EQ(huge.numSteps, 0);
  // All nines read as the widest numbers their columns hold: 9999 for the count and 999999 for a
  // six-column direction.
  const LSQStep nines = LSQStep::fromLine(cases[3]);
  EXPECT_EQ(nines.numSteps, 9999);
  EXPECT_EQ(nines.geoDec, 999999);
}

TEST(LSQLineReading, NumbersAreTheLeadingNumberOfTheirColumns) {
  // Declinations run into each other when written wide; each column reads its own start.
  std::string line =
      lineOf("X             ", 'L', "   ", " 12.5x  -3.0 abc.0   7.5", "AB     ", " 2", "  1.5z");
  // Each column reads its leading number and ignores the rest: " 12.5x" gives 12.5, "abc.0" gives
  // 0, and "  1.5z" gives 1.5.
  const LSQStep r = LSQStep::fromLine(line);
  EXPECT_DOUBLE_EQ(r.geoDec, 12.5);
  EXPECT_DOUBLE_EQ(r.geoInc, -3.0);
  EXPECT_DOUBLE_EQ(r.strDec, 0);
  EXPECT_DOUBLE_EQ(r.strInc, 7.5);
  EXPECT_EQ(r.numSteps, 2);
  EXPECT_DOUBLE_EQ(r.MAD, 1.5);
}

TEST(LSQLine, AppendArcColumnsWritesWhateverTheLimits) {
  LSQStep r = LSQStep::fromLine(
      lineOf("SK7b          ", 'P', "   ", " 357.1 -44.8  12.5    .0", "D-K    ", " 8", "   5.5"));
  r.geoPhiStart = 0;
  r.geoPhiEnd = 12.25;
  r.strPhiStart = -179.96;
  r.strPhiEnd = 1234.5;
  // appendArcColumns writes even when a geographic limit is 0. 12.25 is written 12.3, -179.96 is
  // written -180.0, and 1234.5 still fits in 7 columns.
  r.appendArcColumns();
  EXPECT_EQ(r.text.substr(60), "     .0   12.3 -180.0 1234.5");
}

TEST_F(LSQReverse, ReversingAPlaneAsksNothingAndKeepsItsArc) {
  LSQStep f = planeFit();
  f.geoDec = 10;
  f.geoInc = -20;
  f.strDec = 200;
  f.strInc = 0;
  f.rebuildText();
  const std::string arc = f.text.substr(60);
  // A plane reverses without a question. Each declination gains 180 (10 to 190, and 200 to 380,
  // which comes down to 20), and each inclination changes sign. The text is rebuilt with the arc
  // and the MAD kept.
  f.Reverse(true, prompter);
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_DOUBLE_EQ(f.geoDec, 190);
  EXPECT_DOUBLE_EQ(f.geoInc, 20);
  EXPECT_DOUBLE_EQ(f.strDec, 20);
  EXPECT_DOUBLE_EQ(f.strInc, 0);
  EXPECT_EQ(f.text.substr(20, 24), " 190.0  20.0  20.0    .0");
  EXPECT_EQ(f.text.substr(60), arc);
  EXPECT_DOUBLE_EQ(f.MAD, 5.54);
}

TEST_F(LSQReverse, ReversingALineAsksAndCancelChangesNothing) {
  LSQStep f = lineFit();
  f.rebuildText();
  const LSQStep before = f;
  // Cancel must leave the fields and the text exactly as they were.
  prompter.answer = Prompter::Answer::Cancel;
  f.Reverse(true, prompter);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0],
            "Really reverse a line fit?\n\nLine fits have a polarity from the data|Reverse");
  EXPECT_EQ(f.text, before.text);
  EXPECT_EQ(f.geoDec, before.geoDec);
  EXPECT_EQ(f.strInc, before.strInc);
}

TEST_F(LSQReverse, ReversingTwiceGivesBackTheDirectionsButZeroBecomes360) {
  LSQStep f = lineFit();
  f.geoDec = 0;
  f.geoInc = 33;
  f.strDec = 180;
  f.strInc = -12;
  // 0 + 180 gives 180, and 180 + 180 gives 360, which stays because only values above 360 come
  // down. Reversing again turns 180 into 360 and 360 into 540, which comes down to 180.
  f.Reverse(true, prompter);
  EXPECT_DOUBLE_EQ(f.geoDec, 180);
  EXPECT_DOUBLE_EQ(f.strDec, 360);  // only values above 360 come down
  f.Reverse(true, prompter);
  EXPECT_EQ(prompter.asked.size(), 2u);
  EXPECT_DOUBLE_EQ(f.geoDec, 360);
  EXPECT_DOUBLE_EQ(f.geoInc, 33);
  EXPECT_DOUBLE_EQ(f.strDec, 180);
  EXPECT_DOUBLE_EQ(f.strInc, -12);
}

TEST_F(LSQReverse, OnlyAskedLineFitsAreQuestioned) {
  struct Case {
    const char* type;
    bool ask;
    bool questioned;
  } cases[] = {{"L", true, true},  {"l", true, true},  {"L", false, false},
               {"D", true, false}, {"C", true, false}, {"P", false, false}};
  for (const auto& c : cases) {
    prompter.asked.clear();
    LSQStep f = lineFit();
    f.FitType = c.type;
    f.geoDec = 200;
    // Every type turns 200 into 20, but only a line fit, in either case, with ask true puts a
    // question.
    f.Reverse(c.ask, prompter);
    EXPECT_EQ(prompter.asked.size(), c.questioned ? 1u : 0u) << c.type;
    EXPECT_DOUBLE_EQ(f.geoDec, 20) << c.type;
  }
}

TEST(LSQPoles, FramePolesAreThePolesOfTheFramesDirections) {
  LSQStep f = lineFit();
  f.geoDec = 20;
  f.geoInc = 50;
  f.strDec = 200;
  f.strInc = -35;
  for (auto [lat, lon] : {std::pair{45.0, 10.0}, std::pair{-30.0, 250.0}}) {
    // geoVGP and strVGP must equal VGP on the geographic and on the tilt-corrected directions. The
    // y of strVGP is also checked against myVector::makeVGP.
    const myVector g = f.geoVGP(lat, lon);
    const myVector s = f.strVGP(lat, lon);
    const myVector eg = f.VGP(lat, lon, 20, 50);
    const myVector es = f.VGP(lat, lon, 200, -35);
    EXPECT_EQ(g.x, eg.x);
    EXPECT_EQ(g.y, eg.y);
    EXPECT_EQ(g.z, eg.z);
    EXPECT_EQ(s.x, es.x);
    EXPECT_EQ(s.z, es.z);
    myVector m;
    m.makeVGP(lat, lon, 200, -35);
    EXPECT_EQ(s.y, m.y);
  }
  // A normal-polarity direction at a site gives a pole near the geographic pole.
  f.geoDec = 0;
  // For an axial dipole, tan I = 2 tan(latitude), and at 45 degrees I = atan 2 ≈ 63.4349. The
  // pole's inclination of 90 places it on the spin axis.
  f.geoInc = 63.4349488;  // the axial dipole at 45 degrees
  EXPECT_NEAR(f.geoVGP(45, 10).inclination(), 90, 1e-4);
}
