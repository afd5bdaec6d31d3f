#pragma once
// Non-parametric eigenvector statistics of a site's fits: the mean axis of the selected fits
// from the eigenvectors of their orientation tensor, with a 95 % elliptical confidence cone
// taken from the spread of the fits about the principal axes, in geographic and in
// tilt-corrected coordinates. The phases of one frame are plain functions of their own so
// that each can be checked alone.

#include "core/EigenResult.h"
#include "core/meanDirection.h"
#include "core/myVector.h"

#include <array>

class FitList;

namespace MeanStats {

// The non-parametric mean of the selected fits (state 2) of the list, in both frames, of the
// kind asked for: 0 lines, 1 planes by their poles, 2 lines with planes (a line counts 2 in
// nUsed), 4 the better of lines and planes; the mean axis and its turning are those of
// bingstat. Writes nUsed, type ("Non-Parametric …"), GeoEigen and StrEigen (rows as the
// frame orientation leaves them, for lines back in the solver's order), and per frame the
// direction, the minor half-angle of the 95 % cone as a95 and the major one as a95_2, the
// azimuth of eigenvector 2 about the mean, and the largest eigenvalue as R; the kappas are
// not touched. Returns true. When the fits leave no spread about the mean (one or two fits,
// coincident fits) both half-angles are 180 and everything else is as usual.
// No selected fit (or a fit without a finite direction): false, directions and kappas 0 and
// the four half-angles 180, nothing else written. Any other kind: false, nothing written.
bool watstat(meanDirection& mean, const FitList& fits, long long kind);

// Turns the frame toward the fits and brings the mean axis into row 3 of the decomposition:
// - the mean axis (row meanRow) is reversed, with the working declination and inclination,
//   when it points away from the resultant; never for kind 1 (planes);
// - row 3 is reversed when the rows make a right-handed frame (their determinant > 0);
// - for kind 0 rows 1 and 3 are exchanged, so the principal axis is row 3.
// Returns tau, the eigenvalues divided by their sum in the new row order (tau[3] belongs to
// the mean axis; tau[0] is 0). eval is not changed.
std::array<double, 4> frameOrientation(long long kind, int meanRow, EigenResult& frame,
                                       const myVector& resultant, double& declination,
                                       double& inclination);

// The spread of the fits about the axes of an oriented frame (axis 3 the mean axis): the
// weighted count and the sums of p1²p3², p2²p3² and p1p2p3², pk the projection of a fit's unit
// vector on axis k.
struct MomentSums {
  long long n = 0;
  double m11 = 0.0;
  double m22 = 0.0;
  double m12 = 0.0;
};

// Adds one fit, by its direction in degrees, with its weight in the count.
void addMoment(MomentSums& sums, const EigenResult& frame, double declination, double inclination,
               int weight);

// The terms that diagonalise the inverse cone matrix [[h11, h12], [h12, h22]]: t the slope of
// its major axis (t, 1), k1 the form along (t, 1) and k2 = t²·h22 − t·h12, the statistic's own
// two-term value (not the form along the perpendicular axis). With h12 = 0 (or a rotation that
// overflows) the matrix is diagonal already: t = 0, k1 = h11 and k2 = h22.
struct PrincipalTerms {
  double t = 0.0;
  double k1 = 0.0;
  double k2 = 0.0;
};
PrincipalTerms principalTerms(double h11, double h22, double h12);

// The two semi-angles of the 95 % cone in degrees, theta1 >= theta2.
struct ConeHalfAngles {
  double theta1 = 0.0;
  double theta2 = 0.0;
};

// The cone from the moment sums and the oriented frame's tau. When the fits leave no spread
// in some direction (one or two fits, coincident fits, equal eigenvalues: a cone matrix that
// is singular within rounding or not finite) both half-angles are 180. Never NaN.
ConeHalfAngles confidenceCone(const MomentSums& sums, const std::array<double, 4>& tau);

}  // namespace MeanStats
