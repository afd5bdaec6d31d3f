#pragma once
// An array of texts with its count, passed and kept as one object. Data lie at indices
// 1 .. number; index 0 exists from the start and holds the empty text.

#include <string>
#include <vector>

class StrArray {
 public:
  long long number = 0;
  std::vector<std::string> text{std::string()};
};
