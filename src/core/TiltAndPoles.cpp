#include "core/TiltAndPoles.h"

#include "core/Angles.h"

#include <algorithm>
#include <cmath>

namespace Utilities {

myVector geo2tiltConvert(double declination, double inclination, double strike, double dip,
                         double offset, bool forward) {
  const double a = (strike + offset + (forward ? 90.0 : -90.0)) * kDegToRad;
  const double delta = dip * kDegToRad;
  const double d = declination * kDegToRad;
  const double i = inclination * kDegToRad;
  const double sA = std::sin(a);
  const double cA = std::cos(a);
  const double cD = std::cos(delta);
  const double sD = std::sin(delta);

  // North, east and up components of the input.
  const double X = std::cos(i) * std::cos(d);
  const double Y = std::cos(i) * std::sin(d);
  const double U = -std::sin(i);

  const double q = -cA * sA * (1.0 - cD);
  const double N = X * (sA * sA + cA * cA * cD) + Y * q - U * sD * cA;
  const double E = X * q + Y * (cA * cA + sA * sA * cD) - U * sA * sD;
  const double V = X * sD * cA + Y * sA * sD + U * cD;

  myVector r;
  r.load(atanl2(N, E) / kDegToRad, std::atan(V / std::sqrt(N * N + E * E)) / -kDegToRad);
  return r;
}

myVector BuildPDF(double latitude, double declination) {
  const double inclination = std::atan(2.0 * std::tan(latitude * kDegToRad)) / kDegToRad;
  myVector r;
  r.load(declination, inclination);
  return r;
}

myVector PoleDirection(double poleLatitude, double poleLongitude, double siteLatitude,
                       double siteLongitude) {
  const double delta = (poleLongitude - siteLongitude) * kDegToRad;
  const double sinP = std::sin(poleLatitude * kDegToRad);
  const double cosP = std::cos(poleLatitude * kDegToRad);
  const double sinS = std::sin(siteLatitude * kDegToRad);
  const double cosS = std::cos(siteLatitude * kDegToRad);

  // p: angular distance from site to pole. Only the constants' rounding can take it past
  // 180 degrees; it is held at 180, since folding it back would move a pole lying almost
  // opposite the site onto the site and flip the inclination.
  double pDeg = acos2(sinS * sinP + cosS * cosP * std::cos(delta)) / kDegToRad;
  if (pDeg > 180.0) pDeg = 180.0;
  const double p = pDeg * kDegToRad;

  const double inclination = std::atan(2.0 / std::tan(p)) / kDegToRad;

  // Azimuth from site to pole by the spherical cosine rule: 0 to 180 (a hair above 180 for a
  // pole due south, which is kept as it is, for folding it back would point it north), then
  // mirrored for a pole west of the site so that makeVGP gives the pole back. A pole on the
  // site gives 0/0: the direction is straight down and any declination serves; take 0.
  const double ratio = (sinP - sinS * std::cos(p)) / (cosS * std::sin(p));
  double declination =
      std::isnan(ratio) ? 0.0 : std::acos(std::clamp(ratio, -1.0, 1.0)) / kDegToRad;
  if (std::sin(delta) < 0.0) declination = 360.0 - declination;

  myVector r;
  r.load(declination, inclination);
  return r;
}

myVector FisherME(std::span<const myVector> vectors) {
  myVector sum;
  for (std::size_t k = 1; k < vectors.size(); ++k) sum = sum + vectors[k];
  const double length = sum.length();
  if (length == 0.0) return myVector{};
  return sum / length;
}

}  // namespace Utilities
