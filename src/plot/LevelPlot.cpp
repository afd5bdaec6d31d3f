/*
 * Places one level's steps on the equal-area net: directionOf picks the step's direction in the
 * chosen frame and positionOf projects it. The remaining functions give the caption and count
 * texts and the whole-pixel sizes and edges of the overlaid controls.
 */
#include "plot/LevelPlot.h"

#include "core/Angles.h"
#include "plot/EQProjection.h"
#include "plot/PixelArithmetic.h"

namespace LevelPlot {

std::optional<Direction> directionOf(const demagStep& step, int frame) {
  switch (frame) {
    case kGeographic:
      return Direction{step.geoDec, step.geoInc};
    case kTiltCorrected:
      return Direction{step.strDec, step.strInc};
    case kCore: {
      const double n = step.coreNorth(), e = step.coreEast(), d = step.coreDown();
      // xyz2incl takes the up component, so that the inclination comes out positive down.
      return Direction{Utilities::xy2dec(n, e), Utilities::xyz2incl(n, e, -d)};
    }
    default:
      return std::nullopt;
  }
}

Position positionOf(const Direction& d) {
  // EQProjection's y is negated for Position; only a strictly positive inclination is lower.
  return {EQProjection::decinc2EQx(d.declination, d.inclination),
          -EQProjection::decinc2EQY(d.declination, d.inclination), d.inclination > 0};
}

std::string caption(int frame) {
  switch (frame) {
    case kGeographic:
      return "Geographic coordinates";
    case kTiltCorrected:
      return "Tilt-corrected coordinates";
    case kCore:
      return "Sample's core coordinates";
    default:
      return {};
  }
}

std::string countText(long long plotted, long long samples) {
  return std::to_string(plotted) + " of " + std::to_string(samples) + "samples plotted";
}

std::int64_t symbolSize(double pointSize) {
  return PixelArithmetic::truncPixel(pointSize);
}

std::int64_t overlayEdge(std::int64_t pixel, std::int64_t canvasEdge, std::int64_t size) {
  // Pixel 100 on a canvas at 10 gives 107 for size 7 (110 - 3) and 106 for size 8 (110 - 3.5,
  // truncated).
  return PixelArithmetic::truncPixel(double(pixel) + double(canvasEdge) - (double(size) - 1) / 2);
}

}  // namespace LevelPlot
