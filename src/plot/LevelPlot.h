#pragma once
// The arithmetic of the locality equal-area plot, which shows one demagnetisation level of a
// whole site: where each step of the level lies on the net in the frame chosen (geographic,
// tilt-corrected or the specimen's own core frame), the caption and count texts, and the
// placing of the small point controls over the plotted points. Plain arithmetic; the locality
// window draws.

#include "core/demagStep.h"

#include <cstdint>
#include <optional>
#include <string>

namespace LevelPlot {

// The frames in the order of the window's coordinate pop-up rows.
inline constexpr int kGeographic = 0;
inline constexpr int kTiltCorrected = 1;
inline constexpr int kCore = 2;

struct Direction {
  double declination = 0;  // degrees
  double inclination = 0;  // degrees, positive down
};

// A plot position: x east, y north (up), the primitive circle of radius 1; lower when the
// direction points downwards.
struct Position {
  double x = 0;
  double y = 0;
  bool lower = false;
};

// The step's direction in the frame of that pop-up row; nothing for any other row. The core
// direction comes from the step's core components (so a core declination of 350 stays 350),
// not from its stored core angles.
std::optional<Direction> directionOf(const demagStep& step, int frame);

// The equal-area position of a direction. Inclination 0 counts as the upper hemisphere.
Position positionOf(const Direction& d);

// The caption under the net naming the frame ("Geographic coordinates", ...); empty for any
// other row.
std::string caption(int frame);

// The count label: "7 of 12samples plotted" (no blank before "samples").
std::string countText(long long plotted, long long samples);

// The symbol size in whole pixels of a screen point size from the preferences, which may be
// fractional: truncated toward zero (saturating, so that no stored value can overflow).
std::int64_t symbolSize(double pointSize);

// The left (or top) edge, in the window, of a size-by-size control centred on the canvas
// pixel `pixel` of a canvas whose edge lies at `canvasEdge` in the window: the sum
// pixel + canvasEdge - (size - 1) / 2 in real arithmetic, truncated toward zero. A 7-pixel
// control begins 3 pixels before its point; an 8-pixel one drops the half pixel.
std::int64_t overlayEdge(std::int64_t pixel, std::int64_t canvasEdge, std::int64_t size);

}  // namespace LevelPlot
