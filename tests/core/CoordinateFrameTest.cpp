#include "core/CoordinateFrame.h"

#include <gtest/gtest.h>

#include <string>

TEST(CoordinateFrame, BothFramesRunGeographicFirst) {
  // Reports and means files list the geographic frame before the tilt-corrected one, and the
  // statistics fill the frames in this order.
  ASSERT_EQ(kBothFrames.size(), 2u);
  EXPECT_EQ(kBothFrames[0], CoordinateFrame::Geographic);
  EXPECT_EQ(kBothFrames[1], CoordinateFrame::TiltCorrected);
}

TEST(CoordinateFrame, PerFrameKeepsTheFramesApart) {
  // A value written through one frame is read back through that frame only.
  PerFrame<std::string> names;
  names[CoordinateFrame::TiltCorrected] = "tilt";
  names[CoordinateFrame::Geographic] = "geo";
  EXPECT_EQ(names.geographic, "geo");
  EXPECT_EQ(names.tiltCorrected, "tilt");
  const PerFrame<std::string>& view = names;
  std::string order;
  for (CoordinateFrame f : kBothFrames) order += view[f] + ";";
  EXPECT_EQ(order, "geo;tilt;");
}
