/*
 * Turns step identifiers back into step numbers of a specimen. Each identifier is matched, with
 * case ignored through sameText, against the identifiers in columns 1-6 of the steps in order, and
 * the first match wins.
 */
#include "core/StepReselection.h"

#include "core/FixedColumns.h"
#include "core/Sample.h"
#include "core/TextCompare.h"

namespace StepReselection {

std::string idOf(const std::string& stepLine) {
  return FixedColumns::mid(stepLine, 1, 6);
}

std::vector<long long> stepsToSelect(const Sample& sample, const std::vector<std::string>& ids) {
  std::vector<long long> out;
  const long long last = sample.heldUpTo(sample.numSteps);
  for (const std::string& id : ids) {
    for (long long n = 1; n <= last; ++n) {
      const auto& step = sample.measure[static_cast<std::size_t>(n)];
      if (!step || step->On == 0 || !Utilities::sameText(idOf(step->text), id)) continue;
      out.push_back(n);
      // The search stops at the first match, so a later step with the same identifier is never
      // chosen for that name.
      break;
    }
  }
  return out;
}

}  // namespace StepReselection
