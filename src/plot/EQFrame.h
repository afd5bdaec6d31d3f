#pragma once
// The pixel frame of the equal-area net and its isotropic scale: plain arithmetic, no drawing.
// EQCanvas carries one of these as its frame fields; tests and other windows use it directly.
//
// The frame spans pixel columns x_bottom (plot x = x_Min) to x_top and pixel rows y_top to
// y_bottom (plot y = y_Min); rows grow downwards, larger plot y is higher on the screen.

#include <cstdint>

struct EQFrame {
  std::int64_t x_bottom = 0;
  std::int64_t x_top = 0;
  std::int64_t y_bottom = 0;
  std::int64_t y_top = 0;
  double x_Min = 0;
  double x_Max = 0;
  double y_Min = 0;
  double y_Max = 0;
  bool boundsSet = false;
  double scale = 0;        // pixels per plot unit, the same on both axes
  std::int64_t Power = 0;  // sk = scale * 10^Power lies in [5, 50]
  double sk = 0;

  // Bounds of the unit net, -1 to 1 on both axes; always true.
  bool plot_bounds();

  // Makes the scale isotropic: shrinks the frame along the longer axis, symmetrically, so the
  // net is a circle centred in the frame, then finds Power and sk. Always false. A frame of no
  // or negative size, or non-finite numbers, leave Power 0 and sk = scale.
  bool set_Scales();

  // Plot units to pixels, the nearest integer with halves away from zero.
  std::int64_t XS(double x) const;
  std::int64_t YS(double y) const;

  // The pixel lies within the frame, edges included.
  bool inFrame(std::int64_t x, std::int64_t y) const {
    return x_bottom <= x && x <= x_top && y_top <= y && y <= y_bottom;
  }

  // The raw frame of the net on a canvas (before set_Scales): margins of 15 pixels left,
  // 35 right, 20 at the bottom and a text line plus 5 at the top, all times the zoom ratio
  // scHeight / canvasHeight of the virtual area. A canvas of no height counts as unzoomed.
  void layOnCanvas(std::int64_t scLeft, std::int64_t scTop, std::int64_t scWidth,
                   std::int64_t scHeight, std::int64_t canvasHeight, double textAscent);

  // The raw frame on a printed page of the given size at the given resolution, keeping room
  // under the net for the legend and extra + 3 lines of text of ascent a and height t.
  void layOnPage(std::int64_t pageWidth, std::int64_t pageHeight, double a, double t,
                 std::int64_t extra, std::int64_t resolution);
};
