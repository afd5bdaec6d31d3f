#include "core/StepCut.h"

#include "core/Sample.h"

namespace StepCut {

long long removeSelected(Sample& sample) {
  const long long held = sample.heldUpTo(sample.numSteps);
  if (held != sample.numSteps) return 0;
  long long removed = 0;
  // Downwards, so that the indices still to visit stay valid.
  for (long long n = sample.numSteps - 1; n >= 1; --n) {
    const auto& step = sample.measure[static_cast<std::size_t>(n)];
    if (!step || step->On != 2) continue;
    sample.measure.erase(sample.measure.begin() + n);
    --sample.numSteps;
    ++removed;
  }
  return removed;
}

}  // namespace StepCut
