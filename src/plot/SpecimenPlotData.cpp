/*
 * Maps pop-up rows to frames and captions, reads each step's direction, equal-area position and
 * moment components in the chosen frame, and builds the axial-dipole marker in that frame. eqPoint
 * projects the result of direction. direction and components read the same per-frame members of
 * the step, except that the core direction is rebuilt from the core components. Every switch names
 * all three frames, so a trailing empty return is reached only for a value outside the enum.
 */
#include "plot/SpecimenPlotData.h"

#include "core/Angles.h"
#include "core/TiltAndPoles.h"
#include "plot/EQProjection.h"

namespace SpecimenPlotData {

namespace {

// The site file's marker of a missing latitude.
constexpr double kMissingLatitude = -999.0;

}  // namespace

std::optional<Frame> frameOfRow(int row) {
  // Row numbers equal the enum values. A row such as 3 or -1 gives no frame.
  switch (row) {
    case 0:
      return Frame::Geographic;
    case 1:
      return Frame::TiltCorrected;
    case 2:
      return Frame::Core;
    default:
      return std::nullopt;
  }
}

std::string viewLine(Frame frame) {
  switch (frame) {
    case Frame::Geographic:
      return "Geographic coordinates";
    case Frame::TiltCorrected:
      return "Tilt-corrected coordinates";
    case Frame::Core:
      return "Sample's core coordinates";
  }
  return {};
}

Direction direction(const demagStep& step, Frame frame) {
  switch (frame) {
    case Frame::Geographic:
      return {step.geoDec, step.geoInc};
    case Frame::TiltCorrected:
      return {step.strDec, step.strInc};
    case Frame::Core: {
      // The core components are read once and feed both the declination and the inclination.
      const double n = step.coreNorth(), e = step.coreEast(), d = step.coreDown();
      // The inclination helper takes the upward component.
      return {Utilities::xy2dec(n, e), Utilities::xyz2incl(n, e, -d)};
    }
  }
  return {};
}

EQPoint eqPoint(const demagStep& step, Frame frame) {
  const Direction d = direction(step, frame);
  // The hemisphere comes from the same direction as the position, and the strict test puts
  // inclination 0 in the upper one.
  return {EQProjection::decinc2EQx(d.dec, d.inc), -EQProjection::decinc2EQY(d.dec, d.inc),
          d.inc > 0};
}

Components components(const demagStep& step, Frame frame) {
  switch (frame) {
    case Frame::Geographic:
      return {step.GeoNorth(), step.GeoEast(), step.geoDown()};
    case Frame::TiltCorrected:
      return {step.strNorth(), step.strEast(), step.strDown()};
    case Frame::Core:
      return {step.coreNorth(), step.coreEast(), step.coreDown()};
  }
  return {};
}

std::optional<myVector> axialDipole(double latitude, Frame frame, bool followFrame,
                                    const Sample& sample) {
  // A site without a latitude has no dipole field to show: drawing one at -999 degrees would
  // put a false marker on the net.
  if (latitude == kMissingLatitude) return std::nullopt;
  const myVector geographic = Utilities::BuildPDF(latitude, 0);
  // Without followFrame every frame shows the geographic marker.
  if (frame == Frame::Geographic || !followFrame) return geographic;
  // The rotations on the sample take a declination and an inclination, so the geographic vector is
  // taken apart first.
  const double D = geographic.declination(), I = geographic.inclination();
  if (frame == Frame::TiltCorrected) return sample.geo2tilt(D, I, true);
  // The only frame left here is Core.
  return sample.core2geo(D, I, true);
}

}  // namespace SpecimenPlotData
