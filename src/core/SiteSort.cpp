/*
 * Orders site-list rows by name or by level. CompareRows gives a numeric answer where one applies,
 * and sortsAfter falls back to case-insensitive text order. sortedOrder hands that predicate to a
 * merge sort over row indices, and sortRows then moves the rows into that order.
 */
#include "core/SiteSort.h"

#include "core/FitSort.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"

namespace SiteSort {

namespace {

int compareNumbers(double a, double b) {
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}

}  // namespace

bool CompareRows(const Site::Row& row1, const Site::Row& row2, int column, int& result) {
  if (column != 0) {
    result = compareNumbers(NumberText::val(row1.level), NumberText::val(row2.level));
    return true;
  }
  const std::string& a = row1.name;
  const std::string& b = row2.name;
  // mid(a, 1, 3) is the first three characters and from(a, 4) is the rest. Different prefixes
  // leave the pair to text order.
  if (Utilities::compareText(FixedColumns::mid(a, 1, 3), FixedColumns::mid(b, 1, 3)) != 0)
    return false;
  const double numberA = NumberText::val(FixedColumns::from(a, 4));
  const double numberB = NumberText::val(FixedColumns::from(b, 4));
  // Suppose ABC2 meets ABC10: this compares 2 with 10, so result is -1. A suffix that reads as 0
  // (ABC0, ABCX) falls back to text order.
  if (numberA == 0.0 || numberB == 0.0) return false;
  result = compareNumbers(numberA, numberB);
  return true;
}

bool sortsAfter(const Site::Row& row1, const Site::Row& row2, int column) {
  int result = 0;
  if (CompareRows(row1, row2, column, result)) return result > 0;
  return Utilities::compareText(row1.name, row2.name) > 0;
}

std::vector<long long> sortedOrder(const std::vector<Site::Row>& rows, int column,
                                   bool descending) {
  std::vector<long long> order(rows.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<long long>(k);
  auto row = [&rows](long long k) -> const Site::Row& { return rows[static_cast<std::size_t>(k)]; };
  FitSort::mergeSort(order, [&](long long a, long long b) {
    // Descending swaps the arguments instead of negating the answer, so rows that tie are never
    // reported as after each other and keep their order.
    return descending ? sortsAfter(row(b), row(a), column) : sortsAfter(row(a), row(b), column);
  });
  return order;
}

void sortRows(std::vector<Site::Row>& rows, int column, bool descending) {
  const std::vector<long long> order = sortedOrder(rows, column, descending);
  std::vector<Site::Row> sorted;
  sorted.reserve(rows.size());
  // Each index appears once in order, so every row is moved out exactly once.
  for (long long k : order) sorted.push_back(std::move(rows[static_cast<std::size_t>(k)]));
  rows = std::move(sorted);
}

}  // namespace SiteSort
