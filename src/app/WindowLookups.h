#pragma once
// Look-ups of the shared utilities that need the application's windows: the open sample list
// window of a specimen file, and the open window of a document's file. (The double-click
// interval is read with the tick clock, in canvas.)

#include "app/VellWindow.h"

#include <QString>

#include <functional>

namespace Utilities {

// The frontmost open sample list window whose specimen file has this name (without folder,
// compared without regard to letter case), hidden windows included; nullptr when none has.
VellWindow* findSamplesWindow(const QString& name);

// What makes two paths the same file: the full path with every link resolved; for a file that
// does not exist (yet), its folder's resolved path and its name, or its absolute path when the
// folder does not exist either. Empty for an empty path.
QString fileIdentity(const QString& path);

// The frontmost open window of the kind, hidden windows included, whose document file is the
// same file as path and that accept (when given) takes; nullptr when none is.
VellWindow* findWindowOfFile(WindowKind kind, const QString& path,
                             const std::function<bool(VellWindow*)>& accept = {});

}  // namespace Utilities
