#include "core/FileOps.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/sendfile.h>
#include <cerrno>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// The standard library copies a file's bytes with the C library's sendfile. A signal that
// arrives before any byte has moved makes that call fail with EINTR, as it does on network and
// user-space file systems; these tests answer the first calls so.
int interruptionsLeft = 0;
int interruptionsMade = 0;

}  // namespace

extern "C" ssize_t sendfile(int out, int in, off_t* offset, size_t count) noexcept {
  if (interruptionsLeft > 0) {
    --interruptionsLeft;
    ++interruptionsMade;
    errno = EINTR;
    return -1;
  }
  using Real = ssize_t (*)(int, int, off_t*, size_t);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "sendfile"));
  return real(out, in, offset, count);
}

namespace {

TEST(FileOps, ACopyInterruptedBySignalsIsMadeAgain) {
  TempDir dir;
  writeFile(dir / "a", "the data file\n");
  writeFile(dir / "b", "an older copy that is replaced\n");
  FileOps ops;
  std::string error;
  interruptionsMade = 0;
  interruptionsLeft = 3;
  const bool copied = ops.copyFile(dir / "a", dir / "b", error);
  interruptionsLeft = 0;
  if (interruptionsMade == 0) GTEST_SKIP() << "this standard library copies without sendfile";
  EXPECT_TRUE(copied) << error;
  EXPECT_EQ(readFile(dir / "b"), "the data file\n");
  EXPECT_EQ(interruptionsMade, 3);
}

TEST(FileOps, ASecondNameHoldsTheSameContentUntilOneIsReplaced) {
  TempDir dir;
  writeFile(dir / "a", "v0\n");
  FileOps ops;
  std::string error;
  ASSERT_TRUE(ops.linkFile(dir / "a", dir / "a-old", error)) << error;
  EXPECT_EQ(readFile(dir / "a-old"), "v0\n");
  writeFile(dir / "new", "v1\n");
  ASSERT_TRUE(ops.renameFile(dir / "new", dir / "a", error)) << error;  // replaces "a"
  EXPECT_EQ(readFile(dir / "a"), "v1\n");
  EXPECT_EQ(readFile(dir / "a-old"), "v0\n");
  // A name that is taken is not given again.
  EXPECT_FALSE(ops.linkFile(dir / "a", dir / "a-old", error));
  EXPECT_FALSE(error.empty());
}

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
