#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace NumberText {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A finite non-negative value as decimal digits: value = 0.D × 10^point, i.e. `point` digits
// of D stand before the decimal point (point may be negative or beyond D's length).
struct Decimal {
  std::string digits;  // no leading zeros; empty for zero
  int point = 0;
};

Decimal shortestDecimal(double v, int maxSignificant) {
  Decimal d;
  if (v == 0.0) return d;
  char buf[64];
  auto res = maxSignificant > 0
                 ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific,
                                 maxSignificant - 1)
                 : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = s.find('e');
  std::string mant(s.substr(0, e));
  int exp10 = std::atoi(std::string(s.substr(e + 1)).c_str());
  for (char c : mant)
    if (isDigit(c)) d.digits += c;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.point = exp10 + 1;
  if (d.digits == "0") d.digits.clear();
  return d;
}

Decimal shortestDecimal(float v) {
  Decimal d;
  if (v == 0.0f) return d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = s.find('e');
  for (char c : s.substr(0, e))
    if (isDigit(c)) d.digits += c;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.point = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
  return d;
}

// Rounds half away from zero (on the decimal digits) to `decimals` places after the point.
Decimal roundTo(Decimal d, int decimals) {
  if (d.digits.empty()) return d;
  long keep = static_cast<long>(d.point) + decimals;
  if (keep < 0) return Decimal{};
  if (keep >= static_cast<long>(d.digits.size())) return d;
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    long i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.point += 1;
    } else {
      d.digits[static_cast<size_t>(i)] += 1;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
  return d;
}

std::string integerDigits(const Decimal& d) {
  if (d.digits.empty() || d.point <= 0) return {};
  std::string s;
  for (int i = 0; i < d.point; ++i)
    s += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
  return s;
}

std::string fractionDigits(const Decimal& d, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    int idx = d.point + i;
    s += (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[static_cast<size_t>(idx)]
                                                               : '0';
  }
  return s;
}

// One section of a mask, split into what stands before the number, the number's own
// placeholders and what follows it.
struct Section {
  std::string prefix, suffix;
  bool minusPlace = false;  // "-" in the prefix: where a negative value's sign goes
  bool plusPlace = false;   // "+" in the prefix: sign always shown
  size_t signAt = 0;        // position of the sign within prefix
  bool hasPoint = false;
  int intPlaces = 0, intZeros = 0;   // integer placeholders, of which always-shown digits
  int fracPlaces = 0, fracZeros = 0;  // decimals, and decimals always shown (up to the last "0")
  bool exponent = false;
  char expLetter = 'E';
  bool expPlus = false;  // "E+": the exponent's sign always shown
  int expPlaces = 0;
};

Section parseSection(std::string_view m) {
  Section s;
  enum { Before, Int, Frac, Exp, After } state = Before;
  bool seenZeroInt = false;
  for (size_t i = 0; i < m.size(); ++i) {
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

std::string numberBody(double mag, const Section& s) {
  if (!s.exponent) {
    Decimal d = roundTo(shortestDecimal(mag, 0), s.fracPlaces);
    std::string intText = integerDigits(d);
    if (static_cast<int>(intText.size()) < s.intZeros)
      intText.insert(0, static_cast<size_t>(s.intZeros) - intText.size(), '0');
    std::string frac = fractionDigits(d, s.fracPlaces);
    while (static_cast<int>(frac.size()) > s.fracZeros && !frac.empty() && frac.back() == '0')
      frac.pop_back();
    std::string out = intText;
    if (s.hasPoint) out += '.' + frac;
    if (out.empty()) out = "0";
    return out;
  }
  // Exponent form: one significant digit before the point for each integer place (at least one).
  int lead = s.intPlaces > 0 ? s.intPlaces : 1;
  int exp10 = 0;
  std::string mantInt, frac;
  if (mag == 0.0) {
    mantInt = "0";
    frac = std::string(static_cast<size_t>(s.fracZeros), '0');
  } else {
    Decimal d = shortestDecimal(mag, 0);
    exp10 = d.point - lead;
    d.point = lead;
    d = roundTo(d, s.fracPlaces);
    if (d.point > lead) {  // rounding carried into a new digit
      exp10 += d.point - lead;
      d.point = lead;
    }
    mantInt = integerDigits(d);
    if (mantInt.empty()) mantInt = "0";
    frac = fractionDigits(d, s.fracPlaces);
    while (static_cast<int>(frac.size()) > s.fracZeros && !frac.empty() && frac.back() == '0')
      frac.pop_back();
  }
  std::string out = mantInt;
  if (s.hasPoint) out += '.' + frac;
  out += s.expLetter;
  if (exp10 < 0)
    out += '-';
  else if (s.expPlus)
    out += '+';
  std::string e = std::to_string(exp10 < 0 ? -exp10 : exp10);
  int minDigits = s.expPlaces > 0 ? s.expPlaces : 1;
  if (static_cast<int>(e.size()) < minDigits) e.insert(0, static_cast<size_t>(minDigits) - e.size(), '0');
  return out + e;
}

std::vector<std::string> splitSections(std::string_view mask) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == '\\' && i + 1 < mask.size()) {
      parts.back() += mask[i];
      parts.back() += mask[++i];
    } else if (mask[i] == ';') {
      parts.emplace_back();
    } else {
      parts.back() += mask[i];
    }
  }
  return parts;
}

}  // namespace

double val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  size_t start = i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  size_t digitsStart = i;
  size_t nDigits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++nDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++nDigits;
  }
  if (nDigits == 0) return 0.0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = j;
    while (j < text.size() && isDigit(text[j])) ++j;
    if (j > expDigits) end = j;
  }
  (void)start;
  std::string body(text.substr(digitsStart, end - digitsStart));
  // from_chars does not take a leading point without a digit before it in every library;
  // give it one.
  if (!body.empty() && body[0] == '.') body.insert(body.begin(), '0');
  double v = 0.0;
  auto res = std::from_chars(body.data(), body.data() + body.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large: infinity; too small: zero (from_chars leaves v unchanged then).
    bool tiny = false;
    size_t e = body.find_first_of("eE");
    if (e != std::string::npos && e + 1 < body.size() && body[e + 1] == '-') tiny = true;
    v = tiny ? 0.0 : HUGE_VAL;
  }
  return negative ? -v : v;
}

std::string format(double value, std::string_view mask) {
  if (std::isnan(value)) return "NAN";
  std::vector<std::string> sections = splitSections(mask);
  bool negative = std::signbit(value) && value != 0.0;
  double mag = std::fabs(value);
  bool useNegativeSection = negative && sections.size() > 1;
  Section s = parseSection(useNegativeSection ? sections[1] : sections[0]);
  std::string body = std::isinf(mag) ? std::string("INF") : numberBody(mag, s);
  std::string prefix = s.prefix;
  if (useNegativeSection) {
    if (s.minusPlace) prefix.insert(s.signAt, "-");
  } else {
    std::string sign;
    if (negative)
      sign = "-";
    else if (s.plusPlace)
      sign = "+";
    if (s.minusPlace || s.plusPlace)
      prefix.insert(s.signAt, sign);
    else
      body = sign + body;
  }
  return prefix + body + s.suffix;
}

std::string str(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";
  std::string sign = value < 0 ? "-" : "";
  Decimal d = shortestDecimal(std::fabs(value), 15);
  double mag = std::fabs(value);
  if (mag >= 1e-4 && mag < 1e15) {
    std::string intText = integerDigits(d);
    if (intText.empty()) intText = "0";
    int fracCount = static_cast<int>(d.digits.size()) - d.point;
    std::string out = sign + intText;
    if (fracCount > 0) out += "." + fractionDigits(d, fracCount);
    return out;
  }
  std::string out = sign + d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  int e = d.point - 1;
  std::string ed = std::to_string(e < 0 ? -e : e);
  if (ed.size() < 2) ed.insert(0, "0");
  return out + (e < 0 ? "e-" : "e+") + ed;
}

std::string str(float value) {
  if (std::isnan(value) || std::isinf(value) || value == 0.0f)
    return str(static_cast<double>(value));
  float mag = std::fabs(value);
  if (!(mag >= 1e-4f && mag < 1e15f)) return str(static_cast<double>(value));
  Decimal d = shortestDecimal(mag);
  std::string intText = integerDigits(d);
  if (intText.empty()) intText = "0";
  int fracCount = static_cast<int>(d.digits.size()) - d.point;
  std::string out = (value < 0 ? "-" : "") + intText;
  if (fracCount > 0) out += "." + fractionDigits(d, fracCount);
  return out;
}

std::string exact(double value) {
  std::string text = str(value);
  if (!std::isfinite(value) || val(text) == value) return text;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string str(int value) { return std::to_string(value); }
std::string str(long long value) { return std::to_string(value); }

}  // namespace NumberText
