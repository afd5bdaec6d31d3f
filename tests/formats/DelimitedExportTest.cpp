/*
 * Tests that exporting a whole site or a single specimen writes delimited text with the right
 * lines, columns and delimiters, and that failures leave earlier files as they were. The site
 * fixture copies the bl9-1 test data into a temporary folder, loads it through SamFile with a fake
 * prompter and fake file operations, and clears the prompter's messages. Its helper then runs
 * exportSite and reads the output back as lines. The specimen fixture also loads one CIT specimen
 * and calls exportSample, which takes the file operations directly rather than the ports. Each
 * test checks the returned error text, the file system, the fake's recorded calls and the leftOut
 * message.
 */
#include "formats/DelimitedExport.h"

#include "core/Sample.h"
#include "core/Site.h"
#include "formats/CitFile.h"
#include "formats/SamFile.h"
#include "formats/TwoGBinaryFile.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using DelimitedExport::Choice;
using DelimitedExport::exportSample;
using DelimitedExport::exportSite;
using testsupport::readFile;
using testsupport::splitLines;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// A copy of the bl9-1 site: nine CIT specimens of seven AF steps each.
class SiteExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a test data folder every test of both fixtures is skipped rather than failed.
    if (testsupport::testDataDir().empty()) GTEST_SKIP() << "no testdata";
    fs::copy(testsupport::testDataDir() / "cit" / "bl9-1", dir / "bl9-1");
    std::string error;
    ASSERT_TRUE(SamFile::LoadSiteFromFile(site, dir / "bl9-1" / "bl9-1.sam", ports, &error))
        << error;
    // Loading may leave messages behind, so they are cleared and later checks of prompter.messages
    // see only what the export said.
    prompter.messages.clear();
  }
  std::vector<std::string> exported(const Choice& choice) {
    std::string error;
    // EXPECT rather than ASSERT, because the helper returns a value; after a failed export it
    // still reads whatever out holds.
    EXPECT_TRUE(exportSite(site, choice, out, ports, error, leftOut)) << error;
    return splitLines(readFile(out));
  }

  TempDir dir;
  TempDir trash;
  PrompterFake prompter;
  // The fake is given the trash folder, so an existing output file can be moved there; it also
  // records each call in ops.calls.
  FileOpsFake ops{trash.path()};
  IoPorts ports{prompter, ops};
  Site site;
  fs::path out = dir / "out.txt";
  std::string leftOut;  // what the last export could not read
};

TEST_F(SiteExportTest, OneLinePerStepOfEverySpecimenInListOrder) {
  const std::vector<std::string> lines = exported({{"fullname", "DemagLevel"}, "\t"});
  // 64 lines are the header plus 9 specimens times 7 steps each.
  ASSERT_EQ(lines.size(), 64u);
  // Headings differ from the field keys, and every field, the last one included, is followed by
  // the delimiter.
  EXPECT_EQ(lines[0], "Sample_Name\tDemag_Level\t");
  EXPECT_EQ(lines[1], "BL9001-1\t0\t");
  EXPECT_EQ(lines[2], "BL9001-1\t100\t");
  EXPECT_EQ(lines[63], "BL9009-1\t800\t");
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(leftOut, "") << "every specimen was read";
  // The file ends with the last line's line feed.
  EXPECT_EQ(readFile(out).back(), '\n');
}

TEST_F(SiteExportTest, TheListsOrderIsTheFilesOrder) {
  // Rotating moves the last row, BL9009-1, to the front, so its steps must come out first.
  std::rotate(site.rows.begin(), site.rows.end() - 1, site.rows.end());
  const std::vector<std::string> lines = exported({{"fullname", "DemagLevel"}, "\t"});
  EXPECT_EQ(lines[1], "BL9009-1\t0\t");
  EXPECT_EQ(lines[7], "BL9009-1\t800\t");
  EXPECT_EQ(lines[8], "BL9001-1\t0\t");
}

TEST_F(SiteExportTest, SpecimenFieldsAloneGiveOneLinePerSpecimen) {
  const std::vector<std::string> lines = exported({{"fullname", "bedDip"}, ","});
  // With no step field there is one line for each specimen: 10 lines are the header plus 9
  // specimens.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Sample_Name,Bedding_Dip,");
  EXPECT_EQ(lines[1], "BL9001-1,0,");
}

TEST_F(SiteExportTest, ColumnsFollowTheGroupsThenTheOrderOfTicking) {
  // moment is ticked first, yet Sample_Name leads the line, because the specimen's fields come as
  // a group before the step's fields.
  const std::vector<std::string> lines = exported({{"moment", "fullname", "DemagLevel"}, ","});
  EXPECT_EQ(lines[0], "Sample_Name,Moment,Demag_Level,");
  EXPECT_EQ(lines[1], "BL9001-1,0.00643,0,");
}

TEST_F(SiteExportTest, TheDelimiterNeverSplitsTheLocalityName) {
  site.LocalityName = "Lago Verde.SAM";
  const std::vector<std::string> lines = exported({{"LocalityName", "fullname"}, " "});
  EXPECT_EQ(lines[0], "Locality_Name Sample_Name ");
  // With a blank delimiter the blank inside the name is written as an underscore, so the name
  // stays one field.
  EXPECT_EQ(lines[1], "Lago_Verde.SAM BL9001-1 ");
}

TEST_F(SiteExportTest, ASpecimenWithoutItsFileAddsNothingAndSaysNothing) {
  fs::remove(dir / "bl9-1" / "BL9005-1");
  const std::vector<std::string> lines = exported({{"fullname", "DemagLevel"}, "\t"});
  // 57 lines are the header plus the 8 remaining specimens times 7 steps.
  EXPECT_EQ(lines.size(), 1u + 8 * 7);
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("BL9005-1", 0) == 0; }));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(leftOut, "") << "a missing file is passed over without a word";
}

// A specimen whose file is there but cannot be read adds no line; the export writes the others
// and gives one message that names each such specimen with why, as its window would say it. A
// reader's own words about a specimen go into that message instead of a box of their own.
TEST_F(SiteExportTest, SpecimensThatCannotBeReadAreNamedInOneMessage) {
  // Emptied, and cut after its orientation line: the reader finds no step in either.
  writeFile(dir / "bl9-1" / "BL9002-1", "");
  const std::string bl7 = readFile(dir / "bl9-1" / "BL9007-1");
  // Keeps the text up to and including the second line feed, so only the first two lines remain.
  writeFile(dir / "bl9-1" / "BL9007-1", bl7.substr(0, bl7.find('\n', bl7.find('\n') + 1) + 1));
  fs::remove(dir / "bl9-1" / "BL9005-1");  // missing: passed over without a word
  const std::vector<std::string> lines = exported({{"fullname", "DemagLevel"}, "\t"});
  // 43 lines are the header plus 6 readable specimens times 7 steps, with three of the nine left
  // out.
  EXPECT_EQ(lines.size(), 1u + 6 * 7) << "the other specimens are all written";
  for (const char* unread : {"BL9002-1", "BL9005-1", "BL9007-1"})
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [unread](const std::string& l) {
      return l.rfind(unread, 0) == 0;
    })) << unread;
  // The count leads the message, and each reason follows on its own line after a carriage return.
  EXPECT_EQ(leftOut,
            "2 specimens could not be read and are not in the export:\r"
            "No data for sample BL9002-1\rNo data for sample BL9007-1");
  EXPECT_TRUE(prompter.messages.empty()) << "the readers' words are in the one message";
}

// A 2G specimen cut short: its reader's reason, after "Cannot read " and the file's name, as the
// specimen's window shows it.
TEST_F(SiteExportTest, A2GFileCutShortIsNamedWithItsReadersReason) {
  fs::copy(testsupport::testDataDir() / "2g" / "mn1", dir / "mn1");
  const fs::path cut = dir / "mn1" / "mn010-1a.dat";
  // Keeps only the first 60 bytes of the file.
  writeFile(cut, readFile(cut).substr(0, 60));
  site = Site{};
  site.siteType = Site::k2G;
  site.siteFolder = dir / "mn1";
  for (const char* name : {"mn001-1a.dat", "mn010-1a.dat", "mn017-1b.dat"})
    site.rows.push_back({name, "0", false});
  Sample unread;
  std::string reason;
  // Loading the cut file directly gives the reason that the export's message must quote word for
  // word.
  ASSERT_FALSE(TwoGBinaryFile::load2Gbinary(unread, cut, ports, &reason));
  ASSERT_FALSE(reason.empty());

  const std::vector<std::string> lines = exported({{"fullname"}, "\t"});
  // The name column shows the file name without ".dat", and the unreadable specimen leaves a gap
  // in the list.
  EXPECT_EQ(lines, (std::vector<std::string>{"Sample_Name\t", "mn001-1a\t", "mn017-1b\t"}));
  EXPECT_EQ(leftOut,
            "1 specimen could not be read and is not in the export:\r"
            "Cannot read mn010-1a.dat: " +
                reason);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SiteExportTest, AnEarlierFileGoesToTheTrash) {
  writeFile(out, "the earlier export\n");
  const std::vector<std::string> lines = exported({{"fullname"}, "\t"});
  EXPECT_EQ(lines.size(), 10u);
  // The earlier file lands in the trash under its own name, and trashing is the first file
  // operation recorded.
  EXPECT_EQ(readFile(trash / "out.txt"), "the earlier export\n");
  EXPECT_EQ(ops.calls.front(), "trash out.txt");
}

TEST_F(SiteExportTest, WithoutATrashTheEarlierFileStaysAndNothingIsWritten) {
  // A default-made fake has no trash, so the earlier file cannot be moved away.
  FileOpsFake noTrash;
  IoPorts bare{prompter, noTrash};
  writeFile(out, "the earlier export\n");
  std::string error;
  EXPECT_FALSE(exportSite(site, {{"fullname"}, "\t"}, out, bare, error, leftOut));
  // The error names only the file name, not the full path, and appends the fake's reason.
  EXPECT_EQ(error, "Couldn't write to selected file named out.txt: no trash");
  EXPECT_EQ(readFile(out), "the earlier export\n");
}

TEST_F(SiteExportTest, AFileThatCannotBeCreated) {
  std::string error;
  EXPECT_FALSE(
      exportSite(site, {{"fullname"}, "\t"}, dir / "gone" / "out.txt", ports, error, leftOut));
  EXPECT_EQ(error, "Couldn't write to selected file named out.txt");
  // A folder of the chosen name is neither trashed nor written.
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(exportSite(site, {{"fullname"}, "\t"}, dir / "folder", ports, error, leftOut));
  EXPECT_EQ(error, "Couldn't write to selected file named folder");
  // The folder is still there, untouched.
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

TEST_F(SiteExportTest, AFailureWhileWritingLeavesNoPartialFile) {
  for (const char* failure : {"write", "close"}) {
    // Each pass makes a different operation fail after five lines have been written; the error and
    // the absence of out must be the same either way.
    ops.failing = {failure};
    ops.writeLinesBeforeFailing = 5;
    std::string error;
    EXPECT_FALSE(exportSite(site, {{"fullname", "DemagLevel"}, "\t"}, out, ports, error, leftOut));
    EXPECT_EQ(error, "Couldn't write to selected file named out.txt: disk full") << failure;
    EXPECT_FALSE(fs::exists(out)) << failure;
  }
}

// The export of the one specimen of a sample list window.
class SampleExportTest : public SiteExportTest {
 protected:
  void SetUp() override {
    SiteExportTest::SetUp();
    // GTEST_SKIP in the base SetUp only leaves that function, so this SetUp must stop here by
    // itself.
    if (IsSkipped()) return;
    std::string error;
    ASSERT_TRUE(CitFile::load(specimen, dir / "bl9-1" / "BL9001-1", ports, &error)) << error;
  }
  std::vector<std::string> exportedSpecimen(const Choice& choice) {
    std::string error;
    EXPECT_TRUE(exportSample(specimen, site, choice, out, ops, error)) << error;
    return splitLines(readFile(out));
  }
  Sample specimen;
};

TEST_F(SampleExportTest, NoFieldGivesAnEmptyHeaderAndOneEmptyLine) {
  exportedSpecimen({{}, "\t"});
  // An empty header line and one empty data line, each ended by a line feed.
  EXPECT_EQ(readFile(out), "\n\n");
}

TEST_F(SampleExportTest, StepFieldsGiveOneLinePerMeasuredStep) {
  const std::vector<std::string> lines = exportedSpecimen({{"DemagType", "DemagLevel"}, ","});
  // 8 lines are the header plus the specimen's 7 measured steps.
  ASSERT_EQ(lines.size(), 8u);  // the origin step is not exported
  EXPECT_EQ(lines[0], "Demag_Type,Demag_Level,");
  EXPECT_EQ(lines[1], "AF,0,");
  EXPECT_EQ(lines[7], "AF,800,");
  // geoDec is ticked first, but Bedding_Dip comes first, because column order follows the groups
  // and not the order of ticking.
  EXPECT_EQ(exportedSpecimen({{"geoDec", "bedDip"}, ","})[0], "Bedding_Dip,Geogr._Declination,");
}

TEST_F(SampleExportTest, SinglePrecisionFieldsAreWrittenWithTheFilesDigits) {
  // BL9001-1's orientation line: core-plate strike 82.3, dip 65.0; the site's declination 0.
  const std::vector<std::string> lines =
      exportedSpecimen({{"plateStr", "plateDip", "volume", "stratLevel"}, ","});
  ASSERT_EQ(lines.size(), 2u);
  // 65.0 is written as "65", so the value is written in its shortest form rather than padded to a
  // fixed precision.
  EXPECT_EQ(lines[1], "82.3,65,1,0,");
}

TEST_F(SampleExportTest, AnEarlierFileIsReplacedNotTrashed) {
  writeFile(out, "a much longer earlier export that must not survive in part\n");
  const std::vector<std::string> lines = exportedSpecimen({{"fullname"}, "\t"});
  // Only the new two lines remain; nothing of the longer earlier text is left over.
  EXPECT_EQ(lines, (std::vector<std::string>{"Sample_Name\t", "BL9001-1\t"}));
  EXPECT_TRUE(std::none_of(ops.calls.begin(), ops.calls.end(),
                           [](const std::string& c) { return c.rfind("trash", 0) == 0; }));
}

TEST_F(SampleExportTest, FailuresSayWhatHappened) {
  std::string error;
  EXPECT_FALSE(
      exportSample(specimen, site, {{"fullname"}, "\t"}, dir / "gone" / "out.txt", ops, error));
  EXPECT_EQ(error, "Couldn't write to selected file named out.txt");
  ops.failing = {"write"};
  // One line is allowed through before the write fails, and no partial file may remain afterwards.
  ops.writeLinesBeforeFailing = 1;
  EXPECT_FALSE(exportSample(specimen, site, {{"fullname", "moment"}, "\t"}, out, ops, error));
  EXPECT_EQ(error, "Couldn't write to selected file named out.txt: disk full");
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
