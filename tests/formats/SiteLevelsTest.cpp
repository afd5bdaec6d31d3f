/*
 * Checks how SiteLevels::LoadSite gathers the steps of a site's specimens into levels. Each test
 * builds a Site and reads it through fake ports, either from copied lab data or from fixed-column
 * lines it writes itself. Slot 0 of a collection's Steps and of each level's SampleSteps is a
 * placeholder, so every index and count starts from 1. Each filed step carries the specimen it
 * came from in its text. The prompter's messages show whether the reader spoke.
 */
#include "formats/SiteLevels.h"

#include "core/FixedColumns.h"
#include "core/Sample.h"
#include "core/Site.h"
#include "formats/HostileText.h"
#include "formats/JraFile.h"
#include "formats/SamFile.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using FixedColumns::leftAlign;
using FixedColumns::rightAlign;
using SiteLevels::LoadSite;
using testsupport::joinLines;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Overwrites in place from a 1-based column without changing the line's length; for example
// put(header, 16, rightAlign("1", 6)) writes "     1" over indices 15 to 20.
void put(std::string& line, std::size_t column, const std::string& text) {
  line.replace(column - 1, text.size(), text);
}

// A GIL specimen's header line (key 16-21, bedding 53-63, name 99-120) and one step line.
std::vector<std::string> gilSpecimen(const std::string& key, const std::string& name) {
  // The header is 120 wide so that the 22-character name starting at column 99 ends exactly at
  // 120; the step line's time at 93 likewise ends at column 100.
  std::string header(120, ' ');
  put(header, 16, rightAlign(key, 6));
  put(header, 53, rightAlign("90", 5));
  put(header, 59, rightAlign("30", 5));
  put(header, 64, rightAlign("8", 4));
  put(header, 69, rightAlign("10", 5));
  put(header, 75, rightAlign("30", 5));
  put(header, 99, leftAlign(name, 22));
  std::string step(100, ' ');
  put(step, 16, rightAlign(key, 6));
  put(step, 25, rightAlign("10", 6));
  put(step, 31, rightAlign("20", 6));
  put(step, 64, rightAlign("1.5E-4", 9));
  put(step, 78, leftAlign("NRM", 5));
  put(step, 93, leftAlign("10:00:00", 8));
  return {header, step};
}

// A JRA line (name 1-10, identifier 11-18, components, exponent, core azimuth and dip, bedding).
std::string jraLine(const std::string& name, const std::string& id) {
  // The fields are 10, 8, 6, 6, 6, 4, 5, 3, 4 and 5 characters wide, which makes a line of 57
  // characters.
  return leftAlign(name, 10) + leftAlign(id, 8) + rightAlign("1", 6) + rightAlign("2", 6) +
         rightAlign("3", 6) + rightAlign("0", 4) + rightAlign("45", 5) + rightAlign("10", 3) +
         rightAlign("120", 4) + rightAlign("30", 5);
}

class SiteLevelsTest : public ::testing::Test {
 protected:
  // The lab folder is copied into the temporary folder so that a test can delete specimens without
  // touching the test data. The loader's messages are cleared so that a test sees only what
  // LoadSite showed.
  Site labSite(const std::string& folder, const std::string& samFile) {
    fs::copy(testsupport::testDataDir() / "cit" / folder, dir / folder);
    Site s;
    std::string error;
    EXPECT_TRUE(SamFile::LoadSiteFromFile(s, dir / folder / samFile, ports, &error)) << error;
    prompter.messages.clear();
    return s;
  }
  // The search starts at 1 to pass over the placeholder; it gives null when no level has that
  // identifier.
  static const LocDemagLevel* levelNamed(const SiteLevels::Collection& c, const std::string& id) {
    for (std::size_t i = 1; i < c.Steps.size(); ++i)
      if (c.Steps[i].ID == id) return &c.Steps[i];
    return nullptr;
  }

  TempDir dir;
  PrompterFake prompter;
  FileOpsFake ops;
  IoPorts ports{prompter, ops};
};

TEST_F(SiteLevelsTest, AnAlternatingFieldSiteGivesOneLevelPerStep) {
  VELLACOR_REQUIRE_TESTDATA();
  const Site site = labSite("bl9-1", "bl9-1.sam");
  const SiteLevels::Collection c = LoadSite(site, ports);
  EXPECT_EQ(c.numSamples, 9);
  ASSERT_EQ(c.Steps.size(), 8u);  // the placeholder and seven levels
  EXPECT_EQ(c.Steps[1].ID, "AF    ");
  EXPECT_EQ(c.Steps[7].ID, "AF 800");
  for (std::size_t i = 1; i < c.Steps.size(); ++i) {
    ASSERT_EQ(c.Steps[i].SampleSteps.size(), 10u) << c.Steps[i].ID;  // nine steps after index 0
    // In the order of the site list, each labelled with its specimen.
    EXPECT_EQ(c.Steps[i].SampleSteps[1]->text, "BL9001-1");
    EXPECT_EQ(c.Steps[i].SampleSteps[9]->text, "BL9009-1");
  }
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SiteLevelsTest, AThermalSiteGivesItsLevelsInOrder) {
  VELLACOR_REQUIRE_TESTDATA();
  // Twenty-eight entries means the placeholder and 27 levels.
  const SiteLevels::Collection c = LoadSite(labSite("PI47", "PI47-.sam"), ports);
  EXPECT_EQ(c.numSamples, 9);
  ASSERT_EQ(c.Steps.size(), 28u);
  EXPECT_EQ(c.Steps[1].ID, "NRM   ");
  const LocDemagLevel* tt560 = levelNamed(c, "TT 560");
  ASSERT_NE(tt560, nullptr);
  // Twenty entries from nine specimens means this level holds 19 steps, more than one per
  // specimen.
  EXPECT_EQ(tt560->SampleSteps.size(), 20u);  // 19 steps
  // Only neighbouring levels of the same type must rise; nothing is checked where the type
  // changes.
  for (std::size_t i = 2; i < c.Steps.size(); ++i) {
    if (c.Steps[i].type == c.Steps[i - 1].type) {
      EXPECT_GT(c.Steps[i].level, c.Steps[i - 1].level) << c.Steps[i].ID;
    }
  }
}

TEST_F(SiteLevelsTest, ASpecimenNotReadStillCounts) {
  VELLACOR_REQUIRE_TESTDATA();
  Site site = labSite("bl9-1", "bl9-1.sam");
  // With one specimen file deleted, each level holds eight steps. With one row added, ten rows are
  // counted.
  fs::remove(dir / "bl9-1" / "BL9002-1");
  site.rows.push_back({"../bl9-1.sam", "", false});  // names nothing in the site's folder
  const SiteLevels::Collection c = LoadSite(site, ports);
  EXPECT_EQ(c.numSamples, 10);
  EXPECT_EQ(c.Steps[1].SampleSteps.size(), 9u);  // eight steps
  // A kind of site without a reader gives no level.
  site.siteType = 3;
  // A kind of site with no reader still counts its rows but gives only the placeholder.
  const SiteLevels::Collection none = LoadSite(site, ports);
  EXPECT_EQ(none.Steps.size(), 1u);
  EXPECT_EQ(none.numSamples, 10);
}

// A row whose name is no specimen file of the site's folder (a missing file, a folder, a name
// that leaves the folder) is passed over without a word, and counted all the same.
TEST_F(SiteLevelsTest, ARowWithoutASpecimenFileIsSkippedSilently) {
  VELLACOR_REQUIRE_TESTDATA();
  Site site = labSite("bl9-1", "bl9-1.sam");
  const SiteLevels::Collection whole = LoadSite(site, ports);
  fs::create_directory(dir / "bl9-1" / "FOLDER");
  // The extra names are a file that does not exist, a folder, a path that leaves the folder and
  // comes back, and an empty name. Each is counted, so the total is nine plus four.
  for (const char* name : {"MISSING", "FOLDER", "../bl9-1/BL9001-1", ""})
    site.rows.push_back({name, "", false});
  const SiteLevels::Collection c = LoadSite(site, ports);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(c.numSamples, whole.numSamples + 4);
  ASSERT_EQ(c.Steps.size(), whole.Steps.size());
  for (std::size_t i = 1; i < c.Steps.size(); ++i)
    EXPECT_EQ(c.Steps[i].SampleSteps.size(), whole.Steps[i].SampleSteps.size()) << i;
}

TEST_F(SiteLevelsTest, AGilSiteIsReadByName) {
  // Both specimens go into one GIL file, each as a header and a step, and the rows find them by
  // the name field.
  std::vector<std::string> lines = gilSpecimen("1", "Pine Ridge 1");
  for (const std::string& l : gilSpecimen("2", "Pine Ridge 2")) lines.push_back(l);
  writeFile(dir / "SITE.GIL", joinLines(lines));
  Site site;
  site.siteType = Site::kGIL;
  site.siteFolder = dir.path();
  site.siteFile = dir / "SITE.GIL";
  site.rows = {{"Pine Ridge 1", "", false}, {"Pine Ridge 2", "", false}};
  const SiteLevels::Collection c = LoadSite(site, ports);
  // Both step lines are NRM steps, so there is one level holding the placeholder and two steps.
  ASSERT_EQ(c.Steps.size(), 2u);
  ASSERT_EQ(c.Steps[1].SampleSteps.size(), 3u);
  EXPECT_EQ(c.Steps[1].SampleSteps[1]->text, "Pine Ridge 1");
  EXPECT_EQ(c.Steps[1].SampleSteps[2]->text, "Pine Ridge 2");
}

TEST_F(SiteLevelsTest, SpecimensAreReadWithTheSitesDeclination) {
  // As the sample list window reads them, so that both windows show the same directions.
  writeFile(dir / "SITE.JRA", joinLines({jraLine("S1", "NRM"), jraLine("S1", "AF 10")}));
  Site site;
  site.siteType = Site::kJRA;
  site.siteFolder = dir.path();
  site.siteFile = dir / "SITE.JRA";
  site.magdec = 10;
  site.rows = {{"S1", "", false}};
  const SiteLevels::Collection c = LoadSite(site, ports);
  // The two JRA lines give NRM and AF 10, which are two levels plus the placeholder.
  ASSERT_EQ(c.Steps.size(), 3u);

  // The first sample is read with the site's declination and the second without it. Matching the
  // first, while differing from the second by more than a degree, shows that LoadSite applied the
  // site's value of 10.
  Sample asListed;
  asListed.magdec = 10;
  ASSERT_TRUE(JraFile::loadMultiJRA(asListed, site.siteFile, "S1", ports));
  Sample without;
  ASSERT_TRUE(JraFile::loadMultiJRA(without, site.siteFile, "S1", ports));
  const demagStep& filed = *c.Steps[1].SampleSteps[1];
  EXPECT_NEAR(filed.geoDec, asListed.measure[1]->geoDec, 1e-9);
  EXPECT_GT(std::abs(filed.geoDec - without.measure[1]->geoDec), 1.0);
}

TEST_F(SiteLevelsTest, HostileSpecimenFilesAreFiledOrSkippedWhole) {
  // Whatever a damaged file gives, every level keeps the good specimen's step and each filed
  // step is labelled with its own specimen.
  const std::string good =
      joinLines({leftAlign("S1", 13) + "good", "    1.0 100.0  30.0  45.0  10.0  10.0",
                 "AF 10  010.0  20.0 010.0  20.0 1.00E-04 001.0 010.0  20.0"},
                "\r\n");
  // S1 is rewritten for each variant, so only S2 changes. Both rows must still be counted even
  // when S2 cannot be read.
  for (const hostile::Content& c : hostile::variants(good, "S2")) {
    writeFile(dir / "S1", good);
    writeFile(dir / "S2", c.bytes);
    Site site;
    site.siteType = Site::kCIT;
    site.siteFolder = dir.path();
    site.rows = {{"S1", "", false}, {"S2", "", false}};
    const SiteLevels::Collection col = LoadSite(site, ports);
    EXPECT_EQ(col.numSamples, 2) << c.what;
    ASSERT_GE(col.Steps.size(), 2u) << c.what;
    // The test fails unless at least one level holds the good specimen's step.
    bool goodFiled = false;
    for (std::size_t i = 1; i < col.Steps.size(); ++i)
      for (std::size_t k = 1; k < col.Steps[i].SampleSteps.size(); ++k) {
        const std::string& label = col.Steps[i].SampleSteps[k]->text;
        EXPECT_TRUE(label == "S1" || label == "S2") << c.what;
        goodFiled = goodFiled || label == "S1";
      }
    EXPECT_TRUE(goodFiled) << c.what;
  }
}

}  // namespace
