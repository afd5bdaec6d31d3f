/*
 * Exercises GilFile::loadGIL, which finds one named specimen in a multi-specimen GIL file and
 * fills a Sample from its header and step lines. The helpers build fixed-column text. Header lines
 * are 120 columns wide with fields at fixed columns, while step lines vary in length and take
 * their moment, identifier and time counted back from the line end. The tests cover field decoding
 * and derived directions, where a specimen's steps stop, name matching, and messages for names
 * that are not found. They also run hostile variants of a valid file. The fixture writes every
 * case to SITE.GIL in a TempDir and collects the prompter's messages.
 */
#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/Sample.h"
#include "formats/GilFile.h"
#include "formats/HostileText.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using FixedColumns::leftAlign;
using FixedColumns::rightAlign;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

using testsupport::joinLines;

// Columns are 1-based and replace overwrites text.size() characters, so the line keeps its length.
// For example, put(l, 16, "     1") fills columns 16 to 21.
void put(std::string& line, size_t column, const std::string& text) {
  line.replace(column - 1, text.size(), text);
}

// A 120-column header line: key 16-21, bedding strike 53-57 and dip 59-63, volume 64-67, core
// azimuth 69-73, core-plate dip 75-79, name 99-120.
std::string header(const std::string& key, const std::string& bedStr, const std::string& bedDip,
                   const std::string& azimuth, const std::string& plateDip, const std::string& name,
                   const std::string& volume = "8") {
  // The width of 120 is what marks this as a header line: WhereTheStepsEnd shows that a 120-column
  // line with the same key ends the steps.
  std::string l(120, ' ');
  put(l, 16, rightAlign(key, 6));
  put(l, 30, "45.50");  // site latitude, longitude and declination: the site reader's
  put(l, 37, "-120.25");
  put(l, 46, "12.5");
  put(l, 53, rightAlign(bedStr, 5));
  put(l, 59, rightAlign(bedDip, 5));
  put(l, 64, rightAlign(volume, 4));
  put(l, 69, rightAlign(azimuth, 5));
  put(l, 75, rightAlign(plateDip, 5));
  put(l, 99, leftAlign(name, 22));
  return l;
}

// A step line of the given length: key 16-21, geographic direction 25-30 and 31-36, then from
// the end: moment L-36 .. L-28, identifier L-22 .. L-18, time L-7 .. L.
std::string step(const std::string& key, const std::string& geoDec, const std::string& geoInc,
                 const std::string& moment, const std::string& id, const std::string& time,
                 size_t length = 100) {
  // For the default length of 100, the moment lands at columns 64 to 72, the identifier at 78 to
  // 82 and the time at 93 to 100.
  std::string l(length, ' ');
  put(l, 16, rightAlign(key, 6));
  put(l, 25, rightAlign(geoDec, 6));
  put(l, 31, rightAlign(geoInc, 6));
  put(l, 37, " 123.4 -12.5  99.9  9.9");  // tilt-corrected and core: not read
  put(l, length - 36, rightAlign(moment, 9));
  put(l, length - 22, leftAlign(id, 5));
  put(l, length - 7, leftAlign(time, 8));
  return l;
}

// "Pine Ridge 2" has three steps on lines of 100, 90 and 119 columns, so its fields can be found
// only by counting from each line's end. "PR 3" has zero bedding and a negative declination.
std::vector<std::string> site() {
  return {
      header("1", "10", "5", "0", "30", "Pine Ridge 1"),
      step("1", "10", "20", "1.5E-4", "NRM", "10:00:00"),
      header("2", "30", "20", "45", "60", "Pine Ridge 2"),
      step("2", "350.25", "45.5", "4.5E-3", "NRM", "11:00:00"),
      step("2", "352", "44", "4.1E-3", "TH100", "11:30:00", 90),
      step("2", "355", "41", "3.2E-3", "TH200", "12:00:00", 119),
      header("3", "0", "0", "100", "10", "PR 3"),
      step("3", "-5", "30", "2E-4", "AF 10", "13:00:00"),
  };
}

class GilFileTest : public ::testing::Test {
 protected:
  void write(const std::vector<std::string>& lines, const char* ending = "\n") {
    writeFile(file, joinLines(lines, ending));
  }
  TempDir dir;
  fs::path file = dir / "SITE.GIL";
  PrompterFake prompter;
  FileOpsFake fileOps;
  std::string error;
};

TEST_F(GilFileTest, ReadsOneSpecimenAmongOthers) {
  write(site());
  Sample s;
  s.magdec = 0;
  // The name asked for differs from the file's name only in case, and the match ignores that.
  ASSERT_TRUE(GilFile::loadGIL(s, file, "pine ridge 2", {prompter, fileOps}, &error)) << error;
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(s.fullname, "pine ridge 2");  // as passed in
  EXPECT_EQ(s.comment, std::string(14, ' '));
  EXPECT_EQ(s.bedStr, 30.0);
  EXPECT_EQ(s.bedDip, 20.0);
  // The plate strike is the core azimuth plus 270, taken modulo 360: 45 + 270 = 315.
  EXPECT_EQ(s.plateStr, 315.0f);
  EXPECT_EQ(s.plateDip, 60.0f);
  EXPECT_EQ(s.volume, 11.0f);  // whatever the file says
  EXPECT_EQ(s.stratLevel, 0.0f);
  // Three steps give numSteps 4 and five slots: slot 0 is empty, slots 1 to 3 hold the steps, and
  // slot 4 holds ORIGIN.
  ASSERT_EQ(s.numSteps, 4);
  ASSERT_EQ(s.measure.size(), 5u);
  EXPECT_EQ(s.measure[0], nullptr);
  EXPECT_EQ(s.measure[4]->id, "ORIGIN");

  struct Expected {
    const char* id;
    const char* time;
    double geoDec, geoInc, moment;
  } expected[] = {
      {"NRM  ", "11:00:00", 350.25, 45.5, 4.5e-3},
      {"TH100", "11:30:00", 352, 44, 4.1e-3},
      {"TH200", "12:00:00", 355, 41, 3.2e-3},
  };
  for (size_t i = 0; i < 3; ++i) {
    const demagStep& st = *s.measure[i + 1];
    EXPECT_EQ(st.id, expected[i].id);
    EXPECT_EQ(st.time, expected[i].time);
    EXPECT_EQ(st.geoDec, expected[i].geoDec);  // unrounded, as written
    EXPECT_EQ(st.geoInc, expected[i].geoInc);
    EXPECT_DOUBLE_EQ(st.moment, expected[i].moment);
    EXPECT_EQ(st.On, 1);
    EXPECT_EQ(st.errs, 0.0);
    EXPECT_FALSE(st.text.empty());
    // Core and tilt-corrected directions are computed and rounded to one decimal; turned back
    // they give the geographic direction.
    myVector geo;
    geo.load(st.geoDec, st.geoInc);
    // A dot product above cos 0.15° means the turned-back direction lies within 0.15° of the
    // geographic one, which leaves room for the one-decimal rounding.
    EXPECT_GT(s.core2geo(st.coreDec, st.coreInc, false).dot(geo),
              std::cos(0.15 * Utilities::kDegToRad));
    EXPECT_GT(s.geo2tilt(st.strDec, st.strInc, false).dot(geo),
              std::cos(0.15 * Utilities::kDegToRad));
    // decRound leaving the value unchanged shows that the value is already rounded to one decimal.
    EXPECT_EQ(st.strDec, Utilities::decRound(st.strDec));
    EXPECT_EQ(st.coreInc, Utilities::decRound(st.coreInc));
  }
}

// With zero bedding, the tilt-corrected declination is the geographic one brought into 0 to 360
// (-5 becomes 355), while geoDec keeps the -5 as written.
TEST_F(GilFileTest, WithoutBeddingTheTiltCorrectedDirectionIsTheGeographicOne) {
  write(site());
  Sample s;
  ASSERT_TRUE(GilFile::loadGIL(s, file, "PR 3", {prompter, fileOps}));
  EXPECT_EQ(s.measure[1]->geoDec, -5.0);
  EXPECT_EQ(s.measure[1]->strDec, 355.0);
  EXPECT_EQ(s.measure[1]->strInc, 30.0);
}

TEST_F(GilFileTest, CoreAzimuthGivesThePlateStrike) {
  struct Case {
    const char* azimuth;
    float plateStr;
  } cases[] = {{"0", 270}, {"45", 315}, {"90", 0}, {"100", 10}, {"500", 50}, {"", 270}};
  for (const auto& c : cases) {
    write({header("1", "0", "0", c.azimuth, "0", "S1"), step("1", "1", "2", "1", "NRM", "t")});
    Sample s;
    ASSERT_TRUE(GilFile::loadGIL(s, file, "S1", {prompter, fileOps}));
    EXPECT_EQ(s.plateStr, c.plateStr) << c.azimuth;
  }
}

// Step b's key " 7 " still matches "7", so blanks around a key are ignored. A 120-column line with
// the key, a line with another key, or the next header each stop the steps after a.
TEST_F(GilFileTest, WhereTheStepsEnd) {
  const std::string h = header("7", "0", "0", "0", "0", "S1");
  const std::string a = step("7", "1", "1", "1", "NRM", "t1");
  const std::string b = step(" 7 ", "2", "2", "2", "AF 10", "t2", 80);
  struct Case {
    const char* what;
    std::string bytes;
    size_t steps;
  } cases[] = {
      {"last line without ending", joinLines({h, a}) + b, 2},
      {"empty lines skipped", joinLines({"", h, "", a, "", "", b, ""}, "\r\n"), 2},
      {"old CR endings", joinLines({h, a, b}, "\r"), 2},
      {"a 120-column line with the key",
       joinLines({h, a, step("7", "3", "3", "3", "X", "t", 120), b}), 1},
      {"another key", joinLines({h, a, step("8", "3", "3", "3", "X", "t"), b}), 1},
      {"the next header", joinLines({h, a, header("8", "0", "0", "0", "0", "S2"), b}), 1},
  };
  for (const auto& c : cases) {
    writeFile(file, c.bytes);
    Sample s;
    ASSERT_TRUE(GilFile::loadGIL(s, file, "S1", {prompter, fileOps})) << c.what;
    // One slot is added for ORIGIN in numSteps, and two (the empty slot 0 and ORIGIN) in measure.
    EXPECT_EQ(s.numSteps, static_cast<long long>(c.steps) + 1) << c.what;
    ASSERT_EQ(s.measure.size(), c.steps + 2) << c.what;
    // The time keeps all eight columns of its field, trailing blanks included.
    EXPECT_EQ(s.measure[1]->time, "t1      ") << c.what;
    if (c.steps == 2) {
      EXPECT_EQ(s.measure[2]->id, "AF 10") << c.what;
    }
  }
}

// Each failed lookup must produce exactly one message, and a successful one none, so the messages
// are cleared before every case.
TEST_F(GilFileTest, NameMatching) {
  struct Case {
    const char* inFile;
    const char* asked;
    bool found;
  } cases[] = {
      {"Pine Ridge 2", "PINE RIDGE 2", true},
      {"Pine Ridge 2", "Pine Ridge", false},
      {"Pine Ridge 2", "Pine Ridge 2 ", false},  // the name asked for is not trimmed
      {"Pine Ridge 2", "", false},
  };
  for (const auto& c : cases) {
    prompter.messages.clear();
    write({header("2", "0", "0", "0", "0", c.inFile), step("2", "1", "1", "1", "NRM", "t")});
    Sample s;
    EXPECT_EQ(GilFile::loadGIL(s, file, c.asked, {prompter, fileOps}), c.found) << c.asked;
    EXPECT_EQ(prompter.messages.size(), c.found ? 0u : 1u) << c.asked;
  }
  // A header line of any length is found by the last 22 characters it has.
  write({"short S9", step("", "1", "1", "1", "NRM", "t")});
  Sample s;
  ASSERT_TRUE(GilFile::loadGIL(s, file, "short s9", {prompter, fileOps}));
  EXPECT_EQ(s.numSteps, 2);
}

// Loading fails when a header has no steps, because the next line is another header or the file
// ends. The header's fields are already in the Sample by then.
TEST_F(GilFileTest, AHeaderWithoutStepsKeepsItsFields) {
  for (const auto& lines :
       {std::vector<std::string>{site()[0], header("2", "30", "20", "45", "60", "S2")},
        std::vector<std::string>{header("2", "30", "20", "45", "60", "S2"),
                                 header("3", "0", "0", "0", "0", "S3")}}) {
    prompter.messages.clear();
    write(lines);
    Sample s;
    EXPECT_FALSE(GilFile::loadGIL(s, file, "S2", {prompter, fileOps}));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "No data for sample S2");
    EXPECT_EQ(s.bedStr, 30.0);
    EXPECT_EQ(s.bedDip, 20.0);
    EXPECT_EQ(s.plateStr, 315.0f);
    EXPECT_EQ(s.plateDip, 60.0f);
    EXPECT_EQ(s.volume, 11.0f);
  }
}

// Here length minus 36 falls before the line start (30 - 36 = -6), so the moment is read from
// column 1. The identifier starts at 30 - 22 = 8 and the time at 30 - 7 = 23.
TEST_F(GilFileTest, FieldsFromTheEndOfAShortLine) {
  // A step line shorter than 36 columns: the moment's field starts at the first column.
  std::string shortStep(30, ' ');
  put(shortStep, 1, "12.5E-3");
  put(shortStep, 8, "AF 10");
  put(shortStep, 23, "13:00:00");
  write({header("", "0", "0", "0", "0", "S1"), shortStep});
  Sample s;
  ASSERT_TRUE(GilFile::loadGIL(s, file, "S1", {prompter, fileOps}));
  EXPECT_DOUBLE_EQ(s.measure[1]->moment, 12.5e-3);
  EXPECT_EQ(s.measure[1]->id, "AF 10");
  EXPECT_EQ(s.measure[1]->time, "13:00:00");
}

// A missing file or an empty path fails through the error text alone, with no prompter message.
// Only a name not found in a readable file is reported through the prompter.
TEST_F(GilFileTest, MissingFileOrNameNotInTheFile) {
  Sample s;
  EXPECT_FALSE(GilFile::loadGIL(s, dir / "none.GIL", "S1", {prompter, fileOps}, &error));
  EXPECT_FALSE(GilFile::loadGIL(s, fs::path(), "S1", {prompter, fileOps}, &error));
  EXPECT_TRUE(prompter.messages.empty());
  write(site());
  EXPECT_FALSE(GilFile::loadGIL(s, file, "Pine Ridge 9", {prompter, fileOps}));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0], "No data for sample Pine Ridge 9");
  // Messages are UTF-8: the name, file text in Latin-1, comes in converted.
  EXPECT_FALSE(GilFile::loadGIL(s, file, "Gr\xE8s 9", {prompter, fileOps}));
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[1], "No data for sample Gr\xC3\xA8s 9");
}

// A hostile variant may fail to load. When one loads, it must keep the same shape as a clean load:
// numSteps + 1 slots, with ORIGIN last.
TEST_F(GilFileTest, HostileInputNeverCrashesOrHangs) {
  for (const auto& h : hostile::variants(joinLines(site()), "Pine Ridge 2")) {
    writeFile(file, h.bytes);
    Sample s;
    if (GilFile::loadGIL(s, file, "Pine Ridge 2", {prompter, fileOps}, &error)) {
      EXPECT_EQ(s.measure.size(), static_cast<size_t>(s.numSteps) + 1) << h.what;
      EXPECT_EQ(s.measure.back()->id, "ORIGIN") << h.what;
    }
  }
}

}  // namespace
