#pragma once
// What the specimen plot windows take from each step of a specimen in the coordinate frame the
// user chose, and the direction of the axial-dipole marker in that frame. Plain arithmetic on
// the specimen; the windows copy the results into their canvases.

#include "core/Sample.h"
#include "core/demagStep.h"
#include "core/myVector.h"

#include <optional>
#include <string>

namespace SpecimenPlotData {

// The frames of the windows' frame pop-up, in the order of its rows.
enum class Frame { Geographic = 0, TiltCorrected = 1, Core = 2 };

// The frame of a pop-up row; rows outside 0..2 have none.
std::optional<Frame> frameOfRow(int row);

// The caption a plot carries for the frame: "Geographic coordinates", "Tilt-corrected
// coordinates" or "Sample's core coordinates".
std::string viewLine(Frame frame);

// A step's declination and inclination (degrees, positive down) in the frame. Geographic and
// tilt-corrected directions are the step's own; the core direction comes from the step's core
// vector, so that a vertical or zero vector lies at the centre (+90 downwards or zero, -90
// upwards).
struct Direction {
  double dec = 0;
  double inc = 0;
};
Direction direction(const demagStep& step, Frame frame);

// Where the equal-area net shows a step: x east, y north (up), the primitive circle of radius
// 1; lower is true for an inclination above 0 (a horizontal direction counts as upper).
struct EQPoint {
  double x = 0;
  double y = 0;
  bool lower = false;
};
EQPoint eqPoint(const demagStep& step, Frame frame);

// The step's moment as north, east and down components in the frame.
struct Components {
  double north = 0;
  double east = 0;
  double down = 0;
};
Components components(const demagStep& step, Frame frame);

// The marker of the geocentric axial dipole field at the site's latitude (degrees), in the
// frame: declination 0 and tan I = 2 tan(latitude) geographically, turned with the specimen's
// bedding (tilt-corrected) or into its core coordinates (core) when followFrame is true, left
// geographic otherwise. A missing latitude (-999) gives no marker.
std::optional<myVector> axialDipole(double latitude, Frame frame, bool followFrame,
                                    const Sample& sample);

}  // namespace SpecimenPlotData
