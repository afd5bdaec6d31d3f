// What the specimen plots take of a step in each frame, and the axial-dipole marker.
#include "plot/SpecimenPlotData.h"

#include "core/TiltAndPoles.h"
#include "support/VectorHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace SpecimenPlotData;

namespace {

// A step with a moment of 2 whose three directions the test gives.
demagStep step(double geoDec, double geoInc, double strDec, double strInc, double coreDec,
               double coreInc) {
  demagStep s;
  s.moment = 2;
  s.geoDec = geoDec;
  s.geoInc = geoInc;
  s.strDec = strDec;
  s.strInc = strInc;
  s.coreDec = coreDec;
  s.coreInc = coreInc;
  return s;
}

// The frame pop-up's rows name the frames in their order; other rows name none, and every frame
// has the caption that the plots print under it.
TEST(SpecimenPlotData, RowsAndCaptionsOfTheFrames) {
  struct Case {
    int row;
    std::optional<Frame> frame;
    const char* caption;
  } cases[] = {{0, Frame::Geographic, "Geographic coordinates"},
               {1, Frame::TiltCorrected, "Tilt-corrected coordinates"},
               {2, Frame::Core, "Sample's core coordinates"},
               {-1, std::nullopt, ""},
               {3, std::nullopt, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(frameOfRow(c.row), c.frame);
    if (c.frame) {
      EXPECT_EQ(viewLine(*c.frame), c.caption);
    }
  }
}

// Geographic and tilt-corrected directions are the step's own; the core direction is that of
// the core vector, so the same numbers come back for an ordinary direction, and a vertical or
// zero vector falls to the centre: +90 downwards (and for no moment at all), -90 upwards.
TEST(SpecimenPlotData, EachFrameTakesItsOwnDirection) {
  struct Case {
    const char* rule;
    demagStep s;
    Frame frame;
    double dec, inc;
  } cases[] = {
      {"geographic as stored", step(10, 20, 30, 40, 50, 60), Frame::Geographic, 10, 20},
      {"tilt-corrected as stored", step(10, 20, 30, 40, 50, 60), Frame::TiltCorrected, 30, 40},
      {"core from its vector", step(10, 20, 30, 40, 250, -35), Frame::Core, 250, -35},
      {"core vector straight down", step(0, 0, 0, 0, 123, 90), Frame::Core, 0, 90},
      {"core vector straight up", step(0, 0, 0, 0, 123, -90), Frame::Core, 0, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Direction d = direction(c.s, c.frame);
    if (std::abs(c.inc) < 90) {
      EXPECT_NEAR(d.dec, c.dec, 1e-4);
    }
    EXPECT_NEAR(d.inc, c.inc, 1e-4);
  }
  demagStep none = step(5, 6, 7, 8, 9, 10);
  none.moment = 0;
  const EQPoint centre = eqPoint(none, Frame::Core);
  EXPECT_NEAR(centre.x, 0, 1e-9);
  EXPECT_NEAR(centre.y, 0, 1e-9);
  EXPECT_TRUE(centre.lower) << "a zero core vector plots as a lower-hemisphere point";
}

// On the net north is up and east right, the horizon at radius 1; a point is on the lower
// hemisphere only for an inclination above 0.
TEST(SpecimenPlotData, EqualAreaPointsNorthUpAndHemispheres) {
  struct Case {
    const char* rule;
    double dec, inc;
    double x, y;
    bool lower;
  } cases[] = {{"north on the horizon: top, upper", 0, 0, 0, 1, false},
               {"east on the horizon: right", 90, 0, 1, 0, false},
               {"south downwards: lower half of the net, lower hemisphere", 180, 30, 0,
                -std::sqrt(2.0) * std::sin(30 * 0.01745329242), true},
               {"west upwards: left, upper hemisphere", 270, -30,
                -std::sqrt(2.0) * std::sin(30 * 0.01745329242), 0, false},
               {"vertical: centre", 45, 90, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const EQPoint p = eqPoint(step(c.dec, c.inc, 0, 0, 0, 0), Frame::Geographic);
    EXPECT_NEAR(p.x, c.x, 1e-7);
    EXPECT_NEAR(p.y, c.y, 1e-7);
    EXPECT_EQ(p.lower, c.lower);
  }
}

// The components are the step's own north, east and down of the frame.
TEST(SpecimenPlotData, ComponentsOfEachFrame) {
  const demagStep s = step(10, 20, 130, -40, 250, 60);
  struct Case {
    Frame frame;
    double n, e, d;
  } cases[] = {{Frame::Geographic, s.GeoNorth(), s.GeoEast(), s.geoDown()},
               {Frame::TiltCorrected, s.strNorth(), s.strEast(), s.strDown()},
               {Frame::Core, s.coreNorth(), s.coreEast(), s.coreDown()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(viewLine(c.frame));
    const Components got = components(s, c.frame);
    EXPECT_DOUBLE_EQ(got.north, c.n);
    EXPECT_DOUBLE_EQ(got.east, c.e);
    EXPECT_DOUBLE_EQ(got.down, c.d);
  }
  // Different frames really give different vectors here.
  EXPECT_NE(components(s, Frame::Geographic).down, components(s, Frame::TiltCorrected).down);
}

// The dipole field points north with tan I = 2 tan(latitude); a missing latitude (-999) gives
// no marker at all rather than one at a made-up inclination.
TEST(SpecimenPlotData, AxialDipoleInclinationFollowsTheLatitude) {
  Sample flat;
  struct Case {
    double latitude;
    bool shown;
    double inc;
  } cases[] = {{45, true, 63.4349}, {-30, true, -49.1066}, {0, true, 0}, {-999, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude);
    const auto marker = axialDipole(c.latitude, Frame::Geographic, true, flat);
    ASSERT_EQ(marker.has_value(), c.shown);
    if (!c.shown) continue;
    EXPECT_NEAR(marker->inclination(), c.inc, 1e-3);
    EXPECT_NEAR(std::fmod(marker->declination() + 360, 360), 0, 1e-6);
  }
}

// In the tilt-corrected and core frames the marker is turned like the steps (with the bedding,
// into the core), unless the preference keeps it at its geographic place.
TEST(SpecimenPlotData, AxialDipoleFollowsTheFrameOnlyWhenAsked) {
  Sample s;
  s.bedStr = 90;
  s.bedDip = 30;
  s.plateStr = 40;
  s.plateDip = 50;
  s.magdec = 10;
  const myVector geographic = Utilities::BuildPDF(45, 0);
  struct Case {
    const char* rule;
    Frame frame;
    bool follow;
    myVector expected;
  } cases[] = {
      {"geographic frame", Frame::Geographic, true, geographic},
      {"tilt-corrected, kept geographic", Frame::TiltCorrected, false, geographic},
      {"core, kept geographic", Frame::Core, false, geographic},
      {"tilt-corrected, turned with the bedding", Frame::TiltCorrected, true,
       s.geo2tilt(geographic.declination(), geographic.inclination(), true)},
      {"core, turned into the core", Frame::Core, true,
       s.core2geo(geographic.declination(), geographic.inclination(), true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const auto marker = axialDipole(45, c.frame, c.follow, s);
    ASSERT_TRUE(marker);
    testsupport::expectNear(*marker, c.expected, 1e-9);
  }
  // Turned back out of the core, the core marker is the geographic direction again.
  const auto core = axialDipole(45, Frame::Core, true, s);
  const myVector back = s.core2geo(core->declination(), core->inclination(), false);
  EXPECT_NEAR(back.inclination(), geographic.inclination(), 1e-3);
  EXPECT_GT(std::abs(core->inclination() - geographic.inclination()), 1)
      << "the orientation must move the marker for the test to tell";
}

}  // namespace
