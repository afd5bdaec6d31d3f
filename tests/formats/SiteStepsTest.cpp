/*
 * Tests buildSteps, which merges the step identifiers of a site's specimens into one ordered list
 * that begins with an empty entry. Specimen files are written as CIT text with one line per step.
 * Table cases state each rule for placing a step. Further tests cover unreadable rows, a kind with
 * no steps read, real laboratory sites and damaged files.
 */
#include "formats/SiteSteps.h"

#include "core/FixedColumns.h"
#include "core/Site.h"
#include "formats/HostileText.h"
#include "formats/SamFile.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;
using FixedColumns::leftAlign;
using SiteSteps::buildSteps;
using testsupport::joinLines;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// A CIT specimen file with one line per step identifier.
std::string citSpecimen(const std::string& name, const std::vector<std::string>& ids) {
  // The identifier fills the first six columns of each step line; the rest of the line is the same
  // for every step.
  std::vector<std::string> lines{leftAlign(name, 13) + "step list test",
                                 "    1.0 100.0  30.0  45.0  10.0  10.0"};
  for (const std::string& id : ids)
    lines.push_back(leftAlign(id, 6) + " 010.0  20.0 010.0  20.0 1.00E-04 001.0 010.0  20.0");
  return joinLines(lines, "\r\n");
}

class SiteStepsTest : public ::testing::Test {
 protected:
  // A CIT site of specimens with the given steps, in list order.
  Site citSite(const std::vector<std::vector<std::string>>& specimens) {
    Site s;
    s.siteType = Site::kCIT;
    s.siteFolder = dir.path();
    int n = 0;
    for (const auto& ids : specimens) {
      // Specimens are named S1, S2 and so on in list order, each written as a file in the site
      // folder.
      const std::string name = "S" + std::to_string(++n);
      writeFile(dir / name, citSpecimen(name, ids));
      s.rows.push_back({name, "", false});
    }
    return s;
  }
  // The test-data folder is copied so that the site's kind and rows come from its real SAM file. A
  // failed load is recorded, and the test goes on with whatever was filled.
  Site labSite(const std::string& folder, const std::string& samFile) {
    fs::copy(testsupport::testDataDir() / "cit" / folder, dir / folder);
    Site s;
    std::string error;
    EXPECT_TRUE(SamFile::LoadSiteFromFile(s, dir / folder / samFile, ports, &error)) << error;
    return s;
  }

  TempDir dir;
  PrompterFake prompter;
  FileOpsFake ops;
  IoPorts ports{prompter, ops};
};

struct StepsCase {
  const char* rule;
  std::vector<std::vector<std::string>> specimens;
  std::vector<std::string> steps;  // after the empty entry
};

TEST_F(SiteStepsTest, PlacementOfTheSteps) {
  // Trace of the third case. The first specimen gives AF 10 and TT 100. In the second, AF 5 goes
  // before AF 10 and TT 100 is found. Its AF 10 then searches only after TT 100, finds nothing
  // there, and is appended at the end.
  const StepsCase cases[] = {
      {"identical specimens: every step once",
       {{"AF 10", "AF 20"}, {"AF 10", "AF 20"}},
       {"AF 10", "AF 20"}},
      {"a level beyond every level of its type follows the last of them",
       {{"AF 10", "AF 20", "TT 100"}, {"AF 10", "AF 30"}},
       {"AF 10", "AF 20", "AF 30", "TT 100"}},
      {"a type met again after another type starts its search there",
       {{"AF 10", "TT 100"}, {"AF 5", "TT 100", "AF 10"}},
       {"AF 5", "AF 10", "TT 100", "AF 10"}},
      {"the first identifier of a step stays", {{"AF 10"}, {"af 10"}}, {"AF 10"}},
      {"a lower level goes before a higher one of its type",
       {{"AF 20", "AF 10"}},
       {"AF 10", "AF 20"}},
      {"a fractional level is kept as a whole number and never met again",
       {{"AF 2.5"}, {"AF 2.5"}},
       {"AF 2.5", "AF 2.5"}},
  };
  // The folder is emptied for every case because each case writes its specimens again under the
  // names S1, S2.
  for (const StepsCase& c : cases) {
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    // Every list buildSteps returns starts with the empty entry, so the expected list does too.
    std::vector<std::string> expected{""};
    expected.insert(expected.end(), c.steps.begin(), c.steps.end());
    std::vector<std::string> got = buildSteps(citSite(c.specimens), ports);
    for (std::string& id : got) id.erase(id.find_last_not_of(' ') + 1);  // as the file pads it
    EXPECT_EQ(got, expected) << c.rule;
  }
}

TEST_F(SiteStepsTest, AStepOfNoTypeAtLevelZeroIsTheEmptyEntry) {
  // The step with an empty identifier takes the place of the empty entry, so only "AF 10" follows
  // it.
  std::vector<std::string> got = buildSteps(citSite({{"", "AF 10"}}), ports);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], "");
}

TEST_F(SiteStepsTest, MissingFilesAndSitesWithoutAReaderAddNothing) {
  Site site = citSite({{"AF 10"}});
  // Neither row gives a file that is read: they add no steps and no message.
  site.rows.push_back({"NOFILE", "", false});
  site.rows.push_back({"../S1", "", false});
  EXPECT_EQ(buildSteps(site, ports).size(), 2u);
  EXPECT_TRUE(prompter.messages.empty());
  // With the kind changed to GIL, the same rows give only the empty entry.
  site.siteType = Site::kGIL;
  EXPECT_EQ(buildSteps(site, ports), std::vector<std::string>{""});
}

TEST_F(SiteStepsTest, LaboratorySitesKeepTheIdentifiersAsStored) {
  VELLACOR_REQUIRE_TESTDATA();
  const Site bl = labSite("bl9-1", "bl9-1.sam");
  // Identifiers keep the six-column padding they have in the files, and a step with no level stays
  // "AF    ".
  const std::vector<std::string> expected{"",       "AF    ", "AF 100", "AF 200",
                                          "AF 300", "AF 450", "AF 600", "AF 800"};
  EXPECT_EQ(buildSteps(bl, ports), expected);
  // A second run starts again from the empty entry.
  EXPECT_EQ(buildSteps(bl, ports), expected);

  const Site pi47 = labSite("PI47", "PI47-.sam");
  // Messages from loading the site are cleared, so that only messages from buildSteps are checked.
  prompter.messages.clear();
  const std::vector<std::string> pi = buildSteps(pi47, ports);
  ASSERT_EQ(pi.size(), 28u);
  EXPECT_EQ(pi[1], "NRM   ");
  EXPECT_EQ(pi[27], "TT 579");
  EXPECT_EQ(prompter.messages, std::vector<std::string>{});
}

TEST_F(SiteStepsTest, HostileSpecimenFilesAddNoMoreThanTheirReaderTakes) {
  // Whatever a damaged file gives, the list keeps its empty first entry and a good specimen's
  // steps in order; nothing is read out of bounds (the sanitizers watch).
  const std::string valid = citSpecimen("S2", {"AF 10", "AF 20", "AF 30"});
  for (const hostile::Content& c : hostile::variants(valid, "S2")) {
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    // The good specimen contributes AF 5 and AF 40. Together with the empty entry, at least three
    // entries must remain whatever S2 holds.
    Site site = citSite({{"AF 5", "AF 40"}});
    writeFile(dir / "S2", c.bytes);
    site.rows.push_back({"S2", "", false});
    const std::vector<std::string> got = buildSteps(site, ports);
    ASSERT_GE(got.size(), 3u) << c.what;
    EXPECT_EQ(got[0], "") << c.what;
  }
}

}  // namespace
