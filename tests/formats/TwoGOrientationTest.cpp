/*
 * Checks that the orientation conversions used when writing and reading a 2G header undo each
 * other for bedding and for the core plate. The bedding case covers a grid of strikes and dips,
 * with and without overturned beds.
 */
#include "formats/TwoGOrientation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace TwoGOrientation;

// Whatever the record holds, the file's fields read back into it: the writers rely on this.
TEST(TwoGOrientation, BeddingSurvivesTheFileBothWays) {
  for (bool overturned : {false, true}) {
    for (double strike = 0; strike <= 360; strike += 7.5) {
      for (double dip : {0.0, 12.5, 45.0, 89.0, 90.0}) {
        // An overturned bed is held with its dip taken from 180, so 12.5 overturned is held as
        // 167.5 and must come back as that.
        const double held = overturned ? 180 - dip : dip;
        SCOPED_TRACE(std::to_string(strike) + " " + std::to_string(held) +
                     (overturned ? " overturned" : ""));
        const FileBedding f = fileBedding(strike, held, overturned);
        EXPECT_GE(f.dipDirection, 0.0);
        EXPECT_LE(f.dipDirection, 360.0);
        const Bedding back = bedding(f.dipDirection, f.dip, overturned);
        // 0 and 360 are one strike.
        const double apart = std::fmod(std::fabs(back.strike - strike), 360.0);
        EXPECT_TRUE(apart < 1e-9 || 360.0 - apart < 1e-9) << back.strike;
        EXPECT_DOUBLE_EQ(back.dip, held);
      }
    }
  }
}

TEST(TwoGOrientation, PlateSurvivesTheFile) {
  for (float strike = 0.5f; strike <= 360; strike += 4.5f) {
    SCOPED_TRACE(strike);
    EXPECT_FLOAT_EQ(plateStrike(coreAzimuth(strike)), strike);
  }
  for (float dip = 0; dip <= 180; dip += 15) EXPECT_FLOAT_EQ(plateDip(coreDip(dip)), dip);
  // coreAzimuth adds 270 modulo 360: 30 gives 300, 90 gives 0 and 360 gives 270. plateStrike
  // returns 360 rather than 0 for 270.
  EXPECT_EQ(plateStrike(270), 360.0f);
  EXPECT_EQ(coreAzimuth(360), 270.0);
  EXPECT_EQ(coreAzimuth(30), 300.0);
  EXPECT_EQ(coreAzimuth(90), 0.0);
}

}  // namespace
