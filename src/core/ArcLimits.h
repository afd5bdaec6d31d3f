#pragma once
// Arc limits of a plane or circle fit from the path of its points along the great circle.

#include <span>

namespace Utilities {

// The arc ahead of a path of points along a great circle, given as their great-circle angles
// (radians) in step order: it starts at the point reached furthest along the path and ends
// opposite the earliest point, in the direction the path moves (set by its first and last
// point; points between them that lie off that arc widen it). Degrees; start in -180..180,
// end in 0..360. The path must not be empty.
struct ArcLimits {
  double start = 0.0;
  double end = 0.0;
};
ArcLimits arcOfPath(std::span<const double> phis);

}  // namespace Utilities
