#pragma once
// Number texts for fixed-width fields that are cut at their width (the NUL-padded fields of
// the 2G binary file). A cut must keep the value's magnitude: cutting a plain decimal that
// keeps its whole digits and one significant digit only drops trailing digits, and is left to
// the field writer. Any other cut would change the magnitude ("1.5e-05" cut to six bytes reads
// as 1.5, "0.0001" cut to five reads as 0, "123456" cut to five as 12345), so such a text is
// rewritten in a shorter exponent form instead.

#include <string>

namespace FieldNumberText {

// The text for a field of the given width: `text` (the value's number text) as it is when it
// fits, or when it is a plain decimal whose cut keeps its whole digits and a significant digit;
// otherwise the value in the longest exponent form that fits, with fewer mantissa digits and
// the shortest exponent. When no exponent form fits, a value below 1 gives "0" and a larger one
// the whole number of the most nines that fit, with its sign.
std::string fit(double value, const std::string& text, long long width);

// NumberText::widened: a single-precision value as the double of its own decimal digits, so
// that arithmetic on it and a text cut to a field keep the digits the value was read from.
double widened(float value);

}  // namespace FieldNumberText
