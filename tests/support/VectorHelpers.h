#pragma once
// Building and comparing vectors in tests.

#include <gtest/gtest.h>

#include "core/myVector.h"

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

}  // namespace testsupport
