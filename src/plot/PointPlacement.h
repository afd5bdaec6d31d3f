#pragma once
// Where the specimen plot windows lay the small control of each plotted point: plain pixel
// arithmetic, in the coordinates of the window's content (the canvas's own position added).
// Also which step an orthogonal window's control stands for: step i owns the controls 2i - 1
// (its inclination point) and 2i (its declination point).

#include <cstdint>

namespace PointPlacement {

struct Box {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// An equal-area point at canvas pixel (x, y), the canvas at (canvasLeft, canvasTop): a square of
// the point size, its corner (size - 1) / 2 pixels up and left of the point, the sum truncated
// toward zero.
Box eqControl(std::int64_t x, std::int64_t y, std::int64_t canvasLeft, std::int64_t canvasTop,
              std::int64_t size);

// An orthogonal point: the 7 by 7 control whose corner lies 3 pixels up and left of the point,
// whatever the point size.
Box zijControl(std::int64_t x, std::int64_t y, std::int64_t canvasLeft, std::int64_t canvasTop);

// The step of orthogonal control k (k >= 1): the whole part of (k + 1) / 2.
std::int64_t stepOfControl(std::int64_t k);
// The other control of the same step: k - 1 for an even k, k + 1 for an odd one.
std::int64_t partnerOf(std::int64_t k);

}  // namespace PointPlacement
