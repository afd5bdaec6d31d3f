#pragma once
// The 3×3 matrix record of the eigenvector statistics: it carries a symmetric matrix into the
// eigen decomposition and the decomposition back out, and a matrix into the Gauss-Jordan
// inversion and the inverse back out.
//
// Arrays are indexed from 1 like the rest of the numerical code: index 0 exists, starts at 0
// and is never read or written by the operations below.

#include "core/myVector.h"

#include <array>
#include <optional>

class EigenResult {
 public:
  // Decomposition output: eval[1] >= eval[2] >= eval[3]. Unused by the inversion (stays 0).
  std::array<double, 4> eval{};
  // emat[row][column], rows and columns 1..3. Decomposition input: the upper triangle of a
  // symmetric matrix (the lower one is not read). Decomposition output: row k is the unit
  // eigenvector of eval[k], with whatever sign the rotations leave.
  std::array<std::array<double, 4>, 4> emat{};

  // Row k (1..3) of emat as a vector: after a decomposition, the eigenvector of eval[k].
  myVector row(int k) const { return myVector{emat[k][1], emat[k][2], emat[k][3]}; }

  // Takes elements 1..3 of the source's eval and rows and columns 1..3 of its emat; nothing
  // happens when there is no source. Index 0 of the receiver is left as it was.
  void copy(const EigenResult* source);

  // The eigen decomposition of the matrix in emat (see Utilities::Eigen); the receiver is not
  // changed.
  EigenResult Eigen() const;

  // Same computation as GaussJ; kept for callers of the older name.
  std::optional<EigenResult> GaussJold() const;

  // The inverse of the matrix in emat by Gauss-Jordan elimination with full pivoting; eval of
  // the result stays 0. None when a pivot is exactly zero (there is no other tolerance: a
  // nearly singular matrix is inverted), when the matrix holds an infinite or NaN element, or
  // when the elimination overflows. The receiver is not changed.
  std::optional<EigenResult> GaussJ() const;
};
