#include "plot/StratLayout.h"

#include <algorithm>
#include <cmath>

namespace StratLayout {

namespace {

int truncated(double labWidth) {
  if (!std::isfinite(labWidth)) return 0;
  return static_cast<int>(std::clamp(std::trunc(labWidth), -1e6, 1e6));
}

// The equal share of the opening rule, never below 0.
long long equalShare(long long windowWidth, long long L, long long vertBarWidth, long long n) {
  if (n <= 0) return 0;
  return std::max(0LL, (windowWidth - L - vertBarWidth - kGap * (n - 1)) / n);
}

// Panes of the given widths laid from x; pop-ups at the inset, of the given widths.
std::vector<PaneBox> laid(long long x, const std::vector<long long>& widths,
                          const std::vector<int>& popupWidths) {
  std::vector<PaneBox> boxes;
  for (size_t i = 0; i < widths.size(); ++i) {
    PaneBox b;
    b.left = static_cast<int>(x);
    b.width = static_cast<int>(widths[i]);
    b.popupLeft = static_cast<int>(x + kPopupInset);
    b.popupWidth = popupWidths[i];
    boxes.push_back(b);
    x += widths[i] + kGap;
  }
  return boxes;
}

}  // namespace

std::vector<PaneBox> openingLayout(int windowWidth, double labWidth, int vertBarWidth,
                                   int numPanes) {
  const long long L = truncated(labWidth);
  const long long P = equalShare(windowWidth, L, vertBarWidth, numPanes);
  std::vector<long long> widths;
  std::vector<int> popups;
  for (int i = 0; i < numPanes; ++i) {
    widths.push_back(i == 0 ? P + L : P);
    popups.push_back(static_cast<int>(std::max(0LL, widths.back() - 2 * kPopupInset)));
  }
  return laid(0, widths, popups);
}

Resized resizeLayout(int windowWidth, const std::vector<PaneBox>& present, double labWidth,
                     int vertBarWidth, int axisWidth) {
  Resized r;
  r.vertScrollBarLeft = windowWidth - vertBarWidth;
  const long long n = static_cast<long long>(present.size());
  if (n == 0) return r;
  const long long L = truncated(labWidth);
  long long S = 0;
  std::vector<int> popups;
  for (const PaneBox& b : present) {
    S += b.width;
    popups.push_back(b.popupWidth);
  }
  // The scale is available / (S - L); held as that fraction, so that a width the scale brings
  // back to a whole number is that number, not one below it.
  const long long available =
      static_cast<long long>(windowWidth) - vertBarWidth - axisWidth - L - kGap * (n - 1);
  const long long beside = S - L;
  std::vector<long long> widths;
  if (available <= 0 || beside <= 0) {
    const long long P = equalShare(windowWidth, L, vertBarWidth, n);
    for (long long i = 0; i < n; ++i) widths.push_back(i == 0 ? P + L : P);
  } else {
    for (long long i = 0; i < n; ++i) {
      const long long w = present[static_cast<size_t>(i)].width;
      widths.push_back(i == 0 ? ((w - L) * available + L * beside) / beside
                              : (w * available) / beside);
    }
  }
  r.panes = laid(axisWidth, widths, popups);
  return r;
}

}  // namespace StratLayout
