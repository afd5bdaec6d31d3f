#pragma once
// Bounds-safe fixed-column cutting and alignment: columns are counted from 1 and a short
// line reads as blanks, never out of range.

#include <string>
#include <string_view>

namespace FixedColumns {

// The characters of columns first .. first + width - 1 that the line has (fewer or none
// when the line is shorter). A first column below 1 counts from column 1.
std::string mid(std::string_view line, long long first, long long width);

// The same columns as a view into the line, to read them without a copy.
std::string_view midView(std::string_view line, long long first, long long width);

// The number written in the columns with every blank in them removed ("1 2.5" reads 12.5),
// read as NumberText::val reads it.
double blankFreeNumber(std::string_view line, long long first, long long width);

// The columns hold nothing but blanks; columns a short line lacks read as blanks.
bool blank(std::string_view line, long long first, long long width);

// Everything from column first on ("" when the line is shorter).
std::string from(std::string_view line, long long first);

// Puts blanks in front of the text and keeps its last width characters.
std::string rightAlign(std::string_view text, long long width);

// Puts blanks behind the text and keeps its first width characters.
std::string leftAlign(std::string_view text, long long width);

}  // namespace FixedColumns
