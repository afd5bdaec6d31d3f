/*
 * Checks that AppResources builds each cursor and icon once and returns the same object on every
 * call, seen as equal addresses. Utilities::AreColorsEqual compares only red, green and blue,
 * ignoring alpha and the color spec. An RGBColor survives a round trip through QColor.
 */
#include "app/AppResources.h"
#include "app/QtColors.h"

#include <gtest/gtest.h>

namespace {

TEST(AppResources, EachIsMadeOnceAndKept) {
  EXPECT_EQ(&AppResources::MagGlasscursor(), &AppResources::MagGlasscursor());
  EXPECT_EQ(&AppResources::SeperatorCursor(), &AppResources::SeperatorCursor());
  EXPECT_EQ(&AppResources::playIcon(), &AppResources::playIcon());
  EXPECT_EQ(&AppResources::PauseIcon(), &AppResources::PauseIcon());
  EXPECT_FALSE(AppResources::playIcon().isNull());
  EXPECT_FALSE(AppResources::PauseIcon().isNull());
  EXPECT_EQ(AppResources::MagGlasscursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(AppResources::SeperatorCursor().shape(), Qt::SplitVCursor);
}

TEST(QtColors, OnlyRedGreenAndBlueCount) {
  QColor a(10, 20, 30, 255);
  QColor b(10, 20, 30, 7);
  EXPECT_TRUE(Utilities::AreColorsEqual(a, b));
  // The HSV form of the same color converts back to equal red, green and blue.
  EXPECT_TRUE(Utilities::AreColorsEqual(a, a.toHsv()));
  EXPECT_FALSE(Utilities::AreColorsEqual(a, QColor(10, 20, 31)));
  EXPECT_FALSE(Utilities::AreColorsEqual(a, QColor(11, 20, 30)));
  RGBColor c{200, 100, 50};
  // Converting RGBColor to QColor and back must give the same three components.
  EXPECT_EQ(fromQColor(toQColor(c)), c);
}

}  // namespace
