#include "formats/BeddingCompanion.h"
#include "core/TextCompare.h"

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

bool holdsWhite(std::string_view text) {
  for (char c : text)
    if (isWhite(c)) return true;
  return false;
}

// The runs of text between white space.
std::vector<std::string> tokens(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isWhite(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !isWhite(text[i])) ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

}  // namespace

fs::path companionOf(const fs::path& jraFile) {
  fs::path name = jraFile.filename();
  name += "strike";
  return jraFile.parent_path() / name;
}

std::optional<Entry> matchLine(std::string_view line, std::string_view name) {
  const std::string wanted = trimWhite(name);
  if (wanted.empty()) return std::nullopt;
  size_t start = 0;
  while (start < line.size() && isWhite(line[start])) ++start;
  if (line.size() - start < wanted.size() ||
      !Utilities::sameText(line.substr(start, wanted.size()), wanted))
    return std::nullopt;
  const std::string_view rest = line.substr(start + wanted.size());
  if (!rest.empty() && !isWhite(rest[0])) return std::nullopt;  // a longer name

  Entry entry{wanted, "", ""};
  if (rest.substr(0, 2) == "  ") {
    // As "Save" writes it: the strike runs to the next two blanks, even when nothing was typed.
    const size_t separator = rest.find("  ", 2);
    entry.strike = std::string(rest.substr(
        2, separator == std::string_view::npos ? std::string_view::npos : separator - 2));
    if (separator != std::string_view::npos) entry.dip = std::string(rest.substr(separator + 2));
  } else {
    // Two blanks after more text end a longer name there ("AB 12  45  " is the line of AB 12,
    // not of AB): the line is another specimen's.
    const size_t separator = rest.find("  ");
    if (separator != std::string_view::npos && !trimWhite(rest.substr(0, separator)).empty())
      return std::nullopt;
    std::vector<std::string> parts = tokens(rest);
    if (parts.size() > 2) return std::nullopt;
    if (parts.size() > 0) entry.strike = parts[0];
    if (parts.size() > 1) entry.dip = parts[1];
  }
  if (holdsWhite(trimWhite(entry.strike)) || holdsWhite(trimWhite(entry.dip))) return std::nullopt;
  return entry;
}

std::optional<Entry> find(const fs::path& companion, const std::string& name) {
  std::error_code ec;
  if (!fs::exists(companion, ec) || fs::is_directory(companion, ec)) return std::nullopt;
  TextInputStream stream = TextInputStream::openFile(companion);
  while (!stream.atEnd())
    if (std::optional<Entry> entry = matchLine(stream.readLine(), name)) return entry;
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
