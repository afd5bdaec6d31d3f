#include "core/Angles.h"

#include <algorithm>
#include <cmath>

namespace Utilities {

namespace detail {

double wrapTurns(double x, double period) {
  // Within a few turns the add/subtract loops run as they always did (their steps are exact
  // there, so the results keep their last digits). Further out they would take forever, so
  // reduce with fmod first, which is exact; a non-finite value becomes NaN and passes through.
  constexpr double kLoopTurns = 16.0;
  if (!(std::fabs(x) <= kLoopTurns * period)) {
    const double r = std::fmod(x, period);
    // An exact multiple ends where the loops would: at the period from above, at 0 from below.
    x = (r == 0.0) ? (x > 0.0 ? period : 0.0) : r;
  }
  while (x < 0.0) x += period;
  while (x > period) x -= period;
  return x;
}

}  // namespace detail

double xyz2incl(double a, double b, double c) {
  const double h = std::sqrt(a * a + b * b);
  if (h > 0.0) return std::atan(c / h) / -kDegToRad;
  return c > 0.0 ? -90.0 : 90.0;
}

int SGN(double x) {
  if (x > 0.0) return 1;
  if (x < 0.0) return -1;
  return 0;
}

double xy2dec(double a, double b) {
  return detail::wrapTurns(std::atan2(b, a) / kDegToRad, 360.0);
}

double atanl2(double a, double b) {
  if (a == 0.0 && b >= 0.0) return kHalfPi;
  if (a == 0.0 && b < 0.0) return kThreeHalfPi;
  if (b == 0.0 && a < 0.0) return kPi;
  double r = std::atan(b / a);
  if (a < 0.0) r += kPi;
  if (r < 0.0) r += kTwoPi;
  return r;
}

int modulus(int a, int b) {
  // Counted in 64 bits so that INT_MIN and a divisor of -1 cannot overflow. A negative
  // divisor wraps like its magnitude, so the result is always in 0 .. |b| - 1.
  const long long m = std::llabs(static_cast<long long>(b));
  if (m == 0) return 0;
  long long r = static_cast<long long>(a) % m;
  if (r < 0) r += m;
  return static_cast<int>(r);
}

double acos2(double x) {
  const int s = SGN(x);
  // Rounding can put a cosine just past 1; clamping keeps the angle finite.
  const double c = std::min(std::fabs(x), 1.0);
  return kHalfPiAcos * (1 - s) + s * std::acos(c);
}

myVector phi2g(double phi, const myVector& pole) {
  const myVector p = pole.z > 0.0 ? -pole : pole;
  // Both forms are the horizontal length of a unit pole; the second is the accurate one near
  // the vertical.
  const double h =
      std::fabs(p.z) < 0.8 ? std::sqrt(1.0 - p.z * p.z) : std::sqrt(p.x * p.x + p.y * p.y);
  const double c = std::cos(phi);
  const double n = std::sin(phi);
  myVector r;
  if (h == 0.0) {
    // A vertical pole (a horizontal plane) has no strike. Its circle is measured from north
    // toward east, the limit of a pole tilted a hair toward the east; g2phi does the same.
    r.load(c, n, 0.0);
    return r;
  }
  r.load((p.y * c - p.x * p.z * n) / h, -(p.y * p.z * n + p.x * c) / h, n * h);
  return r;
}

double g2phi(const myVector& point, const myVector& pole) {
  const double h = std::sqrt(pole.y * pole.y + pole.x * pole.x);
  if (h == 0.0) {
    // Vertical (or zero) pole: the angle from north toward east, as phi2g lays it out.
    return std::atan2(point.y, point.x);
  }
  // k is the cosine of the angle: the point's component along the reference (strike)
  // direction of the upward pole. A horizontal pole (a vertical plane) stays as it is in
  // phi2g, so it takes the sign of a pole that already points up; otherwise a point made by
  // phi2g at phi would come back as pi - phi.
  const double k = (pole.x * point.y - point.x * pole.y) / h * (pole.z > 0.0 ? 1 : -1);
  if (point.z == 0.0) return k < 0.0 ? kPi : 0.0;
  if (k != 0.0) return SGN(point.z) * acos2(k);
  return SGN(point.z) * kPi / 2;
}

int polarityOfPhis(double phi1, double phi2) {
  phi2 = detail::wrapTurns(phi2, 360.0);
  phi1 = detail::wrapTurns(phi1, 360.0);
  const double d = phi2 - phi1;
  if (d > 180.0) return -1;
  if (d > 0.0) return 1;
  if (d > -180.0) return -1;
  return 1;
}

double decRound(double x) {
  const double tenfold = 10.0 * x;
  // Values too large for tenfold to be finite have no decimals to round.
  if (!std::isfinite(tenfold)) return x;
  return std::round(tenfold) / 10.0;
}

double azimuth(double x) {
  if (x < 0.0) return x + 360.0;
  if (x > 360.0) return x - 360.0;
  return x;
}

}  // namespace Utilities
