/*
 * Cuts column ranges out of fixed-column lines and pads texts to a width, turning out-of-range
 * requests into shorter or empty results rather than errors. midView does the clipping that mid,
 * blankFreeNumber and blank share.
 */
#include "core/FixedColumns.h"

#include "core/NumberText.h"
#include "core/TextLines.h"

namespace FixedColumns {

std::string_view midView(std::string_view line, long long first, long long width) {
  if (width <= 0) return {};
  long long start = first < 1 ? 0 : first - 1;
  // Columns before column 1 use up width: first 0 with width 4 reads columns 1 to 3.
  if (first < 1) width -= (1 - first);
  if (width <= 0) return {};
  // substr clips the width at the line's end, so only a start past the end needs this test.
  if (start >= static_cast<long long>(line.size())) return {};
  return line.substr(static_cast<size_t>(start), static_cast<size_t>(width));
}

std::string mid(std::string_view line, long long first, long long width) {
  return std::string(midView(line, first, width));
}

double blankFreeNumber(std::string_view line, long long first, long long width) {
  const std::string_view columns = midView(line, first, width);
  // A field of the files is a few columns wide: its characters fit on the stack.
  char kept[32];
  // A field wider than the buffer goes through compactSpaces instead, so the copy loop never
  // writes past kept.
  if (columns.size() > sizeof kept) return NumberText::val(Utilities::compactSpaces(columns));
  std::size_t n = 0;
  for (char c : columns)
    if (c != ' ') kept[n++] = c;
  return NumberText::val(std::string_view(kept, n));
}

bool blank(std::string_view line, long long first, long long width) {
  return midView(line, first, width).find_first_not_of(' ') == std::string_view::npos;
}

std::string from(std::string_view line, long long first) {
  long long start = first < 1 ? 0 : first - 1;
  if (start >= static_cast<long long>(line.size())) return {};
  return std::string(line.substr(static_cast<size_t>(start)));
}

std::string rightAlign(std::string_view text, long long width) {
  if (width <= 0) return {};
  size_t w = static_cast<size_t>(width);
  // A text that is too long keeps its end: "12345" at width 3 gives "345".
  if (text.size() >= w) return std::string(text.substr(text.size() - w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

std::string leftAlign(std::string_view text, long long width) {
  if (width <= 0) return {};
  size_t w = static_cast<size_t>(width);
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(text) + std::string(w - text.size(), ' ');
}

}  // namespace FixedColumns
