#include "stats/CombinedMean.h"

#include "core/Angles.h"
#include "core/CoordinateFrame.h"
#include "core/FitList.h"
#include "core/LSQStep.h"
#include "core/meanDirection.h"
#include "core/myVector.h"
#include "stats/Bingham.h"
#include "stats/FisherMean.h"

#include <cmath>
#include <string>
#include <vector>

using Utilities::kDegToRad;
using Utilities::kPi;
using Utilities::kTwoPi;

namespace MeanStats {

namespace {

constexpr CoordinateFrame kGeo = CoordinateFrame::Geographic;
constexpr CoordinateFrame kStr = CoordinateFrame::TiltCorrected;
constexpr int kMaxPasses = 100;
constexpr double kSettled = 0.000001;  // 1 - cos of the last turn of the resultant (~0.081°)
// A point placed at its own arc's end comes back from degrees a few 1e-8 radians off it, to
// either side; this much counts as on the arc.
constexpr double kArcEndTolerance = 1e-6;
// Below this the partial mean of a plane has no direction (a plane alone, or planes that
// cancel): the plane keeps its point.
constexpr double kNoPartialMean = 1e-9;

// Where the first placement starts without a direction to start from: nearly straight down,
// not normalised.
const myVector kNoStart = [] {
  myVector v;
  v.load(0.001, 0.001, 0.999999);
  return v;
}();

// A plane fit's circle and arc in one frame, limits in degrees as stored, and the point of the
// circle that stands for the plane (degrees, as the point's record gets them).
struct PlaneFrame {
  myVector pole;
  double start = 0.0;
  double end = 0.0;
  int sense = 1;
  double pointDec = 0.0;
  double pointInc = 0.0;
};

double& declinationOf(LSQStep& fit, CoordinateFrame frame) {
  return frame == kGeo ? fit.geoDec : fit.strDec;
}
double& inclinationOf(LSQStep& fit, CoordinateFrame frame) {
  return frame == kGeo ? fit.geoInc : fit.strInc;
}

bool isLine(const std::string& type) {
  return type == "L" || type == "l" || type == "D" || type == "d";
}
bool isPlane(const std::string& type) {
  return type == "P" || type == "p" || type == "C" || type == "c";
}

// The point of the plane's circle (or arc) nearest the target direction.
myVector placePoint(const myVector& target, const PlaneFrame& plane, bool hemisphere, bool arcs) {
  if (!arcs) return target.closestPoint(plane.pole);
  return target.closestArcPoint(plane.pole, plane.start * kDegToRad, plane.end * kDegToRad,
                                plane.sense, hemisphere);
}

// Whether a point of the plane's circle lies off the plane's own arc. A wrapped angle within
// the tolerance of 0 or of a full turn is on it: a point held at an arc's end is off it only by
// rounding.
bool offOwnArc(const myVector& point, const PlaneFrame& plane) {
  const double g = Utilities::g2phi(point, plane.pole.unit());
  const double start = plane.start * kDegToRad;
  const double end = plane.end * kDegToRad;
  const double m = Utilities::detail::wrapTurns((g - start) * plane.sense, kTwoPi);
  const double o = Utilities::detail::wrapTurns((end - g) * plane.sense, kTwoPi);
  auto off = [](double w) { return w > kPi && kTwoPi - w > kArcEndTolerance; };
  return off(m) || off(o);
}

// Folds the lines into the hemisphere of S: the old line share of S is replaced by twice the
// folded sum.
void foldLines(const std::vector<myVector>& lines, myVector& S, myVector& lineResultant) {
  myVector folded;
  for (std::size_t k = 1; k < lines.size(); ++k)
    folded = lines[k].dot(S) < 0 ? folded - lines[k] : folded + lines[k];
  S = S - lineResultant;
  lineResultant = 2.0 * folded;
  S = S + lineResultant;
}

// Kappa times N - R: N - 1, whatever N. Kappa and its inverse share it.
double kappaTimesSpread(double n) {
  return n - 1;
}

// (N - 1) / (N - R), where it means something.
double combinedKappa(double n, double R) {
  if (n <= 1) return 0.0;
  if (n - R <= 0) return 1e30;
  return kappaTimesSpread(n) / (n - R);
}

// The lists a combined mean works on. They stay with the thread from one call to the next:
// a mean taken again as the selection changes refills them rather than asking the system for
// fresh memory each time, which for a large list costs nearly as much as the mean itself.
struct Workspace {
  // Line vectors per frame from element 1 (element 0 is the placeholder autoReverse skips);
  // only the hemisphere forms go over them again, the others need their sum alone.
  PerFrame<std::vector<myVector>> lines;
  // Each frame's planes on their own, as the passes go over one frame at a time.
  PerFrame<std::vector<PlaneFrame>> planes;
  // The fit of each plane, in list order.
  std::vector<const LSQStep*> planeFits;
};

Workspace& workspace() {
  thread_local Workspace work;
  return work;
}

}  // namespace

bool fishLinePl(meanDirection& mean, const FitList& fits, bool hemisphere, bool arcs,
                std::string* error) {
  // One walk over the list gathers what the passes go over into compact lists: the passes,
  // and the plane records at the end, touch no fit record again but those of the planes.
  Workspace& work = workspace();
  PerFrame<std::vector<myVector>>& lines = work.lines;
  PerFrame<std::vector<PlaneFrame>>& planes = work.planes;
  std::size_t numLines = 0;
  PerFrame<myVector> lineSum;
  for (CoordinateFrame f : kBothFrames) {
    lines[f].assign(1, myVector());
    planes[f].clear();
  }
  work.planeFits.clear();
  for (long long i = 1; i <= fits.numLSQ(); ++i) {
    const LSQStep& fit = fits.fit(i);
    if (fit.On != 2) continue;
    if (isLine(fit.FitType)) {
      const myVector g = directionVector(fit.geoDec, fit.geoInc);
      const myVector s = directionVector(fit.strDec, fit.strInc);
      if (hemisphere) {
        lines[kGeo].push_back(g);
        lines[kStr].push_back(s);
      }
      lineSum[kGeo] = lineSum[kGeo] + g;
      lineSum[kStr] = lineSum[kStr] + s;
      ++numLines;
    } else if (isPlane(fit.FitType)) {
      planes[kGeo].push_back({directionVector(fit.geoDec, fit.geoInc), fit.geoPhiStart,
                              fit.geoPhiEnd,
                              Utilities::polarityOfPhis(fit.geoPhiStart, fit.geoPhiEnd)});
      planes[kStr].push_back({directionVector(fit.strDec, fit.strInc), fit.strPhiStart,
                              fit.strPhiEnd,
                              Utilities::polarityOfPhis(fit.strPhiStart, fit.strPhiEnd)});
      work.planeFits.push_back(&fit);
    }
  }
  const std::size_t numPlanes = work.planeFits.size();
  const bool foldsLines = hemisphere && numLines > 0;

  // Start directions.
  PerFrame<myVector> start;
  PerFrame<myVector> lineResultant;
  PerFrame<myVector> S;
  if (numLines > 0) {
    for (CoordinateFrame f : kBothFrames) {
      const myVector sum = hemisphere ? autoReverse(lines[f]) : lineSum[f];
      // Lines that cancel (a line and its antipode) point nowhere: start as with no start.
      start[f] = sum.length() > 0 ? sum.unit() : kNoStart;
      lineResultant[f] = 2.0 * sum;
      S[f] = lineResultant[f];
    }
  } else {
    meanDirection planesMean;
    if (bingstat(planesMean, fits, 1, error)) {
      start[kGeo] = directionVector(planesMean.GeoDeclination, planesMean.GeoInclination);
      start[kStr] = directionVector(planesMean.StrDeclination, planesMean.StrInclination);
      // The axis has two ends: take the one on the side of the planes' arcs.
      for (CoordinateFrame f : kBothFrames) {
        double side = 0.0;
        for (const PlaneFrame& p : planes[f]) {
          side += start[f].dot(Utilities::phi2g(p.start * kDegToRad, p.pole));
          side += start[f].dot(Utilities::phi2g(p.end * kDegToRad, p.pole));
        }
        if (side < 0) start[f] = -start[f];
      }
    } else {
      start[kGeo] = kNoStart;
      start[kStr] = kNoStart;
    }
  }

  // First placement.
  for (CoordinateFrame f : kBothFrames) {
    for (PlaneFrame& plane : planes[f]) {
      const myVector p = placePoint(start[f], plane, hemisphere, arcs);
      S[f] = S[f] + p;
      plane.pointDec = p.declination();
      plane.pointInc = p.inclination();
    }
  }
  if (foldsLines)
    for (CoordinateFrame f : kBothFrames) foldLines(lines[f], S[f], lineResultant[f]);

  // Each plane's point moves to the circle's point nearest the mean of everything else, until
  // the resultant settles.
  bool settled = true;
  for (CoordinateFrame f : kBothFrames) {
    double change = 1.0;
    int passes = 0;
    while (change > kSettled && passes < kMaxPasses) {
      ++passes;
      const myVector S0 = S[f];
      S[f] = lineResultant[f];
      for (PlaneFrame& plane : planes[f]) {
        const myVector own = directionVector(plane.pointDec, plane.pointInc);
        const myVector rest = S0 - own;
        const myVector p =
            rest.length() > kNoPartialMean ? placePoint(rest.unit(), plane, hemisphere, arcs) : own;
        plane.pointDec = p.declination();
        plane.pointInc = p.inclination();
        S[f] = S[f] + p;
      }
      if (foldsLines) foldLines(lines[f], S[f], lineResultant[f]);
      change = 1.0 - (S0.dot(S[f]) / S0.length()) / S[f].length();
    }
    if (passes >= kMaxPasses) settled = false;
  }

  // Statistics of the final resultants.
  mean.nUsed = static_cast<double>(numLines) + static_cast<double>(numPlanes) / 2.0;
  for (CoordinateFrame f : kBothFrames) {
    const double R = S[f].length() / 2.0;
    const double kappa = combinedKappa(mean.nUsed, R);
    const double a95 = fishAlpha95(mean.nUsed, R, kappa);
    const bool geo = f == kGeo;
    (geo ? mean.geo_R : mean.str_R) = R;
    (geo ? mean.geoKappaMin : mean.strKappaMin) = kappa;
    (geo ? mean.geoKappaMax : mean.strKappaMax) = kappa;
    (geo ? mean.Geo_a95 : mean.Str_a95) = a95;
    (geo ? mean.Geo_a95_2 : mean.Str_a95_2) = a95;
    (geo ? mean.GeoDeclination : mean.StrDeclination) = S[f].declination();
    (geo ? mean.GeoInclination : mean.StrInclination) = S[f].inclination();
  }
  mean.type =
      std::string(hemisphere ? "Fisher Hemisp. Line+" : "Fisher Line+") + (arcs ? "Arc" : "Plane");

  // Each plane fit's record: a direction on its circle at its final point. The records of the
  // mean's last computation are written over rather than freed and made anew.
  std::vector<LSQStep>& points = mean.fishPlaneFitPoints;
  points.resize(numPlanes);
  for (std::size_t j = 0; j < numPlanes; ++j) {
    LSQStep& record = points[j];
    record = *work.planeFits[j];
    record.FitType.assign(1, 'D');
    for (CoordinateFrame f : kBothFrames) {
      declinationOf(record, f) = planes[f][j].pointDec;
      inclinationOf(record, f) = planes[f][j].pointInc;
    }
    if (hemisphere && arcs) {
      // A point found on the antipodal copy of its arc is shown on the arc itself.
      std::string id;
      for (CoordinateFrame f : kBothFrames) {
        const bool reversed = offOwnArc(
            directionVector(declinationOf(record, f), inclinationOf(record, f)), planes[f][j]);
        if (reversed) {
          declinationOf(record, f) =
              Utilities::detail::wrapTurns(declinationOf(record, f) + 180.0, 360.0);
          inclinationOf(record, f) = -inclinationOf(record, f);
        }
        id += std::string(f == kStr ? "-" : "") + (reversed ? "R" : "N");
      }
      record.FitID = id;
    }
    // The record's arc is its final point, so that its line (what "Save Points" stores)
    // agrees with its direction fields.
    const double geoPhi =
        Utilities::g2phi(directionVector(record.geoDec, record.geoInc), planes[kGeo][j].pole) /
        kDegToRad;
    const double strPhi =
        Utilities::g2phi(directionVector(record.strDec, record.strInc), planes[kStr][j].pole) /
        kDegToRad;
    record.geoPhiStart = record.geoPhiEnd = geoPhi;
    record.strPhiStart = record.strPhiEnd = strPhi;
    record.rebuildText();
  }

  mean.Geo_a95_azimuth = 0;
  mean.Str_a95_azimuth = 0;
  return settled;
}

double combinedSpread(double n, double kappa) {
  return kappaTimesSpread(n) / kappa;
}

}  // namespace MeanStats
