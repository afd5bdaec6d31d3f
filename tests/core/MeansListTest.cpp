/*
 * Checks the row model behind a list of means: each row holds three lines, a selected flag and a
 * style made of a symbol plus lower and upper colours. The styles of added rows follow a hue rule,
 * checked by turning their RGB colours back into hue, saturation and value. Rows read from a file
 * follow a second rule and leave the change flag clear. Edits to symbols, colours or rows set that
 * flag, while selection and styles read with a record do not. A request for a row or symbol out of
 * range returns false and changes nothing, and with no rows, row 0 stands for a placeholder whose
 * style passes to the first mean added.
 */
#include "core/MeansList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// The three lines of one mean, tagged so that a row that has moved can be told from another.
std::array<std::string, 3> linesOf(const std::string& tag) {
  return {tag + " geographic", tag + " tilt-corrected", tag + " locality"};
}

// Hue (fraction of a turn), saturation and value of a colour, to check the hue rule of rows
// against the colours it gives.
struct Hsv {
  // h runs from 0 up to 1 as a fraction of a turn; s and v run from 0 to 1.
  double h, s, v;
};

// The usual RGB to HSV conversion: the hue is found in sixths of a turn from whichever component
// is largest, then divided by 6. Example: (0, 255, 0) has g largest and d = 1, so h = (0 - 0) / 1
// + 2 = 2, which is 2/6 of a turn.
Hsv hsvOf(RGBColor c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  const double d = mx - mn;
  double h = 0.0;
  if (d > 0) {
    // Adding 6 before fmod keeps the hue non-negative where g < b, in the sixth between magenta
    // and red.
    if (mx == r)
      h = std::fmod((g - b) / d + 6.0, 6.0);
    else if (mx == g)
      h = (b - r) / d + 2.0;
    else
      h = (r - g) / d + 4.0;
  }
  // Saturation stays 0 for black, where mx is 0 and d / mx would divide by zero.
  return {h / 6.0, mx > 0 ? d / mx : 0.0, mx};
}

// One step of 255 in a component moves the hue by at most this much at these saturations.
constexpr double kHueTolerance = 0.004;
// One step of an 8-bit component, the smallest change that rounding to 0..255 can make.
constexpr double kComponentTolerance = 1.0 / 255.0;

void expectHsv(RGBColor c, double h, double s, double v, const std::string& what) {
  const Hsv got = hsvOf(c);
  EXPECT_NEAR(got.h, h, kHueTolerance) << what;
  // Saturation is a ratio of two rounded components, so it gets twice the tolerance.
  EXPECT_NEAR(got.s, s, 2 * kComponentTolerance) << what;
  EXPECT_NEAR(got.v, v, kComponentTolerance) << what;
}

// newTitle compares titles without regard to case and only as whole titles: "Means 1" and "MEANS
// 3" take 1 and 3, so 2 is the smallest free number.
TEST(MeansListTitle, TakesTheSmallestNumberNoOpenWindowHas) {
  EXPECT_EQ(MeansList::newTitle({}), "Means 1");
  EXPECT_EQ(MeansList::newTitle({"Means 1", "MEANS 3"}), "Means 2");
  EXPECT_EQ(MeansList::newTitle({"means 1", "Means 2", "mEaNs 3"}), "Means 4");
  // Only a whole title blocks a number.
  EXPECT_EQ(MeansList::newTitle({"Means 10", "Means 1 copy", "site.LSQ"}), "Means 1");
}

TEST(MeansListRows, AddedRowsCycleTheSymbolsWithTheirOwnHues) {
  MeansList list;
  // Nine rows are enough to pass symbol 6 and come round to symbol 0 again at row 7.
  for (int k = 0; k < 9; ++k) list.addMean(linesOf("m" + std::to_string(k)));
  ASSERT_EQ(list.numMeans(), 9u);

  // The first mean keeps the placeholder's look: "Filled square", black on both hemispheres.
  EXPECT_STREQ(MeansList::symbolNames[list.row(0).style.symbol], "Filled square");
  EXPECT_EQ(list.row(0).style.lower, RGBColor(0, 0, 0));
  EXPECT_EQ(list.row(0).style.upper, RGBColor(0, 0, 0));

  // Row r of n = r + 1 rows: symbol r modulo 7, hue frac(n / 7.15), lower s 1.0, upper s 0.6,
  // both v 0.9.
  EXPECT_STREQ(MeansList::symbolNames[list.row(1).style.symbol], "Filled circle");
  // Checks the arithmetic of the rule itself: 2 / 7.15 = 0.2797.
  EXPECT_NEAR(2.0 / 7.15, 0.280, 0.0005);
  expectHsv(list.row(1).style.lower, 2.0 / 7.15, 1.0, 0.9, "row 1 lower");
  expectHsv(list.row(1).style.upper, 2.0 / 7.15, 0.6, 0.9, "row 1 upper");
  EXPECT_STREQ(MeansList::symbolNames[list.row(7).style.symbol], "Filled square");
  // Row 7: n = 8 and 8 / 7.15 = 1.119, whose fraction 0.119 is the hue; 7 % 7 = 0 brings back the
  // first symbol.
  expectHsv(list.row(7).style.lower, 8.0 / 7.15 - 1.0, 1.0, 0.9, "row 7 lower");
  // Row 0 is left out because it keeps the placeholder's black look rather than following the hue
  // rule.
  for (std::size_t r = 1; r < list.numMeans(); ++r) {
    EXPECT_EQ(list.row(r).style.symbol, static_cast<int>(r % 7)) << "row " << r;
    const double hue = std::fmod((r + 1) / 7.15, 1.0);
    expectHsv(list.row(r).style.lower, hue, 1.0, 0.9, "lower of row " + std::to_string(r));
    expectHsv(list.row(r).style.upper, hue, 0.6, 0.9, "upper of row " + std::to_string(r));
  }
  EXPECT_TRUE(list.hasChanged());
  // Adding rows leaves every one of them unselected.
  EXPECT_TRUE(list.selectedRows().empty());
}

TEST(MeansListRows, ReadRowsUseTheReadersHuesAndLeaveTheListUnchanged) {
  MeansList list;
  // addReadMean styles rows with 6.15 in place of 7.15, an upper saturation of 0.4 and a value of
  // 0.8, and leaves the change flag clear.
  for (int k = 0; k < 5; ++k) list.addReadMean(linesOf("r" + std::to_string(k)));
  EXPECT_FALSE(list.hasChanged());
  // Row 0 of read rows takes the default style.
  EXPECT_EQ(list.row(0).style, MeanStyle{});
  for (std::size_t r = 1; r < list.numMeans(); ++r) {
    EXPECT_EQ(list.row(r).style.symbol, static_cast<int>(r % 7));
    const double hue = std::fmod((r + 1) / 6.15, 1.0);
    expectHsv(list.row(r).style.lower, hue, 1.0, 0.9, "lower of row " + std::to_string(r));
    expectHsv(list.row(r).style.upper, hue, 0.4, 0.8, "upper of row " + std::to_string(r));
  }
  // A mean added after five read rows continues the count: n = 6, "Up triangle".
  list.addMean(linesOf("added"));
  EXPECT_STREQ(MeansList::symbolNames[list.row(5).style.symbol], "Up triangle");
  // Hue 6 / 7.15 = 0.839: the rule for added rows counts all six rows, the read ones included.
  expectHsv(list.row(5).style.lower, 6.0 / 7.15, 1.0, 0.9, "added after reading");
  EXPECT_TRUE(list.hasChanged());
}

TEST(MeansListRows, SymbolColourAndCutChangesMarkTheList) {
  MeansList list;
  list.addReadMean(linesOf("a"));
  list.addReadMean(linesOf("b"));

  EXPECT_TRUE(list.toggleSelected(1));
  EXPECT_TRUE(list.setSelected(0, true));
  EXPECT_FALSE(list.hasChanged()) << "selecting is no change";
  // A full style set by setStyle, as when read with a record, is stored without marking the list.
  EXPECT_TRUE(list.setStyle(1, {3, {1, 2, 3}, {4, 5, 6}}));
  EXPECT_FALSE(list.hasChanged()) << "a style read with a record is no change";

  // Symbol, colour and cut edits each set the flag, so the flag is cleared between them to see
  // each one alone.
  EXPECT_TRUE(list.setSymbol(1, 3));
  EXPECT_TRUE(list.hasChanged());
  list.setChanged(false);
  EXPECT_TRUE(list.setUpperColor(0, {9, 9, 9}));
  EXPECT_TRUE(list.hasChanged());
  list.setChanged(false);
  EXPECT_TRUE(list.setLowerColor(0, {8, 8, 8}));
  EXPECT_TRUE(list.hasChanged());
  EXPECT_EQ(list.row(0).style.upper, RGBColor(9, 9, 9));
  EXPECT_EQ(list.row(0).style.lower, RGBColor(8, 8, 8));

  list.setChanged(false);
  EXPECT_TRUE(list.removeRow(0));
  EXPECT_TRUE(list.hasChanged()) << "a cut mean is gone from the file only once it is saved";
}

TEST(MeansListRows, RowsThatAreNotThereAreRefused) {
  MeansList list;
  list.addMean(linesOf("a"));
  list.setChanged(false);
  // With one mean, row 1 does not exist; each refusal returns false and leaves both the flag and
  // row 0 as they were.
  EXPECT_FALSE(list.setSymbol(1, 2));
  EXPECT_FALSE(list.setSymbol(0, 7)) << "seven symbols, 0 to 6";
  EXPECT_FALSE(list.setSymbol(0, -1));
  EXPECT_FALSE(list.setUpperColor(5, {}));
  EXPECT_FALSE(list.setLowerColor(5, {}));
  EXPECT_FALSE(list.setStyle(1, {}));
  EXPECT_FALSE(list.setSelected(1, true));
  EXPECT_FALSE(list.toggleSelected(1));
  EXPECT_FALSE(list.removeRow(1));
  EXPECT_FALSE(list.hasChanged());
  EXPECT_EQ(list.row(0).style, MeanStyle{});
}

TEST(MeansListRows, SetStyleBringsTheSymbolIntoRange) {
  MeansList list;
  list.addReadMean(linesOf("a"));
  // An out-of-range symbol is wrapped into 0..6 modulo 7: 9 gives 2 and -1 gives 6.
  list.setStyle(0, {9, {}, {}});
  EXPECT_EQ(list.row(0).style.symbol, 2);
  list.setStyle(0, {-1, {}, {}});
  EXPECT_EQ(list.row(0).style.symbol, 6);
}

TEST(MeansListRows, ThePlaceholderStyleGoesToTheFirstMean) {
  MeansList list;
  // With no means, row 0 is the placeholder: it can be styled but not selected.
  EXPECT_FALSE(list.setSelected(0, true)) << "the placeholder cannot be selected";
  EXPECT_TRUE(list.setSymbol(0, 3));
  EXPECT_TRUE(list.setLowerColor(0, {10, 20, 30}));
  EXPECT_TRUE(list.hasChanged());
  EXPECT_EQ(list.numMeans(), 0u);
  list.addMean(linesOf("first"));
  // Symbol 3 is "Star": the placeholder's symbol and colour have become the first mean's.
  EXPECT_STREQ(MeansList::symbolNames[list.row(0).style.symbol], "Star");
  EXPECT_EQ(list.row(0).style.lower, RGBColor(10, 20, 30));
}

TEST(MeansListRows, CutRowsCloseUpAndAnEmptiedListStartsAgainAtRowZero) {
  MeansList list;
  for (int k = 0; k < 4; ++k) list.addMean(linesOf("m" + std::to_string(k)));
  list.setSelected(1, true);
  list.setSelected(3, true);
  const MeanStyle styleOf3 = list.row(3).style;

  // Removing row 1 moves rows 2 and 3 up one place, each with its lines, selection and style.
  ASSERT_TRUE(list.removeRow(1));
  ASSERT_EQ(list.numMeans(), 3u);
  EXPECT_EQ(list.row(1).lines, linesOf("m2"));
  EXPECT_EQ(list.row(2).lines, linesOf("m3")) << "the old row 3 is row 2";
  EXPECT_TRUE(list.row(2).selected);
  EXPECT_EQ(list.row(2).style, styleOf3);
  EXPECT_EQ(list.selectedRows(), std::vector<std::size_t>{2});

  // Row 0 gets a symbol that is not the default; emptying the list still leaves the placeholder at
  // the default style, so nothing of the removed rows carries over.
  list.setSymbol(0, 4);
  while (!list.empty()) list.removeRow(0);
  EXPECT_EQ(list.placeholderStyle(), MeanStyle{});
  list.addMean(linesOf("again"));
  EXPECT_EQ(list.numMeans(), 1u);
  EXPECT_EQ(list.row(0).lines, linesOf("again"));
  EXPECT_EQ(list.row(0).style, MeanStyle{}) << "a new row 0 as in a new list";
}

}  // namespace
