#pragma once
// The horizontal layout of the stratigraphic window's panes, in whole pixels: each pane with its
// left edge and width (its horizontal scroll bar takes the same), and its view pop-up 5 pixels
// in from the pane's left edge. Neighbouring panes stand 2 pixels apart; pane 0 holds, besides
// its share, the margin of the level labels that serve all panes.

#include <vector>

namespace StratLayout {

struct PaneBox {
  int left = 0;
  int width = 0;
  int popupLeft = 0;
  int popupWidth = 0;
  bool operator==(const PaneBox&) const = default;
};

inline constexpr int kGap = 2;         // between neighbouring panes
inline constexpr int kPopupInset = 5;  // pop-up left edge within its pane

// The layout the window opens with, from its left edge: the width left beside the label margin
// and the vertical bar shared out equally (never below 0), pane 0 taking the margin too; each
// pop-up 10 narrower than its pane. labWidth is truncated toward zero.
std::vector<PaneBox> openingLayout(int windowWidth, double labWidth, int vertBarWidth,
                                   int numPanes);

struct Resized {
  std::vector<PaneBox> panes;
  int vertScrollBarLeft = 0;  // the bar kept at the window's right edge
};

// The layout after a resize, from the level strip's right edge: the available width shared
// among the panes in proportion to their present widths (pane 0's label margin kept out of the
// proportion and added back), each width truncated; the pop-ups move with their panes and keep
// their widths. Where the present widths leave nothing beside the margin, or the window leaves
// no width, the panes take the opening rule's widths from the strip's edge instead.
Resized resizeLayout(int windowWidth, const std::vector<PaneBox>& present, double labWidth,
                     int vertBarWidth, int axisWidth);

}  // namespace StratLayout
