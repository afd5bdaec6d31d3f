#pragma once
// Text comparison as the system does it everywhere: without regard to case, one byte being one
// character (file text is Latin-1).

#include <string_view>

namespace Utilities {

bool sameText(std::string_view a, std::string_view b);

// The order of two texts by the same rule: -1, 0 or 1 as a sorts before, with or after b,
// byte by byte on lower-cased bytes, a text sorting before every longer text it begins.
int compareText(std::string_view a, std::string_view b);

}  // namespace Utilities
