/*
 * Returns the 1-based indices of values.doub in ascending order by heapsorting the indices. Values
 * are only read through a[idx[...]] and are never moved.
 */
#include "core/SortIndex.h"

#include <stdexcept>

namespace Utilities {

IntArray OrderDoubleArray(const DoubleArray& values) {
  const long long n = values.number;
  // Elements 1..n are read, so values.doub needs more than n elements. Element 0 is never read.
  if (n > 0 && static_cast<long long>(values.doub.size()) <= n)
    throw std::out_of_range("OrderDoubleArray: fewer values than their number");

  IntArray result;
  for (long long k = 1; k <= n; ++k) result.ints.push_back(k);
  result.number = n < 0 ? 0 : n;
  if (n < 2) return result;

  auto& idx = result.ints;
  const auto& a = values.doub;
  long long l = n / 2 + 1;
  long long r = n;
  for (;;) {
    long long t;
    double q;
    // While l > 1 the heap is being built. After that, each pass moves the root to position r,
    // shrinks the heap and sifts t down from the top.
    if (l > 1) {
      --l;
      t = idx[l];
      q = a[t];
    } else {
      t = idx[r];
      q = a[t];
      idx[r] = idx[1];
      --r;
      if (r <= 1) {
        idx[1] = t;
        return result;
      }
    }
    long long i = l;
    long long j = 2 * l;
    while (j <= r) {
      if (j < r && a[idx[j + 1]] > a[idx[j]]) ++j;
      if (a[idx[j]] > q) {
        idx[i] = idx[j];
        i = j;
        j = 2 * j;
      } else {
        j = r + 1;
      }
    }
    idx[i] = t;
  }
}

}  // namespace Utilities
