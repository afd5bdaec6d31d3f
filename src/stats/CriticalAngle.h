#pragma once
// The critical angle of the reversal test at 95% confidence: the simulated ("bootstrap")
// test of the common-mean statistic V_w of two groups of directions, and the analytic
// critical cosine of McFadden and McElhinny (1990).

#include <optional>

class RandomSource;

namespace Utilities {

// The angle in degrees, 0 to 180, of a cosine. A cosine pushed beyond -1 or 1, by rounding or
// by the formula that made it, counts as -1 or 1, so that no angle comes out as NaN; a NaN
// cosine stays NaN.
double angleOfCosine(double cosine);

// What one simulation found.
struct BootResult {
  // Percentage of the simulated statistics that do not exceed the observed one.
  double prob1 = 0.0;
  // Critical angle in degrees, or -1 when fewer than 50 of the 1000 simulated statistics
  // exceed the observed one (no critical angle is given then).
  double gc = -1.0;
  // Cosine of the critical angle, as the formula gives it (not clamped); only with an angle.
  std::optional<double> cosgc;
};

// Simulates 1000 pairs of groups drawn from Fisher distributions about one axis, with the
// precisions k1, k2 and the counts n1, n2 (each above 1) of the observed groups, and compares
// each pair's V_w with the observed vw; r1, r2 are the observed resultant lengths, from which
// the critical angle is derived. Draws two numbers per direction from the random source, the
// first group before the second.
BootResult bootrevtest(double k1, double k2, double n1, double n2, double r1, double r2, double vw,
                       RandomSource& random);

// The analytic critical cosine for n directions in all with the resultants r1 and r2:
// 1 - A (20^(1/(n - 2)) - 1), A = (n - r1 - r2)(r1 + r2) / (r1 r2). May lie below -1.
double analyticCosgc(double n, double r1, double r2);

// The A of the analytic test.
double analyticA(double n, double r1, double r2);

}  // namespace Utilities
