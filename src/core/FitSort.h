#pragma once
// Sorting the fit list by a column. Specimen names that share a three-character prefix and go
// on with a number sort by that number (ABC3 before ABC12); ties on the type, identifier and
// sample columns are broken by a fixed cascade of further columns. Sorting moves rows only:
// the list's order is an order of fit numbers, the fits themselves never move.

#include "core/FitRows.h"

#include <functional>
#include <vector>

namespace FitSort {

// Compares two rows in a column (0 to 7). True when the comparison applies: result is then 1
// when row1 sorts after row2 and -1 otherwise (never 0: rows whose keys all tie answer -1 both
// ways). False when it does not (a Sample cell pair that is not a numbered pair, or a column
// outside 0 to 7): result is left alone and the cells' text order decides.
bool CompareRows(const FitRows::Row& row1, const FitRows::Row& row2, int column, int& result);

// Whether row1 sorts after row2 in the column: CompareRows where it applies, else the
// case-insensitive text order of the two cells.
bool sortsAfter(const FitRows::Row& row1, const FitRows::Row& row2, int column);

// Sorts the order with nothing but the question whether one element sorts after another. A
// stable merge sort: it ends and stays correct with a question that answers false both ways
// for tied elements, which keep their order.
void mergeSort(std::vector<long long>& order,
               const std::function<bool(long long, long long)>& sortsAfter);

// The list's rows, an order of fit numbers, sorted by a column, ascending or descending;
// rowOf gives the row of a fit number.
void sortRows(std::vector<long long>& order,
              const std::function<const FitRows::Row&(long long)>& rowOf, int column,
              bool descending);

}  // namespace FitSort
