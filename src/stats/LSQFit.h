#pragma once
// Principal-component fits of a specimen's selected demagnetisation steps (lines, planes and
// great circles) and the arc that the steps of a plane or circle cover on its great circle.

#include "core/ArcLimits.h"
#include "core/LSQStep.h"

#include <optional>
#include <span>
#include <string>

class Sample;

namespace Utilities {

// Fits the steps of the specimen whose state is 2 (selected), once in geographic and once in
// tilt-corrected coordinates. fitType "L" (any case) fits a line, "C" a great circle through the
// origin fitted to the directions alone, anything else a plane (the type is stored as given).
// inclOrigin adds the origin as one more point (not with anchor); anchor forces a line or plane
// through the origin; weighted weights the points by their measurement errors, and is dropped
// for the whole fit when any point has no error angle.
//
// The new fit is selected (On 2) and has its line built; its FitID is three blanks and its arc
// limits are 0 (philimits sets them). There is no fit when too few steps are selected (none,
// or a single one with the origin added or selected), and none for a point set that defines
// no fit: a line through coinciding points, a point of zero moment in a circle fit, all
// moments zero, an infinite weight, or any other input that would leave a value not finite.
std::optional<LSQStep> calculateLSQfit(const Sample& sample, const std::string& fitType,
                                       bool inclOrigin, bool anchor, bool weighted);
std::optional<LSQStep> calculateLSQfit(const Sample& sample, const std::string& fitType,
                                       bool inclOrigin, bool anchor);

}  // namespace Utilities
