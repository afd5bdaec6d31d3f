#include "core/Eigen.h"
#include "core/EigenResult.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

using Rows = std::array<std::array<double, 3>, 3>;

EigenResult fromRows(const Rows& rows) {
  EigenResult m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m.emat[i + 1][j + 1] = rows[i][j];
  return m;
}

// Index 0 filled with values no operation may read or write.
void markIndexZero(EigenResult& m, double mark) {
  m.eval[0] = mark;
  for (int i = 0; i <= 3; ++i) {
    m.emat[0][i] = mark;
    m.emat[i][0] = mark;
  }
}

// Bit for bit, so that NaN matches NaN.
void expectSame(const EigenResult& a, const EigenResult& b) {
  EXPECT_EQ(std::memcmp(a.eval.data(), b.eval.data(), sizeof a.eval), 0);
  EXPECT_EQ(std::memcmp(a.emat.data(), b.emat.data(), sizeof a.emat), 0);
}

// The product of the matrices in rows and columns 1..3 of a and b.
Rows product(const EigenResult& a, const EigenResult& b) {
  Rows p{};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k) p[i - 1][j - 1] += a.emat[i][k] * b.emat[k][j];
  return p;
}

void expectIdentity(const Rows& p, double tol) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(p[i][j], i == j ? 1.0 : 0.0, tol) << i << "," << j;
}

}  // namespace

TEST(EigenResult, NewRecordIsAllZero) {
  const EigenResult e;
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(e.eval[i], 0.0);
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(e.emat[i][j], 0.0);
  }
}

TEST(EigenResult, CopyTakesIndicesOneToThreeAndSharesNothing) {
  EigenResult source = fromRows({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}});
  source.eval = {0, 10, 11, 12};
  markIndexZero(source, -5);
  EigenResult destination = fromRows({{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}});
  markIndexZero(destination, 42);

  destination.copy(&source);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(destination.eval[i], source.eval[i]);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(destination.emat[i][j], source.emat[i][j]);
  }
  // Index 0 of the destination is not written.
  EXPECT_EQ(destination.eval[0], 42);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(destination.emat[0][i], 42);
    EXPECT_EQ(destination.emat[i][0], 42);
  }
  // Later changes to either record stay in that record.
  source.emat[2][2] = 99;
  source.eval[1] = 99;
  EXPECT_EQ(destination.emat[2][2], 5);
  EXPECT_EQ(destination.eval[1], 10);
}

TEST(EigenResult, CopyFromNoRecordChangesNothing) {
  EigenResult destination = fromRows({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}});
  destination.eval = {1, 2, 3, 4};
  const EigenResult before = destination;
  destination.copy(nullptr);
  expectSame(destination, before);
}

TEST(EigenResult, EigenIsTheSharedSolverAndLeavesTheReceiver) {
  EigenResult m = fromRows({{{0.8, -0.3, 0.25}, {1, 0.15, 0.05}, {2, 3, 0.05}}});
  m.eval = {7, 8, 9, 10};
  const EigenResult before = m;
  const EigenResult e = m.Eigen();
  expectSame(m, before);
  expectSame(e, Utilities::Eigen(before));
  EXPECT_EQ(e.eval[0], 0.0);
}

TEST(EigenResult, GaussJInvertsExactlyWhereArithmeticAllows) {
  struct Case {
    const char* name;
    Rows matrix;
    Rows inverse;
  } cases[] = {
      {"identity", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
      // zero diagonal: inverted through the row exchanges, and its own inverse
      {"exchange", {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}}, {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}}},
      {"cycle", {{{0, 0, 2}, {4, 0, 0}, {0, 8, 0}}}, {{{0, 0.25, 0}, {0, 0, 0.125}, {0.5, 0, 0}}}},
      {"powers of two",
       {{{2, 0, 0}, {0, -4, 0}, {0, 0, 8}}},
       {{{0.5, 0, 0}, {0, -0.25, 0}, {0, 0, 0.125}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<EigenResult> inv = fromRows(c.matrix).GaussJ();
    ASSERT_TRUE(inv.has_value());
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(inv->emat[i][j], c.inverse[i - 1][j - 1]);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(inv->eval[i], 0.0);
  }
}

TEST(EigenResult, GaussJInvertsGeneralMatrices) {
  // Not symmetric, determinant −1: the inverse has integer elements.
  const EigenResult m = fromRows({{{2, 1, 1}, {1, 3, 2}, {1, 0, 0}}});
  const Rows expected = {{{0, 0, 1}, {-2, 1, 3}, {3, -1, -5}}};
  const std::optional<EigenResult> inv = m.GaussJ();
  ASSERT_TRUE(inv.has_value());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(inv->emat[i][j], expected[i - 1][j - 1], 1e-14);

  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int t = 0; t < 500; ++t) {
    Rows r;
    for (auto& row : r)
      for (double& v : row) v = u(gen);
    const EigenResult a = fromRows(r);
    const std::optional<EigenResult> b = a.GaussJ();
    ASSERT_TRUE(b.has_value()) << t;
    double largest = 0;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) largest = std::fmax(largest, std::fabs(b->emat[i][j]));
    SCOPED_TRACE(t);
    expectIdentity(product(a, *b), 1e-13 * std::fmax(1.0, largest));
    if (HasFailure()) break;
  }
}

// Equal magnitudes compete for the pivot (the last one met, row by row, wins), and the matrix is
// ill-conditioned enough that another choice shows in the inverse's rounding. The expected
// values come from a separate step-by-step transcription of the elimination in another
// language.
TEST(EigenResult, GaussJPivotsLikeAStepByStepTranscription) {
  const EigenResult m = fromRows({{{1, 5, 7}, {7, 1, 1}, {0.7, 5, 7}}});
  const Rows expected = {{{3.333333333333571, -1.0352829704629585e-14, -3.3333333333335693},
                          {-80.50000000000571, 3.5000000000002487, 80.00000000000567},
                          {57.16666666667072, -2.5000000000001763, -56.666666666670686}}};
  const std::optional<EigenResult> inv = m.GaussJ();
  ASSERT_TRUE(inv.has_value());
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      const double x = expected[i - 1][j - 1];
      EXPECT_NEAR(inv->emat[i][j], x, 1e-14 * std::fmax(1.0, std::fabs(x))) << i << "," << j;
    }
  }
}

// No tolerance: a nearly singular matrix is inverted, however large its inverse.
TEST(EigenResult, GaussJInvertsNearlySingularMatrices) {
  const double e = std::ldexp(1.0, -40);
  const EigenResult m = fromRows({{{1, 1, 0}, {1, 1 + e, 0}, {0, 0, 1}}});
  const std::optional<EigenResult> inv = m.GaussJ();
  ASSERT_TRUE(inv.has_value());
  EXPECT_NEAR(inv->emat[1][2], -1 / e, 1e-9 / e);
  expectIdentity(product(m, *inv), 1e-3);
}

// A singular matrix gives no result, never a matrix of infinities or NaN; so does a matrix
// holding such values, or one whose inverse would overflow.
TEST(EigenResult, GaussJGivesNoneForSingularOrNonFiniteMatrices) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    Rows matrix;
  } cases[] = {
      {"zero matrix", {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
      {"zero row", {{{1, 2, 3}, {0, 0, 0}, {4, 5, 7}}}},
      {"zero column", {{{1, 0, 3}, {2, 0, 5}, {4, 0, 7}}}},
      {"proportional rows", {{{1, 2, 4}, {2, 4, 8}, {1, 0, 1}}}},
      {"third row the sum", {{{1, 2, 0}, {0, 1, 4}, {1, 3, 4}}}},
      {"rank one", {{{1, 2, 4}, {2, 4, 8}, {4, 8, 16}}}},
      {"infinite element", {{{1, 0, 0}, {0, inf, 0}, {0, 0, 1}}}},
      {"infinite off the diagonal", {{{1, inf, 0}, {0, 1, 0}, {0, 0, 1}}}},
      {"NaN element", {{{1, 0, 0}, {0, 1, nan}, {0, 0, 1}}}},
      {"all NaN", {{{nan, nan, nan}, {nan, nan, nan}, {nan, nan, nan}}}},
      {"elimination overflows", {{{1e308, 1e308, 0}, {-1e308, 1e308, 0}, {0, 0, 1}}}},
      {"reciprocal overflows", {{{1e-310, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EigenResult m = fromRows(c.matrix);
    markIndexZero(m, 3);
    const EigenResult before = m;
    EXPECT_FALSE(m.GaussJ().has_value());
    EXPECT_FALSE(m.GaussJold().has_value());
    expectSame(m, before);
  }
}

TEST(EigenResult, GaussJoldComputesWhatGaussJComputes) {
  EigenResult m = fromRows({{{0.3, -1.2, 2.5}, {4.1, 0.2, -0.7}, {1.5, 1.5, 1.5}}});
  markIndexZero(m, 8);
  const EigenResult before = m;
  const std::optional<EigenResult> a = m.GaussJ();
  const std::optional<EigenResult> b = m.GaussJold();
  ASSERT_TRUE(a.has_value());
  ASSERT_TRUE(b.has_value());
  expectSame(*a, *b);
  expectSame(m, before);
  // Index 0 of the inverse stays 0 whatever the receiver holds there.
  EXPECT_EQ(a->eval[0], 0.0);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(a->emat[0][i], 0.0);
    EXPECT_EQ(a->emat[i][0], 0.0);
  }
}
