/*
 * Draws uniform doubles from a 64-bit Mersenne Twister and builds its seeds.
 */
#include "core/SeededRandom.h"

double SeededRandom::next() {
  constexpr double kScale = 1.0 / 9007199254740992.0;  // 2^-53
  // The shift keeps 53 bits k, and (k + 0.5) / 2^53 puts a draw of 0 at 2^-54.
  return (static_cast<double>(engine_() >> 11) + 0.5) * kScale;
}

std::uint64_t SeededRandom::seedFrom(const std::function<std::uint32_t()>& draw) {
  std::uint64_t seed = draw();
  return (seed << 32) ^ draw();
}

std::uint64_t SeededRandom::systemSeed() {
  std::random_device device;
  return seedFrom([&device] { return static_cast<std::uint32_t>(device()); });
}
