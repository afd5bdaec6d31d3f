// File > Export... of a specimen and of a site through the shared export dialog: what the
// dialog's answer writes, which earlier file is trashed or replaced, and what the user is told
// when the file cannot be written.
#include "ExportDialogScript.h"
#include "core/Sample.h"
#include "core/Site.h"
#include "dialogs/SpecimenDataExport.h"
#include "formats/CitFile.h"
#include "formats/SamFile.h"
#include "support/FileOpsFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>

#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using exporttest::pressCancel;
using exporttest::saveAs;
using exporttest::tickAndExport;
using testsupport::readFile;
using testsupport::splitLines;
using testsupport::writeFile;

namespace {

enum Row { kTab = 0, kSpace = 1, kComma = 2 };

// A copy of the bl9-1 site and its first specimen, BL9001-1 (seven AF steps).
class SpecimenExportTest : public ::testing::Test {
 protected:
  // The shared export dialog keeps its ticks and row between runs (see the last test), so it is
  // dropped before each test to start from nothing.
  void SetUp() override {
    exporttest::dropSharedExportDialog();
    VELLACOR_REQUIRE_TESTDATA();
    // All file work of the export goes through this fake, which records its calls and moves
    // trashed files into the fixture's trash folder.
    setFileOps(&ops);
    // The test data is copied into the temporary folder so exports and trashing never touch the
    // originals.
    fs::copy(testsupport::testDataDir() / "cit" / "bl9-1", dir / "bl9-1");
    PrompterFake quiet;
    FileOpsFake plain;
    // Loading uses its own prompter and file ops, so nothing it does appears in ops.calls or
    // prompter.messages.
    IoPorts ports{quiet, plain};
    std::string error;
    ASSERT_TRUE(SamFile::LoadSiteFromFile(site, dir / "bl9-1" / "bl9-1.sam", ports, &error))
        << error;
    ASSERT_TRUE(CitFile::load(specimen, dir / "bl9-1" / "BL9001-1", ports, &error)) << error;
  }
  // Dropping the dialog and unsetting the file ops here means nothing left set by a test reaches
  // ops after the fixture, and ops with it, is destroyed.
  void TearDown() override {
    exporttest::dropSharedExportDialog();
    setFileOps(nullptr);
  }

  // Exports the specimen with the boxes ticked in this showing.
  bool exportSpecimen(const std::vector<QString>& tick, int row, const fs::path& file) {
    // The scripted answers run in the order the dialogs open: first the export dialog's ticks and
    // row, then the save dialog's file name.
    dialogtest::ScriptedRuns runs{{tickAndExport(tick, row), saveAs(file)}};
    // The last argument is the folder the save dialog starts in, as the next test checks.
    return SpecimenDataExport::exportSpecimen(specimen, site, nullptr, dir / "bl9-1");
  }

  dialogtest::ScopedPrompter prompter;
  testsupport::TempDir dir;
  testsupport::TempDir trash;
  // Members are built in declaration order, so trash must stay declared before ops, which takes
  // its path; out likewise follows dir.
  FileOpsFake ops{trash.path()};
  Site site;
  Sample specimen;
  fs::path out = dir / "out.txt";
};

TEST_F(SpecimenExportTest, TheChosenFieldsOfTheOneSpecimen) {
  struct Case {
    const char* rule;
    std::vector<QString> tick;
    int row;
    std::vector<std::string> lines;  // those checked, from the first
    std::size_t count;
  };
  // count is every line of the file, header included; lines checks only the first few. "No box"
  // still writes a header and one specimen line, both empty apart from the delimiters.
  const Case cases[] = {
      {"no box: an empty header and one empty line", {}, kTab, {"", ""}, 2},
      {"step fields: one line per measured step, the origin step left out",
       {"Demag Type", "Demag Level"},
       kComma,
       {"Demag_Type,Demag_Level,", "AF,0,", "AF,100,"},
       8},
      {"specimen fields come before step fields whatever the order of ticking",
       {"Geogr. Declination", "Bedding Dip"},
       kComma,
       {"Bedding_Dip,Geogr._Declination,"},
       8},
      {"every line ends with the delimiter, a blank too",
       {"Sample Name"},
       kSpace,
       {"Sample_Name ", "BL9001-1 "},
       2},
  };
  for (const Case& c : cases) {
    exporttest::dropSharedExportDialog();  // each case ticks from nothing
    ASSERT_TRUE(exportSpecimen(c.tick, c.row, out)) << c.rule;
    const std::vector<std::string> lines = splitLines(readFile(out));
    ASSERT_EQ(lines.size(), c.count) << c.rule;
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]) << c.rule;
  }
  // After the loop, out holds the last case's export, the space-delimited one, so its final line
  // is the specimen's name and a blank.
  EXPECT_EQ(splitLines(readFile(out)).back(), "BL9001-1 ");
  EXPECT_TRUE(prompter.messages.empty());
}

// The save dialog starts where the specimen's file lies, proposing "Export File"; a site's
// export starts in the site's folder.
TEST_F(SpecimenExportTest, TheSaveDialogStartsBesideTheExportedFiles) {
  // The specimen's folder differs from the site's, so each case proves the save dialog follows its
  // own starting folder.
  const fs::path specimenFolder = dir / "elsewhere";
  fs::create_directories(specimenFolder);
  site.siteFolder = dir / "bl9-1";
  struct Case {
    const char* what;
    std::function<bool()> run;
    fs::path folder;
  } cases[] = {
      {"a specimen",
       [&] { return SpecimenDataExport::exportSpecimen(specimen, site, nullptr, specimenFolder); },
       specimenFolder},
      {"a site", [&] { return SpecimenDataExport::exportSite(site, nullptr); }, site.siteFolder},
  };
  for (const Case& c : cases) {
    QString startedIn, proposed;
    // A failed ASSERT_NE inside this lambda returns only from the lambda; the save is then skipped
    // and the EXPECTs below report the empty strings.
    dialogtest::ScriptedRuns runs{{tickAndExport({"Sample Name"}), [&](QDialog& s) {
                                     auto* save = qobject_cast<QFileDialog*>(&s);
                                     ASSERT_NE(save, nullptr);
                                     // Both sides are cleaned so a trailing separator or "." part
                                     // cannot make equal folders differ.
                                     startedIn = QDir::cleanPath(save->directory().absolutePath());
                                     // value(0) gives an empty string when nothing is selected,
                                     // rather than reading past the list.
                                     proposed = save->selectedFiles().value(0);
                                     saveAs(out)(s);
                                   }}};
    EXPECT_TRUE(c.run()) << c.what;
    EXPECT_EQ(startedIn, QDir::cleanPath(toQString(c.folder))) << c.what;
    EXPECT_EQ(proposed, toQString(c.folder / "Export File")) << c.what;
  }
}

TEST_F(SpecimenExportTest, AnEarlierFileIsReplacedNotTrashed) {
  // The earlier file is longer, so any leftover tail would show in the comparison below.
  writeFile(out, "an earlier export, longer than the new one\nwith a second line\n");
  ASSERT_TRUE(exportSpecimen({"Sample Name"}, kTab, out));
  EXPECT_EQ(readFile(out), "Sample_Name\t\nBL9001-1\t\n");
  // rfind(prefix, 0) == 0 is a prefix test; no recorded call may start with "trash".
  for (const std::string& call : ops.calls) EXPECT_NE(call.rfind("trash", 0), 0u) << call;
}

TEST_F(SpecimenExportTest, AFileThatCannotBeCreatedIsReported) {
  const fs::path gone = dir / "gone";
  fs::create_directory(gone);
  dialogtest::ScriptedRuns runs{{tickAndExport({"Sample Name"}), [&](QDialog& save) {
                                   saveAs(gone / "out.txt")(save);
                                   fs::remove_all(gone);  // the folder goes before the writing
                                 }}};
  // The report names only the file, not its folder.
  EXPECT_FALSE(SpecimenDataExport::exportSpecimen(specimen, site, nullptr, dir / "bl9-1"));
  EXPECT_EQ(prompter.messages,
            std::vector<std::string>{"Couldn't write to selected file named out.txt"});
  EXPECT_FALSE(fs::exists(gone));
}

TEST_F(SpecimenExportTest, AFailureWhileWritingIsReportedWithItsReason) {
  // The fake fails the write after three lines; the text after the colon in the message is the
  // reason the fake gives.
  ops.failing = {"write"};
  ops.writeLinesBeforeFailing = 3;
  EXPECT_FALSE(exportSpecimen({"Moment"}, kTab, out));
  EXPECT_EQ(prompter.messages,
            std::vector<std::string>{"Couldn't write to selected file named out.txt: disk full"});
  EXPECT_FALSE(fs::exists(out)) << "no partial file";
}

TEST_F(SpecimenExportTest, CancelWritesNothingAndKeepsAnEarlierExport) {
  ASSERT_TRUE(exportSpecimen({"Sample Name"}, kTab, out));
  const std::string earlier = readFile(out);
  // Calls of the first, successful export are cleared so only the cancelled runs are checked.
  ops.calls.clear();
  // One pressCancel answers the first dialog of each export, specimen then site.
  dialogtest::ScriptedRuns runs{{pressCancel(), pressCancel()}};
  EXPECT_FALSE(SpecimenDataExport::exportSpecimen(specimen, site, nullptr, dir / "bl9-1"));
  EXPECT_FALSE(SpecimenDataExport::exportSite(site, nullptr));
  EXPECT_EQ(readFile(out), earlier);
  EXPECT_TRUE(ops.calls.empty());
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SpecimenExportTest, TheSiteExportTrashesAnEarlierFileAndWritesEverySpecimen) {
  writeFile(out, "the earlier export\n");
  dialogtest::ScriptedRuns runs{{tickAndExport({"Sample Name", "Demag Level"}), saveAs(out)}};
  EXPECT_TRUE(SpecimenDataExport::exportSite(site, nullptr));
  // The trashed file keeps its name inside the fake's trash folder.
  EXPECT_EQ(readFile(trash / "out.txt"), "the earlier export\n");
  const std::vector<std::string> lines = splitLines(readFile(out));
  // One header plus 63 step lines across all the site's specimens; lines[1] is the first
  // specimen's first step and lines[63] the last specimen's last.
  ASSERT_EQ(lines.size(), 1u + 63);
  EXPECT_EQ(lines[0], "Sample_Name\tDemag_Level\t");
  EXPECT_EQ(lines[1], "BL9001-1\t0\t");
  EXPECT_EQ(lines[63], "BL9009-1\t800\t");
}

TEST_F(SpecimenExportTest, WithoutATrashTheSiteExportKeepsTheEarlierFileAndSaysWhy) {
  // Built without a trash folder, so the site export cannot trash the earlier file.
  FileOpsFake noTrash;
  setFileOps(&noTrash);
  writeFile(out, "the earlier export\n");
  dialogtest::ScriptedRuns runs{{tickAndExport({"Sample Name"}), saveAs(out)}};
  EXPECT_FALSE(SpecimenDataExport::exportSite(site, nullptr));
  EXPECT_EQ(prompter.messages,
            std::vector<std::string>{"Couldn't write to selected file named out.txt: no trash"});
  EXPECT_EQ(readFile(out), "the earlier export\n");
  // ops is restored before this local fake is destroyed; only EXPECTs precede it, so this line is
  // always reached.
  setFileOps(&ops);
}

TEST_F(SpecimenExportTest, TheChoicesOfASiteExportAreOfferedToTheSpecimensExport) {
  {
    dialogtest::ScriptedRuns runs{
        {tickAndExport({"Sample Name", "Demag Level"}, kComma), saveAs(dir / "site.txt")}};
    ASSERT_TRUE(SpecimenDataExport::exportSite(site, nullptr));
  }
  ASSERT_TRUE(exportSpecimen({}, -1, out));  // nothing ticked or picked this time
  const std::vector<std::string> lines = splitLines(readFile(out));
  // The header plus seven steps, written with the site export's ticks and comma delimiter.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Sample_Name,Demag_Level,");
  EXPECT_EQ(lines[7], "BL9001-1,800,");
}

}  // namespace
