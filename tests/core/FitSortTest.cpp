/*
 * Checks the ordering of fit table rows. CompareRows returns true when it decides a pair for a
 * column and stores -1 or 1 in result. It returns false and leaves result alone when the pair is
 * outside its rules, and text order then applies. On the Sample, Type and ID columns, names made
 * of a shared prefix and a nonzero number compare by number, and ties pass on to further columns.
 * Other columns compare the number at the start of the cell. sortRows orders fit numbers by
 * looking up their rows, and mergeSort sorts with an "is after" question, keeping tied items in
 * their given order.
 */
#include "core/FitSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using FitRows::Row;

// Cell positions, in the same order as the cells that FitRows produces.
enum {
  kNum = 0,
  kSample = 1,
  kType = 2,
  kId = 3,
  kMeasurement = 4,
  kCount = 5,
  kMad = 6,
  kArc = 7
};

// Every row gets the same measurement and count, so only the cells a test passes can decide an
// order.
Row row(long long number, const std::string& sample, const std::string& type = "L",
        const std::string& id = "   ", const std::string& mad = "1.0",
        const std::string& arc = "") {
  return {
      std::to_string(number), sample, type, id, " 10.0  20.0  30.0  40.0 A-C    ", "3", mad, arc};
}

// The comparison's answer, asserting that it applies.
int compare(const Row& a, const Row& b, int column) {
  // 7 is never a comparison answer, so an unchanged 7 shows that nothing was written.
  int result = 7;
  EXPECT_TRUE(FitSort::CompareRows(a, b, column, result));
  return result;
}

// The rows sorted by a column, as their Sample cells (or fit numbers when asked).
std::vector<std::string> sortedBy(const std::vector<Row>& rows, int column, bool descending = false,
                                  int show = kSample) {
  // sortRows works on fit numbers, so the rows are keyed by the number in cell 0 for the lookup
  // callback.
  std::map<long long, Row> byNumber;
  std::vector<long long> order;
  for (const Row& r : rows) {
    byNumber[std::stoll(r[0])] = r;
    order.push_back(std::stoll(r[0]));
  }
  FitSort::sortRows(
      order, [&](long long n) -> const Row& { return byNumber.at(n); }, column, descending);
  std::vector<std::string> out;
  for (long long n : order) out.push_back(byNumber.at(n)[static_cast<size_t>(show)]);
  return out;
}

}  // namespace

// ABC3, ABC12 and ABC7 share the prefix ABC, so the order is 3, 7, 12 and not the text order in
// which ABC12 would come first.
TEST(FitSort, NumberedSpecimensSortByTheirNumber) {
  EXPECT_EQ(sortedBy({row(1, "ABC3"), row(2, "ABC12"), row(3, "ABC7")}, kSample),
            (std::vector<std::string>{"ABC3", "ABC7", "ABC12"}));
  EXPECT_EQ(sortedBy({row(1, "ABC3"), row(2, "ABC12"), row(3, "ABC7")}, kSample, true),
            (std::vector<std::string>{"ABC12", "ABC7", "ABC3"}));
}

TEST(FitSort, NamesWithDifferentPrefixesFallBackToTextOrder) {
  // The prefixes AB1 and AB3 differ: the cells' text order puts AB12 first.
  int result = 7;
  EXPECT_FALSE(FitSort::CompareRows(row(1, "AB12"), row(2, "AB3"), kSample, result));
  // The unhandled pair leaves result untouched.
  EXPECT_EQ(result, 7);
  // In text order '1' comes before '3', so AB12 sorts first.
  EXPECT_EQ(sortedBy({row(1, "AB3"), row(2, "AB12")}, kSample),
            (std::vector<std::string>{"AB12", "AB3"}));
}

// A trailing 0, a trailing letter, or no digits at all does not give a numbered name, in either
// argument order.
TEST(FitSort, ANameWithoutANonZeroNumberIsNoNumberedPair) {
  int result = 7;
  for (const char* other : {"ABC0", "ABCx", "ABC"}) {
    EXPECT_FALSE(FitSort::CompareRows(row(1, other), row(2, "ABC5"), kSample, result)) << other;
    EXPECT_FALSE(FitSort::CompareRows(row(2, "ABC5"), row(1, other), kSample, result)) << other;
  }
  EXPECT_EQ(result, 7);
}

TEST(FitSort, SampleTiesGoOnToTypeThenIdentifier) {
  // Same number: the type decides, then the identifier; rows alike in all of them answer -1
  // both ways.
  EXPECT_EQ(compare(row(1, "ABC12", "P"), row(2, "ABC12", "L"), kSample), 1);
  EXPECT_EQ(compare(row(1, "ABC12", "L"), row(2, "ABC12", "P"), kSample), -1);
  EXPECT_EQ(compare(row(1, "ABC12", "L", "b"), row(2, "ABC12", "L", "a"), kSample), 1);
  // The letter after 12 does not decide here: the rows tie, and a tie answers -1 in both orders.
  EXPECT_EQ(compare(row(1, "ABC12a", "L", "a"), row(2, "ABC12b", "L", "a"), kSample), -1);
  EXPECT_EQ(compare(row(2, "ABC12b", "L", "a"), row(1, "ABC12a", "L", "a"), kSample), -1);
  // Prefixes are compared without regard to case.
  EXPECT_EQ(compare(row(1, "abc12"), row(2, "ABC3"), kSample), 1);
}

// Worked: C (3) comes before L, and L before P (1). Within L, identifier a comes before b (2).
// Within L/a, ABC9 comes before ABC10 by number, then the X1 rows, with the tie between 6 and 7
// settled by fit number.
TEST(FitSort, TypeColumnGroupsByTypeThenIdentifierSampleAndFitNumber) {
  const std::vector<Row> rows = {
      row(1, "X2", "P", "a"),    row(2, "X1", "L", "b"),   row(3, "X1", "C", "a"),
      row(4, "ABC10", "L", "a"), row(5, "ABC9", "L", "a"), row(6, "X1", "L", "a"),
      row(7, "X1", "L", "a"),
  };
  EXPECT_EQ(sortedBy(rows, kType, false, kNum),
            (std::vector<std::string>{"3", "5", "4", "6", "7", "2", "1"}));
}

// Identifier a/A comes first, ordered by type C (4), L (3), P (1). Identifier b (2) comes last.
TEST(FitSort, IdentifierColumnPutsTheIdentifierFirst) {
  const std::vector<Row> rows = {row(1, "X1", "P", "a"), row(2, "X1", "C", "b"),
                                 row(3, "X1", "L", "A"), row(4, "X1", "C", "a")};
  // IDs differing only in letter case are equal: "A" and "a" go on to the type.
  EXPECT_EQ(sortedBy(rows, kId, false, kNum), (std::vector<std::string>{"4", "3", "1", "2"}));
}

TEST(FitSort, TypeAndIdentifierSortNumberedNamesByNumber) {
  // Type and identifier tie, so the numbered samples decide: 12 > 7 gives 1.
  EXPECT_EQ(compare(row(1, "ABC12"), row(2, "ABC7"), kType), 1);
  EXPECT_EQ(compare(row(1, "ABC12"), row(2, "ABC7"), kId), 1);
  // Not a numbered pair: the whole names in text order.
  EXPECT_EQ(compare(row(1, "ABCx"), row(2, "ABC7"), kType), 1);
}

TEST(FitSort, OtherColumnsSortByTheNumberAtTheStartOfTheCell) {
  // The numbers 2 < 10 decide, where text order would put "10" before "2".
  EXPECT_EQ(compare(row(2, "A"), row(10, "A"), kNum), -1);
  EXPECT_EQ(compare(row(10, "A"), row(2, "A"), kNum), 1);
  EXPECT_EQ(compare(row(1, "A", "L", "", "12.5"), row(2, "A", "L", "", "9.0"), kMad), 1);
  // Ties answer -1 both ways.
  EXPECT_EQ(compare(row(1, "A", "L", "", "2.0"), row(2, "A", "L", "", "2.0"), kMad), -1);
  EXPECT_EQ(compare(row(2, "A", "L", "", "2.0"), row(1, "A", "L", "", "2.0"), kMad), -1);
  // An empty Arc cell counts as 0.
  EXPECT_EQ(compare(row(1, "A", "P", "", "1", "  12.3   40.0   10.0   50.0 "), row(2, "A"), kArc),
            1);
  Row a = row(1, "A");
  Row b = row(2, "A");
  // Leading blanks are skipped to reach 350.0 and 10.0, so the first number decides.
  a[kMeasurement] = " 350.0  20.0";
  b[kMeasurement] = "  10.0  20.0";
  EXPECT_EQ(compare(a, b, kMeasurement), 1);
}

TEST(FitSort, AColumnOutsideTheRowIsNotHandled) {
  int result = 7;
  // Columns 0 through 7 are handled; 8 and -1 give false and no result.
  EXPECT_FALSE(FitSort::CompareRows(row(1, "A"), row(2, "B"), 8, result));
  EXPECT_FALSE(FitSort::CompareRows(row(1, "A"), row(2, "B"), -1, result));
  EXPECT_EQ(result, 7);
  // sortsAfter answers false for a column it cannot compare, so such rows keep their place.
  EXPECT_FALSE(FitSort::sortsAfter(row(2, "B"), row(1, "A"), 8));
}

TEST(FitSort, MergeSortAgreesWithAStableSortWhateverTheTies) {
  // A question that answers false both ways for equal keys, as the handled comparison does.
  std::mt19937 gen(11);
  for (int trial = 0; trial < 200; ++trial) {
    // Sizes run from 0 to 36, and keys are drawn from a range of only 2 to 7 values, so ties are
    // frequent.
    const size_t n = static_cast<size_t>(trial % 37);
    std::uniform_int_distribution<int> key(0, 1 + trial % 6);
    // order holds the numbers 1..n and indexes keys directly, so keys needs n + 1 entries.
    std::vector<int> keys(n + 1);
    for (int& k : keys) k = key(gen);
    std::vector<long long> order(n);
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), gen);
    std::vector<long long> expected = order;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](long long a, long long b) { return keys[a] < keys[b]; });
    // The question is "a sorts after b", the reverse of the less-than used by stable_sort, and
    // equal keys answer false both ways. Agreement with stable_sort means ties keep their shuffled
    // order.
    FitSort::mergeSort(order, [&](long long a, long long b) { return keys[a] > keys[b]; });
    EXPECT_EQ(order, expected) << "trial " << trial;
  }
}

TEST(FitSort, MergeSortWithAQuestionThatNeverAnswersKeepsTheOrder) {
  std::vector<long long> order = {5, 3, 9, 1, 2};
  // A question that never says "after" moves nothing.
  FitSort::mergeSort(order, [](long long, long long) { return false; });
  EXPECT_EQ(order, (std::vector<long long>{5, 3, 9, 1, 2}));
  std::vector<long long> empty;
  // An empty vector is accepted.
  FitSort::mergeSort(empty, [](long long, long long) { return true; });
  EXPECT_TRUE(empty.empty());
}

TEST(FitSort, MergeSortEndsWithAnInconsistentQuestion) {
  // A question that contradicts itself still leaves every element once.
  std::vector<long long> order(100);
  std::iota(order.begin(), order.end(), 1);
  // An always-true question has no consistent order, so only the contents are checked, by sorting
  // them back to 1..100.
  FitSort::mergeSort(order, [](long long, long long) { return true; });
  std::vector<long long> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  std::vector<long long> expected(100);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(sorted, expected);
}
