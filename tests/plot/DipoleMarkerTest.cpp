// The present-day axial-dipole marker of the locality plot: its direction from the site's
// latitude, the tilt correction with the mean bedding in the tilt-corrected view, and what the
// window is told to do when the bedding is missing or unusable.
#include "plot/DipoleMarker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace DipoleMarker;

namespace {

constexpr double kMissing = -999;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

SiteValues at(double latitude, double strike = kMissing, double dip = kMissing, double magdec = 0) {
  return {latitude, strike, dip, magdec};
}

TEST(DipoleMarker, TheInclinationFollowsTheLatitude) {
  // tan I = 2 tan(latitude), declination 0; the sign of I is the hemisphere of the latitude.
  struct Case {
    const char* rule;
    double latitude;
    double inclination;
  } cases[] = {
      {"a northern site: the field dips down, steeper than the latitude", 45, 63.43},
      {"a southern site: the field points up", -30, -49.11},
      {"the equator: horizontal, on the primitive circle", 0, 0},
      {"a pole: straight down", 89.999, 90},
  };
  for (const Case& c : cases) {
    // Outside the tilt-corrected view the bedding plays no part.
    const Marker m = place(at(c.latitude, 90, 30), false);
    ASSERT_EQ(m.kind, Kind::Untilted) << c.rule;
    EXPECT_NEAR(m.inclination, c.inclination, 0.005) << c.rule;
    EXPECT_NEAR(std::fmod(m.declination + 360, 360), 0, 1e-9) << c.rule;
  }
}

TEST(DipoleMarker, AMissingLatitudeGivesNoMarker) {
  // -999 is the mark of a missing latitude, not a latitude: used as one it would give a false
  // dipole at inclination 85.47.
  for (bool tiltView : {false, true})
    EXPECT_EQ(place(at(kMissing, 90, 30), tiltView).kind, Kind::None) << tiltView;
}

TEST(DipoleMarker, TheTiltCorrectedViewTurnsTheFieldWithTheMeanBedding) {
  struct Case {
    const char* rule;
    SiteValues site;
    double declination, inclination;
  } cases[] = {
      {"a bed dipping 30 to the south lifts the northward field over the vertical",
       at(45, 90, 30, 0), 180, 86.565},
      {"the site's declination turns the compass strike into a geographic one", at(45, 80, 30, 10),
       180, 86.565},
      {"a flat bed leaves the field as it is", at(45, 0, 0, 0), 0, 63.435},
      {"a bed dipping north as steeply as the field brings it to the horizontal",
       at(45, 270, 63.435, 0), 0, 0},
  };
  for (const Case& c : cases) {
    const Marker m = place(c.site, true);
    ASSERT_EQ(m.kind, Kind::Tilted) << c.rule;
    // Declinations compared round the circle: 359.99 lies next to 0.
    EXPECT_NEAR(std::remainder(m.declination - c.declination, 360.0), 0, 0.01) << c.rule;
    EXPECT_NEAR(m.inclination, c.inclination, 0.01) << c.rule;
    // The vector handed back is the direction drawn.
    EXPECT_NEAR(m.direction.declination(), m.declination, 1e-12) << c.rule;
    EXPECT_NEAR(m.direction.inclination(), m.inclination, 1e-12) << c.rule;
  }
}

TEST(DipoleMarker, ABeddingThatCannotBeUsedIsToldApart) {
  struct Case {
    const char* rule;
    double strike, dip;
    Kind kind;
  } cases[] = {
      {"no mean bedding yet: the site must form it", kMissing, kMissing, Kind::NeedsMeanBedding},
      {"one missing value is enough to ask", 120, kMissing, Kind::NeedsMeanBedding},
      {"the strike alone missing too", kMissing, 20, Kind::NeedsMeanBedding},
      {"a missing value counts before one that is not a number", kNaN, kMissing,
       Kind::NeedsMeanBedding},
      {"a strike that is not a number cannot be used", kNaN, 20, Kind::Unusable},
      {"a dip that is not a number cannot be used", 120, kNaN, Kind::Unusable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(place(at(45, c.strike, c.dip), true).kind, c.kind) << c.rule;
    // Outside the tilt-corrected view the bedding is never looked at.
    EXPECT_EQ(place(at(45, c.strike, c.dip), false).kind, Kind::Untilted) << c.rule;
  }
}

}  // namespace
