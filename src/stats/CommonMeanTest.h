#pragma once
// The test for a common mean direction of several means: could the populations behind them
// share one mean direction? Each mean gives its N, its resultant length R, its kappa and its
// direction; the test compares, in geographic and in tilt-corrected coordinates, the ratio F of
// the spread between the means to the spread within them with the critical value at the 5 %
// level, c = 20^(1/(N - 2)) - 1, N being the number of directions of all means together. The
// means share a common mean direction only when F < c in both frames.
//
// F for k means with resultants R_i (sum S), unit directions u_i and combined resultant
// R = |sum R_i u_i|:
//   two means:       k1 k2 ((R1 + R2)^2 - R^2) / ((k1 R1 + k2 R2) (2 k1 (N1 - R1) + 2 k2 (N2 -
//   R2)))
//                    with the kappas k1, k2 of the frame;
//   three or more:   (S - R^2 / S) / (2 (k - 1) (N - S));
//   none or one:     0.
// The means come from their text, which keeps R and kappa to one decimal. For a mean whose
// kappa this program computed from N and R (the Fisher means of lines, folded or not, and the
// combined means of lines with planes or arcs; not one entered by hand) both hold N - R: a tight
// mean's kappa far more closely than its R, a scattered mean's (kappa below about the root of
// N) less closely. Such a mean takes N - R from its kappa, by the inverse of the formula that
// gave it, where kappa holds it the closer and the text held kappa (positive and below 99999,
// the widest value of the field); otherwise it keeps R as read. Any other mean with such a
// kappa takes N - R as (N - 1) / kappa where its R reads as N, and keeps R as read elsewhere.
// R never leaves what its text allows (its value +- 0.05) nor 0 to N.
// A combined mean with an odd number of planes has an N of x.5, which its text writes as x + 1;
// where its kappa and R show that (N = R + (R - 1) / (kappa - 1)), it counts x.5, in its own
// terms and in the total N of c.
// Two means are weighed by their kappas, and three or more need each one's N - R, which the
// text gives back only with a kappa: a mean without one (kappa not a positive number in either
// frame) leaves the test without a ratio and without a verdict. A ratio that is 0 / 0 all the
// same (the means' R leave nothing to compare; a spread between them within rounding counts as
// none) gives no verdict either.
// The values are not checked otherwise: a zero denominator under a positive numerator gives an
// infinite F, which never passes; N of 2 gives an infinite c, N below 2 a negative one.

#include "core/meanDirection.h"

#include <cstddef>
#include <string>
#include <vector>

// Why the ratio of a frame is not a number though every mean has its kappa.
enum class RatioUndefined {
  No,
  NoSpread,     // each mean's R is its N and all point one way: 0 / 0
  NoResultant,  // every R is 0
};

struct CommonMeanResult {
  double geoF = 0.0;      // the ratio in geographic coordinates
  double strF = 0.0;      // and in tilt-corrected coordinates
  double critical = 0.0;  // c, the same for both frames
  bool shared = false;    // geoF < c and strF < c
  // Of two means or more, the places (from 0) of those without a kappa in a frame: the test
  // cannot weigh them. Both ratios are then not a number and shared is false; there is no
  // verdict.
  std::vector<std::size_t> withoutKappa;
  // With every kappa there, why a ratio is not a number; shared is then false, and there is no
  // verdict.
  RatioUndefined undefined = RatioUndefined::No;
};

// The test on the means (directions, R and kappa of each frame, nUsed, which serves both, and
// the statistic's name and source, which tell how its kappa was computed).
CommonMeanResult CommonMean(const std::vector<meanDirection>& means);

// The verdict as the user is told it.
std::string commonMeanVerdict(bool shared);

// What the user is told in place of a verdict when the test of the given number of means
// cannot weigh the named ones.
std::string commonMeanWithoutKappa(const std::vector<std::string>& names, std::size_t means);

// What the user is told in place of a verdict when the ratio is not a number, and why.
std::string commonMeanUndefined(RatioUndefined why);
