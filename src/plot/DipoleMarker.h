#pragma once
// Where the locality plot draws its present-day axial-dipole marker: the dipole direction at
// the site's latitude (declination 0, tan I = 2 tan latitude), in the tilt-corrected view turned
// with the site's mean bedding. Plain arithmetic; the window draws, asks the site for its mean
// bedding and warns the user as the answer says.

#include "core/myVector.h"

namespace DipoleMarker {

// What the marker needs of the site. Degrees; -999 marks a missing latitude or bedding.
struct SiteValues {
  double latitude = 0;
  double MeanStr = 0;
  double MeanDip = 0;
  double magdec = 0;
};

enum class Kind {
  // No latitude: there is no marker.
  None,
  // The dipole direction as it is (geographic and core views, or tilt correction off).
  Untilted,
  // The dipole direction corrected with the mean bedding.
  Tilted,
  // The tilt-corrected view needs the mean bedding, which the site has not formed yet.
  NeedsMeanBedding,
  // The mean bedding is not a number: it cannot be tilt-corrected.
  Unusable,
};

struct Marker {
  Kind kind = Kind::None;
  // The direction to draw (Untilted and Tilted); the declination and inclination read back.
  myVector direction;
  double declination = 0;
  double inclination = 0;
};

// The marker in the view: tilted only when tiltView (the tilt-corrected view with tilt
// correction on).
Marker place(const SiteValues& site, bool tiltView);

}  // namespace DipoleMarker
