#include "stats/FisherMean.h"

#include "core/Angles.h"
#include "core/Eigen.h"
#include "core/EigenResult.h"
#include "core/FitList.h"
#include "stats/OrientationTensor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using Utilities::kDegToRad;

namespace {

// The resultants of the unit vectors of the selected fits in both frames, summed in list order
// in one pass over the list.
struct Resultants {
  long long count = 0;
  myVector geo;
  myVector str;
};

Resultants selectedResultants(const FitList& list) {
  Resultants r;
  for (long long k = 1; k <= list.numLSQ(); ++k) {
    const LSQStep& f = list.fit(k);
    if (f.On != 2) continue;
    r.geo = r.geo + directionVector(f.geoDec, f.geoInc);
    r.str = r.str + directionVector(f.strDec, f.strInc);
    ++r.count;
  }
  return r;
}

// The down component of the unit resultant; rounding can take it a hair past +-1 for a
// vertical mean. A zero resultant has none: 0.
double unitDown(const myVector& resultant, double R) {
  if (R == 0.0) return 0.0;
  return std::clamp(resultant.z / R, -1.0, 1.0);
}

// Inclination in radians from the down component of a unit vector.
double inclinationAngle(double z) {
  if (z >= 1.0) return Utilities::kHalfPi;
  if (z <= -1.0) return -Utilities::kHalfPi;
  return std::atan(z / std::sqrt(1.0 - z * z));
}

// Declination angle of a folding pass, radians from -pi/2 to 3 pi/2. A vertical resultant
// has no declination: 0.
double passDeclination(double x, double y) {
  if (x == 0.0) return y > 0.0 ? Utilities::kHalfPi : (y < 0.0 ? -Utilities::kHalfPi : 0.0);
  double d = std::atan(y / x);
  if (x < 0.0) d += Utilities::kPi;
  return d;
}

// Share of each summed vector's length that a resultant may have left when the vectors cancel:
// a fit and its reversed copy. Directions are built from degrees with 0.01745329242, about
// 1e-10 short of pi/180 per degree, so a unit vector stands up to 360 x 1e-10 = 3.6e-8 off its
// direction, and the pair sums to a few 1e-8 instead of 0. Fits that differ by more than a
// thousandth of a degree leave far more.
constexpr double kCancelPerLength = 1e-7;

// Whether the vectors summed into a resultant (their lengths adding up to summedLength) cancel
// to within rounding. Such a resultant has no direction to fold toward: folding by the sign of
// its noise would turn a fit and its reversed copy into a mean at right angles to both.
bool cancels(const myVector& resultant, double summedLength) {
  return resultant.length() <= kCancelPerLength * summedLength;
}

// One folding pass: the sum of the vectors, each that points away from the reference (a dot
// product of 0 included) counted as its antipode.
myVector foldedSum(std::span<const myVector> vectors, const myVector& reference) {
  myVector sum;
  for (const myVector& v : vectors) sum = reference.dot(v) > 0.0 ? sum + v : sum - v;
  return sum;
}

// Where normal and reversed fits balance, their plain resultant is short and lies across their
// axis: every fit points toward it, nothing is turned over, and the fold ends across the axis.
// A second fold therefore starts from the axis the vectors share best, the principal axis of
// their orientation tensor. None when the tensor holds a number that is not finite.
std::optional<myVector> commonAxis(const EigenResult& tensor) {
  const EigenResult e = Utilities::Eigen(tensor);
  const myVector axis = e.row(1);
  if (!std::isfinite(axis.x) || !std::isfinite(axis.y) || !std::isfinite(axis.z))
    return std::nullopt;
  return axis;
}

// The end of the common axis that the second fold starts from: the end toward the fits' plain
// resultant, as the plain fold starts from that resultant, so that the same fits in any order
// give the same mean. The end is read off onAxis, the fits folded onto the axis (one pass
// against it), which lies along the axis: its product with the plain resultant is
// |P|^2 - |Q|^2, P and Q the resultants of the fits at either end, so the fold ends at the
// polarity whose fits have the longer resultant. The eigenvector itself would not do: the
// solver leaves it up to 1e-10 divided by the gap between its eigenvalues off the true axis.
// Where the plain resultant's component along the fold cancels to within rounding, as for one
// normal and one reversed fit (P and Q both of length 1, whatever their directions) or for fits
// that cancel altogether, there is no such end, and the fold starts at the end toward the first
// fit, as fits that cancel are folded toward the first.
myVector axisEnd(const myVector& axis, const myVector& onAxis, const myVector& plain,
                 const myVector& first, double summedLength) {
  const double folded = onAxis.length();
  const double along = folded > 0.0 ? onAxis.dot(plain) / folded : 0.0;
  const double side = std::fabs(along) <= kCancelPerLength * summedLength ? axis.dot(first) : along;
  return side < 0.0 ? -axis : axis;
}

// Whether the fold from the common axis ends on a longer resultant than the fold from the plain
// mean, by more than the rounding of vectors built from degrees (see kCancelPerLength). Folds
// of equal length keep the plain fold, so that every mean it already got right stays as it was.
bool axisFoldIsLonger(double axisR, double plainR, double summedLength) {
  return axisR > plainR + kCancelPerLength * summedLength;
}

// Whether two folding passes over the same vectors folded them alike, at the same end or at
// the other: the same signs give the same sums bit for bit, all signs turned the opposite sum.
bool sameFold(const myVector& a, const myVector& b) {
  return (a.x == b.x && a.y == b.y && a.z == b.z) || (a.x == -b.x && a.y == -b.y && a.z == -b.z);
}

// Whether a pass against the axis would fold unit vectors as a pass against the reference did,
// at one end or the other, for sure without going over them: every vector lay more than margin
// (the smallest |u · reference|) from the great circle across the reference, and the axis lies
// nearer than that to the reference or its antipode, so that no dot product changes its sign.
bool surelySameFold(const myVector& axis, const myVector& reference, double margin) {
  constexpr double kRounding = 1e-9;
  const double apart = std::min((axis - reference).length(), (axis + reference).length());
  return margin > apart + kRounding;
}

// The unit vectors of a selected fit in both frames, as the hemisphere mean folds them.
struct Directions {
  myVector geo;
  myVector str;
};

// What one folding pass of the hemisphere mean leaves: each frame's sum, and its margin, the
// smallest |u · reference| of its fits.
struct FoldPass {
  myVector geo;
  myVector str;
  double geoMargin = HUGE_VAL;
  double strMargin = HUGE_VAL;
};

// One folding pass of the hemisphere mean, over the directions once for both frames, each
// folded on its own: every fit that points away from the frame's reference counts as its
// antipode.
FoldPass foldBothFrames(const std::vector<Directions>& selected, const myVector& geoReference,
                        const myVector& strReference) {
  FoldPass pass;
  for (const Directions& d : selected) {
    const double g = d.geo.dot(geoReference);
    const double t = d.str.dot(strReference);
    pass.geo = pass.geo + (g > 0.0 ? 1.0 : -1.0) * d.geo;
    pass.str = pass.str + (t > 0.0 ? 1.0 : -1.0) * d.str;
    pass.geoMargin = std::min(pass.geoMargin, std::fabs(g));
    pass.strMargin = std::min(pass.strMargin, std::fabs(t));
  }
  return pass;
}

// One frame's running state of the hemisphere mean: its reference direction and the angles
// (radians), length and down component of the last mean.
struct FoldFrame {
  myVector reference;
  double D = 0.0;
  double I = 0.0;
  double R = 0.0;
  double z = 0.0;
};

// The frame's start from its plain resultant s of n fits. Fits that cancel give no plain mean
// to fold toward: fold toward the first.
FoldFrame plainStart(const myVector& s, const myVector& first, double n) {
  FoldFrame f;
  f.R = s.length();
  f.D = Utilities::atanl2(s.x, s.y);
  f.z = unitDown(s, f.R);
  f.I = inclinationAngle(f.z);
  f.reference = cancels(s, n) ? first : (1.0 / f.R) * s;
  return f;
}

// The frame's start from a unit axis.
FoldFrame axisStart(const myVector& axis) {
  FoldFrame f;
  f.R = 1.0;
  f.D = Utilities::atanl2(axis.x, axis.y);
  f.z = unitDown(axis, 1.0);
  f.I = inclinationAngle(f.z);
  f.reference = axis;
  return f;
}

// A frame's new angles, R and reference from the resultant s of its folding pass over n fits.
// True when the mean moved by less than a degree in both angles.
bool settle(FoldFrame& f, const myVector& s, double n) {
  f.R = s.length();
  const double D = passDeclination(s.x, s.y);
  f.z = unitDown(s, f.R);
  const double I = inclinationAngle(f.z);
  // The angles are compared as computed; a mean between 270 and 360 degrees therefore
  // takes one more pass before it counts as settled.
  const bool settled = std::fabs(I - f.I) < kDegToRad && std::fabs(D - f.D) < kDegToRad;
  // A pass whose folded fits cancel keeps the reference it folded toward.
  if (!cancels(s, n)) f.reference = (1.0 / f.R) * s;
  f.D = D;
  f.I = I;
  return settled;
}

// Passes of autoReverse from a start resultant: each folds toward the last resultant (toward
// the first vector where that cancels) until the resultant turns by less than the angle whose
// cosine is 0.999, or has length zero, or after ten passes.
myVector foldVectors(std::span<const myVector> used, myVector total, double summedLength) {
  double c = 0.0;
  for (int passes = 0; c < 0.999 && passes < 10; ++passes) {
    const myVector previous = total;
    // Vectors that cancel are folded toward the first of them.
    const myVector& target =
        !used.empty() && cancels(previous, summedLength) ? used.front() : previous;
    total = foldedSum(used, target);
    const double lengths = total.length() * previous.length();
    // A resultant of length zero has no direction to compare: the folding ends.
    if (lengths == 0.0) break;
    c = total.dot(previous) / total.length() / previous.length();
  }
  return total;
}

void setEmpty(meanDirection& mean) {
  mean.GeoDeclination = 0.0;
  mean.GeoInclination = 0.0;
  mean.StrDeclination = 0.0;
  mean.StrInclination = 0.0;
  mean.geoKappaMin = mean.geoKappaMax = 0.0;
  mean.strKappaMin = mean.strKappaMax = 0.0;
  mean.Geo_a95 = mean.Geo_a95_2 = 180.0;
  mean.Str_a95 = mean.Str_a95_2 = 180.0;
}

// Kappa times N - R for N directions: N - 1 above 15, the small-sample (1 - 1/N)^2 N up to 15.
// Kappa and its inverse share it.
double kappaTimesSpread(double n) {
  if (n > 15.0) return n - 1.0;
  const double f = 1.0 - 1.0 / n;
  return f * f * n;
}

// Kappa and alpha95 of one frame, stored in both kappas and both alpha95s.
void setPrecision(double n, double R, double& kappaMin, double& kappaMax, double& a95,
                  double& a95_2) {
  kappaMin = MeanStats::FishKappa(n, R);
  kappaMax = kappaMin;
  a95 = MeanStats::fishAlpha95(n, R, kappaMin);
  a95_2 = a95;
}

}  // namespace

namespace MeanStats {

double FishKappa(double n, double R) {
  if (!(n - R > 0.0)) return 1e30;
  return kappaTimesSpread(n) / (n - R);
}

double FishSpread(double n, double kappa) {
  return kappaTimesSpread(n) / kappa;
}

double fishAlpha95(double n, double R, double kappa) {
  // One vector or none, or a resultant of zero: no cone smaller than the hemisphere.
  if (!(n > 1.0) || !(R > 0.0)) return 90.0;
  const double c1 = 1.0 - ((n - R) / R) * (std::pow(20.0, 1.0 / (n - 1.0)) - 1.0);
  double c;
  if (kappa > 5.0) {
    c = c1;
  } else {
    // The large-sample form needs a positive kappa; without one the cone is the widest.
    if (!(kappa > 0.0)) return 90.0;
    const double c2 = 1.0 + std::log(0.05) / (kappa * R);
    c = n > 29.0 ? c2 : (c1 + c2) / 2.0;
  }
  if (std::isnan(c)) return 90.0;
  // R a hair above N (identical directions) pushes the cosine past 1: the cone is a point.
  if (c > 1.0) c = 1.0;
  if (c > 0.0) return std::acos(c) / kDegToRad;
  if (c > -1.0) return 180.0 - std::acos(-c) / kDegToRad;
  return 90.0;
}

bool fisher(meanDirection& mean, const FitList& list) {
  const Resultants sums = selectedResultants(list);
  const double n = static_cast<double>(sums.count);
  mean.nUsed = n;
  if (sums.count == 0) {
    setEmpty(mean);
    return false;
  }

  // One frame's direction and R from its resultant.
  auto direction = [](const myVector& s, double& declination, double& inclination, double& R) {
    R = s.length();
    if (R == 0.0) {
      // Opposite fits cancel exactly: there is no mean direction to report.
      declination = 0.0;
      inclination = 0.0;
      return;
    }
    declination = Utilities::azimuth(Utilities::atanl2(s.x, s.y) / kDegToRad);
    inclination = inclinationAngle(unitDown(s, R)) / kDegToRad;
  };
  direction(sums.geo, mean.GeoDeclination, mean.GeoInclination, mean.geo_R);
  direction(sums.str, mean.StrDeclination, mean.StrInclination, mean.str_R);

  if (sums.count == 1) {
    mean.geoKappaMin = 0.0;
    mean.strKappaMin = 0.0;
    mean.Geo_a95 = mean.Geo_a95_2 = 90.0;
    mean.Str_a95 = mean.Str_a95_2 = 90.0;
    return true;
  }

  setPrecision(n, mean.geo_R, mean.geoKappaMin, mean.geoKappaMax, mean.Geo_a95, mean.Geo_a95_2);
  setPrecision(n, mean.str_R, mean.strKappaMin, mean.strKappaMax, mean.Str_a95, mean.Str_a95_2);
  mean.type = "Fisher";
  mean.Geo_a95_azimuth = 0.0;
  mean.Str_a95_azimuth = 0.0;
  mean.hasChanged = true;
  return true;
}

bool fisherHemi(meanDirection& mean, const FitList& list) {
  // The unit vectors of the selected fits in both frames, worked out once and folded again in
  // every pass. The buffer stays with the thread from one call to the next: a mean taken again
  // as the selection changes refills it rather than asking the system for fresh memory, which
  // for a large list costs more than the folding itself.
  thread_local std::vector<Directions> selected;
  selected.clear();
  myVector geoSum;
  myVector strSum;
  EigenResult geoTensor;
  EigenResult strTensor;
  for (long long k = 1; k <= list.numLSQ(); ++k) {
    const LSQStep& f = list.fit(k);
    if (f.On != 2) continue;
    // Named in braces: clang 14, which builds the hostile-input runs, has no aggregate
    // initialisation from parentheses.
    const Directions& d = selected.emplace_back(
        Directions{directionVector(f.geoDec, f.geoInc), directionVector(f.strDec, f.strInc)});
    geoSum = geoSum + d.geo;
    strSum = strSum + d.str;
    addOuterProduct(geoTensor, d.geo);
    addOuterProduct(strTensor, d.str);
  }
  const double n = static_cast<double>(selected.size());
  mean.nUsed = n;
  if (selected.empty()) {
    setEmpty(mean);
    return false;
  }

  FoldFrame geo = plainStart(geoSum, selected.front().geo, n);
  FoldFrame str = plainStart(strSum, selected.front().str, n);

  if (selected.size() == 1) {
    mean.geoKappaMin = mean.geoKappaMax = 0.0;
    mean.strKappaMin = mean.strKappaMax = 0.0;
    mean.Geo_a95 = mean.Geo_a95_2 = 90.0;
    mean.Str_a95 = mean.Str_a95_2 = 90.0;
    mean.GeoDeclination = geo.D / kDegToRad;
    mean.GeoInclination = geo.I / kDegToRad;
    mean.StrDeclination = str.D / kDegToRad;
    mean.StrInclination = str.I / kDegToRad;
    return true;
  }

  // The fold from the plain mean.
  FoldPass last;
  myVector geoLastReference;
  myVector strLastReference;
  for (int passes = 1;; ++passes) {
    geoLastReference = geo.reference;
    strLastReference = str.reference;
    last = foldBothFrames(selected, geo.reference, str.reference);
    const bool geoSettled = settle(geo, last.geo, n);
    const bool strSettled = settle(str, last.str, n);
    if ((geoSettled && strSettled) || passes > 5) break;
  }

  // The fold from the fits' common axis, with the same passes, both frames in each go over the
  // fits. A frame whose axis would fold the fits as the plain fold's last pass did (sure from
  // that pass's margin, or seen in the first pass from the axis) is on the same fold: its plain
  // fold stands. In the others the fold from the axis goes on until it settles, at most six
  // passes in all, and is kept where it ends on the longer resultant.
  const std::optional<myVector> geoAxis = commonAxis(geoTensor);
  const std::optional<myVector> strAxis = commonAxis(strTensor);
  bool geoGoing = geoAxis && !surelySameFold(*geoAxis, geoLastReference, last.geoMargin);
  bool strGoing = strAxis && !surelySameFold(*strAxis, strLastReference, last.strMargin);
  FoldFrame geoFromAxis = axisStart(geoAxis.value_or(myVector()));
  FoldFrame strFromAxis = axisStart(strAxis.value_or(myVector()));
  FoldPass first;
  if (geoGoing || strGoing) {
    // The first pass against the axes as the solver gives them tells each frame its end.
    first = foldBothFrames(selected, geoFromAxis.reference, strFromAxis.reference);
    bool turned = false;
    auto startAtItsEnd = [&](bool going, FoldFrame& frame, const myVector& onAxis,
                             const myVector& plain, const myVector& firstFit) {
      if (!going) return;
      const myVector end = axisEnd(frame.reference, onAxis, plain, firstFit, n);
      if (end.dot(frame.reference) > 0.0) return;
      frame = axisStart(end);
      turned = true;
    };
    startAtItsEnd(geoGoing, geoFromAxis, first.geo, geoSum, selected.front().geo);
    startAtItsEnd(strGoing, strFromAxis, first.str, strSum, selected.front().str);
    // From the other end every fit counts the other way, but for one exactly across the axis,
    // which counts as reversed at both: the pass is taken again.
    if (turned) first = foldBothFrames(selected, geoFromAxis.reference, strFromAxis.reference);
  }
  bool geoOwnFold = false;
  bool strOwnFold = false;
  for (int passes = 1; (geoGoing || strGoing) && passes <= 6; ++passes) {
    const FoldPass pass =
        passes == 1 ? first
                    : foldBothFrames(selected, geoFromAxis.reference, strFromAxis.reference);
    if (passes == 1) {
      geoGoing = geoOwnFold = geoGoing && !sameFold(pass.geo, last.geo);
      strGoing = strOwnFold = strGoing && !sameFold(pass.str, last.str);
    }
    if (geoGoing) geoGoing = !settle(geoFromAxis, pass.geo, n);
    if (strGoing) strGoing = !settle(strFromAxis, pass.str, n);
  }
  if (geoOwnFold && axisFoldIsLonger(geoFromAxis.R, geo.R, n)) geo = geoFromAxis;
  if (strOwnFold && axisFoldIsLonger(strFromAxis.R, str.R, n)) str = strFromAxis;

  mean.geo_R = geo.R;
  mean.str_R = str.R;
  setPrecision(n, geo.R, mean.geoKappaMin, mean.geoKappaMax, mean.Geo_a95, mean.Geo_a95_2);
  setPrecision(n, str.R, mean.strKappaMin, mean.strKappaMax, mean.Str_a95, mean.Str_a95_2);
  mean.GeoDeclination = Utilities::azimuth(geo.D / kDegToRad);
  mean.GeoInclination = geo.I / kDegToRad;
  mean.StrDeclination = Utilities::azimuth(str.D / kDegToRad);
  mean.StrInclination = str.I / kDegToRad;
  mean.type = "Fisher Hemisphere";
  mean.hasChanged = true;
  return true;
}

myVector autoReverse(std::span<const myVector> vectors) {
  const std::span<const myVector> used = vectors.empty() ? vectors : vectors.subspan(1);
  myVector total;
  double summedLength = 0.0;
  EigenResult tensor;
  for (const myVector& v : used) {
    total = total + v;
    summedLength += v.length();
    addOuterProduct(tensor, v);
  }
  const myVector plain = foldVectors(used, total, summedLength);
  if (used.size() < 2) return plain;
  // The fold from the vectors' common axis, as in fisherHemi: the same fold where a pass against
  // it folds them as the plain fold's last did, else started at the axis's end toward the plain
  // resultant and kept where it ends on the longer resultant. The axis starts the passes as a
  // resultant as long as the vectors' summed length.
  const std::optional<myVector> axis = commonAxis(tensor);
  if (!axis) return plain;
  const myVector onAxis = foldedSum(used, *axis);
  if (sameFold(onAxis, plain)) return plain;
  const myVector end = axisEnd(*axis, onAxis, total, used.front(), summedLength);
  const myVector fromAxis = foldVectors(used, summedLength * end, summedLength);
  return axisFoldIsLonger(fromAxis.length(), plain.length(), summedLength) ? fromAxis : plain;
}

int polarityOfPhis_original(double a, double b) {
  b = Utilities::detail::wrapTurns(b, 360.0);
  a = Utilities::detail::wrapTurns(a, 360.0);
  const double d = b - a;
  return d > 180.0 || (d > -180.0 && d <= 0.0) ? -1 : 1;
}

}  // namespace MeanStats
