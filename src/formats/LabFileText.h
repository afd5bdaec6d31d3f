#pragma once
// Text helpers shared by the readers and in-place writers of the multi-specimen laboratory
// files (APP, JRA, GIL): raw lines, name comparison, and patching number fields in place so
// that every character outside the patched columns stays as it was.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace LabFileText {

// Every line of the file as it stands, empty lines included, without line endings (CR, LF
// and CRLF all end a line). Throws std::system_error when the file cannot be opened and
// std::ios_base::failure when it cannot be read.
std::vector<std::string> readRawLines(const std::filesystem::path& file);

// The text without blanks at its end / at both ends.
std::string trimRight(std::string_view text);
std::string trim(std::string_view text);

// Equal when compared without regard to case (one byte is one character).
bool sameIgnoringCase(std::string_view a, std::string_view b);

// Replaces columns first .. first + width - 1 (counted from 1) with the text. A line that ends
// before the field is first filled with blanks up to it; a text wider than the field
// lengthens the line.
void patchColumns(std::string& line, long long first, long long width, std::string_view text);

// The value's default text when it fits the width; otherwise the value rounded to as many
// decimals as fit, or to a whole number when none does (which may still be wider: a number
// is never cut).
std::string fitDecimals(double value, long long width);

// The text when it fits the width; otherwise the value rounded to a whole number.
std::string fitWhole(std::string_view text, double value, long long width);

}  // namespace LabFileText
