/*
 * Computes the pixel box of each plotted point's control in window content coordinates, and which
 * orthogonal control belongs to which step.
 */
#include "plot/PointPlacement.h"

#include "plot/PixelArithmetic.h"

namespace PointPlacement {

namespace {

constexpr std::int64_t kZijControlSize = 7;
constexpr std::int64_t kZijOffset = 3;

}  // namespace

Box eqControl(std::int64_t x, std::int64_t y, std::int64_t canvasLeft, std::int64_t canvasTop,
              std::int64_t size) {
  // Example: size 5 gives half 2, so point (10, 10) on a canvas at (0, 0) gets a 5 by 5 box at (8,
  // 8).
  const double half = double(size - 1) / 2;
  return {PixelArithmetic::truncPixel(double(x + canvasLeft) - half),
          PixelArithmetic::truncPixel(double(y + canvasTop) - half), size, size};
}

Box zijControl(std::int64_t x, std::int64_t y, std::int64_t canvasLeft, std::int64_t canvasTop) {
  return {x + canvasLeft - kZijOffset, y + canvasTop - kZijOffset, kZijControlSize,
          kZijControlSize};
}

std::int64_t stepOfControl(std::int64_t k) {
  // Controls 3 and 4 both give step 2.
  return (k + 1) / 2;
}

std::int64_t partnerOf(std::int64_t k) {
  // partnerOf(3) is 4 and partnerOf(4) is 3.
  return k % 2 == 0 ? k - 1 : k + 1;
}

}  // namespace PointPlacement
