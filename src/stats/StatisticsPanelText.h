#pragma once
// The one-line summary of a mean that the fit plot's statistics panel shows: declination,
// inclination, confidence angles and N in the frame the plot shows.

#include "core/CoordinateFrame.h"
#include "core/meanDirection.h"

#include <string>

namespace StatisticsPanelText {

enum class Statistic { Fisher, Bingham, NonParametric };

// "Fisher mean geog. decl.: 5.3, incl.: -32.1 a95 3.7, N: 12" and its Bingham ("Binghm") and
// non-parametric ("Non-Par.") forms, which show both semi-axes of the confidence ellipse,
// labelled " a95s " in the tilt-corrected frame. N is written as it is (a plane counts one half
// in a combined mean: "N: 4.5"). A mean of N 0 gives "No points for Fisher statistics" (or
// Bingham, Non-Parametric).
std::string StatisticText(Statistic statistic, const meanDirection& mean, CoordinateFrame frame);

}  // namespace StatisticsPanelText
