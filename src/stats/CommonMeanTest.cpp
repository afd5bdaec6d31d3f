#include "stats/CommonMeanTest.h"

#include "core/Angles.h"

#include <cmath>

namespace {

struct FrameSums {
  double S = 0.0;                              // sum of the resultant lengths
  double north = 0.0, east = 0.0, down = 0.0;  // sum of R_i u_i
};

void add(FrameSums& sums, double R, double declination, double inclination) {
  const double d = declination * Utilities::kDegToRad;
  const double i = inclination * Utilities::kDegToRad;
  sums.S += R;
  sums.north += R * std::cos(i) * std::cos(d);
  sums.east += R * std::cos(i) * std::sin(d);
  sums.down += R * std::sin(i);
}

double resultant(const FrameSums& s) {
  return std::sqrt(s.north * s.north + s.east * s.east + s.down * s.down);
}

struct FrameOfMean {
  double R, kappa, N;
};

double twoMeanRatio(const FrameOfMean& a, const FrameOfMean& b, double R) {
  const double sum = a.R + b.R;
  return a.kappa * b.kappa * (sum * sum - R * R) /
         ((a.kappa * a.R + b.kappa * b.R) *
          (2.0 * a.kappa * (a.N - a.R) + 2.0 * b.kappa * (b.N - b.R)));
}

double manyMeanRatio(const FrameSums& s, double R, double k, double N) {
  return (s.S - R * R / s.S) / (2.0 * (k - 1.0) * (N - s.S));
}

}  // namespace

CommonMeanResult CommonMean(const std::vector<meanDirection>& means) {
  FrameSums geo, str;
  double N = 0.0;
  for (const meanDirection& m : means) {
    N += m.nUsed;
    add(geo, m.geo_R, m.GeoDeclination, m.GeoInclination);
    add(str, m.str_R, m.StrDeclination, m.StrInclination);
  }
  const double geoR = resultant(geo);
  const double strR = resultant(str);
  const double k = static_cast<double>(means.size());

  CommonMeanResult result;
  if (means.size() == 2) {
    const meanDirection& a = means[0];
    const meanDirection& b = means[1];
    result.geoF =
        twoMeanRatio({a.geo_R, a.geoKappaMax, a.nUsed}, {b.geo_R, b.geoKappaMax, b.nUsed}, geoR);
    result.strF =
        twoMeanRatio({a.str_R, a.strKappaMax, a.nUsed}, {b.str_R, b.strKappaMax, b.nUsed}, strR);
  } else if (means.size() > 2) {
    result.geoF = manyMeanRatio(geo, geoR, k, N);
    result.strF = manyMeanRatio(str, strR, k, N);
  }
  result.critical = std::pow(20.0, 1.0 / (N - 2.0)) - 1.0;
  // A ratio that is not a number compares false and fails, as it must.
  result.shared = result.critical > result.geoF && result.critical > result.strF;
  return result;
}

std::string commonMeanVerdict(bool shared) {
  return shared ? "these populations share a common mean direction"
                : "these populations do not share a common mean direction";
}
