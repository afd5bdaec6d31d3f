/*
 * Checks how one specimen is read from and written back to an APP site file. loadAPP finds the
 * first run of lines whose name columns match the asked-for name, ignoring case and blanks. It
 * turns the header's fields into plate and bedding orientation and each step line into a step, and
 * ends the list with the origin. SaveAPP patches only the orientation and direction columns of
 * that same run, matching step lines by identifier and keeping the file's version from before the
 * first save in SITE.APP-old. Tests compose fixed-column lines with header and step, write them
 * into a temporary folder, and check the Sample, the bytes written, PrompterFake's messages, the
 * error string and the file operations FileOpsFake records or fails.
 */
#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "formats/AppFile.h"
#include "formats/HostileText.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Lines laid out as the laboratory writes them: name in 1-13, then the fields as typed.
std::string header(const std::string& name, const std::string& level,
                   const std::string& dipComplement, const std::string& strikeLess90,
                   const std::string& bedDip, const std::string& dipDirection,
                   const std::string& volume) {
  // Columns: name 1-13, level 15-21, dip complement 23-27, strike field 29-33, bedding dip 35-39,
  // dip direction 41-45, volume 46-48. The save tests read the written fields back at these
  // columns.
  return leftAlign(name, 13) + " " + rightAlign(level, 7) + " " + rightAlign(dipComplement, 5) +
         " " + rightAlign(strikeLess90, 5) + " " + rightAlign(bedDip, 5) + " " +
         rightAlign(dipDirection, 5) + rightAlign(volume, 3);
}

std::string step(const std::string& name, const std::string& id, const std::string& geoDec,
                 const std::string& geoInc, const std::string& strDec, const std::string& strInc,
                 const std::string& moment) {
  // Columns: name 1-13, identifier 15-20, geographic dec 21-26 and inc 27-32, tilt-corrected dec
  // 33-38 and inc 39-44, a blank at 45, then the moment from 46.
  return leftAlign(name, 13) + " " + leftAlign(id, 6) + rightAlign(geoDec, 6) +
         rightAlign(geoInc, 6) + rightAlign(strDec, 6) + rightAlign(strInc, 6) + " " +
         rightAlign(moment, 8);
}

// The first line of every file, which is never read as a specimen's header.
const std::string kSite = "     RED CLIFFS  45.5 123.4  -5.0";

// A site of three specimens; "AB 12" is asked for as "ab12" and stands between the others.
std::vector<std::string> siteLines() {
  return {
      kSite,
      header("CD3", "1.5", "30", "315", "20", "135", "10"),
      step("CD3", "NRM", "10.5", "20.5", "11.5", "21.5", "1.2E-03"),
      step("CD3", "AF 10", "12.5", "22.5", "13.5", "23.5", "1.1E-03"),
      header("AB 12", "12.5", "25", "275", "20", "45", "11"),
      step("AB 12", "NRM", "350.2", "45.3", "340.1", "30.2", "4.5E-03"),
      step("AB 12", "TT 100", "352.1", "44.1", "342.3", "29.8", "4.1E-03"),
      step("AB 12", "TT 200", "355.7", "40.9", "345.9", "27.4", "3.2E-03"),
      header("EF 7", "-3", "0", "0", "0", "90", "8"),
      step("EF 7", "NRM", "100", "30", "100", "30", "2E-04"),
  };
}

double angleBetween(const myVector& a, const myVector& b) {
  // The clamp keeps acos within its domain when rounding pushes the dot product of two unit
  // vectors just past ±1.
  double c = std::clamp(a.unit().dot(b.unit()), -1.0, 1.0);
  return std::acos(c) / Utilities::kDegToRad;
}

myVector direction(double dec, double inc) {
  myVector v;
  v.load(dec, inc);
  return v;
}

class AppFileTest : public ::testing::Test {
 protected:
  // Joins the lines with the chosen ending, writes SITE.APP and returns its path.
  fs::path write(const std::vector<std::string>& lines, const char* ending = "\n") {
    writeFile(file, joinLines(lines, ending));
    return file;
  }
  // A fresh temporary folder for each test. SITE.APP is written there, and the backup and copy
  // files are looked for beside it.
  TempDir dir;
  fs::path file = dir / "SITE.APP";
  PrompterFake prompter;
  FileOpsFake ops;
  std::string error;
};

TEST_F(AppFileTest, ReadsOneSpecimenAmongOthers) {
  write(siteLines());
  Sample s;
  ASSERT_TRUE(AppFile::loadAPP(s, file, "ab12", {prompter, ops}, &error)) << error;
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(s.fullname, "AB 12");  // the file's spelling, inner blank and capitals
  // The comment is the header line from column 14 to the end, level and orientation fields
  // included.
  EXPECT_EQ(s.comment, mid(siteLines()[4], 14, 100));
  EXPECT_EQ(s.stratLevel, 12.5f);
  // The plate dip is 90 minus the dip complement field: 90 - 25 = 65.
  EXPECT_EQ(s.plateDip, 65.0f);
  EXPECT_EQ(s.plateStr, 5.0f);  // 275 + 90 goes past 360
  EXPECT_EQ(s.bedDip, 20.0);
  EXPECT_EQ(s.bedStr, 315.0);  // 45 - 90, brought into 0..360
  EXPECT_EQ(s.volume, 11.0f);
  ASSERT_EQ(s.numSteps, 4);
  ASSERT_EQ(s.measure.size(), 5u);
  // Index 0 holds no step. The three steps fill 1-3 and the origin fills 4, so numSteps 4 counts
  // the steps and the origin.
  EXPECT_EQ(s.measure[0], nullptr);
  EXPECT_EQ(s.measure[4]->id, "ORIGIN");

  const char* ids[] = {"NRM   ", "TT 100", "TT 200"};
  const double geo[][4] = {
      {350.2, 45.3, 340.1, 30.2}, {352.1, 44.1, 342.3, 29.8}, {355.7, 40.9, 345.9, 27.4}};
  const double moments[] = {4.5e-3, 4.1e-3, 3.2e-3};
  for (int i = 0; i < 3; ++i) {
    const demagStep& st = *s.measure[static_cast<size_t>(i + 1)];
    // Identifiers keep their six columns of padding.
    EXPECT_EQ(st.id, ids[i]);
    EXPECT_DOUBLE_EQ(st.geoDec, geo[i][0]);
    EXPECT_DOUBLE_EQ(st.geoInc, geo[i][1]);
    EXPECT_DOUBLE_EQ(st.strDec, geo[i][2]);  // taken as written, not recomputed
    EXPECT_DOUBLE_EQ(st.strInc, geo[i][3]);
    EXPECT_DOUBLE_EQ(st.moment, moments[i]);
    EXPECT_EQ(st.On, 1);
    EXPECT_FALSE(st.text.empty());
    // The core direction turned back with the plate orientation is the geographic one.
    myVector back = s.core2geo(st.coreDec, st.coreInc, false);
    EXPECT_LT(angleBetween(back, direction(st.geoDec, st.geoInc)), 0.15) << i;
    // The core direction is stored at decRound precision, so rounding it again changes nothing.
    EXPECT_DOUBLE_EQ(st.coreDec, Utilities::decRound(st.coreDec));
  }
}

// A plate of dip 0 (field 90) whose strike is 90 (field 0) leaves core and geographic frames
// alike; turning its strike by 90 turns the core declination back by 90; the site's magnetic
// declination set before the read turns it back by as much.
TEST_F(AppFileTest, CoreDirectionsFollowThePlateAndTheDeclination) {
  struct Case {
    const char* dipField;
    const char* strikeField;
    double magdec;
    double coreDec;
    double coreInc;
  } cases[] = {
      {"90", "0", 0, 100.0, 30.0},
      {"90", "90", 0, 10.0, 30.0},
      {"90", "0", 10, 90.0, 30.0},
  };
  for (const auto& c : cases) {
    write({kSite, header("S1", "0", c.dipField, c.strikeField, "0", "90", "11"),
           step("S1", "NRM", "100", "30", "100", "30", "1E-03")});
    Sample s;
    // The declination must be on the Sample before loadAPP, which uses it when turning geographic
    // into core. Here strike field 90 gives plate strike 180 and turns 100 back to 10, and
    // declination 10 turns it back to 90.
    s.magdec = c.magdec;
    ASSERT_TRUE(AppFile::loadAPP(s, file, "S1", {prompter, ops}));
    EXPECT_NEAR(s.measure[1]->coreDec, c.coreDec, 1e-9) << c.strikeField << " " << c.magdec;
    EXPECT_NEAR(s.measure[1]->coreInc, c.coreInc, 1e-9) << c.strikeField << " " << c.magdec;
  }
}

// A step line whose tilt-corrected columns are blank holds no tilt-corrected direction: the
// step gets the one its geographic direction has with the bedding (the bed turned back to
// level), as a CIT step does. A direction that lies in the bed's dip direction at the bed's dip
// lies in the bed and comes out level.
TEST_F(AppFileTest, BlankTiltCorrectedColumnsAreMadeFromTheGeographicDirection) {
  struct Case {
    const char* rule;
    const char* bedDip;
    const char* dipDirection;
    double magdec;
    const char* geoDec;
    const char* strDec;  // the columns as written; nullptr: the line ends before them
    const char* strInc;
    double wantDec, wantInc;
  } cases[] = {
      {"blank: the direction in the bed comes out level", "30", "90", 0, "90", "", "", 90, 0},
      {"the site's declination turns the bedding with it", "30", "90", 10, "100", "", "", 100, 0},
      {"a bed of dip 0 leaves the direction as it is", "0", "90", 0, "90", "", "", 90, 30},
      {"a line that ends before the columns", "30", "90", 0, "90", nullptr, nullptr, 90, 0},
      {"written zeros are a direction, taken as written", "30", "90", 0, "90", "0", "0", 0, 0},
      {"a written direction is taken as written", "30", "90", 0, "90", "12.5", "-3", 12.5, -3},
  };
  // With the bed at 30 dipping toward 90, the direction 90/30 lies in the bed and untilts to 90/0.
  // Declination 10 moves the dip direction to 100, so 100/30 comes out level instead.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    std::string stepLine = step("S1", "NRM", c.geoDec, "30", c.strDec ? c.strDec : "",
                                c.strInc ? c.strInc : "", "1E-03");
    // Thirty-two characters end with the geographic inclination, just before the tilt-corrected
    // columns at 33.
    if (!c.strDec) stepLine = stepLine.substr(0, 32);
    write({kSite, header("S1", "0", "90", "0", c.bedDip, c.dipDirection, "11"), stepLine});
    // Removes the previous case's backup, so each case's save is a first save.
    fs::remove(dir / "SITE.APP-old");
    Sample s;
    s.magdec = c.magdec;
    ASSERT_TRUE(AppFile::loadAPP(s, file, "S1", {prompter, ops}));
    EXPECT_NEAR(s.measure[1]->strDec, c.wantDec, 1e-9);
    EXPECT_NEAR(s.measure[1]->strInc, c.wantInc, 1e-9);

    // An unchanged save writes the direction into the columns, where the next read finds it.
    ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error)) << error;
    const std::string written = splitLines(readFile(file))[2];
    EXPECT_NEAR(NumberText::val(mid(written, 33, 6)), c.wantDec, 1e-9) << written;
    EXPECT_NEAR(NumberText::val(mid(written, 39, 6)), c.wantInc, 1e-9) << written;
    Sample r;
    r.magdec = c.magdec;
    ASSERT_TRUE(AppFile::loadAPP(r, file, "S1", {prompter, ops}));
    EXPECT_NEAR(r.measure[1]->strDec, c.wantDec, 1e-9);
    EXPECT_NEAR(r.measure[1]->strInc, c.wantInc, 1e-9);
  }
}

TEST_F(AppFileTest, HeaderFieldConversions) {
  struct Case {
    const char* dipField;
    const char* strikeField;
    const char* bedDip;
    const char* dipDirection;
    float plateDip, plateStr;
    double bedDip_, bedStr;
  } cases[] = {
      {"30", "275", "20", "45", 60, 5, 20, 315},
      {"30", "265", "0", "45", 60, 355, 0, -45},      // no 360 added without a bedding dip
      {"", "", "", "", 90, 90, 0, -90},               // blank fields read as 0
      {"4 5", "27 5", "2 0", "13 5", 45, 5, 20, 45},  // blanks inside a field are removed
      {"x1", "0", "10", "90", 90, 90, 10, 0},         // no number reads as 0
  };
  // Rows, worked out. 275 + 90 = 365 becomes 5, and 45 - 90 = -45 becomes 315 when the bed dip is
  // 20; with bed dip 0 the -45 stays. Blank fields read 0, giving plate dip 90, plate strike 90
  // and bedding strike -90. "4 5" reads 45, so plate dip 45. "x1" reads 0, so plate dip 90.
  for (const auto& c : cases) {
    write({kSite, header("S1", "0", c.dipField, c.strikeField, c.bedDip, c.dipDirection, "11"),
           step("S1", "NRM", "1", "2", "3", "4", "1")});
    Sample s;
    ASSERT_TRUE(AppFile::loadAPP(s, file, "S1", {prompter, ops})) << c.strikeField;
    EXPECT_EQ(s.plateDip, c.plateDip) << c.dipField;
    EXPECT_EQ(s.plateStr, c.plateStr) << c.strikeField;
    EXPECT_EQ(s.bedDip, c.bedDip_) << c.bedDip;
    EXPECT_EQ(s.bedStr, c.bedStr) << c.dipDirection;
  }
}

TEST_F(AppFileTest, CommentIsTheRestOfTheHeaderLine) {
  struct Case {
    std::string headerLine;
    std::string comment;
  } cases[] = {
      {"S1           x", std::string(14, ' ')},  // 14 characters
      {"S1           xy", "xy"},                 // 15 characters
      {"S1           level and more", "level and more"},
  };
  // A header that is only a name still yields a comment; the third case shows inner blanks are
  // kept.
  for (const auto& c : cases) {
    write({kSite, c.headerLine, step("S1", "NRM", "1", "2", "3", "4", "1")});
    Sample s;
    ASSERT_TRUE(AppFile::loadAPP(s, file, "S1", {prompter, ops}));
    EXPECT_EQ(s.comment, c.comment) << c.headerLine;
  }
}

TEST_F(AppFileTest, TheRunOfTheKeyIsTheSpecimen) {
  const std::string h = header("S1", "0", "0", "0", "0", "90", "11");
  const std::string a = step("S1", "NRM", "1", "2", "3", "4", "1");
  // The name columns "s 1" still match S1, so line b belongs to the run.
  const std::string b = step("s 1", "AF 10", "5", "6", "7", "8", "1");
  const std::string other = step("S2", "NRM", "9", "9", "9", "9", "1");
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> ids;
  } cases[] = {
      {"last line without ending", kSite + "\n" + h + "\n" + a + "\n" + b, {"NRM   ", "AF 10 "}},
      {"old CR endings", joinLines({kSite, h, a, b}, "\r"), {"NRM   ", "AF 10 "}},
      {"empty lines inside the run",
       joinLines({kSite, "", h, "", a, "", "", b, ""}, "\r\n"),
       {"NRM   ", "AF 10 "}},
      {"a line of blanks ends the run", joinLines({kSite, h, a, "    ", b}), {"NRM   "}},
      {"only the first run", joinLines({kSite, h, a, other, b}), {"NRM   "}},
  };
  // numSteps counts the listed steps plus the origin, and measure has index 0 besides. A line of
  // blanks or a line with another key ends the run, but empty lines do not.
  for (const auto& c : cases) {
    writeFile(file, c.bytes);
    Sample s;
    ASSERT_TRUE(AppFile::loadAPP(s, file, "S1", {prompter, ops})) << c.what;
    ASSERT_EQ(s.numSteps, static_cast<long long>(c.ids.size()) + 1) << c.what;
    ASSERT_EQ(s.measure.size(), c.ids.size() + 2) << c.what;
    for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(s.measure[i + 1]->id, c.ids[i]) << c.what;
  }
}

TEST_F(AppFileTest, NoStepsMeansNoData) {
  const std::string h = header("S1", "0", "0", "0", "0", "90", "11");
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* name;
  } cases[] = {
      {"header at the end", {kSite, h}, "S1"},
      {"header followed by another key",
       {kSite, h, step("S2", "NRM", "1", "1", "1", "1", "1")},
       "S1"},
      {"name not in the file", siteLines(), "zz 9"},
      {"a name longer than the key columns", siteLines(), "AB12345678901234"},
      {"an empty name", siteLines(), ""},
  };
  // Each case finds no step for the name and gives exactly one message naming it. A name longer
  // than the key columns, or an empty one, matches nothing.
  for (const auto& c : cases) {
    prompter.messages.clear();
    write(c.lines);
    Sample s;
    EXPECT_FALSE(AppFile::loadAPP(s, file, c.name, {prompter, ops})) << c.what;
    ASSERT_EQ(prompter.messages.size(), 1u) << c.what;
    EXPECT_EQ(prompter.messages[0], std::string("No data for sample ") + c.name) << c.what;
  }
}

TEST_F(AppFileTest, MissingFileIsFalseAndSilent) {
  Sample s;
  // A missing file, an empty path and a folder all return false with no error text and no message.
  EXPECT_FALSE(AppFile::loadAPP(s, dir / "nothing.APP", "S1", {prompter, ops}, &error));
  EXPECT_FALSE(AppFile::loadAPP(s, fs::path(), "S1", {prompter, ops}, &error));
  EXPECT_FALSE(
      AppFile::loadAPP(s, dir.path(), "S1", {prompter, ops}, &error));  // a folder is no file
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(prompter.messages.empty());
}

// Messages are UTF-8: a sample's name is file text (Latin-1) and comes in converted, while the
// file's name is already as the file system spells it.
TEST_F(AppFileTest, MessagesShowTheSampleNameAndTheFileNameWhole) {
  const fs::path named = dir / "Gr\xC3\xA8s.APP";
  writeFile(named, joinLines(siteLines()));
  Sample s;
  EXPECT_FALSE(AppFile::loadAPP(s, named, "Gr\xE8s 1", {prompter, ops}));
  Sample t;
  t.fullname = "Gr\xE8s 1";
  t.measure.push_back(std::make_shared<demagStep>());
  t.measure.push_back(t.addOrigin());
  t.numSteps = 2;
  // The name is not in the file, so the save finds no run and says so in a message.
  EXPECT_FALSE(AppFile::SaveAPP(t, named, {prompter, ops}, error));
  EXPECT_EQ(prompter.messages,
            (std::vector<std::string>{
                "No data for sample Gr\xC3\xA8s 1",
                "Could not save sample Gr\xC3\xA8s 1: it is not in Gr\xC3\xA8s.APP."}));
}

TEST_F(AppFileTest, HostileInputNeverCrashesOrHangs) {
  const std::string valid = joinLines(siteLines());
  // Each variant's bytes replace the file in turn, and the specimen is loaded from it.
  for (const auto& h : hostile::variants(valid, "AB 12")) {
    writeFile(file, h.bytes);
    Sample s;
    bool ok = AppFile::loadAPP(s, file, "AB12", {prompter, ops}, &error);
    if (ok) {
      // A successful read always ends with the origin and keeps measure one longer than numSteps.
      EXPECT_EQ(s.measure.size(), static_cast<size_t>(s.numSteps) + 1) << h.what;
      EXPECT_EQ(s.measure.back()->id, "ORIGIN") << h.what;
    }
    // The writer copes with the same content.
    Sample t;
    t.fullname = "AB 12";
    t.measure.push_back(std::make_shared<demagStep>());
    t.measure.push_back(t.addOrigin());
    t.numSteps = 2;
    // The result is not checked; the save only has to return.
    AppFile::SaveAPP(t, file, {prompter, ops}, error);
  }
}

// ---- writing a specimen back ----

TEST_F(AppFileTest, AnUnchangedSpecimenIsWrittenBackAsItWas) {
  write(siteLines());
  const std::string before = readFile(file);
  Sample s;
  ASSERT_TRUE(AppFile::loadAPP(s, file, "AB12", {prompter, ops}));
  ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error)) << error;
  EXPECT_EQ(readFile(file), before);
  // The backup holds the file as it was before the save, here the same bytes.
  EXPECT_EQ(readFile(dir / "SITE.APP-old"), before);
  // A save that succeeds leaves no SITE.APPcopy behind.
  EXPECT_FALSE(fs::exists(dir / "SITE.APPcopy"));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(AppFileTest, AChangedSpecimenReadsBackWithItsNewValues) {
  write(siteLines(), "\r\n");
  Sample s;
  ASSERT_TRUE(AppFile::loadAPP(s, file, "ab12", {prompter, ops}));
  s.plateStr = 45.3f;
  s.plateDip = 29.7f;
  s.bedStr = 300;
  s.bedDip = 12.5;
  const double dirs[][4] = {
      {1.5, -2.25, 3.125, 4}, {359.96, -89.999, 0.04, -0.04}, {123.456789, 45, 0, 90}};
  // Values that need more than six columns or round at the edges of their range.
  for (int i = 0; i < 3; ++i) {
    demagStep& st = *s.measure[static_cast<size_t>(i + 1)];
    st.geoDec = dirs[i][0];
    st.geoInc = dirs[i][1];
    st.strDec = dirs[i][2];
    st.strInc = dirs[i][3];
  }
  ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error)) << error;

  Sample r;
  ASSERT_TRUE(AppFile::loadAPP(r, file, "AB 12", {prompter, ops}));
  EXPECT_NEAR(r.plateStr, 45.3, 1e-4);
  EXPECT_NEAR(r.plateDip, 29.7, 1e-4);
  EXPECT_DOUBLE_EQ(r.bedStr, 300);
  EXPECT_DOUBLE_EQ(r.bedDip, 12.5);
  ASSERT_EQ(r.numSteps, 4);
  for (int i = 0; i < 3; ++i) {
    const demagStep& st = *r.measure[static_cast<size_t>(i + 1)];
    // Values too long for six columns keep the decimals that fit.
    EXPECT_NEAR(st.geoDec, dirs[i][0], 0.005) << i;
    EXPECT_NEAR(st.geoInc, dirs[i][1], 0.005) << i;
    EXPECT_NEAR(st.strDec, dirs[i][2], 0.005) << i;
    EXPECT_NEAR(st.strInc, dirs[i][3], 0.005) << i;
    EXPECT_EQ(st.id, s.measure[static_cast<size_t>(i + 1)]->id);
    EXPECT_EQ(st.moment, s.measure[static_cast<size_t>(i + 1)]->moment);
  }

  // Only the patched columns of the specimen's lines changed; every other line is the same.
  const std::vector<std::string> was = siteLines();
  const std::vector<std::string> lines = splitLines(readFile(file));
  ASSERT_EQ(lines.size(), was.size());
  for (size_t i = 0; i < was.size(); ++i) {
    ASSERT_EQ(lines[i].size(), was[i].size()) << i;
    if (i < 4 || i > 7) {
      EXPECT_EQ(lines[i], was[i]) << i;
    } else if (i == 4) {
      EXPECT_EQ(mid(lines[i], 1, 22), mid(was[i], 1, 22));
      // The plate dip writes as 90 - 29.7 = 60.3, and the plate strike as 45.3 - 90 = -44.7, shown
      // as 315.3. The bedding strike 300 writes as dip direction 300 + 90 = 390, shown as 30.
      EXPECT_EQ(mid(lines[i], 23, 5), " 60.3");
      EXPECT_EQ(mid(lines[i], 29, 5), "315.3");
      EXPECT_EQ(mid(lines[i], 35, 5), " 12.5");
      EXPECT_EQ(mid(lines[i], 41, 5), "   30");
      EXPECT_EQ(mid(lines[i], 46, 3), mid(was[i], 46, 3));
    } else {
      // Name and identifier (1-20) and everything from column 45, the moment included, stay as
      // written; only columns 21-44 change.
      EXPECT_EQ(mid(lines[i], 1, 20), mid(was[i], 1, 20)) << i;
      EXPECT_EQ(FixedColumns::from(lines[i], 45), FixedColumns::from(was[i], 45)) << i;
    }
  }
  // -89.999 keeps no decimals and comes out as -90. 123.456789 keeps two, 123.46. 0.04 and -0.04
  // keep theirs.
  EXPECT_EQ(mid(lines[6], 21, 24), "359.96   -90  0.04 -0.04");
  EXPECT_EQ(mid(lines[7], 21, 24), "123.46    45     0    90");
}

TEST_F(AppFileTest, OrientationFieldsAsWritten) {
  struct Case {
    float plateStr, plateDip;
    double bedStr, bedDip;
    const char* dipField;
    const char* strikeField;
    const char* bedDipField;
    const char* dipDirectionField;
  } cases[] = {
      {45, 60, 300, 20, "   30", "  315", "   20", "   30"},
      {90, 0, 270, 20, "   90", "    0", "   20", "  360"},  // 360, not 0
      {10, 90, -90, 0, "    0", "  280", "    0", "    0"},
  };
  // Worked rows. Plate strike 45 writes as 45 - 90 = -45, shown as 315; plate dip 60 as 30;
  // bedding strike 300 as 390, shown as 30. Bedding strike 270 gives 360, kept as 360. Plate
  // strike 10 gives -80, shown as 280. Bedding strike -90 gives 0, which reads back as -90 because
  // a zero bedding dip adds no 360.
  for (const auto& c : cases) {
    write(siteLines());
    Sample s;
    ASSERT_TRUE(AppFile::loadAPP(s, file, "EF7", {prompter, ops}));
    s.plateStr = c.plateStr;
    s.plateDip = c.plateDip;
    s.bedStr = c.bedStr;
    s.bedDip = c.bedDip;
    ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error)) << error;
    const std::string line = splitLines(readFile(file))[8];
    EXPECT_EQ(mid(line, 23, 5), c.dipField);
    EXPECT_EQ(mid(line, 29, 5), c.strikeField);
    EXPECT_EQ(mid(line, 35, 5), c.bedDipField);
    EXPECT_EQ(mid(line, 41, 5), c.dipDirectionField);
    Sample r;
    ASSERT_TRUE(AppFile::loadAPP(r, file, "EF7", {prompter, ops}));
    EXPECT_EQ(r.plateStr, c.plateStr);
    EXPECT_EQ(r.plateDip, c.plateDip);
    EXPECT_EQ(r.bedStr, c.bedStr);  // -90 with dip 0 comes back as -90
    EXPECT_EQ(r.bedDip, c.bedDip);
    // So that the next case's save is a first save again.
    fs::remove(dir / "SITE.APP-old");
  }
}

// Steps cut, pasted or repeated in memory: each line gets the step that carries its identifier.
TEST_F(AppFileTest, StepLinesAreMatchedByTheirIdentifiers) {
  const std::vector<std::string> lines = {
      kSite,
      header("R1", "0", "0", "0", "0", "90", "11"),
      step("R1", "NRM", "1", "1", "1", "1", "1E-03"),
      step("R1", "NRM", "2", "2", "2", "2", "1E-03"),
      step("R1", "TT 100", "3", "3", "3", "3", "1E-03"),
      step("R1", "470C", "4", "4", "4", "4", "1E-03"),
      step("R1", "470C", "5", "5", "5", "5", "1E-03"),
      step("R1", "TT 600", "6", "6", "6", "6", "1E-03"),
  };
  // Each call starts from the same file with no backup, loads R1, gives every step distinct
  // directions, applies the edit, saves, and returns the lines.
  auto saveAfter = [&](auto&& edit) {
    write(lines);
    fs::remove(dir / "SITE.APP-old");
    Sample s;
    EXPECT_TRUE(AppFile::loadAPP(s, file, "R1", {prompter, ops}));
    // Every step gets directions of its own: 10 times its line number, plus 0.5.
    for (long long n = 1; n < s.numSteps; ++n) {
      s.measure[static_cast<size_t>(n)]->geoDec = 10.0 * static_cast<double>(n) + 0.5;
      s.measure[static_cast<size_t>(n)]->strInc = -(10.0 * static_cast<double>(n) + 0.5);
    }
    edit(s);
    EXPECT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error)) << error;
    return splitLines(readFile(file));
  };
  // Columns 21-26, the geographic declination.
  auto geoDecOf = [](const std::string& line) { return mid(line, 21, 6); };

  // Nothing cut: the same as patching by position.
  std::vector<std::string> out = saveAfter([](Sample&) {});
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(geoDecOf(out[static_cast<size_t>(n + 1)]),
              rightAlign(NumberText::str(10.0 * n + 0.5), 6));
    EXPECT_EQ(mid(out[static_cast<size_t>(n + 1)], 39, 6),
              rightAlign(NumberText::str(-(10.0 * n + 0.5)), 6));
  }

  // The second NRM and the first 470C cut, the TT 600 moved to the front, a pasted step that
  // the file does not have: every step still lands on a line with its own identifier.
  out = saveAfter([](Sample& s) {
    auto& m = s.measure;
    auto pasted = std::make_shared<demagStep>();
    pasted->id = "AF 80";
    pasted->geoDec = 99;
    m.erase(m.begin() + 4);                                    // the first 470C
    m.erase(m.begin() + 2);                                    // the second NRM
    std::rotate(m.begin() + 1, m.begin() + 4, m.begin() + 5);  // TT 600 first
    m.insert(m.begin() + 2, pasted);
    s.numSteps = static_cast<long long>(m.size()) - 1;
  });
  EXPECT_EQ(geoDecOf(out[2]), "  10.5");  // NRM
  EXPECT_EQ(out[3], lines[3]);            // the second NRM has no step left: unchanged
  EXPECT_EQ(geoDecOf(out[4]), "  30.5");  // TT 100
  EXPECT_EQ(geoDecOf(out[5]), "  50.5");  // the 470C left takes the first 470C line
  EXPECT_EQ(out[6], lines[6]);
  EXPECT_EQ(geoDecOf(out[7]), "  60.5");  // TT 600
  // No line holds 99, the pasted step's declination.
  for (const std::string& line : out) EXPECT_EQ(line.find("99"), std::string::npos);
  for (size_t i = 2; i < out.size(); ++i)
    EXPECT_EQ(FixedColumns::from(out[i], 45), FixedColumns::from(lines[i], 45));
}

TEST_F(AppFileTest, IdentifiersMatchTrimmedAndWithoutCase) {
  // The file spells the identifier " nrm", in small letters after a blank.
  write({kSite, header("R1", "0", "0", "0", "0", "90", "11"),
         step("R1", " nrm", "1", "1", "1", "1", "1")});
  Sample s;
  ASSERT_TRUE(AppFile::loadAPP(s, file, "R1", {prompter, ops}));
  s.measure[1]->id = "NRM";
  s.measure[1]->geoDec = 77;
  ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error));
  // "NRM" in memory matches it, so 77 lands on that line.
  EXPECT_EQ(mid(splitLines(readFile(file))[2], 21, 6), "    77");
}

TEST_F(AppFileTest, MoreOrFewerStepsThanLines) {
  write(siteLines());
  Sample s;
  ASSERT_TRUE(AppFile::loadAPP(s, file, "CD3", {prompter, ops}));
  // Two lines in the file, one step left in memory: the second line stays as it was.
  s.measure.erase(s.measure.begin() + 2);
  s.numSteps = 2;
  s.measure[1]->geoDec = 1;
  ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error));
  std::vector<std::string> out = splitLines(readFile(file));
  std::vector<std::string> was = siteLines();
  EXPECT_EQ(mid(out[2], 21, 6), "     1");
  // The AF 10 line and every later line stay as written.
  for (size_t i = 3; i < was.size(); ++i) EXPECT_EQ(out[i], was[i]) << i;

  // Steps added in memory add no line and touch the next specimen's lines.
  Sample t;
  ASSERT_TRUE(AppFile::loadAPP(t, file, "CD3", {prompter, ops}));
  for (int k = 0; k < 3; ++k) {
    auto extra = std::make_shared<demagStep>();
    extra->id = "NRM";
    extra->geoDec = 5;
    // Three extra NRM steps go in before the origin. CD3's one NRM line goes to the first NRM,
    // which still holds 1, and the extras find no line, so the bytes do not change.
    t.measure.insert(t.measure.end() - 1, extra);
  }
  t.numSteps = static_cast<long long>(t.measure.size()) - 1;
  const std::string before = readFile(file);
  ASSERT_TRUE(AppFile::SaveAPP(t, file, {prompter, ops}, error));
  EXPECT_EQ(readFile(file), before);
}

TEST_F(AppFileTest, EmptyLinesAndShortLinesKeepTheirPlace) {
  // Empty lines surround every line, and "S1            NRM" is a step line cut short after its
  // identifier.
  const std::vector<std::string> lines = {"", kSite,
                                          "", header("S1", "0", "0", "0", "0", "90", "11"),
                                          "", "S1            NRM",
                                          "", step("S2", "NRM", "1", "1", "1", "1", "1"),
                                          ""};
  writeFile(file, joinLines(lines));
  Sample s;
  ASSERT_TRUE(AppFile::loadAPP(s, file, "S1", {prompter, ops}));
  // The short line still counts as a step; numSteps 2 is that step plus the origin.
  ASSERT_EQ(s.numSteps, 2);
  s.measure[1]->geoDec = 12;
  s.measure[1]->geoInc = 34;
  s.measure[1]->strDec = 56;
  s.measure[1]->strInc = 78;
  ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error));
  std::vector<std::string> out = splitLines(readFile(file));
  ASSERT_EQ(out.size(), lines.size());
  // Every line but the patched step line comes back as written, empty ones included.
  for (size_t i : {0u, 1u, 2u, 4u, 6u, 7u, 8u}) EXPECT_EQ(out[i], lines[i]) << i;
  // The short step line is filled with blanks up to the fields written.
  EXPECT_EQ(out[5], "S1            NRM       12    34    56    78");
  Sample r;
  ASSERT_TRUE(AppFile::loadAPP(r, file, "S1", {prompter, ops}));
  EXPECT_EQ(r.measure[1]->strInc, 78);
}

TEST_F(AppFileTest, AMissingSpecimenLeavesTheFilesUntouched) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"other specimens", siteLines()},
      {"only the site line", {kSite}},
      {"the name only on the site line",
       {"QQ9          site", step("QQ8", "NRM", "1", "1", "1", "1", "1")}},
  };
  // QQ 9 has no lines in any case. In the third, its name sits in the site line's name columns,
  // which do not count.
  for (const auto& c : cases) {
    prompter.messages.clear();
    write(c.lines, "\r");
    const std::string before = readFile(file);
    Sample s;
    s.fullname = "QQ 9";
    s.measure.push_back(s.addOrigin());
    s.numSteps = 1;
    EXPECT_FALSE(AppFile::SaveAPP(s, file, {prompter, ops}, error)) << c.what;
    EXPECT_TRUE(error.empty()) << c.what;
    ASSERT_EQ(prompter.messages.size(), 1u) << c.what;
    EXPECT_NE(prompter.messages[0].find("QQ 9"), std::string::npos);
    EXPECT_EQ(readFile(file), before) << c.what;
    EXPECT_FALSE(fs::exists(dir / "SITE.APP-old")) << c.what;
    EXPECT_FALSE(fs::exists(dir / "SITE.APPcopy")) << c.what;
  }
  // No case led to a file operation through the fake.
  EXPECT_TRUE(ops.calls.empty());
}

TEST_F(AppFileTest, MissingFileSavesNothingSilently) {
  Sample s;
  s.fullname = "S1";
  // Neither a missing file nor an empty path gives a message or an error, or creates anything.
  EXPECT_FALSE(AppFile::SaveAPP(s, dir / "none.APP", {prompter, ops}, error));
  EXPECT_FALSE(AppFile::SaveAPP(s, fs::path(), {prompter, ops}, error));
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(AppFileTest, TheOldFileKeepsTheVersionBeforeTheFirstSave) {
  write(siteLines());
  const std::string original = readFile(file);
  Sample s;
  ASSERT_TRUE(AppFile::loadAPP(s, file, "AB12", {prompter, ops}));
  s.bedDip = 21;
  ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error));
  s.bedDip = 22;
  // The second save leaves the backup made by the first.
  ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error));
  EXPECT_EQ(readFile(dir / "SITE.APP-old"), original);
  Sample r;
  ASSERT_TRUE(AppFile::loadAPP(r, file, "AB12", {prompter, ops}));
  EXPECT_EQ(r.bedDip, 22);
}

TEST_F(AppFileTest, AFailedSaveLeavesTheFileAndSaysWhy) {
  write(siteLines());
  const std::string before = readFile(file);
  // Every copy through the fake fails.
  ops.failing.insert("copy");
  Sample s;
  ASSERT_TRUE(AppFile::loadAPP(s, file, "AB12", {prompter, ops}));
  s.bedDip = 21;
  EXPECT_FALSE(AppFile::SaveAPP(s, file, {prompter, ops}, error));
  // The failure's text reaches the error string, and the file keeps the bytes it was read from.
  EXPECT_NE(error.find("disk full"), std::string::npos) << error;
  EXPECT_EQ(readFile(file), before);
}

}  // namespace

namespace {

// ---- the site line ----

TEST_F(AppFileTest, TheSiteLineIsNeverASpecimensHeader) {
  // A site line whose name columns hold a specimen's name (a locality named like one of its
  // specimens, or a name that starts early): the specimen is still its own lines, and an
  // unchanged save writes the file back as it was.
  const std::string siteLines[] = {"     RC1          45.5 123.4  -5.0",
                                   "    CD3       45.5 123.4  -5.0"};
  const std::string names[] = {"RC1", "CD3"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(siteLines[k]);
    const std::string& name = names[k];
    // One site line, then a specimen whose name appears in that site line's text.
    write({siteLines[k], header(name, "1.5", "30", "315", "20", "135", "10"),
           step(name, "NRM", "10.5", "20.5", "11.5", "21.5", "1.2E-03"),
           step(name, "AF 10", "12.5", "22.5", "13.5", "23.5", "1.1E-03")});
    fs::remove(dir / "SITE.APP-old");
    const std::string before = readFile(file);
    Sample s;
    ASSERT_TRUE(AppFile::loadAPP(s, file, name, {prompter, ops}));
    // Two steps and the origin.
    EXPECT_EQ(s.numSteps, 3);
    EXPECT_FLOAT_EQ(s.stratLevel, 1.5f);
    EXPECT_FLOAT_EQ(s.plateDip, 60.0f);
    EXPECT_FLOAT_EQ(s.plateStr, 45.0f);
    EXPECT_DOUBLE_EQ(s.bedDip, 20.0);
    EXPECT_DOUBLE_EQ(s.bedStr, 45.0);
    EXPECT_EQ(s.measure[1]->id, "NRM   ");
    EXPECT_DOUBLE_EQ(s.measure[2]->geoDec, 12.5);

    // An unchanged save writes the same bytes back.
    ASSERT_TRUE(AppFile::SaveAPP(s, file, {prompter, ops}, error)) << error;
    EXPECT_EQ(readFile(file), before);
    Sample r;
    ASSERT_TRUE(AppFile::loadAPP(r, file, name, {prompter, ops}));
    EXPECT_EQ(r.comment, s.comment);
    EXPECT_EQ(r.measure[1]->text, s.measure[1]->text);
    EXPECT_EQ(r.measure[2]->text, s.measure[2]->text);
  }
  EXPECT_TRUE(prompter.messages.empty());
}

// ---- what is never written ----

TEST_F(AppFileTest, AValueThatIsNotFiniteIsNeverWritten) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* named;
    void (*spoil)(Sample&, double, double);
  } cases[] = {
      {"the core-plate strike is infinite",
       [](Sample& s, double i, double) { s.plateStr = static_cast<float>(i); }},
      {"the core-plate dip is not a number",
       [](Sample& s, double, double n) { s.plateDip = static_cast<float>(n); }},
      {"the bedding strike is infinite", [](Sample& s, double i, double) { s.bedStr = -i; }},
      {"the bedding dip is not a number", [](Sample& s, double, double n) { s.bedDip = n; }},
      {"the geographic declination is infinite at step TT 100",
       [](Sample& s, double i, double) { s.measure[2]->geoDec = i; }},
      {"the geographic inclination is not a number at step NRM",
       [](Sample& s, double, double n) { s.measure[1]->geoInc = n; }},
      {"the tilt-corrected declination is infinite at step TT 200",
       [](Sample& s, double i, double) { s.measure[3]->strDec = i; }},
      {"the tilt-corrected inclination is not a number at step NRM",
       [](Sample& s, double, double n) { s.measure[1]->strInc = n; }},
  };
  write(siteLines());
  const std::string before = readFile(file);
  // Each case reloads AB 12, spoils one value, and expects the save to fail. The error must name
  // the field and, for a direction, the step; the file must be unchanged, with neither backup nor
  // copy.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    Sample s;
    ASSERT_TRUE(AppFile::loadAPP(s, file, "AB12", {prompter, ops}));
    // Gets both infinity and NaN; each case uses one of them.
    c.spoil(s, inf, nan);
    EXPECT_FALSE(AppFile::SaveAPP(s, file, {prompter, ops}, error));
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(fs::exists(dir / "SITE.APP-old"));
    EXPECT_FALSE(fs::exists(dir / "SITE.APPcopy"));
  }

  // As read from a file whose bedding dip overflows.
  write({kSite, header("S1", "1", "30", "315", "1e999", "135", "10"),
         step("S1", "NRM", "10", "20", "11", "21", "1E-03")});
  const std::string overflowing = readFile(file);
  Sample s;
  ASSERT_TRUE(AppFile::loadAPP(s, file, "S1", {prompter, ops}));
  // "1e999" in the bedding dip columns reads as infinity.
  ASSERT_TRUE(std::isinf(s.bedDip));
  EXPECT_FALSE(AppFile::SaveAPP(s, file, {prompter, ops}, error));
  EXPECT_NE(error.find("the bedding dip is infinite"), std::string::npos) << error;
  EXPECT_EQ(readFile(file), overflowing);
}

TEST_F(AppFileTest, APathThatIsNoFileSaysWhy) {
  // A folder with the file's name.
  fs::create_directories(dir / "F.APP");
  Sample s;
  s.fullname = "AB12";
  EXPECT_FALSE(AppFile::SaveAPP(s, dir / "F.APP", {prompter, ops}, error));
  // The error names the folder, or the missing parent for the second path. Nothing is written and
  // no message is shown.
  EXPECT_NE(error.find("F.APP\" is a folder"), std::string::npos) << error;
  EXPECT_FALSE(AppFile::SaveAPP(s, dir / "gone" / "SITE.APP", {prompter, ops}, error));
  EXPECT_NE(error.find("gone\" does not exist"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(dir / "F.APP"));
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
