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
    const KappaRule rule = kappaRuleOf(m);
    geoFrames.push_back(frameOf(rule, m.geo_R, m.geoKappaMax, m.nUsed));
    strFrames.push_back(frameOf(rule, m.str_R, m.strKappaMax, m.nUsed));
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
    // Each mean is weighed by its kappa; without one the ratio means nothing (0 / 0 for two
    // such means, 0 beside a mean that has one, whatever their directions).
    for (std::size_t i = 0; i < 2; ++i) {
      if (!(geoFrames[i].kappa > 0.0) || !(strFrames[i].kappa > 0.0))
        result.withoutKappa.push_back(i);
    }
    if (!result.withoutKappa.empty()) {
      result.geoF = result.strF = std::numeric_limits<double>::quiet_NaN();
    }
  } else if (means.size() > 2) {
    result.geoF = manyMeanRatio(geo, geoR, k, N);
    result.strF = manyMeanRatio(str, strR, k, N);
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

std::string commonMeanWithoutKappa(const std::vector<std::string>& names) {
  std::string text =
      "The test for a common mean of two means weighs each by its kappa: it cannot weigh ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += " and ";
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
