/*
 * Exercises GilSite::LoadGILsiteFromFile, which turns a GIL file into a Site listing without
 * reading any steps. The first line always gives a row and the site's latitude, longitude and
 * declination. Each later line of exactly 120 characters gives another row, named by its last 22
 * characters minus trailing blanks, with the level taken from columns 83 to 88. The fixture writes
 * CRLF-joined lines into a TempDir and loads them into one shared Site. Other tests cover the
 * locality name taken from the file name, the mean bedding, line endings, unreadable files and
 * hostile input.
 */
#include "formats/GilSite.h"

#include "core/FixedColumns.h"
#include "support/FileOpsFake.h"
#include "formats/HostileText.h"
#include "support/PrompterFake.h"
#include "formats/SiteNames.h"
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

// This is the allowed error for the mean bedding, which the loader computes.
constexpr double kTolerance = 1e-6;

void put(std::string& line, std::size_t column, const std::string& text) {
  line.replace(column - 1, text.size(), text);
}

// A specimen's 120-character header line: site latitude 30-35, longitude 37-43, declination
// 46-49, key 16-21, bedding strike 53-57 and dip 59-63, level 83-88, name 99-120.
std::string header(const std::string& key, const std::string& name,
                   const std::string& level = "   1.0", const std::string& bedStr = "30",
                   const std::string& bedDip = "20") {
  std::string h(120, ' ');
  put(h, 16, rightAlign(key, 6));
  put(h, 30, "-33.50");
  put(h, 37, "  289.5");
  put(h, 46, "12.3");
  put(h, 53, rightAlign(bedStr, 5));
  put(h, 59, rightAlign(bedDip, 5));
  put(h, 64, rightAlign("8", 4));
  put(h, 69, rightAlign("10", 5));
  put(h, 75, rightAlign("30", 5));
  put(h, 83, level);
  put(h, 99, leftAlign(name, 22));
  return h;
}

// A step line of the specimen with the key: any length but 120.
std::string step(const std::string& key, std::size_t length = 100) {
  // The line is always built at 100 columns and then resized, so lengths such as 60 or 130 cut it
  // short or pad it with blanks. Neither becomes a 120-character line.
  std::string s(100, ' ');
  put(s, 16, rightAlign(key, 6));
  put(s, 25, rightAlign("10", 6));
  put(s, 31, rightAlign("20", 6));
  put(s, 64, rightAlign("1.5E-4", 9));
  put(s, 78, leftAlign("NRM", 5));
  put(s, 93, leftAlign("10:00:00", 8));
  s.resize(length, ' ');
  return s;
}

class GilSiteTest : public ::testing::Test {
 protected:
  // Every call loads into the same site member, so a test can read several files in turn.
  bool read(const std::vector<std::string>& lines, const std::string& name = "SITE1.GIL") {
    writeFile(dir / name, joinLines(lines, "\r\n"));
    return GilSite::LoadGILsiteFromFile(site, dir / name, ports, &error);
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
};

TEST_F(GilSiteTest, EachHeaderLineOf120CharactersIsASpecimenInFileOrder) {
  ASSERT_TRUE(read({header("1", "Pine Ridge 1"), step("1"), step("1"), header("2", "PR 2"),
                    step("2", 60), header("3", "PR 3"), step("3", 130)}))
      << error;
  EXPECT_EQ(names(), (std::vector<std::string>{"Pine Ridge 1", "PR 2", "PR 3"}));
  // numSamples must equal the number of rows.
  EXPECT_EQ(site.numSamples, 3);
}

TEST_F(GilSiteTest, OnlyLinesOfExactly120CharactersAfterTheFirstAreLookedAt) {
  // Dropping the first character gives 119 characters, and appending a blank gives 121; neither
  // line counts as a header.
  std::string short119 = header("2", "TOO SHORT").substr(1);
  std::string long121 = header("3", "TOO LONG") + " ";
  ASSERT_TRUE(read({"First line" + std::string(40, ' ') + "NAME OF FIRST", short119, long121,
                    header("4", "EXACT")}))
      << error;
  // The first line gives a row whatever its length: its name is its last 22 characters.
  EXPECT_EQ(names(), (std::vector<std::string>{"         NAME OF FIRST", "EXACT"}));
}

TEST_F(GilSiteTest, TheFirstLineGivesTheSitesCoordinates) {
  std::vector<std::string> lines{header("1", "A"), header("2", "B")};
  // A different latitude goes into the second header only, so the first line's values must
  // survive.
  put(lines[1], 30, "  10.0");  // later header lines are not read for them
  ASSERT_TRUE(read(lines)) << error;
  EXPECT_DOUBLE_EQ(site.latitude, -33.5);
  EXPECT_DOUBLE_EQ(site.longitude, 289.5);
  EXPECT_DOUBLE_EQ(site.magdec, 12.3);
  // A first line too short for a field gives 0 for it.
  ASSERT_TRUE(read({"short", header("2", "B")})) << error;
  EXPECT_EQ(site.latitude, 0.0);
  EXPECT_EQ(site.longitude, 0.0);
  EXPECT_EQ(site.magdec, 0.0);
  // Cutting at 42 characters leaves "  289." of the longitude field (columns 37 to 43), which
  // reads 289.0. The declination at 46 to 49 is gone and reads 0.
  ASSERT_TRUE(read({header("1", "A").substr(0, 42)})) << error;
  EXPECT_DOUBLE_EQ(site.latitude, -33.5);
  EXPECT_DOUBLE_EQ(site.longitude, 289.0);  // "  289." of "  289.5" is on the line
  EXPECT_EQ(site.magdec, 0.0);
}

TEST_F(GilSiteTest, TheLevelKeepsItsBlanks) {
  ASSERT_TRUE(read({header("1", "A", "  12.5"), step("1")})) << error;
  ASSERT_EQ(site.rows.size(), 1u);
  EXPECT_EQ(site.rows[0].level, "  12.5");
}

TEST_F(GilSiteTest, TheNameIsTheLineEndWithoutTrailingBlanks) {
  std::string longName = header("1", "");
  // The name takes columns 99 to 120, so "ABCD" falls at 95 to 98 and the name starts at "E".
  put(longName, 95, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // 26 characters up to column 120
  std::string leading = header("2", "  lead");
  // "lead" and "LEAD" both give rows, because names are neither folded to one case nor checked for
  // repeats.
  ASSERT_TRUE(read({longName, leading, header("3", "lead"), header("3", "LEAD")})) << error;
  // Names are not compared: a name met twice gives two rows.
  EXPECT_EQ(names(),
            (std::vector<std::string>{"EFGHIJKLMNOPQRSTUVWXYZ", "  lead", "lead", "LEAD"}));
}

// The first line always gives a row, so even an empty file yields one row, with an empty name and
// level.
TEST_F(GilSiteTest, AnEmptyFileGivesOneEmptyRowAndZeroCoordinates) {
  ASSERT_TRUE(read({})) << error;
  EXPECT_EQ(site.latitude, 0.0);
  EXPECT_EQ(site.longitude, 0.0);
  EXPECT_EQ(site.magdec, 0.0);
  ASSERT_EQ(site.rows.size(), 1u);
  EXPECT_EQ(site.rows[0].name, "");
  EXPECT_EQ(site.rows[0].level, "");
  EXPECT_EQ(site.numSamples, 1);
}

TEST_F(GilSiteTest, TheSiteIsNamedAfterTheFileAndOpensUnchanged) {
  // Two specimens with strike 30 and dips 20 and 40 must give a mean strike and a mean dip of 30.
  ASSERT_TRUE(read({header("1", "A", "   1.0", "30", "20"), step("1"),
                    header("2", "B", "   2.0", "30", "40"), step("2")},
                   "SITE1.GIL"))
      << error;
  EXPECT_EQ(site.siteType, Site::kGIL);
  EXPECT_EQ(site.siteFile, dir / "SITE1.GIL");
  EXPECT_EQ(site.siteFolder, dir.path());
  EXPECT_TRUE(site.SAMFile.empty());
  EXPECT_EQ(site.SiteInfo, "");
  // A ".GIL" suffix, in either case, becomes ".SAM". A name without that suffix gets ".SAM" added.
  EXPECT_EQ(site.LocalityName, "SITE1.SAM");
  EXPECT_EQ(GilSite::siteNameOf(dir / "SITE1.GIL"), "SITE1.SAM");
  EXPECT_EQ(SiteNames::fitFileName(site.LocalityName), "SITE1.LSQ");
  EXPECT_NEAR(site.MeanStr, 30.0, kTolerance);
  EXPECT_NEAR(site.MeanDip, 30.0, kTolerance);
  EXPECT_FALSE(site.isChanged);
  // Without ".GIL" the site's name is not the data file's own.
  ASSERT_TRUE(read({header("1", "A")}, "SITEGIL")) << error;
  EXPECT_EQ(site.LocalityName, "SITEGIL.SAM");
  ASSERT_TRUE(read({header("1", "A")}, "site2.gil")) << error;
  EXPECT_EQ(site.LocalityName, "site2.SAM");
}

TEST_F(GilSiteTest, EveryLineEndingReadsAlike) {
  const std::vector<std::string> lines{header("1", "A"), step("1"), "", header("2", "B")};
  // The same Site is loaded three times, so the expected names hold only if each load replaces the
  // earlier rows. The empty line gives no row in any of the three endings.
  for (const char* ending : {"\r", "\n", "\r\n"}) {
    writeFile(dir / "E.GIL", joinLines(lines, ending));
    ASSERT_TRUE(GilSite::LoadGILsiteFromFile(site, dir / "E.GIL", ports, &error)) << error;
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"})) << ending;
  }
}

// An empty path and a missing file both fail. The Site gets no rows and no locality name, and the
// error names the missing file.
TEST_F(GilSiteTest, AFileThatCannotBeReadIsReportedByName) {
  EXPECT_FALSE(GilSite::LoadGILsiteFromFile(site, {}, ports, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(GilSite::LoadGILsiteFromFile(site, dir / "gone.GIL", ports, &error));
  EXPECT_NE(error.find("gone.GIL"), std::string::npos) << error;
  EXPECT_TRUE(site.rows.empty());
  EXPECT_TRUE(site.LocalityName.empty());
}

// Every hostile variant must still load. Names stay within their 22-column field and levels within
// their 6-column field.
TEST_F(GilSiteTest, HostileFilesGiveASite) {
  const std::string valid = joinLines({header("1", "A1"), step("1"), header("2", "B2")});
  for (const hostile::Content& h : hostile::variants(valid, "A1")) {
    writeFile(dir / "H.GIL", h.bytes);
    ASSERT_TRUE(GilSite::LoadGILsiteFromFile(site, dir / "H.GIL", ports, &error)) << h.what;
    EXPECT_EQ(site.numSamples, static_cast<long long>(site.rows.size())) << h.what;
    EXPECT_GE(site.rows.size(), 1u) << h.what;
    for (const Site::Row& row : site.rows) {
      EXPECT_LE(row.name.size(), 22u) << h.what;
      EXPECT_LE(row.level.size(), 6u) << h.what;
    }
  }
}

}  // namespace
