/*
 * Tests how AppSite::LoadAppSiteFromFile builds a Site from a fixed-column APP file. The first
 * line gives the locality and coordinates, and each run of lines that share a 13-column key
 * becomes one row. The helpers line, siteLine, header and step build lines by placing text at
 * 1-based columns. The AppSiteTest fixture writes those lines to a temporary file with a chosen
 * line ending and loads it through a fake prompter and fake file operations. The fixture keeps one
 * site and one error across reads, so tests can also check that a new read clears old state.
 */
#include "formats/AppSite.h"

#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "formats/AppFile.h"
#include "formats/HostileText.h"
#include "formats/SiteNames.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;
using FixedColumns::rightAlign;
using testsupport::joinLines;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Tolerance for the mean strike and dip, which come from angle arithmetic rather than plain
// copies.
constexpr double kTolerance = 1e-6;

// A line of blanks with texts put at their 1-based columns.
std::string line(std::initializer_list<std::pair<std::size_t, std::string>> fields,
                 std::size_t width = 60) {
  // Columns are 1-based, so column 1 maps to index 0. A text that runs past width makes the line
  // longer, because replace with an oversized count only trims the count to what is left of the
  // string.
  std::string out(width, ' ');
  // Each text overwrites exactly its own length of blanks. Later fields overwrite earlier ones
  // where they overlap.
  for (const auto& [column, text] : fields) out.replace(column - 1, text.size(), text);
  return out;
}

// The site line: locality in 6-17, latitude 18-22, longitude 23-28, declination 30-34.
std::string siteLine(const std::string& locality, const std::string& lat, const std::string& lon,
                     const std::string& dec) {
  // The width of 34 ends the line at the last declination column. rightAlign fits each value to
  // its field width, for example "45.2" to five columns 18-22 and "-122.5" to six columns 23-28.
  return line(
      {{6, locality}, {18, rightAlign(lat, 5)}, {23, rightAlign(lon, 6)}, {30, rightAlign(dec, 5)}},
      34);
}

// A specimen's first line as the specimen reader reads it: name 1-13, the level in 15-21,
// bedding dip in 35-39 and dip direction in 41-45.
std::string header(const std::string& name, const std::string& level7 = "    1.0",
                   const std::string& bedDip = "0", const std::string& dipDirection = "90") {
  // The defaults fill every field. "    1.0" is exactly seven columns for 15-21, and dip 0 with
  // dip direction 90 gives a flat bed unless a test passes its own bedding.
  return line({{1, name},
               {15, level7},
               {23, "   30"},
               {29, "   45"},
               {35, rightAlign(bedDip, 5)},
               {41, rightAlign(dipDirection, 5)},
               {46, " 10"}});
}

// A step line of the specimen: identifier 15-20, directions from 21, moment 46-53.
std::string step(const std::string& name, const std::string& id = "NRM") {
  // A step repeats the specimen name in columns 1-13, so it joins the run that the header with the
  // same name starts.
  return line({{1, name},
               {15, id},
               {21, "  10.0"},
               {27, "  20.0"},
               {33, "  11.0"},
               {39, "  21.0"},
               {46, "1.00E-04"}});
}

// The locality is padded to exactly the twelve columns 6-17, so tests can see that trailing blanks
// survive.
const std::string kSite = siteLine("Lago Verde  ", "45.2", "-122.5", "12.3");

class AppSiteTest : public ::testing::Test {
 protected:
  // Overwrites dir/name on each call and returns the loader's result. The error text is only
  // meaningful when the load fails.
  bool read(const std::vector<std::string>& lines, const std::string& name = "X.APP",
            const char* ending = "\r\n") {
    writeFile(dir / name, joinLines(lines, ending));
    return AppSite::LoadAppSiteFromFile(site, dir / name, ports, &error);
  }
  // Row names in file order, so tests can compare both the grouping and the sequence.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Site::Row& row : site.rows) out.push_back(row.name);
    return out;
  }
  TempDir dir;
  PrompterFake prompter;
  FileOpsFake ops;
  // Declared after prompter and ops because members are built in declaration order, so both exist
  // before ports refers to them.
  IoPorts ports{prompter, ops};
  Site site;
  std::string error;
};

TEST_F(AppSiteTest, TheFirstLineGivesTheLocalityAndTheCoordinates) {
  ASSERT_TRUE(read({kSite, header("A1"), step("A1")})) << error;
  EXPECT_EQ(site.SiteInfo, "Lago Verde  ");  // untrimmed
  EXPECT_DOUBLE_EQ(site.latitude, 45.2);
  EXPECT_DOUBLE_EQ(site.longitude, -122.5);
  EXPECT_DOUBLE_EQ(site.magdec, 12.3);
}

TEST_F(AppSiteTest, AShortFirstLineGivesZeroForTheFieldsItLacks) {
  // "  Loc" is five characters and stops before column 6, so even the locality comes out empty.
  ASSERT_TRUE(read({"  Loc", header("A1")})) << error;
  EXPECT_EQ(site.SiteInfo, "");
  EXPECT_EQ(site.latitude, 0.0);
  EXPECT_EQ(site.longitude, 0.0);
  EXPECT_EQ(site.magdec, 0.0);
  // A 24-column line has "Loc" plus nine blanks in 6-17 and " 10.5" in 18-22. Only columns 23-24
  // of the longitude are present, and both are blank, so the longitude reads as 0.
  ASSERT_TRUE(read({line({{6, "Loc"}, {18, " 10.5"}}, 24)})) << error;
  EXPECT_EQ(site.SiteInfo, "Loc         ");
  EXPECT_DOUBLE_EQ(site.latitude, 10.5);
  EXPECT_EQ(site.longitude, 0.0);
}

// The level cell holds the level field that the specimen reader converts (columns 15-21), as
// it stands: the list, the stratigraphic plot and the site file then have the specimen's level
// whole.
TEST_F(AppSiteTest, TheLevelCellHoldsTheSpecimensLevelFieldAsItStands) {
  // Each case pairs the raw field with the expected cell text and with the float that the specimen
  // reader makes of the same field.
  struct Case {
    const char* rule;
    const char* field;  // columns 15-21
    const char* cell;
    float level;  // what the specimen reader makes of the field
  } cases[] = {
      {"a level with a decimal, right-aligned", "    1.5", "    1.5", 1.5f},
      {"a negative level keeps its digits", "     -3", "     -3", -3.0f},
      {"five digits and a point fill the field", "  12.25", "  12.25", 12.25f},
      {"a level written from column 15 keeps its blanks after it", "7.5    ", "7.5    ", 7.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    ASSERT_TRUE(read({kSite, header("A1", c.field), step("A1")})) << error;
    ASSERT_EQ(site.rows.size(), 1u);
    EXPECT_EQ(site.rows[0].name, "A1");
    EXPECT_EQ(site.rows[0].level, c.cell);
    Sample s;
    ASSERT_TRUE(AppFile::loadAPP(s, dir / "X.APP", "A1", ports, &error)) << error;
    EXPECT_EQ(s.stratLevel, c.level);
    // Converting the stored cell gives back the reader's level, so the list and the specimen never
    // disagree on a level.
    EXPECT_EQ(static_cast<float>(NumberText::val(site.rows[0].level)), s.stratLevel);
  }
  // A line that ends inside the level columns gives what it has.
  ASSERT_TRUE(read({kSite, "B2            " + std::string(" 3.")})) << error;
  ASSERT_EQ(site.rows.size(), 1u);
  EXPECT_EQ(site.rows[0].level, " 3.");
}

struct RowsCase {
  const char* rule;
  std::vector<std::string> lines;  // after the site line
  std::vector<std::string> names;
};

class AppSiteRows : public AppSiteTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(AppSiteRows, EachRunOfOneKeyIsOneSpecimen) {
  const RowsCase& c = GetParam();
  std::vector<std::string> lines{kSite};
  lines.insert(lines.end(), c.lines.begin(), c.lines.end());
  ASSERT_TRUE(read(lines)) << error;
  EXPECT_EQ(names(), c.names) << c.rule;
  // numSamples must track the row count, including zero when no specimen is found.
  EXPECT_EQ(site.numSamples, static_cast<long long>(c.names.size())) << c.rule;
}

// In the blank-key case, the first bad line starts with thirteen blanks, so its key is empty and
// it neither starts nor ends a run. Because of that, A1's step still joins A1's row.
INSTANTIATE_TEST_SUITE_P(
    Rules, AppSiteRows,
    ::testing::Values(
        RowsCase{"consecutive lines of one key make one row",
                 {header("A1"), step("A1"), step("A1", "AF 10"), header("B2"), step("B2")},
                 {"A1", "B2"}},
        RowsCase{"keys that differ only in case are one specimen",
                 {header("AB 12"), step("ab 12"), step("Ab 12", "AF 10")},
                 {"AB 12"}},
        RowsCase{"a name that returns after another specimen's lines gets a second row",
                 {header("A1"), step("A1"), header("B2"), step("B2"), step("A1", "AF 10")},
                 {"A1", "B2", "A1"}},
        RowsCase{"the last line of the file, alone in its specimen, is a specimen",
                 {header("A1"), step("A1"), header("Z9")},
                 {"A1", "Z9"}},
        RowsCase{"the whole 13-column key tells specimens apart",
                 {header("ABCDEFGHIJKL1"), header("ABCDEFGHIJKL2")},
                 {"ABCDEFGHIJKL1", "ABCDEFGHIJKL2"}},
        RowsCase{
            "the name is right-trimmed, its leading blanks kept", {header("  C 3")}, {"  C 3"}},
        RowsCase{"lines whose key is blank belong to no specimen",
                 {header("A1"), "             NRM  10.0", step("A1"), "   ", header("B2")},
                 {"A1", "B2"}},
        RowsCase{"empty lines are passed over", {"", header("A1"), "", step("A1")}, {"A1"}},
        RowsCase{"nothing after the site line: no specimen", {}, {}}));

TEST_F(AppSiteTest, TheSiteLivesInTheAppFileAndIsNamedAfterIt) {
  ASSERT_TRUE(read({kSite, header("A1"), step("A1")}, "X.APP")) << error;
  EXPECT_EQ(site.siteType, Site::kAPP);
  EXPECT_EQ(site.siteFile, dir / "X.APP");
  EXPECT_EQ(site.siteFolder, dir.path());
  EXPECT_TRUE(site.SAMFile.empty());
  // The locality name is the file name with its extension replaced by .SAM. SAMFile stays empty
  // because no separate sample file exists.
  EXPECT_EQ(site.LocalityName, "X.SAM");
  EXPECT_EQ(AppSite::siteNameOf(dir / "X.APP"), "X.SAM");
  // The fit list that belongs to the site, once open, is the one of this name.
  EXPECT_EQ(SiteNames::fitFileName(site.LocalityName), "X.LSQ");
  // A lower-case extension is replaced too; a name without one keeps the data file apart.
  ASSERT_TRUE(read({kSite}, "r1.app")) << error;
  EXPECT_EQ(site.LocalityName, "r1.SAM");
  ASSERT_TRUE(read({kSite}, "siteAPP")) << error;
  EXPECT_EQ(site.LocalityName, "siteAPP.SAM");
  EXPECT_EQ(SiteNames::fitFileName(site.LocalityName), "siteAPP.LSQ");
}

TEST_F(AppSiteTest, TheMeanBeddingOfTheSpecimensMarksTheSiteChanged) {
  ASSERT_TRUE(read({kSite, header("A1", "    1.0", "20", "120"), step("A1"),
                    header("B2", "    2.0", "40", "120"), step("B2")}))
      << error;
  // Dip direction 120 is strike 30; two beds of one strike average their dips.
  EXPECT_NEAR(site.MeanStr, 30.0, kTolerance);
  EXPECT_NEAR(site.MeanDip, 30.0, kTolerance);
  EXPECT_TRUE(site.isChanged);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(AppSiteTest, ASiteWithoutSpecimensHasNoMeanBeddingAndIsUnchanged) {
  ASSERT_TRUE(read({kSite})) << error;
  EXPECT_EQ(site.numSamples, 0);
  // With no beds to average, both means keep the Site::kMissing marker rather than 0.
  EXPECT_EQ(site.MeanStr, Site::kMissing);
  EXPECT_EQ(site.MeanDip, Site::kMissing);
  EXPECT_FALSE(site.isChanged);
}

TEST_F(AppSiteTest, EveryLineEndingReadsAlike) {
  // CR alone, LF alone and CRLF must all split lines the same way, so the last specimen and the
  // declination on the first line come out the same.
  for (const char* ending : {"\r", "\n", "\r\n"}) {
    ASSERT_TRUE(read({kSite, header("A1"), step("A1"), header("B2")}, "X.APP", ending)) << error;
    EXPECT_EQ(names(), (std::vector<std::string>{"A1", "B2"})) << ending;
    EXPECT_DOUBLE_EQ(site.magdec, 12.3);
  }
}

TEST_F(AppSiteTest, AFileThatCannotBeReadIsReportedByName) {
  // An empty path fails with a message, yet siteType is still set to kAPP.
  EXPECT_FALSE(AppSite::LoadAppSiteFromFile(site, {}, ports, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(site.siteType, Site::kAPP);

  // A missing file reports both its name and the system's reason, and leaves the rows and locality
  // name empty.
  EXPECT_FALSE(AppSite::LoadAppSiteFromFile(site, dir / "gone.APP", ports, &error));
  EXPECT_NE(error.find("gone.APP"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  EXPECT_TRUE(site.rows.empty());
  EXPECT_TRUE(site.LocalityName.empty());

  // A directory that carries the extension must also fail, and the message must name it.
  fs::create_directory(dir / "folder.APP");
  EXPECT_FALSE(AppSite::LoadAppSiteFromFile(site, dir / "folder.APP", ports, &error));
  EXPECT_NE(error.find("folder.APP"), std::string::npos) << error;
}

TEST_F(AppSiteTest, ASecondReadStartsAfresh) {
  ASSERT_TRUE(read({kSite, header("A1"), header("B2")})) << error;
  // The second file's single specimen replaces A1 and B2, and its own name sets the locality.
  ASSERT_TRUE(read({siteLine("Other", "1", "2", "3"), header("C3")}, "Y.APP")) << error;
  EXPECT_EQ(names(), std::vector<std::string>{"C3"});
  EXPECT_EQ(site.numSamples, 1);
  EXPECT_EQ(site.LocalityName, "Y.SAM");
}

TEST_F(AppSiteTest, HostileFilesGiveASiteWhoseRowsComeFromTheFile) {
  const std::string valid =
      joinLines({kSite, header("A1", "   12.5"), step("A1"), header("B2"), step("B2")}, "\r\n");
  // Every hostile variant must still load, and the rows must keep the column limits. SiteInfo fits
  // in columns 6-17, names in 13 columns and levels in 7, and no name may hold a line break.
  for (const hostile::Content& h : hostile::variants(valid, "A1")) {
    writeFile(dir / "X.APP", h.bytes);
    ASSERT_TRUE(AppSite::LoadAppSiteFromFile(site, dir / "X.APP", ports, &error)) << h.what;
    EXPECT_EQ(site.numSamples, static_cast<long long>(site.rows.size())) << h.what;
    EXPECT_LE(site.SiteInfo.size(), 12u) << h.what;
    for (const Site::Row& row : site.rows) {
      EXPECT_FALSE(row.name.empty()) << h.what;
      EXPECT_LE(row.name.size(), 13u) << h.what;
      EXPECT_LE(row.level.size(), 7u) << h.what;
      EXPECT_EQ(row.name.find_first_of("\r\n"), std::string::npos) << h.what;
    }
    EXPECT_EQ(site.LocalityName, "X.SAM") << h.what;
  }
}

}  // namespace
