#pragma once
// The common-mean test recomputed by its own formulas, for the tests to compare against.

#include "core/meanDirection.h"

#include <cmath>
#include <vector>

namespace testsupport {

struct CommonMeanRatios {
  double geoF, strF, critical;
};

// The test's ratios and critical value c = 20^(1/(N - 2)) - 1, from the means as computed: N, R
// and kappa unrounded. Two means are weighed by their kappas; three or more take
// (S - R^2 / S) / (2 (k - 1) (N - S)).
inline CommonMeanRatios exactCommonMeanRatios(const std::vector<meanDirection>& means) {
  auto ratio = [&](bool geo) {
    double S = 0, V[3] = {0, 0, 0}, N = 0;
    for (const meanDirection& m : means) {
      const double R = geo ? m.geo_R : m.str_R;
      const double D = (geo ? m.GeoDeclination : m.StrDeclination) * 0.01745329242;
      const double I = (geo ? m.GeoInclination : m.StrInclination) * 0.01745329242;
      const double u[3] = {std::cos(I) * std::cos(D), std::cos(I) * std::sin(D), std::sin(I)};
      for (int c = 0; c < 3; ++c) V[c] += R * u[c];
      S += R;
      N += m.nUsed;
    }
    const double R2 = V[0] * V[0] + V[1] * V[1] + V[2] * V[2];
    if (means.size() > 2) {
      const double k = static_cast<double>(means.size());
      return (S - R2 / S) / (2 * (k - 1) * (N - S));
    }
    const meanDirection &a = means[0], &b = means[1];
    const double k1 = geo ? a.geoKappaMax : a.strKappaMax, k2 = geo ? b.geoKappaMax : b.strKappaMax;
    const double R1 = geo ? a.geo_R : a.str_R, Rb = geo ? b.geo_R : b.str_R;
    return k1 * k2 * ((R1 + Rb) * (R1 + Rb) - R2) /
           ((k1 * R1 + k2 * Rb) * (2 * k1 * (a.nUsed - R1) + 2 * k2 * (b.nUsed - Rb)));
  };
  double N = 0;
  for (const meanDirection& m : means) N += m.nUsed;
  return {ratio(true), ratio(false), std::pow(20.0, 1.0 / (N - 2.0)) - 1.0};
}

}  // namespace testsupport
