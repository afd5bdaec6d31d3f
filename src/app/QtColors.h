#pragma once
// Between the core's colours and Qt's.

#include "core/RGBColor.h"

#include <QColor>

inline QColor toQColor(const RGBColor& c) {
  return QColor(c.r, c.g, c.b);
}

inline RGBColor fromQColor(const QColor& c) {
  QColor rgb = c.toRgb();
  return RGBColor(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                  static_cast<std::uint8_t>(rgb.blue()));
}

namespace Utilities {

// True when the red, green and blue components are equal; alpha and the colour's spec take
// no part.
inline bool AreColorsEqual(const QColor& a, const QColor& b) {
  return AreColorsEqual(fromQColor(a), fromQColor(b));
}

}  // namespace Utilities
