// The simulated critical angle of the reversal test and the analytic critical cosine.

#include "core/SeededRandom.h"
#include "stats/CriticalAngle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace Utilities;

namespace {

constexpr double kDeg = 0.01745329242;

// Replays the numbers of a seeded generator and counts them.
class CountingRandom : public RandomSource {
 public:
  explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
  double next() override {
    ++drawn;
    return inner_.next();
  }
  long long drawn = 0;

 private:
  SeededRandom inner_;
};

// The 1000 statistics V of the simulation, drawn here from the same numbers by the textbook
// form of a Fisher direction (angle theta from the downward axis, azimuth phi).
std::vector<double> simulatedStatistics(double k1, double k2, int n1, int n2, std::uint64_t seed) {
  SeededRandom random(seed);
  std::vector<double> v;
  auto group = [&](double k, int n, double sum[3]) {
    sum[0] = sum[1] = sum[2] = 0.0;
    for (int i = 0; i < n; ++i) {
      double u = random.next(), w = random.next();
      double e = std::exp(-2.0 * k);
      double s = -std::log(u * (1.0 - e) + e) / (2.0 * k);
      double theta = 2.0 * std::asin(std::sqrt(s));
      double phi = 2.0 * 3.14159265358979 * w;
      sum[0] += std::sin(theta) * std::cos(phi);
      sum[1] += std::sin(theta) * std::sin(phi);
      sum[2] += std::cos(theta);
    }
  };
  for (int t = 0; t < 1000; ++t) {
    double s1[3], s2[3];
    group(k1, n1, s1);
    group(k2, n2, s2);
    double r1 = std::hypot(s1[0], s1[1], s1[2]);
    double r2 = std::hypot(s2[0], s2[1], s2[2]);
    double q1 = (n1 - 1) / (n1 - r1), q2 = (n2 - 1) / (n2 - r2);
    double rw =
        std::hypot(q1 * s1[0] + q2 * s2[0], q1 * s1[1] + q2 * s2[1], q1 * s1[2] + q2 * s2[2]);
    v.push_back(2.0 * (q1 * r1 + q2 * r2 - rw));
  }
  return v;
}

// The critical angle that a critical statistic vc gives for the observed groups.
double criticalAngle(double k1, double k2, double r1, double r2, double vc) {
  double a = k1 * r1, b = k2 * r2, t = a + b - vc / 2.0;
  return std::acos((t * t - a * a - b * b) / (2.0 * a * b)) / kDeg;
}

TEST(AngleOfCosine, ClampsOutsideTheRange) {
  EXPECT_NEAR(angleOfCosine(0.0), 1.5707963267948966 / kDeg, 1e-12);
  EXPECT_EQ(angleOfCosine(1.0 + 1e-15), 0.0);
  EXPECT_NEAR(angleOfCosine(-1.9), 180.0, 1e-5);
  EXPECT_NEAR(angleOfCosine(-1.0), 180.0, 1e-5);
  EXPECT_NEAR(angleOfCosine(0.5), 60.0, 1e-6);
  EXPECT_TRUE(std::isnan(angleOfCosine(std::nan(""))));
}

TEST(AnalyticCriticalAngle, WorkedExample) {
  // Six and six directions with resultants 5.8 and 5.7.
  EXPECT_NEAR(analyticA(12.0, 5.8, 5.7), 0.5 * 11.5 / (5.8 * 5.7), 1e-15);
  double cosgc = analyticCosgc(12.0, 5.8, 5.7);
  EXPECT_NEAR(cosgc, 1.0 - 0.5 * 11.5 / (5.8 * 5.7) * (std::pow(20.0, 0.1) - 1.0), 1e-15);
  EXPECT_NEAR(cosgc, 0.939, 5e-4);
  EXPECT_NEAR(angleOfCosine(cosgc), 20.07, 0.01);
}

TEST(AnalyticCriticalAngle, SmallGroupsExample) {
  // One direction against three: R1 = 1, r2 = 2.7.
  double cosgc = analyticCosgc(4.0, 1.0, 2.7);
  EXPECT_NEAR(cosgc, -0.427, 1e-3);
  EXPECT_NEAR(angleOfCosine(cosgc), 115.3, 0.05);
  // With too little in all, the formula leaves the range: no angle beyond 180.
  double beyond = analyticCosgc(3.0, 1.0, 1.9);
  EXPECT_NEAR(beyond, -1.9, 1e-9);
  EXPECT_NEAR(angleOfCosine(beyond), 180.0, 1e-5);
}

TEST(BootstrapTest, SameSeedSameAngleOtherSeedClose) {
  // Two groups of ten about one axis, resultants near what k = 30 gives.
  auto run = [](std::uint64_t seed) {
    SeededRandom random(seed);
    return bootrevtest(30.0, 25.0, 10.0, 10.0, 9.7, 9.64, 1.5, random);
  };
  BootResult a = run(11), b = run(11), c = run(12);
  ASSERT_GE(a.gc, 0.0);
  EXPECT_EQ(a.gc, b.gc);
  EXPECT_EQ(a.prob1, b.prob1);
  ASSERT_TRUE(a.cosgc && c.cosgc);
  EXPECT_NE(a.gc, c.gc);
  EXPECT_NEAR(a.gc, c.gc, 0.15 * a.gc);
  EXPECT_NEAR(*a.cosgc, std::cos(a.gc * kDeg), 1e-6);
}

TEST(BootstrapTest, DrawsTwoNumbersPerDirection) {
  CountingRandom random(5);
  bootrevtest(20.0, 20.0, 3.0, 7.0, 2.9, 6.7, 1.0, random);
  EXPECT_EQ(random.drawn, 2000 * (3 + 7));
}

TEST(BootstrapTest, ObservedZeroIsExceededByEveryTrial) {
  SeededRandom random(3);
  BootResult r = bootrevtest(15.0, 15.0, 6.0, 6.0, 5.7, 5.6, 0.0, random);
  EXPECT_EQ(r.prob1, 0.0);
  EXPECT_GE(r.gc, 0.0);
  EXPECT_TRUE(r.cosgc.has_value());
}

TEST(BootstrapTest, ObservedBeyondEveryTrialGivesNoAngle) {
  SeededRandom random(3);
  BootResult r = bootrevtest(15.0, 15.0, 6.0, 6.0, 5.7, 5.6, 1e9, random);
  EXPECT_EQ(r.prob1, 100.0);
  EXPECT_EQ(r.gc, -1.0);
  EXPECT_FALSE(r.cosgc.has_value());
}

TEST(BootstrapTest, FiftyExceedancesGiveAnAngleFortyNineDoNot) {
  const double k1 = 12.0, k2 = 18.0, r1 = 5.6, r2 = 7.65;
  const int n1 = 6, n2 = 8;
  const std::uint64_t seed = 77;
  std::vector<double> v = simulatedStatistics(k1, k2, n1, n2, seed);
  std::sort(v.begin(), v.end(), std::greater<>());
  ASSERT_GT(v[49] - v[50], 1e-6);
  ASSERT_GT(v[48] - v[49], 1e-6);

  // Observed between the 50th and the 51st largest: exactly 50 exceed it.
  SeededRandom fifty(seed);
  BootResult r = bootrevtest(k1, k2, n1, n2, r1, r2, (v[49] + v[50]) / 2.0, fifty);
  EXPECT_DOUBLE_EQ(r.prob1, 95.0);
  EXPECT_NEAR(r.gc, criticalAngle(k1, k2, r1, r2, v[49]), 1e-5);

  // Between the 49th and the 50th: 49 exceed it, and no critical angle is given.
  SeededRandom fortyNine(seed);
  r = bootrevtest(k1, k2, n1, n2, r1, r2, (v[48] + v[49]) / 2.0, fortyNine);
  EXPECT_DOUBLE_EQ(r.prob1, 95.1);
  EXPECT_EQ(r.gc, -1.0);

  // Observed below most: the critical statistic is still the 50th largest of all.
  SeededRandom many(seed);
  r = bootrevtest(k1, k2, n1, n2, r1, r2, v[700], many);
  EXPECT_DOUBLE_EQ(r.prob1, 100.0 - 700 / 10.0);
  EXPECT_NEAR(r.gc, criticalAngle(k1, k2, r1, r2, v[49]), 1e-5);
}

TEST(BootstrapTest, TracksTheAnalyticAngleForEqualPrecisions) {
  // With equal precisions the analytic test holds, and the simulation lands near it.
  const double n = 20.0, k = 25.0;
  const double r = n - (n - 1.0) / k;  // the resultant that gives k
  SeededRandom random(2024);
  BootResult b = bootrevtest(k, k, n, n, r, r, 0.5, random);
  double analytic = angleOfCosine(analyticCosgc(2 * n, r, r));
  EXPECT_NEAR(b.gc, analytic, 0.1 * analytic);
}

TEST(BootstrapTest, NegativeCosineGivesAnAngleAboveNinety) {
  // Weak groups of two: the critical statistic is large and its cosine negative.
  SeededRandom random(9);
  BootResult b = bootrevtest(3.0, 3.0, 2.0, 2.0, 2.0 - 1.0 / 3.0, 2.0 - 1.0 / 3.0, 0.0, random);
  ASSERT_TRUE(b.cosgc.has_value());
  EXPECT_LT(*b.cosgc, 0.0);
  EXPECT_GT(b.gc, 90.0);
  EXPECT_NEAR(b.gc, std::acos(*b.cosgc) / kDeg, 1e-6);
}

}  // namespace
