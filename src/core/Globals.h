#pragma once
// Module-wide values shared by the whole program.

#include <string>

namespace Utilities {

// The end-of-line text that joins and splits multi-line text in memory. Empty until the
// application's start-up sets it to a single carriage return; nothing else assigns it.
extern std::string eof_all;

}  // namespace Utilities
