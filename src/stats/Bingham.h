#pragma once
// Bingham statistics of a site's fits: the mean axis of the selected fits from the eigenvectors
// of their orientation tensor, its two Bingham concentrations read from the lookup tables,
// and its confidence ellipse, in geographic and in tilt-corrected coordinates.

#include <optional>

class FitList;
class meanDirection;

namespace MeanStats {

// The two Bingham concentrations of an orientation tensor, both negative: k1 of the axis of
// the smallest eigenvalue, k2 of the axis of the middle one.
struct BinghamKappas {
  double k1 = 0.0;
  double k2 = 0.0;
};

// The concentrations for the eigenvalues e1 >= e2 >= e3 (e1 enters only through their sum),
// interpolated bilinearly in the tables over the normalised smallest and middle eigenvalues.
// A normalised eigenvalue too small for the tables gives -1 / (2 max(t, 0.000005)) instead.
// A smallest eigenvalue below 0 with a middle one of at least 0.02 falls outside the tables:
// the prompter shows "Out of bounds: INLO1=… INLO2=… INHI1=… INHI2=…" and there is no result.
// Eigenvalues that are not finite numbers, or that sum to 0, give no result and no message.
std::optional<BinghamKappas> bingham(double e1, double e2, double e3);

}  // namespace MeanStats
