#pragma once
// A reproducible random source: the same seed gives the same numbers on every platform
// (64-bit Mersenne Twister, whose output the C++ standard fixes).

#include "core/RandomSource.h"

#include <cstdint>
#include <functional>
#include <random>

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  // The top 53 bits of the next draw, centred in their interval: never exactly 0 or 1, so
  // that logarithms of the draws stay finite.
  double next() override;

  // A 64-bit seed from two 32-bit draws of an entropy source, the first in the high half.
  static std::uint64_t seedFrom(const std::function<std::uint32_t()>& draw);
  // seedFrom the system's entropy source.
  static std::uint64_t systemSeed();

 private:
  std::mt19937_64 engine_;
};
