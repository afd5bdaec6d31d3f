#pragma once
// Number text of the system's files and reports: one text-to-number conversion, one mask
// formatter and one default number-to-text conversion. All are locale-independent, so a
// file written here reads back the same whatever the user's locale.

#include <cstddef>
#include <string>
#include <string_view>

namespace NumberText {

// The number at the start of the text after leading blanks: optional sign, digits, an optional
// point with digits and an optional exponent; the longest such prefix. A text that does not
// start with a number gives 0. "inf", "nan" and hexadecimal are not numbers.
double val(std::string_view text);
// How many characters from the start of the text (its leading blanks included) make the number
// that val reads; 0 when the text does not start with a number.
std::size_t numberLength(std::string_view text);

// Formats a value with a mask: "#" a digit shown only when significant, "0" a digit always
// shown, "." the decimal point, "-" the place of the sign of a negative value, "+" a sign
// always shown, "E+00"/"e+" a decimal exponent, "\" writes the next character unchanged,
// ";" separates the form for positive values from the form for negative ones; any other
// character is copied as it stands. The value is rounded half away from zero to the last
// digit place; integer digits beyond the mask's places are all shown.
std::string format(double value, std::string_view mask);

// A mask read once, for a format that is used again and again (the columns of a file's lines):
// format(value, Mask(m)) gives exactly what format(value, m) gives.
class Mask {
 public:
  explicit Mask(std::string_view mask);

  // One section of a mask: what stands before the number, the number's own placeholders and
  // what follows it.
  struct Section {
    std::string prefix, suffix;
    bool minusPlace = false;  // "-" in the prefix: where a negative value's sign goes
    bool plusPlace = false;   // "+" in the prefix: sign always shown
    std::size_t signAt = 0;   // position of the sign within prefix
    bool hasPoint = false;
    int intPlaces = 0, intZeros = 0;    // integer placeholders, of which always-shown digits
    int fracPlaces = 0, fracZeros = 0;  // decimals, and decimals always shown (to the last "0")
    bool exponent = false;
    char expLetter = 'E';
    bool expPlus = false;  // "E+": the exponent's sign always shown
    int expPlaces = 0;
  };

 private:
  friend std::string format(double value, const Mask& mask);
  Section positive_;
  Section negative_;
  bool hasNegative_ = false;  // a ";" gives negative values a section of their own
};
std::string format(double value, const Mask& mask);

// Default number-to-text conversion: plain decimal text without padding, whole values
// without a point, at most 15 significant digits; exponent form ("1.5e-05") only for
// magnitudes below 1e-4 or from 1e15 on.
std::string str(double value);
// The same for a single-precision value, using the digits that the float itself carries.
std::string str(float value);
// The default conversion when it reads back (val) as the very same value; otherwise the
// shortest text that does. For numbers the user edits again, where 15 digits could lose one.
std::string exact(double value);
// A single-precision value as the double of its own decimal digits (100.7f gives 100.7, not
// 100.69999694...), so that arithmetic on it keeps the digits the value was read from.
double widened(float value);
std::string str(int value);
std::string str(long long value);

}  // namespace NumberText
