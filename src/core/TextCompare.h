#pragma once
// Text comparison as the system does it everywhere: without regard to case, one byte being one
// character (file text is Latin-1).

#include <string_view>

namespace Utilities {

bool sameText(std::string_view a, std::string_view b);

}  // namespace Utilities
