/*
 * Finds open windows by walking the window registry from index 0 up, so the first match is the
 * frontmost one, and hidden windows are found too. findSamplesWindow compares the bare specimen
 * file name, while findWindowOfFile compares the fileIdentity of both paths, so that two spellings
 * of one file match.
 */
#include "app/WindowLookups.h"

#include "app/WindowRegistry.h"

#include <QDir>
#include <QFileInfo>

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

// The fully resolved path comes first. canonicalFilePath is empty for a path that does not exist,
// so the code then resolves only the folder and appends the name, and last falls back to the
// cleaned absolute path.
QString fileIdentity(const QString& path) {
  if (path.isEmpty()) return {};
  const QFileInfo file(path);
  const QString resolved = file.canonicalFilePath();
  if (!resolved.isEmpty()) return resolved;
  const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
  if (!folder.isEmpty()) return QDir(folder).filePath(file.fileName());
  return QDir::cleanPath(file.absoluteFilePath());
}

VellWindow* findWindowOfFile(WindowKind kind, const QString& path,
                             const std::function<bool(VellWindow*)>& accept) {
  const QString wanted = fileIdentity(path);
  // An empty path has an empty identity, which would equal the identity of every window that has
  // no document file; returning here keeps such windows from matching.
  if (wanted.isEmpty()) return nullptr;
  WindowRegistry& registry = WindowRegistry::instance();
  for (int i = 0; i < registry.WindowCount(); ++i) {
    auto* window = qobject_cast<VellWindow*>(registry.Window(i));
    if (!window || window->windowKind() != kind) continue;
    if (fileIdentity(window->documentFile()) != wanted) continue;
    // The kind and the file are checked before accept, so accept is called only with windows that
    // already match both.
    if (!accept || accept(window)) return window;
  }
  return nullptr;
}

}  // namespace Utilities
