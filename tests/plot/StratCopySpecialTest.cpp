#include "plot/StratCopySpecial.h"

#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string kTiny1 = "Resulting image of 1 units of strat is really tiny";

TEST(StratCopySpecialCheck, TheLevelAxisMustComeOutAtLeast20PixelsTall) {
  // T 1, U 1: 50 dots per inch give 19.69 pixels, 51 give 20.08.
  auto at50 = StratCopySpecial::heightCheck("50", "1", "10", 1);
  EXPECT_FALSE(at50.okEnabled);
  EXPECT_EQ(at50.HeightText, kTiny1);
  auto at51 = StratCopySpecial::heightCheck("51", "1", "10", 1);
  EXPECT_TRUE(at51.okEnabled);
  EXPECT_EQ(at51.HeightText, "Resulting image of 1 units stratigraphy\rwill be 1 cm high");
}

TEST(StratCopySpecialCheck, TheHeightTextNamesTheExtentAndTheHeightInCentimetres) {
  auto c = StratCopySpecial::heightCheck("72", "5", "15", 100);
  EXPECT_TRUE(c.okEnabled);
  EXPECT_EQ(c.HeightText, "Resulting image of 100 units stratigraphy\rwill be 20 cm high");
}

TEST(StratCopySpecialCheck, NoUsableScaleIsAlwaysTooSmall) {
  for (const char* units : {"0", "", "-1", "abc", "1e999"}) {
    auto c = StratCopySpecial::heightCheck("72", units, "15", 1);
    EXPECT_FALSE(c.okEnabled) << units;
    EXPECT_EQ(c.HeightText, kTiny1) << units;
  }
  for (const char* dpi : {"0", "-72", "", "1e999"}) {
    auto c = StratCopySpecial::heightCheck(dpi, "0.01", "15", 1);
    EXPECT_FALSE(c.okEnabled) << dpi;
    EXPECT_EQ(c.HeightText, kTiny1) << dpi;
  }
  // A negative scale at a negative resolution is no scale either, though the two make a
  // positive height between them.
  for (const char* dpi : {"-72", "-3000"}) {
    auto c = StratCopySpecial::heightCheck(dpi, "-0.5", "15", 1);
    EXPECT_FALSE(c.okEnabled) << dpi;
    EXPECT_EQ(c.HeightText, kTiny1) << dpi;
  }
  // A pane showing one level has no extent: nothing but Cancel.
  EXPECT_FALSE(StratCopySpecial::heightCheck("3000", "0.001", "15", 0).okEnabled);
}

TEST(StratCopySpecialCheck, OKNeedsAPositiveFiniteWidth) {
  for (const char* width : {"", "0", "-3", "abc", "1e999"}) {
    auto c = StratCopySpecial::heightCheck("72", "1", width, 100);
    EXPECT_FALSE(c.okEnabled) << width;
    // The height still shows.
    EXPECT_EQ(c.HeightText, "Resulting image of 100 units stratigraphy\rwill be 100 cm high");
  }
  EXPECT_TRUE(StratCopySpecial::heightCheck("72", "1", "0.1", 100).okEnabled);
}

TEST(StratCopySpecialCheck, TheCheckTakesTheTypedDpiTheCopyItsWholePart) {
  // 0.7 units at 72 dpi give 19.84 pixels; at 72.9 they give 20.09.
  EXPECT_FALSE(StratCopySpecial::heightCheck("72", "1", "5", 0.7).okEnabled);
  EXPECT_TRUE(StratCopySpecial::heightCheck("72.9", "1", "5", 0.7).okEnabled);
  EXPECT_EQ(StratCopySpecial::copyDpi("72.9"), 72);
  EXPECT_EQ(StratCopySpecial::copyDpi("0.5"), 0);
}

TEST(StratCopySpecialPicture, TheExtentIsThatOfTheLevelsShown) {
  EXPECT_EQ(StratCopySpecial::levelExtent(-20, 80), 100);
  EXPECT_EQ(StratCopySpecial::levelExtent(7, 7), 0) << "one level: no extent";
  // A pane showing no fit leaves its range empty, the minimum above the maximum: no extent,
  // not a huge negative one.
  EXPECT_EQ(StratCopySpecial::levelExtent(9.9e99, -9.9e99), 0);
}

TEST(StratCopySpecialPicture, SizesFollowResolutionScaleAndWidth) {
  // Extent 100 at 5 units per cm: 566.93 pixels at 72 dpi; 15 cm: 425.197 pixels.
  auto p = StratCopySpecial::pictureSize("72", "5", "15", 100, 10, 3);
  EXPECT_EQ(p.dpi, 72);
  EXPECT_EQ(p.frameHeight, 566);
  EXPECT_EQ(p.width, 425);
  // Ascent 10 above, 5 more; below the frame 2 ascents and the coordinates line's 19, then its
  // descent of 3 and a blank row, which 19 points at 72 dpi would not hold.
  EXPECT_EQ(p.height, 10 + 566 + 5 + 20 + 19 + 3 + 1);
  // At 300 dpi every length grows with the resolution, and 19 points hold the descent.
  auto hi = StratCopySpecial::pictureSize("300", "5", "15", 100, 41.5, 12);
  EXPECT_EQ(hi.frameHeight, 2362);                                           // 2362.2
  EXPECT_EQ(hi.width, 1771);                                                 // 1771.65
  EXPECT_EQ(hi.height, std::trunc(41.5 + 2362 + 5 + 83 + 19.0 * 300 / 72));  // 2570.67
}

TEST(StratCopySpecialPicture, TheLabelFontScalesWithTheResolution) {
  EXPECT_EQ(StratCopySpecial::fontSize(72), 12.0f);
  EXPECT_EQ(StratCopySpecial::fontSize(300), 50.0f);
  EXPECT_EQ(StratCopySpecial::fontSize(100), static_cast<float>(100.0 * 12 / 72));
}

TEST(StratCopySpecialPicture, TheProposedScaleKeepsTheFrameAsTallAsOnScreen) {
  for (double frame : {400.0, 433.0, 97.0}) {
    for (double extent : {100.0, 3.75, 1234.5}) {
      std::string units = StratCopySpecial::proposedUnits(extent, frame);
      auto p = StratCopySpecial::pictureSize("72", units, "15", extent, 10, 3);
      EXPECT_NEAR(p.frameHeight, frame, 1.0) << extent << " " << frame << " " << units;
    }
  }
  EXPECT_EQ(StratCopySpecial::proposedUnits(254, 720), "10");
}

TEST(StratCopySpecialPicture, PicturesWithoutWidthOrTooLargeAreRefused) {
  // T 1000, U 1, width 10 cm: at half a dot per inch the copy is made at 0 dpi.
  auto none = StratCopySpecial::pictureSize("0.5", "1", "10", 1000, 2, 1);
  EXPECT_EQ(StratCopySpecial::pictureRefusal(none), "Cannot make a picture of 0 \xd7 32 pixels");
  // At 3000 dpi: 11811 x 1181102 and more.
  auto huge = StratCopySpecial::pictureSize("3000", "1", "10", 1000, 500, 120);
  EXPECT_EQ(StratCopySpecial::pictureRefusal(huge).rfind("Cannot make a picture of 11811 \xd7 ", 0),
            0u);
  EXPECT_EQ(StratCopySpecial::pictureRefusal(huge),
            "Cannot make a picture of 11811 \xd7 " + NumberText::str(huge.height) + " pixels");
  // Within the limit, and at it.
  EXPECT_EQ(
      StratCopySpecial::pictureRefusal(StratCopySpecial::pictureSize("72", "5", "15", 100, 10, 3)),
      "");
  EXPECT_EQ(StratCopySpecial::pictureRefusal({72, 0, 10000, 10000}), "");
  EXPECT_NE(StratCopySpecial::pictureRefusal({72, 0, 10000, 10001}), "");
  EXPECT_NE(StratCopySpecial::pictureRefusal({72, 0, 425, 0}), "");
  // A picture within the limit that still cannot be made (no memory for it) is named alike.
  EXPECT_EQ(StratCopySpecial::cannotMakeText({72, 0, 425, 600}),
            "Cannot make a picture of 425 \xd7 600 pixels");
}

}  // namespace
