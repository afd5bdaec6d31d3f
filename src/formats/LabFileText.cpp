/*
 * Reads a file's lines as they stand and edits fixed-width fields. Readers use the trimming
 * helpers to read names and numbers. Writers use patchColumns with fitDecimals or fitWhole to put
 * a number text sized to its field back into the same columns.
 */
#include "formats/LabFileText.h"
#include "core/TextCompare.h"

#include "core/NumberText.h"
#include "core/TextInputStream.h"

#include <algorithm>

namespace LabFileText {

std::vector<std::string> readRawLines(const std::filesystem::path& file) {
  TextInputStream stream = TextInputStream::openFile(file);
  std::vector<std::string> lines;
  while (!stream.atEnd()) lines.push_back(stream.readLine());
  return lines;
}

std::string trimRight(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  // An empty or all-blank text has no non-blank character and gives the empty string.
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string trim(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return trimRight(text.substr(start));
}

void patchColumns(std::string& line, long long first, long long width, std::string_view text) {
  // A first column below 1 or a negative width leaves the line untouched.
  if (first < 1 || width < 0) return;
  const size_t start = static_cast<size_t>(first - 1);
  // For "ABC" with first 6, start is 5: the line is padded to "ABC  " and the text is then
  // appended.
  if (line.size() < start) line.resize(start, ' ');
  // Only the field columns the line actually has are replaced, and the text goes in whatever its
  // length: a shorter text shortens the line and a longer one lengthens it.
  const size_t present = std::min(static_cast<size_t>(width), line.size() - start);
  line.replace(start, present, text);
}

namespace {

// Rounding a small value can leave "-", "-0" or a bare point: that is a zero.
std::string tidy(std::string text) {
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text.empty() || text == "-" || text == "-0") return "0";
  return text;
}

}  // namespace

std::string fitDecimals(double value, long long width) {
  std::string text = NumberText::str(value);
  if (static_cast<long long>(text.size()) <= width) return text;
  // At most width - 2 decimals fit beside a digit and the point.
  for (long long decimals = width - 2; decimals >= 1; --decimals) {
    text = tidy(NumberText::format(value, "-#." + std::string(static_cast<size_t>(decimals), '#')));
    if (static_cast<long long>(text.size()) <= width) return text;
  }
  // Reached when no number of decimals fits; the whole number may still be wider than the field.
  return tidy(NumberText::format(value, "-#"));
}

std::string fitWhole(std::string_view text, double value, long long width) {
  // A text that fits is kept as written; otherwise the value is rounded to a whole number, which
  // may still be too wide.
  if (static_cast<long long>(text.size()) <= width) return std::string(text);
  return tidy(NumberText::format(value, "-#"));
}

}  // namespace LabFileText
