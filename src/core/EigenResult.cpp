#include "core/EigenResult.h"

#include "core/Eigen.h"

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
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      // An infinite or NaN element leaves no inverse, even where the elimination would make
      // one up (1/inf = 0 gives a finite "inverse" that does not multiply back to I).
      if (!std::isfinite(emat[i][j])) return std::nullopt;
      b[i][j] = emat[i][j];
    }
  }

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
    if (column == 0) return std::nullopt;  // only NaN fails ">= 0"; kept out below anyway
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
    // A reciprocal or an elimination that overflows leaves no usable inverse (carried on, an
    // infinite pivot would even give a finite but wrong one): none rather than inf or NaN.
    for (int l = 1; l <= 3; ++l)
      for (int j = 1; j <= 3; ++j)
        if (!std::isfinite(b[l][j])) return std::nullopt;
  }

  // Undo the row exchanges as column exchanges, last step first.
  for (int l = 3; l >= 1; --l)
    if (pivotRow[l] != pivotColumn[l])
      for (int m = 1; m <= 3; ++m) std::swap(b[m][pivotRow[l]], b[m][pivotColumn[l]]);

  EigenResult result;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) result.emat[i][j] = b[i][j];
  return result;
}
