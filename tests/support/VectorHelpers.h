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

}  // namespace testsupport
