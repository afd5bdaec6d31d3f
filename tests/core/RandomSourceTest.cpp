// The seeded generator behind the random source port of the simulations.

#include "core/RandomSource.h"
#include "core/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Reads n values in order through the RandomSource interface, so two generators can be compared as
// whole sequences.
std::vector<double> draws(RandomSource& source, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(source.next());
  return v;
}

TEST(SeededRandom, SameSeedSameNumbersOtherSeedOthers) {
  // Equal seeds must give equal runs of 100 draws, and the neighbouring seed 2025 a different run.
  SeededRandom a(2024), b(2024), c(2025);
  std::vector<double> first = draws(a, 100);
  EXPECT_EQ(first, draws(b, 100));
  EXPECT_NE(first, draws(c, 100));
}

TEST(SeededRandom, StrictlyBetweenZeroAndOneAndUniform) {
  SeededRandom random(1);
  double sum = 0.0;
  int below = 0;
  // Over 200000 draws the mean must lie within 0.005 of 0.5, and the share below 0.1 within 0.005
  // of 0.1. The ASSERTs stop at the first value that reaches 0 or 1.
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

// The seed is built from scripted draws of the entropy source, so no case rests on chance.
TEST(SeededRandom, SeedTakesBothEntropyDrawsWhole) {
  const struct {
    std::vector<std::uint32_t> draws;
    std::uint64_t seed;
    const char* rule;
  } cases[] = {
      {{0x12345678u, 0x9ABCDEF0u}, 0x123456789ABCDEF0u, "the first draw is the high half"},
      {{0u, 1u}, 1u, "the second draw alone changes the seed"},
      {{1u, 0u}, 0x100000000u, "the first draw alone changes the seed"},
      {{0xFFFFFFFFu, 0xFFFFFFFFu}, 0xFFFFFFFFFFFFFFFFu, "every bit of both draws is kept"},
  };
  for (const auto& c : cases) {
    std::size_t next = 0;
    // The lambda replays the scripted draws, and next counts the calls. at() throws if seedFrom
    // asks for a third draw. For example, draws 0x12345678 and 0x9ABCDEF0 must give
    // 0x123456789ABCDEF0.
    const std::uint64_t seed = SeededRandom::seedFrom([&] { return c.draws.at(next++); });
    EXPECT_EQ(seed, c.seed) << c.rule;
    // Exactly two draws are taken, never more or fewer.
    EXPECT_EQ(next, 2u) << c.rule;
  }
}

}  // namespace
