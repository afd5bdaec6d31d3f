#pragma once
// Ordering the rows of a site list by a column heading. Names that share a three-character
// prefix and go on with a non-zero number sort by that number (ABC2 before ABC10); all other
// names sort as text. Levels sort as numbers, text that is not a number counting as 0.
//
// The name order is not transitive (ABC00.1 < ABC.5 < ABC0 < ABC00.1), so the rows are sorted
// with a merge sort that asks only whether one row sorts after another: it ends, keeps every
// row and leaves tied rows in their order whatever the answers.

#include "core/Site.h"

#include <vector>

namespace SiteSort {

// Compares two rows in a column (0 the name, any other the level). True when the comparison
// applies: result is then 1 when row1 sorts after row2, -1 when before, 0 when they are equal.
// False for two names that are not a numbered pair (different prefixes, or a suffix that reads
// as 0): result is left alone and the names' text order decides.
bool CompareRows(const Site::Row& row1, const Site::Row& row2, int column, int& result);

// Whether row1 sorts after row2 in the column: CompareRows where it applies, else the
// case-insensitive text order of the two names.
bool sortsAfter(const Site::Row& row1, const Site::Row& row2, int column);

// The permutation that sorts the rows by the column, ascending or descending: element k is
// the index of the row that comes k-th.
std::vector<long long> sortedOrder(const std::vector<Site::Row>& rows, int column, bool descending);

// Sorts the rows in place (sortedOrder applied).
void sortRows(std::vector<Site::Row>& rows, int column, bool descending);

}  // namespace SiteSort
