#include "app/WindowLookups.h"

#include "app/VellWindow.h"
#include "app/WindowRegistry.h"

namespace Utilities {

VellWindow* findSamplesWindow(const QString& name) {
  WindowRegistry& registry = WindowRegistry::instance();
  for (int i = 0; i < registry.WindowCount(); ++i) {
    auto* window = qobject_cast<VellWindow*>(registry.Window(i));
    if (!window || window->windowKind() != WindowKind::SampleList) continue;
    // A window still loading its specimen has no file yet and is passed over.
    const QString file = window->sampleFileName();
    if (!file.isEmpty() && file.compare(name, Qt::CaseInsensitive) == 0) return window;
  }
  return nullptr;
}

}  // namespace Utilities
