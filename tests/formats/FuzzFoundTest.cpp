// Every input that once broke a reader, and every seed of the hostile-input runs, goes through
// its entry point again: under the sanitizers a fault in a reader shows here as a failed test.

#include "FuzzEntries.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Replays every file in the folders of `root` named after entry points; returns the count.
int replayFolders(const fs::path& root) {
  int replayed = 0;
  for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
    if (!folder.is_directory()) continue;
    const std::string target = folder.path().filename().string();
    const FuzzEntries::Entry entry = FuzzEntries::find(target);
    EXPECT_NE(entry, nullptr) << "a folder of inputs for no entry point: " << target;
    if (!entry) continue;
    for (const fs::directory_entry& input : fs::directory_iterator(folder.path())) {
      SCOPED_TRACE(target + "/" + input.path().filename().string());
      const std::string bytes = testsupport::readFile(input.path());
      EXPECT_NO_THROW(entry(bytes)) << "a reader let an exception escape";
      ++replayed;
    }
  }
  return replayed;
}

TEST(FuzzFoundTest, EveryFoundInputAndSeedRunsThroughItsReaderWithoutFault) {
  // The inputs that once broke a reader, and the well-formed inputs the runs start from (each
  // target has some).
  replayFolders(VELLACOR_FUZZ_FOUND_DIR);
  EXPECT_GT(replayFolders(fs::path(VELLACOR_FUZZ_DIR) / "seeds"), 0);
}

TEST(FuzzFoundTest, EveryTargetHasAUniqueName) {
  // scripts/fuzz and the folders of found inputs find a target by its name alone.
  const auto& all = FuzzEntries::targets();
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(FuzzEntries::find(all[i].name), all[i].entry) << all[i].name;
  }
}

TEST(FuzzFoundTest, InputsSplitIntoFilesAtTheSeparator) {
  // Readers of a data file and its companion get one part each; names of the files of a folder
  // come from a part's first line and can never leave the folder.
  using FuzzEntries::splitFiles;
  EXPECT_EQ(splitFiles("").size(), 1u);
  EXPECT_EQ(splitFiles("abc"), (std::vector<std::string_view>{"abc"}));
  EXPECT_EQ(splitFiles("a#@@#b#@@#"), (std::vector<std::string_view>{"a", "b", ""}));
  struct Case {
    const char* rule;
    std::string_view part;
    std::string name;
    std::string_view content;
  };
  const Case cases[] = {
      {"the first line names the file", "RB01a\nline 1\nline 2", "RB01a", "line 1\nline 2"},
      {"slashes are dropped", "../../etc/x\nz", "....etcx", "z"},
      {"a parent folder is never named", "..\nz", "F", "z"},
      {"nothing usable falls back", "/\\:\nz", "F", "z"},
      {"no line end: all of it names, nothing is content", "AB", "AB", ""},
      {"the trash folder is never overwritten", "trash\nz", "F", "z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    std::string_view content;
    EXPECT_EQ(FuzzEntries::fileNameOf(c.part, content, "F"), c.name);
    EXPECT_EQ(content, c.content);
  }
}

}  // namespace
