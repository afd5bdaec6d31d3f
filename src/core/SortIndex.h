#pragma once
// The ascending sort index of an array of doubles.

#include "core/DoubleArray.h"
#include "core/IntArray.h"

namespace Utilities {

// The indices 1 .. values.number of values.doub in ascending order of value (a heapsort
// index: equal values come out in the heapsort's order, not their own). values.doub must hold
// an element at every index up to values.number; throws std::out_of_range otherwise.
IntArray OrderDoubleArray(const DoubleArray& values);

}  // namespace Utilities
