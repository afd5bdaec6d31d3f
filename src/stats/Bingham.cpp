#include "stats/Bingham.h"

#include "core/Angles.h"
#include "core/BinghamTables.h"
#include "core/FitList.h"
#include "core/NumberText.h"
#include "core/meanDirection.h"
#include "stats/Ellipse.h"
#include "stats/OrientationTensor.h"

#include <cmath>
#include <string>

namespace MeanStats {

namespace {

constexpr double kGridStep = 0.02;  // both tables step the normalised eigenvalues by this
constexpr int kLastRowCell = 15;    // cells start at most here, so i + 1 and j + 1 stay inside
constexpr int kLastColumnCell = 23;

// The concentration of an axis whose normalised eigenvalue is too small for the tables.
double reciprocal(double t) {
  return -1.0 / (2.0 * std::fmax(t, 0.000005));
}

// floor(100 t / 2), capped from above; the value is finite here. A value far below the
// tables is clamped before the conversion, where it could not be held as an integer; it is
// out of bounds either way.
long long cellIndex(double t, int cap) {
  const double f = std::floor(100.0 * t / 2.0);
  if (f > cap) return cap;
  if (f < -1.0e9) return -1000000000LL;
  return static_cast<long long>(f);
}

double interpolate(const Utilities::BinghamTable& table, long long i, long long j, double a0,
                   double a1, double b0, double b1) {
  return -0.001 * (static_cast<double>(table.at(i, j)) * a0 * b0 +
                   static_cast<double>(table.at(i + 1, j)) * a1 * b0 +
                   static_cast<double>(table.at(i, j + 1)) * a0 * b1 +
                   static_cast<double>(table.at(i + 1, j + 1)) * a1 * b1);
}

}  // namespace

std::optional<BinghamKappas> bingham(double e1, double e2, double e3, std::string* error) {
  const double s = e3 + e2 + e1;
  const double t2 = e2 / s;
  const double t3 = e3 / s;
  // Eigenvalues that are not numbers describe no tensor, and a NaN or infinite ratio has no
  // cell: converting it to an index would be undefined.
  if (!std::isfinite(e1) || !std::isfinite(e2) || !std::isfinite(e3) || !std::isfinite(t2) ||
      !std::isfinite(t3))
    return std::nullopt;

  if (t2 < kGridStep) return BinghamKappas{reciprocal(t3), reciprocal(t2)};

  const long long i = cellIndex(t3, kLastRowCell);
  const long long j = cellIndex(t2, kLastColumnCell);
  if (i < 0) {
    // Only a smallest eigenvalue below 0 gets here (j is at least 1 on this branch).
    if (error)
      *error = "Out of bounds: INLO1=" + NumberText::str(i) + " INLO2=" + NumberText::str(j) +
               " INHI1=" + NumberText::str(i + 1) + " INHI2=" + NumberText::str(j + 1);
    return std::nullopt;
  }

  const double p = 2.0 * static_cast<double>(i) / 100.0;
  const double q = 2.0 * static_cast<double>(j) / 100.0;
  const double a0 = (p + kGridStep - t3) / kGridStep;
  const double a1 = (t3 - p) / kGridStep;
  const double b0 = (q + kGridStep - t2) / kGridStep;
  const double b1 = (t2 - q) / kGridStep;

  BinghamKappas k;
  k.k1 =
      t3 > kGridStep ? interpolate(Utilities::bingham_IK1, i, j, a0, a1, b0, b1) : reciprocal(t3);
  k.k2 = interpolate(Utilities::bingham_IK2, i, j, a0, a1, b0, b1);
  return k;
}

namespace {

// The fields of one frame of a mean.
struct FrameFields {
  EigenResult& eigen;
  const myVector& resultant;
  double& declination;
  double& inclination;
  double& kappaMax;
  double& kappaMin;
  double& a95;
  double& a95_2;
  double& a95Azimuth;
  double& R;
};

FrameFields geographic(meanDirection& mean, const FitTensors& t) {
  return {*mean.GeoEigen,       t.geoResultant,   mean.GeoDeclination, mean.GeoInclination,
          mean.geoKappaMax,     mean.geoKappaMin, mean.Geo_a95,        mean.Geo_a95_2,
          mean.Geo_a95_azimuth, mean.geo_R};
}

FrameFields tiltCorrected(meanDirection& mean, const FitTensors& t) {
  return {*mean.StrEigen,       t.strResultant,   mean.StrDeclination, mean.StrInclination,
          mean.strKappaMax,     mean.strKappaMin, mean.Str_a95,        mean.Str_a95_2,
          mean.Str_a95_azimuth, mean.str_R};
}

// One frame of the Bingham mean; false when the look-up has no result.
bool binghamFrame(const std::string& type, FrameFields f, long long kind, int meanRow,
                  std::string* error) {
  auto& e = f.eigen.emat;
  const myVector axis = f.eigen.row(meanRow);
  double dec = Utilities::xy2dec(axis.x, axis.y);
  double inc = Utilities::xyz2incl(axis.x, axis.y, -axis.z);
  // Lines point toward the fits; an axis through planes has no side to point to.
  const double p = axis.dot(f.resultant);
  if (p < 0 && kind != kEigenPlanes) {
    dec += 180;
    while (dec > 360) dec -= 360;
    inc = -inc;
    for (int c = 1; c <= 3; ++c) e[meanRow][c] = -e[meanRow][c];
  }

  const auto& ev = f.eigen.eval;
  // Rounding leaves the smallest eigenvalue of two distinct lines a hair below 0, which the
  // tables cannot take; the tensor is positive semi-definite, so 0 is its true value.
  const std::optional<BinghamKappas> k = bingham(ev[1], ev[2], std::fmax(ev[3], 0.0), error);
  if (!k) return false;
  f.kappaMax = k->k1;
  f.kappaMin = k->k2;

  f.declination = Utilities::azimuth(dec);
  f.inclination = inc;

  const EllipseValues ellipse = a95Calc(type, f.kappaMax, f.kappaMin, f.eigen, kind);
  f.a95 = ellipse.gtheta2;
  f.a95_2 = ellipse.gtheta3;
  f.a95Azimuth = ellipse.gaz;

  f.R = std::fmax(std::fmax(ev[1], ev[2]), ev[3]);
  return true;
}

}  // namespace

bool bingstat(meanDirection& mean, const FitList& fits, long long kind, std::string* error) {
  const std::optional<EigenMeanStart> start = startEigenMean(mean, fits, kind, 1, "Bingham");
  if (!start) return false;
  const FitTensors& t = start->tensors;
  kind = start->kind;
  const int meanRow = kind == kEigenLines ? 1 : 3;
  if (!binghamFrame(mean.type, geographic(mean, t), kind, meanRow, error)) return false;
  if (!binghamFrame(mean.type, tiltCorrected(mean, t), kind, meanRow, error)) return false;
  mean.hasChanged = true;
  return true;
}

}  // namespace MeanStats
