/*
 * Runs a two-tailed F test on two precisions. Ftest puts the larger estimate over the smaller, and
 * betaisub turns that ratio into a tail probability through the regularised incomplete beta
 * function. betaisub gets its prefactor from gammlnsub and its series from betacfsub. The
 * functions share no state.
 */
#include "stats/DistributionTests.h"

#include <array>
#include <cmath>

namespace Utilities {

double gammlnsub(double x) {
  // The series' own constants; 2.50662827465 is its value of sqrt(2 pi), not the exact one.
  static constexpr std::array<double, 6> kCoefficients = {76.18009173,  -86.50532033,  24.01409822,
                                                          -1.231739516, 0.00120858003, -5.36382e-6};
  double y = x - 1.0;
  double t = y + 5.5;
  // t becomes (x - 0.5) ln(x + 4.5) - (x + 4.5), the part of the series outside its sum.
  t = (y + 0.5) * std::log(t) - t;
  double s = 1.0;
  for (double c : kCoefficients) {
    y += 1.0;
    s += c / y;
  }
  return t + std::log(2.50662827465 * s);
}

double betacfsub(double a, double b, double x) {
  constexpr int kMaxTerms = 100;
  constexpr double kEps = 3e-7;
  double prevP = 1.0;
  double prevQ = 1.0;
  double p = 1.0;
  double q = 1.0 - (a + b) * x / (a + 1.0);
  for (int m = 1; m <= kMaxTerms; ++m) {
    double em = m;
    double even = em * (b - em) * x / ((a - 1.0 + 2.0 * em) * (a + 2.0 * em));
    double p1 = p + even * prevP;
    double q1 = q + even * prevQ;
    double odd = -(a + em) * (a + b + em) * x / ((a + 2.0 * em) * (a + 1.0 + 2.0 * em));
    double p2 = p1 + odd * p;
    double q2 = q1 + odd * q;
    double old = p;
    prevP = p1 / q2;
    prevQ = q1 / q2;
    p = p2 / q2;
    // Every term was divided by q2, so q is now exactly 1, which keeps the convergents from
    // overflowing.
    q = 1.0;
    if (std::fabs(p - old) < kEps * std::fabs(p)) return p;
  }
  return p;
}

double betaisub(double a, double b, double x) {
  double prefactor = 0.0;
  // At x of 0 or 1 a logarithm would be infinite, so the prefactor stays 0, giving exactly 0 or 1.
  if (x != 0.0 && x != 1.0)
    prefactor = std::exp(gammlnsub(a + b) - gammlnsub(a) - gammlnsub(b) + a * std::log(x) +
                         b * std::log(1.0 - x));
  // The fraction converges fast only below (a + 1) / (a + b + 2), for example 0.5 when a = b = 1.
  // Above that point the symmetry I_x(a, b) = 1 - I_(1-x)(b, a) is used.
  if (x < (a + 1.0) / (a + b + 2.0)) return prefactor * betacfsub(a, b, x) / a;
  return 1.0 - prefactor * betacfsub(b, a, 1.0 - x) / b;
}

double Ftest(double s1, double s2, double df1, double df2) {
  double f, n, m;
  if (s1 > s2) {
    f = s1 / s2;
    n = df1;
    m = df2;
  } else {
    f = s2 / s1;
    n = df2;
    m = df1;
  }
  double p = 2.0 * betaisub(0.5 * m, 0.5 * n, m / (m + n * f));
  if (p > 1.0) p = 2.0 - p;
  return p;
}

}  // namespace Utilities
