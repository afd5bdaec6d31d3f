/*
 * Assigns plot symbols to a list's fits, walking fit numbers 1 to numLSQ: resetAll maps each type
 * through symbolOfType, setSelected overwrites only selected fits.
 */
#include "core/FitSymbols.h"

#include "core/TextCompare.h"

namespace FitSymbols {

std::optional<long long> symbolOfType(std::string_view fitType) {
  if (Utilities::sameText(fitType, "P") || Utilities::sameText(fitType, "C")) return 1;
  if (Utilities::sameText(fitType, "L")) return 0;
  return std::nullopt;
}

void resetAll(FitList& fits) {
  for (long long n = 1; n <= fits.numLSQ(); ++n) {
    LSQStep& fit = fits.fit(n);
    if (const std::optional<long long> symbol = symbolOfType(fit.FitType)) fit.symbol = *symbol;
  }
}

void setSelected(FitList& fits, long long shape) {
  // Checked once before the loop, so an out-of-range shape touches no fit.
  if (shape < 0 || shape >= kShapes) return;
  for (long long n = 1; n <= fits.numLSQ(); ++n) {
    LSQStep& fit = fits.fit(n);
    if (fit.On == 2) fit.symbol = shape;
  }
}

}  // namespace FitSymbols
