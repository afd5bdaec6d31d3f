/*
 * Checks the small holder types and the sort index built on them. Each holder starts with a count
 * of 0 and one placeholder at index 0, so real entries are numbered from 1. LSQArray::append
 * stores shared pointers, returns the new count and throws invalid_argument on null. LocDemagLevel
 * shares step objects with whoever else holds them. Utilities::OrderDoubleArray returns, in
 * ascending order of value, the 1-based positions of the first number values, and throws
 * out_of_range when number exceeds what the array stores.
 */
#include "core/DoubleArray.h"
#include "core/IntArray.h"
#include "core/LSQArray.h"
#include "core/LocDemagLevel.h"
#include "core/SortIndex.h"
#include "core/StrArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(Holders, FreshHoldersHoldOnlyTheEmptyIndexZero) {
  StrArray s;
  EXPECT_EQ(s.number, 0);
  EXPECT_EQ(s.text, std::vector<std::string>{""});
  IntArray i;
  EXPECT_EQ(i.number, 0);
  EXPECT_EQ(i.ints, std::vector<long long>{0});
  DoubleArray d;
  EXPECT_EQ(d.number, 0);
  EXPECT_EQ(d.doub, std::vector<double>{0.0});
  LSQArray l;
  EXPECT_EQ(l.number, 0);
  ASSERT_EQ(l.Measure.size(), 1u);
  EXPECT_EQ(l.Measure[0], nullptr);
  LocDemagLevel level;
  EXPECT_TRUE(level.ID.empty());
  EXPECT_TRUE(level.type.empty());
  EXPECT_EQ(level.level, 0.0);
  ASSERT_EQ(level.SampleSteps.size(), 1u);
  EXPECT_EQ(level.SampleSteps[0], nullptr);
}

// Fit records are defined by the fitting code; the holder only keeps references to them, so
// identity is all that is tested here (the pointers are never dereferenced).
std::shared_ptr<LSQStep> opaqueFit(const std::shared_ptr<int>& owner) {
  // The aliasing constructor shares the ownership of owner, so the returned pointer keeps the int
  // alive and raises its use count.
  return std::shared_ptr<LSQStep>(owner, reinterpret_cast<LSQStep*>(owner.get()));
}

TEST(Holders, LSQArrayAppendKeepsTheSameObjects) {
  auto a = std::make_shared<int>(1);
  auto b = std::make_shared<int>(2);
  LSQArray l;
  EXPECT_EQ(l.append(opaqueFit(a)), 1);
  EXPECT_EQ(l.append(opaqueFit(b)), 2);
  EXPECT_EQ(l.number, 2);
  ASSERT_EQ(l.Measure.size(), 3u);
  EXPECT_EQ(l.Measure[1].get(), reinterpret_cast<LSQStep*>(a.get()));
  EXPECT_EQ(l.Measure[2].get(), reinterpret_cast<LSQStep*>(b.get()));
  // The holder keeps its fits alive.
  EXPECT_EQ(a.use_count(), 2);
  // A null fit throws and leaves the count at 2.
  EXPECT_THROW(l.append(nullptr), std::invalid_argument);
  EXPECT_EQ(l.number, 2);
}

TEST(Holders, LevelsShareStepsWithTheirSpecimens) {
  auto step = std::make_shared<demagStep>();
  LocDemagLevel level;
  level.SampleSteps.push_back(step);
  // The change made through the test's own pointer shows through the level, because both hold the
  // same object.
  step->On = 2;
  EXPECT_EQ(level.SampleSteps[1]->On, 2);
}

// The values go after the default placeholder at index 0, so value k sits at doub[k], and number
// is set to the value count.
DoubleArray valuesOf(const std::vector<double>& v) {
  DoubleArray d;
  for (double x : v) d.doub.push_back(x);
  d.number = static_cast<long long>(v.size());
  return d;
}

// Indexes are 1-based positions. For {3, 1, 2}, the 1 at position 2 comes first, then the 2 at
// position 3, then the 3 at position 1. Equal values such as {7, 7, 7} come out as {2, 3, 1}, not
// in input order.
TEST(SortIndex, HeapsortOrderIncludingTies) {
  struct Case {
    std::vector<double> values;
    std::vector<long long> index;
  } cases[] = {
      {{}, {}},
      {{5}, {1}},
      {{2, 1}, {2, 1}},
      {{3, 1, 2}, {2, 3, 1}},
      {{4, 3, 2, 1, 0}, {5, 4, 3, 2, 1}},
      {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
      {{2, 1, 2}, {2, 3, 1}},
      {{7, 7, 7}, {2, 3, 1}},
      {{7, 7, 7, 7}, {2, 3, 4, 1}},
      {{2, 2, 1, 1}, {4, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    DoubleArray d = valuesOf(c.values);
    IntArray r = Utilities::OrderDoubleArray(d);
    EXPECT_EQ(r.number, static_cast<long long>(c.values.size()));
    // The result keeps the placeholder 0 in front of the positions.
    std::vector<long long> expected{0};
    expected.insert(expected.end(), c.index.begin(), c.index.end());
    EXPECT_EQ(r.ints, expected);
    EXPECT_EQ(d.doub.size(), c.values.size() + 1);  // the argument is not changed
  }
}

TEST(SortIndex, SortsALongerArray) {
  std::vector<double> v;
  // Since 37 and 101 share no factor, 200 steps cover every residue and repeat many of them, so
  // the array holds ties.
  for (int i = 0; i < 200; ++i) v.push_back(static_cast<double>((i * 37) % 101) - 50.5);
  DoubleArray d = valuesOf(v);
  IntArray r = Utilities::OrderDoubleArray(d);
  ASSERT_EQ(r.ints.size(), 201u);
  // Only the order of the values is checked, not which of two equal values comes first.
  for (size_t k = 2; k <= 200; ++k) EXPECT_LE(d.doub[r.ints[k - 1]], d.doub[r.ints[k]]);
}

TEST(SortIndex, ReadsOnlyUpToNumber) {
  DoubleArray d = valuesOf({3, 1, 2, -100});
  // With number at 3, the -100 at position 4 is never read, even though it is the smallest value.
  d.number = 3;
  EXPECT_EQ(Utilities::OrderDoubleArray(d).ints, (std::vector<long long>{0, 2, 3, 1}));
  d.number = 10;  // more than the array holds
  EXPECT_THROW(Utilities::OrderDoubleArray(d), std::out_of_range);
}

}  // namespace
