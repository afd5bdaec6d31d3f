#include "core/myVector.h"

#include "core/Angles.h"

#include <algorithm>
#include <cmath>

using Utilities::kDegToRad;
using Utilities::kHalfPi;
using Utilities::kPi;
using Utilities::kTwoPi;

namespace {

myVector make(double x, double y, double z) {
  myVector v;
  v.load(x, y, z);
  return v;
}

// asin of a ratio that rounding may push just past +-1.
double clampedAsin(double s) {
  return std::asin(std::clamp(s, -1.0, 1.0));
}

}  // namespace

double myVector::dot(const myVector* other) const {
  return other ? dot(*other) : 0.0;
}

double myVector::dot(const myVector& o) const {
  return x * o.x + y * o.y + z * o.z;
}

double myVector::dot(double declination, double inclination) const {
  const double d = declination * kDegToRad;
  const double i = inclination * kDegToRad;
  return x * std::cos(i) * std::cos(d) + y * std::cos(i) * std::sin(d) + z * std::sin(i);
}

myVector myVector::minus(const myVector* other) const {
  return other ? minus(*other) : *this;
}

myVector myVector::minus(const myVector& o) const {
  return make(x - o.x, y - o.y, z - o.z);
}

myVector myVector::minus(double declination, double inclination) const {
  myVector u;
  u.load(declination, inclination);
  return minus(u);
}

myVector myVector::minus(double a, double b, double c) const {
  return make(x - a, y - b, z - c);
}

myVector myVector::plus(const myVector* other) const {
  return other ? plus(*other) : *this;
}

myVector myVector::plus(const myVector& o) const {
  return make(x + o.x, y + o.y, z + o.z);
}

myVector myVector::plus(double a, double b, double c) const {
  return make(x + a, y + b, z + c);
}

myVector myVector::times(double s) const {
  return make(s * x, s * y, s * z);
}

myVector myVector::cross(const myVector& o) const {
  return make(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
}

myVector myVector::closestPoint(const myVector& pole) const {
  const double a = dot(pole);
  // On the pole or opposite it every point of the circle is equally near. Both cases take
  // the horizontal (y, -x, 0), which lies on the circle (zero for a vertical direction);
  // the opposite case would otherwise divide by zero.
  if (a >= 1.0 || a <= -1.0) return make(y, -x, 0.0);
  return minus(pole.times(a)).times(1.0 / std::sqrt(1.0 - a * a));
}

myVector myVector::closestArcPoint(const myVector& pole, double phi1, double phi2, int sense,
                                   bool axial) const {
  const myVector c = closestPoint(pole);
  const double g = Utilities::g2phi(c, pole);
  // m: how far the point lies past the start; o: how far the end lies past the point, both
  // in the arc's sense. The point is on the arc when neither is more than half a turn.
  const double m = Utilities::detail::wrapTurns((g - phi1) * sense, kTwoPi);
  const double o = Utilities::detail::wrapTurns((phi2 - g) * sense, kTwoPi);
  const bool mOff = m > kPi;
  const bool oOff = o > kPi;
  if (!axial) {
    if (!mOff && !oOff) return c;
    return m > o ? Utilities::phi2g(phi1, pole) : Utilities::phi2g(phi2, pole);
  }
  // Axial: the antipodal arc counts too, so the nearest of the ends and their antipodes.
  if (mOff == oOff) return c;
  if (o < kPi)
    return m - o > kPi ? Utilities::phi2g(phi1, pole) : Utilities::phi2g(phi2 - kPi, pole);
  return o - m > kPi ? Utilities::phi2g(phi2, pole) : Utilities::phi2g(phi1 - kPi, pole);
}

bool myVector::wasReversed(const myVector& pole, double phi1, double phi2, int sense) const {
  const double g = Utilities::g2phi(*this, pole.unit());
  const double m = Utilities::detail::wrapTurns((g - phi1) * sense, kTwoPi);
  const double o = Utilities::detail::wrapTurns((phi2 - g) * sense, kTwoPi);
  return m > kPi || o > kPi;
}

void myVector::load(double nx, double ny, double nz) {
  x = nx;
  y = ny;
  z = nz;
}

void myVector::load(double declination, double inclination) {
  const double d = declination * kDegToRad;
  const double i = inclination * kDegToRad;
  x = std::cos(i) * std::cos(d);
  y = std::cos(i) * std::sin(d);
  z = std::sin(i);
}

void myVector::zero() {
  load(0.0, 0.0, 0.0);
}

void myVector::copy(const myVector* other) {
  if (other) copy(*other);
}

void myVector::copy(const myVector& other) {
  load(other.x, other.y, other.z);
}

double myVector::length() const {
  return std::sqrt(x * x + y * y + z * z);
}

myVector myVector::unit() const {
  const double l = length();
  return make(x / l, y / l, z / l);
}

double myVector::declination() const {
  return Utilities::detail::wrapTurns(std::atan2(y, x) / kDegToRad, 360.0);
}

double myVector::inclination() const {
  const double h = std::sqrt(x * x + y * y);
  if (h > 0.0) return std::atan(z / h) / kDegToRad;
  return z > 0.0 ? 90.0 : -90.0;
}

void myVector::makeVGP(double siteLatitude, double siteLongitude, double declination,
                       double inclination) {
  const double d = declination * kDegToRad;
  const double i = inclination * kDegToRad;
  const double lats = siteLatitude * kDegToRad;

  // p: angular distance from site to pole, from the dipole formula tan I = 2 / tan p.
  const double t = std::tan(i);
  double p = (t == 0.0) ? kHalfPi : std::atan(2.0 / t);
  if (p < 0.0 && i > 0.0) p = 0.0;
  if (p > 0.0 && i < 0.0) p = kPi;
  if (p < 0.0) p += kPi;  // a reversed direction gives a pole on the far side

  const double s = std::sin(lats) * std::cos(p) + std::cos(lats) * std::sin(p) * std::cos(d);
  double latp;     // radians
  double latpDeg;  // degrees
  if (s >= 1.0) {
    latp = kHalfPi;
    latpDeg = 90.0;
  } else if (s <= -1.0) {
    // Only rounding takes s below -1: the south pole, as s >= 1 gives the north pole.
    latp = -kHalfPi;
    latpDeg = -90.0;
  } else {
    latp = std::asin(s);
    latpDeg = latp / kDegToRad;
  }
  const double beta = clampedAsin(std::sin(p) * std::sin(d) / std::cos(latp)) / kDegToRad;
  const double lonp =
      std::cos(p) >= std::sin(lats) * s ? siteLongitude + beta : siteLongitude + 180.0 - beta;
  load(lonp, latpDeg);
}

myVector myVector::VGP(double siteLatitude, double siteLongitude) const {
  myVector pole;
  pole.makeVGP(siteLatitude, siteLongitude, declination(), inclination());
  return pole;
}

myVector directionVector(double declination, double inclination) {
  myVector v;
  v.load(declination, inclination);
  return v;
}
