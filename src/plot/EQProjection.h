#pragma once
// The equal-area (Schmidt) projection of directions onto the unit disc and its inverse.
// Plot units: x east, y north (up), the primitive circle of radius 1 about the centre.
// Both hemispheres fall in the same disc; the caller keeps the hemisphere beside the point.
//
// decinc2EQY and xyz2EQy return the y of a plane whose y axis points SOUTH; callers negate
// them to get the plot y (north up). EQxy2dec expects that south-pointing y in turn.

namespace EQProjection {

// Plot x of a direction (degrees).
double decinc2EQx(double declination, double inclination);
// Negated plot y of a direction (degrees): -r cos D.
double decinc2EQY(double declination, double inclination);

// Plot x and negated plot y of the direction of a vector (x north, y east, z down). Only |z|
// and the direction of (x, y) matter; a |z| pushed past 1 by rounding counts as 1.
double xyz2EQx(double x, double y, double z);
double xyz2EQy(double x, double y, double z);

// Declination in radians, in (-pi, pi], of the point (x, south-pointing y).
double EQxy2dec(double x, double y);
// Inclination in radians of the point, positive for the lower hemisphere. A point beyond the
// net's reach (x^2 + y^2 > 2) counts as lying on its rim of validity, not as NaN.
double EQxy2inc(bool lower, double x, double y);

// Base-10 logarithm.
double Log10(double v);

}  // namespace EQProjection
