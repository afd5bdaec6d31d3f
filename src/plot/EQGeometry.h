#pragma once
// What the equal-area net draws of geometry computed on the sphere, as pixel strokes coloured
// by hemisphere: great circles and their arcs, confidence ellipses, the split of a line that
// passes from one hemisphere to the other, and the arc limits of plane fits. Plain
// arithmetic; EQCanvas draws the strokes.

#include "plot/EQFrame.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace EQGeometry {

struct Pixel {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const Pixel&) const = default;
};

// A straight line between two pixels, in the colour of the lower hemisphere when lower is
// set, else of the upper.
struct Stroke {
  Pixel from;
  Pixel to;
  bool lower = false;
};

// The pixel of a vector (x north, y east, z down) and of a direction (degrees).
Pixel pixelOfVector(const EQFrame& frame, double x, double y, double z);
Pixel pixelOfDirection(const EQFrame& frame, double declination, double inclination);

// The great circle of the pole (D, I in radians) from angle start to angle stop in steps of
// step (radians), split and recoloured where it passes through the primitive circle. Angle 0
// is the horizontal direction 90 degrees clockwise of the pole's azimuth (anticlockwise for an
// upward pole), pi / 2 the circle's steepest downward direction. Returns nothing when the
// limits are reversed for the step, when the step is 0 or not a number, or when a limit is
// not finite: nothing can be drawn then. A step too fine to show is coarsened so that the arc
// takes at most kMaxArcSteps strokes.
inline constexpr double kMaxArcSteps = 100000;
std::optional<std::vector<Stroke>> arcStrokes(const EQFrame& frame, double D, double I,
                                              double start, double stop, double step);

// The bearing step, in whole degrees, of an ellipse of semi-angle a drawn at the given scale:
// more sides for a larger ellipse on screen, 1 when the formula gives none.
std::int64_t ellipseStepDegrees(double scale, double a);

// The unit vector (x north, y east, z down) at angular distance rho from the direction (D, I),
// in the bearing psi counted from the direction of decreasing inclination towards increasing
// declination; all degrees.
void ellipsePoint(double D, double I, double psi, double rho, double& x, double& y, double& z);

// The ellipse of semi-angles a (along the axis angle gamma) and b (across it) about the
// direction (D, I), all degrees, split and recoloured where it passes through the primitive
// circle. Bearings where the radius is not a finite number (an axis of 0 or infinity) are left
// out; the stepping always ends.
std::vector<Stroke> ellipseStrokes(const EQFrame& frame, double D, double I, double a, double b,
                                   double gamma);

// Where a line from p0 to q0 between points of opposite hemispheres meets the primitive
// circle of radius R about (cx, cy): on the circle in the direction of the sum of the two
// offsets from the centre, each weighted by the inverse of its distance from the circle. The
// weighted sum is taken in whole units; when that leaves no direction the exact sum is used,
// and when even that is zero (points mirrored through the centre) there is no crossing.
std::optional<Pixel> primitiveCrossing(Pixel p0, Pixel q0, std::int64_t cx, std::int64_t cy,
                                       std::int64_t R);

// The (start, stop) angles in radians of a plane's great circle in plane style 1 (upper half),
// 2 (lower half), 3 (whole circle) or 4 (the arc of less than 180 degrees between arcStart and
// arcStop, degrees); nothing for any other style.
std::optional<std::pair<double, double>> planeArcLimits(std::int64_t style, double arcStart,
                                                        double arcStop);

}  // namespace EQGeometry
