/*
 * Helpers for files, text lines, angles, temporary folders and the C locale in tests. The file
 * helpers read and write raw bytes, and TempDir makes the folders they work in. ScopedLocale sets
 * a locale in its constructor and puts the earlier one back in its destructor.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <clocale>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

fs::path testDataDir() {
  fs::path dir(VELLACOR_TESTDATA_DIR);
  std::error_code ec;
  // The error code keeps a missing or unreadable folder from throwing; the caller gets an empty
  // path instead.
  if (fs::is_directory(dir, ec)) return dir;
  return {};
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeFile(const fs::path& p, const std::string& bytes) {
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The check comes after the write, so a failed open or a failed write both throw.
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

std::string joinLines(const std::vector<std::string>& lines, const std::string& ending) {
  std::string out;
  for (const auto& l : lines) out += l + ending;
  return out;
}

// For example, "a\n\nb\n" gives "a", "" and "b", and empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text, char separator) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find(separator, at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// For example, -720 becomes 0 after two turns, and 720 becomes 360.
double byWholeTurns(double sum) {
  while (sum < 0.0) sum += 360.0;
  while (sum > 360.0) sum -= 360.0;
  return sum;
}

std::string textAfterNumbers(const std::string& stepLine) {
  std::size_t at = 6;
  // Each pass skips the blanks and then stops at the blank after a number. The result keeps that
  // leading blank. A missing number makes find return npos, which ends the search with "".
  for (int n = 0; n < 11; ++n) {
    at = stepLine.find_first_not_of(' ', at);
    at = stepLine.find(' ', at);
    if (at == std::string::npos) return "";
  }
  return stepLine.substr(at);
}

TempDir::TempDir() {
  static std::atomic<unsigned> counter{0};
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The process-wide counter keeps names distinct even when the random device repeats.
    // create_directory fails on a name that already exists, and then the next attempt runs.
    fs::path candidate = fs::temp_directory_path() / ("vellacor-test-" + std::to_string(rd()) +
                                                      "-" + std::to_string(counter++));
    std::error_code ec;
    if (fs::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

ScopedLocale::ScopedLocale(const char* name) {
  // The text setlocale returns is overwritten by its next call: keep a copy.
  const char* now = std::setlocale(LC_ALL, nullptr);
  previous_ = now ? now : "C";
  set_ = std::setlocale(LC_ALL, name) != nullptr;
}

ScopedLocale::~ScopedLocale() {
  // Nothing is restored when the constructor's setlocale failed, because nothing changed then.
  if (set_) std::setlocale(LC_ALL, previous_.c_str());
}

}  // namespace testsupport
