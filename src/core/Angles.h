#pragma once
// Conversions between components, angles and great-circle positions, and the wrapping,
// rounding and comparing of angles. Degrees everywhere except atanl2, acos2 and the
// great-circle angles of phi2g and g2phi, which are radians.

#include "core/myVector.h"

namespace Utilities {

// The angle constants of the whole system, exactly as its data and results were made with
// them. They are the doubles nearest these decimals, not exact multiples of pi, and results
// depend on them in their last digits: use these, never M_PI or std::numbers.
inline constexpr double kDegToRad = 0.01745329242;  // pi / 180; radians -> degrees divides
inline constexpr double kPi = 3.141592635;
inline constexpr double kTwoPi = 6.28318527;
inline constexpr double kHalfPi = 1.5707963175;
inline constexpr double kHalfPiAcos = 1.5707963268;   // pi / 2 of acos2 only
inline constexpr double kThreeHalfPi = 4.7123889525;  // 3 pi / 2 of atanl2

// Inclination in degrees (positive down) from north, east and UP components: callers pass
// the down component negated. A vertical or zero vector gives -90 when c > 0, else +90.
double xyz2incl(double a, double b, double c);

// 1, 0 or -1.
int SGN(double x);

// Declination in degrees, 0 to 360, from north and east components.
double xy2dec(double a, double b);

// The angle of (a north, b east) in radians, 0 to 2 pi; (0, 0) gives pi / 2.
double atanl2(double a, double b);

// a modulo |b| in 0 .. |b| - 1 (-1 modulo 5 is 4); 0 when b is 0.
int modulus(int a, int b);

// Arc cosine in radians, 0 to pi, with this system's pi / 2. An argument pushed past +-1 by
// rounding counts as +-1.
double acos2(double x);

// The unit vector at great-circle angle phi (radians) on the circle of a pole. The pole is
// turned upward first; angle 0 is the strike direction (azimuth of the upward pole - 90),
// pi / 2 the down-dip direction.
myVector phi2g(double phi, const myVector& pole);

// The great-circle angle (radians, -pi to pi) of a point of the pole's circle; the inverse of
// phi2g.
double g2phi(const myVector& point, const myVector& pole);

// +1 when the shorter way from phi1 to phi2 (degrees) runs toward increasing angle, else -1.
int polarityOfPhis(double phi1, double phi2);

// x rounded to one decimal, halves away from zero.
double decRound(double x);

// x brought into 0 to 360 by a single correction of 360 (-400 gives -40).
double azimuth(double x);

namespace detail {
// x brought into 0 .. period (inclusive) as adding the period while below 0 and then
// subtracting it while above would bring it, with the same result for ordinary values; ends
// for every input, however large (a non-finite one gives NaN). Shared by the wrapping rules.
double wrapTurns(double x, double period);
}  // namespace detail

}  // namespace Utilities
