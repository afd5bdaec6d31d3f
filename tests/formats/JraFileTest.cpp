#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "formats/BeddingCompanion.h"
#include "formats/HostileText.h"
#include "formats/JraFile.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using FixedColumns::leftAlign;
using FixedColumns::mid;
using FixedColumns::rightAlign;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

using testsupport::joinLines;
using testsupport::splitLines;

// A line as the laboratory writes it: name 1-10, identifier 11-18, components 19-24, 25-30,
// 31-36, exponent 37-40, core azimuth 41-45, core dip 46-48, bedding dip direction 49-52,
// bedding dip 53-57, every number right-aligned in its field.
std::string line(const std::string& name, const std::string& id, const std::string& x,
                 const std::string& y, const std::string& z, const std::string& exponent,
                 const std::string& azimuth, const std::string& dip,
                 const std::string& dipDirection, const std::string& bedDip) {
  return leftAlign(name, 10) + leftAlign(id, 8) + rightAlign(x, 6) + rightAlign(y, 6) +
         rightAlign(z, 6) + rightAlign(exponent, 4) + rightAlign(azimuth, 5) + rightAlign(dip, 3) +
         rightAlign(dipDirection, 4) + rightAlign(bedDip, 5);
}

// A line of a specimen whose core frame is the geographic frame (core azimuth 180, dip 0).
std::string level(const std::string& name, const std::string& id, const std::string& x,
                  const std::string& y, const std::string& z,
                  const std::string& dipDirection = "110", const std::string& bedDip = "20") {
  return line(name, id, x, y, z, "0", "180", "0", dipDirection, bedDip);
}

// Answers the bedding questions from a script and records who asked.
class BeddingPrompter : public PrompterFake {
 public:
  std::deque<Bedding> answers;
  std::vector<std::string> askedNames;
  std::vector<std::string> askedSources;

  Bedding askBedding(const std::string& name, const std::string& source) override {
    askedNames.push_back(name);
    askedSources.push_back(source);
    if (answers.empty()) return {};
    Bedding b = answers.front();
    answers.pop_front();
    return b;
  }
};

Prompter::Bedding answer(bool ok, const char* strike, const char* dip) {
  Prompter::Bedding b;
  b.ok = ok;
  b.strike = strike;
  b.dip = dip;
  return b;
}

class JraFileTest : public ::testing::Test {
 protected:
  void write(const std::vector<std::string>& lines, const char* ending = "\n") {
    writeFile(file, joinLines(lines, ending));
  }
  TempDir dir;
  fs::path file = dir / "SITE.JRA";
  fs::path companion = dir / "SITE.JRAstrike";
  BeddingPrompter prompter;
  FileOpsFake ops;
  std::string error;
};

TEST_F(JraFileTest, CompanionIsNamedAfterTheWholeFileName) {
  EXPECT_EQ(BeddingCompanion::companionOf(fs::path("/a/b/SITE.JRA")),
            fs::path("/a/b/SITE.JRAstrike"));
  EXPECT_EQ(BeddingCompanion::companionOf(fs::path("x")), fs::path("xstrike"));
}

TEST(BeddingCompanionLine, FindsTheSpecimenByItsWholeName) {
  struct Case {
    const char* line;
    const char* name;
    bool found;
    const char* strike;
    const char* dip;
  } cases[] = {
      {"AB 1  45  30", "AB 1", true, "45", "30"},
      {"ab 1  45  30", " AB 1 ", true, "45", "30"},
      {"  AB 1  45  30", "AB 1", true, "45", "30"},
      {"AB 1    30", "AB 1", true, "", "30"},  // nothing typed as the strike
      {"AB 1  45  ", "AB 1", true, "45", ""},
      {"AB 1   45   30", "AB 1", true, " 45", " 30"},
      {"AB 1\t45\t30", "AB 1", true, "45", "30"},
      {"AB 1 45 30", "AB 1", true, "45", "30"},
      {"A  B  45  30", "A  B", true, "45", "30"},
      {"A  B  45  30", "A", false, "", ""},  // the line of a longer name
      {"AB 12  45  30", "AB 1", false, "", ""},
      // A box left empty in the line of a longer name: the rest must not split into a strike
      // and a dip for the shorter one.
      {"AB 12  45  ", "AB", false, "", ""},
      {"AB 12    30", "AB", false, "", ""},
      {"AB 12    ", "AB", false, "", ""},
      {"AB 12  45  ", "AB 12", true, "45", ""},
      {"AB 12    30", "AB 12", true, "", "30"},
      {"AB 1  45  30", "AB 12", false, "", ""},
      {"AB 1  45  30", "", false, "", ""},
      {"", "AB 1", false, "", ""},
  };
  for (const auto& c : cases) {
    auto entry = BeddingCompanion::matchLine(c.line, c.name);
    ASSERT_EQ(entry.has_value(), c.found) << c.line << " / " << c.name;
    if (!entry) continue;
    EXPECT_EQ(entry->strike, c.strike) << c.line;
    EXPECT_EQ(entry->dip, c.dip) << c.line;
  }
}

TEST_F(JraFileTest, InterleavedLinesAreReadInFileOrder) {
  const std::string last = line("AB 1", "TT 300", "1", "0", "0", "0", "90", "40", "10", "5");
  write({
      line("CD2", "NRM", "1", "2", "3", "0", "100", "10", "100", "10"),
      line("AB 1", "NRM", "1", "0", "0", "-3", "135", "60", "135", "20"),
      line("CD2", "TT 100", "1", "2", "3", "0", "100", "10", "100", "10"),
      line("AB 1", "TT 100", "0", "1", "0", "-3", "45", "10", "45", "30"),
      line("AB 12", "TT 100", "0", "0", "1", "0", "45", "10", "45", "30"),
  });
  writeFile(file, readFile(file) + last);  // the last line has no ending
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "ab 1", {prompter, ops}, &error)) << error;
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(prompter.askedNames.empty());
  EXPECT_EQ(s.fullname, "ab 1");  // as passed in
  // The orientation comes from the specimen's first line.
  EXPECT_EQ(s.plateStr, 45.0f);
  EXPECT_EQ(s.plateDip, 60.0f);
  EXPECT_EQ(s.bedStr, 45.0);
  EXPECT_EQ(s.bedDip, 20.0);
  EXPECT_EQ(s.volume, 11.0f);
  ASSERT_EQ(s.numSteps, 4);
  ASSERT_EQ(s.measure.size(), 5u);
  EXPECT_EQ(s.measure[0], nullptr);
  EXPECT_EQ(s.measure[1]->id, "NRM");
  EXPECT_EQ(s.measure[2]->id, "TT100");
  EXPECT_EQ(s.measure[3]->id, "TT300");
  EXPECT_EQ(s.measure[4]->id, "ORIGIN");
  EXPECT_DOUBLE_EQ(s.measure[1]->moment, 11 * 1e-3 / 1000);
  EXPECT_NEAR(s.measure[2]->coreDec, 90, 1e-6);
  EXPECT_DOUBLE_EQ(s.measure[3]->moment, 0.011);
  for (long long n = 1; n <= 3; ++n) {
    const demagStep& st = *s.measure[static_cast<size_t>(n)];
    EXPECT_EQ(st.On, 1);
    EXPECT_FALSE(st.text.empty());
    EXPECT_DOUBLE_EQ(st.geoDec, Utilities::decRound(st.geoDec));
    // The geographic direction turned back into the core frame is the core direction.
    myVector back = s.core2geo(st.geoDec, st.geoInc, true);
    myVector core;
    core.load(st.coreDec, st.coreInc);
    EXPECT_GT(back.dot(core), std::cos(0.1 * Utilities::kDegToRad)) << n;
  }
  EXPECT_TRUE(fs::exists(dir / "scratch"));
  EXPECT_EQ(readFile(dir / "scratch"), readFile(file));
}

TEST_F(JraFileTest, ComponentsGiveCoreDirectionAndMoment) {
  struct Case {
    const char *x, *y, *z, *exponent;
    double dec, inc, moment;
  } cases[] = {
      {"1", "0", "0", "0", 0, 0, 0.011},
      {"-1", "0", "0", "0", 180, 0, 0.011},
      {"0", "-1", "0", "0", 270, 0, 0.011},
      {"1", "-1", "0", "0", 315, 0, 0.011 * std::sqrt(2.0)},
      {"-1", "1", "0", "0", 135, 0, 0.011 * std::sqrt(2.0)},
      {"-1", "-1", "0", "0", 225, 0, 0.011 * std::sqrt(2.0)},
      {"0", "1", "0", "0", 90, 0, 0.011},
      {"1", "0", "1", "0", 0, 45, 0.011 * std::sqrt(2.0)},
      {"1", "0", "-1", "0", 0, -45, 0.011 * std::sqrt(2.0)},
      {"2.5", "0", "0", "-3", 0, 0, 11 * 2.5e-3 / 1000},
      {"3", "0", "0", "2", 0, 0, 11 * 300.0 / 1000},
      // No horizontal component: declination 0. No component at all, or components beyond
      // the range of numbers: no direction and no moment.
      {"0", "0", "2", "0", 0, 90, 0.022},
      {"0", "0", "-2", "0", 0, -90, 0.022},
      {"0", "0", "0", "0", 0, 0, 0},
      {"", "", "", "", 0, 0, 0},
      {"1", "1", "1", "999", 0, 0, 0},
  };
  for (const auto& c : cases) {
    write({level("S1", "NRM", c.x, c.y, c.z).replace(36, 4, rightAlign(c.exponent, 4))});
    Sample s;
    ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "S1", {prompter, ops}))
        << c.x << " " << c.y << " " << c.z;
    const demagStep& st = *s.measure[1];
    EXPECT_NEAR(st.coreDec, c.dec, 1e-6) << c.x << " " << c.y << " " << c.z << " " << c.exponent;
    EXPECT_NEAR(st.coreInc, c.inc, 1e-6) << c.x << " " << c.y << " " << c.z << " " << c.exponent;
    EXPECT_NEAR(st.moment, c.moment, c.moment * 1e-12) << c.x << " " << c.y << " " << c.z;
  }
}

// Core azimuth 180 and dip 0 make the core frame geographic; the directions use the system's
// own conversion factor 180 / 3.141592635 and are rounded to one decimal in the geographic frame.
TEST_F(JraFileTest, GeographicDirectionFromTheCorePlate) {
  write({level("S1", "NRM", "0", "0.866", "0.5"),
         line("S1", "TT 100", "0", "1", "0", "0", "", "", "", "")});
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "S1", {prompter, ops}));
  EXPECT_EQ(s.plateStr, 90.0f);
  EXPECT_DOUBLE_EQ(s.measure[1]->geoDec, 90.0);
  EXPECT_DOUBLE_EQ(s.measure[1]->geoInc, 30.0);
  EXPECT_NEAR(s.measure[1]->coreInc, 30.000728, 1e-6);  // unrounded
  EXPECT_DOUBLE_EQ(s.measure[2]->geoDec, 90.0);         // the later line's orientation is not read

  Sample turned;
  turned.magdec = 10;  // the site's declination turns the geographic frame
  ASSERT_TRUE(JraFile::loadMultiJRA(turned, file, "S1", {prompter, ops}));
  EXPECT_DOUBLE_EQ(turned.measure[1]->geoDec, 100.0);
}

TEST_F(JraFileTest, IdentifierLosesItsBlanks) {
  std::string l = level("S1", "AF 20", "1", "0", "0");
  ASSERT_EQ(l[18], ' ');  // column 19 is blank
  write({l, level("S1", " T 1 0 0", "1", "0", "0")});
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "S1", {prompter, ops}));
  EXPECT_EQ(s.measure[1]->id, "AF20");
  EXPECT_EQ(s.measure[2]->id, "T100");
}

TEST_F(JraFileTest, PlateAndBeddingFields) {
  struct Case {
    const char *azimuth, *dip, *dipDirection, *bedDip;
    float plateStr, plateDip;
    double bedStr, bedDip_;
  } cases[] = {
      {"45", "10", "135", "20", 315, 10, 45, 20}, {"135", "10", "45", "20", 45, 10, 315, 20},
      {"500", "10", "90", "20", 410, 10, 0, 20},  // no reduction above 360
      {"", "", "", "30", 270, 0, 0, 30},          // blank fields
      {"90", "90", "360", "45", 0, 90, 270, 45},
  };
  for (const auto& c : cases) {
    write({line("S1", "NRM", "1", "0", "0", "0", c.azimuth, c.dip, c.dipDirection, c.bedDip)});
    Sample s;
    ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "S1", {prompter, ops})) << c.azimuth;
    EXPECT_EQ(s.plateStr, c.plateStr) << c.azimuth;
    EXPECT_EQ(s.plateDip, c.plateDip) << c.dip;
    EXPECT_EQ(s.bedStr, c.bedStr) << c.dipDirection;
    EXPECT_EQ(s.bedDip, c.bedDip_) << c.bedDip;
  }
  EXPECT_TRUE(prompter.askedNames.empty());
}

// A bed striking 0 (a dip direction field of 90) with a real dip is tilt-corrected: a direction
// down the dip at the dip's angle comes out horizontal.
TEST_F(JraFileTest, ABedStrikingNorthIsTiltCorrected) {
  write({level("S1", "NRM", "0", "0.866", "0.5", "90", "30")});
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "S1", {prompter, ops}));
  EXPECT_EQ(s.bedStr, 0.0);
  EXPECT_EQ(s.bedDip, 30.0);
  EXPECT_TRUE(prompter.askedNames.empty());
  EXPECT_NEAR(s.measure[1]->strDec, 90.0, 0.05);
  EXPECT_NEAR(s.measure[1]->strInc, 0.0, 0.05);

  // A bed striking 20 tilts the same direction to just off the horizontal; its dip direction
  // is 110, and the direction's inclination in the bed's frame follows by hand.
  write({level("S1", "NRM", "0", "0.866", "0.5", "110", "30")});
  Sample t;
  ASSERT_TRUE(JraFile::loadMultiJRA(t, file, "S1", {prompter, ops}));
  EXPECT_EQ(t.bedStr, 20.0);
  const double dipAngle = 30 * Utilities::kDegToRad;
  // Unit vector of (90, 30) and the bed's pole (down-dip normal): inclination after untilting
  // is asin of the component along the bed's upward normal, taken negative toward down.
  const double d = 90 * Utilities::kDegToRad, i = 30 * Utilities::kDegToRad;
  const double az = 110 * Utilities::kDegToRad;
  const double pole[3] = {-std::sin(dipAngle) * std::cos(az), -std::sin(dipAngle) * std::sin(az),
                          std::cos(dipAngle)};
  const double v[3] = {std::cos(i) * std::cos(d), std::cos(i) * std::sin(d), std::sin(i)};
  const double expectedInc =
      std::asin(pole[0] * v[0] + pole[1] * v[1] + pole[2] * v[2]) / Utilities::kDegToRad;
  EXPECT_NEAR(t.measure[1]->strInc, expectedInc, 0.1);
}

TEST_F(JraFileTest, BeddingFromTheCompanionFile) {
  struct Case {
    const char* what;
    std::string companionText;
    double bedStr, bedDip;
  } cases[] = {
      {"its line", "CD2  10  10\nAB 1  45  30\n", 45, 30},
      {"the first of two", "ab 1  45  30\r\nAB 1  50  35\r\n", 45, 30},
      {"the last line without ending", "CD2  10  10\n  ab 1   45  30", 45, 30},
      {"typed with blanks and decimals", "AB 1   45.5    30 \n", 45.5, 30},
      {"written by hand with tabs", "AB 1\t45\t30\n", 45, 30},
  };
  for (const auto& c : cases) {
    write({level("AB 1", "NRM", "1", "0", "0", "0", "0"),
           level("AB 12", "NRM", "1", "0", "0", "0", "0")});
    writeFile(companion, c.companionText);
    Sample s;
    ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "AB 1", {prompter, ops})) << c.what;
    EXPECT_EQ(s.bedStr, c.bedStr) << c.what;
    EXPECT_EQ(s.bedDip, c.bedDip) << c.what;
    EXPECT_NE(s.measure[1]->strDec, 0.0) << c.what;
  }
  EXPECT_TRUE(prompter.askedNames.empty());
}

TEST_F(JraFileTest, BeddingQuestionAnswers) {
  // The file carries no bedding for AB 1, and its companion only other specimens'.
  write({level("AB 1", "NRM", "1", "0", "0", "90", "0"),
         level("AB 1", "TT 100", "0", "1", "0", "90", "0"),
         level("CD2", "NRM", "1", "0", "0", "90", "0")});
  writeFile(companion, "CD2  10  10\n");

  // Cancel: no bedding, no tilt-corrected directions.
  prompter.answers.push_back(answer(false, "45", "30"));
  Sample cancelled;
  ASSERT_TRUE(JraFile::loadMultiJRA(cancelled, file, "AB 1", {prompter, ops}));
  ASSERT_EQ(prompter.askedNames.size(), 1u);  // asked once per read, not once per line
  EXPECT_EQ(prompter.askedNames[0], "AB 1");
  EXPECT_EQ(prompter.askedSources[0], file.string());
  EXPECT_EQ(cancelled.bedStr, 0.0);
  EXPECT_EQ(cancelled.bedDip, 0.0);
  for (long long n = 1; n <= 2; ++n) {
    EXPECT_EQ(cancelled.measure[static_cast<size_t>(n)]->strDec, 0.0);
    EXPECT_EQ(cancelled.measure[static_cast<size_t>(n)]->strInc, 0.0);
  }

  // OK: used for this read only.
  prompter.answers.push_back(answer(true, "45", "30"));
  Sample accepted;
  ASSERT_TRUE(JraFile::loadMultiJRA(accepted, file, "AB 1", {prompter, ops}));
  EXPECT_EQ(accepted.bedStr, 45.0);
  EXPECT_EQ(accepted.bedDip, 30.0);
  EXPECT_NE(accepted.measure[1]->strInc, 0.0);
  EXPECT_EQ(readFile(companion), "CD2  10  10\n");

  Sample again;
  ASSERT_TRUE(JraFile::loadMultiJRA(again, file, "AB 1",
                                    {prompter, ops}));  // asked again; answers nothing this time
  EXPECT_EQ(prompter.askedNames.size(), 3u);
  EXPECT_EQ(again.bedStr, 0.0);

  // The reader itself records nothing: keeping an answer is the question's own business.
  prompter.answers.push_back(answer(true, "45", "30"));
  Sample kept;
  ASSERT_TRUE(JraFile::loadMultiJRA(kept, file, "AB 1", {prompter, ops}));
  EXPECT_EQ(kept.bedStr, 45.0);
  EXPECT_EQ(readFile(companion), "CD2  10  10\n");
  EXPECT_TRUE(prompter.messages.empty());
}

// The companion line that the question's "Save" wrote for specimen AB 12 with its dip box left
// empty is no bedding of specimen AB: AB's read asks for its own.
TEST_F(JraFileTest, AnotherSpecimensLineNeverGivesTheBedding) {
  write({level("AB", "NRM", "1", "0", "0", "90", "0"),
         level("AB 12", "NRM", "1", "0", "0", "90", "0")});
  ASSERT_TRUE(BeddingCompanion::append(companion, {"AB 12", "45", ""}, error)) << error;
  prompter.answers.push_back(answer(false, "", ""));
  Sample ab;
  ASSERT_TRUE(JraFile::loadMultiJRA(ab, file, "AB", {prompter, ops}));
  EXPECT_EQ(prompter.askedNames, std::vector<std::string>{"AB"});
  EXPECT_EQ(ab.bedStr, 0.0);
  EXPECT_EQ(ab.bedDip, 0.0);
  Sample ab12;
  ASSERT_TRUE(JraFile::loadMultiJRA(ab12, file, "AB 12", {prompter, ops}));
  EXPECT_EQ(prompter.askedNames.size(), 1u);
  EXPECT_EQ(ab12.bedStr, 45.0);
}

// What the question's "Save" records (BeddingCompanion::append) is what the next read finds,
// without asking again.
TEST_F(JraFileTest, ARecordedAnswerIsFoundByTheNextRead) {
  write({level("AB 1", "NRM", "1", "0", "0", "90", "0"),
         level("AB 1", "TT 100", "0", "1", "0", "90", "0")});
  writeFile(companion, "CD2  10  10\n");
  prompter.answers.push_back(answer(true, "45", "30"));
  Sample asked;
  ASSERT_TRUE(JraFile::loadMultiJRA(asked, file, "AB 1", {prompter, ops}));
  ASSERT_TRUE(BeddingCompanion::append(companion, {"AB 1", "45", "30"}, error)) << error;
  EXPECT_EQ(readFile(companion), "CD2  10  10\nAB 1  45  30\n");
  Sample next;
  ASSERT_TRUE(JraFile::loadMultiJRA(next, file, "ab 1", {prompter, ops}));
  EXPECT_EQ(prompter.askedNames.size(), 1u);
  EXPECT_EQ(next.bedStr, 45.0);
  EXPECT_EQ(next.bedDip, 30.0);
  EXPECT_EQ(next.measure[2]->strDec, asked.measure[2]->strDec);
}

TEST_F(JraFileTest, RecordedAnswersReadBackWhateverWasTyped) {
  struct Case {
    const char* name;
    const char *strike, *dip;
    double bedStr, bedDip;
  } cases[] = {
      {"AB 1", "45", "30", 45, 30},
      {"A  B", "45", "30", 45, 30},  // a name with a double blank
      {"AB 1", "", "30", 0, 30},     // nothing typed in the strike field
      {"AB 1", " 45", "30 ", 45, 30},
      {"AB 1", "12.5", "", 12.5, 0},
      {"AB1", "123.5", "45", 123.5, 45},               // names of any length
      {"AB1234", "7", "8", 7, 8},                      // (a fixed-column reading would take
      {"AB12345678", "355.25", "12.5", 355.25, 12.5},  // the strike from the name)
  };
  for (const auto& c : cases) {
    fs::remove(companion);
    write({level(c.name, "NRM", "1", "0", "0", "90", "0")});
    ASSERT_TRUE(BeddingCompanion::append(companion, {c.name, c.strike, c.dip}, error)) << error;
    Sample r;
    ASSERT_TRUE(JraFile::loadMultiJRA(r, file, c.name, {prompter, ops}));
    EXPECT_TRUE(prompter.askedNames.empty()) << c.name << "|" << c.strike << "|" << c.dip;
    EXPECT_EQ(r.bedStr, c.bedStr) << c.name << "|" << c.strike << "|" << c.dip;
    EXPECT_EQ(r.bedDip, c.bedDip) << c.name << "|" << c.strike << "|" << c.dip;
  }
}

TEST(BeddingCompanionAppend, StartsANewLineAfterALastLineWithoutEnding) {
  TempDir dir;
  const fs::path companion = dir / "SITE.JRAstrike";
  writeFile(companion, "CD2  10  10");
  std::string error;
  ASSERT_TRUE(BeddingCompanion::append(companion, {"AB 1", "45", "30"}, error)) << error;
  EXPECT_EQ(readFile(companion), "CD2  10  10\nAB 1  45  30\n");
}

TEST(BeddingCompanionAppend, AFileThatCannotBeAppendedToGivesItsReason) {
  TempDir dir;
  const fs::path companion = dir / "SITE.JRAstrike";
  fs::create_directory(companion);  // cannot be opened for appending
  std::string error;
  EXPECT_FALSE(BeddingCompanion::append(companion, {"AB 1", "45", "30"}, error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(companion));
}

TEST_F(JraFileTest, NoLineOfTheSpecimen) {
  write({level("AB 1", "NRM", "1", "0", "0"), level("AB 12", "NRM", "1", "0", "0")});
  for (const char* name : {"AB", "AB 1 ", "AB 12345678", ""}) {
    prompter.messages.clear();
    Sample s;
    EXPECT_FALSE(JraFile::loadMultiJRA(s, file, name, {prompter, ops})) << name;
    ASSERT_EQ(prompter.messages.size(), 1u) << name;
    EXPECT_EQ(prompter.messages[0], std::string("No data for sample ") + name);
    EXPECT_EQ(s.fullname, name);
    EXPECT_EQ(s.numSteps, 0);
  }
  EXPECT_TRUE(fs::exists(dir / "scratch"));  // made all the same
  EXPECT_TRUE(prompter.askedNames.empty());
}

TEST_F(JraFileTest, MissingFileIsFalseAndSilent) {
  Sample s;
  s.fullname = "before";
  EXPECT_FALSE(JraFile::loadMultiJRA(s, dir / "none.JRA", "S1", {prompter, ops}, &error));
  EXPECT_FALSE(JraFile::loadMultiJRA(s, fs::path(), "S1", {prompter, ops}, &error));
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(s.fullname, "before");
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_FALSE(fs::exists(dir / "scratch"));
}

TEST_F(JraFileTest, AFileNamedScratchIsNeverReplaced) {
  write({level("S1", "NRM", "1", "0", "0")});
  writeFile(dir / "scratch", "my own notes");
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "S1", {prompter, ops}));
  EXPECT_EQ(readFile(dir / "scratch"), "my own notes");
}

// Messages are UTF-8: a sample's name is file text (Latin-1) and comes in converted, while the
// file's name is already as the file system spells it.
TEST_F(JraFileTest, MessagesShowTheSampleNameAndTheFileNameWhole) {
  const fs::path named = dir / "Gr\xC3\xA8s.JRA";
  writeFile(named, joinLines({level("AB 1", "NRM", "1", "0", "0")}));
  Sample s;
  EXPECT_FALSE(JraFile::loadMultiJRA(s, named, "Gr\xE8s 1", {prompter, ops}));
  Sample t;
  t.fullname = "Gr\xE8s 1";
  EXPECT_FALSE(JraFile::SaveJRA(t, named, {prompter, ops}, error));
  EXPECT_EQ(prompter.messages,
            (std::vector<std::string>{
                "No data for sample Gr\xC3\xA8s 1",
                "Could not save sample Gr\xC3\xA8s 1: it is not in Gr\xC3\xA8s.JRA."}));
}

TEST_F(JraFileTest, HostileInputNeverCrashesOrHangs) {
  const std::string valid =
      joinLines({level("AB 1", "NRM", "1", "2", "3"), level("CD 2", "NRM", "1", "2", "3"),
                 level("AB 1", "AF 10", "1.5", "-2", "3.25")});
  for (const auto& h : hostile::variants(valid, "AB 1")) {
    writeFile(file, h.bytes);
    Sample s;
    if (JraFile::loadMultiJRA(s, file, "AB 1", {prompter, ops}, &error)) {
      EXPECT_EQ(s.measure.size(), static_cast<size_t>(s.numSteps) + 1) << h.what;
      for (long long n = 1; n < s.numSteps; ++n) {
        EXPECT_TRUE(std::isfinite(s.measure[static_cast<size_t>(n)]->coreDec)) << h.what;
        EXPECT_TRUE(std::isfinite(s.measure[static_cast<size_t>(n)]->moment)) << h.what;
      }
    }
    Sample t;
    t.fullname = "AB 1";
    JraFile::SaveJRA(t, file, {prompter, ops}, error);
  }
}

// ---- writing the orientation back ----

std::vector<std::string> twelveLineSite() {
  std::vector<std::string> lines;
  for (int k = 0; k < 12; ++k) {
    lines.push_back(line("AB 1", "TT " + std::to_string(100 * k), "1", std::to_string(k), "2", "-4",
                         "123", "40", "200", "15"));
    if (k % 4 == 0) lines.push_back(line("CD2", "NRM", "1", "1", "1", "0", "10", "10", "10", "10"));
  }
  lines.insert(lines.begin(), line("AB 12", "NRM", "1", "1", "1", "0", "10", "10", "10", "10"));
  return lines;
}

// The file carries the orientation on every line of a specimen: an edit reaches each of them,
// and no line of another specimen, so that the file never holds two orientations for one.
TEST_F(JraFileTest, ChangedOrientationReachesEveryLineOfTheSpecimenAndNoOther) {
  const std::vector<std::string> was = twelveLineSite();
  write(was, "\r\n");
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "AB 1", {prompter, ops}));
  ASSERT_EQ(s.numSteps, 13);
  s.plateStr = 300;
  s.plateDip = 45;
  s.bedStr = 120;
  s.bedDip = 25;
  ASSERT_TRUE(JraFile::SaveJRA(s, file, {prompter, ops}, error)) << error;

  const std::vector<std::string> now = splitLines(readFile(file));
  ASSERT_EQ(now.size(), was.size());
  int specimenLines = 0;
  for (size_t i = 0; i < was.size(); ++i) {
    SCOPED_TRACE(was[i]);
    if (mid(was[i], 1, 10) != "AB 1      ") {
      EXPECT_EQ(now[i], was[i]) << "another specimen's line stays as it was";
      continue;
    }
    ++specimenLines;
    EXPECT_EQ(mid(now[i], 1, 40), mid(was[i], 1, 40)) << "the measurement stays as it was";
    EXPECT_EQ(FixedColumns::from(now[i], 41), "30   45 210 25   ") << "the new orientation";
  }
  EXPECT_EQ(specimenLines, 12);

  Sample r;
  ASSERT_TRUE(JraFile::loadMultiJRA(r, file, "AB 1", {prompter, ops}));
  EXPECT_EQ(r.plateStr, 300.0f);
  EXPECT_EQ(r.plateDip, 45.0f);
  EXPECT_EQ(r.bedStr, 120.0);
  EXPECT_EQ(r.bedDip, 25.0);
  EXPECT_EQ(r.numSteps, 13);
}

// The lines of specimen "AB 1" (core azimuth 180, core dip 0) with the bedding's dip direction
// and dip as given; "0.4" and "20" give the lines of the site where the fault was found.
std::vector<std::string> beddingNearNorth(const std::string& dipDirection,
                                          const std::string& bedDip) {
  return {line("AB 1", "NRM", "1", "0", "0", "0", "180", "0", dipDirection, bedDip),
          line("AB 1", "TT 100", "0", "1", "0", "0", "180", "0", dipDirection, bedDip)};
}

// A bedding strike just above 270 has a dip direction just east of north, a small remainder of
// 360. Through an unchanged save it must come back as the same bed within the columns'
// precision: never as a dip direction of 0, which the reader takes for "no bedding" (strike 0,
// the bed turned by 90 degrees).
TEST_F(JraFileTest, ABedDippingJustEastOfNorthKeepsItsStrikeThroughAnUnchangedSave) {
  struct Case {
    const char* rule;
    const char* dipDirection;  // in the file; blank with a blank dip: the bedding is asked for
    const char* typed;         // the strike typed at the bedding question
    double strike;
  } cases[] = {
      {"a dip direction of 360 is strike 270", "360", "", 270},
      {"a fifth of a degree east of north", "0.2", "", 270.2},
      {"four tenths", "0.4", "", 270.4},
      {"six tenths, not rounded to a whole degree", "0.6", "", 270.6},
      {"-90 typed at the bedding question is strike 270", "", "-90", 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const bool asked = *c.typed != 0;
    write(beddingNearNorth(c.dipDirection, asked ? "" : "20"));
    fs::remove(dir / "SITE.JRA-old");
    prompter.askedNames.clear();
    if (asked) prompter.answers = {answer(true, c.typed, "20")};
    Sample s;
    ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "AB 1", {prompter, ops}));
    ASSERT_EQ(prompter.askedNames.size(), asked ? 1u : 0u);
    ASSERT_NEAR(std::remainder(s.bedStr - c.strike, 360.0), 0.0, 1e-9);
    ASSERT_EQ(s.bedDip, 20.0);

    ASSERT_TRUE(JraFile::SaveJRA(s, file, {prompter, ops}, error)) << error;
    const std::string once = readFile(file);
    Sample r;
    ASSERT_TRUE(JraFile::loadMultiJRA(r, file, "AB 1", {prompter, ops}));
    EXPECT_EQ(prompter.askedNames.size(), asked ? 1u : 0u) << "the bedding is in the file now";
    EXPECT_NEAR(std::remainder(r.bedStr - c.strike, 360.0), 0.0, 1e-9) << r.bedStr;
    EXPECT_EQ(r.bedDip, 20.0);
    ASSERT_EQ(r.numSteps, s.numSteps);
    for (long long n = 1; n < s.numSteps; ++n) {
      const demagStep& was = *s.measure[static_cast<size_t>(n)];
      const demagStep& now = *r.measure[static_cast<size_t>(n)];
      EXPECT_NEAR(now.strDec, was.strDec, 0.1) << "step " << n << " tilt-corrected as before";
      EXPECT_NEAR(now.strInc, was.strInc, 0.1) << "step " << n;
    }
    ASSERT_TRUE(JraFile::SaveJRA(r, file, {prompter, ops}, error)) << error;
    EXPECT_EQ(readFile(file), once) << "saved again, the file stays as it is";
  }
}

TEST_F(JraFileTest, OrientationWindowsAsWritten) {
  struct Case {
    float plateStr, plateDip;
    double bedStr, bedDip;
    const char* columns41to57;
    // what the reader takes back
    float plateStrBack, plateDipBack;
    double bedStrBack, bedDipBack;
  } cases[] = {
      {300, 10, 30, 20, "30   10 120 20   ", 300, 10, 30, 20},
      {270, 10, 270, 20, "360  10 360 20   ", 270, 10, 270, 20},  // 360, not 0
      {0, 90, 45, 5, "90   90 135 5    ", 0, 90, 45, 5},
      // Values too long for the columns their reader takes are written in whole degrees; the
      // bedding dip has five columns of its own.
      {33.45f, 45.5f, 120.5, 30.25, "123  46 211 30.25", 33, 46, 121, 30.25},
      {33.5f, 5.25f, 0.5, 7.125, "123.55  91  7.125", 33.5f, 5, 1, 7.125},
      // A single-precision strike is written by its own digits: 123.3 fits as 213.3.
      {123.3f, 10, 30, 20, "213.310 120 20   ", 123.3f, 10, 30, 20},
      {100.7f, 10, 30, 20, "190.710 120 20   ", 100.7f, 10, 30, 20},
      // A strike just east of 270 leaves an azimuth that is a small remainder of 360: written
      // to the decimals it holds, not cut to the whole degree 0 (strike 270).
      {270.4f, 10, 30, 20, "0.4  10 120 20   ", 270.4f, 10, 30, 20},
  };
  for (const auto& c : cases) {
    write(twelveLineSite());
    fs::remove(dir / "SITE.JRA-old");
    Sample s;
    ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "AB 1", {prompter, ops}));
    s.plateStr = c.plateStr;
    s.plateDip = c.plateDip;
    s.bedStr = c.bedStr;
    s.bedDip = c.bedDip;
    ASSERT_TRUE(JraFile::SaveJRA(s, file, {prompter, ops}, error)) << error;
    EXPECT_EQ(FixedColumns::from(splitLines(readFile(file))[1], 41), c.columns41to57) << c.plateDip;
    Sample r;
    ASSERT_TRUE(JraFile::loadMultiJRA(r, file, "AB 1", {prompter, ops}));
    EXPECT_FLOAT_EQ(r.plateStr, c.plateStrBack) << c.plateStr;
    EXPECT_FLOAT_EQ(r.plateDip, c.plateDipBack) << c.plateDip;
    EXPECT_DOUBLE_EQ(r.bedStr, c.bedStrBack) << c.bedStr;
    EXPECT_DOUBLE_EQ(r.bedDip, c.bedDipBack) << c.bedDip;
  }
}

TEST_F(JraFileTest, NoBeddingIsWrittenAsNinetyAndZero) {
  write(twelveLineSite());
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "AB 1", {prompter, ops}));
  s.bedStr = 0;
  s.bedDip = 0;
  ASSERT_TRUE(JraFile::SaveJRA(s, file, {prompter, ops}, error));
  EXPECT_EQ(mid(splitLines(readFile(file))[1], 49, 9), "90  0    ");
  Sample r;
  ASSERT_TRUE(JraFile::loadMultiJRA(r, file, "AB 1", {prompter, ops}));
  EXPECT_EQ(prompter.askedNames.size(), 1u);  // the reader turns to the companion file
}

TEST_F(JraFileTest, WhoseLinesAreWritten) {
  struct Case {
    std::string name;
    std::string fileName;
    bool found;
  } cases[] = {
      {"ABCDEFGHIJ", "ABCDEFGHIJ", true},  // ten characters
      {"abcdefghij", "ABCDEFGHIJ", true},
      {"AB1", "AB12", false},  // a longer name is another specimen
      {"AB1", " AB1", false},
  };
  for (const auto& c : cases) {
    prompter.messages.clear();
    write({line(c.fileName, "NRM", "1", "0", "0", "0", "10", "10", "100", "10")});
    fs::remove(dir / "SITE.JRA-old");
    const std::string before = readFile(file);
    Sample s;
    s.fullname = c.name;
    s.plateStr = 1;
    s.bedDip = 1;
    EXPECT_EQ(JraFile::SaveJRA(s, file, {prompter, ops}, error), c.found) << c.name;
    EXPECT_EQ(readFile(file) != before, c.found) << c.name;
    EXPECT_EQ(prompter.messages.size(), c.found ? 0u : 1u) << c.name;
  }
}

TEST_F(JraFileTest, AShortFirstLineIsFilledUpToTheWindows) {
  const std::string shortLine = level("S1", "NRM", "1", "0", "0").substr(0, 40);
  write({shortLine});
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "S1", {prompter, ops}));
  s.plateStr = 10;
  s.plateDip = 20;
  s.bedStr = 30;
  s.bedDip = 40;
  ASSERT_TRUE(JraFile::SaveJRA(s, file, {prompter, ops}, error));
  EXPECT_EQ(readFile(file), shortLine + "100  20 120 40   \n");
  Sample r;
  ASSERT_TRUE(JraFile::loadMultiJRA(r, file, "S1", {prompter, ops}));
  EXPECT_EQ(r.plateStr, 10.0f);
  EXPECT_EQ(r.plateDip, 20.0f);
  EXPECT_EQ(r.bedStr, 30.0);
  EXPECT_EQ(r.bedDip, 40.0);
}

TEST_F(JraFileTest, AMissingSpecimenLeavesTheFilesUntouched) {
  write(twelveLineSite(), "\r");
  const std::string before = readFile(file);
  Sample s;
  s.fullname = "ZZ 9";
  EXPECT_FALSE(JraFile::SaveJRA(s, file, {prompter, ops}, error));
  EXPECT_TRUE(error.empty());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].find("ZZ 9"), std::string::npos);
  EXPECT_EQ(readFile(file), before);
  EXPECT_FALSE(fs::exists(dir / "SITE.JRA-old"));
  EXPECT_FALSE(fs::exists(dir / "SITE.JRAcopy"));
  EXPECT_TRUE(ops.calls.empty());

  prompter.messages.clear();
  EXPECT_FALSE(JraFile::SaveJRA(s, dir / "none.JRA", {prompter, ops}, error));  // no file: silent
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(JraFileTest, TheOldFileKeepsTheVersionBeforeTheFirstSave) {
  write(twelveLineSite());
  const std::string original = readFile(file);
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "AB 1", {prompter, ops}));
  s.bedDip = 21;
  ASSERT_TRUE(JraFile::SaveJRA(s, file, {prompter, ops}, error));
  s.bedDip = 22;
  ASSERT_TRUE(JraFile::SaveJRA(s, file, {prompter, ops}, error));
  EXPECT_EQ(readFile(dir / "SITE.JRA-old"), original);
  Sample r;
  ASSERT_TRUE(JraFile::loadMultiJRA(r, file, "AB 1", {prompter, ops}));
  EXPECT_EQ(r.bedDip, 22.0);
}

}  // namespace

namespace {

// ---- orientation windows that overlap ----

// The steps' directions and the orientation of two reads, compared.
void expectSameReading(const Sample& a, const Sample& b) {
  EXPECT_EQ(a.plateStr, b.plateStr);
  EXPECT_EQ(a.plateDip, b.plateDip);
  EXPECT_EQ(a.bedStr, b.bedStr);
  EXPECT_EQ(a.bedDip, b.bedDip);
  ASSERT_EQ(a.numSteps, b.numSteps);
  for (long long n = 1; n < a.numSteps; ++n) {
    const demagStep& x = *a.measure[static_cast<size_t>(n)];
    const demagStep& y = *b.measure[static_cast<size_t>(n)];
    EXPECT_EQ(x.text, y.text) << n;
  }
}

TEST_F(JraFileTest, AnUnchangedSaveReadsBackTheSameSpecimen) {
  // Core dips of three characters (-10 or below, 100 or above) fill columns 46-48: the dip
  // direction after them must start behind a blank, or the two read as one number.
  struct Case {
    const char* coreDip;
    const char* dipDirection;
    const char* bedDip;
  } cases[] = {{"-12", "135", "20"}, {"100", "45", "33"}, {"-90", "270", "85"},
               {"45", "10", "120"},  {"30", "210", "25"}, {"0", "360", "5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.coreDip) + " " + c.dipDirection + " " + c.bedDip);
    write({line("S1", "NRM", "1", "2", "3", "-4", "200", c.coreDip, c.dipDirection, c.bedDip),
           line("S1", "AF 10", "1", "1", "3", "-4", "200", c.coreDip, c.dipDirection, c.bedDip)});
    fs::remove(dir / "SITE.JRA-old");
    Sample s;
    ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "S1", {prompter, ops}));
    ASSERT_EQ(s.plateDip, static_cast<float>(NumberText::val(c.coreDip)));
    ASSERT_TRUE(JraFile::SaveJRA(s, file, {prompter, ops}, error)) << error;
    const std::string once = readFile(file);
    Sample r;
    ASSERT_TRUE(JraFile::loadMultiJRA(r, file, "S1", {prompter, ops}));
    expectSameReading(s, r);
    ASSERT_TRUE(JraFile::SaveJRA(r, file, {prompter, ops}, error)) << error;
    EXPECT_EQ(readFile(file), once);  // a saved file saved again stays as it is
  }
  EXPECT_TRUE(prompter.askedNames.empty());
}

TEST_F(JraFileTest, EachWindowReadsItsOwnValueAlone) {
  struct Case {
    const char* what;
    float plateDip;
    double bedStr, bedDip;
    const char* columns46to57;
  } cases[] = {
      {"a core dip of three characters pushes the dip direction one column on", -12, 45, 20,
       "-12 135 20  "},
      {"a core dip of 100", 100, 45, 20, "100 135 20  "},
      {"a dip direction of four characters pushes the bedding dip one column on", 45, -210, 33,
       "45 -120 33  "},
      {"both", -12, 300.5, 33, "-12 31 33   "},  // the direction only fits in whole degrees
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write(twelveLineSite());
    fs::remove(dir / "SITE.JRA-old");
    Sample s;
    ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "AB 1", {prompter, ops}));
    s.plateDip = c.plateDip;
    s.bedStr = c.bedStr;
    s.bedDip = c.bedDip;
    ASSERT_TRUE(JraFile::SaveJRA(s, file, {prompter, ops}, error)) << error;
    const std::string first = splitLines(readFile(file))[1];
    EXPECT_EQ(mid(first, 46, 12), c.columns46to57);
    // Each window of the reader, on its own.
    double dipDirection = c.bedStr + 90;
    if (dipDirection > 360) dipDirection -= 360;
    EXPECT_EQ(NumberText::val(mid(first, 46, 5)), c.plateDip);
    EXPECT_EQ(NumberText::val(mid(first, 49, 5)), std::round(dipDirection));
    EXPECT_EQ(NumberText::val(mid(first, 53, 5)), c.bedDip);
  }
}

TEST_F(JraFileTest, AValueTheColumnsCannotHoldIsRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* named;
    float plateStr, plateDip;
    double bedStr, bedDip;
  } cases[] = {
      {"the core dip -100 does not fit", 10, -100, 45, 20},
      {"the bedding dip direction -120 does not fit", 10, -12, -210, 20},
      {"the core azimuth -99910 does not fit", -100000, 10, 45, 20},
      {"the core-plate dip is infinite", 10, static_cast<float>(inf), 45, 20},
      {"the bedding strike is not a number", 10, 10, std::nan(""), 20},
      {"the bedding dip is infinite", 10, 10, 45, -inf},
  };
  write(twelveLineSite());
  const std::string before = readFile(file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    Sample s;
    ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "AB 1", {prompter, ops}));
    s.plateStr = c.plateStr;
    s.plateDip = c.plateDip;
    s.bedStr = c.bedStr;
    s.bedDip = c.bedDip;
    EXPECT_FALSE(JraFile::SaveJRA(s, file, {prompter, ops}, error));
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(fs::exists(dir / "SITE.JRA-old"));
    EXPECT_FALSE(fs::exists(dir / "SITE.JRAcopy"));
  }

  // As read from a file whose bedding dip overflows.
  write({line("S1", "NRM", "1", "2", "3", "-4", "200", "30", "135", "1e999")});
  const std::string overflowing = readFile(file);
  Sample s;
  ASSERT_TRUE(JraFile::loadMultiJRA(s, file, "S1", {prompter, ops}));
  ASSERT_TRUE(std::isinf(s.bedDip));
  EXPECT_FALSE(JraFile::SaveJRA(s, file, {prompter, ops}, error));
  EXPECT_NE(error.find("the bedding dip is infinite"), std::string::npos) << error;
  EXPECT_EQ(readFile(file), overflowing);
}

TEST_F(JraFileTest, APathThatIsNoFileSaysWhy) {
  fs::create_directories(dir / "F.JRA");
  Sample s;
  s.fullname = "AB 1";
  EXPECT_FALSE(JraFile::SaveJRA(s, dir / "F.JRA", {prompter, ops}, error));
  EXPECT_NE(error.find("F.JRA\" is a folder"), std::string::npos) << error;
  EXPECT_FALSE(JraFile::SaveJRA(s, dir / "gone" / "SITE.JRA", {prompter, ops}, error));
  EXPECT_NE(error.find("gone\" does not exist"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(dir / "F.JRA"));
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
