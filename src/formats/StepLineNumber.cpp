#include "formats/StepLineNumber.h"

#include "core/FixedColumns.h"

#include <cstddef>
#include <cstdint>

namespace StepLineNumber {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of columns that hold, blanks aside, an optional sign, digits with at most one
// point and an optional exponent of at most three digits, and no more than 15 significant
// digits with a power of ten of at most 22 either way: the digits and the power of ten are then
// exact doubles, and one multiplication or division rounds them to the value that the general
// reading gives. False for any other text.
bool plainNumber(std::string_view columns, double& value) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const std::size_t n = columns.size();
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < n && columns[i] == ' ') ++i;
  };
  auto sign = [&] {
    const bool minus = i < n && columns[i] == '-';
    if (i < n && (columns[i] == '-' || columns[i] == '+')) ++i;
    return minus;
  };

  skipBlanks();
  const bool negative = sign();
  std::uint64_t digits = 0;
  int significant = 0;
  int mantissaDigits = 0;
  int exponent = 0;
  bool point = false;
  for (; i < n; ++i) {
    const char c = columns[i];
    if (c == ' ') continue;
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!isDigit(c)) break;
    ++mantissaDigits;
    if (point) --exponent;
    if (digits == 0 && c == '0') continue;  // leading zeros are not significant
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    ++significant;
  }
  if (mantissaDigits == 0 || significant > 15) return false;
  if (i < n) {
    if (columns[i] != 'e' && columns[i] != 'E') return false;
    ++i;
    skipBlanks();
    const bool negativeExponent = sign();
    int e = 0;
    int exponentDigits = 0;
    for (; i < n; ++i) {
      const char c = columns[i];
      if (c == ' ') continue;
      if (!isDigit(c) || ++exponentDigits > 3) return false;
      e = e * 10 + (c - '0');
    }
    if (exponentDigits == 0) return false;
    exponent += negativeExponent ? -e : e;
  }
  double v = 0.0;
  if (digits != 0) {
    if (exponent < -22 || exponent > 22) return false;
    const double d = static_cast<double>(digits);
    v = exponent >= 0 ? d * kPowersOfTen[exponent] : d / kPowersOfTen[-exponent];
  }
  value = negative ? -v : v;
  return true;
}

}  // namespace

double read(std::string_view line, long long first, long long width) {
  double value = 0.0;
  if (plainNumber(FixedColumns::midView(line, first, width), value)) return value;
  return FixedColumns::blankFreeNumber(line, first, width);
}

}  // namespace StepLineNumber
