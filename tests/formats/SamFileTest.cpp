/*
 * Tests how a site's .SAM file is read and written. LoadSiteFromFile fills a Site from a text
 * file, SamFile::lines renders a Site as text lines, and WriteSAM saves those lines and keeps the
 * file it replaces under the name "-old". The fixture writes site files with CR LF line ends into
 * its TempDir. It reads them through IoPorts built from a fake prompter, which records the
 * messages shown, and a fake set of file operations, whose failing set and failRenameTo make
 * chosen steps fail. Table-driven tests reset site, and sometimes the messages, before each case,
 * because the fixture's state carries across iterations. Writing tests read the file back, or list
 * the folder, to check round trips and which files remain.
 */
#include "formats/SamFile.h"

#include "core/FixedColumns.h"
#include "formats/HostileText.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::joinLines;
using testsupport::readFile;
using testsupport::splitLines;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// The one message the user should get when a site file gives no bedding and the mean is computed
// from the specimens.
const char* const kCalculated = "Calculated the mean bedding for the site";
// Start of the error text of a failed write; error.rfind(kProblem, 0) == 0 holds only when the
// error begins with it.
const char* const kProblem = "Problem writing .SAM.  No write permissions? Exception ";

// A CIT specimen file whose orientation line gives the level in its first seven columns.
std::string specimenText(const std::string& level7, double bedStr = 0, double bedDip = 0) {
  // The bedding values pass through std::to_string, which gives six decimals, are cut to five
  // characters, and sit in six columns: 0 gives "0.000000", then "0.000", then " 0.000". Both
  // lines end in CR LF, as the site files in these tests do.
  return "S1           a specimen\r\n" + FixedColumns::rightAlign(level7, 7) + "  10.0  20.0" +
         FixedColumns::rightAlign(std::to_string(bedStr).substr(0, 5), 6) +
         FixedColumns::rightAlign(std::to_string(bedDip).substr(0, 5), 6) +
         "   1.0\r\nNRM    010.0  20.0 010.0  20.0 1.00E-04 001.0 010.0  20.0\r\n";
}

// Sorted so that comparisons with expected name lists do not depend on the order in which the
// directory is listed.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Angular distance of a strike from north, whatever its sign or number of turns. For 359.9999999,
// d is 359.9999999 and 360 - d is 1e-7, so the result is 1e-7; for -0.0 it is 0. A mean of flat
// beds can therefore be checked whether it comes out near 0 or near 360.
double strikeOffNorth(double strike) {
  const double d = std::fmod(std::fabs(strike), 360.0);
  return std::min(d, 360.0 - d);
}

class SamFileTest : public ::testing::Test {
 protected:
  // Reads the lines as the site file X.SAM.
  bool read(const std::vector<std::string>& lines, const std::string& name = "X.SAM") {
    // Overwrites any earlier file of the name, so one name can serve every case of a table.
    writeFile(dir / name, joinLines(lines, "\r\n"));
    // Loads into the fixture's site; on failure, error receives the message.
    return SamFile::LoadSiteFromFile(site, dir / name, ports, &error);
  }
  TempDir dir;
  // Records every message shown, so tests can check whether the user was told anything.
  PrompterFake prompter;
  FileOpsFake ops;
  // Members are built in declaration order, so prompter and ops already exist when ports takes
  // them.
  IoPorts ports{prompter, ops};
  Site site;
  std::string error;
};

// ---- Reading ----

TEST_F(SamFileTest, RealSitesOfTheOlderForm) {
  VELLACOR_REQUIRE_TESTDATA();
  struct Case {
    const char* folder;
    const char* file;
    const char* locality;
    double latitude, longitude;
    const char* level;  // of every row
    const char* firstRow;
  } cases[] = {
      {"PI47", "PI47-.sam", "PI47-", 48.7, -87, "0", "PI47-1a"},
      {"bl9-1", "bl9-1.sam", "Boring Lava collection 2009", 45, -122, "0", "BL9001-1"},
      {"7325B", "7325B.sam", "NWA 7325 sample B7", 0, 0, "", "7325B71"},
  };
  // Each case works on a copy in its own TempDir, so the paths the test checks are the copy's.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    TempDir copy;
    fs::copy(testsupport::testDataDir() / "cit" / c.folder, copy.path());
    // Messages are compared exactly below, so the previous case's messages must go.
    prompter.messages.clear();
    site = Site{};
    const fs::path file = copy / c.file;
    ASSERT_TRUE(SamFile::LoadSiteFromFile(site, file, ports, &error)) << error;
    EXPECT_EQ(site.siteType, Site::kCIT);
    EXPECT_EQ(site.SAMFile, file);  // a locality line of four or more characters
    EXPECT_EQ(site.siteFile, file);
    EXPECT_EQ(site.siteFolder, copy.path());
    // LocalityName is the file's own name; the locality line goes to SiteInfo.
    EXPECT_EQ(site.LocalityName, c.file);
    EXPECT_EQ(site.SiteInfo, c.locality);
    EXPECT_DOUBLE_EQ(site.latitude, c.latitude);
    EXPECT_DOUBLE_EQ(site.longitude, c.longitude);
    EXPECT_DOUBLE_EQ(site.magdec, 0.0);
    // Nine specimens each; 7325B's line of blanks at the end is no specimen.
    ASSERT_EQ(site.rows.size(), 9u);
    EXPECT_EQ(site.numSamples, 9);
    EXPECT_EQ(site.rows[0].name, c.firstRow);
    for (const Site::Row& row : site.rows) {
      EXPECT_EQ(row.level, c.level) << row.name;  // from the specimen's own file
      EXPECT_FALSE(row.missing) << row.name;
    }
    // No bedding in the file: the mean of the specimens' flat beds, and the user is told.
    EXPECT_LT(strikeOffNorth(site.MeanStr), 1e-6) << site.MeanStr;
    EXPECT_NEAR(site.MeanDip, 0.0, 1e-6);
    EXPECT_EQ(prompter.messages, std::vector<std::string>{kCalculated});
    // Changed because its bedding was computed rather than read.
    EXPECT_TRUE(site.isChanged);
  }
}

// S1's file gives the level "0" and S2's an empty one; the coordinate line gives a bedding, so no
// mean is computed.
TEST_F(SamFileTest, ALevelTakenFromASpecimenFileMarksTheSiteChanged) {
  writeFile(dir / "S1", specimenText("0"));
  writeFile(dir / "S2", specimenText(""));
  const std::string coordinates = " 10.0  20.0   5.0             45.0  10.0";
  ASSERT_TRUE(read({"CIT", "Loc", coordinates, "S2"})) << error;
  EXPECT_EQ(site.rows[0].level, "");
  EXPECT_FALSE(site.isChanged);  // an empty level changes nothing
  // The same site object is read again, now with the specimen whose file gives a non-empty level.
  ASSERT_TRUE(read({"CIT", "Loc", coordinates, "S1"})) << error;
  EXPECT_EQ(site.rows[0].level, "0");
  EXPECT_TRUE(site.isChanged);
  EXPECT_TRUE(prompter.messages.empty());  // the bedding was given
}

TEST_F(SamFileTest, TheFirstLineIsATagOnlyWhenShorterThanFourCharacters) {
  const std::string coordinates = " 10.0  20.0  30.0             45.0  10.0";
  struct Case {
    const char* rule;
    const char* file;
    std::vector<std::string> lines;
    long long type;
    const char* locality;
    bool samFileSet;
    const char* siteFile;
  } cases[] = {
      {"a tag in lower case",
       "Site1.SAM",
       {"cit", "Loc", coordinates},
       Site::kCIT,
       "Loc",
       true,
       "Site1.SAM"},
      {"a tag and a blank is a locality",
       "Site1.SAM",
       {"CIT ", coordinates},
       Site::kCIT,
       "CIT ",
       true,
       "Site1.SAM"},
      {"a short untagged first line: no site file kept",
       "Site1.SAM",
       {"AB", coordinates},
       Site::kCIT,
       "AB",
       false,
       "Site1.SAM"},
      {"APP data beside the site file",
       "Site1.SAM",
       {"APP", "Loc", coordinates},
       Site::kAPP,
       "Loc",
       false,
       "Site1.APP"},
      {"JRA data", "Site1.SAM", {"JRA", "Loc", coordinates}, Site::kJRA, "Loc", false, "Site1.JRA"},
      {"GIL data", "Site1.SAM", {"GIL", "Loc", coordinates}, Site::kGIL, "Loc", false, "Site1.GIL"},
      {"2G files", "Site1.SAM", {"2g", "Loc", coordinates}, Site::k2G, "Loc", true, "Site1.SAM"},
      {"the first .SAM of the name, case ignored",
       "a.sam.SAM",
       {"APP", "Loc", coordinates},
       Site::kAPP,
       "Loc",
       false,
       "a.APP.SAM"},
      {"a name without .SAM",
       "site.txt",
       {"GIL", "Loc", coordinates},
       Site::kGIL,
       "Loc",
       false,
       "site.txt"},
  };
  // Messages are not cleared between cases; every case gives a bedding, so the check after the
  // loop expects none at all.
  for (const Case& c : cases) {
    site = Site{};
    ASSERT_TRUE(read(c.lines, c.file)) << c.rule << ": " << error;
    EXPECT_EQ(site.siteType, c.type) << c.rule;
    EXPECT_EQ(site.SiteInfo, c.locality) << c.rule;
    // Where the case says no site file is kept, SAMFile is expected to be an empty path.
    EXPECT_EQ(site.SAMFile, c.samFileSet ? dir / c.file : fs::path()) << c.rule;
    // For APP, JRA and GIL, the first ".SAM" in the name, whatever its case, is replaced by the
    // tag: "a.sam.SAM" becomes "a.APP.SAM". A name without ".SAM" stays as it is.
    EXPECT_EQ(site.siteFile, dir / c.siteFile) << c.rule;
    EXPECT_EQ(site.LocalityName, c.file) << c.rule;
    // The coordinate line was the right one.
    EXPECT_DOUBLE_EQ(site.latitude, 10.0) << c.rule;
    EXPECT_DOUBLE_EQ(site.magdec, 30.0) << c.rule;
    EXPECT_DOUBLE_EQ(site.MeanStr, 45.0) << c.rule;
  }
  EXPECT_TRUE(prompter.messages.empty());
}

// A coordinate line of the given fields, each right-aligned in its columns (1-5, 7-11, 12-17,
// 30-34, 36-40), without trailing blanks.
std::string coordinateLine(const std::string& latitude, const std::string& longitude,
                           const std::string& magdec, const std::string& strike,
                           const std::string& dip) {
  using FixedColumns::rightAlign;
  // The widths are 5 + 1 + 5 + 6 + 12 + 5 + 1 + 5, which is 40 columns. A six-character
  // declination such as "-123.4" therefore fills columns 12-17, putting its sign in column 12.
  std::string line = rightAlign(latitude, 5) + " " + rightAlign(longitude, 5) +
                     rightAlign(magdec, 6) + std::string(12, ' ') + rightAlign(strike, 5) + " " +
                     rightAlign(dip, 5);
  // Drops trailing blanks, so an empty dip ends the line at the strike. For an all-blank line,
  // find_last_not_of gives npos, npos + 1 wraps to 0, and the whole line is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

TEST_F(SamFileTest, CoordinateLineColumns) {
  struct Case {
    const char* rule;
    std::string line;
    double latitude, longitude, magdec, strike, dip;
  } cases[] = {
      {"the writer's layout", "-33.5 289.5  12.3             45.0  10.0", -33.5, 289.5, 12.3, 45,
       10},
      {"a declination's sign in column 12 is read",
       coordinateLine("10.0", "20.0", "-123.4", "45.0", "10.0"), 10, 20, -123.4, 45, 10},
      {"missing latitude and longitude markers",
       coordinateLine("-999", "-999", "0.0", "45.0", "10.0"), -999, -999, 0, 45, 10},
      {"a strike of 0 in column 34 is a bedding",
       coordinateLine("10.0", "20.0", "0.0", "0", "12.0"), 10, 20, 0, 0, 12},
      {"a blank dip reads as 0", coordinateLine("10.0", "20.0", "0.0", "45.0", ""), 10, 20, 0, 45,
       0},
      {"older files' short fields", "  45. -122. 000.0", 45, -122, 0, -999, -999},
      {"blank strike columns: no bedding, the dip ignored",
       coordinateLine("10.0", "20.0", "0.0", "", "10.0"), 10, 20, 0, -999, -999},
      {"an empty coordinate line", "", 0, 0, 0, -999, -999},
      {"text where numbers belong reads as 0",
       coordinateLine("ab.cd", "efghi", "jklmn", "xx", "yy"), 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    prompter.messages.clear();
    site = Site{};
    std::vector<std::string> lines{"CIT", "Loc"};
    // An empty coordinate line is left out, so that file has only the tag and the locality.
    if (!c.line.empty()) lines.push_back(c.line);
    ASSERT_TRUE(read(lines)) << c.rule << ": " << error;
    EXPECT_DOUBLE_EQ(site.latitude, c.latitude) << c.rule;
    EXPECT_DOUBLE_EQ(site.longitude, c.longitude) << c.rule;
    EXPECT_DOUBLE_EQ(site.magdec, c.magdec) << c.rule;
    EXPECT_DOUBLE_EQ(site.MeanStr, c.strike) << c.rule;
    EXPECT_DOUBLE_EQ(site.MeanDip, c.dip) << c.rule;
    // A missing bedding is computed (none without specimens) and the user told once.
    const bool missing = c.strike == -999;
    EXPECT_EQ(prompter.messages.size(), missing ? 1u : 0u) << c.rule;
    // Unlike the real sites of the older form, nothing here is taken from elsewhere, and the site
    // is expected to stay unchanged.
    EXPECT_FALSE(site.isChanged) << c.rule;
  }
}

TEST_F(SamFileTest, SpecimenLines) {
  const std::string coordinates = " 10.0  20.0   5.0             45.0  10.0";
  // HASFILE's file gives the level 12.5. The second name has 21 characters, and its file gives
  // 7.5, which the table expects never to be read.
  writeFile(dir / "HASFILE", specimenText("12.5"));
  writeFile(dir / "A23456789012345678901", specimenText("7.5"));
  fs::create_directory(dir / "SUBFOLDER");
  struct Case {
    const char* rule;
    std::string line;
    const char* name;
    const char* level;
    bool missing;
  } cases[] = {
      {"a name alone, no file", "AB12", "AB12", "", true},
      {"a name alone, its file gives the level", "HASFILE", "HASFILE", "12.5", false},
      {"a short line's level holds the whole line", "AB12 5.0", "AB12", "AB12 5.0", true},
      {"the file's level replaces a short line's", "HASFILE 5", "HASFILE", "12.5", false},
      {"the writer's layout", "AB12                     5.0     ", "AB12", "5.0", true},
      {"a short name's level starts earlier", "A1                    5.0     ", "A1", "5.0", true},
      {"blanks after the level's field cut its front", "AB12                     12.5      ",
       "AB12", ".5", true},
      {"an empty level field: the level of the file", "HASFILE                          ",
       "HASFILE", "12.5", false},
      {"a name of 21 or more fills columns 21-28: the file is not read",
       "A23456789012345678901            ", "A23456789012345678901", "", false},
      {"a folder of the name keeps the line's level",
       "SUBFOLDER" + std::string(19, ' ') + "3.0     ", "SUBFOLDER", "3.0", false},
      {"a line beginning with a blank has an empty name", "   C3   4.0", "", "C3   4.0", true},
      {"a name with a path in it names no file", "SUBFOLDER/../HASFILE", "SUBFOLDER/../HASFILE", "",
       true},
      {"a tab is no blank", "AB\t12", "AB\t12", "", true},
  };
  // The expected levels match each line's last eight columns with trailing blanks cut. "AB12 5.0"
  // is eight characters long, so the whole line is its level. "   C3   4.0" ends in "C3   4.0".
  // For "AB12" with 21 blanks and "12.5" with six more, the last eight columns hold ".5".
  for (const Case& c : cases) {
    site = Site{};
    ASSERT_TRUE(read({"CIT", "Loc", coordinates, c.line})) << c.rule;
    ASSERT_EQ(site.rows.size(), 1u) << c.rule;
    EXPECT_EQ(site.rows[0].name, c.name) << c.rule;
    EXPECT_EQ(site.rows[0].level, c.level) << c.rule;
    EXPECT_EQ(site.rows[0].missing, c.missing) << c.rule;
  }
}

// The names of an APP, JRA or GIL site come from its laboratory file and may hold blanks; only
// this program writes their site file, so the name is the writer's whole name field. A CIT or 2G
// site file may be written by hand and reads as it always has: the name ends at the first blank.
TEST_F(SamFileTest, SpecimenLinesOfALaboratorySiteKeepTheBlanksOfTheirNames) {
  // A name of 25 characters and one of 30, both with blanks inside.
  const std::string coordinates = " 10.0  20.0   5.0             45.0  10.0";
  const std::string n25 = "Pine Ridge North Slope 12";
  const std::string n30 = "Pine Ridge North Slope 12 Top";
  struct Case {
    const char* rule;
    const char* tag;
    std::string line;
    std::string name;
    const char* level;
  } cases[] = {
      {"APP: the writer's layout", "APP", "AB 12" + std::string(20, ' ') + "    1.5 ", "AB 12",
       "    1.5"},
      {"JRA: likewise", "JRA", "Pine Rdg 1" + std::string(15, ' ') + "0       ", "Pine Rdg 1", "0"},
      {"GIL: an empty level", "GIL", "Pine Ridge 1" + std::string(21, ' '), "Pine Ridge 1", ""},
      {"a short name's level starts earlier", "APP", "A 1" + std::string(20, ' ') + "-3      ",
       "A 1", "-3"},
      {"a name's leading blanks are kept", "APP", "  C 3" + std::string(20, ' ') + "2.0     ",
       "  C 3", "2.0"},
      {"a name that fills the field, a blank after it", "GIL", n25 + " 2.5     ", n25, "2.5"},
      {"a longer name likewise", "APP", n30 + " -12.75  ", n30, "-12.75"},
      {"a line whose blanks at the end were lost is all name", "GIL", "Pine Ridge 1",
       "Pine Ridge 1", ""},
      {"CIT as before: the name ends at the first blank", "CIT",
       "AB 12" + std::string(20, ' ') + "    1.5 ", "AB", "    1.5"},
      {"CIT as before: a hand-written level after a single blank", "CIT", "AB12 5.0", "AB12",
       "AB12 5.0"},
      {"2G as before", "2G", "AB 12" + std::string(20, ' ') + "3.0     ", "AB", "3.0"},
  };
  // The CIT cases show the contrast: the same line gives the name "AB" there, but "AB 12" for APP.
  // The level "    1.5" keeps its leading blanks, while trailing blanks are cut.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    site = Site{};
    ASSERT_TRUE(read({c.tag, "Loc", coordinates, c.line})) << error;
    ASSERT_EQ(site.rows.size(), 1u);
    EXPECT_EQ(site.rows[0].name, c.name);
    EXPECT_EQ(site.rows[0].level, c.level);
  }
}

// Lines of spaces, tabs or nothing at all give no row, though a tab inside a name counts as no
// blank.
TEST_F(SamFileTest, LinesOfBlanksAreNoSpecimens) {
  ASSERT_TRUE(read({"CIT", "Loc", " 10.0  20.0   5.0             45.0  10.0", "S1", "   ", "\t \t",
                    "S2", "", "S3", "        "}));
  ASSERT_EQ(site.rows.size(), 3u);
  EXPECT_EQ(site.numSamples, 3);
  EXPECT_EQ(site.rows[2].name, "S3");
}

// S1 has a file and S9 has none; only the CIT and 2G cases are expected to mark S9 as missing.
TEST_F(SamFileTest, MissingFilesAreMarkedOnlyWhereEachSpecimenHasOne) {
  writeFile(dir / "S1", specimenText("1"));
  const std::string coordinates = " 10.0  20.0   5.0             45.0  10.0";
  struct Case {
    const char* tag;
    bool marked;
  } cases[] = {{"CIT", true}, {"2G", true}, {"APP", false}, {"JRA", false}, {"GIL", false}};
  for (const Case& c : cases) {
    site = Site{};
    // S1's line gives the level 2.0 in the writer's layout.
    ASSERT_TRUE(read({c.tag, "Loc", coordinates, "S1                       2.0", "S9"})) << c.tag;
    ASSERT_EQ(site.rows.size(), 2u);
    EXPECT_FALSE(site.rows[0].missing) << c.tag;
    EXPECT_EQ(site.rows[1].missing, c.marked) << c.tag;
  }
}

TEST_F(SamFileTest, NoLevelFromABinary2GFile) {
  // A .dat file that happens to hold a line break would give a "level" if read as text.
  writeFile(dir / "K1.dat", std::string("\x02\x00\x01\n  12.5 \x7f\x00rest", 17));
  const std::string coordinates = " 10.0  20.0   5.0             45.0  10.0";
  // The file exists, so the row is not missing, but in a 2G site no level is taken from it and the
  // site stays unchanged.
  ASSERT_TRUE(read({"2G", "Loc", coordinates, "K1.dat"}));
  EXPECT_EQ(site.rows[0].level, "");
  EXPECT_FALSE(site.rows[0].missing);
  EXPECT_FALSE(site.isChanged);
  // The same file in a CIT site is a specimen's text file.
  ASSERT_TRUE(read({"CIT", "Loc", coordinates, "K1.dat"}));
  EXPECT_EQ(site.rows[0].level, "12.5");
  EXPECT_TRUE(site.isChanged);
}

TEST_F(SamFileTest, NoFileNoSiteAndTheSiteUnchanged) {
  site.SiteInfo = "kept";
  // An empty path, a missing file, and a directory in place of a file each fail with an error
  // naming what was asked for. The site and the prompter are left untouched.
  EXPECT_FALSE(SamFile::LoadSiteFromFile(site, fs::path(), ports, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(SamFile::LoadSiteFromFile(site, dir / "absent.SAM", ports, &error));
  EXPECT_NE(error.find("absent.SAM"), std::string::npos) << error;
  fs::create_directory(dir / "folder.SAM");
  EXPECT_FALSE(SamFile::LoadSiteFromFile(site, dir / "folder.SAM", ports, &error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  EXPECT_EQ(site.SiteInfo, "kept");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SamFileTest, HostileSiteFilesNeverCrash) {
  writeFile(dir / "S2", specimenText("3"));
  // The specimen lines of a CIT site and of a laboratory file's site are read apart.
  for (const char* tag : {"CIT", "APP"}) {
    const std::string valid =
        joinLines({tag, "Loc", " 10.0  20.0   5.0             45.0  10.0",
                   "S1                       1.0", "S2", "S3                       2.0"},
                  "\r\n");
    // Each variant is written over X.SAM and read back. The test expects every load to succeed,
    // numSamples to equal the number of rows, and no level to be longer than eight characters.
    for (const hostile::Content& h : hostile::variants(valid, "S1")) {
      writeFile(dir / "X.SAM", h.bytes);
      site = Site{};
      ASSERT_TRUE(SamFile::LoadSiteFromFile(site, dir / "X.SAM", ports, &error))
          << tag << " " << h.what;
      // The cast gives both sides the same type for the comparison.
      EXPECT_EQ(site.numSamples, static_cast<long long>(site.rows.size())) << tag << " " << h.what;
      for (const Site::Row& row : site.rows)
        EXPECT_LE(row.level.size(), 8u) << tag << " " << h.what;
    }
  }
}

TEST_F(SamFileTest, HostileSpecimenFilesGiveALevelOfSevenCharactersAtMost) {
  const std::string coordinates = " 10.0  20.0   5.0             45.0  10.0";
  // Corrupts the specimen's own file instead of the site file; its level comes from the seven
  // columns of the orientation line.
  for (const hostile::Content& h : hostile::variants(specimenText("12.5"), "S1")) {
    writeFile(dir / "S1", h.bytes);
    site = Site{};
    ASSERT_TRUE(read({"CIT", "Loc", coordinates, "S1"})) << h.what;
    ASSERT_EQ(site.rows.size(), 1u);
    EXPECT_LE(site.rows[0].level.size(), 7u) << h.what;
  }
}

// ---- Writing ----

Site siteToWrite(const fs::path& folder) {
  // A CIT site with a bedding and two rows, one with a five-character name and one with a
  // two-character name, covering both layouts of a specimen line. isChanged is set so that a write
  // can be seen clearing it.
  Site s;
  s.siteType = Site::kCIT;
  s.SiteInfo = "Quebrada Seca";
  s.LocalityName = "X.SAM";
  s.siteFolder = folder;
  s.latitude = -33.5;
  s.longitude = -70.5;
  s.magdec = 12.3;
  s.MeanStr = 45;
  s.MeanDip = 10;
  s.rows = {{"QS01a", "1.5", false}, {"A1", "5.0", false}};
  s.numSamples = 2;
  s.isChanged = true;
  return s;
}

TEST(SamFileLines, Layout) {
  const Site s = siteToWrite("/nowhere");
  // A longitude of -70.5 is written as 289.5, that is -70.5 + 360. The declination 12.3 is
  // right-aligned in columns 12-17.
  const std::vector<std::string> expected{
      "CIT",
      "Quebrada Seca",
      "-33.5 289.5  12.3             45.0  10.0",
      "QS01a                    1.5     ",
      "A1                    5.0     ",
  };
  EXPECT_EQ(SamFile::lines(s), expected);
  // A two-character name: 20 blanks, then the 8-column level field.
  EXPECT_EQ(SamFile::lines(s)[4].size(), 30u);
}

TEST(SamFileLines, TypeTags) {
  struct Case {
    long long type;
    const char* tag;
  } cases[] = {{Site::kCIT, "CIT"}, {Site::kAPP, "APP"}, {Site::kJRA, "JRA"},
               {Site::k2G, "2G"},   {Site::kGIL, "GIL"}, {3, "OOPS"}};
  for (const Case& c : cases) EXPECT_EQ(SamFile::typeTag(c.type), c.tag);
}

TEST(SamFileLines, CoordinateFields) {
  struct Case {
    const char* rule;
    double latitude, longitude, magdec, strike, dip;
    std::string line;
  } cases[] = {
      {"a west longitude is written east", 10, -120, 0, 45, 10,
       " 10.0 240.0    .0             45.0  10.0"},
      {"longitude 0 is written 360", 10, 0, 0, 45, 10, " 10.0 360.0    .0             45.0  10.0"},
      {"longitude 360 stays 360", 10, 360, 0, 45, 10, " 10.0 360.0    .0             45.0  10.0"},
      {"a declination of -100 or less puts its sign in column 12", 10, 20, -123.4, 45, 10,
       " 10.0  20.0-123.4             45.0  10.0"},
      {"missing latitude and longitude keep their marker", -999, -999, 5, 45, 10,
       " -999  -999   5.0             45.0  10.0"},
      {"a missing mean bedding is blank columns", 10, 20, 5, -999, -999,
       " 10.0  20.0   5.0" + std::string(23, ' ')},
      {"a bedding missing one half is missing", 10, 20, 5, 45, -999,
       " 10.0  20.0   5.0" + std::string(23, ' ')},
      {"a negative dip keeps its sign", 10, 20, 5, 0, -5,
       " 10.0  20.0   5.0               .0  -5.0"},
  };
  // The expected lines show a declination of 0 as ".0" with no leading zero. The bedding goes
  // blank when either half is -999. The line keeps 40 columns in every case.
  for (const Case& c : cases) {
    Site s;
    s.latitude = c.latitude;
    s.longitude = c.longitude;
    s.magdec = c.magdec;
    s.MeanStr = c.strike;
    s.MeanDip = c.dip;
    const std::string line = SamFile::lines(s)[2];
    EXPECT_EQ(line, c.line) << c.rule;
    EXPECT_EQ(line.size(), 40u) << c.rule;
  }
}

TEST(SamFileLines, SpecimenLinesKeepNameAndLevelApart) {
  // The cases expect 20 blanks after names of five characters or fewer, padding to 25 columns for
  // longer names, and a single blank after names of 24 or more. The level field is always eight
  // columns wide.
  const std::string n24(24, 'N'), n25(25, 'M'), n30(30, 'L');
  struct Case {
    const char* rule;
    std::string name, level, line;
  } cases[] = {
      {"a name of five fills the name field", "ABCDE", "2.5",
       "ABCDE" + std::string(20, ' ') + "2.5     "},
      {"a name of 24 keeps one blank", n24, "2.5", n24 + " 2.5     "},
      {"a name of 25 is written whole, a blank after it", n25, "2.5", n25 + " 2.5     "},
      {"a name of 30 likewise", n30, "-12.75", n30 + " -12.75  "},
      {"a level of more than eight is cut", "AB", "123456789",
       "AB" + std::string(20, ' ') + "12345678"},
      {"no level: a blank field", "ABCDE", "", "ABCDE" + std::string(28, ' ')},
  };
  for (const Case& c : cases) {
    Site s;
    s.rows = {{c.name, c.level, false}};
    EXPECT_EQ(SamFile::lines(s)[3], c.line) << c.rule;
  }
}

TEST(SamFileLines, EmptyLocalityIsOneBlankAndNoRowsThreeLines) {
  Site s;
  // Tag, locality and coordinate lines only; the empty locality is written as a single blank.
  const std::vector<std::string> lines = SamFile::lines(s);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], " ");
}

TEST_F(SamFileTest, WrittenSiteReadsBackEqual) {
  // Covers edge values together: an empty locality, a declination below -100, a missing latitude,
  // names of 25 and 30 characters, and an empty level.
  Site written = siteToWrite(dir.path());
  written.SiteInfo = "";
  written.magdec = -123.4;
  written.latitude = -999;
  written.longitude = 45.5;
  written.rows = {{std::string(25, 'P'), "3.25", false},
                  {std::string(30, 'Q'), "-1.5", false},
                  {"R1", "", false},
                  {"S12345", "10.0", false}};
  // The write is expected to set SAMFile to the folder's LocalityName and to clear isChanged.
  ASSERT_TRUE(SamFile::WriteSAM(written, ports, error)) << error;
  EXPECT_EQ(written.SAMFile, dir / "X.SAM");
  EXPECT_FALSE(written.isChanged);

  ASSERT_TRUE(SamFile::LoadSiteFromFile(site, dir / "X.SAM", ports, &error)) << error;
  EXPECT_EQ(site.siteType, Site::kCIT);
  // The empty locality was written as one blank, so it reads back as one blank.
  EXPECT_EQ(site.SiteInfo, " ");
  EXPECT_DOUBLE_EQ(site.latitude, -999);
  EXPECT_DOUBLE_EQ(site.longitude, 45.5);
  EXPECT_DOUBLE_EQ(site.magdec, -123.4);
  EXPECT_DOUBLE_EQ(site.MeanStr, 45);
  EXPECT_DOUBLE_EQ(site.MeanDip, 10);
  ASSERT_EQ(site.rows.size(), written.rows.size());
  for (std::size_t k = 0; k < site.rows.size(); ++k) {
    EXPECT_EQ(site.rows[k].name, written.rows[k].name) << k;
    EXPECT_EQ(site.rows[k].level, written.rows[k].level) << k;
  }
  EXPECT_FALSE(site.isChanged);
  EXPECT_TRUE(prompter.messages.empty());

  // And written again, byte for byte.
  const std::string first = readFile(dir / "X.SAM");
  ASSERT_TRUE(SamFile::WriteSAM(site, ports, error)) << error;
  EXPECT_EQ(readFile(dir / "X.SAM"), first);
}

TEST_F(SamFileTest, EveryTypeReadsBackAsWritten) {
  for (long long type : {Site::kCIT, Site::kAPP, Site::kJRA, Site::k2G, Site::kGIL}) {
    // A fresh folder for each type, so no earlier file or "-old" copy affects the next type.
    TempDir folder;
    Site written = siteToWrite(folder.path());
    written.siteType = type;
    ASSERT_TRUE(SamFile::WriteSAM(written, ports, error)) << type << error;
    site = Site{};
    ASSERT_TRUE(SamFile::LoadSiteFromFile(site, folder / "X.SAM", ports, &error)) << error;
    EXPECT_EQ(site.siteType, type);
    EXPECT_EQ(site.SiteInfo, "Quebrada Seca");
  }
}

// What the writer writes for an APP, JRA or GIL site, its reader lists again: the same names,
// blanks and all, with the same levels.
TEST_F(SamFileTest, ALaboratorySiteFileListsTheNamesItWasWrittenWith) {
  for (long long type : {Site::kAPP, Site::kJRA, Site::kGIL}) {
    SCOPED_TRACE(SamFile::typeTag(type));
    TempDir folder;
    Site written = siteToWrite(folder.path());
    written.siteType = type;
    // Names with inner blanks, a one-character name, a 29-character name, and levels with leading
    // blanks must all survive a write and a read.
    written.rows = {{"AB 12", "    1.5", false},
                    {"Pine Ridge 1", "", false},
                    {"A 1", "     -3", false},
                    {"P", "0", false},
                    {"Pine Ridge North Slope 12 Top", "2.5", false}};
    ASSERT_TRUE(SamFile::WriteSAM(written, ports, error)) << error;
    site = Site{};
    ASSERT_TRUE(SamFile::LoadSiteFromFile(site, folder / "X.SAM", ports, &error)) << error;
    ASSERT_EQ(site.rows.size(), written.rows.size());
    for (std::size_t k = 0; k < site.rows.size(); ++k) {
      EXPECT_EQ(site.rows[k].name, written.rows[k].name) << k;
      EXPECT_EQ(site.rows[k].level, written.rows[k].level) << k;
    }
  }
}

TEST_F(SamFileTest, EachWriteKeepsThePreviousVersionAsOld) {
  // The read also creates X.SAM, so the first write has a previous version to keep.
  ASSERT_TRUE(read({"CIT", "first", " 10.0  20.0   5.0             45.0  10.0", "S1"}));
  const std::string original = readFile(dir / "X.SAM");
  site.SiteInfo = "second";
  ASSERT_TRUE(SamFile::WriteSAM(site, ports, error)) << error;
  const std::string second = readFile(dir / "X.SAM");
  EXPECT_EQ(readFile(dir / "X.SAM-old"), original);
  site.SiteInfo = "third";
  ASSERT_TRUE(SamFile::WriteSAM(site, ports, error)) << error;
  EXPECT_EQ(readFile(dir / "X.SAM-old"), second);
  EXPECT_EQ(splitLines(readFile(dir / "X.SAM"))[1], "third");
  // Only the site file and one "-old" copy remain; the working file "X.SAMcopy" is gone.
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"X.SAM", "X.SAM-old"}));
}

TEST_F(SamFileTest, WithoutASiteFileAnExistingFileOfTheNameIsKeptAsOld) {
  // "AB" is no tag and too short to keep the file as the site's: SAMFile stays unset.
  ASSERT_TRUE(read({"AB", " 10.0  20.0   5.0             45.0  10.0", "S1"}));
  // With SAMFile unset, the write still finds X.SAM under LocalityName and keeps it as "-old".
  ASSERT_TRUE(site.SAMFile.empty());
  const std::string original = readFile(dir / "X.SAM");
  ASSERT_TRUE(SamFile::WriteSAM(site, ports, error)) << error;
  EXPECT_EQ(readFile(dir / "X.SAM-old"), original);
  EXPECT_EQ(site.SAMFile, dir / "X.SAM");
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"X.SAM", "X.SAM-old"}));
}

TEST_F(SamFileTest, ASiteWithoutAFileGetsOneUnderItsName) {
  Site s = siteToWrite(dir.path());
  s.siteType = Site::kGIL;
  s.siteFile = dir / "X.GIL";
  s.LocalityName = "X.SAM";
  // X.GIL does not exist and no site file is set, so the first write creates X.SAM only; the
  // second has a file to keep as "-old".
  ASSERT_TRUE(SamFile::WriteSAM(s, ports, error)) << error;
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"X.SAM"});
  ASSERT_TRUE(SamFile::WriteSAM(s, ports, error)) << error;
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"X.SAM", "X.SAM-old"}));
  // A site file that has gone since: written under the site's name again.
  s.SAMFile = dir / "gone.SAM";
  ASSERT_TRUE(SamFile::WriteSAM(s, ports, error)) << error;
  EXPECT_EQ(s.SAMFile, dir / "X.SAM");
}

TEST_F(SamFileTest, NeverWritesOverTheSitesDataFile) {
  for (long long type : {Site::kAPP, Site::kJRA, Site::kGIL}) {
    TempDir folder;
    writeFile(folder / "XGIL", "the laboratory's data\n");
    Site s = siteToWrite(folder.path());
    s.siteType = type;
    s.siteFile = folder / "XGIL";
    s.LocalityName = "XGIL";  // a data file whose name has no extension to replace
    // The data file's name equals LocalityName, so the write is refused: the file keeps its bytes,
    // no other file appears, and the site stays changed with no SAMFile.
    EXPECT_FALSE(SamFile::WriteSAM(s, ports, error));
    EXPECT_EQ(error, "Cannot write the .SAM over the site's data file XGIL");
    EXPECT_EQ(readFile(folder / "XGIL"), "the laboratory's data\n");
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"XGIL"});
    EXPECT_TRUE(s.isChanged);
    EXPECT_TRUE(s.SAMFile.empty());
  }
  // A CIT site's site file is its .SAM, which it writes.
  Site cit = siteToWrite(dir.path());
  cit.siteFile = dir / "X.SAM";
  EXPECT_TRUE(SamFile::WriteSAM(cit, ports, error)) << error;
}

TEST_F(SamFileTest, ANameReachingOutOfTheFolderIsRefused) {
  TempDir folder;
  Site s = siteToWrite(folder.path());
  // A name that climbs out of the site folder fails with the write's usual error, and nothing is
  // written.
  s.LocalityName = "../X.SAM";
  EXPECT_FALSE(SamFile::WriteSAM(s, ports, error));
  EXPECT_EQ(error.rfind(kProblem, 0), 0u) << error;
  EXPECT_FALSE(fs::exists(dir / "X.SAM"));
  EXPECT_TRUE(filesIn(folder.path()).empty());
}

// Fails the first renames onto one file name, then lets them through.
class RenameFailsOnce : public FileOpsFake {
 public:
  std::string target;
  int failures = 1;
  // Only renames onto a file named target fail, and only while failures is above zero; each
  // refusal uses one up. All other renames go to FileOpsFake, and the cases set target empty when
  // they want no refusal.
  bool renameFile(const fs::path& from, const fs::path& to, std::string& error) override {
    if (to.filename() == target && failures > 0) {
      --failures;
      error = "device busy";
      return false;
    }
    return FileOpsFake::renameFile(from, to, error);
  }
};

TEST_F(SamFileTest, AFailedWriteLeavesThePreviousFileAndNoWorkingFile) {
  const std::vector<std::string> original{"CIT", "previous",
                                          " 10.0  20.0   5.0             45.0  10.0", "S1"};
  // oldExists puts an earlier "-old" file in place. failing and failRenameTo make the fake's
  // operations of those names fail, the rename only when it targets that name. blockWorkingName
  // puts a directory at X.SAMcopy so the new content cannot be written there. failOnceOntoTarget
  // refuses the first rename onto X.SAM.
  struct Case {
    const char* step;
    bool oldExists;
    std::set<std::string> failing;
    std::string failRenameTo;
    bool blockWorkingName;
    bool failOnceOntoTarget;
  } cases[] = {
      {"writing the new content", false, {}, "", true, false},
      {"deleting the older -old file", true, {"remove"}, "", false, false},
      {"renaming the file to -old", false, {"rename"}, "X.SAM-old", false, false},
      {"renaming the new content to the file's name", true, {}, "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    TempDir folder;
    RenameFailsOnce fake;  // installed over the fixture's for this case
    fake.failing = c.failing;
    fake.failRenameTo = c.failRenameTo;
    fake.target = c.failOnceOntoTarget ? "X.SAM" : "";
    IoPorts failingPorts{prompter, fake};
    writeFile(folder / "X.SAM", joinLines(original, "\r\n"));
    if (c.oldExists) writeFile(folder / "X.SAM-old", "older\n");
    if (c.blockWorkingName) fs::create_directory(folder / "X.SAMcopy");
    site = Site{};
    // Loading succeeds through the failing fake; only the write is expected to meet the failure.
    ASSERT_TRUE(SamFile::LoadSiteFromFile(site, folder / "X.SAM", failingPorts, &error));
    site.SiteInfo = "new";
    site.isChanged = true;

    EXPECT_FALSE(SamFile::WriteSAM(site, failingPorts, error));
    EXPECT_EQ(error.rfind(kProblem, 0), 0u) << error;
    // Whichever step failed, X.SAM is expected to hold its original bytes. In the last case, the
    // refused rename used up the single failure, so putting the previous file back can succeed.
    EXPECT_EQ(readFile(folder / "X.SAM"), joinLines(original, "\r\n"));
    // Only a regular file is checked, because the first case leaves its own directory under that
    // name.
    EXPECT_FALSE(fs::is_regular_file(folder / "X.SAMcopy"));
    EXPECT_TRUE(site.isChanged);
    EXPECT_EQ(site.SAMFile, folder / "X.SAM");
  }
}

TEST_F(SamFileTest, APreviousVersionThatCannotBePutBackIsNamed) {
  ASSERT_TRUE(read({"CIT", "previous", " 10.0  20.0   5.0             45.0  10.0"}));
  const std::string previous = readFile(dir / "X.SAM");
  // Every rename onto X.SAM fails, so the new content cannot take the name and the previous file
  // cannot come back. It stays as X.SAM-old, and the error must name it.
  ops.failing = {"rename"};
  ops.failRenameTo = "X.SAM";  // the new content cannot take the name, nor the old come back
  EXPECT_FALSE(SamFile::WriteSAM(site, ports, error));
  EXPECT_NE(error.find("X.SAM-old"), std::string::npos) << error;
  EXPECT_EQ(readFile(dir / "X.SAM-old"), previous);
  EXPECT_FALSE(fs::exists(dir / "X.SAMcopy"));
}

}  // namespace
