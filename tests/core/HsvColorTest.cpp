/*
 * Checks hsvColor, which turns hue, saturation and value into an RGBColor, and fractionOf, which
 * keeps the part of a hue within one turn. Hue is read in turns, so 1.5 and -0.5 both land on 0.5,
 * cyan. Saturation and value are clamped to 0..1, and NaN or infinite inputs count as zero.
 */
#include "core/HsvColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One row per rule, with the expected 8-bit components.
struct HsvCase {
  const char* rule;
  double h, s, v;
  RGBColor expected;
};

TEST(HsvColor, FollowsTheStandardConversion) {
  const HsvCase cases[] = {
      {"hue 0 is red", 0.0, 1.0, 1.0, {255, 0, 0}},
      {"hue 1/3 is green", 1.0 / 3.0, 1.0, 1.0, {0, 255, 0}},
      {"hue 2/3 is blue", 2.0 / 3.0, 1.0, 1.0, {0, 0, 255}},
      {"hue 1/6 is yellow", 1.0 / 6.0, 1.0, 1.0, {255, 255, 0}},
      {"hue 1/2 is cyan", 0.5, 1.0, 1.0, {0, 255, 255}},
      {"hue 5/6 is magenta", 5.0 / 6.0, 1.0, 1.0, {255, 0, 255}},
      {"no saturation is a grey of the value", 0.37, 0.0, 0.5, {128, 128, 128}},
      {"no value is black whatever the hue", 0.7, 1.0, 0.0, {0, 0, 0}},
      {"only the fraction of the hue counts", 1.5, 1.0, 1.0, {0, 255, 255}},
      {"a negative hue turns backwards", -0.5, 1.0, 1.0, {0, 255, 255}},
      {"saturation and value are clamped to 0..1", 0.0, 3.0, 7.0, {255, 0, 0}},
      {"below 0 they count as 0", 0.0, -1.0, -1.0, {0, 0, 0}},
      {"half saturation lifts the other components to half", 0.0, 0.5, 1.0, {255, 128, 128}},
  };
  // The grey case shows rounding: 0.5 × 255 = 127.5 gives 128, not 127.
  for (const HsvCase& c : cases) {
    EXPECT_EQ(hsvColor(c.h, c.s, c.v), c.expected) << c.rule;
  }
}

TEST(HsvColor, ValuesThatAreNotNumbersCountAsZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(hsvColor(nan, 1.0, 1.0), RGBColor(255, 0, 0));
  EXPECT_EQ(hsvColor(inf, 1.0, 1.0), RGBColor(255, 0, 0));
  // A NaN saturation counts as 0, so a value of 1 gives white whatever the hue.
  EXPECT_EQ(hsvColor(0.5, nan, 1.0), RGBColor(255, 255, 255));
  EXPECT_EQ(hsvColor(0.5, 1.0, nan), RGBColor(0, 0, 0));
}

TEST(HsvColor, FractionIsXLessItsFloor) {
  EXPECT_DOUBLE_EQ(fractionOf(8.0 / 7.15), 8.0 / 7.15 - 1.0);
  EXPECT_DOUBLE_EQ(fractionOf(2.0 / 7.15), 2.0 / 7.15);
  // -0.25 less its floor of -1 gives 0.75.
  EXPECT_DOUBLE_EQ(fractionOf(-0.25), 0.75);
  EXPECT_DOUBLE_EQ(fractionOf(3.0), 0.0);
  // The fraction of a tiny negative number would round up to a whole turn.
  EXPECT_LT(fractionOf(-1e-20), 1.0);
  // Infinity gives 0, so an infinite hue reads as red in the test above.
  EXPECT_DOUBLE_EQ(fractionOf(std::numeric_limits<double>::infinity()), 0.0);
}

}  // namespace
