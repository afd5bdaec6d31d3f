/*
 * Tests siteType, which tells the kind of a site's data from a path to a folder or to an item
 * inside one. A lone .SAM file whose first non-empty line is exactly APP, 2G, JRA or CIT, in any
 * case, decides the kind. A first line of four or more characters means CIT. Otherwise the asked
 * item's own extension decides, and then the counts of .DAT, .APP and .JRA files in the folder.
 * When nothing settles it, the answer is kNotDeterminable.
 */
#include "formats/SiteType.h"

#include "core/Site.h"
#include "formats/HostileText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// One file to create in the temporary folder: its name inside the folder and its whole content.
struct Item {
  std::string name;
  std::string content;
};

struct Case {
  const char* rule;
  std::vector<Item> items;
  std::string asked;  // the item asked about; "" for the folder itself
  long long expected;
};

// Each Case below runs as its own test through GetParam.
class SiteTypeTest : public ::testing::TestWithParam<Case> {};

TEST_P(SiteTypeTest, TellsTheKindOfSiteData) {
  const Case& c = GetParam();
  TempDir dir;
  for (const Item& item : c.items) writeFile(dir / item.name, item.content);
  // An empty name asks about the folder itself; any other name asks about an item in it, whether
  // or not that item exists.
  const fs::path asked = c.asked.empty() ? dir.path() : dir / c.asked;
  EXPECT_EQ(SiteType::siteType(asked), c.expected) << c.rule;
}

// kNotDeterminable gets a short name for the table below.
const long long kNone = SiteType::kNotDeterminable;

INSTANTIATE_TEST_SUITE_P(
    Rules, SiteTypeTest,
    ::testing::Values(
        Case{"a lone site file tagged APP is an APP site, whatever else lies beside it",
             {{"S.SAM", "APP\r\nLocality\r\n"}, {"a.DAT", ""}, {"b.JRA", ""}},
             "b.JRA",
             Site::kAPP},
        Case{"the tag is read without regard to case", {{"s.sam", "app\n"}}, "", Site::kAPP},
        Case{"the tags 2G, JRA and CIT name their types: 2G", {{"S.SAM", "2G\n"}}, "", Site::k2G},
        Case{
            "the tags 2G, JRA and CIT name their types: JRA", {{"S.SAM", "Jra\n"}}, "", Site::kJRA},
        Case{"the tags 2G, JRA and CIT name their types: CIT",
             {{"S.SAM", "CIT\n"}, {"a.APP", ""}},
             "",
             Site::kCIT},
        Case{"empty lines before the first line are passed over",
             {{"S.SAM", "\r\n\r\n\n2G\r\n"}},
             "",
             Site::k2G},
        Case{"a first line of four or more characters is a locality: a CIT site",
             {{"S.SAM", "Lago Verde\n"}, {"a.DAT", ""}},
             "",
             Site::kCIT},
        Case{"a tag followed by a blank is four characters: a CIT site",
             {{"S.SAM", "APP \n"}},
             "",
             Site::kCIT},
        Case{"GIL is no tag here: with nothing else in the folder, nothing can be told",
             {{"S.SAM", "GIL\n"}},
             "",
             kNone},
        Case{"GIL is no tag here: the counts then decide",
             {{"S.SAM", "GIL\n"}, {"a.JRA", ""}},
             "",
             Site::kJRA},
        Case{"a short first line that is no tag goes on to the counts",
             {{"S.SAM", "XY\n"}, {"a.DAT", ""}},
             "",
             Site::k2G},
        Case{"an empty site file goes on to the item's own name",
             {{"S.SAM", ""}},
             "R1.APP",
             Site::kAPP},
        Case{"two site files are not read: the .DAT files decide",
             {{"A.SAM", "APP\n"}, {"B.SAM", "JRA\n"}, {"1.DAT", ""}, {"2.DAT", ""}, {"3.DAT", ""}},
             "",
             Site::k2G},
        Case{".APP and .JRA files together, no single site file, a folder asked: nothing told",
             {{"a.APP", ""}, {"b.JRA", ""}},
             "",
             kNone},
        Case{".APP and .JRA files together, an item of another name asked: nothing told",
             {{"a.APP", ""}, {"b.JRA", ""}, {"notes.txt", ""}},
             "notes.txt",
             kNone},
        Case{"the item's own name comes before the counts",
             {{"a.APP", ""}, {"b.APP", ""}, {"X.JRA", ""}},
             "X.JRA",
             Site::kJRA},
        Case{"an item named .DAT is a 2G site", {{"a.APP", ""}, {"m.dat", ""}}, "m.dat", Site::k2G},
        Case{"only .APP files: an APP site", {{"a.app", ""}, {"b.APP", ""}}, "", Site::kAPP},
        Case{"only .JRA files: a JRA site", {{"a.JRA", ""}}, "", Site::kJRA},
        Case{"the extension is the last four characters: a name ending DAT without its point "
             "is no .DAT file",
             {{"xDAT", ""}},
             "",
             kNone},
        Case{"an empty folder holds nothing that can be told", {}, "", kNone}));

// A folder named S.SAM cannot be read as a site file, so the a.APP count decides for the folder.
// The absent b.JRA is told by its name.
TEST(SiteTypeFolders, ASiteFileThatCannotBeReadDecidesNothing) {
  TempDir dir;
  fs::create_directory(dir / "S.SAM");
  writeFile(dir / "a.APP", "");
  EXPECT_EQ(SiteType::siteType(dir.path()), Site::kAPP);
  EXPECT_EQ(SiteType::siteType(dir / "b.JRA"), Site::kJRA);
}

// Asking about the folder "site" counts only that folder's a.DAT and not the b.APP beside it.
TEST(SiteTypeFolders, AFolderAskedIsLookedInto) {
  TempDir dir;
  writeFile(dir / "site" / "a.DAT", "");
  writeFile(dir / "b.APP", "");
  EXPECT_EQ(SiteType::siteType(dir / "site"), Site::k2G);
  // A folder named like a data file is not taken for one by its name.
  writeFile(dir / "x.JRA" / "c.APP", "");
  EXPECT_EQ(SiteType::siteType(dir / "x.JRA"), Site::kAPP);
}

// With no folder to look into, only an extension the rules know can give a kind.
TEST(SiteTypeFolders, AnItemOfAMissingFolderCannotBeToldButByItsName) {
  TempDir dir;
  EXPECT_EQ(SiteType::siteType(dir / "gone" / "x.txt"), SiteType::kNotDeterminable);
  EXPECT_EQ(SiteType::siteType(dir / "gone" / "x.jra"), Site::kJRA);
}

TEST(SiteTypeFolders, HostileSiteFilesGiveACodeAndReadOnlyTheirStart) {
  const std::string valid = "APP\r\nLago Verde\r\n 45.2 237.5  12.3\r\nA1\r\n";
  for (const hostile::Content& c : hostile::variants(valid, "APP")) {
    TempDir dir;
    writeFile(dir / "S.SAM", c.bytes);
    // Whatever a damaged file holds, the answer must be one of the known kind codes.
    const long long code = SiteType::siteType(dir.path());
    EXPECT_TRUE(code == Site::kCIT || code == Site::kAPP || code == Site::kJRA ||
                code == Site::k2G || code == SiteType::kNotDeterminable)
        << c.what;
  }
  // A site file of one endless line is a locality: its first characters tell.
  TempDir dir;
  // Five million characters on one line: the first line is longer than any tag, so the site is
  // CIT.
  writeFile(dir / "S.SAM", std::string(5'000'000, 'x'));
  EXPECT_EQ(SiteType::siteType(dir.path()), Site::kCIT);
}

TEST(SiteTypeRealSites, ACitSiteAndA2GFolder) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path data = testsupport::testDataDir();
  // The real sites are asked about both as folders and through one of their files.
  EXPECT_EQ(SiteType::siteType(data / "cit" / "bl9-1"), Site::kCIT);
  EXPECT_EQ(SiteType::siteType(data / "cit" / "bl9-1" / "BL9001-1"), Site::kCIT);
  EXPECT_EQ(SiteType::siteType(data / "2g" / "mn1"), Site::k2G);
  EXPECT_EQ(SiteType::siteType(data / "2g" / "mn1" / "mn001-1a.dat"), Site::k2G);
}

}  // namespace
