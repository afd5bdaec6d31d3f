#include "stats/NonParametric.h"

#include "core/Angles.h"
#include "core/CoordinateFrame.h"
#include "core/FitList.h"
#include "stats/Ellipse.h"
#include "stats/OrientationTensor.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Utilities::kDegToRad;

namespace MeanStats {

namespace {

// A cone matrix whose determinant is at most this fraction of its squared trace has no spread
// worth the name across one of its axes: with two fits, or fits on one great circle through the
// mean, the determinant is pure rounding.
constexpr double kSingularCone = 1e-12;
// Fits that coincide with the mean axis leave moments of rounding size in every direction
// (about 1e-32), where the ratio above means nothing. A trace below this (a spread of about
// 1e-10 radians) is no spread at all.
constexpr double kNoSpread = 1e-20;

}  // namespace

std::array<double, 4> frameOrientation(long long kind, int meanRow, EigenResult& frame,
                                       const myVector& resultant, double& declination,
                                       double& inclination) {
  auto& e = frame.emat;
  const double p = frame.row(meanRow).dot(resultant);
  if (p < 0 && kind != 1) {
    declination += 180.0;
    while (declination > 360.0) declination -= 360.0;
    inclination = -inclination;
    for (int h = 1; h <= 3; ++h) e[meanRow][h] = -e[meanRow][h];
  }

  const double sum = (frame.eval[1] + frame.eval[2]) + frame.eval[3];

  // row1 . (row3 x row2), the determinant of the rows negated: below 0 for a right-handed set.
  const double handedness = frame.row(1).dot(frame.row(3).cross(frame.row(2)));
  if (handedness < 0)
    for (int h = 1; h <= 3; ++h) e[3][h] = -e[3][h];

  std::array<double, 4> tau{};
  if (kind == 0) {
    for (int h = 1; h <= 3; ++h) {
      std::swap(e[1][h], e[3][h]);
      tau[h] = frame.eval[4 - h] / sum;
    }
  } else {
    tau[3] = frame.eval[3] / sum;
    tau[2] = frame.eval[2] / sum;
    tau[1] = frame.eval[1] / sum;
  }
  return tau;
}

void addMoment(MomentSums& sums, const EigenResult& frame, double declination, double inclination,
               int weight) {
  const myVector x = directionVector(declination, inclination);
  const double p1 = frame.row(1).dot(x);
  const double p2 = frame.row(2).dot(x);
  const double p3 = frame.row(3).dot(x);
  sums.m11 += ((p1 * p1) * p3) * p3;
  sums.m22 += ((p2 * p2) * p3) * p3;
  sums.m12 += ((p1 * p2) * p3) * p3;
  sums.n += weight;
}

MomentSums momentSums(const FitList& fits, long long kind, const EigenResult& frame,
                      CoordinateFrame which) {
  MomentSums sums;
  for (long long i = 1; i <= fits.numLSQ(); ++i) {
    const LSQStep& fit = fits.fit(i);
    if (fit.On != 2) continue;
    const int weight = kind == kEigenLinesPlanes && !isPlaneFit(fit.FitType) ? 2 : 1;
    if (which == CoordinateFrame::Geographic)
      addMoment(sums, frame, fit.geoDec, fit.geoInc, weight);
    else
      addMoment(sums, frame, fit.strDec, fit.strInc, weight);
  }
  return sums;
}

PrincipalTerms principalTerms(double h11, double h22, double h12) {
  const PrincipalTerms diagonal{0.0, h11, h22};
  if (h12 == 0.0) return diagonal;
  const double q = (h11 - h22) / (2.0 * h12);
  const double t = q + std::sqrt(1.0 + q * q);
  PrincipalTerms r;
  r.t = t;
  r.k1 = (t * t * h11 + 2.0 * t * h12) + h22;
  r.k2 = (t * t * h22) - (t * h12);
  // A cross term tiny against the diagonal sends t past the range of doubles: that is the
  // diagonal limit.
  if (!std::isfinite(r.k1) || !std::isfinite(r.k2) || !std::isfinite(t * t)) return diagonal;
  return r;
}

ConeHalfAngles confidenceCone(const MomentSums& sums, const std::array<double, 4>& tau) {
  constexpr ConeHalfAngles kNoCone{180.0, 180.0};
  const double n = static_cast<double>(sums.n);
  const double g11 = sums.m11 / (n * (tau[1] - tau[3]) * (tau[1] - tau[3]));
  const double g22 = sums.m22 / (n * (tau[2] - tau[3]) * (tau[2] - tau[3]));
  const double g12 = -std::fabs(sums.m12) / (n * (tau[1] - tau[3]) * (tau[2] - tau[3]));
  const double delta = g11 * g22 - g12 * g12;
  const double trace = g11 + g22;
  // Written so that NaN and infinite terms land here as well.
  if (!std::isfinite(delta) || !std::isfinite(trace) || !(trace > kNoSpread) ||
      !(delta > kSingularCone * trace * trace))
    return kNoCone;

  const double h11 = g22 / delta;
  const double h12 = -g12 / delta;
  const double h22 = g11 / delta;
  const PrincipalTerms k = principalTerms(h11, h22, h12);

  const double c = -2.0 * (1.0 + k.t * k.t) * std::log(0.05) / n;
  const double s1 = std::sqrt(c / k.k1);
  const double s2 = std::sqrt(c / k.k2);
  ConeHalfAngles cone;
  if (s1 < 1 && s2 < 1) {
    cone.theta1 = std::asin(s1) / kDegToRad;
    cone.theta2 = std::asin(s2) / kDegToRad;
  } else {
    // The cone would pass beyond a quarter circle: scale it so its wider semi-axis is one.
    cone.theta1 = 90.0;
    const double ratio = std::min(k.k1, k.k2) / std::max(k.k1, k.k2);
    cone.theta2 = std::asin(std::sqrt(std::clamp(ratio, 0.0, 1.0))) / kDegToRad;
  }
  if (cone.theta2 > cone.theta1) std::swap(cone.theta1, cone.theta2);
  if (!std::isfinite(cone.theta1) || !std::isfinite(cone.theta2)) return kNoCone;
  return cone;
}

namespace {

// One frame of the non-parametric mean, from its mean axis to its recorded fields.
void nonParametricFrame(meanDirection& mean, const FitList& fits, CoordinateFrame which,
                        const myVector& resultant, long long kind, int meanRow,
                        long long fitCount) {
  const bool geo = which == CoordinateFrame::Geographic;
  EigenResult& e = geo ? *mean.GeoEigen : *mean.StrEigen;
  const double a1 = e.emat[meanRow][1], a2 = e.emat[meanRow][2], a3 = e.emat[meanRow][3];
  double dec = Utilities::xy2dec(a1, a2);
  double inc = Utilities::xyz2incl(a1, a2, -a3);

  const std::array<double, 4> tau = frameOrientation(kind, meanRow, e, resultant, dec, inc);
  const MomentSums sums = momentSums(fits, kind, e, which);
  // One or two fits leave no spread about the mean in some direction, whatever their moments
  // say: two planes' poles both lie at right angles to their mean axis, so every moment is the
  // eigen solver's rounding, and a cone drawn from that rounding would claim a point.
  const ConeHalfAngles cone =
      fitCount <= 2 ? ConeHalfAngles{180.0, 180.0} : confidenceCone(sums, tau);

  // A line mean goes back to the solver's row order, principal axis first.
  if (kind == kEigenLines)
    for (int h = 1; h <= 3; ++h) std::swap(e.emat[1][h], e.emat[3][h]);

  (geo ? mean.GeoDeclination : mean.StrDeclination) = Utilities::azimuth(dec);
  (geo ? mean.GeoInclination : mean.StrInclination) = inc;
  const EllipseValues ellipse = a95Calc(mean.type, cone.theta1, cone.theta2, e, kind);
  (geo ? mean.Geo_a95 : mean.Str_a95) = ellipse.gtheta2;
  (geo ? mean.Geo_a95_2 : mean.Str_a95_2) = ellipse.gtheta3;
  (geo ? mean.Geo_a95_azimuth : mean.Str_a95_azimuth) = ellipse.gaz;
  (geo ? mean.geo_R : mean.str_R) = std::fmax(std::fmax(e.eval[1], e.eval[2]), e.eval[3]);
}

}  // namespace

bool watstat(meanDirection& mean, const FitList& fits, long long kind) {
  const std::optional<EigenMeanStart> start = startEigenMean(mean, fits, kind, 2, "Non-Parametric");
  if (!start) return false;
  const FitTensors& t = start->tensors;
  kind = start->kind;
  const int meanRow = kind == kEigenLines ? 1 : 3;
  nonParametricFrame(mean, fits, CoordinateFrame::Geographic, t.geoResultant, kind, meanRow,
                     t.fits);
  nonParametricFrame(mean, fits, CoordinateFrame::TiltCorrected, t.strResultant, kind, meanRow,
                     t.fits);
  return true;
}

}  // namespace MeanStats
