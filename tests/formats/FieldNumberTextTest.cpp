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
  // Plain decimals whose cut keeps their whole digits and a significant digit are left for the
  // field writer to cut: cutting keeps their magnitude.
  const FitCase cases[] = {
      {123.456, 6, "123.456"}, {-12.345, 6, "-12.345"},       {245, 6, "245"},
      {0.0015, 5, "0.0015"},   {0.00123, 5, "0.00123"},       {1e-05, 5, "1e-05"},
      {300, 5, "300"},         {10.2040816, 5, "10.2040816"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FieldNumberText::fit(c.value, NumberText::str(c.value), c.width), c.expected);
  }
}

TEST(FieldNumberText, PlainDecimalsWhoseCutWouldChangeTheirMagnitudeTakeAnExponent) {
  const FitCase cases[] = {
      // The cut would keep no significant digit ("0.000", "0.00" read as 0).
      {0.0001, 5, "1e-4"},
      {0.00012, 4, "1e-4"},
      {0.0005, 4, "5e-4"},
      {-0.0005, 5, "-5e-4"},
      {0.00098, 5, "1e-3"},
      {0.0015, 4, "2e-3"},
      // The cut would drop whole digits ("12345" for 123456).
      {123456, 5, "1.2e5"},
      {-123456, 6, "-1.2e5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.width));
    EXPECT_EQ(FieldNumberText::fit(c.value, NumberText::str(c.value), c.width), c.expected);
  }
}

TEST(FieldNumberText, AValueWrittenToAFieldStaysWhenWrittenAgain) {
  // What a field holds, read back and written to the same field, reads back as the same value:
  // repeated saves never drift (0.0001 once went to "0.000", then 0).
  const double values[] = {9.8e-05, 0.0001, 0.00012, 0.0005, 0.00098, 0.0015, 123456, 1e-05};
  for (double v : values) {
    for (int width = 4; width <= 6; ++width) {
      SCOPED_TRACE(std::to_string(v) + " in " + std::to_string(width));
      const std::string once =
          FieldNumberText::fit(v, NumberText::str(v), width).substr(0, std::size_t(width));
      const double back = NumberText::val(once);
      ASSERT_NE(back, 0.0) << once;
      const std::string again =
          FieldNumberText::fit(back, NumberText::str(back), width).substr(0, std::size_t(width));
      EXPECT_EQ(NumberText::val(again), back) << once << " then " << again;
    }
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
