#include "stats/FisherMean.h"

#include "core/Angles.h"
#include "core/FitList.h"

#include <algorithm>
#include <cmath>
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
  struct Directions {
    myVector geo;
    myVector str;
  };
  thread_local std::vector<Directions> selected;
  selected.clear();
  myVector geoSum;
  myVector strSum;
  for (long long k = 1; k <= list.numLSQ(); ++k) {
    const LSQStep& f = list.fit(k);
    if (f.On != 2) continue;
    // Named in braces: clang 14, which builds the hostile-input runs, has no aggregate
    // initialisation from parentheses.
    const Directions& d = selected.emplace_back(
        Directions{directionVector(f.geoDec, f.geoInc), directionVector(f.strDec, f.strInc)});
    geoSum = geoSum + d.geo;
    strSum = strSum + d.str;
  }
  const double n = static_cast<double>(selected.size());
  mean.nUsed = n;
  if (selected.empty()) {
    setEmpty(mean);
    return false;
  }

  // One frame's running state: its reference direction and the angles of the last mean.
  struct Frame {
    myVector reference;
    double D = 0.0;  // radians
    double I = 0.0;
    double R = 0.0;
    double z = 0.0;  // down component of the unit mean
  };
  auto start = [n](const myVector& s, const myVector& first) {
    Frame f;
    f.R = s.length();
    f.D = Utilities::atanl2(s.x, s.y);
    f.z = unitDown(s, f.R);
    f.I = inclinationAngle(f.z);
    // Fits that cancel give no plain mean to fold toward: fold toward the first.
    f.reference = cancels(s, n) ? first : (1.0 / f.R) * s;
    return f;
  };
  Frame geo = start(geoSum, selected.front().geo);
  Frame str = start(strSum, selected.front().str);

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

  // A frame's new angles, R and reference from the resultant of its folding pass. True when
  // the mean moved by less than a degree in both angles.
  auto settle = [n](Frame& f, const myVector& s) {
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
  };

  // Each folding pass goes over the directions once for both frames, each folded on its own:
  // every selected fit that points away from the frame's reference counts as its antipode.
  for (int passes = 1;; ++passes) {
    myVector geoPass;
    myVector strPass;
    for (const Directions& d : selected) {
      geoPass = geoPass + (d.geo.dot(geo.reference) > 0.0 ? 1.0 : -1.0) * d.geo;
      strPass = strPass + (d.str.dot(str.reference) > 0.0 ? 1.0 : -1.0) * d.str;
    }
    const bool geoSettled = settle(geo, geoPass);
    const bool strSettled = settle(str, strPass);
    mean.geo_R = geo.R;
    mean.str_R = str.R;
    if ((geoSettled && strSettled) || passes > 5) break;
  }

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
  for (const myVector& v : used) {
    total = total + v;
    summedLength += v.length();
  }

  double c = 0.0;
  for (int passes = 0; c < 0.999 && passes < 10; ++passes) {
    const myVector previous = total;
    // Vectors that cancel are folded toward the first of them.
    const myVector& target =
        !used.empty() && cancels(previous, summedLength) ? used.front() : previous;
    total.zero();
    for (const myVector& v : used) total = target.dot(v) > 0.0 ? total + v : total - v;
    const double lengths = total.length() * previous.length();
    // A resultant of length zero has no direction to compare: the folding ends.
    if (lengths == 0.0) break;
    c = total.dot(previous) / total.length() / previous.length();
  }
  return total;
}

int polarityOfPhis_original(double a, double b) {
  b = Utilities::detail::wrapTurns(b, 360.0);
  a = Utilities::detail::wrapTurns(a, 360.0);
  const double d = b - a;
  return d > 180.0 || (d > -180.0 && d <= 0.0) ? -1 : 1;
}

}  // namespace MeanStats
