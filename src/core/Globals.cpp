#include "core/Globals.h"

namespace Utilities {

std::string eof_all;

}  // namespace Utilities
