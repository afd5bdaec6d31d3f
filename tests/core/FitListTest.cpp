/*
 * Checks FitList, which numbers its fits from 1 in the order they were appended. Any number
 * outside 1..numLSQ() makes fit, fitRecord and remove throw std::out_of_range and leaves the list
 * as it was. A fit appended by value is copied into the list. One appended through a shared_ptr
 * stays shared, so changes made through the pointer or through the list are seen by both.
 */
#include "core/FitList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Sets only the sample name and On, the two members these tests read back.
LSQStep fitNamed(const char* name, long long on) {
  LSQStep f;
  f.sample = name;
  f.On = on;
  return f;
}

}  // namespace

TEST(FitList, NewListIsEmptyWithoutSite) {
  const FitList list;
  EXPECT_EQ(list.numLSQ(), 0);
  EXPECT_TRUE(list.name.empty());
  EXPECT_FALSE(list.hasSite);
  // Even number 1 is out of range on an empty list.
  EXPECT_THROW(list.fit(1), std::out_of_range);
}

TEST(FitList, FitsKeepListOrderFromOne) {
  FitList list;
  // append returns the number the new fit gets, which is the count after appending.
  EXPECT_EQ(list.append(fitNamed("A1", 2)), 1);
  EXPECT_EQ(list.append(fitNamed("B2", 0)), 2);
  EXPECT_EQ(list.append(fitNamed("C3", 1)), 3);
  ASSERT_EQ(list.numLSQ(), 3);
  EXPECT_EQ(list.fit(1).sample, "A1");
  EXPECT_EQ(list.fit(2).sample, "B2");
  EXPECT_EQ(list.fit(3).sample, "C3");
  EXPECT_EQ(list.fit(2).On, 0);
}

TEST(FitList, IndexOutsideTheListThrows) {
  FitList list;
  list.append(fitNamed("A1", 2));
  // 1LL << 40 is far past the end, so a large index must not wrap around into range.
  for (long long k : {0LL, -1LL, 2LL, 1LL << 40}) {
    EXPECT_THROW(list.fit(k), std::out_of_range) << k;
    EXPECT_THROW(list.fitRecord(k), std::out_of_range) << k;
    EXPECT_THROW(list.remove(k), std::out_of_range) << k;
  }
  EXPECT_EQ(list.numLSQ(), 1);
}

TEST(FitList, AppendedCopyIsIndependentOfTheOriginal) {
  LSQStep f = fitNamed("A1", 1);
  FitList list;
  list.append(f);
  f.On = 2;
  EXPECT_EQ(list.fit(1).On, 1);
}

TEST(FitList, SharedRecordIsTheFitItself) {
  auto record = std::make_shared<LSQStep>(fitNamed("A1", 1));
  FitList list;
  list.append(record);
  record->On = 2;  // a window changes the state of the fit it shows
  EXPECT_EQ(list.fit(1).On, 2);
  list.fit(1).On = 0;
  EXPECT_EQ(record->On, 0);
  EXPECT_EQ(list.fitRecord(1), record);
}

TEST(FitList, NoRecordIsRefused) {
  FitList list;
  // An empty pointer is refused with invalid_argument rather than stored.
  EXPECT_THROW(list.append(std::shared_ptr<LSQStep>()), std::invalid_argument);
  EXPECT_EQ(list.numLSQ(), 0);
}

TEST(FitList, RemoveMovesLaterFitsUp) {
  FitList list;
  list.append(fitNamed("A1", 2));
  list.append(fitNamed("B2", 2));
  list.append(fitNamed("C3", 2));
  // Removing number 2 shifts C3 from 3 to 2, so numbers name positions, not fits.
  list.remove(2);
  ASSERT_EQ(list.numLSQ(), 2);
  EXPECT_EQ(list.fit(1).sample, "A1");
  EXPECT_EQ(list.fit(2).sample, "C3");
  list.clear();
  EXPECT_EQ(list.numLSQ(), 0);
}
