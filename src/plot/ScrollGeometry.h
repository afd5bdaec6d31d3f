#pragma once
// The arithmetic of a scrolling, zooming canvas: its virtual drawing area, the zoom of a
// dragged rectangle, the settings of its scroll bars and the tests of its mouse gestures.
// Plain functions, no widgets.

#include <cstdint>
#include <string>

namespace ScrollGeometry {

// The virtual drawing area in canvas pixels: its top-left corner at (scLeft, scTop), which
// is 0 unscrolled and negative once the view has moved right or down, and its size.
struct VirtualArea {
  std::int64_t scLeft = 0;
  std::int64_t scTop = 0;
  std::int64_t scWidth = 0;
  std::int64_t scHeight = 0;
  bool operator==(const VirtualArea&) const = default;
};

// The largest virtual width or height a zoom may reach: far more magnification than a plot
// can use, and small enough for the rasteriser to draw the net at that size.
inline constexpr std::int64_t kMaxVirtualSize = std::int64_t{1} << 24;

// The area after zooming the rectangle from the press (x0, y0) to the release (x, y) to fill
// a canvas of width W and height H. With aspectFixed both axes scale alike and the rectangle
// is centred along the axis that needs the larger factor. Drag distances count at least one
// pixel. A virtual size below 1 (set by an owner) counts as 1, the result is at least 1 pixel
// on each axis, and a zoom that would pass kMaxVirtualSize leaves the area unchanged.
VirtualArea zoomArea(const VirtualArea& area, std::int64_t x0, std::int64_t y0, std::int64_t x,
                     std::int64_t y, std::int64_t W, std::int64_t H, bool aspectFixed);

// What a linked scroll bar shows of an area on a canvas of width W and height H.
struct BarSettings {
  std::int64_t maximum = 0;
  std::int64_t pageStep = 0;
  std::int64_t value = 0;
  bool operator==(const BarSettings&) const = default;
};

// The horizontal bar ranges over the part of the area beyond the canvas.
BarSettings horizontalBar(const VirtualArea& area, std::int64_t W, double pageFraction);
// The vertical bar's maximum also counts the current offset in.
BarSettings verticalBar(const VirtualArea& area, std::int64_t H, double pageFraction);

// Whether the modifier named by zoomKey ("Shift", "Option" or "Command", any case) is down.
// Any other name never counts.
bool zoomKeyHeld(const std::string& zoomKey, bool shift, bool option, bool command);

// More than 5 pixels from (x0, y0) on either axis.
bool movedBeyondSlop(std::int64_t x0, std::int64_t y0, std::int64_t x, std::int64_t y);

}  // namespace ScrollGeometry
