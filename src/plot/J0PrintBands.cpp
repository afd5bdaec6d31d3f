#include "plot/J0PrintBands.h"

#include <cmath>

namespace J0PrintBands {

namespace {

std::int64_t whole(double value) {
  // A share or height that is no number places the bound at the top; the conversion stays
  // within the whole numbers a pixel bound can be.
  if (!std::isfinite(value)) return 0;
  constexpr double kLimit = 1e15;
  return static_cast<std::int64_t>(std::trunc(std::fmax(-kLimit, std::fmin(kLimit, value))));
}

}  // namespace

std::vector<Band> bands(std::int64_t numComponents, double H, double Separator1Percent,
                        double Separator2Percent) {
  const std::int64_t height = whole(H);
  if (numComponents <= 0) return {{Pane::Main, 0, height}};
  const std::int64_t aboveMain = whole(H * Separator1Percent - 5.0);
  const std::int64_t mainTop = whole(H * Separator1Percent + 5.0);
  if (numComponents == 1) return {{Pane::Panel1, 0, aboveMain}, {Pane::Main, mainTop, height}};
  const std::int64_t topEnd = whole(H * Separator2Percent - 5.0);
  return {
      {Pane::Panel2, 0, topEnd}, {Pane::Panel1, topEnd, aboveMain}, {Pane::Main, mainTop, height}};
}

}  // namespace J0PrintBands
