#pragma once
// The one symmetric 3×3 eigen solver behind the least-squares fits and the eigenvector
// statistics.

#include "core/EigenResult.h"

namespace Utilities {

// Cyclic threshold Jacobi decomposition of the symmetric matrix held in rows and columns 1..3 of
// matrix.emat. Only the diagonal and the upper triangle are read; matrix.eval, row 0 and
// column 0 are not, and the argument is left unchanged.
//
// Returns a new record: eval[1] >= eval[2] >= eval[3], and row k of emat the eigenvector of
// eval[k] (components along the input's axes 1, 2, 3), unit length and mutually orthogonal to
// rounding, with no sign rule. Of two equal diagonal values at the end the higher index wins,
// for the largest place and for the smallest alike. Three equal values apply the same rule in
// turn: index 3 takes the largest place, index 2 the smallest, index 1 the middle.
//
// A matrix whose read elements are not all finite has no meaningful decomposition: the result
// then holds NaN in eval[1..3] and in rows and columns 1..3 of emat.
EigenResult Eigen(const EigenResult& matrix);

}  // namespace Utilities
