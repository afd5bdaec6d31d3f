// File > Export... of the site window: enabled for every site, it writes the specimens in the
// order the list shows them, each as its own window exports it, and tells the user when the
// chosen file cannot be written or a specimen could not be read.
#include "dialogs/ExportDialogScript.h"
#include "windows/site/LabSiteFiles.h"
#include "windows/site/SiteWindowTestSupport.h"

#include <QAbstractItemModel>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace sitetest;
using exporttest::saveAs;
using exporttest::tickAndExport;
using testsupport::readFile;
using testsupport::splitLines;
using testsupport::writeFile;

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
  static bool exportFrom(VellWindow& w) {
    const std::optional<bool> answered = w.menuHandlers().call("FileExport");
    EXPECT_TRUE(answered.has_value()) << "the window answers Export...";
    return answered.value_or(false);
  }
  // Types the text over the level of the named specimen's row, as the user does in the
  // locality editing mode.
  static void typeLevel(SiteWindow& w, const QString& name, const QString& level) {
    QTreeView* list = w.SiteList();
    QAbstractItemModel* m = list->model();
    for (int row = 0; row < m->rowCount(); ++row) {
      if (m->index(row, 0).data().toString() != name) continue;
      const QModelIndex cell = m->index(row, 1);
      list->setCurrentIndex(cell);
      list->edit(cell);
      for (QLineEdit* e : list->findChildren<QLineEdit*>()) {
        if (!e->isVisible()) continue;
        e->selectAll();
        QTest::keyClicks(e, level);
        return;
      }
      ADD_FAILURE() << "no editor opens on the level of " << name.toStdString();
      return;
    }
    ADD_FAILURE() << "no row " << name.toStdString();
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

// A laboratory site read from its data file, which names two specimens.
struct LabSite {
  const char* kind;
  // Writes the site's files into the folder; the file the site is opened at.
  std::function<fs::path(const fs::path& folder)> write;
  std::function<bool(SiteWindow&, const QString&)> read;
  QString first;
  QString second;
  std::string samName;  // the site file a save writes
  // The names the export writes, and the levels the specimens' windows show after the user
  // typed 12.5 and -3.25.
  std::string firstName;
  std::string secondName;
  std::string firstLevel;
  std::string secondLevel;
};

fs::path writeLines(const fs::path& file, const std::vector<std::string>& lines) {
  testsupport::writeFile(file, testsupport::joinLines(lines, "\r\n"));
  return file;
}

std::vector<LabSite> labSites() {
  using namespace labsite;
  return {
      // 2G, JRA and GIL files give no level a reader takes: the site list's is the specimen's.
      {"2G",
       [](const fs::path& folder) {
         fs::copy(twog::realFile("mn1"), folder, fs::copy_options::recursive);
         return folder / "mn001-1a.dat";
       },
       [](SiteWindow& w, const QString& f) { return w.Load2GSite(f); }, "mn001-1a.dat",
       "mn004-2b.dat", "mn0.SAM", "mn001-1a", "mn004-2b", "12.5", "-3.25"},
      {"JRA",
       [](const fs::path& folder) {
         return writeLines(folder / "X.JRA",
                           {jraLine("S1"), jraLine("S1", "AF 10"), jraLine("S2")});
       },
       [](SiteWindow& w, const QString& f) { return w.LoadJRAsiteFromFile(f); }, "S1", "S2",
       "X.SAM", "S1", "S2", "12.5", "-3.25"},
      {"GIL",
       [](const fs::path& folder) {
         return writeLines(folder / "X.GIL", {gilHeader("1", "S1", "   7.5"), gilStep("1"),
                                              gilHeader("2", "S2"), gilStep("2")});
       },
       [](SiteWindow& w, const QString& f) { return w.LoadGILsiteFromFile(f); }, "S1", "S2",
       "X.SAM", "S1", "S2", "12.5", "-3.25"},
      // An APP specimen keeps its file's level, in its window and so in the export.
      {"APP",
       [](const fs::path& folder) {
         return writeLines(folder / "X.APP",
                           {appSiteLine("Loc", "1", "2", "3"), appHeader("S1", "    7.5"),
                            appStep("S1"), appHeader("S2", "    2.0"), appStep("S2")});
       },
       [](SiteWindow& w, const QString& f) { return w.LoadAppSiteFromFile(f); }, "S1", "S2",
       "X.SAM", "S1", "S2", "7.5", "2"},
  };
}

// Levels typed into the list of a laboratory site, the site saved and opened again through its
// site file: the site's export writes each specimen's level as the specimen's window holds it,
// the same line the specimen's own export writes.
TEST_F(SiteExportTest, ALaboratorySiteExportsTheLevelsItsSpecimensWindowsShow) {
  for (const LabSite& k : labSites()) {
    SCOPED_TRACE(k.kind);
    if (std::string(k.kind) == "2G" && testsupport::testDataDir().empty()) continue;
    testsupport::TempDir folder;
    auto* read = new SiteWindow;
    ASSERT_TRUE(k.read(*read, toQString(k.write(folder.path()))));
    ASSERT_EQ(read->menuHandlers().call("EditSample"), std::optional<bool>(true));
    typeLevel(*read, k.first, "12.5");
    typeLevel(*read, k.second, "-3.25");
    ASSERT_EQ(read->menuHandlers().call("EditSample"), std::optional<bool>(true));
    ASSERT_EQ(read->menuHandlers().call("FileSaveAs"), std::optional<bool>(true));
    shelltest::closeAllWindows();

    SiteWindow* w = open(folder / k.samName);
    EXPECT_EQ(w->site().StratLevelOf(k.first.toStdString()), 12.5) << "the list holds the level";
    scripted.messages.clear();
    const fs::path siteOut = folder / "site.txt";
    {
      dialogtest::ScriptedRuns runs{
          {tickAndExport({"Sample Name", "Strat Level"}), saveAs(siteOut)}};
      EXPECT_TRUE(exportFrom(*w));
    }
    const std::vector<std::string> lines = splitLines(readFile(siteOut));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Sample_Name\tStratigraphic_Level\t");
    const std::string firstLine = k.firstName + "\t" + k.firstLevel + "\t";
    const std::string secondLine = k.secondName + "\t" + k.secondLevel + "\t";
    EXPECT_THAT(lines, ::testing::Contains(firstLine));
    EXPECT_THAT(lines, ::testing::Contains(secondLine));

    // The specimen's own export, the dialog keeping the fields chosen: the same line.
    VellWindow* specimen = w->OpenSampleWindow(k.first);
    ASSERT_NE(specimen, nullptr);
    const fs::path ownOut = folder / "own.txt";
    {
      dialogtest::ScriptedRuns runs{{tickAndExport({}), saveAs(ownOut)}};
      EXPECT_TRUE(exportFrom(*specimen));
    }
    EXPECT_EQ(splitLines(readFile(ownOut)), (std::vector<std::string>{lines[0], firstLine}));
    EXPECT_TRUE(scripted.messages.empty());
    shelltest::closeAllWindows();
  }
}

// A 2G file pads its comment field with NULs (mn1's are NULs alone; Molina's ton1ab reads
// "outside of Tonala  fol granite", then a NUL and bytes of an older comment). The site's
// export and the specimen's own write the comment as it reads, up to its first NUL, and no NUL
// at all; a save of the specimen afterwards writes the field's bytes back as the file had them.
TEST_F(SiteExportTest, A2GCommentIsExportedAsItReadsAndSavedAsItWas) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = dir / "twog";
  fs::create_directories(folder);
  fs::copy_file(twog::realFile("Molina/ton1ab.dat"), folder / "ton1ab.dat");
  fs::copy_file(twog::realFile("mn1/mn001-1a.dat"), folder / "mn001-1a.dat");
  const std::string original = readFile(folder / "ton1ab.dat");
  auto* w = new SiteWindow;
  ASSERT_TRUE(w->Load2GSite(toQString(folder / "ton1ab.dat")));
  scripted.messages.clear();

  const fs::path siteOut = dir / "site.txt";
  {
    dialogtest::ScriptedRuns runs{{tickAndExport({"Sample Name", "Comment"}), saveAs(siteOut)}};
    EXPECT_TRUE(exportFrom(*w));
  }
  const std::string written = readFile(siteOut);
  EXPECT_EQ(written.find('\0'), std::string::npos) << "no NUL in any line";
  EXPECT_EQ(splitLines(written),
            (std::vector<std::string>{"Sample_Name\tComment\t", "mn001-1a\t\t",
                                      "ton1ab\toutside of Tonala  fol granite\t"}));

  VellWindow* specimen = w->OpenSampleWindow("ton1ab.dat");
  ASSERT_NE(specimen, nullptr);
  const fs::path ownOut = dir / "own.txt";
  {
    dialogtest::ScriptedRuns runs{{tickAndExport({}), saveAs(ownOut)}};
    EXPECT_TRUE(exportFrom(*specimen));
  }
  EXPECT_EQ(splitLines(readFile(ownOut)),
            (std::vector<std::string>{"Sample_Name\tComment\t",
                                      "ton1ab\toutside of Tonala  fol granite\t"}));

  // The comment field: 56 bytes from 40 bytes into the fixed header, which follows the two
  // counted blocks (3 and 2 bytes long in this file) and their five words.
  const std::size_t comment = 10 + 3 + 2 + 40;
  ASSERT_EQ(specimen->menuHandlers().call("FileSaveAs"), std::optional<bool>(true));
  const std::string saved = readFile(folder / "ton1ab.dat");
  ASSERT_GE(saved.size(), comment + 56);
  EXPECT_EQ(saved.substr(comment, 56), original.substr(comment, 56));
  EXPECT_TRUE(scripted.messages.empty());
}

// A copy of mn1 with mn010-1a.dat cut to 60 bytes: the export writes the other specimens and
// then tells, in one message, that mn010-1a.dat was left out and why, in the words its window
// uses when it cannot open it.
TEST_F(SiteExportTest, ASpecimenThatCannotBeReadIsNamedAfterTheExport) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = dir / "mn1";
  fs::copy(twog::realFile("mn1"), folder);
  writeFile(folder / "mn010-1a.dat", readFile(folder / "mn010-1a.dat").substr(0, 60));
  auto* w = new SiteWindow;
  ASSERT_TRUE(w->Load2GSite(toQString(folder / "mn001-1a.dat")));
  scripted.messages.clear();

  // What the specimen's window says of it.
  EXPECT_EQ(w->OpenSampleWindow("mn010-1a.dat"), nullptr);
  ASSERT_EQ(scripted.messages.size(), 1u);
  const std::string windowSays = scripted.messages.front();
  EXPECT_EQ(windowSays.rfind("Cannot read mn010-1a.dat: ", 0), 0u) << windowSays;
  scripted.messages.clear();

  const fs::path out = dir / "out.txt";
  {
    dialogtest::ScriptedRuns runs{{tickAndExport({"Sample Name"}), saveAs(out)}};
    EXPECT_TRUE(exportFrom(*w)) << "the file is written";
  }
  EXPECT_EQ(splitLines(readFile(out)),
            (std::vector<std::string>{"Sample_Name\t", "mn001-1a\t", "mn004-2b\t", "mn008-2b\t",
                                      "mn014-1b\t", "mn017-1b\t"}));
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"1 specimen could not be read and is not in the export:\r" +
                                     windowSays});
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
