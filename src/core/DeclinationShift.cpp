#include "core/DeclinationShift.h"

#include "core/LSQStep.h"
#include "core/Sample.h"
#include "core/demagStep.h"

#include <algorithm>
#include <cmath>

namespace DeclinationShift {

double shiftedDeclination(double declination, double difference) {
  const double sum = declination + difference;
  if (!std::isfinite(sum)) return sum;
  // fmod is exact, so within one turn of the range this is the single correction of
  // Utilities::azimuth to the last bit; beyond it, as many turns as it takes.
  if (sum > 360.0) {
    const double r = std::fmod(sum, 360.0);
    return r == 0.0 ? 360.0 : r;
  }
  if (sum < 0.0) {
    const double r = std::fmod(sum, 360.0);
    return r == 0.0 ? 0.0 : r + 360.0;
  }
  return sum;
}

bool isSiteDeclination(double value) {
  return std::isfinite(value) && value >= -360.0 && value <= 360.0;
}

void shiftSample(Sample& specimen, double difference, double newMagDec) {
  // A record left by a failed read may hold fewer steps than numSteps says.
  const long long last =
      std::min(specimen.numSteps, static_cast<long long>(specimen.measure.size()) - 1);
  for (long long n = 1; n <= last; ++n) {
    demagStep* step = specimen.measure[static_cast<size_t>(n)].get();
    if (!step) continue;
    step->geoDec = shiftedDeclination(step->geoDec, difference);
    step->strDec = shiftedDeclination(step->strDec, difference);
    step->rebuildText();
  }
  specimen.magdec = newMagDec;
}

void shiftFit(LSQStep& fit, double difference) {
  fit.geoDec = shiftedDeclination(fit.geoDec, difference);
  fit.strDec = shiftedDeclination(fit.strDec, difference);
  fit.rebuildText();
}

}  // namespace DeclinationShift
