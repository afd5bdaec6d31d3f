#pragma once
// The common-distribution test of two precisions: a two-tailed F test with the regularised
// incomplete beta function and the logarithm of the gamma function behind it. Pure functions;
// none checks its arguments.

namespace Utilities {

// Natural logarithm of the gamma function, x > 0: the six-term Lanczos series (error below
// 1e-9 from x = 1 on).
double gammlnsub(double x);

// The continued fraction of the incomplete beta function I_x(a, b), by its even and odd
// convergents renormalised at every step; at most 100 terms, stopping at a relative change
// below 3e-7. The last value is returned when it has not converged.
double betacfsub(double a, double b, double x);

// Regularised incomplete beta function I_x(a, b), a and b positive, x in 0..1 (exactly 0 and
// 1 at the ends, whatever a and b).
double betaisub(double a, double b, double x);

// Two-tailed probability that two estimates s1, s2 (positive) with df1 and df2 degrees of
// freedom belong to one distribution: the larger over the smaller under the F distribution.
double Ftest(double s1, double s2, double df1, double df2);

}  // namespace Utilities
