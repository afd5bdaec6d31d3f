#pragma once
// Bounds-safe fixed-column cutting and alignment: columns are counted from 1 and a short
// line reads as blanks, never out of range.

#include <string>
#include <string_view>

namespace FixedColumns {

// The characters of columns first .. first + width - 1 that the line has (fewer or none
// when the line is shorter). A first column below 1 counts from column 1.
std::string mid(std::string_view line, long long first, long long width);

// Everything from column first on ("" when the line is shorter).
std::string from(std::string_view line, long long first);

// Puts blanks in front of the text and keeps its last width characters.
std::string rightAlign(std::string_view text, long long width);

// Puts blanks behind the text and keeps its first width characters.
std::string leftAlign(std::string_view text, long long width);

}  // namespace FixedColumns
