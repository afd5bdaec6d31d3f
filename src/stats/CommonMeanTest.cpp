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

// A mean's frame as the test takes it. The text form keeps R to one decimal, so a tight mean's
// R reads as N and its spread is lost; N - R is then taken from kappa, (N - 1) / kappa, as
// Fisher's kappa defines it. Without a kappa R stays as given.
FrameOfMean frameOf(double R, double kappa, double N) {
  if (R >= N && N > 1.0 && kappa > 0.0) R = N - (N - 1.0) / kappa;
  return {R, kappa, N};
}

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
  std::vector<FrameOfMean> geoFrames, strFrames;
  double N = 0.0;
  for (const meanDirection& m : means) {
    N += m.nUsed;
    geoFrames.push_back(frameOf(m.geo_R, m.geoKappaMax, m.nUsed));
    strFrames.push_back(frameOf(m.str_R, m.strKappaMax, m.nUsed));
    add(geo, geoFrames.back().R, m.GeoDeclination, m.GeoInclination);
    add(str, strFrames.back().R, m.StrDeclination, m.StrInclination);
  }
  const double geoR = resultant(geo);
  const double strR = resultant(str);
  const double k = static_cast<double>(means.size());

  CommonMeanResult result;
  if (means.size() == 2) {
    result.geoF = twoMeanRatio(geoFrames[0], geoFrames[1], geoR);
    result.strF = twoMeanRatio(strFrames[0], strFrames[1], strR);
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
