/*
 * Computes the pixel frame and isotropic scale of the equal-area net. A caller lays the raw frame
 * with layOnCanvas or layOnPage, then calls set_Scales. set_Scales sets the unit-net bounds on its
 * first use, shrinks the longer axis about its centre and finds Power and sk. XS and YS then map
 * plot units to pixels with the frame and scale as that call left them.
 */
#include "plot/EQFrame.h"

#include "plot/PixelArithmetic.h"

#include <cmath>

using PixelArithmetic::roundPixel;
using PixelArithmetic::truncPixel;

bool EQFrame::plot_bounds() {
  x_Min = -1;
  y_Min = -1;
  x_Max = 1;
  y_Max = 1;
  boundsSet = true;
  return true;
}

bool EQFrame::set_Scales() {
  if (!boundsSet) boundsSet = plot_bounds();
  const double h = static_cast<double>(x_top - x_bottom) / (x_Max - x_Min);
  const double v = static_cast<double>(y_bottom - y_top) / (y_Max - y_Min);
  // Example: a frame 400 wide and 200 tall gives h = 200 and v = 100. The else branch takes scale
  // 100 and trims trunc((400 - 200) / 2) = 100 pixels from each side, leaving a 200 by 200 square.
  if (v > h) {
    scale = h;
    const std::int64_t e =
        truncPixel((static_cast<double>(y_bottom - y_top) - scale * (y_Max - y_Min)) / 2.0);
    y_bottom -= e;
    y_top += e;
  } else {
    scale = v;
    const std::int64_t e =
        truncPixel((static_cast<double>(x_top - x_bottom) - scale * (x_Max - x_Min)) / 2.0);
    x_bottom += e;
    x_top -= e;
  }
  Power = 0;
  sk = scale;
  // The power-of-ten search only ends for a positive finite scale; a canvas too small for its
  // margins gives none, and then there is no division to label.
  if (std::isfinite(sk) && sk > 0) {
    // Example: scale 100 falls once to sk 10 with Power -1; scale 0.3 rises twice to sk 30 with
    // Power 2.
    while (sk > 50) {
      sk /= 10;
      Power -= 1;
    }
    while (sk < 5) {
      sk *= 10;
      Power += 1;
    }
  }
  return false;
}

std::int64_t EQFrame::XS(double x) const {
  return roundPixel((x - x_Min) * scale + static_cast<double>(x_bottom));
}

std::int64_t EQFrame::YS(double y) const {
  // Rows grow downwards, so a larger plot y gives a smaller row.
  return roundPixel(static_cast<double>(y_bottom) - (y - y_Min) * scale);
}

void EQFrame::layOnCanvas(std::int64_t scLeft, std::int64_t scTop, std::int64_t scWidth,
                          std::int64_t scHeight, std::int64_t canvasHeight, double textAscent) {
  // Example: scHeight 1000 on a canvas 500 high gives k = 2, so the left margin is 30 pixels.
  const double k =
      canvasHeight > 0 ? static_cast<double>(scHeight) / static_cast<double>(canvasHeight) : 1.0;
  x_bottom = truncPixel(static_cast<double>(scLeft) + 15 * k);
  y_bottom = truncPixel(static_cast<double>(scTop + scHeight) - 20 * k);
  x_top = truncPixel(static_cast<double>(scLeft + scWidth) - 35 * k);
  y_top = truncPixel(static_cast<double>(scTop) + (textAscent + 5) * k);
}

void EQFrame::layOnPage(std::int64_t pageWidth, std::int64_t pageHeight, double a, double t,
                        std::int64_t extra, std::int64_t resolution) {
  // Only the right and bottom margins scale with resolution / 72; x_bottom and the top margin stay
  // in raw units.
  const double dots = static_cast<double>(resolution) / 72.0;
  x_bottom = 15;
  y_top = truncPixel(a + 5);
  y_bottom = truncPixel(static_cast<double>(pageHeight) - (t + a) * static_cast<double>(extra + 3) -
                        25 * dots);
  x_top = truncPixel(static_cast<double>(pageWidth) - 35 * dots);
}
