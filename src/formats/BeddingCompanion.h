#pragma once
// The bedding companion file of a multi-specimen JRA file: a text file beside it, named as the
// JRA file with "strike" appended, holding the bedding typed in for specimens whose JRA lines
// carry none. Each line is the specimen's name, two blanks, the strike as typed, two blanks and
// the dip as typed (degrees, strike by the right-hand rule).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace BeddingCompanion {

struct Entry {
  std::string name;
  std::string strike;
  std::string dip;
};

// The companion file of a JRA file (SITE.JRA -> SITE.JRAstrike, in the same folder).
std::filesystem::path companionOf(const std::filesystem::path& jraFile);

// The entry of the line when it is the named specimen's: after any leading blanks the line
// starts with the name (ignoring case and the name's surrounding blanks), then two blanks, the
// strike, two blanks and the dip, as the bedding question's "Save" writes it; a line written by
// hand with single blanks or tabs between the parts is taken as well. A line whose strike or dip
// would hold a blank inside, or whose first two blanks in a row follow more text after the name
// (both the line of a longer name that begins with this one), is not the specimen's.
std::optional<Entry> matchLine(std::string_view line, std::string_view name);

// The first line of the companion file whose name equals the name, ignoring case and
// surrounding blanks; nothing when the file does not exist or has no such line. Throws when
// the file exists but cannot be read.
std::optional<Entry> find(const std::filesystem::path& companion, const std::string& name);

// Appends the entry's line, creating the file when needed and first ending a last line that
// has no line ending. False with the reason in error when the file cannot be written.
bool append(const std::filesystem::path& companion, const Entry& entry, std::string& error);

}  // namespace BeddingCompanion
