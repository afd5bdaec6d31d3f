#pragma once
// Module-wide values shared by the whole program.

#include <string>

namespace Utilities {

// The end-of-line text that joins and splits multi-line text in memory: a single carriage
// return, as the system's old text files end their lines. Text handed to the clipboard uses
// line feeds instead. A constant, so that nothing depends on the application's start-up.
inline const std::string eof_all{"\r"};

}  // namespace Utilities
