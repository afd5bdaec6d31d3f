#pragma once
// The row of a fit in the fit list: eight cells of text, the first holding the fit's number in
// the list, which ties the row to its fit whatever order the rows stand in.

#include <array>
#include <string>

class LSQStep;

namespace FitRows {

inline constexpr int kColumns = 8;
// "Num", "Sample", "T", "ID", "Measurement", "Num", "MAD", "Arc".
using Row = std::array<std::string, kColumns>;

// Whether the Arc cell shows the fit's arc: a fit other than a line ("L", "D") whose
// geographic limits are not both 0. The tilt-corrected limits play no part.
bool showsArcs(const LSQStep& fit);

// The four limits (geographic start and end, tilt-corrected start and end), each under
// "-###.0" right-aligned in 6 characters and followed by a blank: 28 characters.
std::string arcText(const LSQStep& fit);

// The cells of fit number n: n; the specimen name without leading and trailing blanks; type;
// identifier; columns 21-52 of the fit's line (the four directions and the step code); the
// number of steps; the MAD under "####.#"; the Arc text or nothing.
Row cells(const LSQStep& fit, long long number);

}  // namespace FitRows
