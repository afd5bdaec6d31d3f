#pragma once
// The confidence ellipse about the mean axis of an eigenvector statistic: its two half-angles
// and the azimuth of its second axis, in degrees.

#include "core/EigenResult.h"

#include <array>
#include <string_view>

namespace MeanStats {

// What a95Calc hands back, under the names the statistics read them by.
struct EllipseValues {
  double lgkap1 = 0.0;   // Bingham: the first value passed; otherwise 0
  double lgkap2 = 0.0;   // Bingham: the second value passed; otherwise 0
  double gtheta2 = 0.0;  // half-angle toward the third axis (non-parametric: second value)
  double gtheta3 = 0.0;  // half-angle toward eigenvector 2 (non-parametric: first value)
  double gaz = 0.0;      // azimuth of eigenvector 2 about the mean axis
};

// The ellipse of the mean axis of an eigen decomposition: row 1 for kind 0 (lines), row 3 for
// kind 1 or more (planes, lines with planes); row 2 orients the ellipse. The statistic's name
// decides how the two values are read: a name whose first six characters are "Non-Pa" or
// "Watson" (any case) passes two half-angles through; any other is Bingham, and the two
// values are its concentrations k1 and k2, from which the half-angles are derived. A negative
// kind gives all five values 0. The record is not changed.
EllipseValues a95Calc(std::string_view type, double first, double second, const EigenResult& record,
                      long long kind);

// Azimuth in degrees of eigenvector 2 (row 2) about eigenvector 1 (row 1), counted from the
// great circle through the axis and the vertical toward increasing declination; 0 to 180 for
// a downward axis, mirrored for an upward one.
double Azim(const EigenResult& record);

// Bingham half-angles in degrees from the eigenvalues and the concentrations k1 and k2 (k3 is
// 0). Element j of each array belongs to the pair of axes other than j; the first array gets
// the unscaled angles, the second the same times sqrt(5.99), the 95 % angles. Three exactly
// equal eigenvalues give 9.99e10 and 90. Element 0 is not written.
void angles(double k1, double k2, const EigenResult& record, std::array<double, 4>& unscaled,
            std::array<double, 4>& scaled);

}  // namespace MeanStats
