// Zooming the virtual area of a canvas, the settings of its scroll bars and its gesture tests.
#include "plot/ScrollGeometry.h"

#include <gtest/gtest.h>

using namespace ScrollGeometry;

namespace {

const VirtualArea kCanvas400{0, 0, 400, 400};

TEST(ScrollGeometry, AspectFixedZoomFillsTheNarrowerAxisAndCentresTheOther) {
  // A 100 x 50 rectangle: fx = 4, fy = 8, so f = 4 and it is centred vertically.
  const VirtualArea a = zoomArea(kCanvas400, 100, 100, 200, 150, 400, 400, true);
  EXPECT_EQ(a, (VirtualArea{-400, -300, 1600, 1600}));
  // The rectangle's left edge is at the canvas's left edge, its rows centred.
  EXPECT_EQ(a.scLeft + 100 * 4, 0);
  EXPECT_EQ(a.scTop + 100 * 4, 100);
  // A tall rectangle (fx > fy) is centred horizontally instead.
  const VirtualArea b = zoomArea(kCanvas400, 100, 100, 150, 200, 400, 400, true);
  EXPECT_EQ(b, (VirtualArea{-300, -400, 1600, 1600}));
}

TEST(ScrollGeometry, FreeAspectZoomFillsBothAxes) {
  const VirtualArea a = zoomArea(kCanvas400, 100, 100, 200, 150, 400, 400, false);
  EXPECT_EQ(a, (VirtualArea{-400, -800, 1600, 3200}));
}

TEST(ScrollGeometry, DraggingUpOrLeftGivesTheMirroredView) {
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed);
    const VirtualArea down = zoomArea(kCanvas400, 100, 100, 200, 150, 400, 400, fixed);
    EXPECT_EQ(zoomArea(kCanvas400, 200, 150, 100, 100, 400, 400, fixed), down);
    EXPECT_EQ(zoomArea(kCanvas400, 200, 100, 100, 150, 400, 400, fixed), down);
  }
}

TEST(ScrollGeometry, ZoomFromAZoomedAndScrolledArea) {
  // Zooming again inside the zoomed view composes: the part of the virtual area under the
  // rectangle fills the canvas.
  const VirtualArea first{-400, -300, 1600, 1600};
  const VirtualArea a = zoomArea(first, 0, 0, 200, 200, 400, 400, true);
  EXPECT_EQ(a, (VirtualArea{-800, -600, 3200, 3200}));
}

TEST(ScrollGeometry, LargerRectangleZoomsOut) {
  const VirtualArea a = zoomArea(kCanvas400, 0, 0, 800, 800, 400, 400, true);
  EXPECT_EQ(a, (VirtualArea{0, 0, 200, 200}));
}

TEST(ScrollGeometry, DegenerateInputsStayFiniteAndPositive) {
  // A release on the press point counts one pixel of drag.
  const VirtualArea one = zoomArea(kCanvas400, 10, 10, 10, 10, 400, 400, true);
  EXPECT_EQ(one.scWidth, 160000);
  // A zero virtual size set by an owner, and a canvas of no size.
  const VirtualArea zero = zoomArea({0, 0, 0, 0}, 0, 0, 100, 100, 400, 400, true);
  EXPECT_GE(zero.scWidth, 1);
  EXPECT_GE(zero.scHeight, 1);
  const VirtualArea none = zoomArea(kCanvas400, 0, 0, 100, 100, 0, 0, false);
  EXPECT_GE(none.scWidth, 1);
  EXPECT_GE(none.scHeight, 1);
  // Zooming out again and again never reaches a size of 0.
  VirtualArea a = kCanvas400;
  for (int i = 0; i < 40; ++i) a = zoomArea(a, 0, 0, 100000, 100000, 400, 400, true);
  EXPECT_GE(a.scWidth, 1);
  EXPECT_GE(a.scHeight, 1);
  // Zooming in beyond the largest size leaves the view as it was.
  VirtualArea b = kCanvas400;
  for (int i = 0; i < 40; ++i) b = zoomArea(b, 0, 0, 1, 1, 400, 400, true);
  EXPECT_LE(b.scWidth, kMaxVirtualSize);
  EXPECT_GT(b.scWidth, 400);
}

TEST(ScrollGeometry, ScrollBarsAfterAZoom) {
  const VirtualArea a{-400, -300, 1600, 1600};
  EXPECT_EQ(horizontalBar(a, 400, 0.7), (BarSettings{1200, 280, 400}));
  // The vertical maximum counts the current offset in.
  EXPECT_EQ(verticalBar(a, 400, 0.7), (BarSettings{1500, 280, 300}));
  // Unzoomed: nothing to scroll.
  EXPECT_EQ(horizontalBar(kCanvas400, 400, 0.7), (BarSettings{0, 280, 0}));
  EXPECT_EQ(verticalBar(kCanvas400, 400, 0.7), (BarSettings{0, 280, 0}));
  // An area moved right of the canvas reads 0, not a negative value.
  EXPECT_EQ(horizontalBar({50, 30, 200, 200}, 400, 0.7).value, 0);
  EXPECT_EQ(verticalBar({50, 30, 200, 200}, 400, 0.7).value, 0);
}

TEST(ScrollGeometry, ZoomKeyNames) {
  struct Case {
    const char* key;
    bool shift, option, command, held;
  } cases[] = {
      {"Option", false, true, false, true},   {"option", false, true, false, true},
      {"OPTION", true, false, true, false},   {"Shift", true, false, false, true},
      {"shift", false, true, true, false},    {"Command", false, false, true, true},
      {"Control", true, true, true, false},   {"", true, true, true, false},
      {"Options", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(zoomKeyHeld(c.key, c.shift, c.option, c.command), c.held);
  }
}

TEST(ScrollGeometry, FivePixelsIsNotAMove) {
  EXPECT_FALSE(movedBeyondSlop(10, 10, 15, 5));
  EXPECT_TRUE(movedBeyondSlop(10, 10, 16, 10));
  EXPECT_TRUE(movedBeyondSlop(10, 10, 10, 4));
}

}  // namespace
