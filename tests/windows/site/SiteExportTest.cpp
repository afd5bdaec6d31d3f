// File > Export... of the site window: enabled for every site, it writes the specimens in the
// order the list shows them and tells the user when the chosen file cannot be written.
#include "dialogs/ExportDialogScript.h"
#include "windows/site/SiteWindowTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace sitetest;
using exporttest::saveAs;
using exporttest::tickAndExport;
using testsupport::readFile;
using testsupport::splitLines;

namespace {

// A CIT site of one specimen with its mean bedding, so that nothing is computed.
std::vector<std::string> quarry() {
  return {"CIT", "Quarry by the road", " 44.2 238.7  15.5             32.3  24.3",
          "Q1                       1.5     "};
}

class SiteExportTest : public SiteWindowTest {
 protected:
  void SetUp() override {
    SiteWindowTest::SetUp();
    exporttest::dropSharedExportDialog();
  }
  void TearDown() override {
    exporttest::dropSharedExportDialog();
    SiteWindowTest::TearDown();
  }
  bool exportEnabled() {
    app->EnableMenuItems();
    return MenuItems::FileExport()->isEnabled();
  }
  static bool exportFrom(SiteWindow& w) {
    const std::optional<bool> answered = w.menuHandlers().call("FileExport");
    EXPECT_TRUE(answered.has_value()) << "the site window answers Export...";
    return answered.value_or(false);
  }
};

TEST_F(SiteExportTest, ExportIsOfferedForEveryKindOfSite) {
  SiteWindow* cit = open(writeSite("Q.SAM", quarry()));
  EXPECT_TRUE(exportEnabled());
  cit->site().siteType = Site::kGIL;
  EXPECT_TRUE(exportEnabled());
}

TEST_F(SiteExportTest, WritesTheSpecimensInTheOrderTheListShows) {
  VELLACOR_REQUIRE_TESTDATA();
  SiteWindow* w = open(copyTestSite("bl9-1") / "bl9-1.sam");
  w->sortList(0, true);  // BL9009-1 first
  scripted.messages.clear();
  const fs::path out = dir / "out.txt";
  dialogtest::ScriptedRuns runs{{tickAndExport({"Sample Name", "Demag Level"}), saveAs(out)}};
  EXPECT_TRUE(exportFrom(*w));
  const std::vector<std::string> lines = splitLines(readFile(out));
  ASSERT_EQ(lines.size(), 1u + 9 * 7);
  EXPECT_EQ(lines[0], "Sample_Name\tDemag_Level\t");
  EXPECT_EQ(lines[1], "BL9009-1\t0\t");
  EXPECT_EQ(lines[63], "BL9001-1\t800\t");
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(SiteExportTest, TellsTheUserWhenTheFileCannotBeWritten) {
  VELLACOR_REQUIRE_TESTDATA();
  SiteWindow* w = open(copyTestSite("bl9-1") / "bl9-1.sam");
  scripted.messages.clear();
  fileOps.failing = {"create"};
  dialogtest::ScriptedRuns runs{{tickAndExport({"Sample Name"}), saveAs(dir / "out.txt")}};
  EXPECT_FALSE(exportFrom(*w));
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"Couldn't write to selected file named out.txt"});
  EXPECT_FALSE(fs::exists(dir / "out.txt"));
}

TEST_F(SiteExportTest, ACancelledDialogWritesNothing) {
  SiteWindow* w = open(writeSite("Q.SAM", quarry()));
  scripted.messages.clear();
  dialogtest::ScriptedRuns runs{{exporttest::pressCancel()}};
  EXPECT_FALSE(exportFrom(*w));
  EXPECT_TRUE(fileOps.calls.empty());
  EXPECT_TRUE(scripted.messages.empty());
}

}  // namespace
