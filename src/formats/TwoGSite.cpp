#include "formats/TwoGSite.h"

#include "core/NumberText.h"
#include "core/TextCompare.h"
#include "formats/LittleEndianReader.h"
#include "formats/SiteNames.h"
#include "formats/SiteReadProblem.h"
#include "formats/SiteSpecimens.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace TwoGSite {

namespace {

constexpr const char* kKind = "2G file";
constexpr const char* kFolderKind = "2G folder";

// What lies between the two counted blocks and the declination, in the order of the header:
// two words, then (after the second block) a word, the specimen's name and volume (14 bytes),
// two longs, the comment and orientation fields (92 bytes), a long, and the fold (9 bytes).
constexpr std::uint64_t kWord = 2;
constexpr std::uint64_t kLong = 4;
constexpr std::uint64_t kBetweenBlocks = 2 * kWord;
constexpr std::uint64_t kAfterSecondBlock = kWord + 14 + 2 * kLong + 92 + kLong + 9;
constexpr std::uint64_t kDeclinationWidth = 5;

fs::path folderOf(const fs::path& file) {
  const fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Name order: letters without regard to case, then bytes, so that the order is the same on
// every file system, in every locale and every run.
bool beforeInNameOrder(const std::string& a, const std::string& b) {
  const int order = Utilities::compareText(a, b);
  return order != 0 ? order < 0 : a < b;
}

std::string start(const std::string& text, std::size_t count) {
  return text.substr(0, std::min(count, text.size()));
}

bool listFolder(const fs::path& folder, std::vector<std::string>& names, std::string& reason) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kindError;
    if (!SiteNames::endsWithText(name, "DAT") || it->is_directory(kindError)) continue;
    names.push_back(name);
  }
  if (ec) {
    reason = ec.message();
    return false;
  }
  std::sort(names.begin(), names.end(), beforeInNameOrder);
  return true;
}

}  // namespace

std::vector<std::string> datFilesOf(const fs::path& folder) {
  std::vector<std::string> names;
  std::string reason;
  if (!listFolder(folder, names, reason)) return {};
  return names;
}

std::string namePrefix(const std::vector<std::string>& names) {
  std::string prefix;
  for (const std::string& name : names) {
    if (prefix.empty()) {
      prefix = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    } else if (!Utilities::sameText(start(name, prefix.size()), prefix)) {
      std::size_t k = prefix.size() - 1;
      while (k > 3 && !Utilities::sameText(start(name, k), start(prefix, k))) --k;
      prefix = start(prefix, k);
    }
  }
  return prefix;
}

bool declinationOf(const fs::path& file, double& magdec, std::string& error) {
  magdec = 0.0;
  error.clear();
  std::error_code ec;
  if (fs::is_directory(file, ec)) {
    error = SiteReadProblem::message(kKind, file, "it is a folder");
    return false;
  }
  try {
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error = SiteReadProblem::message(kKind, file,
                                       std::generic_category().message(errno ? errno : ENOENT));
      return false;
    }
    LittleEndianReader header(in);
    header.skip(header.word());
    header.skip(kBetweenBlocks);
    header.skip(header.word());
    header.skip(kAfterSecondBlock);
    // The NUL bytes that pad the field end its number.
    magdec = NumberText::val(header.bytes(kDeclinationWidth));
  } catch (const std::exception& e) {
    magdec = 0.0;
    error = SiteReadProblem::message(kKind, file, SiteReadProblem::reasonOf(e));
    return false;
  }
  return true;
}

std::string siteNameOf(const fs::path& file) {
  return namePrefix(datFilesOf(folderOf(file))) + ".SAM";
}

bool Load2GSite(Site& site, const fs::path& file, const IoPorts& ports, std::string* error) {
  if (error) error->clear();
  site = Site{};
  if (file.empty()) {
    if (error) *error = "No 2G file to read.";
    return false;
  }
  site.siteType = Site::k2G;
  site.siteFolder = folderOf(file);
  site.numSamples = 0;

  std::vector<std::string> names;
  std::string reason;
  if (!listFolder(site.siteFolder, names, reason)) {
    if (error) *error = SiteReadProblem::message(kFolderKind, site.siteFolder, reason);
    return false;
  }
  for (const std::string& name : names) {
    site.rows.push_back({name, "0", false});
    ++site.numSamples;
  }
  site.LocalityName = namePrefix(names) + ".SAM";

  // A file that is no .DAT file (the fit file of a site without a site file) holds no
  // declination: the first listed specimen's file gives it.
  fs::path header = file;
  if (!SiteNames::endsWithText(file.filename().string(), "DAT"))
    header = names.empty() ? fs::path() : site.siteFolder / names.front();
  if (!header.empty()) {
    std::string problem;
    if (!declinationOf(header, site.magdec, problem)) {
      if (error) *error = problem;
      return false;
    }
  }

  site.isChanged = true;
  site.latitude = Site::kMissing;
  site.longitude = Site::kMissing;
  SiteSpecimens::meanstrikedip(site, site.numSamples, ports);
  return true;
}

}  // namespace TwoGSite
