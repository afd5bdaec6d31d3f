/*
 * Produces the text naming the first value among a step's fields that is not finite, tagged with
 * the step's identifier, or "" when all are finite. problem scans fields in the given order and
 * stops at the first NaN or infinity. stepLineProblem checks the six directions before the moment
 * and error values, so a direction fault is reported ahead of any other.
 */
#include "formats/FiniteFields.h"

#include "core/demagStep.h"

#include <cmath>

namespace FiniteFields {

std::string problem(std::initializer_list<Field> fields) {
  for (const Field& f : fields) {
    if (std::isnan(f.value)) return std::string("the ") + f.name + " is not a number";
    if (std::isinf(f.value)) return std::string("the ") + f.name + " is infinite";
  }
  return {};
}

// An empty problem passes through untouched, so callers can test the result alone. Trailing blanks
// are stripped, so an identifier of blanks only reads "(no identifier)".
std::string ofStep(const std::string& problem, const demagStep& step) {
  if (problem.empty()) return problem;
  std::string id = step.id;
  while (!id.empty() && id.back() == ' ') id.pop_back();
  return problem + " at step " + (id.empty() ? std::string("(no identifier)") : id);
}

std::string stepDirectionProblem(const demagStep& step) {
  return ofStep(problem({{"core declination", step.coreDec},
                         {"core inclination", step.coreInc},
                         {"geographic declination", step.geoDec},
                         {"geographic inclination", step.geoInc},
                         {"tilt-corrected declination", step.strDec},
                         {"tilt-corrected inclination", step.strInc}}),
                step);
}

std::string stepLineProblem(const demagStep& step) {
  if (std::string p = stepDirectionProblem(step); !p.empty()) return p;
  return ofStep(problem({{"moment", step.moment},
                         {"error angle", step.errs},
                         {"X standard error", step.stdErrX},
                         {"Y standard error", step.stdErrY},
                         {"Z standard error", step.stdErrZ}}),
                step);
}

}  // namespace FiniteFields
