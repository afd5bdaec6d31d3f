#include "formats/FieldNumberText.h"

#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct FitCase {
  double value;
  int width;
  const char* expected;
};

TEST(FieldNumberText, PlainDecimalsAndFittingTextsStayAsTheyAre) {
  // Plain decimals are left for the field writer to cut: cutting keeps their magnitude.
  const FitCase cases[] = {
      {123.456, 6, "123.456"}, {-12.345, 6, "-12.345"}, {245, 6, "245"},
      {0.00012, 4, "0.00012"}, {1e-05, 5, "1e-05"},     {300, 5, "300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FieldNumberText::fit(c.value, NumberText::str(c.value), c.width), c.expected);
  }
}

TEST(FieldNumberText, ExponentFormsKeepTheirMagnitudeWithinTheWidth) {
  const double values[] = {1.5e-05,  -1.5e-05, 1.234567e-07, 2.5e20, -7.77e-09,
                           9.99e-05, 3.3e-12,  1e-30,        6.02e23};
  for (double v : values) {
    for (int width = 4; width <= 11; ++width) {
      SCOPED_TRACE(std::to_string(v) + " in " + std::to_string(width));
      const std::string text = FieldNumberText::fit(v, NumberText::str(v), width);
      ASSERT_LE(static_cast<int>(text.size()), width) << text;
      const double back = NumberText::val(text);
      if (text == "0") {
        // Only when even the shortest exponent form does not fit.
        EXPECT_GT(NumberText::format(v, "-#e+").size(), static_cast<std::size_t>(width));
        continue;
      }
      ASSERT_NE(back, 0.0) << text;
      EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
      // Same decade, give or take the rounding of the mantissa to one digit.
      EXPECT_LT(std::fabs(std::log10(std::fabs(back)) - std::log10(std::fabs(v))), 0.5) << text;
    }
  }
}

TEST(FieldNumberText, TheSixByteDirectionFieldKeepsAFiveSignificantExample) {
  // The case the cut would get wrong: "1.5e-05" cut to six bytes reads as 1.5.
  EXPECT_EQ(FieldNumberText::fit(1.5e-05, "1.5e-05", 6), "1.5e-5");
  EXPECT_EQ(FieldNumberText::fit(-1.5e-05, "-1.5e-05", 6), "-2e-5");
}

TEST(FieldNumberText, NothingFitsGivesTheNearestFieldValue) {
  EXPECT_EQ(FieldNumberText::fit(1e-300, NumberText::str(1e-300), 4), "0");
  EXPECT_EQ(FieldNumberText::fit(-1e-300, NumberText::str(-1e-300), 5), "0");
  EXPECT_EQ(FieldNumberText::fit(2.5e200, NumberText::str(2.5e200), 4), "9999");
  EXPECT_EQ(FieldNumberText::fit(-2.5e200, NumberText::str(-2.5e200), 4), "-999");
}

}  // namespace
