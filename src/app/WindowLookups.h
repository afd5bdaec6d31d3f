#pragma once
// Look-ups of the shared utilities that need the desktop: the open sample list window of a
// specimen file, and the system's double-click interval.

#include <QString>

class VellWindow;

namespace Utilities {

// The frontmost open sample list window whose specimen file has this name (without folder,
// compared without regard to letter case), hidden windows included; nullptr when none has.
VellWindow* findSamplesWindow(const QString& name);

// The system's double-click interval in ticks of 1/60 s, read afresh on every call.
long long getDoubleClickTime();

}  // namespace Utilities
