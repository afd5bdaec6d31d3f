#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace NumberText {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A finite non-negative value as decimal digits: value = 0.D × 10^point, i.e. `point` digits
// of D stand before the decimal point (point may be negative or beyond D's length). The digits
// are those of the shortest text that reads back as the value (at most 17), held in place.
struct Decimal {
  char digits[24];  // no leading zeros; none for zero
  int count = 0;
  int point = 0;

  // Digit i counted from the first; 0 outside the digits.
  char at(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
  void dropTrailingZeros() {
    while (count > 0 && digits[count - 1] == '0') --count;
  }
};

// The digits and exponent of a scientific text ("1.2345e-05").
Decimal fromScientific(const char* first, const char* last) {
  Decimal d;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p)
    if (isDigit(*p)) d.digits[d.count++] = *p;
  int exp10 = 0;
  if (p != last) {
    ++p;
    if (p != last && *p == '+') ++p;
    std::from_chars(p, last, exp10);
  }
  // Trailing zeros carry nothing; the single digit of a zero mantissa would be one.
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  d.point = exp10 + 1;
  if (d.count == 1 && d.digits[0] == '0') d.count = 0;
  return d;
}

Decimal shortestDecimal(double v, int maxSignificant) {
  if (v == 0.0) return Decimal{};
  char buf[64];
  auto res = maxSignificant > 0
                 ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific,
                                 maxSignificant - 1)
                 : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  return fromScientific(buf, res.ptr);
}

Decimal shortestDecimal(float v) {
  if (v == 0.0f) return Decimal{};
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  return fromScientific(buf, res.ptr);
}

// Rounds half away from zero (on the decimal digits) to `decimals` places after the point.
Decimal roundTo(Decimal d, int decimals) {
  if (d.count == 0) return d;
  const long keep = static_cast<long>(d.point) + decimals;
  if (keep < 0) return Decimal{};
  if (keep >= d.count) return d;
  const bool up = d.digits[keep] >= '5';
  d.count = static_cast<int>(keep);
  if (up) {
    int i = d.count - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    if (i < 0) {
      // Every digit carried: a new first digit.
      std::memmove(d.digits + 1, d.digits, static_cast<std::size_t>(d.count));
      d.digits[0] = '1';
      ++d.count;
      d.point += 1;
    } else {
      d.digits[i] += 1;
    }
  }
  d.dropTrailingZeros();
  if (d.count == 0) d.point = 0;
  return d;
}

// The digits before the point ("" for a value below 1).
void appendIntegerDigits(std::string& out, const Decimal& d) {
  if (d.count == 0 || d.point <= 0) return;
  for (int i = 0; i < d.point; ++i) out += d.at(i);
}

// The first `count` digits after the point.
void appendFractionDigits(std::string& out, const Decimal& d, int count) {
  for (int i = 0; i < count; ++i) out += d.at(d.point + i);
}

// Drops the zeros at the end of the decimals that the mask does not always show.
void trimFraction(std::string& out, std::size_t fractionStart, int zerosShown) {
  std::size_t end = out.size();
  while (end > fractionStart + static_cast<std::size_t>(zerosShown) && out[end - 1] == '0') --end;
  out.resize(end);
}

using Section = Mask::Section;

// The end of the section that starts at `from`: the next ";" that no "\" escapes.
std::size_t sectionEnd(std::string_view mask, std::size_t from) {
  for (std::size_t i = from; i < mask.size(); ++i) {
    if (mask[i] == '\\' && i + 1 < mask.size())
      ++i;
    else if (mask[i] == ';')
      return i;
  }
  return mask.size();
}

Section parseSection(std::string_view m) {
  Section s;
  enum { Before, Int, Frac, Exp, After } state = Before;
  bool seenZeroInt = false;
  for (std::size_t i = 0; i < m.size(); ++i) {
    char c = m[i];
    if (c == '\\' && i + 1 < m.size()) {
      char lit = m[++i];
      (state == Before ? s.prefix : s.suffix) += lit;
      if (state != Before) state = After;
      continue;
    }
    if ((c == '#' || c == '0') && state != After) {
      if (state == Before) state = Int;
      if (state == Int) {
        ++s.intPlaces;
        if (c == '0') seenZeroInt = true;
        if (seenZeroInt) ++s.intZeros;
      } else if (state == Frac) {
        ++s.fracPlaces;
        if (c == '0') s.fracZeros = s.fracPlaces;
      } else if (state == Exp) {
        ++s.expPlaces;
      }
      continue;
    }
    if (c == '.' && (state == Before || state == Int)) {
      s.hasPoint = true;
      state = Frac;
      continue;
    }
    if ((c == 'E' || c == 'e') && (state == Int || state == Frac) && i + 1 < m.size() &&
        (m[i + 1] == '+' || m[i + 1] == '-')) {
      s.exponent = true;
      s.expLetter = c;
      s.expPlus = m[i + 1] == '+';
      ++i;
      state = Exp;
      continue;
    }
    if (state == Before) {
      if (c == '-' && !s.minusPlace && !s.plusPlace) {
        s.minusPlace = true;
        s.signAt = s.prefix.size();
        continue;
      }
      if (c == '+' && !s.minusPlace && !s.plusPlace) {
        s.plusPlace = true;
        s.signAt = s.prefix.size();
        continue;
      }
      s.prefix += c;
    } else {
      state = After;
      s.suffix += c;
    }
  }
  return s;
}

// The number of a non-negative finite value under the section, appended to out.
void appendNumberBody(std::string& out, double mag, const Section& s) {
  const std::size_t start = out.size();
  if (!s.exponent) {
    const Decimal d = roundTo(shortestDecimal(mag, 0), s.fracPlaces);
    appendIntegerDigits(out, d);
    const std::size_t intCount = out.size() - start;
    if (static_cast<int>(intCount) < s.intZeros)
      out.insert(start, static_cast<std::size_t>(s.intZeros) - intCount, '0');
    if (s.hasPoint) {
      out += '.';
      const std::size_t fraction = out.size();
      appendFractionDigits(out, d, s.fracPlaces);
      trimFraction(out, fraction, s.fracZeros);
    }
    if (out.size() == start) out += '0';
    return;
  }
  // Exponent form: one significant digit before the point for each integer place (at least one).
  const int lead = s.intPlaces > 0 ? s.intPlaces : 1;
  int exp10 = 0;
  if (mag == 0.0) {
    out += '0';
    if (s.hasPoint) {
      out += '.';
      out.append(static_cast<std::size_t>(s.fracZeros), '0');
    }
  } else {
    Decimal d = shortestDecimal(mag, 0);
    exp10 = d.point - lead;
    d.point = lead;
    d = roundTo(d, s.fracPlaces);
    if (d.point > lead) {  // rounding carried into a new digit
      exp10 += d.point - lead;
      d.point = lead;
    }
    appendIntegerDigits(out, d);
    if (out.size() == start) out += '0';
    if (s.hasPoint) {
      out += '.';
      const std::size_t fraction = out.size();
      appendFractionDigits(out, d, s.fracPlaces);
      trimFraction(out, fraction, s.fracZeros);
    }
  }
  out += s.expLetter;
  if (exp10 < 0)
    out += '-';
  else if (s.expPlus)
    out += '+';
  char digits[16];
  const auto res = std::to_chars(digits, digits + sizeof digits, exp10 < 0 ? -exp10 : exp10);
  const int written = static_cast<int>(res.ptr - digits);
  const int minDigits = s.expPlaces > 0 ? s.expPlaces : 1;
  if (written < minDigits) out.append(static_cast<std::size_t>(minDigits - written), '0');
  out.append(digits, res.ptr);
}

// The value under one section; the sign of a negative value goes in the mask's sign place,
// else in front of the number. negativeSection: the mask's own section for negative values,
// which shows a sign only where it has a "-".
std::string formatWith(double value, const Section& s, bool negativeSection) {
  const bool negative = std::signbit(value) && value != 0.0;
  const double mag = std::fabs(value);
  std::string out;
  const char* sign = "";
  if (negativeSection)
    sign = s.minusPlace ? "-" : "";
  else if (negative)
    sign = "-";
  else if (s.plusPlace)
    sign = "+";
  const bool signInPrefix = negativeSection || s.minusPlace || s.plusPlace;
  if (signInPrefix) {
    out.append(s.prefix, 0, s.signAt);
    out += sign;
    out.append(s.prefix, s.signAt);
  } else {
    out += s.prefix;
    out += sign;
  }
  if (std::isinf(mag))
    out += "INF";
  else
    appendNumberBody(out, mag, s);
  out += s.suffix;
  return out;
}

// The value of a decimal text of digits, an optional point with digits and an optional
// exponent, when it has at most 15 significant digits and a power of ten of at most 22 either
// way: then the digits and the power of ten are both exact doubles, and one multiplication or
// division rounds them once, correctly, to the very value a full conversion gives. False for
// any other text, which the full conversion reads.
bool exactShortDecimal(std::string_view body, double& value) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::uint64_t digits = 0;
  int significant = 0;
  int exponent = 0;
  std::size_t i = 0;
  auto take = [&](char c) {
    if (digits == 0 && c == '0') return;  // leading zeros are not significant
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    ++significant;
  };
  for (; i < body.size() && isDigit(body[i]); ++i) take(body[i]);
  if (i < body.size() && body[i] == '.') {
    for (++i; i < body.size() && isDigit(body[i]); ++i) {
      take(body[i]);
      --exponent;
    }
  }
  if (significant > 15) return false;
  if (i < body.size()) {  // the exponent, whose digits val has checked
    ++i;
    const bool negative = body[i] == '-';
    if (body[i] == '+' || body[i] == '-') ++i;
    int e = 0;
    for (; i < body.size(); ++i) {
      e = e * 10 + (body[i] - '0');
      if (e > 1000) return false;
    }
    exponent += negative ? -e : e;
  }
  if (digits == 0) {
    value = 0.0;
    return true;
  }
  if (exponent < -22 || exponent > 22) return false;
  const double d = static_cast<double>(digits);
  value = exponent >= 0 ? d * kPowersOfTen[exponent] : d / kPowersOfTen[-exponent];
  return true;
}

// Where the number at the start of the text stands: its sign, its digits (from the first digit
// or point to the end of its exponent) and where it ends. No digit: no number, end 0.
struct Scanned {
  bool negative = false;
  std::size_t digitsStart = 0;
  std::size_t end = 0;
};

Scanned scan(std::string_view text) {
  Scanned s;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    s.negative = text[i] == '-';
    ++i;
  }
  s.digitsStart = i;
  size_t nDigits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++nDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++nDigits;
  }
  if (nDigits == 0) return Scanned{};
  s.end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = j;
    while (j < text.size() && isDigit(text[j])) ++j;
    if (j > expDigits) s.end = j;
  }
  return s;
}

}  // namespace

std::size_t numberLength(std::string_view text) {
  return scan(text).end;
}

double val(std::string_view text) {
  const Scanned s = scan(text);
  if (s.end == 0) return 0.0;
  const bool negative = s.negative;
  const std::string_view body = text.substr(s.digitsStart, s.end - s.digitsStart);
  double v = 0.0;
  if (exactShortDecimal(body, v)) return negative ? -v : v;
  std::from_chars_result res;
  if (body[0] == '.') {
    // from_chars does not take a leading point without a digit before it in every library;
    // give it one.
    std::string withZero;
    withZero.reserve(body.size() + 1);
    withZero += '0';
    withZero += body;
    res = std::from_chars(withZero.data(), withZero.data() + withZero.size(), v);
  } else {
    res = std::from_chars(body.data(), body.data() + body.size(), v);
  }
  if (res.ec == std::errc::result_out_of_range) {
    // Too large: infinity; too small: zero (from_chars leaves v unchanged then).
    bool tiny = false;
    size_t e = body.find_first_of("eE");
    if (e != std::string_view::npos && e + 1 < body.size() && body[e + 1] == '-') tiny = true;
    v = tiny ? 0.0 : HUGE_VAL;
  }
  return negative ? -v : v;
}

Mask::Mask(std::string_view mask) {
  const std::size_t end = sectionEnd(mask, 0);
  positive_ = parseSection(mask.substr(0, end));
  if (end < mask.size()) {
    hasNegative_ = true;
    const std::size_t next = end + 1;
    negative_ = parseSection(mask.substr(next, sectionEnd(mask, next) - next));
  }
}

std::string format(double value, const Mask& mask) {
  if (std::isnan(value)) return "NAN";
  const bool negative = std::signbit(value) && value != 0.0;
  if (negative && mask.hasNegative_) return formatWith(value, mask.negative_, true);
  return formatWith(value, mask.positive_, false);
}

std::string format(double value, std::string_view mask) {
  return format(value, Mask(mask));
}

std::string str(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";
  std::string out = value < 0 ? "-" : "";
  const Decimal d = shortestDecimal(std::fabs(value), 15);
  const double mag = std::fabs(value);
  if (mag >= 1e-4 && mag < 1e15) {
    const std::size_t start = out.size();
    appendIntegerDigits(out, d);
    if (out.size() == start) out += '0';
    const int fracCount = d.count - d.point;
    if (fracCount > 0) {
      out += '.';
      appendFractionDigits(out, d, fracCount);
    }
    return out;
  }
  out += d.digits[0];
  if (d.count > 1) {
    out += '.';
    out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
  }
  const int e = d.point - 1;
  out += e < 0 ? "e-" : "e+";
  const std::string ed = std::to_string(e < 0 ? -e : e);
  if (ed.size() < 2) out += '0';
  return out + ed;
}

std::string str(float value) {
  if (std::isnan(value) || std::isinf(value) || value == 0.0f)
    return str(static_cast<double>(value));
  const float mag = std::fabs(value);
  if (!(mag >= 1e-4f && mag < 1e15f)) return str(static_cast<double>(value));
  const Decimal d = shortestDecimal(mag);
  std::string out = value < 0 ? "-" : "";
  const std::size_t start = out.size();
  appendIntegerDigits(out, d);
  if (out.size() == start) out += '0';
  const int fracCount = d.count - d.point;
  if (fracCount > 0) {
    out += '.';
    appendFractionDigits(out, d, fracCount);
  }
  return out;
}

double widened(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  return val(str(value));
}

std::string exact(double value) {
  std::string text = str(value);
  if (!std::isfinite(value) || val(text) == value) return text;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string str(int value) {
  return std::to_string(value);
}
std::string str(long long value) {
  return std::to_string(value);
}

}  // namespace NumberText
