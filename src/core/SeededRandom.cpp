#include "core/SeededRandom.h"

double SeededRandom::next() {
  constexpr double kScale = 1.0 / 9007199254740992.0;  // 2^-53
  return (static_cast<double>(engine_() >> 11) + 0.5) * kScale;
}

std::uint64_t SeededRandom::systemSeed() {
  std::random_device device;
  std::uint64_t seed = device();
  return (seed << 32) ^ device();
}
