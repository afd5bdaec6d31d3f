#include "stats/CriticalAngle.h"

#include "core/Angles.h"
#include "core/RandomSource.h"
#include "core/myVector.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Utilities {

namespace {

constexpr int kTrials = 1000;
constexpr int kKept = 50;

// The 50 largest statistics offered so far in ascending order, kept[1] the smallest; index 0
// unused.
class LargestKept {
 public:
  void offer(double v) {
    int k = 1;
    while (k <= kKept && !(values_[k] > v)) ++k;
    if (k == 1) return;  // smaller than all kept
    for (int i = 1; i < k - 1; ++i) values_[i] = values_[i + 1];
    values_[k - 1] = v;
  }
  double smallest() const { return values_[1]; }

 private:
  std::array<double, kKept + 1> values_{};
};

// Adds n directions drawn from a Fisher distribution of precision k about the downward axis
// to the sum.
void drawGroup(double k, double e, double n, RandomSource& random, myVector& work, myVector& sum) {
  sum.zero();
  for (double i = 1.0; i <= n; i += 1.0) {
    double u = random.next();
    double w = random.next();
    // Rounding can carry s a hair past 1, where the square root below would fail.
    double s = std::min(-std::log(u * (1.0 - e) + e) / (2.0 * k), 1.0);
    double theta = 2.0 * std::atan(std::sqrt(s) / std::sqrt(1.0 - s));
    double phi = kTwoPi * w;
    work.load(phi / kDegToRad, 90.0 - theta / kDegToRad);
    sum = sum + work;
  }
}

}  // namespace

double angleOfCosine(double cosine) {
  if (std::isnan(cosine)) return cosine;
  return std::acos(std::clamp(cosine, -1.0, 1.0)) / kDegToRad;
}

BootResult bootrevtest(double k1, double k2, double n1, double n2, double r1, double r2, double vw,
                       RandomSource& random) {
  LargestKept kept;
  int count = 0;
  const double e1 = std::exp(-2.0 * k1);
  const double e2 = std::exp(-2.0 * k2);
  myVector work1, work2, s1, s2;
  for (int trial = 0; trial < kTrials; ++trial) {
    drawGroup(k1, e1, n1, random, work1, s1);
    drawGroup(k2, e2, n2, random, work2, s2);
    double len1 = s1.length();
    double len2 = s2.length();
    double kk1 = (n1 - 1.0) / (n1 - len1);
    double kk2 = (n2 - 1.0) / (n2 - len2);
    double v = 2.0 * (kk1 * len1 + kk2 * len2 - norm(kk1 * s1 + kk2 * s2));
    // A trial without scatter has an infinite precision and a NaN statistic: never counted.
    if (v > vw) {
      ++count;
      kept.offer(v);
    }
  }
  BootResult result;
  result.prob1 = 100.0 - count / 10.0;
  if (count >= kKept) {
    double vc = kept.smallest();
    double a = k1 * r1;
    double b = k2 * r2;
    double t = a + b - vc / 2.0;
    double c = (t * t - a * a - b * b) / (2.0 * a * b);
    result.cosgc = c;
    if (std::isnan(c))
      result.gc = c;
    else
      result.gc = std::acos(std::clamp(c, -1.0, 1.0)) * 360.0 / kTwoPi;
  }
  return result;
}

double analyticA(double n, double r1, double r2) {
  return (n - r1 - r2) * (r1 + r2) / (r1 * r2);
}

double analyticCosgc(double n, double r1, double r2) {
  return 1.0 - analyticA(n, r1, r2) * (std::pow(20.0, 1.0 / (n - 2.0)) - 1.0);
}

}  // namespace Utilities
