#pragma once
// The plot symbols of a list's fits. A fit's symbol is the index of a shape of the Change
// Symbol submenu (0 filled square, 1 filled circle, 2 open square, 3 star, 4 point, 5 up
// triangle, 6 down triangle, 7 asterisks); symbols live in memory only, the fit file does not
// hold them.

#include "core/FitList.h"

#include <optional>
#include <string_view>

namespace FitSymbols {

// The number of shapes; the submenu's ninth item, "Reset all", follows them.
inline constexpr long long kShapes = 8;

// The symbol that goes with a fit type: 1 (filled circle) for a plane or circle ("P", "C"),
// 0 (filled square) for a line ("L"), letter case ignored; none for any other type, whose fit
// keeps the symbol it has.
std::optional<long long> symbolOfType(std::string_view fitType);

// Every fit of the list takes the symbol of its type, whatever its state.
void resetAll(FitList& fits);

// Every selected fit (state 2) takes the shape; shown and hidden fits keep theirs. A shape
// outside 0 to kShapes - 1 changes nothing.
void setSelected(FitList& fits, long long shape);

}  // namespace FitSymbols
