/*
 * Converts hue, saturation and value to an RGBColor: the hue's fraction picks one of six sectors
 * and the position f inside it, and each sector assigns v, p, q and t to the three channels before
 * component rounds them to 0..255.
 */
#include "core/HsvColor.h"

#include <algorithm>
#include <cmath>

namespace {

double unitOrZero(double x) {
  if (!std::isfinite(x)) return 0.0;
  return std::clamp(x, 0.0, 1.0);
}

std::uint8_t component(double c) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}

}  // namespace

double fractionOf(double x) {
  if (!std::isfinite(x)) return 0.0;
  const double f = x - std::floor(x);
  // A tiny negative x leaves 1 - epsilon rounded up to 1, which is a whole turn.
  return f >= 1.0 ? 0.0 : f;
}

RGBColor hsvColor(double h, double s, double v) {
  s = unitOrZero(s);
  v = unitOrZero(v);
  const double h6 = fractionOf(h) * 6.0;
  // A fraction just below 1 can multiply to exactly 6; min keeps it in sector 5.
  const int sector = std::min(static_cast<int>(std::floor(h6)), 5);
  const double f = h6 - sector;
  const double p = v * (1.0 - s);
  const double q = v * (1.0 - s * f);
  const double t = v * (1.0 - s * (1.0 - f));
  double r = v, g = t, b = p;
  // For h 0.5: h6 is 3, sector 3, f 0, so q equals v and the colour is r p, g v, b v.
  switch (sector) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    default:
      r = v, g = p, b = q;
      break;
  }
  return RGBColor(component(r), component(g), component(b));
}
