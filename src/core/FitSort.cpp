/*
 * Orders the fit-list rows for a clicked column with a stable bottom-up merge sort over the fit
 * numbers in order, reading each row through rowOf. sortsAfter asks CompareRows first. CompareRows
 * handles the sample, type and identifier columns and reads every other column as a number. When
 * CompareRows declines, as for two samples that are not a numbered pair, the cells are compared as
 * text. Descending order swaps the comparison's arguments rather than reversing its result.
 */
#include "core/FitSort.h"

#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"

#include <cstddef>

namespace FitSort {

namespace {

// These values are the cell indices of FitRows::Row.
enum Column { kNum = 0, kSample = 1, kType = 2, kId = 3 };

std::string prefix(const std::string& sample) {
  return FixedColumns::mid(sample, 1, 3);
}

// The suffix is the name from its fourth character on, read as a number. Example: "ABC9" and
// "ABC12" share the prefix "ABC" and compare as 9 < 12, where text order would put "ABC12" first.
double suffixNumber(const std::string& sample) {
  return NumberText::val(FixedColumns::from(sample, 4));
}

// Two specimen names with one prefix, each going on with a non-zero number.
bool numberedPair(const std::string& a, const std::string& b) {
  // A suffix whose value is 0 keeps the pair out of numeric ordering, so the names are compared as
  // text.
  return Utilities::compareText(prefix(a), prefix(b)) == 0 && suffixNumber(a) != 0.0 &&
         suffixNumber(b) != 0.0;
}

int compareNumbers(double a, double b) {
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}

// The last step of every cascade: no tie is reported.
int after(bool greater) {
  // Equal keys still give -1, so sortsAfter is false for a tie and the merge keeps the two rows in
  // their current order.
  return greater ? 1 : -1;
}

// The cascade of the "T" and "ID" columns, the first two keys given.
int cascade(const FitRows::Row& a, const FitRows::Row& b, int first, int second) {
  // Keys fall through in turn: the two given columns, the sample prefix, then the suffix number
  // for a numbered pair or the whole name as text otherwise, and last the fit number.
  if (int c = Utilities::compareText(a[first], b[first])) return c;
  if (int c = Utilities::compareText(a[second], b[second])) return c;
  if (int c = Utilities::compareText(prefix(a[kSample]), prefix(b[kSample]))) return c;
  if (numberedPair(a[kSample], b[kSample])) {
    if (int c = compareNumbers(suffixNumber(a[kSample]), suffixNumber(b[kSample]))) return c;
  } else if (int c = Utilities::compareText(a[kSample], b[kSample])) {
    return c;
  }
  return after(NumberText::val(a[kNum]) > NumberText::val(b[kNum]));
}

void mergeRuns(std::vector<long long>& v, std::vector<long long>& tmp, size_t lo, size_t mid,
               size_t hi, const std::function<bool(long long, long long)>& sortsAfter) {
  size_t i = lo;
  size_t j = mid;
  size_t k = lo;
  // The right element goes first only when the left one sorts after it: ties keep their order.
  while (i < mid && j < hi) tmp[k++] = sortsAfter(v[i], v[j]) ? v[j++] : v[i++];
  while (i < mid) tmp[k++] = v[i++];
  while (j < hi) tmp[k++] = v[j++];
  // Only the merged range is copied back; tmp is scratch space the length of the whole vector,
  // shared across all merges.
  for (size_t n = lo; n < hi; ++n) v[n] = tmp[n];
}

}  // namespace

bool CompareRows(const FitRows::Row& row1, const FitRows::Row& row2, int column, int& result) {
  const FitRows::Row& a = row1;
  const FitRows::Row& b = row2;
  switch (column) {
    case kSample: {
      // Returning false sends sortsAfter to a plain text comparison of the two sample cells.
      if (!numberedPair(a[kSample], b[kSample])) return false;
      int c = compareNumbers(suffixNumber(a[kSample]), suffixNumber(b[kSample]));
      if (c == 0) c = Utilities::compareText(a[kType], b[kType]);
      // At this step only a greater identifier decides; equal identifiers give -1, keeping the
      // current order.
      if (c == 0) c = after(Utilities::compareText(a[kId], b[kId]) > 0);
      result = c;
      return true;
    }
    case kType:
      result = cascade(a, b, kType, kId);
      return true;
    case kId:
      result = cascade(a, b, kId, kType);
      return true;
    default:
      // Every other column in range, including the text columns "Measurement" and "Arc", is
      // compared by the value NumberText::val reads from its cell.
      if (column < 0 || column >= FitRows::kColumns) return false;
      result = after(NumberText::val(a[static_cast<size_t>(column)]) >
                     NumberText::val(b[static_cast<size_t>(column)]));
      return true;
  }
}

bool sortsAfter(const FitRows::Row& row1, const FitRows::Row& row2, int column) {
  int result = 0;
  if (CompareRows(row1, row2, column, result)) return result == 1;
  // For a column out of range every pair gives false, so the sort leaves the order unchanged.
  if (column < 0 || column >= FitRows::kColumns) return false;
  const size_t c = static_cast<size_t>(column);
  return Utilities::compareText(row1[c], row2[c]) > 0;
}

void mergeSort(std::vector<long long>& order,
               const std::function<bool(long long, long long)>& sortsAfter) {
  const size_t n = order.size();
  std::vector<long long> tmp(n);
  // Bottom-up: runs of 1, 2, 4, ... merged pairwise.
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t lo = 0; lo + width < n; lo += 2 * width) {
      const size_t mid = lo + width;
      const size_t hi = mid + width < n ? mid + width : n;
      mergeRuns(order, tmp, lo, mid, hi, sortsAfter);
    }
  }
}

void sortRows(std::vector<long long>& order,
              const std::function<const FitRows::Row&(long long)>& rowOf, int column,
              bool descending) {
  // rowOf is called on every comparison, so the rows it returns must stay in place until the sort
  // ends.
  mergeSort(order, [&](long long a, long long b) {
    return descending ? sortsAfter(rowOf(b), rowOf(a), column)
                      : sortsAfter(rowOf(a), rowOf(b), column);
  });
}

}  // namespace FitSort
