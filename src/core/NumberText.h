#pragma once
// Number text of the system's files and reports: one text-to-number conversion, one mask
// formatter and one default number-to-text conversion. All are locale-independent, so a
// file written here reads back the same whatever the user's locale.

#include <string>
#include <string_view>

namespace NumberText {

// The number at the start of the text after leading blanks: optional sign, digits, an optional
// point with digits and an optional exponent; the longest such prefix. A text that does not
// start with a number gives 0. "inf", "nan" and hexadecimal are not numbers.
double val(std::string_view text);

// Formats a value with a mask: "#" a digit shown only when significant, "0" a digit always
// shown, "." the decimal point, "-" the place of the sign of a negative value, "+" a sign
// always shown, "E+00"/"e+" a decimal exponent, "\" writes the next character unchanged,
// ";" separates the form for positive values from the form for negative ones; any other
// character is copied as it stands. The value is rounded half away from zero to the last
// digit place; integer digits beyond the mask's places are all shown.
std::string format(double value, std::string_view mask);

// Default number-to-text conversion: plain decimal text without padding, whole values
// without a point, at most 15 significant digits; exponent form ("1.5e-05") only for
// magnitudes below 1e-4 or from 1e15 on.
std::string str(double value);
// The same for a single-precision value, using the digits that the float itself carries.
std::string str(float value);
// The default conversion when it reads back (val) as the very same value; otherwise the
// shortest text that does. For numbers the user edits again, where 15 digits could lose one.
std::string exact(double value);
std::string str(int value);
std::string str(long long value);

}  // namespace NumberText
