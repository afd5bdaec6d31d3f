#include "core/Eigen.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using Rows = std::array<std::array<double, 3>, 3>;
using Vec = std::array<double, 3>;

// A record whose emat holds the given rows (1-based inside the record).
EigenResult fromRows(const Rows& rows) {
  EigenResult m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m.emat[i + 1][j + 1] = rows[i][j];
  return m;
}

// The upper triangle mirrored: the matrix the solver is meant to see.
Rows symmetricFromUpper(const Rows& rows) {
  Rows s = rows;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < i; ++j) s[i][j] = rows[j][i];
  return s;
}

Vec row(const EigenResult& e, int r) {
  return {e.emat[r][1], e.emat[r][2], e.emat[r][3]};
}

double dot(const Vec& a, const Vec& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double maxAbs(const Rows& a) {
  double m = 0;
  for (const auto& r : a)
    for (double v : r) m = std::fmax(m, std::fabs(v));
  return m;
}

constexpr double kMethodTol = 1e-9;  // relative, above the last threshold N/3^20

// Everything the decomposition promises for any symmetric matrix: eigenvalues largest first,
// orthonormal rows, A·v = λ·v for each row, and the trace kept. The method stops rotating
// below N/3^20 (N the off-diagonal norm), so the eigen equation holds to about 3e-10 of the
// matrix in general, and to rounding once no residue is left.
void expectDecomposes(const Rows& upper, const EigenResult& e, double relTol,
                      const std::string& what) {
  SCOPED_TRACE(what);
  const Rows a = symmetricFromUpper(upper);
  const double scale = std::fmax(maxAbs(a), std::numeric_limits<double>::min());
  EXPECT_GE(e.eval[1], e.eval[2]);
  EXPECT_GE(e.eval[2], e.eval[3]);
  for (int r = 1; r <= 3; ++r) {
    for (int s = 1; s <= 3; ++s)
      EXPECT_NEAR(dot(row(e, r), row(e, s)), r == s ? 1.0 : 0.0, 1e-14) << "rows " << r << s;
    const Vec v = row(e, r);
    for (int i = 0; i < 3; ++i) {
      const double av = a[i][0] * v[0] + a[i][1] * v[1] + a[i][2] * v[2];
      EXPECT_NEAR(av / scale, e.eval[r] * v[i] / scale, relTol) << "row " << r << " comp " << i;
    }
  }
  EXPECT_NEAR((e.eval[1] + e.eval[2] + e.eval[3]) / scale, (a[0][0] + a[1][1] + a[2][2]) / scale,
              relTol);
}

void expectIndexZeroUntouched(const EigenResult& e) {
  EXPECT_EQ(e.eval[0], 0.0);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(e.emat[0][i], 0.0);
    EXPECT_EQ(e.emat[i][0], 0.0);
  }
}

// Bit-for-bit equality of two results (NaN compares equal to NaN here).
void expectSameResult(const EigenResult& a, const EigenResult& b) {
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(std::isnan(a.eval[i]), std::isnan(b.eval[i]));
    if (!std::isnan(a.eval[i])) {
      EXPECT_EQ(a.eval[i], b.eval[i]) << "eval " << i;
    }
    for (int j = 0; j <= 3; ++j) {
      EXPECT_EQ(std::isnan(a.emat[i][j]), std::isnan(b.emat[i][j]));
      if (!std::isnan(a.emat[i][j])) {
        EXPECT_EQ(a.emat[i][j], b.emat[i][j]) << i << "," << j;
      }
    }
  }
}

}  // namespace

// No element off the diagonal: no rotation, the diagonal sorted, the axes as eigenvectors, and
// of two equal values the higher index first (largest and smallest alike).
TEST(Eigen, DiagonalMatrixIsSortedWithTheHigherIndexWinningTies) {
  struct Case {
    Vec diagonal;
    Vec eval;
    Rows rows;
  } cases[] = {
      {{1, 3, 2}, {3, 2, 1}, {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}},
      {{2, 2, 1}, {2, 2, 1}, {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}}},
      {{5, 5, 1}, {5, 5, 1}, {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}}},
      {{5, 1, 1}, {5, 1, 1}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
      {{1, 5, 1}, {5, 1, 1}, {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}}},
      {{-1, -3, 4}, {4, -1, -3}, {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}}},
      // No level runs without an off-diagonal element, so nothing is cleaned to zero.
      {{1e-20, 1, 2}, {2, 1, 1e-20}, {{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "diagonal " << c.diagonal[0] << ", " << c.diagonal[1] << ", " << c.diagonal[2]);
    Rows m{};
    for (int i = 0; i < 3; ++i) m[i][i] = c.diagonal[i];
    const EigenResult e = Utilities::Eigen(fromRows(m));
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(e.eval[r], c.eval[r - 1]) << "eval " << r;
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(e.emat[r][j], c.rows[r - 1][j - 1]) << r << "," << j;
    }
    expectIndexZeroUntouched(e);
  }
}

TEST(Eigen, ThreeEqualValuesUseEachAxisOnce) {
  for (double v : {0.0, 1.0, -2.5}) {
    SCOPED_TRACE(v);
    const EigenResult e = Utilities::Eigen(fromRows({{{v, 0, 0}, {0, v, 0}, {0, 0, v}}}));
    int seen[4] = {};
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(e.eval[r], v);
      int ones = 0;
      for (int j = 1; j <= 3; ++j) {
        if (e.emat[r][j] == 1.0) {
          ++ones;
          ++seen[j];
        } else {
          EXPECT_EQ(e.emat[r][j], 0.0);
        }
      }
      EXPECT_EQ(ones, 1) << "row " << r;
    }
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], 1);
    EXPECT_EQ(seen[3], 1);
  }
}

// One off-diagonal element: a single rotation, whose sine and cosine follow from the rotation
// formulas by hand (sin 2θ = ±1 for equal diagonal values, ±0.8 for the others). These pin the
// sign of every eigenvector, which the fits and statistics write out as directions.
TEST(Eigen, SingleRotationGivesTheSignsOfTheRotationFormulas) {
  const double h = std::sqrt(0.5);
  const double a = 1 / std::sqrt(5.0);
  const double b = 2 / std::sqrt(5.0);
  struct Case {
    const char* name;
    Rows matrix;
    Vec eval;
    Rows rows;
  } cases[] = {
      {"pair 1-2, equal diagonal",
       {{{2, 1, 0}, {1, 2, 0}, {0, 0, 1}}},
       {3, 1, 1},
       {{{h, h, 0}, {-h, h, 0}, {0, 0, 1}}}},
      {"pair 1-2, first diagonal larger",
       {{{4, 2, 0}, {2, 1, 0}, {0, 0, 9}}},
       {9, 5, 0},
       {{{0, 0, 1}, {b, a, 0}, {-a, b, 0}}}},
      {"pair 1-3, equal diagonal",
       {{{1, 0, 2}, {0, 5, 0}, {2, 0, 1}}},
       {5, 3, -1},
       {{{0, 1, 0}, {h, 0, h}, {-h, 0, h}}}},
      {"pair 2-3, first diagonal smaller",
       {{{7, 0, 0}, {0, 1, 2}, {0, 2, 4}}},
       {7, 5, 0},
       {{{1, 0, 0}, {0, a, b}, {0, b, -a}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EigenResult e = Utilities::Eigen(fromRows(c.matrix));
    for (int r = 1; r <= 3; ++r) {
      // Exact: the clean-up makes rounding residues of a zero eigenvalue exactly 0, and the
      // others come out exact with these formulas.
      EXPECT_EQ(e.eval[r], c.eval[r - 1]) << "eval " << r;
      for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(e.emat[r][j], c.rows[r - 1][j - 1], 1e-15) << r << "," << j;
    }
    expectDecomposes(c.matrix, e, 1e-15, c.name);
  }
}

// Matrices that need rotations of all three pairs over many levels. The expected values come
// from a separate step-by-step transcription of the rotation rules (pair order, threshold
// levels, symmetry copy, clean-up, ordering) in another language; they pin the order and the
// sign of every eigenvector.
TEST(Eigen, FullRunsMatchAStepByStepTranscription) {
  struct Case {
    Rows upper;
    Vec eval;
    Rows rows;
  } cases[] = {
      {{{{0.8, -0.3, 0.25}, {0, 0.15, 0.05}, {0, 0, 0.05}}},
       {0.9685736337887458, 0.15056737785433033, -0.11914101164307618},
       {{{0.91775526474042, -0.32216346647895144, 0.23224119984943886},
         {0.10522789585004418, 0.7611317284457355, 0.6400043608352833},
         {-0.38295216930605547, -0.5629291188235624, 0.7324332346393859}}}},
      {{{{1, 2, 3}, {0, -4, 5}, {0, 0, 6}}},
       {9.541181684004655, -0.39202147847858215, -6.1491602055260755},
       {{{0.38374909725133965, 0.36921255450967005, 0.8464152172256981},
         {0.91675684454119, -0.042267947897831136, -0.3972031074493081},
         {-0.11087613965891083, 0.9283832776245757, -0.3546984232857366}}}},
      {{{{0.3, 0.4, -0.2}, {0, 0.3, 0.1}, {0, 0, 0.4}}},
       {0.7189400421708263, 0.45961293506858025, -0.17855297723940636},
       {{{0.7287845742801684, 0.6342161451788474, -0.25815291105419863},
         {-0.05413549468967862, 0.42919274539759156, 0.9015891167892289},
         {-0.6825997308129982, 0.6430890051093716, -0.34712265699815853}}}},
  };
  for (const auto& c : cases) {
    const EigenResult e = Utilities::Eigen(fromRows(c.upper));
    for (int r = 1; r <= 3; ++r) {
      EXPECT_DOUBLE_EQ(e.eval[r], c.eval[r - 1]) << "eval " << r;
      for (int j = 1; j <= 3; ++j)
        EXPECT_DOUBLE_EQ(e.emat[r][j], c.rows[r - 1][j - 1]) << r << "," << j;
    }
  }
}

// x·xᵀ: one eigenvalue |x|², and the two others exactly 0 because of the final clean-up.
TEST(Eigen, RankOneMatrixHasTwoExactZeros) {
  const double third = 1 / std::sqrt(3.0);
  for (const Vec& x :
       {Vec{third, third, third}, Vec{1, 0.3, 0.2}, Vec{-0.2, 0.9, -0.4}, Vec{0.01, 0.02, -3}}) {
    SCOPED_TRACE(::testing::Message() << x[0] << ", " << x[1] << ", " << x[2]);
    Rows m;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i][j] = x[i] * x[j];
    const EigenResult e = Utilities::Eigen(fromRows(m));
    const double len2 = dot(x, x);
    EXPECT_NEAR(e.eval[1], len2, 1e-15 * len2);
    EXPECT_EQ(e.eval[2], 0.0);
    EXPECT_EQ(e.eval[3], 0.0);
    const double cosine = dot(row(e, 1), x) / std::sqrt(len2);
    EXPECT_NEAR(std::fabs(cosine), 1.0, 1e-15);
    expectDecomposes(m, e, 1e-15, "rank one");
  }
}

// The thresholds run N/3 … N/3^20 and everything strictly below the last is set to 0: a
// separate diagonal value just under N/3^20 vanishes, one just over it is kept as it is.
TEST(Eigen, CleanUpUsesTheTwentiethThreshold) {
  const double norm = std::sqrt(2.0);  // from the one off-diagonal element 1
  const double last = norm / std::pow(3.0, 20);
  struct Case {
    double d;
    double expected;
  } cases[] = {
      {0.99 * last, 0.0},           {-0.99 * last, 0.0},      {1.01 * last, 1.01 * last},
      {-1.01 * last, -1.01 * last}, {3.1 * last, 3.1 * last},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    // The block (3 1; 1 3) has eigenvalues 4 and 2; the pairs with axis 1 stay zero.
    const EigenResult e = Utilities::Eigen(fromRows({{{c.d, 0, 0}, {0, 3, 1}, {0, 1, 3}}}));
    EXPECT_EQ(e.eval[1], 4.0);
    EXPECT_EQ(e.eval[2], 2.0);
    EXPECT_EQ(e.eval[3], c.expected);
    EXPECT_EQ(row(e, 3), (Vec{1, 0, 0}));
  }
}

TEST(Eigen, LowerTriangleIsNotRead) {
  const Rows upper = {{{0.8, -0.3, 0.25}, {0, 0.15, 0.05}, {0, 0, 0.05}}};
  const EigenResult expected = Utilities::Eigen(fromRows(symmetricFromUpper(upper)));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Rows& lower :
       {Rows{{{0.8, -0.3, 0.25}, {9, 0.15, 0.05}, {-7, 1e300, 0.05}}},
        Rows{{{0.8, -0.3, 0.25}, {nan, 0.15, 0.05}, {nan, nan, 0.05}}}, upper}) {
    expectSameResult(Utilities::Eigen(fromRows(lower)), expected);
  }
  // A matrix whose only off-diagonal element is below the diagonal is a diagonal matrix.
  const EigenResult e = Utilities::Eigen(fromRows({{{1, 0, 0}, {4, 3, 0}, {0, 0, 2}}}));
  expectSameResult(e, Utilities::Eigen(fromRows({{{1, 0, 0}, {0, 3, 0}, {0, 0, 2}}})));
  EXPECT_EQ(e.eval[1], 3.0);
  EXPECT_EQ(row(e, 1), (Vec{0, 1, 0}));
}

TEST(Eigen, ArgumentIsUnchangedAndIndexZeroOfTheResultIsZero) {
  EigenResult input = fromRows({{{2, -1, 0.5}, {7, 3, 0.25}, {-2, 8, 1}}});
  input.eval = {11, 12, 13, 14};
  for (int i = 0; i <= 3; ++i) {
    input.emat[0][i] = 100 + i;
    input.emat[i][0] = 200 + i;
  }
  const EigenResult before = input;
  const EigenResult e = Utilities::Eigen(input);
  EXPECT_EQ(input.eval, before.eval);
  EXPECT_EQ(input.emat, before.emat);
  expectIndexZeroUntouched(e);
  expectDecomposes({{{2, -1, 0.5}, {0, 3, 0.25}, {0, 0, 1}}}, e, kMethodTol, "garbage in index 0");
}

TEST(Eigen, GeneralMatricesDecompose) {
  const Rows named[] = {
      // orientation tensor of a tight cluster of unit vectors about north-down
      {{{0.52, 0.01, 0.49}, {0.01, 0.003, 0.008}, {0.49, 0.008, 0.477}}},
      // scatter matrix of a demagnetisation path (moments of order 1e-6)
      {{{3.1e-12, -1.2e-12, 0.4e-12}, {0, 2.2e-12, 0.9e-12}, {0, 0, 1.7e-12}}},
      // indefinite
      {{{1, 2, 3}, {0, -4, 5}, {0, 0, 6}}},
      // two nearly equal eigenvalues
      {{{1, 1e-9, 2e-9}, {0, 1 + 1e-12, -1e-9}, {0, 0, 0.5}}},
      // large diagonal range
      {{{1e6, 1, 0.5}, {0, 1e-3, 1e-4}, {0, 0, 2}}},
  };
  for (const Rows& m : named)
    expectDecomposes(m, Utilities::Eigen(fromRows(m)), kMethodTol, "named");

  std::mt19937 gen(20240611);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int t = 0; t < 2000; ++t) {
    Rows m{};
    for (int i = 0; i < 3; ++i)
      for (int j = i; j < 3; ++j) m[i][j] = u(gen);
    if (t % 3 == 1) m[1][1] = m[0][0];  // equal diagonal values: 45° rotations
    expectDecomposes(m, Utilities::Eigen(fromRows(m)), kMethodTol, "random " + std::to_string(t));
    if (HasFailure()) break;
  }
}

// Squares of elements near the ends of the double range overflow or become subnormal; such a
// matrix must give the same decomposition as its scaled-down copy, scaled back, bit for bit.
TEST(Eigen, HugeAndTinyMatricesDecomposeLikeTheirScaledCopies) {
  const Rows base = {{{0.8, -0.3, 0.25}, {0, 0.15, 0.05}, {0, 0, -0.05}}};
  const EigenResult reference = Utilities::Eigen(fromRows(base));
  for (int exponent : {-1000, -700, -520, 520, 700, 1000}) {
    SCOPED_TRACE(exponent);
    Rows m = base;
    for (auto& r : m)
      for (double& v : r) v = std::ldexp(v, exponent);
    const EigenResult e = Utilities::Eigen(fromRows(m));
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(e.eval[r], std::ldexp(reference.eval[r], exponent)) << "eval " << r;
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(e.emat[r][j], reference.emat[r][j]);
    }
  }
  // Unscaled, the off-diagonal norm of this matrix overflows (all eigenvalues would be
  // cleaned to 0) and of the tiny one underflows (no rotation at all).
  const EigenResult huge =
      Utilities::Eigen(fromRows({{{1e200, 1e200, 0}, {0, 1e200, 0}, {0, 0, 0}}}));
  EXPECT_DOUBLE_EQ(huge.eval[1], 2e200);
  EXPECT_EQ(huge.eval[2], 0.0);
  EXPECT_EQ(huge.eval[3], 0.0);
  const EigenResult tiny =
      Utilities::Eigen(fromRows({{{2e-170, 1e-170, 0}, {0, 2e-170, 0}, {0, 0, 1e-170}}}));
  EXPECT_DOUBLE_EQ(tiny.eval[1], 3e-170);
  EXPECT_DOUBLE_EQ(tiny.eval[2], 1e-170);
  EXPECT_DOUBLE_EQ(tiny.eval[3], 1e-170);
}

// Matrices on which rotations stop making progress: two equal diagonal values so large that
// every rotation of their pair leaves a residue above the threshold again (the sweeps would
// never end), and an off-diagonal element whose square is subnormal (the rotation formulas
// would give NaN). Each must end with a finite decomposition.
TEST(Eigen, StalledRotationsEndWithAFiniteResult) {
  const Rows cases[] = {
      {{{-0x1.f9ce67fe7860bp+85, 0x1.2fa65417d7f06p-1, -0x1.5990c20db8528p-1},
        {0, -0x1.f9ce67fe7860bp+85, 0x1.40aca4a1ddbdcp-1},
        {0, 0, 0x1.66f3b66d16be4p-1}}},
      {{{0x1.7dc43423fa6fdp+265, -0x1.dacbb8c3dac9ep-2, 0x1.c335855cc4a54p-2},
        {0, 0x1.7dc43423fa6fdp+265, 0x1.4fa72c32f032p-5},
        {0, 0, 0x1.2437469667c2p-4}}},
      {{{-0x1.edd6fc1d4d043p+181, 0x1.b19f6af317fbep-1, -0x1.e729dfb31c678p-4},
        {0, -0x1.edd6fc1d4d043p+181, -0x1.d8a2451165049p-1},
        {0, 0, -0x1.59061dbcd8e64p-1}}},
      {{{1e100, 1, 0}, {0, 1e100, 0}, {0, 0, 0}}},
      {{{1, 1e-160, 1e-200}, {0, 1, 4e-320}, {0, 0, 1}}},
      {{{1, 1e-320, 0}, {0, 1, 0}, {0, 0, 1}}},
  };
  for (const Rows& m : cases) {
    const EigenResult e = Utilities::Eigen(fromRows(m));
    for (int r = 1; r <= 3; ++r) {
      EXPECT_TRUE(std::isfinite(e.eval[r]));
      for (int j = 1; j <= 3; ++j) EXPECT_TRUE(std::isfinite(e.emat[r][j]));
    }
    expectDecomposes(m, e, kMethodTol, "stalled");
  }
}

// An infinite or NaN element leaves no meaningful decomposition: the result says so with NaN
// throughout, and the solver does not loop on it.
TEST(Eigen, NonFiniteElementGivesNaNAndEnds) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double bad : {inf, -inf, nan}) {
    for (int i = 1; i <= 3; ++i) {
      for (int j = i; j <= 3; ++j) {
        SCOPED_TRACE(::testing::Message() << bad << " at " << i << "," << j);
        EigenResult m = fromRows({{{2, 1, 0.5}, {0, 3, 0.25}, {0, 0, 1}}});
        m.emat[i][j] = bad;
        const EigenResult e = Utilities::Eigen(m);
        for (int r = 1; r <= 3; ++r) {
          EXPECT_TRUE(std::isnan(e.eval[r]));
          for (int c = 1; c <= 3; ++c) EXPECT_TRUE(std::isnan(e.emat[r][c]));
        }
        expectIndexZeroUntouched(e);
      }
    }
  }
}
