/*
 * Tests the JRA lab-file reader by writing files into a temporary folder and loading them through
 * JraSite::LoadJRAsiteFromFile, then checking the Site it fills. The fixture's read helper writes
 * the given lines under a file name and loads them with the fake prompter and file ports, the
 * error text and the info-read flag; names() lists the rows in order. The row tests check that
 * lines are grouped into specimens by their case-blind name, each at the place of its first line.
 * The info tests check the companion file, named after the data file with info appended, which
 * gives the locality, latitude, longitude and declination. Further tests cover the site's name,
 * refused paths and hostile byte variants of both files.
 */
#include "formats/JraSite.h"

#include "core/FixedColumns.h"
#include "formats/HostileText.h"
#include "formats/SiteNames.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;
using FixedColumns::leftAlign;
using FixedColumns::rightAlign;
using testsupport::joinLines;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Absolute tolerance for the mean bedding angles, which are computed and so compared with
// EXPECT_NEAR.
constexpr double kTolerance = 1e-6;

// A JRA line (name 1-10, identifier 11-18, components, exponent, core azimuth 41-45 and dip
// 46-48, bedding dip direction 49-52 and dip 53-57).
std::string jraLine(const std::string& name, const std::string& id = "NRM",
                    const std::string& dipDirection = "120", const std::string& bedDip = "30") {
  // Each field is padded to its fixed width, 57 columns in all; only the name, identifier and
  // bedding vary, so the bedding test can give two specimens different dips and nothing else.
  return leftAlign(name, 10) + leftAlign(id, 8) + rightAlign("1", 6) + rightAlign("2", 6) +
         rightAlign("3", 6) + rightAlign("-4", 4) + rightAlign("45", 5) + rightAlign("10", 3) +
         rightAlign(dipDirection, 4) + rightAlign(bedDip, 5);
}

class JraSiteTest : public ::testing::Test {
 protected:
  // Lines are joined with CRLF, so every read also passes Windows line endings through the reader;
  // site, error and infoRead belong to the fixture, so a second call in one test reloads into the
  // site already filled.
  bool read(const std::vector<std::string>& lines, const std::string& name = "X.JRA") {
    writeFile(dir / name, joinLines(lines, "\r\n"));
    return JraSite::LoadJRAsiteFromFile(site, dir / name, ports, &error, &infoRead);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Site::Row& row : site.rows) out.push_back(row.name);
    return out;
  }
  TempDir dir;
  PrompterFake prompter;
  FileOpsFake ops;
  IoPorts ports{prompter, ops};
  Site site;
  std::string error;
  bool infoRead = false;
};

// One grouping rule: the file's lines and the row names expected from them in order, with rule
// printed when an expectation fails.
struct RowsCase {
  const char* rule;
  std::vector<std::string> lines;
  std::vector<std::string> names;
};

class JraSiteRows : public JraSiteTest, public ::testing::WithParamInterface<RowsCase> {};

// numSamples must equal the number of distinct names, so a specimen's later lines add no row, and
// every row is expected at level "0".
TEST_P(JraSiteRows, EachNameIsOneRowAtThePlaceOfItsFirstLine) {
  const RowsCase& c = GetParam();
  ASSERT_TRUE(read(c.lines)) << error;
  EXPECT_EQ(names(), c.names) << c.rule;
  EXPECT_EQ(site.numSamples, static_cast<long long>(c.names.size())) << c.rule;
  for (const Site::Row& row : site.rows) EXPECT_EQ(row.level, "0") << c.rule;
}

// In the third case " P 7" keeps its leading blank because only the right side is trimmed, and
// "LONGNAME12345 rest" keeps its first ten characters, "LONGNAME12"; in the fourth, "
// NRM" has a blank name field and is passed over like jraLine("").
INSTANTIATE_TEST_SUITE_P(
    Rules, JraSiteRows,
    ::testing::Values(
        RowsCase{"lines of one specimen spread through the file give one row, at the first",
                 {jraLine("S1"), jraLine("S2"), jraLine("S1", "AF 10"), jraLine("S3"),
                  jraLine("S2", "AF 10")},
                 {"S1", "S2", "S3"}},
        RowsCase{"names are matched without regard to case; the first line names the row",
                 {jraLine("ab1"), jraLine("AB1", "AF 10"), jraLine("Ab1", "AF 20")},
                 {"ab1"}},
        RowsCase{"the name is the first ten columns, right-trimmed",
                 {jraLine(" P 7"), "LONGNAME12345 rest"},
                 {" P 7", "LONGNAME12"}},
        RowsCase{"a line whose first ten columns are blank starts no specimen",
                 {jraLine(""), jraLine("S1"), "          NRM", jraLine("S2")},
                 {"S1", "S2"}},
        RowsCase{"the last specimen of the file is listed like every other",
                 {jraLine("S1"), jraLine("S1", "AF 10"), jraLine("LAST")},
                 {"S1", "LAST"}},
        RowsCase{"empty lines are passed over",
                 {"", jraLine("S1"), "", "", jraLine("S2")},
                 {"S1", "S2"}},
        RowsCase{"an empty file lists nothing", {}, {}}));

// The C library's case folding follows the locale; under a Turkish one 'I' does not lower to
// 'i'. A specimen's lines are still one specimen whatever the case of their names.
TEST_F(JraSiteTest, NamesDifferingInCaseAreOneSpecimenUnderATurkishLocale) {
  // ScopedLocale switches the C locale for this scope; set() reports whether the system has the
  // locale, and without it the test is skipped rather than failed.
  testsupport::ScopedLocale turkish("tr_TR.UTF-8");
  if (!turkish.set()) GTEST_SKIP() << "tr_TR.UTF-8 is not generated here";
  // Both upper-case names hold an I, so a comparison that folded case through this locale would
  // find four specimens instead of two.
  ASSERT_TRUE(read({jraLine("PI47-1A"), jraLine("KIZIL3"), jraLine("pi47-1a", "AF 10"),
                    jraLine("kizil3", "AF 10")}))
      << error;
  EXPECT_EQ(names(), (std::vector<std::string>{"PI47-1A", "KIZIL3"}));
  EXPECT_EQ(site.numSamples, 2);
}

// Without X.JRAinfo only the coordinates take Site::kMissing; magdec stays 0 and the locality text
// empty, so kMissing alone marks that no info was read.
TEST_F(JraSiteTest, WithoutAnInfoFileTheCoordinatesAreMissing) {
  ASSERT_TRUE(read({jraLine("S1")})) << error;
  EXPECT_FALSE(infoRead);
  EXPECT_EQ(site.latitude, Site::kMissing);
  EXPECT_EQ(site.longitude, Site::kMissing);
  EXPECT_EQ(site.magdec, 0.0);
  EXPECT_EQ(site.SiteInfo, "");
}

TEST_F(JraSiteTest, TheInfoFileGivesTheLocalityAndItsNumbers) {
  // The four lines are taken in order as locality, latitude, longitude and magnetic declination;
  // infoFileOf gives the data file's full name with info appended.
  writeFile(dir / "X.JRAinfo", joinLines({"Laguna Seca, upper flow", "-33.5", "289.5", "12.3"}));
  ASSERT_TRUE(read({jraLine("S1")})) << error;
  EXPECT_TRUE(infoRead);
  EXPECT_EQ(site.SiteInfo, "Laguna Seca, upper flow");
  EXPECT_DOUBLE_EQ(site.latitude, -33.5);
  EXPECT_DOUBLE_EQ(site.longitude, 289.5);
  EXPECT_DOUBLE_EQ(site.magdec, 12.3);
  EXPECT_EQ(JraSite::infoFileOf(dir / "X.JRA"), dir / "X.JRAinfo");
}

// Info file text with the locality and three values it should give; once an info file exists, a
// value no line sets is expected as 0, not kMissing.
struct InfoCase {
  const char* rule;
  std::string info;
  double latitude, longitude, magdec;
  std::string locality;
};

class JraSiteInfo : public JraSiteTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(JraSiteInfo, OnlyLinesThatBeginWithANumberSetAValue) {
  const InfoCase& c = GetParam();
  writeFile(dir / "X.JRAinfo", c.info);
  ASSERT_TRUE(read({jraLine("S1")})) << error;
  EXPECT_TRUE(infoRead) << c.rule;
  EXPECT_EQ(site.SiteInfo, c.locality) << c.rule;
  EXPECT_DOUBLE_EQ(site.latitude, c.latitude) << c.rule;
  EXPECT_DOUBLE_EQ(site.longitude, c.longitude) << c.rule;
  EXPECT_DOUBLE_EQ(site.magdec, c.magdec) << c.rule;
}

// In the first case "Lat -33.5" begins with a letter, so latitude stays 0 while "  289.5" still
// sets longitude; in the second, "  +10" gives 10, "-.5" gives -0.5 and ".25 east" gives 0.25, the
// text after the number ignored.
INSTANTIATE_TEST_SUITE_P(
    Rules, JraSiteInfo,
    ::testing::Values(
        InfoCase{"a label is no number: the value stays 0",
                 "Loc\nLat -33.5\n  289.5\nMagn. Dec 12.3\n", 0, 289.5, 0, "Loc"},
        InfoCase{"leading blanks, a sign and a point before the digits are a number",
                 "Loc\r\n  +10\r\n-.5\r\n.25 east\r\n", 10, -0.5, 0.25, "Loc"},
        InfoCase{"empty lines count as lines", "Loc\n\n\n7\n", 0, 0, 7, "Loc"},
        InfoCase{"a locality alone: values 0, not missing", "Only the locality", 0, 0, 0,
                 "Only the locality"},
        InfoCase{"an empty info file still counts as one", "", 0, 0, 0, ""},
        InfoCase{"a fifth line and later are not read", "L\n1\n2\n3\n4\n5\n", 1, 2, 3, "L"},
        InfoCase{"a bare sign or point is no number", "L\n-\n.\n+.x\n", 0, 0, 0, "L"}));

// A folder at the info file's path counts as no info file: infoRead stays false and the
// coordinates stay missing, as when nothing is there.
TEST_F(JraSiteTest, AFolderNamedLikeTheInfoFileIsNoInfoFile) {
  fs::create_directory(dir / "X.JRAinfo");
  ASSERT_TRUE(read({jraLine("S1")})) << error;
  EXPECT_FALSE(infoRead);
  EXPECT_EQ(site.latitude, Site::kMissing);
}

TEST_F(JraSiteTest, TheSiteIsNamedAfterTheFileAndOpensUnchanged) {
  // Bedding of 120/20 and 120/40 averages to a dip of 30 toward 120, and MeanStr is expected 90
  // less than that dip direction, 30.
  ASSERT_TRUE(read({jraLine("S1", "NRM", "120", "20"), jraLine("S2", "NRM", "120", "40")}))
      << error;
  EXPECT_EQ(site.siteType, Site::kJRA);
  EXPECT_EQ(site.siteFile, dir / "X.JRA");
  EXPECT_EQ(site.siteFolder, dir.path());
  EXPECT_TRUE(site.SAMFile.empty());
  // LocalityName is the data file's stem with .SAM, so X.JRA gives X.SAM, from which fitFileName
  // derives X.LSQ.
  EXPECT_EQ(site.LocalityName, "X.SAM");
  EXPECT_EQ(JraSite::siteNameOf(dir / "X.JRA"), "X.SAM");
  EXPECT_EQ(SiteNames::fitFileName(site.LocalityName), "X.LSQ");
  // The mean bedding is computed, yet the freshly read site counts as unchanged.
  EXPECT_NEAR(site.MeanStr, 30.0, kTolerance);  // dip direction 120
  EXPECT_NEAR(site.MeanDip, 30.0, kTolerance);
  EXPECT_FALSE(site.isChanged);
  // A file named dataJRA, with no extension, gets .SAM after the whole name; the JRA at its end is
  // not cut off.
  ASSERT_TRUE(read({jraLine("S1")}, "dataJRA")) << error;
  EXPECT_EQ(site.LocalityName, "dataJRA.SAM");
}

TEST_F(JraSiteTest, AFileThatCannotBeReadIsReportedByName) {
  // An empty path fails with some message; a missing file fails with its name in the message and
  // leaves LocalityName empty, so a failed load does not name the site.
  EXPECT_FALSE(JraSite::LoadJRAsiteFromFile(site, {}, ports, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(JraSite::LoadJRAsiteFromFile(site, dir / "gone.JRA", ports, &error));
  EXPECT_NE(error.find("gone.JRA"), std::string::npos) << error;
  EXPECT_TRUE(site.LocalityName.empty());
  // A folder given as the data file is refused too, its name again in the message.
  fs::create_directory(dir / "folder.JRA");
  EXPECT_FALSE(JraSite::LoadJRAsiteFromFile(site, dir / "folder.JRA", ports, &error));
  EXPECT_NE(error.find("folder.JRA"), std::string::npos) << error;
}

TEST_F(JraSiteTest, HostileDataAndInfoFilesGiveASite) {
  // The valid text holds S1 twice and S2 once, so two specimens; each hostile variant must still
  // load, with a row per sample and every name non-empty and no wider than the ten-column name
  // field.
  const std::string valid = joinLines({jraLine("S1"), jraLine("S2"), jraLine("S1", "AF 10")});
  for (const hostile::Content& h : hostile::variants(valid, "S1")) {
    writeFile(dir / "X.JRA", h.bytes);
    ASSERT_TRUE(JraSite::LoadJRAsiteFromFile(site, dir / "X.JRA", ports, &error)) << h.what;
    EXPECT_EQ(site.numSamples, static_cast<long long>(site.rows.size())) << h.what;
    for (const Site::Row& row : site.rows) {
      EXPECT_FALSE(row.name.empty()) << h.what;
      EXPECT_LE(row.name.size(), 10u) << h.what;
    }
  }
  // The data file goes back to the valid text so that only the info file varies; the two rows must
  // remain, and the locality must keep no CR or LF from a damaged line ending.
  writeFile(dir / "X.JRA", valid);
  for (const hostile::Content& h :
       hostile::variants(joinLines({"Loc", "-33.5", "289.5", "12.3"}), "Loc")) {
    writeFile(dir / "X.JRAinfo", h.bytes);
    ASSERT_TRUE(JraSite::LoadJRAsiteFromFile(site, dir / "X.JRA", ports, &error, &infoRead))
        << h.what;
    EXPECT_TRUE(infoRead) << h.what;
    EXPECT_EQ(site.rows.size(), 2u) << h.what;
    EXPECT_EQ(site.SiteInfo.find_first_of("\r\n"), std::string::npos) << h.what;
  }
}

}  // namespace
