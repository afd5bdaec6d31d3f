/*
 * Computes the virtual area after a drag-zoom, the scroll bar settings that follow from an area,
 * and the tests that decide whether a drag is a zoom gesture. zoomArea scales the area by the
 * ratio of the canvas size to the dragged size. It then moves the area's corner so that the
 * dragged rectangle's top-left lands at the canvas origin. horizontalBar and verticalBar read
 * scLeft, scTop and the sizes back from such an area.
 */
#include "plot/ScrollGeometry.h"
#include "core/TextCompare.h"

#include "plot/PixelArithmetic.h"

#include <algorithm>
#include <cstdlib>

using PixelArithmetic::truncPixel;

namespace ScrollGeometry {

VirtualArea zoomArea(const VirtualArea& area, std::int64_t x0, std::int64_t y0, std::int64_t x,
                     std::int64_t y, std::int64_t W, std::int64_t H, bool aspectFixed) {
  const double dx = static_cast<double>(std::llabs(x - x0));
  const double dy = static_cast<double>(std::llabs(y - y0));
  // A click without motion still divides by at least 1.
  const double dxs = std::max(dx, 1.0);
  const double dys = std::max(dy, 1.0);
  // A zero virtual size would make the factors undefined; it can only be a degenerate view.
  const double oldWidth = static_cast<double>(std::max<std::int64_t>(area.scWidth, 1));
  const double oldHeight = static_cast<double>(std::max<std::int64_t>(area.scHeight, 1));
  const double w = static_cast<double>(W);
  const double h = static_cast<double>(H);
  const double left = static_cast<double>(area.scLeft - std::min(x, x0));
  const double top = static_cast<double>(area.scTop - std::min(y, y0));

  // Example: a 400-pixel canvas, a 100-pixel drag and an old width of 800 give 400 / 100 * 800 =
  // 3200, a factor of 4.
  const std::int64_t newHeight = truncPixel(h / dys * oldHeight);
  const std::int64_t newWidth = truncPixel(w / dxs * oldWidth);

  VirtualArea out = area;
  if (aspectFixed) {
    const double fx = static_cast<double>(newWidth) / oldWidth;
    const double fy = static_cast<double>(newHeight) / oldHeight;
    double f;
    // The smaller factor wins so that the whole rectangle fits, and the other axis is centred in
    // the room left over. Example: fx 4, fy 2 give f 2, so a 100-pixel drag fills 200 of 400
    // pixels, and the subtraction of (200 - 400) / 2 shifts the content 100 pixels right.
    if (fx > fy) {
      f = fy;
      out.scLeft = truncPixel(left * f - (dx * f - w) / 2);
      out.scTop = truncPixel(top * f);
    } else {
      f = fx;
      out.scLeft = truncPixel(left * f);
      out.scTop = truncPixel(top * f - (dy * f - h) / 2);
    }
    out.scHeight = truncPixel(f * oldHeight);
    out.scWidth = truncPixel(f * oldWidth);
  } else {
    out.scLeft = truncPixel(left * static_cast<double>(newWidth) / oldWidth);
    out.scTop = truncPixel(top * static_cast<double>(newHeight) / oldHeight);
    out.scHeight = newHeight;
    out.scWidth = newWidth;
  }
  // This check comes before the clamp to 1, so an oversized zoom returns the old area unchanged.
  if (out.scWidth > kMaxVirtualSize || out.scHeight > kMaxVirtualSize) return area;
  out.scWidth = std::max<std::int64_t>(out.scWidth, 1);
  out.scHeight = std::max<std::int64_t>(out.scHeight, 1);
  return out;
}

BarSettings horizontalBar(const VirtualArea& area, std::int64_t W, double pageFraction) {
  BarSettings s;
  // Example: an area 1000 wide on a 400-pixel canvas gives maximum 600, and an area no wider than
  // the canvas gives 0.
  s.maximum = W < area.scWidth ? area.scWidth - W : 0;
  s.pageStep = truncPixel(static_cast<double>(W) * pageFraction);
  // scLeft is 0 or negative once scrolled, so its negation is the bar position, and a positive
  // scLeft shows as 0.
  s.value = std::max<std::int64_t>(-area.scLeft, 0);
  return s;
}

BarSettings verticalBar(const VirtualArea& area, std::int64_t H, double pageFraction) {
  BarSettings s;
  // Example: scTop -50, area 1000 tall and H 400 give maximum 50 + 600 = 650 and value 50.
  s.maximum = -area.scTop + (H < area.scHeight ? area.scHeight - H : 0);
  s.pageStep = truncPixel(static_cast<double>(H) * pageFraction);
  s.value = std::max<std::int64_t>(-area.scTop, 0);
  return s;
}

bool zoomKeyHeld(const std::string& zoomKey, bool shift, bool option, bool command) {
  if (Utilities::sameText(zoomKey, "Shift")) return shift;
  if (Utilities::sameText(zoomKey, "Option")) return option;
  if (Utilities::sameText(zoomKey, "Command")) return command;
  return false;
}

bool movedBeyondSlop(std::int64_t x0, std::int64_t y0, std::int64_t x, std::int64_t y) {
  // Only a move of 6 pixels or more on either axis counts.
  return std::llabs(x - x0) > 5 || std::llabs(y - y0) > 5;
}

}  // namespace ScrollGeometry
