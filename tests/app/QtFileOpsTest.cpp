/*
 * Tests QtFileOps against the real file system inside a temporary folder. The desktop trash is
 * moved there by pointing XDG_DATA_HOME at dir/data, so trashed files land under data/Trash/files,
 * the freedesktop trash layout. SetUp keeps the variable's earlier value and whether it was set,
 * and TearDown restores it or unsets it.
 */
#include "app/QtFileOps.h"

#include "support/TestSupport.h"

#include <QByteArray>
#include <QDir>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Points the desktop's trash into a temporary folder for the test's lifetime.
class QtFileOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv("XDG_DATA_HOME");
    // qgetenv gives an empty value both for an unset variable and an empty one, so whether it was
    // set is kept separately.
    hadValue_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    fs::create_directories(dir / "data");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir / "data").string()));
  }
  void TearDown() override {
    if (hadValue_)
      qputenv("XDG_DATA_HOME", saved_);
    else
      qunsetenv("XDG_DATA_HOME");
  }
  testsupport::TempDir dir;
  QtFileOps ops;

 private:
  QByteArray saved_;
  bool hadValue_ = false;
};

TEST_F(QtFileOpsTest, MovesAFileToTheTrash) {
  const fs::path file = dir / "A1copy";
  testsupport::writeFile(file, "old version\n");
  std::string error;
  ASSERT_TRUE(ops.moveToTrash(file, error)) << error;
  EXPECT_FALSE(fs::exists(file));
  // The trashed file keeps its name inside the Trash/files folder under XDG_DATA_HOME.
  EXPECT_TRUE(fs::exists(dir / "data" / "Trash" / "files" / "A1copy"));
}

TEST_F(QtFileOpsTest, AMissingFileIsAFailureWithAReason) {
  std::string error;
  EXPECT_FALSE(ops.moveToTrash(dir / "nothing", error));
  // A failure must explain itself through error, not only through the false result.
  EXPECT_FALSE(error.empty());
}

TEST_F(QtFileOpsTest, KeepsThePlainOperations) {
  const fs::path a = dir / "a", b = dir / "b";
  testsupport::writeFile(a, "x");
  std::string error;
  EXPECT_TRUE(ops.copyFile(a, b, error));
  EXPECT_TRUE(ops.exists(b));
  EXPECT_TRUE(ops.removeFile(b, error));
  EXPECT_FALSE(ops.exists(b));
}

}  // namespace
