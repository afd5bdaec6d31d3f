#pragma once
// The entry points of the hostile-input runs: one per way outside bytes reach the program (a
// file opened, a text pasted, a line read). Each takes the bytes of one input and feeds them to
// the reader as the program would, with the tests' fakes for the user (who cancels every
// question) and the file operations. The libFuzzer programs call them, and the regression test
// replays every input ever found to break one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace FuzzEntries {

using Entry = void (*)(std::string_view bytes);

struct Target {
  const char* name;
  Entry entry;
};

// Every target, by name.
const std::vector<Target>& targets();
// The target of that name; null when there is none.
Entry find(std::string_view name);

// Where an input is split into the several files a reader looks for (a data file and its
// companion, or the files of a folder).
inline constexpr std::string_view kFileSeparator = "#@@#";
// The parts of an input cut at every separator; always at least one (possibly empty).
std::vector<std::string_view> splitFiles(std::string_view bytes);
// A file name taken from the first line of a part: only letters, digits, '.', '-', '_' and
// blanks, at most 32 characters, never "." or ".."; fallback when nothing is left. The part's
// content is what follows that line.
std::string fileNameOf(std::string_view part, std::string_view& content,
                       const std::string& fallback);

}  // namespace FuzzEntries
