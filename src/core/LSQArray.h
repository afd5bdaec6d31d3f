#pragma once
// The fits that the fit list hands to the fit equal-area window: shared references to fit
// records at indices 1 .. number; index 0 exists from the start and holds no fit.

#include <memory>
#include <vector>

class LSQStep;

class LSQArray {
 public:
  long long number = 0;
  std::vector<std::shared_ptr<LSQStep>> Measure{nullptr};

  // Adds the fit itself (not a copy) after the last element and returns the new number.
  // Throws std::invalid_argument when no fit is given.
  long long append(std::shared_ptr<LSQStep> step);
};
