#pragma once
// A colour of the system's preferences and plots: red, green and blue components of 0 to 255.
// Qt-free, so that the preferences record and its file live in the core.

#include <cstdint>

struct RGBColor {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr RGBColor() = default;
  constexpr RGBColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : r(red), g(green), b(blue) {}
  bool operator==(const RGBColor&) const = default;
};

namespace Utilities {

// True when the red, green and blue components of the two colours are pairwise equal.
inline bool AreColorsEqual(const RGBColor& a, const RGBColor& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace Utilities
