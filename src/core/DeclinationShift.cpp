#include "core/DeclinationShift.h"

#include "core/Angles.h"
#include "core/LSQStep.h"
#include "core/Sample.h"
#include "core/demagStep.h"

#include <algorithm>

namespace DeclinationShift {

double shiftedDeclination(double declination, double difference) {
  return Utilities::azimuth(declination + difference);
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
