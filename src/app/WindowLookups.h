#pragma once
// Look-up of the shared utilities that needs the application's windows: the open sample list
// window of a specimen file. (The double-click interval is read with the tick clock, in canvas.)

#include <QString>

class VellWindow;

namespace Utilities {

// The frontmost open sample list window whose specimen file has this name (without folder,
// compared without regard to letter case), hidden windows included; nullptr when none has.
VellWindow* findSamplesWindow(const QString& name);

}  // namespace Utilities
