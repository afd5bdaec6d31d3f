/*
 * Checks that demagStep::rebuildText writes a step as one 84-column fixed-width line and that
 * rebuildStep reads such a line back into the step's values. The expected text pins each field's
 * columns, rounding and cutting, and later cases check that the decimal points and the line width
 * stay fixed for any value. cuttext is checked to give the same text as rebuildText. Parsing is
 * checked to leave other fields alone, to read short, blank or noisy lines as zeros, and to never
 * fail.
 */
#include "core/demagStep.h"

#include <gtest/gtest.h>

#include <string>

namespace {

demagStep exampleStep() {
  demagStep s;
  s.id = "AF 10";
  s.geoDec = 176.44;
  s.geoInc = -79.3;
  s.strDec = 5;
  s.strInc = -0.04;
  s.moment = 6.43e-3;
  s.errs = 0.7;
  s.coreDec = 359.96;
  s.coreInc = 14.3;
  // The expected line shows the three errors written as the value times 100000, so 20 * 0.00001
  // appears as "20.00000".
  s.stdErrX = 20 * 0.00001;
  s.stdErrY = 1 * 0.00001;
  s.stdErrZ = 0.1 * 0.00001;
  return s;
}

TEST(StepLine, EightyFourColumnsExactly) {
  demagStep s = exampleStep();
  s.rebuildText();
  const std::string expected =
      "AF 10 "      // 1-6 identifier
      " 176.4"      // 7-12 geographic declination
      " -79.3"      // 13-18
      "   5.0"      // 19-24 tilt-corrected
      "   -.0"      // 25-30 the sign follows the value before rounding
      " 6.43E-03"   // 31-39 moment
      "    .7"      // 40-45 error angle
      " 360.0"      // 46-51 core declination, 359.96 rounded
      "  14.3"      // 52-57
      " 20.00000"   // 58-66 the ninth character of 20.000000 is cut, not rounded
      " 1.000000"   // 67-75
      "  .100000";  // 76-84
  EXPECT_EQ(s.text, expected);
  ASSERT_EQ(s.text.size(), 84u);
  // Columns 11, 17, 23 and 29 are the decimal points of the four direction fields; subtracting one
  // turns a column into a string index.
  for (size_t column : {11u, 17u, 23u, 29u}) EXPECT_EQ(s.text[column - 1], '.') << column;
}

TEST(StepLine, PointsStayInTheirColumnsForEveryDirection) {
  // The list includes values whose rounding adds a digit (99.95 to 100.0, 359.96 to 360.0),
  // negatives that need a sign column, and 999.9, which fills the field.
  for (double d : {0.0, 0.04, -0.04, 5.0, -5.0, 99.95, -99.95, 359.96, 360.0, -89.99, 999.9}) {
    demagStep s;
    s.id = "X";
    s.geoDec = s.geoInc = s.strDec = s.strInc = d;
    s.rebuildText();
    ASSERT_EQ(s.text.size(), 84u) << d;
    for (size_t column : {11u, 17u, 23u, 29u}) EXPECT_EQ(s.text[column - 1], '.') << d;
  }
}

TEST(StepLine, ZeroStepAndLongIdentifiers) {
  demagStep s;
  s.id = "NRM";
  s.rebuildText();
  ASSERT_EQ(s.text.size(), 84u);
  // A short identifier is padded on the right with blanks to six columns.
  EXPECT_EQ(s.text.substr(0, 6), "NRM   ");
  // Index 30 is column 31, the start of the nine-column moment field; a zero moment still prints
  // in exponent form.
  EXPECT_EQ(s.text.substr(30, 9), " 0.00E+00");

  // An identifier longer than six characters keeps only its first six.
  s.id = "AF1000mT";
  s.rebuildText();
  EXPECT_EQ(s.text.substr(0, 6), "AF1000");
  EXPECT_EQ(s.text.size(), 84u);

  // Extreme values never widen the line: fields keep their last characters.
  s.moment = -1.5e-123;
  s.errs = 12345.6;
  s.geoDec = -12345.6;
  s.stdErrX = 1e6;
  s.rebuildText();
  EXPECT_EQ(s.text.size(), 84u);
}

TEST(StepLine, NegativeInclinationKeepsItsSignBeforeTheDigits) {
  demagStep s;
  s.geoInc = -2.7;
  s.rebuildText();
  // substr(12, 6) is columns 13 to 18, the geographic inclination, with the minus sign directly
  // before the digits.
  EXPECT_EQ(s.text.substr(12, 6), "  -2.7");
}

TEST(StepLine, CuttextIsRebuildText) {
  // The loop takes each step by copy, and t is a second copy, so both methods start from the same
  // values.
  for (demagStep s : {demagStep(), exampleStep()}) {
    demagStep t = s;
    s.rebuildText();
    t.cuttext();
    EXPECT_EQ(s.text, t.text);
  }
}

TEST(StepLine, ParsingGivesBackTheValuesToTheMasks) {
  demagStep s = exampleStep();
  s.rebuildText();
  demagStep r;
  r.text = s.text;
  // On and J are set to values that are not their defaults, which shows rebuildStep leaves them
  // untouched.
  r.On = 2;
  r.J = 7;
  r.rebuildStep();
  // The identifier comes back as all six raw columns, trailing blank included.
  EXPECT_EQ(r.id, "AF 10 ");
  EXPECT_DOUBLE_EQ(r.geoDec, 176.4);
  EXPECT_DOUBLE_EQ(r.geoInc, -79.3);
  EXPECT_DOUBLE_EQ(r.strDec, 5.0);
  EXPECT_DOUBLE_EQ(r.strInc, 0.0);
  EXPECT_DOUBLE_EQ(r.moment, 6.43e-3);
  EXPECT_DOUBLE_EQ(r.errs, 0.7);
  // Parsing returns what the line holds, so the written 360.0 comes back, not the original 359.96.
  EXPECT_DOUBLE_EQ(r.coreDec, 360.0);
  EXPECT_DOUBLE_EQ(r.coreInc, 14.3);
  // The written "20.00000" is divided back by 100000.
  EXPECT_NEAR(r.stdErrX, 20e-5, 1e-15);
  EXPECT_NEAR(r.stdErrY, 1e-5, 1e-15);
  EXPECT_NEAR(r.stdErrZ, 1e-6, 1e-15);
  EXPECT_EQ(r.On, 2);  // state and instrument fields are not the line's
  EXPECT_EQ(r.J, 7);
}

TEST(StepLine, ParsingShortAndBlankLines) {
  demagStep s = exampleStep();
  s.rebuildText();
  demagStep r;
  // The line is cut after column 57, so the three error fields are missing; setting them to 5
  // first shows that missing fields are reset to 0 rather than kept.
  r.text = s.text.substr(0, 57);
  r.stdErrX = r.stdErrY = r.stdErrZ = 5;
  r.rebuildStep();
  EXPECT_EQ(r.stdErrX, 0.0);
  EXPECT_EQ(r.stdErrY, 0.0);
  EXPECT_EQ(r.stdErrZ, 0.0);
  EXPECT_DOUBLE_EQ(r.coreInc, 14.3);

  // Blank direction columns read as 0: nothing is computed from another frame.
  r.text = "NRM   " + std::string(24, ' ') + s.text.substr(30);
  r.rebuildStep();
  EXPECT_EQ(r.geoDec, 0.0);
  EXPECT_EQ(r.strInc, 0.0);
  EXPECT_DOUBLE_EQ(r.coreDec, 360.0);

  // A line shorter than the identifier field gives an identifier of only what is there.
  r.text = "AB";
  r.rebuildStep();
  EXPECT_EQ(r.id, "AB");
  EXPECT_EQ(r.moment, 0.0);

  // A ten-column moment with the error angle from column 41.
  r.text = "NRM    265.7 -02.7 265.7 -02.7 1.234E-05 12.5";
  r.rebuildStep();
  EXPECT_DOUBLE_EQ(r.moment, 1.234e-5);
  EXPECT_DOUBLE_EQ(r.errs, 12.5);
}

TEST(StepLine, ParsingNoiseNeverFails) {
  demagStep r;
  // The length 13 is given explicitly so that the leading NUL does not end the string.
  r.text = std::string("\0\xff\x01garbage\r\n", 13) + std::string(500, 'x');
  r.rebuildStep();
  // Even from noise, the identifier is always six columns long.
  EXPECT_EQ(r.id.size(), 6u);
  EXPECT_EQ(r.geoDec, 0.0);
}

}  // namespace
