#pragma once
// The vertical layout of the intensity-decay window's panes: up to three panes stacked in the
// band between the window's top strip and its bottom strip, the main pane at the bottom, with
// two splitters between them whose positions are kept as shares of the band's height, so that
// the panes keep their proportions as the window is resized. Also the limits within which the
// user may drag a splitter. Plain integer arithmetic in window pixels, y growing downwards.

#include <cstdint>

namespace JJ0PaneLayout {

// A vertical extent: top row and height.
struct Band {
  std::int64_t top = 0;
  std::int64_t height = 0;
  bool operator==(const Band&) const = default;
};

struct Input {
  std::int64_t windowHeight = 0;
  std::int64_t topEdge = 0;     // rows above the pane band
  std::int64_t bottomEdge = 0;  // rows below it
  std::int64_t numComponents = 0;
  double share1 = 0;  // Separator1's position as a share of the band, from its top
  double share2 = 0;  // Separator2's likewise
};

struct Panes {
  std::int64_t separator1Top = 0;
  std::int64_t separator2Top = 0;
  Band main;
  // Laid out only when in use (one component or more for pane 1, two or more for pane 2);
  // otherwise they keep whatever geometry they had.
  bool panel1Laid = false;
  Band panel1;
  bool panel2Laid = false;
  Band panel2;
  std::int64_t horScrollTop = 0;
};

// The height of the pane band.
std::int64_t paneArea(std::int64_t windowHeight, std::int64_t topEdge, std::int64_t bottomEdge);

// The top of a splitter at a share of a band of height area: trunc(area * share + topEdge - 2).
std::int64_t splitterTop(std::int64_t area, double share, std::int64_t topEdge);

// The share of a splitter whose top is at top: (top + 2 - topEdge) / area; 0 for an empty band.
double shareOf(std::int64_t top, std::int64_t topEdge, std::int64_t area);

// Panes, splitters and the horizontal bar for the shares. No pane is given a minimum height:
// heights may come out zero or negative in a small window (see appliedHeight).
Panes rescale(const Input& in);

// The height a widget is given for a computed one: at least one pixel, so that no frame is
// ever computed over an empty pane.
std::int64_t appliedHeight(std::int64_t computed);

// The rows a splitter may be dragged to, both bounds excluded.
struct Limits {
  std::int64_t lower = 0;
  std::int64_t upper = 0;
  bool accepts(std::int64_t top) const { return top > lower && top < upper; }
};

// Separator1 keeps 30 rows from the band's top and from Separator2 (hidden or not), and 30
// from the band's bottom.
Limits separator1Limits(std::int64_t windowHeight, std::int64_t topEdge, std::int64_t bottomEdge,
                        std::int64_t separator2Top);
// Separator2 keeps 30 rows from the band's top, from its bottom and from Separator1.
Limits separator2Limits(std::int64_t windowHeight, std::int64_t topEdge, std::int64_t bottomEdge,
                        std::int64_t separator1Top);

// Separator1 dragged to newTop: the main pane starts 4 rows below it and keeps its bottom;
// pane 1 keeps its top and ends at the splitter. Pane 2 and Separator2 stay.
struct Separator1Drag {
  Band main;
  Band panel1;
};
Separator1Drag dragSeparator1(std::int64_t newTop, const Band& main, const Band& panel1);

}  // namespace JJ0PaneLayout
