#include "formats/SiteType.h"

#include "core/Site.h"
#include "core/TextCompare.h"
#include "formats/SiteNames.h"

#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace SiteType {

namespace {

// A first line this long or longer is a locality, not a tag.
constexpr std::size_t kTagLimit = 4;

// The start of the file's first non-empty line, at most kTagLimit characters of it; none when
// the file cannot be opened or read. Reads no further than that start, however long the line.
std::optional<std::string> firstLineStart(const fs::path& file) {
  std::error_code ec;
  if (fs::is_directory(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string start;
  char c = 0;
  while (in.get(c)) {
    if (c == '\r' || c == '\n') {
      if (!start.empty()) break;
      continue;
    }
    start += c;
    if (start.size() >= kTagLimit) break;
  }
  if (in.bad()) return std::nullopt;
  return start;
}

// The code a lone site file names by its first line; none when it names no code.
std::optional<long long> codeOfSiteFile(const fs::path& file) {
  const std::optional<std::string> start = firstLineStart(file);
  if (!start) return std::nullopt;
  if (start->size() >= kTagLimit) return Site::kCIT;
  if (Utilities::sameText(*start, "APP")) return Site::kAPP;
  if (Utilities::sameText(*start, "2G")) return Site::k2G;
  if (Utilities::sameText(*start, "JRA")) return Site::kJRA;
  if (Utilities::sameText(*start, "CIT")) return Site::kCIT;
  return std::nullopt;
}

}  // namespace

long long siteType(const fs::path& item) {
  std::error_code ec;
  const bool itemIsFolder = fs::is_directory(item, ec);
  fs::path folder = itemIsFolder ? item : item.parent_path();
  if (folder.empty()) folder = ".";

  std::vector<fs::path> siteFiles;
  long long apps = 0;
  long long dats = 0;
  long long jras = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (SiteNames::endsWithText(name, ".SAM"))
      siteFiles.push_back(it->path());
    else if (SiteNames::endsWithText(name, ".APP"))
      ++apps;
    else if (SiteNames::endsWithText(name, ".DAT"))
      ++dats;
    else if (SiteNames::endsWithText(name, ".JRA"))
      ++jras;
  }

  if (siteFiles.size() == 1) {
    if (std::optional<long long> code = codeOfSiteFile(siteFiles.front())) return *code;
  }

  if (!itemIsFolder) {
    const std::string name = item.filename().string();
    if (SiteNames::endsWithText(name, ".APP")) return Site::kAPP;
    if (SiteNames::endsWithText(name, ".DAT")) return Site::k2G;
    if (SiteNames::endsWithText(name, ".JRA")) return Site::kJRA;
  }

  if (dats > 0 && apps == 0 && jras == 0) return Site::k2G;
  if (apps > 0 && dats == 0 && jras == 0) return Site::kAPP;
  if (jras > 0 && dats == 0 && apps == 0) return Site::kJRA;
  return kNotDeterminable;
}

}  // namespace SiteType
