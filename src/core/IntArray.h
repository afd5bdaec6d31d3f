#pragma once
// An array of 64-bit integers with its count, passed and kept as one object. Data lie at
// indices 1 .. number; index 0 exists from the start and holds 0. (The array is named `ints`
// because `int` cannot name a member.)

#include <vector>

class IntArray {
 public:
  long long number = 0;
  std::vector<long long> ints{0};
};
