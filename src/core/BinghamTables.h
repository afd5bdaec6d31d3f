#pragma once
// The two Bingham lookup tables: −1000·k1 and −1000·k2 over the two smaller normalised
// eigenvalues of an orientation matrix, t1 = 0.02·i (smallest) and t2 = 0.02·j (middle).
// The Bingham statistics interpolate in them instead of solving for the concentrations.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Utilities {

// A 0..16 × 0..24 table of integers, all 0 when created empty. Every read and write is
// checked: an index outside the bounds throws std::out_of_range and never reaches another cell.
class BinghamTable {
 public:
  static constexpr int kRows = 17;     // first index i = 0..16
  static constexpr int kColumns = 25;  // second index j = 0..24

  constexpr BinghamTable() = default;
  // The table holding the values, row i by column j.
  constexpr explicit BinghamTable(const std::int64_t (&values)[kRows][kColumns]) {
    for (int i = 0; i < kRows; ++i)
      for (int j = 0; j < kColumns; ++j)
        cells_[static_cast<std::size_t>(i * kColumns + j)] = values[i][j];
  }

  std::int64_t at(long long i, long long j) const { return cells_[index(i, j)]; }
  std::int64_t& at(long long i, long long j) { return cells_[index(i, j)]; }

 private:
  static std::size_t index(long long i, long long j);
  std::array<std::int64_t, kRows * kColumns> cells_{};
};

// The two tables are constants, complete before any code runs (constant initialisation): no
// start-up fills them, and any thread may read them. Column 0 holds 0 in both.
// −1000·k1, the concentration of the axis of the smallest eigenvalue; row 0 is unused.
extern const BinghamTable bingham_IK1;
// −1000·k2, the concentration of the axis of the middle eigenvalue.
extern const BinghamTable bingham_IK2;

}  // namespace Utilities
