#pragma once
// The rows of a means list: one mean a row, each kept as the three lines of its text form
// together with the plot symbol and the two hemisphere colours it is drawn with, and whether
// the row is selected. The list knows no widgets and no file: its window binds controls to the
// rows, the means file reads and writes them, and the selection feeds the plots and tests.
//
// While the list is empty its window shows one placeholder row ("No Means Yet") whose symbol
// and colours the first mean takes over; they start as "Filled square", black and black.

#include "core/RGBColor.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// How a row's mean is drawn: the symbol (0 to 6, an index into MeansList::symbolNames) and
// its colours where the mean points up (upper hemisphere) and down (lower hemisphere).
struct MeanStyle {
  int symbol = 0;
  RGBColor upper;
  RGBColor lower;
  bool operator==(const MeanStyle&) const = default;
};

struct MeanRow {
  std::array<std::string, 3> lines;  // the mean's text form, as the row shows it
  MeanStyle style;
  bool selected = false;
};

class MeansList {
 public:
  // The symbols a mean can be drawn with, in the order of a row's symbol choice.
  static constexpr int kSymbolCount = 7;
  static constexpr std::array<const char*, kSymbolCount> symbolNames = {
      "Filled square", "Filled circle", "Open square",  "Star",
      "Point",         "Up triangle",   "Down triangle"};
  // The text of the placeholder row of an empty list.
  static constexpr const char* kPlaceholderText = "No Means Yet";

  // The title of a new list: "Means " and the smallest number from 1 on whose title equals
  // none of the given window titles, compared without regard to case.
  static std::string newTitle(const std::vector<std::string>& openTitles);

  std::size_t numMeans() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const std::vector<MeanRow>& rows() const { return rows_; }
  const MeanRow& row(std::size_t i) const { return rows_.at(i); }

  // The placeholder's style while the list is empty (what the next first mean takes).
  const MeanStyle& placeholderStyle() const { return placeholder_; }

  // The list holds changes that are not saved: a mean added by the user or cut, a symbol or
  // colour changed. Reading a file, selecting and the styles of pasted and read records do not
  // set it; saving clears it.
  bool hasChanged() const { return hasChanged_; }
  void setChanged(bool changed) { hasChanged_ = changed; }

  // Appends a mean given by the user (entered, saved from a report or pasted) and marks the
  // list changed. The first mean takes the placeholder's style; row n - 1 of n rows (n from 2
  // on) is drawn with symbol (n - 1) modulo 7, lower colour HSV(frac(n / 7.15), 1.0, 0.9) and
  // upper colour HSV(frac(n / 7.15), 0.6, 0.9). The new row is not selected.
  void addMean(const std::array<std::string, 3>& lines);

  // Appends a mean read from a means file, without marking the list changed: as addMean but
  // with lower colour HSV(frac(n / 6.15), 1.0, 0.9) and upper HSV(frac(n / 6.15), 0.4, 0.8);
  // the record's preferences line then replaces them (setStyle).
  void addReadMean(const std::array<std::string, 3>& lines);

  // The user's changes of a row's symbol (0 to 6) or colour: mark the list changed. Row 0 of
  // an empty list is the placeholder. False, changing nothing, for a row that is not there or
  // a symbol outside 0 to 6.
  bool setSymbol(std::size_t i, int symbol);
  bool setUpperColor(std::size_t i, RGBColor color);
  bool setLowerColor(std::size_t i, RGBColor color);

  // Stores a style read with a record (file or clipboard) without marking the list changed.
  // The symbol is brought into 0 to 6. False for a row that is not there.
  bool setStyle(std::size_t i, const MeanStyle& style);

  // Selection; never a change of the list. False for a row that is not there (the placeholder
  // cannot be selected).
  bool setSelected(std::size_t i, bool selected);
  bool toggleSelected(std::size_t i);
  // The selected rows in ascending order.
  std::vector<std::size_t> selectedRows() const;

  // Removes a row (Cut) and marks the list changed: the later rows move up one place and keep
  // their order, style and selection. When the last row goes, the list is empty again and its
  // placeholder starts anew as "Filled square", black and black. False for a row that is not
  // there.
  bool removeRow(std::size_t i);

 private:
  // The style a user's change goes to: the row's, or the placeholder's for row 0 of an empty
  // list; none for a row that is not there.
  MeanStyle* editableStyle(std::size_t i);

  std::vector<MeanRow> rows_;
  MeanStyle placeholder_;
  bool hasChanged_ = false;
};
