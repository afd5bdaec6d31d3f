#include "stats/Ellipse.h"

#include "core/Angles.h"
#include "core/TextCompare.h"

#include <cmath>
#include <utility>

using Utilities::kDegToRad;

namespace MeanStats {

namespace {

// Whether the statistic's name marks half-angles handed in rather than Bingham concentrations.
bool isNonParametric(std::string_view type) {
  const std::string_view head = type.substr(0, 6);
  return Utilities::sameText(head, "watson") || Utilities::sameText(head, "non-pa");
}

void swapRows13(EigenResult& e) {
  for (int i = 1; i <= 3; ++i) std::swap(e.emat[1][i], e.emat[3][i]);
}

}  // namespace

EllipseValues a95Calc(std::string_view type, double first, double second, const EigenResult& record,
                      long long kind) {
  EllipseValues v;
  if (kind < 0) return v;
  std::array<double, 4> unscaled{};
  std::array<double, 4> scaled{};
  // For planes the mean axis is row 3; the azimuth is measured about row 1, so work on a copy
  // with the two rows exchanged. The caller's record is left as it came.
  EigenResult e = record;
  if (kind >= 1) swapRows13(e);
  v.gaz = Azim(e);
  if (isNonParametric(type)) {
    v.gtheta3 = first;
    v.gtheta2 = second;
    return v;
  }
  angles(first, second, e, unscaled, scaled);
  if (kind == 0) {
    v.gtheta2 = scaled[2];
    v.gtheta3 = scaled[3];
  } else {
    v.gtheta3 = scaled[1];
    v.gtheta2 = scaled[2];
  }
  v.lgkap1 = first;
  v.lgkap2 = second;
  return v;
}

double Azim(const EigenResult& record) {
  const auto& m = record.emat;
  const double a1 = m[1][1], a2 = m[1][2], a3 = m[1][3];
  const double b1 = m[2][1], b2 = m[2][2], b3 = m[2][3];
  const double s = a2 * a2 + a1 * a1;
  double az;
  if (s > 0) {
    const double c1 = a3 * (a2 * b2 + a1 * b1) - b3 * s;
    const double c2 = a1 * b2 - a2 * b1;
    az = std::atan(c2 / c1) / kDegToRad;
    if (az < 0) az += 180.0;
  } else {
    // A vertical axis: measure from north instead.
    az = std::atan(b2 / b1) / kDegToRad;
    if (a3 < 0) az = 180.0 - az;
    if (az < 0) az += 180.0;
  }
  if (a3 < 0) az = 180.0 - az;
  return az;
}

void angles(double k1, double k2, const EigenResult& record, std::array<double, 4>& unscaled,
            std::array<double, 4>& scaled) {
  const double l1 = record.eval[1], l2 = record.eval[2], l3 = record.eval[3];
  if (l1 == l2 && l2 == l3) {
    for (int j = 1; j <= 3; ++j) {
      unscaled[j] = 9.99e10;
      scaled[j] = 90.0;
    }
    return;
  }
  constexpr double k3 = 0.0;
  const double p[4] = {0.0, (l3 - l2) * (k1 - k2), (l3 - l1) * (k1 - k3), (l2 - l1) * (k2 - k3)};
  for (int j = 1; j <= 3; ++j) {
    unscaled[j] = 1.0 / (std::sqrt(2.0 * std::fabs(p[j])) * kDegToRad);
    scaled[j] = unscaled[j] * std::sqrt(5.99);
  }
}

}  // namespace MeanStats
