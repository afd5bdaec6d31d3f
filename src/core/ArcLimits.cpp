#include "core/ArcLimits.h"

#include "core/Angles.h"

namespace Utilities {

ArcLimits arcOfPath(std::span<const double> phis) {
  double first = phis.front();
  double last = phis.back();
  // The sense in which the path runs from its first point to its last, the shorter way.
  double d = last - first;
  if (d < 0.0) d += kTwoPi;
  const double sense = d > kPi ? -1.0 : 1.0;
  // Points between that lie off the arc first..last widen it at the nearer end; each widening
  // moves the ends that the following points are tested against.
  for (size_t i = 1; i + 1 < phis.size(); ++i) {
    const double phi = phis[i];
    double m = (phi - first) * sense;
    if (m < 0.0) m += kTwoPi;
    double o = (last - phi) * sense;
    if (o < 0.0) o += kTwoPi;
    if (m > kPi || o > kPi) {
      if (m > o)
        first = phi;
      else
        last = phi;
    }
  }
  ArcLimits a;
  a.start = last / kDegToRad;
  a.end = first / kDegToRad;
  a.end = a.end < 180.0 ? a.end + 180.0 : a.end - 180.0;
  return a;
}

}  // namespace Utilities
