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

// A step or fit declination turned by the difference and brought into 0-360 whatever the
// difference: whole turns are added to a sum below 0 until it is 0 or more, and taken from a
// sum above 360 until it is 360 or less (350 + 400 gives 30, 10 - 1000 gives 90; a sum of
// exactly 360, or of whole turns above it, gives 360). A sum that is not finite is given back
// as it is.
double shiftedDeclination(double declination, double difference);

// A new declination of a site that the change takes: a finite number from -360 to 360.
bool isSiteDeclination(double value);

// Turns the specimen to the site's new declination: every step from 1 to numSteps (the origin
// step included) has its geographic and tilt-corrected declinations shifted and its line
// rebuilt, and magdec becomes the new declination. Inclinations, core directions and the
// orientation of the core plate and the bedding stay as they are.
void shiftSample(Sample& specimen, double difference, double newMagDec);

// Shifts the fit's geographic and tilt-corrected declinations and rebuilds its line.
void shiftFit(LSQStep& fit, double difference);

}  // namespace DeclinationShift
