#include "formats/BeddingCompanion.h"

#include "core/TextInputStream.h"
#include "formats/LabFileText.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace BeddingCompanion {

namespace {

bool isWhite(char c) {
  return c == ' ' || c == '\t';
}

std::string trimWhite(std::string_view text) {
  size_t start = 0, end = text.size();
  while (start < end && isWhite(text[start])) ++start;
  while (end > start && isWhite(text[end - 1])) --end;
  return std::string(text.substr(start, end - start));
}

// Split at the last two runs of white space.
std::optional<Entry> splitAtWhiteSpace(std::string_view line) {
  size_t end = line.size();
  while (end > 0 && isWhite(line[end - 1])) --end;
  std::string_view rest = line.substr(0, end);
  std::string parts[2];
  for (int k = 1; k >= 0; --k) {
    size_t cut = rest.size();
    while (cut > 0 && !isWhite(rest[cut - 1])) --cut;
    if (cut == 0) return std::nullopt;
    parts[k] = std::string(rest.substr(cut));
    while (cut > 0 && isWhite(rest[cut - 1])) --cut;
    rest = rest.substr(0, cut);
  }
  if (rest.empty()) return std::nullopt;
  return Entry{trimWhite(rest), parts[0], parts[1]};
}

}  // namespace

fs::path companionOf(const fs::path& jraFile) {
  fs::path name = jraFile.filename();
  name += "strike";
  return jraFile.parent_path() / name;
}

std::optional<Entry> splitLine(std::string_view line) {
  const size_t beforeDip = line.rfind("  ");
  if (beforeDip != std::string_view::npos && beforeDip > 0) {
    const std::string_view head = line.substr(0, beforeDip);
    const size_t beforeStrike = head.rfind("  ");
    if (beforeStrike != std::string_view::npos) {
      std::string name = trimWhite(head.substr(0, beforeStrike));
      if (!name.empty())
        return Entry{name, std::string(head.substr(beforeStrike + 2)),
                     std::string(line.substr(beforeDip + 2))};
    }
  }
  return splitAtWhiteSpace(line);
}

std::optional<Entry> find(const fs::path& companion, const std::string& name) {
  std::error_code ec;
  if (!fs::exists(companion, ec) || fs::is_directory(companion, ec)) return std::nullopt;
  const std::string wanted = trimWhite(name);
  TextInputStream stream = TextInputStream::openFile(companion);
  while (!stream.atEnd()) {
    std::optional<Entry> entry = splitLine(stream.readLine());
    if (entry && LabFileText::sameIgnoringCase(entry->name, wanted)) return entry;
  }
  return std::nullopt;
}

bool append(const fs::path& companion, const Entry& entry, std::string& error) {
  // A last line without its ending would otherwise run into the new one.
  bool needsEnding = false;
  {
    std::ifstream in(companion, std::ios::binary | std::ios::ate);
    if (in && in.tellg() > 0) {
      in.seekg(-1, std::ios::end);
      char last = 0;
      needsEnding = in.get(last) && last != '\n' && last != '\r';
    }
  }
  std::string line = entry.name + "  " + entry.strike + "  " + entry.dip;
  // Typed text with a line ending would split the entry.
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  errno = 0;
  std::ofstream out(companion, std::ios::binary | std::ios::app);
  if (!out) {
    error = std::generic_category().message(errno ? errno : EIO);
    return false;
  }
  if (needsEnding) out.put('\n');
  out << line << '\n';
  out.close();
  if (!out) {
    error = std::generic_category().message(errno ? errno : EIO);
    return false;
  }
  return true;
}

}  // namespace BeddingCompanion
