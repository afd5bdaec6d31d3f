#pragma once
// The combined mean of lines with planes or arcs: a Fisher mean of the selected line fits and
// of one point on the great circle of every selected plane fit, the point nearest the mean of
// everything else, found by iteration.

#include <string>

class FitList;
class meanDirection;

namespace MeanStats {

// The combined mean of the selected fits (state 2) of the list, in both frames. "L" and "D"
// fits are lines (weight 1); "P" and "C" fits are planes (weight one half), each represented
// by a point of its circle; other types take no part. With arcs the point is held to the arc
// between the fit's arc limits; with hemisphere the lines are folded into the hemisphere of
// the mean and, with arcs, a point may lie on the antipodal copy of its arc.
//
// Writes nUsed (lines + planes / 2), per frame the direction of the resultant, R (its length
// over 2), kappa (N - 1) / (N - R) in both kappa fields, alpha95 in both a95 fields and 0 in the
// ellipse azimuth, and type ("Fisher Line+Plane", "Fisher Hemisp. Line+Plane",
// "Fisher Line+Arc" or "Fisher Hemisp. Line+Arc"). fishPlaneFitPoints receives a copy of every
// plane fit as a "D" record at its final point, with both arc limits of each frame at the
// point's own angle on the circle and its line rebuilt; in the hemisphere arc variant a point
// found on the antipodal arc is turned back onto the fit's own arc, and the record's FitID
// tells which ("R" or "N" for the geographic frame, then "-R" or "-N").
//
// Without lines the start comes from the Bingham mean of the planes; when its look-up falls
// outside the tables, error (when given) receives the look-up's message and the mean starts
// without a direction. Returns false when either frame needed all 100 passes, true otherwise;
// the fields are written in both cases.
// Degenerate sets never give NaN: kappa is 0 for N of 1 or less and 1e30 when R reaches N, and a
// plane whose partial mean vanishes (a plane alone) keeps its point.
bool fishLinePl(meanDirection& mean, const FitList& fits, bool hemisphere, bool arcs,
                std::string* error = nullptr);

// N - R from the kappa that fishLinePl gave for N: its exact inverse, (N - 1) / kappa. For a
// mean whose R is known more closely from kappa (a tight mean's text keeps kappa to far more
// figures than N - R).
double combinedSpread(double n, double kappa);

}  // namespace MeanStats
