#pragma once
// Small helpers shared by the tests: the folder of real laboratory files and temporary folders.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Folder of the real laboratory files, or an empty path when it is absent.
std::filesystem::path testDataDir();

// Reads a whole file as bytes.
std::string readFile(const std::filesystem::path& p);

// Writes bytes to a file, creating its folder.
void writeFile(const std::filesystem::path& p, const std::string& bytes);

// The lines, each followed by the ending.
std::string joinLines(const std::vector<std::string>& lines, const std::string& ending = "\n");

// The text cut at every separator; a separator at the very end starts no further line.
std::vector<std::string> splitLines(const std::string& text, char separator = '\n');

// What a CIT step line holds after the eleven numbers that follow its six-column identifier,
// found by the blanks between them, whatever columns they stand in ("" when it has fewer).
std::string textAfterNumbers(const std::string& stepLine);

// A declination brought into 0-360 one whole turn at a time: up while below 0, down while
// above 360, so that a sum of 360 (or of whole turns above 0) ends at 360 and one of whole
// turns below 0 at 0.
double byWholeTurns(double sum);

// A fresh temporary folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The C library's locale (all categories) set to the named one for as long as the object lives,
// and the one before put back when it goes, even when the test fails. Where the locale is not
// generated nothing changes and set() is false: the test skips.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  bool set() const { return set_; }

 private:
  std::string previous_;
  bool set_ = false;
};

}  // namespace testsupport

// Skips the current test when the real laboratory files are not there.
#define VELLACOR_REQUIRE_TESTDATA()                                        \
  do {                                                                     \
    if (testsupport::testDataDir().empty()) GTEST_SKIP() << "no testdata"; \
  } while (0)
