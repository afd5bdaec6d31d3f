#pragma once
// The arithmetic of the fit equal-area plot: what each fit contributes to the net (its kind,
// summary, symbol and position in a frame) and the folding of its arc limits. Plain functions.

#include "core/LSQStep.h"
#include "plot/LevelPlot.h"

#include <cstdint>
#include <string>

namespace FitPlot {

// The coordinate pop-up's rows.
inline constexpr int kGeographic = LevelPlot::kGeographic;
inline constexpr int kTiltCorrected = LevelPlot::kTiltCorrected;

// A plane ("P") or great-circle ("C") fit, any letter case: plotted as a pole with its plane.
bool isPlane(const std::string& fitType);
// -1 for a plane or circle, 0 (a plain point) for every other type: a type the list does not
// make is drawn as a line rather than as whatever stood in its place before.
std::int64_t plotType(const std::string& fitType);
// The symbol a newly added fit takes by its type: 1 a plane or circle, 2 "D", 0 a line and
// any other type.
std::int64_t shapeOnAdd(const std::string& fitType);
// The specimen with its blanks removed, a blank, the type, a hyphen, the identifier:
// "AB12 P-3".
std::string summaryText(const LSQStep& fit);

// An arc limit brought towards -180 .. 180 by one turn at most: below -180 gains 360, above
// 180 loses 360; -180 and 180 stay.
double foldArcLimit(double degrees);

// The fit's direction in the frame (geographic or tilt-corrected) and its plot position.
LevelPlot::Direction directionOf(const LSQStep& fit, int frame);
// The fit's plot position in the frame; inclination 0 is the upper hemisphere.
LevelPlot::Position positionOf(const LSQStep& fit, int frame);

// The arc limits of the frame, as stored in the fit.
struct ArcLimits {
  double start = 0;
  double stop = 0;
};
ArcLimits arcLimitsOf(const LSQStep& fit, int frame);
// Folds the fit's two arc limits of the frame in the fit itself and returns them.
ArcLimits foldArcLimits(LSQStep& fit, int frame);

}  // namespace FitPlot
