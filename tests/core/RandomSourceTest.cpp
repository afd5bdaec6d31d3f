// The seeded generator behind the random source port of the simulations.

#include "core/RandomSource.h"
#include "core/SeededRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> draws(RandomSource& source, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(source.next());
  return v;
}

TEST(SeededRandom, SameSeedSameNumbersOtherSeedOthers) {
  SeededRandom a(2024), b(2024), c(2025);
  std::vector<double> first = draws(a, 100);
  EXPECT_EQ(first, draws(b, 100));
  EXPECT_NE(first, draws(c, 100));
}

TEST(SeededRandom, StrictlyBetweenZeroAndOneAndUniform) {
  SeededRandom random(1);
  double sum = 0.0;
  int below = 0;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    double u = random.next();
    ASSERT_GT(u, 0.0);
    ASSERT_LT(u, 1.0);
    sum += u;
    if (u < 0.1) ++below;
  }
  EXPECT_NEAR(sum / n, 0.5, 0.005);
  EXPECT_NEAR(below / double(n), 0.1, 0.005);
}

TEST(SeededRandom, SystemSeedsDiffer) {
  EXPECT_NE(SeededRandom::systemSeed(), SeededRandom::systemSeed());
}

}  // namespace
