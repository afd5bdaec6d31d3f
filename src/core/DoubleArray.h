#pragma once
// An array of doubles with its count, passed and kept as one object. Data lie at indices
// 1 .. number; index 0 exists from the start and holds 0.

#include <vector>

class DoubleArray {
 public:
  std::vector<double> doub{0.0};
  long long number = 0;
};
