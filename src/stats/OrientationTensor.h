#pragma once
// The first pass of both eigenvector statistics: the selected fits of a fit list summed into
// an orientation tensor and a resultant in each frame.

#include "core/EigenResult.h"
#include "core/myVector.h"

#include <optional>
#include <string_view>

class FitList;
class meanDirection;

namespace MeanStats {

// Kinds of eigenvector mean. The window asks only for these four.
inline constexpr long long kEigenLines = 0;
inline constexpr long long kEigenPlanes = 1;       // planes by their poles
inline constexpr long long kEigenLinesPlanes = 2;  // lines with planes
inline constexpr long long kEigenBest = 4;         // the better of lines and planes

// Adds weight · v·vᵀ to the tensor held in rows and columns 1..3 of emat. Inline: the folded
// Fisher mean adds every fit of a large list.
inline void addOuterProduct(EigenResult& tensor, const myVector& v, double weight = 1.0) {
  const double x[4] = {0.0, v.x, v.y, v.z};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) tensor.emat[r][c] += weight * x[r] * x[c];
}

// Whether a fit type is a plane or a great circle ("P", "C", any case); every other type is a
// line to the eigenvector statistics.
bool isPlaneFit(std::string_view fitType);

// The sums over the selected fits (state 2), plain and unweighted. Under kind 2 a line enters
// as the two axes perpendicular to it (Id - x·xᵀ) and adds its unit vector to the resultant;
// every other fit, and every fit under the other kinds, adds x·xᵀ, and its unit vector to the
// resultant only under kinds 0 and 4. nUsed counts 1 a fit, and lineWeight a line under kind 2;
// fits counts every selected fit once.
struct FitTensors {
  double nUsed = 0.0;
  long long fits = 0;
  EigenResult geoTensor;  // the tensor in emat rows and columns 1..3
  EigenResult strTensor;
  myVector geoResultant;
  myVector strResultant;
};
FitTensors gatherFits(const FitList& fits, long long kind, int lineWeight);

// Whether both tensors hold only finite numbers; a fit without a finite direction spoils them.
bool isFinite(const FitTensors& tensors);

// Names the mean (prefix "Bingham" or "Non-Parametric" followed by " Line", " Plane",
// " Line + Plane", " best as line" or " best as plane") and returns the kind it is computed as:
// kind 4 becomes 1 when eval(2) / eval(1) of the geographic decomposition is above 0.5, else 0.
long long nameEigenMean(meanDirection& mean, std::string_view prefix, long long kind);

// What a statistic leaves when no fit is selected: directions and concentrations 0 and the four
// half-angles 180. Nothing else is touched.
void writeEmptyEigenResult(meanDirection& mean);

// The start both statistics share: refuses kinds other than the four, gathers the selected
// fits, writes nUsed, leaves the empty result when no fit (or no finite fit) is selected,
// decomposes both tensors into GeoEigen and StrEigen and names the mean. Returns the tensors
// with the kind the mean is computed as, or nothing when the statistic stops here.
struct EigenMeanStart {
  FitTensors tensors;
  long long kind = kEigenLines;
};
std::optional<EigenMeanStart> startEigenMean(meanDirection& mean, const FitList& fits,
                                             long long kind, int lineWeight,
                                             std::string_view prefix);

}  // namespace MeanStats
