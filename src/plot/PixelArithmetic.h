#pragma once
// Conversions of computed pixel positions and sizes to whole pixels. The plots store pixels
// as 64-bit integers; a computation that overflows or yields NaN (a degenerate frame, an
// infinite ellipse axis) must not reach an undefined double-to-integer conversion, so both
// conversions saturate and take NaN to 0.

#include <cmath>
#include <cstdint>

namespace PixelArithmetic {

// Far beyond any canvas, yet exact in a double and safe to add to.
inline constexpr std::int64_t kPixelLimit = std::int64_t{1} << 52;

// Truncation toward zero, saturating at +-kPixelLimit; NaN gives 0.
inline std::int64_t truncPixel(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(kPixelLimit)) return kPixelLimit;
  if (v <= -static_cast<double>(kPixelLimit)) return -kPixelLimit;
  return static_cast<std::int64_t>(v);
}

// The nearest integer, halves away from zero, saturating like truncPixel.
inline std::int64_t roundPixel(double v) {
  if (std::isnan(v)) return 0;
  return truncPixel(std::round(v));
}

}  // namespace PixelArithmetic
