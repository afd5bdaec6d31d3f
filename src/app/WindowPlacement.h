#pragma once
// Where a window may stand on the screen: its frame (title bar and borders included) lies
// wholly inside the screen's available area. A frame that would reach past an edge is moved
// back inside; only a frame larger than the area is made smaller, to the area's size.

#include <QRect>

namespace WindowPlacement {

// The frame moved, and where it is larger than the area made smaller, to lie inside the
// available area; a frame already inside comes back unchanged.
QRect inside(const QRect& frame, const QRect& available);

}  // namespace WindowPlacement
