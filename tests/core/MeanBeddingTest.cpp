#include "core/MeanBedding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kRad = 3.14159265358979323846 / 180.0;

// Two beds of one dip d whose strikes lie 90 apart: their poles, 90 - d off the vertical and 90
// apart in azimuth, sum to a pole at atan(tan(90 - d) / cos 45) from the horizontal.
double dipOfTwoBeds90Apart(double d) {
  return 90.0 - std::atan(std::tan((90.0 - d) * kRad) / std::cos(45.0 * kRad)) / kRad;
}

TEST(MeanBedding, PoleOfABedIsItsDownwardNormal) {
  // A flat bed's pole points straight down; a bed striking north and dipping 30 east has its
  // pole 30 degrees off the vertical towards the west.
  const myVector flat = beddingPole({0.0, 0.0});
  EXPECT_NEAR(flat.z, 1.0, kTolerance);
  const myVector tilted = beddingPole({0.0, 30.0});
  EXPECT_NEAR(tilted.declination(), 270.0, kTolerance);
  EXPECT_NEAR(tilted.inclination(), 60.0, kTolerance);
}

TEST(MeanBedding, MeanOfTheBedsPoles) {
  struct Case {
    const char* rule;
    std::vector<Bedding> beds;
    double strike, dip;
  } cases[] = {
      {"one bed is its own mean", {{30, 25}}, 30, 25},
      {"beds of one strike average their dips", {{90, 30}, {90, 50}}, 90, 40},
      {"strikes 90 apart meet between them, the dip flattened by the spread",
       {{45, 30}, {135, 30}},
       90,
       dipOfTwoBeds90Apart(30)},
      {"a flat bed: strike within rounding of north, kept as 360", {{0, 0}}, 360, 0},
      {"opposed tilts cancel to a flat bed; the dip a hair below 0 is stored as 0",
       {{45, 30}, {225, 30}},
       135.0000000077,
       0},
  };
  for (const Case& c : cases) {
    const std::optional<Bedding> mean = meanBedding(c.beds);
    ASSERT_TRUE(mean) << c.rule;
    EXPECT_NEAR(mean->strike, c.strike, kTolerance) << c.rule << ": " << mean->strike;
    EXPECT_NEAR(mean->dip, c.dip, kTolerance) << c.rule;
    EXPECT_GE(mean->dip, 0.0) << c.rule;
    EXPECT_GE(mean->strike, 0.0) << c.rule;
    EXPECT_LE(mean->strike, 360.0) << c.rule;
  }
  // The flattened dip of two beds 90 apart, to the decimal a site file keeps.
  EXPECT_NEAR(meanBedding(std::vector<Bedding>{{45, 30}, {135, 30}})->dip, 22.2, 0.05);
}

TEST(MeanBedding, NoMeanWithoutBedsOrWhenThePolesCancel) {
  EXPECT_FALSE(meanBedding(std::vector<Bedding>{}));
  // Two vertical beds of opposite strike have horizontal poles pointing apart.
  EXPECT_FALSE(meanBedding(std::vector<Bedding>{{10, 90}, {190, 90}}));
}

}  // namespace
