#pragma once
// What is worked out on a mean once it exists: the angular standard deviation of the selected
// fits about it, its virtual geomagnetic pole with A95, and, for a pole, the direction it
// produces at a site. All angles are degrees.

#include "core/CoordinateFrame.h"
#include "core/meanDirection.h"

class FitList;

namespace MeanStats {

// The angular standard deviation of the selected fits (state 2) about the record's mean
// direction, in each frame: sqrt(sum of squared angles / (N - 1)). Every fit counts with its
// stored direction (a plane with its pole) and none is folded, so a fit of opposite polarity
// enters with an angle near 180. With fewer than two selected fits there is no spread to
// measure and both deviations are 0. Stores geostdev and strstdev; always true.
bool stdev(meanDirection& mean, const FitList& list);

// The virtual geomagnetic pole of the direction (declination, inclination), seen at the
// record's site (latitude, longitude), and its A95 from the alpha95 of the frame the direction
// belongs to: A95 = sqrt(dp dm). An alpha95 of 0 gives A95 -999 (no A95); the pole position is
// stored all the same. Stores VGPLatitude, VGPLongitude (0 to 360) and VGP_A95.
void VGPFromDirection(meanDirection& mean, double declination, double inclination,
                      CoordinateFrame frame);

// For a pole record: the direction its pole produces at the site, stored in both frames, and
// the alpha95 whose dp equals the pole's A95 (0 when the A95 is -999) in all four alpha95
// fields, with both ellipse azimuths 0.
void DirectionFromVGP(meanDirection& mean, double siteLatitude, double siteLongitude);

}  // namespace MeanStats
