#pragma once
// The application-wide preferences record, which the application's start-up creates and fills.

#include "core/VellPrefs.h"

#include <memory>

namespace Utilities {

// Empty until the application's start-up creates the record, which then stays for the whole
// run.
extern std::unique_ptr<VellPrefs> globalPrefs;

}  // namespace Utilities
