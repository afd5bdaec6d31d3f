/*
 * Checks the helpers that name a site file and its fit list after a data file. The extension given
 * is matched without regard to case at its first appearance and replaced by ".SAM". A name that
 * lacks the extension gets ".SAM" appended, and the fit file swaps a ".SAM" ending for ".LSQ".
 */
#include "formats/SiteNames.h"

#include <gtest/gtest.h>

namespace {

TEST(SiteNames, TheFirstExtensionIsReplacedWithoutRegardToCase) {
  EXPECT_EQ(SiteNames::siteFileNameOf("X.APP", ".APP"), "X.SAM");
  EXPECT_EQ(SiteNames::siteFileNameOf("site1.gil", ".GIL"), "site1.SAM");
  EXPECT_EQ(SiteNames::siteFileNameOf("a.jra.jra", ".JRA"), "a.SAM.jra");
  // The extension need not end the name: its first match anywhere is replaced, and what follows
  // stays as it was.
  EXPECT_EQ(SiteNames::siteFileNameOf("A.JRA.bak", ".JRA"), "A.SAM.bak");
}

TEST(SiteNames, ANameWithoutTheExtensionNeverGivesItsOwnName) {
  // Saving the site, or its fit list, must not write over the data file.
  EXPECT_EQ(SiteNames::siteFileNameOf("SITEGIL", ".GIL"), "SITEGIL.SAM");
  EXPECT_EQ(SiteNames::siteFileNameOf("siteAPP", ".APP"), "siteAPP.SAM");
  // Even an empty name gains the ending, so the result is never empty and never equals the input.
  EXPECT_EQ(SiteNames::siteFileNameOf("", ".JRA"), ".SAM");
  EXPECT_EQ(SiteNames::fitFileName("notes.txt"), "notes.txt.LSQ");
}

TEST(SiteNames, TheFitFileIsNamedAfterTheSite) {
  EXPECT_EQ(SiteNames::fitFileName("X.SAM"), "X.LSQ");
  EXPECT_EQ(SiteNames::fitFileName("mn0.sam"), "mn0.LSQ");
}

TEST(SiteNames, EndingsAreComparedWithoutRegardToCase) {
  EXPECT_TRUE(SiteNames::endsWithText("a.dat", "DAT"));
  EXPECT_TRUE(SiteNames::endsWithText("xDAT", "DAT"));
  EXPECT_FALSE(SiteNames::endsWithText("AT", "DAT"));
  EXPECT_FALSE(SiteNames::endsWithText("a.DATA", "DAT"));
}

}  // namespace
