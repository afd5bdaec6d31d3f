/*
 * Tests how a specimen data file is saved through a working copy. saveSpecimenFile copies the data
 * file to "<name>copy" and lets the caller's writer rewrite that copy. On the first save it keeps
 * the previous version as "<name>-old", as a second name or as a copy when that fails, and it then
 * renames the working copy over the data file. FileOpsFake records each operation as text and can
 * be set to fail. The tests check the order of calls, the handling of a stale working copy, the
 * state after a failure at any step, and how writeTextLines ends its lines.
 */
#include "formats/SpecimenSave.h"

#include "support/FileOpsFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// The content is captured by value, so the writer stays usable after the caller's string is gone.
// It replaces the working copy with that one line.
WorkingCopyWriter writes(const std::string& content) {
  return [content](const fs::path& working, std::string& error) {
    return writeTextLines(working, {content}, error);
  };
}

class SpecimenSave : public ::testing::Test {
 protected:
  TempDir dir;
  // Members are initialized in declaration order, so the path can be built from the folder
  // declared above it.
  fs::path data = dir / "S1";
  std::string error;
};

TEST_F(SpecimenSave, NamesBesideTheDataFile) {
  EXPECT_EQ(workingCopyOf(data), dir / "S1copy");
  EXPECT_EQ(oldVersionOf(data), dir / "S1-old");
}

TEST_F(SpecimenSave, FirstSaveKeepsThePreviousVersionAsOld) {
  FileOpsFake ops;
  writeFile(data, "v0\n");
  ASSERT_TRUE(saveSpecimenFile(data, writes("v1"), ops, error)) << error;
  EXPECT_EQ(readFile(data), "v1\n");
  EXPECT_EQ(readFile(dir / "S1-old"), "v0\n");
  EXPECT_FALSE(fs::exists(dir / "S1copy"));
  // The "-old" file is a second name of the data file, which never leaves its path.
  EXPECT_EQ(ops.calls,
            (std::vector<std::string>{"copy S1 S1copy", "link S1 S1-old", "rename S1copy S1"}));
}

// After the first save "S1-old" exists, so no link is made and the previous version stays v0.
TEST_F(SpecimenSave, LaterSavesLeaveTheOldVersionAlone) {
  FileOpsFake ops;
  writeFile(data, "v0\n");
  ASSERT_TRUE(saveSpecimenFile(data, writes("v1"), ops, error)) << error;
  ops.calls.clear();
  ASSERT_TRUE(saveSpecimenFile(data, writes("v2"), ops, error)) << error;
  EXPECT_EQ(readFile(data), "v2\n");
  EXPECT_EQ(readFile(dir / "S1-old"), "v0\n");
  EXPECT_EQ(ops.calls, (std::vector<std::string>{"copy S1 S1copy", "rename S1copy S1"}));
}

TEST_F(SpecimenSave, TheWorkingCopyStartsAsACopyOfTheDataFile) {
  FileOpsFake ops;
  writeFile(data, "v0\n");
  std::string seen;
  ASSERT_TRUE(saveSpecimenFile(
      data,
      [&](const fs::path& working, std::string&) {
        seen = readFile(working);
        return true;
      },
      ops, error));
  EXPECT_EQ(seen, "v0\n");
}

// The trash is a folder inside the test folder. A stale working copy is moved there before
// anything else, and its content survives.
TEST_F(SpecimenSave, StaleWorkingCopyGoesToTheTrash) {
  FileOpsFake ops(dir / "Trash");
  writeFile(data, "v0\n");
  writeFile(dir / "S1copy", "stale\n");
  ASSERT_TRUE(saveSpecimenFile(data, writes("v1"), ops, error)) << error;
  EXPECT_EQ(ops.calls.front(), "trash S1copy");
  EXPECT_EQ(readFile(dir / "Trash" / "S1copy"), "stale\n");
  EXPECT_EQ(readFile(data), "v1\n");
}

// With no trash folder, the move to the trash fails and the stale copy is removed instead. The
// existing "S1-old" means no link is tried.
TEST_F(SpecimenSave, WithoutATrashOnlyTheStaleWorkingCopyIsDeleted) {
  FileOpsFake ops;
  writeFile(data, "v0\n");
  writeFile(dir / "S1copy", "stale\n");
  writeFile(dir / "S1-old", "first\n");
  ASSERT_TRUE(saveSpecimenFile(data, writes("v1"), ops, error)) << error;
  EXPECT_EQ(ops.calls, (std::vector<std::string>{"trash S1copy", "remove S1copy", "copy S1 S1copy",
                                                 "rename S1copy S1"}));
  EXPECT_EQ(readFile(dir / "S1-old"), "first\n");
  EXPECT_EQ(readFile(data), "v1\n");
}

TEST_F(SpecimenSave, FailuresBeforeTheSwapLeaveTheDataFileAsItWas) {
  struct Case {
    const char* what;
    std::set<std::string> failing;
    const char* failCopyTo;
    const char* reason;
  } cases[] = {
      {"the working copy cannot be made", {"copy"}, "", "disk full"},
      // Neither a second name nor a copy: a half-made "-old" file would never be made again.
      {"the previous version cannot be kept", {"link", "copy"}, "S1-old", "disk full"},
  };
  for (const auto& c : cases) {
    TempDir d;
    fs::path file = d / "S1";
    writeFile(file, "v0\n");
    FileOpsFake ops;
    ops.failing = c.failing;
    // failCopyTo limits the copy failure to copies made to "S1-old", so the working copy is still
    // made in the second case.
    ops.failCopyTo = c.failCopyTo;
    EXPECT_FALSE(saveSpecimenFile(file, writes("v1"), ops, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(readFile(file), "v0\n") << c.what;
    EXPECT_FALSE(fs::exists(d / "S1-old")) << c.what;
  }
}

TEST_F(SpecimenSave, WithoutSecondNamesThePreviousVersionIsACopy) {
  FileOpsFake ops;
  ops.failing.insert("link");
  writeFile(data, "v0\n");
  ASSERT_TRUE(saveSpecimenFile(data, writes("v1"), ops, error)) << error;
  EXPECT_EQ(readFile(data), "v1\n");
  EXPECT_EQ(readFile(dir / "S1-old"), "v0\n");
  EXPECT_EQ(ops.calls, (std::vector<std::string>{"copy S1 S1copy", "link S1 S1-old",
                                                 "copy S1 S1-old", "rename S1copy S1"}));
}

// Fails the n-th file operation it is asked to do (counted from 1), whatever it is.
class FailsAtCall : public FileOpsFake {
 public:
  FailsAtCall(int n, fs::path trash) : FileOpsFake(std::move(trash)), n_(n) {}
  bool copyFile(const fs::path& from, const fs::path& to, std::string& error) override {
    return turn(error) && FileOpsFake::copyFile(from, to, error);
  }
  bool renameFile(const fs::path& from, const fs::path& to, std::string& error) override {
    return turn(error) && FileOpsFake::renameFile(from, to, error);
  }
  bool linkFile(const fs::path& from, const fs::path& to, std::string& error) override {
    return turn(error) && FileOpsFake::linkFile(from, to, error);
  }
  bool removeFile(const fs::path& p, std::string& error) override {
    return turn(error) && FileOpsFake::removeFile(p, error);
  }
  bool moveToTrash(const fs::path& p, std::string& error) override {
    return turn(error) && FileOpsFake::moveToTrash(p, error);
  }
  int count() const { return count_; }

 private:
  // Only the call whose number equals n fails; all calls before and after it pass through to the
  // fake.
  bool turn(std::string& error) {
    if (++count_ != n_) return true;
    error = "injected failure";
    return false;
  }
  int n_;
  int count_ = 0;
};

TEST_F(SpecimenSave, AFailureAtAnyStepLeavesTheDataFileReadableAtItsPath) {
  // The rule: whatever step fails, the data file is at its path with the version before the
  // save (the save failed, and says why) or the new one (the save succeeded); the "-old" file,
  // when there is one, holds the version before the first save.
  struct Case {
    const char* what;
    bool withTrash;
    bool staleCopy;
    bool oldVersion;
  } cases[] = {
      {"first save, stale working copy to the trash", true, true, false},
      {"first save, stale working copy deleted without a trash", false, true, false},
      {"later save", true, false, true},
  };
  for (const auto& c : cases) {
    // Each pass fails one operation later than the one before. Once n exceeds the number of
    // operations the save made, none of them failed, and the loop ends.
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::string(c.what) + ", failing operation " + std::to_string(n));
      TempDir d;
      const fs::path file = d / "S1";
      writeFile(file, "v0\n");
      if (c.staleCopy) writeFile(d / "S1copy", "stale\n");
      if (c.oldVersion) writeFile(d / "S1-old", "first\n");
      // An empty path gives the fake no trash, so a stale copy can only be removed.
      FailsAtCall ops(n, c.withTrash ? d / "Trash" : fs::path());
      const bool saved = saveSpecimenFile(file, writes("v1"), ops, error);

      ASSERT_TRUE(fs::is_regular_file(file));
      EXPECT_EQ(readFile(file), saved ? "v1\n" : "v0\n");
      // error is a fixture member reused across passes, so a successful save must leave it empty
      // after an earlier failure.
      EXPECT_EQ(saved, error.empty()) << error;
      if (fs::exists(d / "S1-old")) {
        EXPECT_EQ(readFile(d / "S1-old"), c.oldVersion ? "first\n" : "v0\n");
      }
      if (saved) {
        EXPECT_FALSE(fs::exists(d / "S1copy"));
      }
      if (n > ops.count()) break;  // every operation of the save has had its turn to fail
      // This stops a save that keeps making new operations from looping forever.
      ASSERT_LT(n, 20);
    }
  }
}

TEST_F(SpecimenSave, AFailingWriterIsReportedAndNothingIsSwapped) {
  FileOpsFake ops;
  writeFile(data, "v0\n");
  EXPECT_FALSE(saveSpecimenFile(
      data,
      [](const fs::path&, std::string& e) {
        e = "no space";
        return false;
      },
      ops, error));
  EXPECT_NE(error.find("no space"), std::string::npos);
  EXPECT_EQ(readFile(data), "v0\n");
  EXPECT_FALSE(fs::exists(dir / "S1-old"));

  // An exception in the writer becomes the error text.
  EXPECT_FALSE(saveSpecimenFile(
      data, [](const fs::path&, std::string&) -> bool { throw std::runtime_error("boom"); }, ops,
      error));
  EXPECT_NE(error.find("boom"), std::string::npos);
  EXPECT_EQ(readFile(data), "v0\n");
}

TEST_F(SpecimenSave, AFailedFinalRenameSaysWhereTheNewVersionIs) {
  FileOpsFake ops;
  writeFile(data, "v0\n");
  ops.failing.insert("rename");
  // Only the rename onto S1 fails. The error must name S1copy, which holds v1, while "S1-old"
  // already holds v0 from the link.
  ops.failRenameTo = "S1";
  EXPECT_FALSE(saveSpecimenFile(data, writes("v1"), ops, error));
  EXPECT_NE(error.find("S1copy"), std::string::npos) << error;
  EXPECT_EQ(readFile(dir / "S1copy"), "v1\n");
  EXPECT_EQ(readFile(dir / "S1-old"), "v0\n");
}

TEST_F(SpecimenSave, AStaleWorkingCopyThatCannotGoIsAFailure) {
  FileOpsFake ops;
  writeFile(data, "v0\n");
  writeFile(dir / "S1copy", "stale\n");
  // With no trash and the removal failing, the stale copy cannot go, so the save stops before S1
  // is touched.
  ops.failing.insert("remove");
  EXPECT_FALSE(saveSpecimenFile(data, writes("v1"), ops, error));
  EXPECT_NE(error.find("file is locked"), std::string::npos);
  EXPECT_EQ(readFile(data), "v0\n");
}

// No data file exists, so there is nothing to keep as "S1-old".
TEST_F(SpecimenSave, ANewFileHasNoPreviousVersion) {
  FileOpsFake ops;
  ASSERT_TRUE(saveSpecimenFile(data, writes("v1"), ops, error)) << error;
  EXPECT_EQ(readFile(data), "v1\n");
  EXPECT_FALSE(fs::exists(dir / "S1-old"));
}

TEST_F(SpecimenSave, NoFileName) {
  FileOpsFake ops;
  // An empty path fails before any file operation is recorded.
  EXPECT_FALSE(saveSpecimenFile(fs::path(), writes("v1"), ops, error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(ops.calls.empty());  // nothing was tried
}

TEST(WriteTextLines, EndsEveryLineWithALineFeedAndReportsFailure) {
  TempDir dir;
  std::string error;
  // Each line gets a line feed, and a byte such as \xB0 passes through unchanged. Every CR inside
  // a line becomes a space, so "\r\n" becomes two spaces.
  ASSERT_TRUE(writeTextLines(dir / "f", {"a", "", "b\xB0", "c\rd\r\ne"}, error));
  EXPECT_EQ(readFile(dir / "f"), "a\n\nb\xB0\nc d  e\n");
  // A folder that does not exist makes the write fail, with its reason in error.
  EXPECT_FALSE(writeTextLines(dir / "missing" / "f", {"a"}, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
