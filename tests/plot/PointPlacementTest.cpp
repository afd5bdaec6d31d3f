// Where the plot windows lay the control of a plotted point, and which step an orthogonal
// window's control stands for.
#include "plot/PointPlacement.h"

#include <gtest/gtest.h>

using namespace PointPlacement;

namespace {

// An equal-area control is a square of the point size centred on the point: its corner lies
// (size - 1) / 2 up and left, in the window's content (the canvas's position added), the sum
// truncated toward zero, also below zero.
TEST(PointPlacement, EqualAreaControlCentredByThePointSize) {
  struct Case {
    const char* rule;
    std::int64_t x, y, left, top, size;
    Box box;
  } cases[] = {
      {"even size: 96.5 and 65.5 truncate", 100, 50, 0, 19, 8, {96, 65, 8, 8}},
      {"odd size: exactly 3 off", 100, 50, 0, 19, 7, {97, 66, 7, 7}},
      {"canvas offset moves the box", 100, 50, 10, 30, 7, {107, 77, 7, 7}},
      {"-13.5 truncates toward zero to -13", -10, -10, 0, 0, 8, {-13, -13, 8, 8}},
      {"size 9: 4 off", 20, 20, 0, 0, 9, {16, 16, 9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Box b = eqControl(c.x, c.y, c.left, c.top, c.size);
    EXPECT_EQ(b.left, c.box.left);
    EXPECT_EQ(b.top, c.box.top);
    EXPECT_EQ(b.width, c.box.width);
    EXPECT_EQ(b.height, c.box.height);
  }
}

// An orthogonal control is always 7 by 7 with its corner 3 pixels up and left of the point.
TEST(PointPlacement, OrthogonalControlFixedSevenBySeven) {
  const Box b = zijControl(100, 50, 0, 19);
  EXPECT_EQ(b.left, 97);
  EXPECT_EQ(b.top, 66);
  EXPECT_EQ(b.width, 7);
  EXPECT_EQ(b.height, 7);
  const Box moved = zijControl(-2, 0, 5, 5);
  EXPECT_EQ(moved.left, 0);
  EXPECT_EQ(moved.top, 2);
}

// Step i owns controls 2i - 1 and 2i, each the other's partner.
TEST(PointPlacement, PairsOfTheOrthogonalControls) {
  struct Case {
    std::int64_t control, step, partner;
  } cases[] = {{1, 1, 2}, {2, 1, 1}, {5, 3, 6}, {6, 3, 5}, {15, 8, 16}, {16, 8, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(stepOfControl(c.control), c.step);
    EXPECT_EQ(partnerOf(c.control), c.partner);
    EXPECT_EQ(stepOfControl(partnerOf(c.control)), c.step);
  }
}

}  // namespace
