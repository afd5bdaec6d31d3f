#include "formats/FieldNumberText.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace FieldNumberText {

namespace {

// A plain decimal cut to the width still reads as the same magnitude: all its whole digits
// stay, and so does at least one digit that is not 0.
bool cutKeepsMagnitude(const std::string& text, long long width) {
  if (text.find_first_of("eE") != std::string::npos) return false;
  const std::size_t point = std::min(text.find('.'), text.size());
  if (static_cast<long long>(point) > width) return false;
  const std::string kept = text.substr(0, static_cast<std::size_t>(width));
  return kept.find_first_of("123456789") != std::string::npos;
}

}  // namespace

std::string fit(double value, const std::string& text, long long width) {
  if (width <= 0 || static_cast<long long>(text.size()) <= width) return text;
  if (!std::isfinite(value) || cutKeepsMagnitude(text, width)) return text;
  // Mantissa with `decimals` places and an exponent with as few digits as it needs.
  for (int decimals = 15; decimals >= 0; --decimals) {
    std::string mask = "-#";
    if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
    mask += "e+";
    std::string candidate = NumberText::format(value, mask);
    // A mantissa whose decimals are all 0 keeps no bare point ("1.e-4" is "1e-4").
    if (auto point = candidate.find(".e"); point != std::string::npos) candidate.erase(point, 1);
    if (static_cast<long long>(candidate.size()) <= width) return candidate;
    // A positive exponent reads the same without its sign.
    if (auto plus = candidate.find("e+"); plus != std::string::npos) candidate.erase(plus + 1, 1);
    if (static_cast<long long>(candidate.size()) <= width) return candidate;
  }
  if (std::fabs(value) < 1.0) return "0";
  if (value < 0)
    return width > 1 ? "-" + std::string(static_cast<std::size_t>(width - 1), '9') : "0";
  return std::string(static_cast<std::size_t>(width), '9');
}

double widened(float value) {
  return NumberText::widened(value);
}

}  // namespace FieldNumberText
