#pragma once
// Building and comparing vectors in tests.

#include <gtest/gtest.h>

#include "core/Angles.h"
#include "core/myVector.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

inline myVector vec(double x, double y, double z) {
  myVector v;
  v.load(x, y, z);
  return v;
}

inline myVector dir(double declination, double inclination) {
  myVector v;
  v.load(declination, inclination);
  return v;
}

inline void expectNear(const myVector& actual, const myVector& expected, double tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// The angle between two directions, in degrees.
inline double angleBetween(const myVector& a, const myVector& b) {
  const double c = std::clamp(a.unit().dot(b.unit()), -1.0, 1.0);
  return std::acos(c) / Utilities::kDegToRad;
}

// The direction at `angle` degrees from `axis` and at `azimuth` degrees about it, counted from
// a fixed direction at right angles to the axis. Directions on one cone at evenly spaced azimuths
// sum to cos(angle) times their number, along the axis.
inline myVector atAngleFrom(const myVector& axis, double angle, double azimuth) {
  const myVector a = axis.unit();
  const myVector across = (std::fabs(a.z) < 0.9 ? vec(0, 0, 1) : vec(1, 0, 0)).cross(a).unit();
  const myVector third = a.cross(across);
  const double t = angle * Utilities::kDegToRad;
  const double p = azimuth * Utilities::kDegToRad;
  return std::cos(t) * a + std::sin(t) * (std::cos(p) * across + std::sin(p) * third);
}

}  // namespace testsupport
