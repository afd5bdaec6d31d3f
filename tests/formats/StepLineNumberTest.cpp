/*
 * Checks that StepLineNumber::read gives, for each field a step line can hold, the very same
 * double that FixedColumns::blankFreeNumber gives for those columns. One test walks hand-picked
 * cases: signs, exponents, inner blanks, empty and short fields, stray characters and overflow.
 * The other generates every direction the writer's masks can print and a spread of moments and
 * standard errors, then compares each one. Both tests go through expectAsBlankFree, which compares
 * bit patterns rather than values.
 */
#include "formats/StepLineNumber.h"

#include "core/FixedColumns.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The same double, bit for bit: a -0.0 read as 0.0 would change the sign a line writes.
bool sameBits(double a, double b) {
  // memcmp over the object bytes is used instead of ==, which treats 0.0 and -0.0 as equal and
  // never finds a NaN equal to itself.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every field is read as the general reading of a blank-free field reads it.
void expectAsBlankFree(const std::string& line, long long first, long long width) {
  // first is a 1-based column: after the six-character prefix "ID    " a field starts at column 7.
  const double general = FixedColumns::blankFreeNumber(line, first, width);
  const double read = StepLineNumber::read(line, first, width);
  EXPECT_TRUE(sameBits(read, general))
      << "\"" << line << "\" " << first << "+" << width << ": " << read << " vs " << general;
}

TEST(StepLineNumber, ReadsEveryFieldAsItsBlankFreeText) {
  // columns is the raw field text put after the prefix; rule only names the case in the trace.
  struct Case {
    const char* columns;
    const char* rule;
  } cases[] = {
      {" 351.3", "a direction as the writer writes it"},
      {" -12.0", "a negative direction"},
      {"  -0.0", "minus zero keeps its sign"},
      {"   0.0", "zero"},
      {"5.92E-07", "a moment with its exponent"},
      {"5.92e-007", "a three-digit exponent"},
      {"1.00E+00", "an exponent with a plus sign"},
      {" 1.2 E- 05", "blanks inside a number are left out"},
      {"- 12.5", "a blank between sign and digits"},
      {"+7.5", "a plus sign"},
      {"  .5", "no digit before the point"},
      {"  5.", "no digit after the point"},
      {"007.25", "leading zeros are not significant"},
      {"0.000001", "a small standard error"},
      {"20.00000", "a cut standard error"},
      {"      ", "a blank field is 0"},
      {"", "a field past the end of a short line is 0"},
      {"-", "a sign alone is 0"},
      {".", "a point alone is 0"},
      {"12.3.4", "a second point ends the number"},
      {"12a", "a letter ends the number"},
      {"1e", "an exponent without digits is not one"},
      {"1e+", "an exponent sign without digits is not one"},
      {"1e1234", "an exponent of four digits"},
      {"1e-30", "a power of ten beyond the exact ones"},
      {"1234567890123456", "sixteen significant digits"},
      {"0.1234567890123456789", "more digits than a double holds"},
      {"1e400", "too large a number"},
      {"NaN", "no number at all"},
      {"\t12", "a tab is no blank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const std::string line = std::string("ID    ") + c.columns;
    // The width is the field's own length, so the empty case asks for zero columns starting just
    // past the line's end.
    expectAsBlankFree(line, 7, static_cast<long long>(std::strlen(c.columns)));
  }
}

// Builds 7201 direction values in two masks each, plus moments and cut standard errors over 21
// decades, all right-aligned as the writer would put them.
TEST(StepLineNumber, ReadsEveryNumberOfTheWritersMasksAsItsBlankFreeText) {
  // Every direction and error angle the line's masks can write, and moments and standard errors
  // over the decades a laboratory measures, each right-aligned in its field as the writer puts it.
  std::vector<std::string> fields;
  // Tenths run from -3600 to 3600, so every direction from -360.0 to 360.0 is printed with both
  // the signed and the unsigned mask, in six columns.
  for (int tenths = -3600; tenths <= 3600; ++tenths) {
    fields.push_back(FixedColumns::rightAlign(NumberText::format(tenths / 10.0, "-###.0"), 6));
    fields.push_back(FixedColumns::rightAlign(NumberText::format(tenths / 10.0, "###.0"), 6));
  }
  for (int exponent = -15; exponent <= 5; ++exponent)
    for (int mantissa = 100; mantissa <= 999; mantissa += 7) {
      const double v = mantissa / 100.0 * std::pow(10.0, exponent);
      fields.push_back(FixedColumns::rightAlign(NumberText::format(v, "#.00E+00"), 9));
      // The standard error takes the value times 100000 with six decimals, cut to eight
      // characters; 5.0 gives "500000.000000", cut to "500000.0".
      fields.push_back(
          FixedColumns::rightAlign(NumberText::format(v * 100000, "#.000000").substr(0, 8), 9));
    }
  // A width of 9 also covers the six-wide direction fields, so those reads run past the line's
  // end, and both readers must treat that alike.
  for (const std::string& f : fields) expectAsBlankFree("ID    " + f, 7, 9);
}

}  // namespace
