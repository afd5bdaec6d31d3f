// The plot symbols of a fit list: the symbol of a fit type, "Reset all" and a shape given to
// the selected fits.

#include "core/FitSymbols.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a fit with just a type, an On state and a starting symbol; every other field keeps the
// LSQStep default. In these tests On 2 is selected, 1 shown and 0 hidden.
LSQStep fit(const char* type, long long on, long long symbol) {
  LSQStep f;
  f.FitType = type;
  f.On = on;
  f.symbol = symbol;
  return f;
}

// Fit numbers run from 1 to numLSQ(), so the result holds one symbol per fit in list order.
std::vector<long long> symbols(const FitList& list) {
  std::vector<long long> out;
  for (long long n = 1; n <= list.numLSQ(); ++n) out.push_back(list.fit(n).symbol);
  return out;
}

}  // namespace

// A symbol of std::nullopt means symbolOfType gives no symbol and the fit keeps the one it has.
TEST(FitSymbols, EachTypeHasItsSymbolAndOtherTypesNone) {
  struct Case {
    const char* type;
    std::optional<long long> symbol;
    const char* rule;
  } cases[] = {
      {"L", 0, "a line is a filled square"},
      {"P", 1, "a plane is a filled circle"},
      {"C", 1, "a circle is a filled circle"},
      {"l", 0, "letter case is ignored"},
      {"c", 1, "letter case is ignored"},
      {"D", std::nullopt, "a direction on a circle keeps its own"},
      {"", std::nullopt, "a fit without a type keeps its own"},
      {"LP", std::nullopt, "the whole type is compared"},
  };
  // Each failure prints the rule of its case, so a broken row names itself.
  for (const Case& c : cases) EXPECT_EQ(FitSymbols::symbolOfType(c.type), c.symbol) << c.rule;
}

TEST(FitSymbols, ResetAllGoesByTypeWhateverTheStateAndLeavesOtherTypes) {
  FitList list;
  list.append(fit("L", 0, 5));  // hidden line
  list.append(fit("P", 2, 7));  // selected plane
  list.append(fit("C", 1, 3));  // shown circle
  list.append(fit("D", 2, 6));  // selected "D": keeps its symbol
  // resetAll ignores On. The hidden line goes from 5 to 0, the selected plane from 7 to 1 and the
  // shown circle from 3 to 1, while the selected "D" keeps 6.
  FitSymbols::resetAll(list);
  EXPECT_EQ(symbols(list), (std::vector<long long>{0, 1, 1, 6}));
}

TEST(FitSymbols, AShapeGoesToTheSelectedFitsOnly) {
  FitList list;
  list.append(fit("L", 2, 0));
  list.append(fit("P", 1, 1));
  list.append(fit("L", 0, 0));
  list.append(fit("D", 2, 1));
  // Only the fits at On 2 take shape 3: the first line and the "D". The shown plane keeps 1 and
  // the hidden line keeps 0.
  FitSymbols::setSelected(list, 3);
  EXPECT_EQ(symbols(list), (std::vector<long long>{3, 1, 0, 3})) << "selected fits of any type";
  // Only the eight shapes are symbols.
  for (long long outside : {-1LL, FitSymbols::kShapes}) {
    // -1 lies just below the shapes and kShapes just above them. Either value leaves every symbol
    // as the previous call left it.
    FitSymbols::setSelected(list, outside);
    EXPECT_EQ(symbols(list), (std::vector<long long>{3, 1, 0, 3})) << outside;
  }
}

TEST(FitSymbols, NoSelectedFitChangesNoSymbol) {
  FitList list;
  list.append(fit("L", 1, 4));
  list.append(fit("P", 0, 2));
  // Shape 7 is in range, yet with no fit at On 2 nothing changes.
  FitSymbols::setSelected(list, 7);
  EXPECT_EQ(symbols(list), (std::vector<long long>{4, 2}));
}
