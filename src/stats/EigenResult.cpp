#include "stats/EigenResult.h"

#include "stats/Eigen.h"

#include <cmath>
#include <utility>

void EigenResult::copy(const EigenResult* source) {
  if (source == nullptr) return;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) emat[i][j] = source->emat[i][j];
    eval[i] = source->eval[i];
  }
}

EigenResult EigenResult::Eigen() const {
  return Utilities::Eigen(*this);
}

std::optional<EigenResult> EigenResult::GaussJold() const {
  return GaussJ();
}

std::optional<EigenResult> EigenResult::GaussJ() const {
  double b[4][4]{};
  int pivotCount[4]{};  // per column
  int pivotRow[4]{};    // per step
  int pivotColumn[4]{};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) b[i][j] = emat[i][j];

  for (int i = 1; i <= 3; ++i) {
    // Full pivoting: the largest magnitude among the rows and columns not yet used; of equal
    // magnitudes the last one met, row by row.
    double big = 0;
    int row = 0;
    int column = 0;
    for (int l = 1; l <= 3; ++l) {
      if (pivotCount[l] == 1) continue;
      for (int k = 1; k <= 3; ++k) {
        if (pivotCount[k] == 0) {
          if (std::fabs(b[l][k]) >= big) {
            big = std::fabs(b[l][k]);
            row = l;
            column = k;
          }
        } else if (pivotCount[k] > 1) {
          return std::nullopt;
        }
      }
    }
    // Every magnitude passes ">= 0" except NaN: no candidate means nothing left to invert.
    if (column == 0) return std::nullopt;
    ++pivotCount[column];
    if (row != column)
      for (int j = 1; j <= 3; ++j) std::swap(b[row][j], b[column][j]);
    pivotRow[i] = row;
    pivotColumn[i] = column;

    const int t = column;
    if (b[t][t] == 0.0) return std::nullopt;  // singular; no tolerance otherwise
    const double inv = 1 / b[t][t];
    b[t][t] = 1;
    for (int j = 1; j <= 3; ++j) b[t][j] = b[t][j] * inv;
    for (int l = 1; l <= 3; ++l) {
      if (l == t) continue;
      const double d = b[l][t];
      b[l][t] = 0;
      for (int j = 1; j <= 3; ++j) b[l][j] = b[l][j] - b[t][j] * d;
    }
  }

  // Undo the row exchanges as column exchanges, last step first.
  for (int l = 3; l >= 1; --l)
    if (pivotRow[l] != pivotColumn[l])
      for (int m = 1; m <= 3; ++m) std::swap(b[m][pivotRow[l]], b[m][pivotColumn[l]]);

  // A pivot so small that its reciprocal overflows, or an infinite or NaN element in the
  // matrix, leaves no usable inverse: the caller gets none rather than a matrix of inf or NaN.
  EigenResult result;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      if (!std::isfinite(b[i][j])) return std::nullopt;
      result.emat[i][j] = b[i][j];
    }
  }
  return result;
}
