// Saving one specimen into a file of many: what goes round the format's own patching.

#include "formats/PatchedSpecimenFile.h"

#include "core/Sample.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using PatchedSpecimenFile::Patch;
using testsupport::readFile;

namespace {

// Before each test, SITE.APP holding kBefore is written in a fresh temporary folder, and the
// sample gets the name AB 1, which kBefore's specimen lines begin with.
class PatchedSpecimenFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = dir / "SITE.APP";
    testsupport::writeFile(file, kBefore);
    sample.fullname = "AB 1";
  }
  // Saves with a patcher that records the specimen and lines it was handed and answers as told.
  bool save(Patch answer, const std::string& problem = "") {
    // Reset on every save, so each check counts only this save's calls to the patcher.
    calls = 0;
    return PatchedSpecimenFile::save(
        sample, file, {prompter, ops}, error,
        [&](const Sample& specimen, std::vector<std::string>& lines, std::string& told) {
          ++calls;
          patched = &specimen;
          handed = lines;
          // The handed lines are copied before the second line is changed, so the test can tell
          // that the written file came from the patched lines.
          lines[1] = "patched";
          told = problem;
          return answer;
        });
  }

  // CR LF endings, an empty third line and no final ending make the handed lines and the rewritten
  // file visibly differ from the raw input.
  static constexpr const char* kBefore = "site\r\nAB 1 header\r\n\r\nAB 1 step";
  testsupport::TempDir dir;
  fs::path file;
  Sample sample;
  PrompterFake prompter;
  FileOpsFake ops;
  std::string error;
  int calls = 0;
  std::vector<std::string> handed;
  const Sample* patched = nullptr;
};

TEST_F(PatchedSpecimenFileTest, PatchedLinesAreSavedAndTheOldVersionKept) {
  ASSERT_TRUE(save(Patch::Done)) << error;
  EXPECT_EQ(patched, &sample);
  // Every line as it stood, empty ones included, without its ending.
  EXPECT_EQ(handed, (std::vector<std::string>{"site", "AB 1 header", "", "AB 1 step"}));
  // The file is written back with LF endings, one after every line including the last.
  EXPECT_EQ(readFile(file), "site\npatched\n\nAB 1 step\n");
  // The previous file survives byte for byte under its name with -old appended.
  EXPECT_EQ(readFile(dir / "SITE.APP-old"), kBefore);
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(prompter.messages.empty());
}

// Whatever stops the save writes nothing; each says so in its own way.
TEST_F(PatchedSpecimenFileTest, WhatStopsASaveWritesNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* rule;
    Patch answer;
    double bedDip;
    int calls;
    std::string error;
    std::vector<std::string> messages;
  } cases[] = {
      {"a specimen not in the file is told as a message",
       Patch::NotInFile,
       0,
       1,
       "",
       {"Could not save sample AB 1: it is not in SITE.APP."}},
      {"a value the patcher refuses is the reason",
       Patch::Refused,
       0,
       1,
       "Could not save \"" + (dir / "SITE.APP").string() +
           "\": the moment is odd at step NRM. Nothing was written.",
       {}},
      {"an orientation that is not finite is refused before any patching",
       Patch::Done,
       inf,
       0,
       "Could not save \"" + (dir / "SITE.APP").string() +
           "\": the bedding dip is infinite. Nothing was written.",
       {}},
  };
  for (const auto& c : cases) {
    prompter.messages.clear();
    // Only the third row sets an infinite bedding dip; the others set it to 0, so no row inherits
    // the previous row's orientation.
    sample.bedDip = c.bedDip;
    // Every row hands over the same problem text; only the Refused row turns it into the reason.
    EXPECT_FALSE(save(c.answer, "the moment is odd at step NRM")) << c.rule;
    EXPECT_EQ(calls, c.calls) << c.rule;
    EXPECT_EQ(error, c.error) << c.rule;
    EXPECT_EQ(prompter.messages, c.messages) << c.rule;
    EXPECT_EQ(readFile(file), kBefore) << c.rule;
    // A stopped save may leave neither the -old backup nor a copy file behind.
    EXPECT_FALSE(fs::exists(dir / "SITE.APP-old")) << c.rule;
    EXPECT_FALSE(fs::exists(dir / "SITE.APPcopy")) << c.rule;
  }
}

TEST_F(PatchedSpecimenFileTest, NoFileToPatchIsFalseAndSilent) {
  // An empty path and a path to no file both fail before the patcher is called, leaving no reason
  // and no message.
  for (const fs::path& missing : {fs::path(), dir / "none.APP"}) {
    file = missing;
    EXPECT_FALSE(save(Patch::Done)) << missing;
    EXPECT_EQ(calls, 0) << missing;
    EXPECT_TRUE(error.empty()) << missing;
  }
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
