/*
 * Lays out the panes from splitter shares and turns splitter positions back into shares. rescale
 * places each splitter with splitterTop, and shareOf turns a dragged splitter's top back into a
 * share. The pane below a splitter starts 4 rows under the splitter's top.
 */
#include "plot/JJ0PaneLayout.h"

#include <algorithm>
#include <cmath>

namespace JJ0PaneLayout {

std::int64_t paneArea(std::int64_t windowHeight, std::int64_t topEdge, std::int64_t bottomEdge) {
  return windowHeight - topEdge - bottomEdge;
}

std::int64_t splitterTop(std::int64_t area, double share, std::int64_t topEdge) {
  // Area 400, share 0.5 and top edge 20 give 218, and shareOf(218, 20, 400) gives 0.5 back;
  // truncation can lose a fraction of a row. A top that comes out not finite is placed as for
  // share 0.
  const double top = double(area) * share + double(topEdge) - 2.0;
  if (!std::isfinite(top)) return topEdge - 2;
  // Far beyond any screen; keeps the conversion defined for absurd shares.
  return std::int64_t(std::trunc(std::clamp(top, -1e15, 1e15)));
}

double shareOf(std::int64_t top, std::int64_t topEdge, std::int64_t area) {
  if (area == 0) return 0.0;
  return double(top + 2 - topEdge) / double(area);
}

Panes rescale(const Input& in) {
  const std::int64_t H = in.windowHeight;
  const std::int64_t A = paneArea(H, in.topEdge, in.bottomEdge);
  Panes p;
  p.separator1Top = splitterTop(A, in.share1, in.topEdge);
  p.separator2Top = splitterTop(A, in.share2, in.topEdge);
  // The main pane runs from 4 rows below Separator1 down to the band's bottom, where the
  // horizontal bar starts.
  p.main.top = p.separator1Top + 4;
  p.main.height = H - in.bottomEdge - p.main.top;
  p.horScrollTop = H - in.bottomEdge;
  if (in.numComponents == 1) {
    p.panel1Laid = true;
    p.panel1 = {in.topEdge, p.separator1Top - in.topEdge};
  }
  if (in.numComponents >= 2) {
    p.panel2Laid = true;
    p.panel2 = {in.topEdge, p.separator2Top - in.topEdge};
    p.panel1Laid = true;
    // With two panes stacked, pane 2 ends at Separator2 and pane 1 fills from 4 rows below it to
    // Separator1.
    p.panel1.top = p.separator2Top + 4;
    p.panel1.height = p.separator1Top - p.panel1.top;
  }
  return p;
}

std::int64_t appliedHeight(std::int64_t computed) {
  return std::max<std::int64_t>(computed, 1);
}

Limits separator1Limits(std::int64_t windowHeight, std::int64_t topEdge, std::int64_t bottomEdge,
                        std::int64_t separator2Top) {
  return {std::max(topEdge + 30, separator2Top + 30), windowHeight - bottomEdge - 30};
}

Limits separator2Limits(std::int64_t windowHeight, std::int64_t topEdge, std::int64_t bottomEdge,
                        std::int64_t separator1Top) {
  return {topEdge + 30, std::min(windowHeight - bottomEdge - 30, separator1Top - 30)};
}

Separator1Drag dragSeparator1(std::int64_t newTop, const Band& main, const Band& panel1) {
  const std::int64_t bottom = main.top + main.height;
  Separator1Drag d;
  d.main = {newTop + 4, bottom - (newTop + 4)};
  d.panel1 = {panel1.top, newTop - panel1.top};
  return d;
}

}  // namespace JJ0PaneLayout
