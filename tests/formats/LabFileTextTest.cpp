/*
 * Tests the text helpers used for fixed-column lab files: fitting a number into a field width,
 * rounding a whole number only when it is too long, replacing the columns of one field inside a
 * line, splitting a file into lines that keep the empty ones, and trimming and case-blind
 * comparison. Each table-driven test prints its inputs when an expectation fails.
 */
#include "core/NumberText.h"
#include "formats/LabFileText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using testsupport::TempDir;
using testsupport::writeFile;

namespace {

TEST(LabFileText, FitDecimalsKeepsWhatFits) {
  struct Case {
    double value;
    long long width;
    const char* expected;
  } cases[] = {
      {45, 5, "45"},
      {12.5, 5, "12.5"},
      {-12.25, 6, "-12.25"},
      {123.456789, 6, "123.46"},
      {123.456789, 5, "123.5"},
      {359.96, 5, "360"},  // rounds up into fewer digits
      {-89.999, 6, "-90"},
      {-0.004, 5, "-.004"},
      {-0.0004, 3, "0"},  // rounds to nothing: a plain 0, not "-" or "-0"
      {0.29999878, 5, ".3"},
      {1.5e-5, 5, "0"},
      {270.2999877929688, 5, "270.3"},  // the digits a single-precision value brings along
      {123456.7, 6, "123457"},
      {1234567.8, 5, "1234568"},  // a whole number wider than the field stays whole
  };
  for (const auto& c : cases) {
    std::string text = LabFileText::fitDecimals(c.value, c.width);
    EXPECT_EQ(text, c.expected) << c.value << " in " << c.width;
    // Every result must read back within 0.5 of the value, the most that rounding to a whole
    // number can lose.
    EXPECT_NEAR(NumberText::val(text), c.value, 0.5) << c.value;
  }
}

// Text that fits the width is returned as given; longer text is replaced by the value rounded half
// away from zero, so 45.5 gives 46 and -2.5 gives -3, and -0.25 gives 0 with no sign.
TEST(LabFileText, FitWholeRoundsOnlyWhatIsTooLong) {
  EXPECT_EQ(LabFileText::fitWhole("45", 45, 2), "45");
  EXPECT_EQ(LabFileText::fitWhole("45.5", 45.5, 2), "46");
  EXPECT_EQ(LabFileText::fitWhole("210.5", 210.5, 3), "211");
  EXPECT_EQ(LabFileText::fitWhole("-2.5", -2.5, 2), "-3");
  EXPECT_EQ(LabFileText::fitWhole("-.25", -0.25, 2), "0");
  EXPECT_EQ(LabFileText::fitWhole("30.25", 30.25, 5), "30.25");
  EXPECT_EQ(LabFileText::fitWhole("100", 100, 2), "100");  // never cut
}

// Columns are counted from 1, so first 3 with width 4 replaces characters 3 to 6; the text need
// not match the width, and the line's length changes by their difference.
TEST(LabFileText, PatchColumnsReplacesOnlyTheField) {
  struct Case {
    const char* line;
    long long first, width;
    const char* text;
    const char* expected;
  } cases[] = {
      {"abcdefghij", 3, 4, "WXYZ", "abWXYZghij"},
      {"abcdefghij", 1, 2, "Q", "Qcdefghij"},        // a shorter text shortens the line
      {"abcdefghij", 9, 4, "WXYZ", "abcdefghWXYZ"},  // the field runs past the end
      {"abc", 6, 3, "XYZ", "abc  XYZ"},              // filled with blanks up to the field
      {"abcdefghij", 3, 2, "WXYZ", "abWXYZefghij"},  // a wider text lengthens the line
      {"", 1, 3, "XYZ", "XYZ"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    LabFileText::patchColumns(line, c.first, c.width, c.text);
    EXPECT_EQ(line, c.expected) << c.line << " " << c.first;
  }
}

// LF, CRLF and a lone CR each end a line, a final line ending adds no empty line, and a missing
// file throws std::system_error instead of giving an empty list.
TEST(LabFileText, RawLinesKeepEmptyLines) {
  TempDir dir;
  struct Case {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\rb\r", {"a", "", "b"}},
      {"\n", {""}},
      {"", {}},
  };
  for (const auto& c : cases) {
    writeFile(dir / "f", c.bytes);
    EXPECT_EQ(LabFileText::readRawLines(dir / "f"), c.lines) << c.bytes;
  }
  EXPECT_THROW(LabFileText::readRawLines(dir / "none"), std::system_error);
}

// trimRight keeps the leading blanks, and sameIgnoringCase fails on a length difference even when
// one string begins with the other.
TEST(LabFileText, TrimAndCompare) {
  EXPECT_EQ(LabFileText::trimRight("  ab  "), "  ab");
  EXPECT_EQ(LabFileText::trim("  a b  "), "a b");
  EXPECT_EQ(LabFileText::trim("    "), "");
  EXPECT_TRUE(LabFileText::sameIgnoringCase("Ab 1", "aB 1"));
  EXPECT_FALSE(LabFileText::sameIgnoringCase("Ab 1", "Ab 12"));
}

}  // namespace
