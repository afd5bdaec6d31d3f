#include "core/FileOps.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

TEST(FileOpsTextFile, LinesEndWithALineFeedAndReplaceTheFile) {
  TempDir dir;
  testsupport::writeFile(dir / "out.txt", "an older and longer content\n");
  FileOps ops;
  std::string error;
  std::unique_ptr<FileOps::TextWriter> out = ops.createTextFile(dir / "out.txt", error);
  ASSERT_TRUE(out) << error;
  EXPECT_TRUE(out->writeLine("a\tb\t", error));
  EXPECT_TRUE(out->writeLine("", error));
  EXPECT_TRUE(out->close(error));
  EXPECT_EQ(readFile(dir / "out.txt"), "a\tb\t\n\n");
}

TEST(FileOpsTextFile, ACreationThatCannotBeGivesTheReason) {
  TempDir dir;
  FileOps ops;
  for (const fs::path& p : {dir / "gone" / "out.txt", dir.path()}) {
    std::string error;
    EXPECT_FALSE(ops.createTextFile(p, error)) << p;
    EXPECT_FALSE(error.empty()) << p;
  }
}

}  // namespace
