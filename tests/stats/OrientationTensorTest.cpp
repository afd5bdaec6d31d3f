// The first pass of the eigenvector statistics: which fits enter the orientation tensors and
// resultants, and how; the naming of the mean and the choice between lines and planes.
#include "core/FitList.h"
#include "core/meanDirection.h"
#include "stats/FitListHelpers.h"
#include "stats/OrientationTensor.h"
#include "support/VectorHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using testsupport::dir;
using testsupport::expectNear;

// Two lines, a great circle written in lower case, a shown plane and a hidden line.
FitList sampleList() {
  return testsupport::makeList({{10, 40, 20, 30, 2, "L"},
                                {200, -20, 190, -10, 2, "D"},
                                {300, 15, 310, 25, 2, "c"},
                                {50, 50, 50, 50, 1, "P"},
                                {70, 10, 70, 10, 0, "L"}});
}

// Element (r, c) of x·xᵀ, r and c from 1 to 3.
double outer(const myVector& x, int r, int c) {
  const double v[4] = {0, x.x, x.y, x.z};
  return v[r] * v[c];
}

TEST(OrientationTensorTest, LinesWithPlanesEnterAsTheirPerpendicularPlanes) {
  const myVector l1 = dir(10, 40), l2 = dir(200, -20), pole = dir(300, 15);
  for (int weight : {1, 2}) {
    const MeanStats::FitTensors t = MeanStats::gatherFits(sampleList(), 2, weight);
    EXPECT_EQ(t.nUsed, 1 + 2 * weight);
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) {
        const double id = r == c ? 1.0 : 0.0;
        EXPECT_NEAR(t.geoTensor.emat[r][c],
                    (id - outer(l1, r, c)) + (id - outer(l2, r, c)) + outer(pole, r, c), 1e-15);
      }
    // Only the lines in the resultant.
    expectNear(t.geoResultant, l1.plus(l2), 1e-15);
    expectNear(t.strResultant, dir(20, 30).plus(dir(190, -10)), 1e-15);
  }
}

TEST(OrientationTensorTest, OtherKindsTakeEveryFitByItsDirection) {
  const myVector a = dir(10, 40), b = dir(200, -20), c = dir(300, 15);
  for (long long kind : {0LL, 1LL, 4LL}) {
    SCOPED_TRACE(kind);
    const MeanStats::FitTensors t = MeanStats::gatherFits(sampleList(), kind, 2);
    EXPECT_EQ(t.nUsed, 3);
    for (int r = 1; r <= 3; ++r)
      for (int col = 1; col <= 3; ++col)
        EXPECT_NEAR(t.geoTensor.emat[r][col],
                    outer(a, r, col) + outer(b, r, col) + outer(c, r, col), 1e-15);
    // Planes never turn the mean, so their resultant stays zero.
    expectNear(t.geoResultant, kind == 1 ? myVector() : a.plus(b).plus(c), 1e-15);
  }
}

TEST(OrientationTensorTest, PlaneTypesInAnyCase) {
  for (const char* type : {"P", "p", "C", "c"}) EXPECT_TRUE(MeanStats::isPlaneFit(type));
  for (const char* type : {"L", "l", "D", "", "PC", "X"}) EXPECT_FALSE(MeanStats::isPlaneFit(type));
}

TEST(OrientationTensorTest, BestChoiceTakesPlanesOnlyAboveOneHalf) {
  struct Case {
    double e1, e2;
    const char* type;
    long long kind;
  };
  const Case cases[] = {{2, 1, "Bingham best as line", 0},
                        {2, 1.0000001, "Bingham best as plane", 1},
                        {2, 0.2, "Bingham best as line", 0}};
  for (const Case& c : cases) {
    meanDirection m;
    m.GeoEigen = EigenResult();
    m.GeoEigen->eval = {0, c.e1, c.e2, 0};
    EXPECT_EQ(MeanStats::nameEigenMean(m, "Bingham", 4), c.kind);
    EXPECT_EQ(m.type, c.type);
  }
  meanDirection m;
  EXPECT_EQ(MeanStats::nameEigenMean(m, "Non-Parametric", 2), 2);
  EXPECT_EQ(m.type, "Non-Parametric Line + Plane");
}

}  // namespace
