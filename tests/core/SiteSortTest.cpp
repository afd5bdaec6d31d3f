// Ordering the site list by its column headings: numbered names by their number, other names
// as text, levels as numbers; every row kept whatever the order's cycles.

#include "core/SiteSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Only the name is set; the level is empty and the missing flag is false, so column 0 is the only
// column that can order these rows.
std::vector<Site::Row> rowsNamed(const std::vector<std::string>& names) {
  std::vector<Site::Row> rows;
  for (const std::string& n : names) rows.push_back({n, "", false});
  return rows;
}

// Rows are named S1, S2, ... in input order, so the names read back after a level sort show where
// each level went.
std::vector<Site::Row> rowsAtLevels(const std::vector<std::string>& levels) {
  std::vector<Site::Row> rows;
  for (std::size_t k = 0; k < levels.size(); ++k)
    rows.push_back({"S" + std::to_string(k + 1), levels[k], false});
  return rows;
}

std::vector<std::string> names(const std::vector<Site::Row>& rows) {
  std::vector<std::string> out;
  for (const Site::Row& r : rows) out.push_back(r.name);
  return out;
}

// The list is taken by value, so the caller's list is left unchanged; column 0 is the name column.
std::vector<std::string> sortedNames(std::vector<std::string> in, bool descending = false) {
  std::vector<Site::Row> rows = rowsNamed(in);
  SiteSort::sortRows(rows, 0, descending);
  return names(rows);
}

}  // namespace

TEST(SiteSort, NamesWithOnePrefixAndANumberSortByTheNumber) {
  struct Case {
    const char* rule;
    std::vector<std::string> in;
    std::vector<std::string> out;
  };
  // Two names are compared by number when they agree, case aside, on their first three characters
  // and neither remainder reads as 0. Otherwise they are compared as case-blind text: AB2 and AB10
  // differ at the third character, so '1' puts AB10 first, and ABC0 goes before ABC2 as text.
  const Case cases[] = {
      {"a shared prefix followed by numbers sorts numerically",
       {"ABC10", "ABC2", "ABC1"},
       {"ABC1", "ABC2", "ABC10"}},
      {"the prefix is compared without regard to case", {"abc10", "ABC9"}, {"ABC9", "abc10"}},
      {"names whose first three characters differ sort as text", {"AB2", "AB10"}, {"AB10", "AB2"}},
      {"a suffix that reads as 0 sorts as text against every name",
       {"ABCX", "ABC10", "ABC0", "ABC2"},
       {"ABC0", "ABC2", "ABC10", "ABCX"}},
      {"text order ignores case", {"b1", "A2", "c0"}, {"A2", "b1", "c0"}},
  };
  for (const Case& c : cases) EXPECT_EQ(sortedNames(c.in), c.out) << c.rule;
}

TEST(SiteSort, DescendingReversesTheOrderAndKeepsTies) {
  EXPECT_EQ(sortedNames({"ABC1", "ABC10", "ABC2"}, true),
            (std::vector<std::string>{"ABC10", "ABC2", "ABC1"}));
  // ABC5 and ABC05 are the same number: they stay in the order they stood, either way.
  EXPECT_EQ(sortedNames({"ABC05", "ABC1", "ABC5"}, false),
            (std::vector<std::string>{"ABC1", "ABC05", "ABC5"}));
  // Descending reverses the order between different numbers, but the tied pair keeps its input
  // order rather than swapping.
  EXPECT_EQ(sortedNames({"ABC05", "ABC1", "ABC5"}, true),
            (std::vector<std::string>{"ABC05", "ABC5", "ABC1"}));
}

TEST(SiteSort, TheComparisonAppliesOnlyToNumberedPairsOfNames) {
  int result = 7;
  // AB10 and AB2 differ within the first three characters, and ABC0's remainder reads as 0, so
  // neither pair is a numbered pair and both calls return false.
  EXPECT_FALSE(SiteSort::CompareRows({"AB10", ""}, {"AB2", ""}, 0, result));
  EXPECT_FALSE(SiteSort::CompareRows({"ABC0", ""}, {"ABC2", ""}, 0, result));
  EXPECT_EQ(result, 7) << "a comparison that does not apply leaves the result alone";
  // The result is -1 when the first row sorts before the second: 2 is below 10, even though
  // "ABC10" is below "ABC2" as text.
  ASSERT_TRUE(SiteSort::CompareRows({"ABC2", ""}, {"ABC10", ""}, 0, result));
  EXPECT_EQ(result, -1);
  // The remainders are read as decimals after a case-blind prefix match, so "2.0" and "2" are both
  // 2.
  ASSERT_TRUE(SiteSort::CompareRows({"ABC2.0", ""}, {"abc2", ""}, 0, result));
  EXPECT_EQ(result, 0) << "equal numbers are equal";
}

TEST(SiteSort, LevelsSortAsNumbersWithTextCountingAsZero) {
  // The levels read as 12.5, 3, 0, 0 and -2, so ascending gives S5 (-2), S3 and S4 (0), S2 (3),
  // then S1 (12.5).
  std::vector<Site::Row> rows = rowsAtLevels({"12.5", "3", "", "abc", "-2"});
  SiteSort::sortRows(rows, 1, false);
  // The blank and the text level are both 0 and keep their order between -2 and 3.
  EXPECT_EQ(names(rows), (std::vector<std::string>{"S5", "S3", "S4", "S2", "S1"}));
  int result = 7;
  ASSERT_TRUE(SiteSort::CompareRows({"A", ""}, {"B", "abc"}, 1, result));
  EXPECT_EQ(result, 0);
  // Only the leading number of "9.5 m" is read, so 10 against 9.5 gives 1.
  ASSERT_TRUE(SiteSort::CompareRows({"A", "10"}, {"B", "9.5 m"}, 1, result));
  EXPECT_EQ(result, 1);
}

TEST(SiteSort, ACyclicNameOrderStillEndsWithEveryRowKept) {
  // ABC00.1 < ABC.5 by number, ABC.5 < ABC0 as text, ABC0 < ABC00.1 as text.
  EXPECT_TRUE(SiteSort::sortsAfter({"ABC.5", ""}, {"ABC00.1", ""}, 0));
  EXPECT_TRUE(SiteSort::sortsAfter({"ABC0", ""}, {"ABC.5", ""}, 0));
  EXPECT_TRUE(SiteSort::sortsAfter({"ABC00.1", ""}, {"ABC0", ""}, 0));

  // Each cyclic name appears twice and X once, giving 7!/(2·2·2) = 630 distinct arrangements, each
  // sorted in both directions.
  std::vector<std::string> cycle = {"ABC0", "ABC.5", "ABC00.1", "ABC0", "ABC.5", "ABC00.1", "X"};
  for (bool descending : {false, true}) {
    std::vector<std::string> in = cycle;
    // next_permutation steps from the smallest arrangement upward and stops after the largest, so
    // starting sorted makes it visit every arrangement.
    std::sort(in.begin(), in.end());
    do {
      std::vector<std::string> out = sortedNames(in, descending);
      // Both lists are sorted as plain strings before comparing, so the test ignores the order the
      // cycle produces and checks only that the same names come back.
      std::vector<std::string> a = out, b = in;
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      ASSERT_EQ(a, b) << "every row is kept, none doubled";
    } while (std::next_permutation(in.begin(), in.end()));
  }
}

TEST(SiteSort, SortingMovesWholeRows) {
  // The second row's empty level and true missing flag must travel with its name, which shows rows
  // move as a whole.
  std::vector<Site::Row> rows = {{"ABC10", "5", false}, {"ABC2", "", true}};
  SiteSort::sortRows(rows, 0, false);
  EXPECT_EQ(rows[0].name, "ABC2");
  EXPECT_EQ(rows[0].level, "");
  EXPECT_TRUE(rows[0].missing);
  EXPECT_EQ(rows[1].level, "5");
  // An empty list gives an empty order.
  EXPECT_EQ(SiteSort::sortedOrder(std::vector<Site::Row>{}, 0, false).size(), 0u);
}
