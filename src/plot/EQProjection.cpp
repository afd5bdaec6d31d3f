#include "plot/EQProjection.h"

#include "core/Angles.h"

#include <algorithm>
#include <cmath>

using Utilities::kDegToRad;
using Utilities::kHalfPi;

namespace EQProjection {

namespace {

// Distance from the centre of the net of a direction at inclination inc (degrees).
double radiusOf(double inclination) {
  return std::sqrt(2.0) * std::sin((kHalfPi - std::fabs(inclination) * kDegToRad) / 2.0);
}

// The same for a vector's down component; |z| above 1 only by rounding.
double radiusOfDown(double z) {
  return std::sqrt(2.0) * std::sin(std::acos(std::min(std::fabs(z), 1.0)) / 2.0);
}

}  // namespace

double decinc2EQx(double declination, double inclination) {
  return radiusOf(inclination) * std::sin(declination * kDegToRad);
}

double decinc2EQY(double declination, double inclination) {
  return -radiusOf(inclination) * std::cos(declination * kDegToRad);
}

double xyz2EQx(double x, double y, double z) {
  return radiusOfDown(z) * std::sin(std::atan2(y, x));
}

double xyz2EQy(double x, double y, double z) {
  return -radiusOfDown(z) * std::cos(std::atan2(y, x));
}

double EQxy2dec(double x, double y) {
  return std::atan2(x, -y);
}

double EQxy2inc(bool lower, double x, double y) {
  const double t = std::min(std::sqrt((x * x + y * y) / 2.0), 1.0);
  return lower ? kHalfPi - 2.0 * std::asin(t) : 2.0 * std::asin(t) - kHalfPi;
}

double Log10(double v) {
  return std::log(v) / std::log(10.0);
}

}  // namespace EQProjection
