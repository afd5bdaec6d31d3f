/*
 * Maps an LSQStep fit to what the fit plot draws. Its kind and symbol come from the fit type
 * letter, plus a summary label. Its direction and arc limits come from the chosen frame, and any
 * frame other than kTiltCorrected reads the geographic fields.
 */
#include "plot/FitPlot.h"

#include "core/TextCompare.h"

namespace FitPlot {

bool isPlane(const std::string& fitType) {
  return Utilities::sameText(fitType, "P") || Utilities::sameText(fitType, "C");
}

std::int64_t plotType(const std::string& fitType) {
  return isPlane(fitType) ? -1 : 0;
}

std::int64_t shapeOnAdd(const std::string& fitType) {
  if (isPlane(fitType)) return 1;
  if (Utilities::sameText(fitType, "D")) return 2;
  return 0;
}

std::string summaryText(const LSQStep& fit) {
  std::string name;
  for (char c : fit.sample)
    if (c != ' ') name += c;
  return name + " " + fit.FitType + "-" + fit.FitID;
}

double foldArcLimit(double degrees) {
  // A single turn only: -200 becomes 160, but 400 becomes 40 and -600 becomes -240, still outside
  // the range.
  if (degrees < -180.0) return degrees + 360.0;
  if (degrees > 180.0) return degrees - 360.0;
  return degrees;
}

LevelPlot::Direction directionOf(const LSQStep& fit, int frame) {
  if (frame == kTiltCorrected) return {fit.strDec, fit.strInc};
  return {fit.geoDec, fit.geoInc};
}

LevelPlot::Position positionOf(const LSQStep& fit, int frame) {
  return LevelPlot::positionOf(directionOf(fit, frame));
}

ArcLimits arcLimitsOf(const LSQStep& fit, int frame) {
  if (frame == kTiltCorrected) return {fit.strPhiStart, fit.strPhiEnd};
  return {fit.geoPhiStart, fit.geoPhiEnd};
}

ArcLimits foldArcLimits(LSQStep& fit, int frame) {
  // Both references pick the same frame's pair, so the fold is written back into the fit.
  double& start = frame == kTiltCorrected ? fit.strPhiStart : fit.geoPhiStart;
  double& stop = frame == kTiltCorrected ? fit.strPhiEnd : fit.geoPhiEnd;
  start = foldArcLimit(start);
  stop = foldArcLimit(stop);
  return {start, stop};
}

}  // namespace FitPlot
