#include "core/Site.h"

#include "core/FolderItem.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"

#include <cmath>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string_view withoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool endsWithText(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         Utilities::sameText(text.substr(text.size() - end.size()), end);
}

// position + step brought into 0 .. count - 1, the row after the last being the first.
long long stepped(long long position, long long step, long long count) {
  long long r = (position + step) % count;
  return r < 0 ? r + count : r;
}

const char* const kDegree = "\xC2\xB0";

// The name a level is looked up under: trailing blanks dropped and, on a 2G site, ".DAT"
// added where it is missing, since the list holds the names of the .DAT files.
std::string levelName(std::string_view name, long long siteType) {
  std::string key(name);
  if (siteType == Site::k2G && !endsWithText(key, ".DAT"))
    key = std::string(withoutTrailingBlanks(key)) + ".DAT";
  key.resize(withoutTrailingBlanks(key).size());
  return key;
}

}  // namespace

fs::path Site::itemOf(std::string_view name) const {
  return folderItem(siteFolder, name);
}

double Site::StratLevelOf(std::string_view name) const {
  const std::string wanted = levelName(name, siteType);
  for (const Row& row : rows)
    if (Utilities::sameText(withoutTrailingBlanks(row.name), wanted))
      return NumberText::val(row.level);
  return 0.0;
}

Site::LevelIndex::LevelIndex(const Site& site) : siteType_(site.siteType) {
  levels_.reserve(site.rows.size());
  // The first row of a name holds its level, as the list is read from the top.
  for (const Row& row : site.rows)
    levels_.try_emplace(Utilities::foldedText(withoutTrailingBlanks(row.name)),
                        NumberText::val(row.level));
}

double Site::LevelIndex::of(std::string_view name) const {
  const auto found = levels_.find(Utilities::foldedText(levelName(name, siteType_)));
  return found == levels_.end() ? 0.0 : found->second;
}

long long Site::positionOf(std::string_view name) const {
  for (std::size_t k = 0; k < rows.size(); ++k)
    if (Utilities::sameText(rows[k].name, name)) return static_cast<long long>(k);
  return 0;
}

std::string Site::NextSampleID(std::string_view current, bool forward) const {
  const auto count = static_cast<long long>(rows.size());
  if (count == 0) return "";
  return rows[stepped(positionOf(current), forward ? 1 : -1, count)].name;
}

fs::path Site::nextSampleFile(const fs::path& current, bool forward) const {
  if (!oneFilePerSpecimen()) return {};
  const auto count = static_cast<long long>(rows.size());
  if (count == 0) return {};
  const long long step = forward ? 1 : -1;
  long long position = positionOf(current.filename().string());
  // One pass over the list comes back to the current row, whose own file is then the answer.
  for (long long k = 0; k < count; ++k) {
    position = stepped(position, step, count);
    const fs::path item = itemOf(rows[position].name);
    std::error_code ec;
    if (!item.empty() && fs::exists(item, ec) && !fs::is_directory(item, ec)) return item;
  }
  return {};
}

Site::CoordinateTexts Site::coordinateTexts(bool editing) const {
  using NumberText::format;
  if (editing)
    return {NumberText::str(latitude), NumberText::str(longitude), NumberText::str(magdec)};
  CoordinateTexts t;
  t.latitude = latitude < 0.0 ? format(std::fabs(latitude), "##.##") + kDegree + "S "
                              : format(latitude, "##.##") + kDegree + "N ";
  t.longitude = longitude < 0.0 ? format(std::fabs(longitude), "###.#") + kDegree + "W "
                                : format(longitude, "###.#") + kDegree + "E ";
  t.magdec = format(magdec, "-###.#") + kDegree;
  return t;
}
