#include "stats/CommonMeanTest.h"

#include "core/Angles.h"
#include "core/TextCompare.h"
#include "stats/CombinedMean.h"
#include "stats/FisherMean.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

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

// How the test may take a mean's N - R from its kappa.
enum class KappaRule {
  Fisher,    // kappa is FishKappa of N and R (the Fisher means of lines, folded or not)
  Combined,  // kappa is (N - 1) / (N - R) (the combined means of lines with planes or arcs)
  Defined,   // no formula known: only what defines kappa, (N - 1) / (N - R) for a tight mean
};

KappaRule kappaRuleOf(const meanDirection& m) {
  // A mean entered by hand has a kappa of the user's, reckoned by whatever rule the user knew,
  // so no formula of this program can be inverted for it, and an R below N is the user's too
  // and stays. But an R that reads as N has lost the spread (N directions of finite kappa
  // never line up exactly): the kappa is then the only word on it, taken as kappa is defined,
  // as for a mean of a statistic this program does not know.
  if (Utilities::sameText(m.sourceType, "N")) return KappaRule::Defined;
  // A name read from text may end in a blank ("Fisher ").
  std::string_view name = m.type;
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  for (const char* fisher : {"Fisher", "Fisher Hemisphere"})
    if (Utilities::sameText(name, fisher)) return KappaRule::Fisher;
  for (const char* combined : {"Fisher Line+Arc", "Fisher Line+Plane", "Fisher Hemisp. Line+Arc",
                               "Fisher Hemisp. Line+Plane"})
    if (Utilities::sameText(name, combined)) return KappaRule::Combined;
  // Other code letters, and the eigenvector statistics, whose fields never hold a positive
  // kappa when this program wrote them.
  return KappaRule::Defined;
}

// The widest kappa the text's field holds; a kappa written there may have been any larger one.
constexpr double kKappaFieldFull = 99999.0;

// How far a value read from a mean's text may lie from the one written. Kappa and R are written
// under "-###.0" in five columns: to the tenth, so within half of it, while the text fits. A
// kappa of 1000 or more keeps only its whole part, and is then within one. R always fits, as N
// has three digits.
constexpr double kRReadError = 0.05;

double kappaReadError(double kappa) {
  return kappa < 1000.0 ? 0.05 : 1.0;
}

// A mean's frame as the test takes it. Its text holds N - R twice: in R, to within 0.05, and in
// kappa, c / (N - R) for the c of its formula. An error e in kappa moves N - R by
// (N - R) / kappa * e: a tight mean's kappa holds N - R far more closely than R does (and R reads
// as N below about 0.05, where the spread is lost), a scattered mean's (kappa below about the
// root of N) less closely. So N - R comes from kappa where kappa holds it the closer and the
// text held kappa; otherwise R stays as read. A mean without such a formula takes N - R from a
// kappa the text held, (N - 1) / kappa, only where its R reads as N. Whatever kappa says, R
// stays within what its own text allows, and within 0 and N.
FrameOfMean frameOf(KappaRule rule, double R, double kappa, double N) {
  const double read = R;
  if (N > 1.0 && kappa > 0.0 && kappa < kKappaFieldFull) {
    if (rule == KappaRule::Defined) {
      if (R >= N) R = N - (N - 1.0) / kappa;
    } else {
      const double spread = rule == KappaRule::Fisher ? MeanStats::FishSpread(N, kappa)
                                                      : MeanStats::combinedSpread(N, kappa);
      if (spread / kappa * kappaReadError(kappa) < kRReadError) R = N - spread;
    }
  }
  R = std::max(R, read - kRReadError);
  R = std::min(R, read + kRReadError);
  R = std::min(R, N);
  R = std::max(R, 0.0);
  return {R, kappa, N};
}

// N - 1 = kappa (N - R) gives N = R + (R - 1) / (kappa - 1): the N a combined mean's kappa and
// R stand for, and the widest range of it that the text's R (+- 0.05) and kappa (within its read
// error, or any kappa above a full field) allow. Empty (lo > hi) where kappa may be 1 or less.
struct Range {
  double lo = 1.0, hi = 0.0;
  bool holds(double n) const {
    // Slack for the rounding of the arithmetic, far below the half a count that is told apart.
    return n >= lo - 1e-9 && n <= hi + 1e-9;
  }
};

Range countRange(double R, double kappa) {
  if (!(kappa > 0.0)) return {};
  const double kappaLo = kappa - kappaReadError(kappa);
  const double kappaHi = kappa < kKappaFieldFull ? kappa + kappaReadError(kappa)
                                                 : std::numeric_limits<double>::infinity();
  if (!(kappaLo > 1.0)) return {};
  Range range{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  // Increasing in R and monotonic in kappa: the ends lie at the corners.
  for (double r : {R - kRReadError, R + kRReadError}) {
    for (double k : {kappaLo, kappaHi}) {
      const double n = std::isinf(k) ? r : r + (r - 1.0) / (k - 1.0);
      range.lo = std::min(range.lo, n);
      range.hi = std::max(range.hi, n);
    }
  }
  return range;
}

// The N a mean stands for. A combined mean counts a plane one half, so an odd number of planes
// gives N x.5, which the text's whole count writes as x + 1. Its kappa and R tell the two apart
// where they allow one and not the other (kappa above about 1.3, where R's 0.05 moves N by less
// than a quarter); the written N stays where neither frame tells, where the frames disagree,
// and for every other mean. A count that is not whole was not read from text and stays too.
double countOf(KappaRule rule, const meanDirection& m) {
  const double written = m.nUsed;
  const double halfLess = written - 0.5;
  if (rule != KappaRule::Combined || written != std::floor(written) || !(halfLess > 0.0))
    return written;
  bool saysWritten = false, saysHalfLess = false;
  for (const Range& range :
       {countRange(m.geo_R, m.geoKappaMax), countRange(m.str_R, m.strKappaMax)}) {
    const bool asWritten = range.holds(written), asHalfLess = range.holds(halfLess);
    saysWritten = saysWritten || (asWritten && !asHalfLess);
    saysHalfLess = saysHalfLess || (asHalfLess && !asWritten);
  }
  return saysHalfLess && !saysWritten ? halfLess : written;
}

// S^2 - R^2 of k resultants, the spread between the means, with what rounding alone can leave
// set to 0. Means of one direction share one computed unit vector u, whose squared length is 1
// within about 6 epsilon (cos, sin and their products round once each). Summing the k terms
// R_i u moves each component of V by at most k epsilon S, and so R^2 = |V|^2 by at most about
// 2 sqrt(3) k epsilon S^2; summing S moves S^2 by 2 (k - 1) epsilon S^2, and the squares and
// their sum round by 3 epsilon S^2 more. Their S^2 - R^2 thus lies within about
// (5.5 k + 7) epsilon S^2 of 0, which 8 (k + 3) epsilon S^2 bounds for every k. Two directions
// a tenth of a degree apart, the finest step the text writes, give R1 R2 3e-6, far above it.
double spreadBetween(double S, double R, double k) {
  const double spread = S * S - R * R;
  const double rounding = 8.0 * (k + 3.0) * std::numeric_limits<double>::epsilon() * S * S;
  return std::abs(spread) <= rounding ? 0.0 : spread;
}

double twoMeanRatio(const FrameOfMean& a, const FrameOfMean& b, double R) {
  return a.kappa * b.kappa * spreadBetween(a.R + b.R, R, 2.0) /
         ((a.kappa * a.R + b.kappa * b.R) *
          (2.0 * a.kappa * (a.N - a.R) + 2.0 * b.kappa * (b.N - b.R)));
}

// (S - R^2 / S) / (2 (k - 1) (N - S)), its numerator written (S^2 - R^2) / S.
double manyMeanRatio(const FrameSums& s, double R, double k, double N) {
  return spreadBetween(s.S, R, k) / s.S / (2.0 * (k - 1.0) * (N - s.S));
}

}  // namespace

CommonMeanResult CommonMean(const std::vector<meanDirection>& means) {
  FrameSums geo, str;
  std::vector<FrameOfMean> geoFrames, strFrames;
  double N = 0.0;
  for (const meanDirection& m : means) {
    const KappaRule rule = kappaRuleOf(m);
    const double n = countOf(rule, m);
    N += n;
    geoFrames.push_back(frameOf(rule, m.geo_R, m.geoKappaMax, n));
    strFrames.push_back(frameOf(rule, m.str_R, m.strKappaMax, n));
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
  // Two means are weighed by their kappas, and more need each one's N - R, which the text gives
  // back only with a kappa (a mean without one reads R as N, or N and R as 0). Without one the
  // ratio means nothing, whatever the directions.
  if (means.size() >= 2) {
    for (std::size_t i = 0; i < means.size(); ++i) {
      if (!(geoFrames[i].kappa > 0.0) || !(strFrames[i].kappa > 0.0))
        result.withoutKappa.push_back(i);
    }
    if (!result.withoutKappa.empty()) {
      result.geoF = result.strF = std::numeric_limits<double>::quiet_NaN();
    }
  }
  // With every kappa there, a ratio is 0 / 0 only where the means' R leave nothing to compare:
  // no resultant at all, or none short of N in one direction.
  if (result.withoutKappa.empty()) {
    for (const auto& [F, sums] : {std::pair{result.geoF, geo}, std::pair{result.strF, str}}) {
      if (std::isnan(F) && result.undefined == RatioUndefined::No) {
        result.undefined = sums.S > 0.0 ? RatioUndefined::NoSpread : RatioUndefined::NoResultant;
      }
    }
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

std::string commonMeanWithoutKappa(const std::vector<std::string>& names, std::size_t means) {
  std::string text =
      means == 2 ? "The test for a common mean of two means weighs each by its kappa: it cannot "
                   "weigh "
                 : "The test for a common mean of three or more means needs each mean's N - R, "
                   "which only its kappa recovers from its text: it cannot weigh ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  text += names.size() == 1 ? ", which has none." : ", which have none.";
  return text;
}

std::string commonMeanUndefined(RatioUndefined why) {
  const std::string compares =
      "The test for a common mean compares the spread between the means with the spread within "
      "them: it cannot be computed for these means, ";
  switch (why) {
    case RatioUndefined::NoSpread:
      return compares + "which show neither (the R of each is its N, and they point one way).";
    case RatioUndefined::NoResultant:
      return compares + "whose resultants R are all 0.";
    case RatioUndefined::No:
      break;
  }
  return {};
}
