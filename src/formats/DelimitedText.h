#pragma once
// Delimited text opened as a whole site: the fields of a line, the detection of a file's
// delimiter from its first two lines, and the preset of a column's target field from its label.
//
// Fields: the pieces of a line between occurrences of the delimiter. Empty pieces count (two
// delimiters side by side, one at the start or end of the line); runs of blanks are not merged
// and quotation marks mean nothing. A line with k occurrences has k + 1 fields, a line without
// the delimiter one, the empty line none.
//
// Text is bytes (Latin-1): one byte is one character.

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace DelimitedText {

// The number of fields of the line for the separator (occurrences, not overlapping, plus one;
// 0 for the empty line). An empty separator occurs nowhere.
long long fieldCount(std::string_view line, std::string_view separator);

// The fields of the line, in order.
std::vector<std::string> fields(std::string_view line, std::string_view delimiter);

// The delimiter that the first two lines of a file agree on: each of tab, blank and comma that
// gives the first line two fields or more and the second line as many is possible, and only a
// sole possible one is returned ("\t", " " or ","); otherwise "".
std::string findDelimiter(std::string_view firstLine, std::string_view secondLine);

// The same for a file, from its first two raw lines: neither skipped when empty nor changed;
// a carriage return, a line feed or the pair of both ends a line, and a file without line ends
// is one line. The second line is read only when the first gives a candidate. False, with the
// reason (the system's text, such as "No such file or directory"), when the file cannot be
// opened or read, a folder included; delimiter is then "".
bool findDelimiter(const std::filesystem::path& file, std::string& delimiter, std::string& error);

// The most columns a header may have.
inline constexpr std::size_t kMaxColumns = 1000;

// The header of a file: its first non-empty line cut into fields at the delimiter (none for a
// file without one). False, with the reason, when the file cannot be opened or read, or when the
// header has more than kMaxColumns fields ("too many columns").
bool readHeader(const std::filesystem::path& file, std::string_view delimiter,
                std::vector<std::string>& header, std::string& error);

// The target fields a column can be mapped to, indexes 0 to 32: "unused", the site fields 1 to
// 4, "-", the specimen fields 6 to 18, "-", the step fields 20 to 32.
inline constexpr std::size_t kFieldItemCount = 33;
const std::array<std::string_view, kFieldItemCount>& fieldItems();

// The vocabulary of column labels: every item's text in lower case (the later "-" standing, so
// "-" leads to 19) and 24 synonyms, 56 keys, each to the index of its item.
const std::map<std::string, int>& possibleFields();

// The item a column label presets: every "_" made a blank, the label in lower case and looked
// up whole (surrounding blanks and quotation marks are part of it); 0 ("unused") when it is
// not a key.
int guessField(std::string_view label);

// Row i's caption (i from 1): the decimal number i, ": " and the column label.
std::string caption(long long row, std::string_view label);

// What the rows map to: for each row, the lower-case text of the item chosen in it (an index
// of fieldItems(); a row with none is left out) to the row's caption, a later row overwriting
// an earlier one with the same item ("unused" rows included). Rows are read as far as both
// lists go.
std::map<std::string, std::string> mappingOf(const std::vector<int>& chosen,
                                             const std::vector<std::string>& captions);

}  // namespace DelimitedText
