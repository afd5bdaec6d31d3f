/*
 * Checks the mean-direction record: its empty state, copy, reverse and setFitListOrigin.
 * filledMean gives each numeric field its own value from 11 to 34 and each text field its own
 * string, so a field taken from the wrong source field shows up. copy takes most fields but keeps
 * the receiver's VGP pole and standard deviations. It sets hasChanged, changes nothing when given
 * no source, and leaves the copy's fit points and eigen results separate from the source's.
 */
#include "core/meanDirection.h"

#include "core/FitList.h"

#include <gtest/gtest.h>

namespace {

// A record with a distinct value in every field, so that a field copied from the wrong place
// shows.
meanDirection filledMean() {
  meanDirection m;
  m.GeoDeclination = 11;
  m.GeoInclination = 12;
  m.type = "Fisher";
  m.geoKappaMin = 13;
  m.geoKappaMax = 14;
  m.Geo_a95 = 15;
  m.Geo_a95_2 = 16;
  m.nUsed = 17;
  m.StrDeclination = 18;
  m.StrInclination = 19;
  m.strKappaMin = 20;
  m.strKappaMax = 21;
  m.Str_a95 = 22;
  m.Str_a95_2 = 23;
  m.Geo_a95_azimuth = 24;
  m.Str_a95_azimuth = 25;
  m.sourceType = "L";
  m.textCode = "FLL";
  m.localityAbbrev = "SITE";
  m.userAbbrev = "ab";
  m.userComment = "a comment";
  m.latitude = 26;
  m.longitude = 27;
  m.geo_R = 28;
  m.str_R = 29;
  m.VGPLatitude = 30;
  m.VGPLongitude = 31;
  m.VGP_A95 = 32;
  m.geostdev = 33;
  m.strstdev = 34;
  return m;
}

}  // namespace

// The eigen results are optionals that start without a value, and the plane-fit point list starts
// empty.
TEST(MeanDirectionRecord, NewRecordIsEmpty) {
  const meanDirection m;
  EXPECT_TRUE(m.type.empty());
  EXPECT_TRUE(m.sourceType.empty());
  EXPECT_EQ(m.nUsed, 0.0);
  // Not the missing-value mark: a new record holds 0 there too.
  EXPECT_EQ(m.latitude, 0.0);
  EXPECT_EQ(m.longitude, 0.0);
  EXPECT_EQ(m.VGP_A95, 0.0);
  EXPECT_FALSE(m.GeoEigen.has_value());
  EXPECT_FALSE(m.StrEigen.has_value());
  EXPECT_TRUE(m.fishPlaneFitPoints.empty());
  EXPECT_FALSE(m.hasChanged);
}

TEST(MeanDirectionRecord, CopyTakesEveryFieldButPoleAndDeviations) {
  const meanDirection source = filledMean();
  meanDirection m;
  // These values appear nowhere in filledMean, so a pole or deviation that copy took from the
  // source would be visible.
  m.VGPLatitude = -5;
  m.VGPLongitude = -6;
  m.VGP_A95 = -999;
  m.geostdev = 7;
  m.strstdev = 8;
  m.copy(source);

  EXPECT_EQ(m.GeoDeclination, 11);
  EXPECT_EQ(m.GeoInclination, 12);
  EXPECT_EQ(m.type, "Fisher");
  EXPECT_EQ(m.geoKappaMin, 13);
  EXPECT_EQ(m.geoKappaMax, 14);
  EXPECT_EQ(m.Geo_a95, 15);
  EXPECT_EQ(m.Geo_a95_2, 16);
  EXPECT_EQ(m.nUsed, 17);
  EXPECT_EQ(m.StrDeclination, 18);
  EXPECT_EQ(m.StrInclination, 19);
  EXPECT_EQ(m.strKappaMin, 20);
  EXPECT_EQ(m.strKappaMax, 21);
  EXPECT_EQ(m.Str_a95, 22);
  EXPECT_EQ(m.Str_a95_2, 23);
  EXPECT_EQ(m.Geo_a95_azimuth, 24);
  EXPECT_EQ(m.Str_a95_azimuth, 25);
  EXPECT_EQ(m.sourceType, "L");
  EXPECT_EQ(m.textCode, "FLL") << "the copy's text form is the source's";
  EXPECT_EQ(m.localityAbbrev, "SITE");
  EXPECT_EQ(m.userAbbrev, "ab");
  EXPECT_EQ(m.userComment, "a comment");
  EXPECT_EQ(m.latitude, 26);
  EXPECT_EQ(m.longitude, 27);
  EXPECT_EQ(m.geo_R, 28);
  EXPECT_EQ(m.str_R, 29);
  // The receiver's pole and deviations stay.
  EXPECT_EQ(m.VGPLatitude, -5);
  EXPECT_EQ(m.VGPLongitude, -6);
  EXPECT_EQ(m.VGP_A95, -999);
  EXPECT_EQ(m.geostdev, 7);
  EXPECT_EQ(m.strstdev, 8);
  // filledMean never sets hasChanged, so it must be copy that sets it to true.
  EXPECT_TRUE(m.hasChanged);
}

TEST(MeanDirectionRecord, CopyFromNoSourceChangesNothing) {
  meanDirection m = filledMean();
  // A null source changes nothing, and hasChanged stays false as well.
  m.copy(nullptr);
  EXPECT_EQ(m.GeoDeclination, 11);
  EXPECT_EQ(m.type, "Fisher");
  EXPECT_FALSE(m.hasChanged);
}

TEST(MeanDirectionRecord, CopySharesNoFitOrEigenResult) {
  meanDirection source = filledMean();
  LSQStep point;
  point.FitType = "D";
  point.geoDec = 40;
  source.fishPlaneFitPoints.push_back(point);
  source.GeoEigen = EigenResult{};
  source.GeoEigen->eval[1] = 0.9;

  meanDirection m;
  m.copy(source);
  ASSERT_EQ(m.fishPlaneFitPoints.size(), 1u);
  EXPECT_EQ(m.fishPlaneFitPoints[0].geoDec, 40);
  ASSERT_TRUE(m.GeoEigen.has_value());
  EXPECT_EQ(m.GeoEigen->eval[1], 0.9);

  // The copy is edited through its own vector element and eigen result, and the source must keep
  // 40 and 0.9.
  m.fishPlaneFitPoints[0].geoDec = 41;
  m.GeoEigen->eval[1] = 0.1;
  EXPECT_EQ(source.fishPlaneFitPoints[0].geoDec, 40);
  EXPECT_EQ(source.GeoEigen->eval[1], 0.9);

  // A source without a tilt-corrected eigen result gives an empty one of the copy's own.
  ASSERT_TRUE(m.StrEigen.has_value());
  EXPECT_EQ(m.StrEigen->eval[1], 0.0);
}

TEST(MeanDirectionRecord, CopyOfNoPlanePointsClearsTheReceivers) {
  meanDirection m;
  m.fishPlaneFitPoints.resize(3);
  // The source has no plane-fit points, so the receiver's three entries must go rather than stay.
  m.copy(filledMean());
  EXPECT_TRUE(m.fishPlaneFitPoints.empty());
}

TEST(MeanDirectionRecord, ReverseReflectsBothFrames) {
  struct Case {
    double dec, inc, expectDec, expectInc;
  } cases[] = {{10, 45, 350, -45}, {0, 0, 360, 0}, {360, -30, 0, 30}, {190, 90, 170, -90}};
  for (const Case& c : cases) {
    meanDirection m = filledMean();
    m.GeoDeclination = m.StrDeclination = c.dec;
    m.GeoInclination = m.StrInclination = c.inc;
    m.reverse();
    EXPECT_DOUBLE_EQ(m.GeoDeclination, c.expectDec) << c.dec;
    EXPECT_DOUBLE_EQ(m.GeoInclination, c.expectInc) << c.dec;
    EXPECT_DOUBLE_EQ(m.StrDeclination, c.expectDec) << c.dec;
    EXPECT_DOUBLE_EQ(m.StrInclination, c.expectInc) << c.dec;
    // Statistics stay.
    EXPECT_EQ(m.Geo_a95, 15);
    EXPECT_EQ(m.geoKappaMax, 14);
    EXPECT_EQ(m.nUsed, 17);
  }
}

TEST(MeanDirectionRecord, FitListOriginGivesSourceLocalityAndSite) {
  FitList list;
  list.name = "BL9-1.LSQ";
  list.hasSite = true;
  list.latitude = 45.5;
  list.longitude = -120.25;
  meanDirection m;
  // The locality abbreviation is the list name without ".LSQ": "BL9-1.LSQ" gives "BL9-1". The
  // source type becomes "L", and the site's position is taken because hasSite is true.
  setFitListOrigin(m, list);
  EXPECT_EQ(m.sourceType, "L");
  EXPECT_EQ(m.localityAbbrev, "BL9-1");
  EXPECT_EQ(m.latitude, 45.5);
  EXPECT_EQ(m.longitude, -120.25);
}

TEST(MeanDirectionRecord, FitListWithoutSiteLeavesThePosition) {
  FitList list;
  // hasSite keeps the value a new FitList has, so the -999 position must survive. The bare
  // extension gives an empty abbreviation.
  list.name = ".LSQ";
  meanDirection m;
  m.latitude = -999;
  m.longitude = -999;
  setFitListOrigin(m, list);
  EXPECT_EQ(m.localityAbbrev, "");
  EXPECT_EQ(m.latitude, -999);
  EXPECT_EQ(m.longitude, -999);
}
