#pragma once
// The number of a fixed-column field of a step line, read as every field of the laboratory
// files is read: the columns with every blank removed, then the number at the start of what is
// left. The numbers of a step line (a sign, digits with a point, an exponent) are computed in
// one pass over the columns; any other text is left to the general reading.

#include <string_view>

namespace StepLineNumber {

// Exactly FixedColumns::blankFreeNumber(line, first, width), -0.0 included.
double read(std::string_view line, long long first, long long width);

}  // namespace StepLineNumber
