#pragma once
// Bingham statistics of a site's fits: the mean axis of the selected fits from the eigenvectors
// of their orientation tensor, its two Bingham concentrations read from the lookup tables,
// and its confidence ellipse, in geographic and in tilt-corrected coordinates.

#include <optional>
#include <string>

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
// there is no result, and error (when given) receives the message for the user,
// "Out of bounds: INLO1=… INLO2=… INHI1=… INHI2=…". Eigenvalues that are not finite numbers, or
// that sum to 0, give no result and no message. Needs no set-up: the tables are constants.
std::optional<BinghamKappas> bingham(double e1, double e2, double e3, std::string* error = nullptr);

// The Bingham mean of the selected fits (state 2) of the list, in both frames, of the kind
// asked for: 0 the fits as lines (mean: the axis of the largest eigenvalue, turned toward the
// fits), 1 as planes by their poles (the axis of the smallest eigenvalue, with the sign the
// decomposition gives), 2 lines with planes (the smallest, turned toward the lines), 4 the
// better of lines and planes (as planes when eval(2) / eval(1) of the geographic tensor is
// above 0.5, for both frames). Writes nUsed, type, GeoEigen and StrEigen (the mean's row
// turned with it), and per frame the direction, k1 as KappaMax and k2 as KappaMin, the
// ellipse's half-angles (toward the third axis as a95, toward eigenvector 2 as a95_2) and
// azimuth, the largest eigenvalue as R, and sets hasChanged; returns true.
// No selected fit (or a fit without a finite direction): false, directions and kappas 0 and
// the four half-angles 180, nothing else written. Any other kind: false, nothing written.
// A look-up outside the tables: false, with its message in error (when given).
bool bingstat(meanDirection& mean, const FitList& fits, long long kind,
              std::string* error = nullptr);

}  // namespace MeanStats
