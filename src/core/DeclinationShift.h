#pragma once
// A change of a site's magnetic declination carried into what was computed with the old one:
// the declinations of a specimen's steps and of the site's fits. One difference (new
// declination less old) is added to each of them. The strikes of the core plate and the
// bedding are stored relative to magnetic north and every transform adds the declination to
// them, so they stay: the shifted directions are then what the transforms give with the new
// declination.

class LSQStep;
class Sample;

namespace DeclinationShift {

// A step or fit declination turned by the difference and brought into 0-360 once: 360 is added
// once to a sum below 0 and taken once from a sum above 360 (350 + 400 gives 390; a sum of
// exactly 360 stays 360).
double shiftedDeclination(double declination, double difference);

// Turns the specimen to the site's new declination: every step from 1 to numSteps (the origin
// step included) has its geographic and tilt-corrected declinations shifted and its line
// rebuilt, and magdec becomes the new declination. Inclinations, core directions and the
// orientation of the core plate and the bedding stay as they are.
void shiftSample(Sample& specimen, double difference, double newMagDec);

// Shifts the fit's geographic and tilt-corrected declinations and rebuilds its line.
void shiftFit(LSQStep& fit, double difference);

}  // namespace DeclinationShift
