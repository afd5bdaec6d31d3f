#include "core/Eigen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Utilities {

namespace {

using Matrix = double[4][4];  // rows and columns 1..3 used

// Outside this range of the largest element, squares and products of elements overflow or
// underflow and the method breaks down: an infinite off-diagonal norm cleans every element to
// 0, and one that underflows to 0 rotates nothing. Inside it the method runs untouched; outside
// it the matrix is scaled by a power of two, which is exact and leaves every rotation,
// comparison and ordering bit for bit the same.
constexpr int kSafeExponent = 500;

// A level ends with the first sweep that rotates nothing. In floating point that sweep need not
// come: when two equal diagonal values are huge against their off-diagonal element, each
// rotation leaves a residue of their rounding above the threshold again, for ever. Ordinary
// matrices settle in one to three sweeps per level, so this cap only ends loops that would
// never end; the element left over is no larger than the rounding of the diagonal values.
constexpr int kMaxSweepsPerLevel = 50;

// One plane rotation of the pair (l, k), l < k, applied to the working matrix a and accumulated
// into the eigenvector columns r.
void rotate(Matrix& a, Matrix& r, int l, int k) {
  const double q = -a[l][k];
  const double x = (a[l][l] - a[k][k]) / 2;
  const double sigma = x < 0 ? -1.0 : 1.0;
  double y = sigma * q / std::sqrt(q * q + x * x);  // sine of twice the angle
  // |y| <= 1 holds exactly whenever q*q does not underflow; a subnormal square can tip it over
  // (or to ±inf when the sum underflows to 0), and the square roots below would give NaN.
  if (std::fabs(y) > 1) y = std::copysign(1.0, y);
  const double s = y / std::sqrt(2 * (1 + std::sqrt(1 - y * y)));
  const double c = std::sqrt(1 - s * s);

  // Columns l and k, every row from its values before the update.
  for (int m = 1; m <= 3; ++m) {
    const double aml = a[m][l];
    const double amk = a[m][k];
    a[m][l] = aml * c - amk * s;
    a[m][k] = amk * c + aml * s;
    const double rml = r[m][l];
    const double rmk = r[m][k];
    r[m][l] = rml * c - rmk * s;
    r[m][k] = rmk * c + rml * s;
  }

  // Rows l and k inside the 2×2 block, all four from the column results.
  const double all = a[l][l] * c - a[k][l] * s;
  const double akk = a[k][k] * c + a[l][k] * s;
  const double alk = a[l][k] * c - a[k][k] * s;
  const double akl = a[k][l] * c + a[l][l] * s;
  a[l][l] = all;
  a[k][k] = akk;
  a[l][k] = alk;
  a[k][l] = akl;

  // Rows l and k take the values of columns l and k, in this order, so that both elements of
  // the pair end with the residue computed for a[l][k].
  for (int v = 1; v <= 3; ++v) {
    a[l][v] = a[v][l];
    a[k][v] = a[v][k];
  }
}

EigenResult notANumber() {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  EigenResult result;
  for (int i = 1; i <= 3; ++i) {
    result.eval[i] = nan;
    for (int j = 1; j <= 3; ++j) result.emat[i][j] = nan;
  }
  return result;
}

}  // namespace

EigenResult Eigen(const EigenResult& matrix) {
  Matrix a{};
  Matrix r{};
  double largest = 0;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      // The lower triangle is the mirror image of the upper one, whatever it holds.
      a[i][j] = i <= j ? matrix.emat[i][j] : matrix.emat[j][i];
      if (!std::isfinite(a[i][j])) return notANumber();
      largest = std::max(largest, std::fabs(a[i][j]));
    }
    r[i][i] = 1;
  }

  int scale = 0;
  if (largest > 0 && std::abs(std::ilogb(largest)) > kSafeExponent) {
    scale = std::ilogb(largest);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) a[i][j] = std::ldexp(a[i][j], -scale);
  }

  // Off-diagonal norm, both triangles counted, and the final threshold.
  double sum = a[1][2] * (2 * a[1][2]);
  sum = a[1][3] * (2 * a[1][3]) + sum;
  sum = a[2][3] * (2 * a[2][3]) + sum;
  const double norm = std::sqrt(sum);
  const double finalNorm = (norm * std::pow(10.0, -9)) / 3;  // 3: the order of the matrix

  // Threshold levels N/3, N/9, ... until the threshold reaches the final norm: twenty levels
  // for any N > 0 in range, none for a diagonal matrix.
  double threshold = norm;
  while (threshold > finalNorm) {
    threshold /= 3;
    for (int sweep = 0; sweep < kMaxSweepsPerLevel; ++sweep) {
      bool rotated = false;
      for (int k = 2; k <= 3; ++k) {
        for (int l = 1; l < k; ++l) {
          if (std::fabs(a[l][k]) >= threshold) {
            rotate(a, r, l, k);
            rotated = true;
          }
        }
      }
      if (!rotated) break;
    }
  }

  // Whatever lies below the last threshold is rounding: an eigenvalue that small is exactly 0.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (std::fabs(a[i][j]) < threshold) a[i][j] = 0.0;

  // Largest: the last index whose value is not less than any; smallest: the last other index
  // whose value is not greater than any. Of two equal values the higher index wins either place.
  const double d[4] = {0, a[1][1], a[2][2], a[3][3]};
  int largestAt = 3;
  for (int l = 1; l <= 3; ++l)
    if (d[l] >= d[1] && d[l] >= d[2] && d[l] >= d[3]) largestAt = l;
  int smallestAt = largestAt == 3 ? 2 : 3;
  for (int l = 1; l <= 3; ++l)
    if (l != largestAt && d[l] <= d[1] && d[l] <= d[2] && d[l] <= d[3]) smallestAt = l;
  const int middleAt = 6 - largestAt - smallestAt;

  EigenResult result;
  const int order[4] = {0, largestAt, middleAt, smallestAt};
  for (int row = 1; row <= 3; ++row) {
    const int i = order[row];
    result.eval[row] = scale == 0 ? d[i] : std::ldexp(d[i], scale);
    for (int j = 1; j <= 3; ++j) result.emat[row][j] = r[j][i];
  }
  return result;
}

}  // namespace Utilities
