#pragma once
// Directions between frames and between directions and poles: the tilt rotation, the axial
// dipole direction at a site, the direction a pole produces at a site, and the unit resultant
// of a set of poles. All angles are degrees; each result is a new vector.

#include "core/myVector.h"

#include <span>

namespace Utilities {

// Rotates a direction by the dip about the horizontal line at azimuth strike + offset. Forward
// brings the line plunging by the dip toward strike + offset + 90 up to the horizontal
// (removes the tilt of a bed, right-hand rule); backward restores it. The offset is usually
// the site's magnetic declination, turning a compass strike into a geographic one.
myVector geo2tiltConvert(double declination, double inclination, double strike, double dip,
                         double offset, bool forward);

// The direction of the present-day axial dipole field at a latitude, with the given
// declination: tan I = 2 tan(latitude).
myVector BuildPDF(double latitude, double declination);

// The direction that an axial dipole centred on the pole produces at the site, so that
// makeVGP of it at the same site gives back the pole.
myVector PoleDirection(double poleLatitude, double poleLongitude, double siteLatitude,
                       double siteLongitude);

// The unit resultant of vectors[1 ..]; element 0 is a placeholder and is not read. With no
// elements to sum, or a resultant of zero, there is no mean direction: the zero vector.
myVector FisherME(std::span<const myVector> vectors);

}  // namespace Utilities
