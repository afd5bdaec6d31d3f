#include "core/BinghamTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <vector>

using Utilities::bingham_IK1;
using Utilities::bingham_IK2;
using Utilities::BinghamTable;

namespace {

constexpr int kRows = BinghamTable::kRows;
constexpr int kColumns = BinghamTable::kColumns;

// Nothing is set up: the tables are complete before any code runs.
class BinghamTables : public ::testing::Test {};

bool filledIK1(int i, int j) {
  return i >= 1 && i <= j && i + 2 * j <= 50;
}
bool filledIK2(int i, int j) {
  return i <= j && j >= 1 && i + 2 * j <= 49;
}

// The look-up of the Bingham statistics inside the tables: bilinear between the four cells
// around (t1, t2), indices lowered to 15 and 23 at the top, as −0.001 × the weighted sum.
double interpolate(const BinghamTable& table, double t1, double t2) {
  long long i = static_cast<long long>(std::floor(100 * t1 / 2));
  long long j = static_cast<long long>(std::floor(100 * t2 / 2));
  if (i > 15) i = 15;
  if (j > 23) j = 23;
  const double r0 = (0.02 * (i + 1) - t1) / 0.02, r1 = (t1 - 0.02 * i) / 0.02;
  const double c0 = (0.02 * (j + 1) - t2) / 0.02, c1 = (t2 - 0.02 * j) / 0.02;
  return -0.001 * (table.at(i, j) * r0 * c0 + table.at(i + 1, j) * r1 * c0 +
                   table.at(i, j + 1) * r0 * c1 + table.at(i + 1, j + 1) * r1 * c1);
}

}  // namespace

TEST(BinghamTable, NewTableHoldsZeroEverywhere) {
  const BinghamTable fresh;
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j < kColumns; ++j) EXPECT_EQ(fresh.at(i, j), 0) << i << ',' << j;
}

TEST_F(BinghamTables, FilledCellsHaveTheTriangularShape) {
  int count1 = 0, count2 = 0;
  for (int i = 0; i < kRows; ++i) {
    for (int j = 0; j < kColumns; ++j) {
      EXPECT_EQ(bingham_IK1.at(i, j) > 0, filledIK1(i, j)) << "IK1 " << i << ',' << j;
      EXPECT_EQ(bingham_IK2.at(i, j) > 0, filledIK2(i, j)) << "IK2 " << i << ',' << j;
      EXPECT_GE(bingham_IK1.at(i, j), 0);
      EXPECT_GE(bingham_IK2.at(i, j), 0);
      count1 += bingham_IK1.at(i, j) > 0;
      count2 += bingham_IK2.at(i, j) > 0;
    }
  }
  EXPECT_EQ(count1, 208);
  EXPECT_EQ(count2, 224);
}

TEST_F(BinghamTables, DiagonalsAgreeAndValuesFallAsTheyShould) {
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(bingham_IK1.at(i, i), bingham_IK2.at(i, i)) << i;
  // k1 table: strictly falling down every column.
  for (int j = 1; j < kColumns; ++j)
    for (int i = 0; i + 1 < kRows; ++i)
      if (filledIK1(i, j) && filledIK1(i + 1, j)) {
        EXPECT_GT(bingham_IK1.at(i, j), bingham_IK1.at(i + 1, j)) << i << ',' << j;
      }
  // k2 table: strictly falling along every row.
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j + 1 < kColumns; ++j)
      if (filledIK2(i, j) && filledIK2(i, j + 1)) {
        EXPECT_GT(bingham_IK2.at(i, j), bingham_IK2.at(i, j + 1)) << i << ',' << j;
      }
}

TEST_F(BinghamTables, ExtremesAreWhereTheyBelong) {
  std::int64_t largest = 0, smallest = 1'000'000;
  for (const BinghamTable* table : {&bingham_IK1, &bingham_IK2})
    for (int i = 0; i < kRows; ++i)
      for (int j = 0; j < kColumns; ++j)
        if (table->at(i, j) > 0) {
          largest = std::max(largest, table->at(i, j));
          smallest = std::min(smallest, table->at(i, j));
        }
  EXPECT_EQ(largest, 25650);
  EXPECT_EQ(bingham_IK1.at(1, 8), 25650);
  EXPECT_EQ(bingham_IK1.at(1, 9), 25650);
  EXPECT_EQ(smallest, 83);
  EXPECT_EQ(bingham_IK2.at(1, 24), 83);
}

TEST_F(BinghamTables, SpotValues) {
  struct Case {
    const BinghamTable* table;
    int i, j;
    std::int64_t value;
  } cases[] = {
      {&bingham_IK1, 1, 1, 25550},  {&bingham_IK1, 16, 17, 152},  {&bingham_IK1, 11, 11, 2289},
      {&bingham_IK1, 1, 24, 25040}, {&bingham_IK1, 2, 6, 13160},  {&bingham_IK1, 3, 23, 8371},
      {&bingham_IK1, 10, 15, 2361}, {&bingham_IK1, 15, 17, 459},  {&bingham_IK1, 8, 21, 2741},
      {&bingham_IK2, 0, 1, 25536},  {&bingham_IK2, 0, 24, 160},   {&bingham_IK2, 1, 24, 83},
      {&bingham_IK2, 16, 16, 292},  {&bingham_IK2, 11, 11, 2289}, {&bingham_IK2, 7, 14, 1665},
      {&bingham_IK2, 2, 23, 173},   {&bingham_IK2, 14, 17, 269},  {&bingham_IK2, 5, 22, 97},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.table->at(c.i, c.j), c.value)
        << (c.table == &bingham_IK1 ? "IK1 " : "IK2 ") << c.i << ',' << c.j;
}

TEST_F(BinghamTables, CellsOutsideTheFilledRegionsReadZero) {
  EXPECT_EQ(bingham_IK1.at(0, 5), 0);
  EXPECT_EQ(bingham_IK1.at(2, 1), 0);
  EXPECT_EQ(bingham_IK1.at(3, 24), 0);
  EXPECT_EQ(bingham_IK2.at(2, 24), 0);
  EXPECT_EQ(bingham_IK2.at(16, 17), 0);
  EXPECT_EQ(bingham_IK2.at(1, 0), 0);
  for (int i = 0; i < kRows; ++i) {
    EXPECT_EQ(bingham_IK1.at(i, 0), 0) << i;
    EXPECT_EQ(bingham_IK2.at(i, 0), 0) << i;
  }
}

TEST_F(BinghamTables, ReadsOutsideTheBoundsAreRefused) {
  const BinghamTable& k1 = bingham_IK1;
  BinghamTable k2 = bingham_IK2;  // a copy that may be written
  for (auto [i, j] : std::vector<std::pair<long long, long long>>{
           {17, 0}, {-1, 3}, {0, 25}, {3, -1}, {17, 24}, {16, 25}, {-1, -1}, {1LL << 40, 0}}) {
    EXPECT_THROW(k1.at(i, j), std::out_of_range) << i << ',' << j;
    EXPECT_THROW(k2.at(i, j) = 1, std::out_of_range) << i << ',' << j;
  }
  // A refused write landed nowhere: the cells next to where it would have gone are intact.
  EXPECT_EQ(k2.at(1, 0), 0);
  EXPECT_EQ(k2.at(0, 24), 160);
  EXPECT_EQ(k2.at(16, 24), 0);
}

TEST_F(BinghamTables, TheSharedTablesCannotBeChanged) {
  // Read by any thread at any time, so nothing may write them.
  static_assert(std::is_const_v<decltype(Utilities::bingham_IK1)>);
  static_assert(std::is_const_v<decltype(Utilities::bingham_IK2)>);
  // A copy is the reader's own: writing it leaves the shared table as it was.
  BinghamTable copy = bingham_IK1;
  copy.at(5, 7) = 1;
  EXPECT_EQ(copy.at(5, 7), 1);
  EXPECT_EQ(bingham_IK1.at(5, 7), 5773);
}

TEST_F(BinghamTables, LookUpInTheMiddleOfACell) {
  // t1 = 0.11, t2 = 0.21: all four weights 0.5, cells (5..6, 10..11).
  EXPECT_NEAR(interpolate(bingham_IK1, 0.11, 0.21), -0.001 * (5694 + 5658 + 4799 + 4757) / 4, 1e-9);
  EXPECT_NEAR(interpolate(bingham_IK2, 0.11, 0.21), -0.001 * (2942 + 2609 + 2905 + 2568) / 4, 1e-9);
  // t1 = 0.01: rows 0 and 1 of the k2 table.
  EXPECT_NEAR(interpolate(bingham_IK2, 0.01, 0.21), -0.001 * (3031 + 2723 + 3025 + 2712) / 4, 1e-9);
}

TEST_F(BinghamTables, LookUpOnTheDiagonalCountsTheZeroCell) {
  // t1 = t2 = 0.21: cell (11, 10) lies below the diagonal and enters as 0, unweighted away.
  EXPECT_EQ(bingham_IK1.at(11, 10), 0);
  EXPECT_NEAR(interpolate(bingham_IK1, 0.21, 0.21), -0.001 * (2709 + 2649 + 2289) / 4, 1e-9);
  EXPECT_NEAR(interpolate(bingham_IK2, 0.21, 0.21), -0.001 * (2709 + 2354 + 2289) / 4, 1e-9);
}

TEST_F(BinghamTables, EqualEigenvaluesGiveConcentrationsNearZero) {
  const double k1 = interpolate(bingham_IK1, 1.0 / 3, 1.0 / 3);
  const double k2 = interpolate(bingham_IK2, 1.0 / 3, 1.0 / 3);
  EXPECT_GT(k1, 0);
  EXPECT_LT(k1, 0.01);
  EXPECT_LT(k2, 0);
  EXPECT_GT(k2, -0.01);
}

TEST_F(BinghamTables, NegativeSmallestEigenvalueFallsOutOfTheTable) {
  // Axes in one plane can give a smallest normalised eigenvalue just below zero.
  EXPECT_THROW(interpolate(bingham_IK1, -1e-17, 0.3), std::out_of_range);
}
