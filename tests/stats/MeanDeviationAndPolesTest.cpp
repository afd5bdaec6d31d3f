/*
 * Checks the angular standard deviation of selected fits about a mean, and the conversions between
 * a mean direction and its virtual geomagnetic pole in either direction. Each test fills by hand
 * only the meanDirection fields a function reads: the mean, the site latitude and longitude, the
 * alpha95 of each frame, or the pole position and A95. It then calls one function and compares the
 * fields that function writes. The pole cases also cover the -999 mark for a missing alpha95 or
 * A95, wrapping of the pole longitude, and vertical or site-coincident directions that must stay
 * finite.
 */
#include "stats/MeanDeviationAndPoles.h"

#include "FitListHelpers.h"
#include "stats/FisherMean.h"

#include <gtest/gtest.h>

#include <cmath>

using MeanStats::DirectionFromVGP;
using MeanStats::stdev;
using MeanStats::VGPFromDirection;
using testsupport::makeList;
using testsupport::sameInBothFrames;

namespace {

// Gives both frames the same mean, so one list can be measured in the geographic and
// tilt-corrected frames at once.
meanDirection meanAt(double dec, double inc) {
  meanDirection m;
  m.GeoDeclination = m.StrDeclination = dec;
  m.GeoInclination = m.StrInclination = inc;
  return m;
}

}  // namespace

// ---- angular standard deviation ----

TEST(AngularStandardDeviation, DividesByNMinusOne) {
  // 3 and 4 degrees from the mean: sqrt((9 + 16) / 1).
  const FitList list = sameInBothFrames({{3, 0}, {0, 4}});
  meanDirection m = meanAt(0, 0);
  EXPECT_TRUE(stdev(m, list));
  EXPECT_NEAR(m.geostdev, 5, 1e-6);
  EXPECT_NEAR(m.strstdev, 5, 1e-6);
}

// Only the two four-number entries count; the expected 5 is their deviation alone, so the entries
// ending in 1 and 0 are left out.
TEST(AngularStandardDeviation, OnlySelectedFitsCount) {
  const FitList list =
      makeList({{3, 0, 3, 0}, {0, 4, 0, 4}, {90, 0, 90, 0, 1}, {180, 0, 180, 0, 0}});
  meanDirection m = meanAt(0, 0);
  stdev(m, list);
  EXPECT_NEAR(m.geostdev, 5, 1e-6);
}

// The tilt-corrected angles are twice the geographic ones, so the doubled result shows each frame
// is measured from its own columns.
TEST(AngularStandardDeviation, FramesAreMeasuredSeparately) {
  const FitList list = makeList({{3, 0, 6, 0}, {0, 4, 0, 8}});
  meanDirection m = meanAt(0, 0);
  stdev(m, list);
  EXPECT_NEAR(m.geostdev, 5, 1e-6);
  EXPECT_NEAR(m.strstdev, 10, 1e-6);
}

// The deviations are 0 and 180 degrees, so sqrt((0 + 180^2) / 1) = 180; a reversed fit is not
// counted as 0.
TEST(AngularStandardDeviation, ReversedFitIsNotFolded) {
  const FitList list = sameInBothFrames({{0, 0}, {180, 0}});
  meanDirection m = meanAt(0, 0);
  stdev(m, list);
  EXPECT_NEAR(m.geostdev, 180, 1e-3);
}

// The list called none has no counted fit. Presetting 7 shows that stdev still writes 0 and
// returns true.
TEST(AngularStandardDeviation, FewerThanTwoFitsGiveZero) {
  const FitList none = makeList({{10, 10, 10, 10, 1}});
  const FitList one = sameInBothFrames({{25, 35}});
  for (const FitList* list : {&none, &one}) {
    meanDirection m = meanAt(0, 0);
    m.geostdev = 7;
    EXPECT_TRUE(stdev(m, *list));
    EXPECT_EQ(m.geostdev, 0.0);
    EXPECT_EQ(m.strstdev, 0.0);
  }
}

TEST(AngularStandardDeviation, FitsOnTheMeanGiveZeroNotNaN) {
  // The cosine of a fit on the mean can come out a hair above 1.
  const FitList list = sameInBothFrames({{33.3, 47.7}, {33.3, 47.7}, {33.3, 47.7}});
  // The mean comes from fisher on the same list, so every fit lies on it.
  meanDirection m;
  MeanStats::fisher(m, list);
  stdev(m, list);
  EXPECT_TRUE(std::isfinite(m.geostdev));
  EXPECT_NEAR(m.geostdev, 0, 1e-4);
  EXPECT_NEAR(m.strstdev, 0, 1e-4);
}

// ---- pole of a direction ----

TEST(PoleOfDirection, Alpha95OfTheGivenFrame) {
  // The two frames get different alpha95 values, so the frame argument is visible in VGP_A95: 10 /
  // sqrt(2) = 7.07 and 20 / sqrt(2) = 14.14.
  meanDirection m;
  m.latitude = 30;
  m.longitude = 10;
  m.Geo_a95 = 10;
  m.Str_a95 = 20;
  // At inclination 0: dp = alpha95 / 2, dm = alpha95, A95 = alpha95 / sqrt(2).
  VGPFromDirection(m, 0, 0, CoordinateFrame::Geographic);
  EXPECT_NEAR(m.VGP_A95, 7.07, 0.005);
  VGPFromDirection(m, 0, 0, CoordinateFrame::TiltCorrected);
  EXPECT_NEAR(m.VGP_A95, 14.14, 0.005);
}

TEST(PoleOfDirection, PositionOfAKnownPole) {
  // An axial dipole direction at the site points to the geographic north pole.
  meanDirection m;
  m.latitude = 30;
  m.longitude = 10;
  m.Str_a95 = 5;
  // tan(inc) = 2 tan(latitude) is the axial dipole inclination; 0.01745329242 converts degrees to
  // radians.
  const double inc = std::atan(2 * std::tan(30 * 0.01745329242)) / 0.01745329242;
  VGPFromDirection(m, 0, inc, CoordinateFrame::TiltCorrected);
  EXPECT_NEAR(m.VGPLatitude, 90, 1e-4);
  EXPECT_GT(m.VGP_A95, 0);
}

TEST(PoleOfDirection, NoAlpha95GivesTheMissingMark) {
  meanDirection m;
  m.latitude = 45;
  m.longitude = 20;
  m.Geo_a95 = 0;
  m.Str_a95 = 12;
  VGPFromDirection(m, 20, 60, CoordinateFrame::Geographic);
  // The geographic alpha95 is 0, which gives the -999 mark. The tilt-corrected frame then yields
  // an A95 from its own alpha95 of 12.
  EXPECT_EQ(m.VGP_A95, -999);
  EXPECT_NE(m.VGPLatitude, 0);  // the position is stored all the same
  VGPFromDirection(m, 20, 60, CoordinateFrame::TiltCorrected);
  EXPECT_GT(m.VGP_A95, 0);
}

TEST(PoleOfDirection, LongitudeIsBroughtInto0To360) {
  meanDirection m;
  m.latitude = 0;
  m.longitude = 350;
  m.Geo_a95 = 5;
  // Declination 90, inclination 0 at the equator: a pole 90 degrees east, on the equator.
  VGPFromDirection(m, 90, 0, CoordinateFrame::Geographic);
  // The pole longitude is 350 + 90 = 440, brought down to 80.
  EXPECT_NEAR(m.VGPLongitude, 80, 1e-4);
  EXPECT_NEAR(m.VGPLatitude, 0, 1e-4);
}

TEST(PoleOfDirection, VerticalDirectionsGiveFiniteA95) {
  // Covers exact and near-vertical inclinations, and a negative zero.
  for (double inc : {90.0, -90.0, 89.9999, -0.0}) {
    meanDirection m;
    m.latitude = 40;
    m.longitude = 0;
    m.Geo_a95 = 8;
    VGPFromDirection(m, 0, inc, CoordinateFrame::Geographic);
    EXPECT_TRUE(std::isfinite(m.VGP_A95)) << inc;
    EXPECT_TRUE(std::isfinite(m.VGPLatitude)) << inc;
    EXPECT_TRUE(std::isfinite(m.VGPLongitude)) << inc;
  }
}

// ---- direction of a pole ----

TEST(DirectionOfPole, MissingA95GivesZeroAlpha95) {
  meanDirection m;
  m.type = "pole";
  m.VGPLatitude = 80;
  m.VGPLongitude = 100;
  // The -999 mark zeroes every alpha95 field, including the azimuth preset to 33.
  m.VGP_A95 = -999;
  m.Geo_a95_azimuth = 33;
  DirectionFromVGP(m, 40, 10);
  for (double v :
       {m.Geo_a95, m.Geo_a95_2, m.Str_a95, m.Str_a95_2, m.Geo_a95_azimuth, m.Str_a95_azimuth}) {
    EXPECT_EQ(v, 0.0);
  }
  EXPECT_EQ(m.GeoDeclination, m.StrDeclination);
  EXPECT_EQ(m.GeoInclination, m.StrInclination);
}

TEST(DirectionOfPole, EquatorialDirectionDoublesTheA95) {
  // A pole 90 degrees from the site gives a horizontal field there.
  meanDirection m;
  m.VGPLatitude = 0;
  m.VGPLongitude = 90;
  m.VGP_A95 = 6;
  DirectionFromVGP(m, 0, 0);
  EXPECT_NEAR(m.GeoInclination, 0, 1e-5);
  // A pole 90 degrees away gives a horizontal field, and its alpha95 is twice the A95: 6 gives 12.
  EXPECT_NEAR(m.Geo_a95, 12, 1e-4);
  EXPECT_NEAR(m.Str_a95_2, 12, 1e-4);
}

// The round trip starts with alpha95 10, gets A95 7.07, and comes back as 14.14, not 10. Only the
// direction returns unchanged.
TEST(DirectionOfPole, RoundTripGivesTheDirectionNotTheAlpha95) {
  meanDirection m;
  m.latitude = 0;
  m.longitude = 0;
  m.Geo_a95 = 10;
  VGPFromDirection(m, 0, 0, CoordinateFrame::Geographic);
  EXPECT_NEAR(m.VGP_A95, 7.07, 0.005);
  DirectionFromVGP(m, 0, 0);
  // The cosine accepts a declination of either 0 or 360.
  EXPECT_NEAR(std::cos(m.GeoDeclination * 0.01745329242), 1, 1e-9);  // north, 0 or 360
  EXPECT_NEAR(m.GeoInclination, 0, 1e-5);
  EXPECT_NEAR(m.Geo_a95, 14.14, 0.005);
}

TEST(DirectionOfPole, PoleAtTheSiteHasNoNaN) {
  meanDirection m;
  m.VGPLatitude = 40;
  m.VGPLongitude = 20;
  m.VGP_A95 = 4;
  // A pole at the site gives a vertical field, which must not produce NaN.
  DirectionFromVGP(m, 40, 20);
  EXPECT_TRUE(std::isfinite(m.GeoDeclination));
  EXPECT_NEAR(m.GeoInclination, 90, 1e-4);
  EXPECT_TRUE(std::isfinite(m.Geo_a95));
}
