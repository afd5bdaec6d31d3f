#include "core/Site.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

const std::string kDeg = "\xC2\xB0";  // the degree sign in UTF-8

// A name past the end of levels gets an empty level, and every row's missing flag is false.
Site siteOf(long long type, const std::vector<std::string>& names,
            const std::vector<std::string>& levels = {}) {
  Site site;
  site.siteType = type;
  for (std::size_t k = 0; k < names.size(); ++k)
    site.rows.push_back({names[k], k < levels.size() ? levels[k] : "", false});
  return site;
}

TEST(SiteNextSampleID, GoesByTheListOrderAndWrapsAround) {
  struct Case {
    const char* rule;
    std::vector<std::string> rows;
    const char* current;
    bool forward;
    const char* expected;
  } cases[] = {
      {"forward from the first", {"A", "B", "C"}, "A", true, "B"},
      {"forward from the last wraps to the first", {"A", "B", "C"}, "C", true, "A"},
      {"backward from the first wraps to the last", {"A", "B", "C"}, "A", false, "C"},
      {"a name in no row stands in the first row: forward", {"A", "B", "C"}, "Z9", true, "B"},
      {"a name in no row stands in the first row: backward", {"A", "B", "C"}, "Z9", false, "C"},
      {"one row gives itself forward", {"A"}, "A", true, "A"},
      {"one row gives itself backward", {"A"}, "A", false, "A"},
      {"names match without regard to case", {"A1", "B1", "C1"}, "b1", true, "C1"},
      {"the first of two equal names decides", {"A", "B", "A", "C"}, "A", true, "B"},
      {"the sorted order is the one followed", {"C", "A", "B"}, "A", true, "B"},
      {"an empty list gives an empty name", {}, "A", true, ""},
  };
  // A name that matches no row counts as standing in the first row, so Z9 forward gives the second
  // row, B, and backward wraps to the last row, C.
  for (const Case& c : cases)
    EXPECT_EQ(siteOf(Site::kAPP, c.rows).NextSampleID(c.current, c.forward), c.expected) << c.rule;
  // Names come for every kind of site.
  for (long long type : {Site::kCIT, Site::kAPP, Site::kJRA, Site::k2G, Site::kGIL})
    EXPECT_EQ(siteOf(type, {"A", "B"}).NextSampleID("A", true), "B") << type;
}

// Each test gets its own temporary folder; site() points the built site's siteFolder at it, and
// file() writes a one-line file there so the name counts as an existing sample file.
class SiteNextSampleFile : public ::testing::Test {
 protected:
  Site site(long long type, const std::vector<std::string>& names) {
    Site s = siteOf(type, names);
    s.siteFolder = dir.path();
    return s;
  }
  void file(const std::string& name) { writeFile(dir / name, "x\n"); }
  TempDir dir;
};

TEST_F(SiteNextSampleFile, PassesOverMissingFilesAndFolders) {
  file("A");
  fs::create_directory(dir / "C");
  const Site s = site(Site::kCIT, {"A", "B", "C"});
  // B has no file and C is a folder: the search comes round to A's own file.
  EXPECT_EQ(s.nextSampleFile(dir / "A", true), dir / "A");
  // Backward from A wraps to C, a folder, then reaches B, which has no file, and comes round to A.
  EXPECT_EQ(s.nextSampleFile(dir / "A", false), dir / "A");
  file("B");
  EXPECT_EQ(s.nextSampleFile(dir / "A", true), dir / "B");
  EXPECT_EQ(s.nextSampleFile(dir / "A", false), dir / "B");  // C passed over backwards
}

TEST_F(SiteNextSampleFile, MatchesTheFileNameWithoutRegardToCase) {
  file("A1");
  file("B1");
  file("C1");
  const Site s = site(Site::k2G, {"A1", "B1", "C1"});
  // The current path b1 finds row B1 though its case differs, and the path returned uses the row's
  // own spelling, C1. Backward from a1 wraps to the last row.
  EXPECT_EQ(s.nextSampleFile(dir / "b1", true), dir / "C1");
  EXPECT_EQ(s.nextSampleFile(dir / "a1", false), dir / "C1");
}

TEST_F(SiteNextSampleFile, NothingForOtherKindsOrWhenNoFileExists) {
  file("A");
  file("B");
  // kAPP, kJRA and kGIL sites give an empty path even though files A and B exist.
  for (long long type : {Site::kAPP, Site::kJRA, Site::kGIL})
    EXPECT_TRUE(site(type, {"A", "B"}).nextSampleFile(dir / "A", true).empty()) << type;
  EXPECT_TRUE(site(Site::kCIT, {}).nextSampleFile(dir / "A", true).empty());
  // A name in no row and no listed file: one pass over the list, then nothing.
  EXPECT_TRUE(site(Site::kCIT, {"X", "Y", "Z"}).nextSampleFile(dir / "A", true).empty());
  EXPECT_TRUE(site(Site::kCIT, {"X", "Y", "Z"}).nextSampleFile(dir / "A", false).empty());
}

TEST_F(SiteNextSampleFile, ANameReachingOutOfTheFolderIsNoFile) {
  file("A");
  writeFile(dir / "sub" / "B", "x\n");
  // "sub/B" exists, but only as a path: a row names an item of the site's folder.
  const Site s = site(Site::kCIT, {"A", "sub/B", ".."});
  // Neither "sub/B" nor ".." gives a folder item, so from A the search finds no other file and
  // returns A itself.
  EXPECT_EQ(s.nextSampleFile(dir / "A", true), dir / "A");
}

TEST(SiteItemOf, OnlyPlainNamesNameAnItemOfTheFolder) {
  Site s;
  s.siteFolder = "/data/site";
  // A plain name, blanks included, is joined onto siteFolder.
  EXPECT_EQ(s.itemOf("A1"), fs::path("/data/site/A1"));
  EXPECT_EQ(s.itemOf("a b.dat"), fs::path("/data/site/a b.dat"));
  // The name with an embedded NUL is built with an explicit length of 3, so the NUL stays in the
  // string instead of ending it at "A".
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../A1", "x/y",
                                                          "/etc/passwd", std::string("A\0B", 3)})
    EXPECT_TRUE(s.itemOf(name).empty()) << name;
}

// Every rule holds for the one-off lookup and for the index that a reader of many fits builds
// once: both give the same level for every name.
TEST(SiteStratLevelOf, FirstRowOfTheNameGivesItsLevelAsANumber) {
  // K12 appears twice, at 3.5 and 9.9, so the upper row can be shown to win. K16's row name
  // carries trailing blanks, and K15's level "12.5 m" has text after its number.
  const Site cit = siteOf(Site::kCIT, {"K12", "K13", "K12", "K14", "K15", "K16  "},
                          {"3.5", "-2", "9.9", "abc", "12.5 m", "1.5"});
  const Site::LevelIndex citIndex(cit);
  struct Case {
    const char* rule;
    const char* name;
    double level;
  } cases[] = {
      {"the upper of two rows of one name", "K12", 3.5},
      {"case ignored", "k13", -2},
      {"trailing blanks of the name ignored", "K13  ", -2},
      {"leading blanks count", " K13", 0},
      {"a level that is not a number reads as 0", "K14", 0},
      {"the leading number of the level", "K15", 12.5},
      {"a name in no row gives 0", "K99", 0},
      {"a CIT site adds no .DAT", "K12.DAT", 0},
      {"trailing blanks of the row's name ignored", "K16", 1.5},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(cit.StratLevelOf(c.name), c.level) << c.rule;
    EXPECT_DOUBLE_EQ(citIndex.of(c.name), c.level) << c.rule << ", through the index";
  }

  // A 2G site lists the names of its .DAT files.
  const Site twoG = siteOf(Site::k2G, {"K12.DAT", "K12"}, {"4.25", "7"});
  const Site::LevelIndex twoGIndex(twoG);
  // On a 2G site a name without .DAT has it added before matching, so "K12" and "K12 " find the
  // K12.DAT row (4.25) ahead of the later K12 row (7).
  for (const char* name : {"K12", "k12.dat", "K12.DAT", "K12 "}) {
    EXPECT_DOUBLE_EQ(twoG.StratLevelOf(name), 4.25) << name;
    EXPECT_DOUBLE_EQ(twoGIndex.of(name), 4.25) << name << ", through the index";
  }
  // A CIT site adds nothing, so K12 does not match the row K12.DAT and its level reads 0.
  const Site citDat = siteOf(Site::kCIT, {"K12.DAT"}, {"4.25"});
  EXPECT_DOUBLE_EQ(citDat.StratLevelOf("K12"), 0.0);
  EXPECT_DOUBLE_EQ(Site::LevelIndex(citDat).of("K12"), 0.0);
}

// The C library's case folding follows the locale: under a Turkish one 'I' does not lower to 'i'.
// A fit names its specimen as the fit file has it; the site's list may have it in another case.
TEST(SiteStratLevelOf, ANameInAnotherCaseFindsItsLevelUnderATurkishLocale) {
  testsupport::ScopedLocale turkish("tr_TR.UTF-8");
  // The test is skipped instead of failing, because its cases only mean something when the Turkish
  // case folding is in force.
  if (!turkish.set()) GTEST_SKIP() << "tr_TR.UTF-8 is not generated here";
  const Site cit = siteOf(Site::kCIT, {"PI47-1A", "kizil 3"}, {"2.5", "7"});
  const Site twoG = siteOf(Site::k2G, {"PI47-1A.DAT", "kizil3.dat"}, {"4.25", "9"});
  const struct {
    const char* rule;
    const Site& site;
    const char* name;
    double level;
  } cases[] = {
      {"a capital I in the list, a small i asked for", cit, "pi47-1a", 2.5},
      {"a small i in the list, a capital I asked for", cit, "KIZIL 3", 7},
      {"a 2G .DAT file asked for as .dat", twoG, "pi47-1a.dat", 4.25},
      {"a 2G name without .DAT has it added, in any case", twoG, "pi47-1a", 4.25},
      {"a 2G .dat file asked for as .DAT", twoG, "KIZIL3.DAT", 9},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.site.StratLevelOf(c.name), c.level) << c.rule;
    // A new index is built for each case while the locale is set, so the index's own case folding
    // is checked too.
    EXPECT_DOUBLE_EQ(Site::LevelIndex(c.site).of(c.name), c.level)
        << c.rule << ", through the index";
  }
}

TEST(SiteCoordinateTexts, HemisphereLettersOrPlainNumbersForEditing) {
  Site s;
  s.latitude = -33.25;
  s.longitude = -120.5;
  s.magdec = 12.3;
  // For display, the sign of latitude and longitude becomes a hemisphere letter followed by a
  // blank, while magdec keeps its sign and has no letter.
  Site::CoordinateTexts t = s.coordinateTexts(false);
  EXPECT_EQ(t.latitude, "33.25" + kDeg + "S ");
  EXPECT_EQ(t.longitude, "120.5" + kDeg + "W ");
  EXPECT_EQ(t.magdec, "12.3" + kDeg);

  s.latitude = 48.7;
  s.longitude = 75.5;
  s.magdec = -123.44;
  t = s.coordinateTexts(false);
  EXPECT_EQ(t.latitude, "48.7" + kDeg + "N ");
  EXPECT_EQ(t.longitude, "75.5" + kDeg + "E ");
  // magdec is rounded to one decimal, so -123.44 shows as -123.4, while latitude keeps both
  // decimals of 33.25.
  EXPECT_EQ(t.magdec, "-123.4" + kDeg);

  s.latitude = 0;
  s.longitude = 0;
  t = s.coordinateTexts(false);
  // The last four bytes are the two-byte degree sign, the letter and the trailing blank.
  EXPECT_EQ(t.latitude.substr(t.latitude.size() - 4), kDeg + "N ");  // 0 is north
  EXPECT_EQ(t.longitude.substr(t.longitude.size() - 4), kDeg + "E ");

  s.latitude = -33.25;
  s.longitude = -120.5;
  s.magdec = 12.3;
  // With true, each text is the plain signed number, with no degree sign, letter or blank.
  t = s.coordinateTexts(true);
  EXPECT_EQ(t.latitude, "-33.25");
  EXPECT_EQ(t.longitude, "-120.5");
  EXPECT_EQ(t.magdec, "12.3");
}

}  // namespace
