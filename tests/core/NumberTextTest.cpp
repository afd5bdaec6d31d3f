/*
 * Checks the helpers that read and write the numbers of the files' columns. val reads the longest
 * number at the start of a text, to the nearest double, and gives 0 where there is no number;
 * numberLength gives the length of that number. format writes a value through a mask of digit
 * places, sign places, sections and literals, given either as text or as a parsed Mask. str writes
 * a short decimal text, and exact adds digits where that text would not read back. FixedColumns
 * cuts, tests and aligns ranges of columns counted from 1, and treats whatever lies past a line's
 * end as blank.
 */
#include "core/FixedColumns.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

using NumberText::format;
using NumberText::str;
using NumberText::val;

// Only spaces are skipped in front: a tab gives 0, as do words, a lone sign or point, "inf", "nan"
// and hexadecimal. An exponent without digits is left off, so "2e+" reads 2, and a value too small
// for a double reads as 0.
TEST(NumberTextVal, TakesTheLongestNumberAtTheStart) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"235.5", 235.5},
      {"   -12.3xyz", -12.3},
      {"+4", 4.0},
      {".5", 0.5},
      {"-.25", -0.25},
      {"5.", 5.0},
      {"1.234e-05", 1.234e-5},
      {"1.5E+3abc", 1500},
      {"2e", 2.0},
      {"2e+", 2.0},
      {"3.0.1", 3.0},
      {"7-8", 7.0},
      {"", 0.0},
      {"   ", 0.0},
      {"abc", 0.0},
      {"-", 0.0},
      {".", 0.0},
      {"inf", 0.0},
      {"nan", 0.0},
      {"0x1A", 0.0},
      {"1e-400", 0.0},
      {"\t5", 0.0},
      {"12 34", 12.0},
      {"5.92e-007", 5.92e-7},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.expected) << '"' << c.text << '"';
  // 1e400 exceeds the largest double, so val gives an infinity rather than 0.
  EXPECT_TRUE(std::isinf(val("1e400")));
}

// The length is that of the very number val reads, so that a text is one whole number exactly
// when its length is the text's.
TEST(NumberTextVal, TheLengthOfTheNumberAtTheStart) {
  // Example: "   -12.3xyz" has 3 blanks and the 5 characters of -12.3, giving a length of 8.
  struct Case {
    const char* rule;
    const char* text;
    std::size_t length;
  } cases[] = {
      {"a whole number", "235.5", 5},
      {"leading blanks count, what follows the number does not", "   -12.3xyz", 8},
      {"an exponent belongs to the number", "1.234e-05", 9},
      {"an exponent without digits does not", "2e+", 1},
      {"a second point ends the number", "3.0.1", 3},
      {"no digit, no number", "-.", 0},
      {"a word is no number", "hargrave", 0},
      {"a date is a number followed by more", "2015-09-19", 4},
      {"nothing", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText::numberLength(c.text), c.length) << c.rule;
    // Reading only the prefix of that length must give the same value as reading the whole text.
    if (c.length > 0) {
      EXPECT_EQ(val(std::string_view(c.text).substr(0, c.length)), val(c.text)) << c.rule;
    }
  }
}

// Mask places: '#' is an optional digit, '0' a required one and '-' a place for a minus. With
// digits after the point the integer zero is dropped, so 0.5 with "###.0" gives ".5", while an
// integer-only mask still writes 0 for 0.4.
TEST(NumberTextFormat, MasksOfTheFilesAndReports) {
  // Rounding is half away from zero, and 2.675 gives 2.68 although its double lies just below
  // 2.675. "E+00" writes a signed two-digit exponent, "e+" only the digits needed, and ".###"
  // drops trailing zeros.
  struct Case {
    double value;
    const char* mask;
    const char* expected;
  } cases[] = {
      // one decimal, sign only for negative values, no leading zero
      {235.46, "-###.0", "235.5"},
      {-12.34, "-###.0", "-12.3"},
      {0.5, "###.0", ".5"},
      {0.04, "-###.0", ".0"},
      {-0.04, "-###.0", "-.0"},      // the sign follows the value before rounding
      {1234.56, "###.0", "1234.6"},  // integer digits beyond the places are all shown
      {0.25, "-##.0", ".3"},         // half away from zero
      {-0.25, "-##.0", "-.3"},
      {2.675, "###.00", "2.68"},
      {30.0, "-###.#", "30."},  // the point is written even with no digit after it
      {30.04, "-###.#", "30."},
      {30.06, "-###.#", "30.1"},
      {-7.0, "-##.#", "-7."},
      {45.0, "###.", "45."},
      {5.0, "##", "5"},
      {12.6, "##", "13"},
      {0.0, "0", "0"},
      {0.4, "#", "0"},
      {7.0, "#", "7"},
      {123.0, "###", "123"},
      {0.123456, "#.000000", ".123456"},
      {1.0, "#.000000", "1.000000"},
      {12.345, "##.##", "12.35"},
      {12.3, "##.##", "12.3"},
      {-3.14159, "-###.##", "-3.14"},
      {99.995, "###.00", "100.00"},
      {-0.004, "-###.00", "-.00"},
      {1234.5, "####.#", "1234.5"},
      {12.0, "####.0", "12.0"},
      // exponent masks
      {12345.0, "#.00E+00", "1.23E+04"},
      {0.000123456, "#.00E+00", "1.23E-04"},
      {0.0, "#.00E+00", "0.00E+00"},
      {9.999, "#.00E+00", "1.00E+01"},
      {1.2345e-5, "-#.###e+", "1.235e-5"},  // ".###": trailing zeros dropped
      {-410.0, "-#.###e+", "-4.1e+2"},
      {1.0e-12, "#.00E+", "1.00E-12"},
      {3.5e3, "#.00E+", "3.50E+3"},
      // two sections and literals
      {12.34, " ##.0;-##.0", " 12.3"},
      {-12.34, " ##.0;-##.0", "-12.3"},
      {-12.34, "-##.0\\\xB0", "-12.3\xB0"},
      {5.0, "+##", "+5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(format(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
}

// A Mask parsed once must format every value exactly as the mask text does, across sections,
// escapes, the empty mask and a lone ';'.
TEST(NumberTextFormat, AMaskReadOnceFormatsAsItsText) {
  // The masks of the files and reports, with sections, literals and escapes.
  const char* masks[] = {
      "-###.0",      "###.0",     "#.00E+00",  "#.000000", "-#.###e+", "##", "###.",
      " ##.0;-##.0", "#.#;(#.#)", "\\;##;\\;", "0.0e-0",   "+##.0%",   "",   ";"};
  const double values[] = {0.0,    -0.0,    0.04,    -0.04,    0.5,   2.675,    -12.345,
                           99.995, 1234.56, 5.92e-7, -6.02e23, 1e300, 1.0 / 3.0};
  for (const char* m : masks) {
    const NumberText::Mask mask(m);
    for (double v : values) EXPECT_EQ(format(v, mask), format(v, m)) << v << " with " << m;
  }
  // With two sections the second serves negative values, and its parentheses stand as literals
  // around the digits: -5 gives "(5.)".
  EXPECT_EQ(format(-5.0, NumberText::Mask("#.#;(#.#)")), "(5.)");
  EXPECT_EQ(format(7.0, NumberText::Mask("\\;##")), ";7") << "an escaped ; is a literal";
}

// Each text must read as the double nearest its decimal value, compared exactly. Example:
// 9007199254740993 lies midway between 2^53 and 2^53 + 2, so it goes to 2^53, whose last bit is
// even.
TEST(NumberTextVal, EveryDecimalTextReadsAsItsNearestDouble) {
  struct Case {
    const char* text;
    double expected;
    const char* rule;
  } cases[] = {
      {"0.1", 0.1, "a short decimal"},
      {"5.92e-007", 5.92e-7, "a short decimal with a power of ten"},
      {"123456789012345", 123456789012345.0, "fifteen digits are exact"},
      {"9007199254740993", 9007199254740992.0, "a tie beyond 53 bits goes to the even double"},
      {"0.1000000000000000055511151231257827", 0.1, "more digits than a double holds"},
      {"1e23", 1e23, "a power of ten beyond the exact ones"},
      {"4.9e-324", 4.9e-324, "the smallest subnormal"},
      {"1.7976931348623157e308", 1.7976931348623157e308, "the largest double"},
      {"000000000000000000001.5", 1.5, "leading zeros are not digits of the value"},
      {"0e999", 0.0, "zero whatever the power of ten"},
  };
  for (const Case& c : cases) EXPECT_EQ(val(c.text), c.expected) << c.text << ": " << c.rule;
}

// Short decimals are read by a quicker path than long ones; at the edges of that path (how many
// significant digits, how large a power of ten) both must give the value the full conversion
// of the standard library gives.
TEST(NumberTextVal, TheQuickReadingOfShortDecimalsAgreesWithTheFullConversion) {
  struct Case {
    const char* text;
    const char* rule;
  } cases[] = {
      {"123456789012345", "fifteen significant digits: the quick path"},
      {"1234567890123456", "sixteen: the full conversion"},
      {"999999999999999", "the largest fifteen-digit value"},
      {"1.0000000000000000", "trailing zeros after the point count as digits"},
      {"000.000123456789012345", "zeros before the first digit do not count"},
      {"9e22", "the largest exact power of ten"},
      {"9e23", "one power more"},
      {"999999999999999e22", "fifteen digits times the largest exact power"},
      {"1234e-22", "the smallest exact power of ten"},
      {"1234e-23", "one power less"},
      {"0.0000000000000000000001234", "a power below the exact ones written out"},
      {"1.5e-0022", "an exponent with leading zeros"},
      {"2.2250738585072014e-308", "the smallest normal double"},
      {"123456789012345678901234567890", "thirty digits"},
      {"8.589973e9", "a value whose quick product must round once"},
      {"0.3", "a fraction with no exact double"},
  };
  for (const Case& c : cases) {
    const std::string_view text = c.text;
    // The value std::from_chars reads is what each case is checked against; every text here is a
    // valid decimal.
    double full = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), full);
    EXPECT_EQ(val(text), full) << c.text << ": " << c.rule;
    // The negative must come out as the exact negation, so the sign plays no part in the rounding.
    EXPECT_EQ(val("-" + std::string(text)), -full) << c.text << " negative: " << c.rule;
  }
}

// Without a '-' place, a negative value still writes its minus in front.
TEST(NumberTextFormat, NegativeValueWithoutSignPlaceKeepsItsSign) {
  EXPECT_EQ(format(-12.34, "###.0"), "-12.3");
  EXPECT_EQ(format(-0.5, "#.00E+00"), "-5.00E-01");
}

// str writes in the %g manner: 0.1 + 0.2 shows as "0.3", trailing zeros go, and 1e-4 stays fixed
// while 1e-5 becomes "1e-05".
TEST(NumberTextStr, PlainDecimalTextReadsBack) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {30.0, "30"},    {235.5, "235.5"},    {-12.25, "-12.25"},         {0.0, "0"},
      {-0.0, "0"},     {0.1 + 0.2, "0.3"},  {1.5e-5, "1.5e-05"},        {1e-4, "0.0001"},
      {1e-5, "1e-05"}, {2.5e20, "2.5e+20"}, {123456789.0, "123456789"}, {-0.5, "-0.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(str(c.value), c.expected) << c.value;
  // Longer values must read back to within a relative 1e-14, since a short text cannot hold every
  // bit.
  for (double v : {235.123456789, -1.0 / 3.0, 6.02e23, 1.0e-7, 98765.4321})
    EXPECT_NEAR(val(str(v)), v, std::fabs(v) * 1e-14) << str(v);
}

// A float is written from its own single-precision digits, so 12.3f gives "12.3" and not the
// digits its double would show.
TEST(NumberTextStr, SinglePrecisionUsesItsOwnDigits) {
  EXPECT_EQ(str(12.3f), "12.3");
  EXPECT_EQ(str(-45.0f), "-45");
  EXPECT_EQ(str(42), "42");
}

// exact keeps str's text where reading it back gives the same double.
TEST(NumberTextExact, KeepsTheDefaultTextWhereItReadsBack) {
  EXPECT_EQ(NumberText::exact(120.0), "120");
  EXPECT_EQ(NumberText::exact(57.1), "57.1");
  EXPECT_EQ(NumberText::exact(-10.0), "-10");
  EXPECT_EQ(NumberText::exact(1e-5), "1e-05");
}

TEST(NumberTextExact, TakesTheDigitsTheDefaultTextWouldLose) {
  // Fifteen digits make 0.1 + 0.2 "0.3", which reads back as another number.
  for (double v : {0.1 + 0.2, 1.0 + 2.220446049250313e-16, 235.12345678901234, -1.0 / 3.0}) {
    // Each of these values needs more digits than str gives; exact's text must read back exactly
    // and so differs from str's.
    std::string text = NumberText::exact(v);
    EXPECT_EQ(val(text), v) << text;
    EXPECT_NE(str(v), text);
  }
}

// Columns count from 1 and mid stays within the line: a start past the end gives "", a width
// reaching past the end stops there, a start before 1 loses those columns from the width, and a
// negative width gives nothing.
TEST(FixedColumns, CutsWithinTheLineOnly) {
  EXPECT_EQ(FixedColumns::mid("ABCDEFG", 3, 2), "CD");
  EXPECT_EQ(FixedColumns::mid("ABCDEFG", 6, 5), "FG");
  EXPECT_EQ(FixedColumns::mid("ABC", 10, 5), "");
  EXPECT_EQ(FixedColumns::mid("ABC", 0, 2), "A");
  EXPECT_EQ(FixedColumns::mid("ABC", 2, -1), "");
  EXPECT_EQ(FixedColumns::mid("", 1, 4), "");
  // A width of the largest long long still gives the whole line.
  EXPECT_EQ(FixedColumns::mid("ABC", 1, std::numeric_limits<long long>::max()), "ABC");
  // from cuts from a column to the end of the line, or gives "" past the end.
  EXPECT_EQ(FixedColumns::from("ABCDE", 4), "DE");
  EXPECT_EQ(FixedColumns::from("ABCDE", 9), "");
}

TEST(FixedColumns, AViewCutsTheSameColumnsAsACopy) {
  const std::string line = "AF 100 180.3  67.6";
  // Starts before, at, inside and past the line, with widths from negative to wider than the line.
  for (long long first : {-2LL, 0LL, 1LL, 7LL, 18LL, 19LL, 40LL})
    for (long long width : {-1LL, 0LL, 1LL, 6LL, 30LL})
      EXPECT_EQ(FixedColumns::midView(line, first, width), FixedColumns::mid(line, first, width))
          << first << " " << width;
}

// Blank columns are how the files say "no value": what a short line lacks counts as blank.
TEST(FixedColumns, BlankColumnsAsFarAsTheLineReaches) {
  EXPECT_TRUE(FixedColumns::blank("NRM         1.0", 4, 6)) << "blanks between fields";
  EXPECT_FALSE(FixedColumns::blank("NRM         1.0", 4, 10)) << "a digit in the last column";
  EXPECT_TRUE(FixedColumns::blank("NRM   ", 4, 10)) << "the line ends inside the columns";
  EXPECT_TRUE(FixedColumns::blank("NRM", 10, 4)) << "the line ends before them";
  EXPECT_FALSE(FixedColumns::blank("NRM", 0, 2)) << "columns before 1 count from 1";
}

// blankFreeNumber drops every blank within the columns and reads the rest as a number: "1 2.5"
// becomes "12.5", "- 12.5" becomes -12.5.
TEST(FixedColumns, ANumberIsReadWithTheBlanksInItsColumnsLeftOut) {
  struct Case {
    const char* line;
    long long first, width;
    double expected;
    const char* rule;
  } cases[] = {
      {"   180.3", 1, 8, 180.3, "blanks in front"},
      {"1 2.5   ", 1, 8, 12.5, "a blank inside joins the digits"},
      {"- 12.5", 1, 6, -12.5, "a blank between sign and digits"},
      {"6.43E-03  ", 1, 10, 6.43e-3, "an exponent"},
      {" 1.2 E- 05", 1, 10, 1.2e-5, "blanks inside the exponent"},
      {"AF 100 180.3", 7, 6, 180.3, "columns within a longer line"},
      {"AF 100 18", 7, 6, 18.0, "a short line gives what it has"},
      {"AF 100", 7, 6, 0.0, "columns past the end read as blanks"},
      {"  x1", 1, 4, 0.0, "a text that is no number"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FixedColumns::blankFreeNumber(c.line, c.first, c.width), c.expected) << c.rule;
  // A field wider than any of the files' reads the same way.
  const std::string wide = std::string(40, ' ') + "1 234" + std::string(40, ' ');
  // A field of 85 columns, 40 blanks, "1 234" and 40 blanks, reads as 1234.
  EXPECT_EQ(FixedColumns::blankFreeNumber(wide, 1, static_cast<long long>(wide.size())), 1234.0);
}

TEST(FixedColumns, AlignsAndKeepsTheRightEnd) {
  // rightAlign pads on the left, and when the text is too long it keeps its right end: "1234.56"
  // in 6 columns gives "234.56"; leftAlign pads on the right and cuts from the right.
  EXPECT_EQ(FixedColumns::rightAlign("12.5", 6), "  12.5");
  EXPECT_EQ(FixedColumns::rightAlign("1234.56", 6), "234.56");
  EXPECT_EQ(FixedColumns::leftAlign("AB", 4), "AB  ");
  EXPECT_EQ(FixedColumns::leftAlign("ABCDEF", 4), "ABCD");
  EXPECT_EQ(FixedColumns::rightAlign("x", 0), "");
}
