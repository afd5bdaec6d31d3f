/*
 * Keeps the rows of a means list and their styles. Added rows take a style from their place in the
 * list. A user's edits go through editableStyle, so row 0 of an empty list reaches the
 * placeholder. Only added, cut or restyled rows set hasChanged_; selection and styles read with a
 * record leave it alone.
 */
#include "core/MeansList.h"

#include "core/HsvColor.h"
#include "core/TextCompare.h"

#include <algorithm>

namespace {

// The default style of row n - 1 when the list then holds n rows (n from 2 on). Added and read
// rows use different hue steps and upper colours, so that the two kinds stay told apart.
MeanStyle defaultStyle(std::size_t n, double hueStep, double upperSaturation, double upperValue) {
  // For n = 2 and a step of 7.15: 2 / 7.15 = 0.2797, so the hue is 0.2797 and the symbol is 1,
  // "Filled circle". At n = 8: 8 / 7.15 = 1.1189 gives hue 0.1189 and symbol 0, so hues and
  // symbols come round again.
  const double hue = fractionOf(static_cast<double>(n) / hueStep);
  MeanStyle style;
  style.symbol = static_cast<int>((n - 1) % MeansList::kSymbolCount);
  style.lower = hsvColor(hue, 1.0, 0.9);
  style.upper = hsvColor(hue, upperSaturation, upperValue);
  return style;
}

int symbolInRange(int symbol) {
  // The % keeps a negative symbol's sign, so -1 gives -1 and adding 7 makes it 6; 9 gives 2.
  const int m = symbol % MeansList::kSymbolCount;
  return m < 0 ? m + MeansList::kSymbolCount : m;
}

}  // namespace

std::string MeansList::newTitle(const std::vector<std::string>& openTitles) {
  // Every title blocks at most one number, so one of the first size + 1 numbers is free.
  for (std::size_t n = 1;; ++n) {
    const std::string title = "Means " + std::to_string(n);
    const bool taken = std::any_of(openTitles.begin(), openTitles.end(),
                                   [&](const auto& t) { return Utilities::sameText(t, title); });
    if (!taken) return title;
  }
}

void MeansList::addMean(const std::array<std::string, 3>& lines) {
  MeanRow row;
  row.lines = lines;
  // rows_.size() + 1 is the n the list will hold once this row is in, so the second mean uses n =
  // 2.
  row.style = rows_.empty() ? placeholder_ : defaultStyle(rows_.size() + 1, 7.15, 0.6, 0.9);
  rows_.push_back(std::move(row));
  hasChanged_ = true;
}

void MeansList::addReadMean(const std::array<std::string, 3>& lines) {
  MeanRow row;
  row.lines = lines;
  row.style = rows_.empty() ? placeholder_ : defaultStyle(rows_.size() + 1, 6.15, 0.4, 0.8);
  rows_.push_back(std::move(row));
}

MeanStyle* MeansList::editableStyle(std::size_t i) {
  if (i < rows_.size()) return &rows_[i].style;
  // Only index 0 of an empty list reaches the placeholder; any other index there has no style.
  if (rows_.empty() && i == 0) return &placeholder_;
  return nullptr;
}

bool MeansList::setSymbol(std::size_t i, int symbol) {
  MeanStyle* style = editableStyle(i);
  if (style == nullptr || symbol < 0 || symbol >= kSymbolCount) return false;
  style->symbol = symbol;
  hasChanged_ = true;
  return true;
}

bool MeansList::setUpperColor(std::size_t i, RGBColor color) {
  MeanStyle* style = editableStyle(i);
  if (style == nullptr) return false;
  style->upper = color;
  hasChanged_ = true;
  return true;
}

bool MeansList::setLowerColor(std::size_t i, RGBColor color) {
  MeanStyle* style = editableStyle(i);
  if (style == nullptr) return false;
  style->lower = color;
  hasChanged_ = true;
  return true;
}

bool MeansList::setStyle(std::size_t i, const MeanStyle& style) {
  if (i >= rows_.size()) return false;
  rows_[i].style = style;
  rows_[i].style.symbol = symbolInRange(style.symbol);
  return true;
}

bool MeansList::setSelected(std::size_t i, bool selected) {
  if (i >= rows_.size()) return false;
  rows_[i].selected = selected;
  return true;
}

bool MeansList::toggleSelected(std::size_t i) {
  if (i >= rows_.size()) return false;
  rows_[i].selected = !rows_[i].selected;
  return true;
}

std::vector<std::size_t> MeansList::selectedRows() const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].selected) out.push_back(i);
  return out;
}

bool MeansList::removeRow(std::size_t i) {
  if (i >= rows_.size()) return false;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
  // A fresh placeholder means the next first mean starts from the starting style, not from the
  // removed row's.
  if (rows_.empty()) placeholder_ = MeanStyle{};
  hasChanged_ = true;
  return true;
}
