/*
 * Defines the shared preferences pointer, which starts empty.
 */
#include "app/GlobalPrefs.h"

namespace Utilities {

std::unique_ptr<VellPrefs> globalPrefs;

}  // namespace Utilities
