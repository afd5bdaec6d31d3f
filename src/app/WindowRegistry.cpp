/*
 * Keeps one registry, parented to the application object, that holds guarded pointers to the
 * windows with the frontmost at index 0. add installs the registry as an event filter on the
 * window, so Show or WindowActivate moves the window to the front and Hide only emits changed. The
 * reading functions skip null entries, so their indices and counts cover live windows only.
 */
#include "app/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>

WindowRegistry& WindowRegistry::instance() {
  // A QPointer, so that once the application object has deleted the registry, the next call makes
  // a new one instead of returning a dangling reference.
  static QPointer<WindowRegistry> registry;
  if (!registry) registry = new WindowRegistry(QCoreApplication::instance());
  return *registry;
}

WindowRegistry::WindowRegistry(QObject* parent) : QObject(parent) {}

void WindowRegistry::prune() {
  // Drops every entry whose guarded pointer has become null.
  windows_.removeAll(QPointer<QWidget>());
}

void WindowRegistry::add(QWidget* window) {
  if (!window) return;
  // Adding a known window again must not duplicate its entry or connect destroyed a second time.
  if (contains(window)) {
    bringToFront(window);
    return;
  }
  windows_.prepend(window);
  window->installEventFilter(this);
  connect(window, &QObject::destroyed, this, [this] {
    prune();
    emit changed();
  });
  emit changed();
}

void WindowRegistry::remove(QWidget* window) {
  if (!window) return;
  // Nothing is removed, so no filter is removed and no changed signal is emitted.
  if (windows_.removeAll(window) == 0) return;
  window->removeEventFilter(this);
  // Without this disconnect, destroying a window that was already removed would still prune the
  // list and emit changed.
  disconnect(window, &QObject::destroyed, this, nullptr);
  emit changed();
}

void WindowRegistry::bringToFront(QWidget* window) {
  qsizetype at = windows_.indexOf(window);
  if (at < 0) return;
  // A window already at index 0 is not moved, but changed is still emitted.
  if (at > 0) windows_.move(at, 0);
  emit changed();
}

bool WindowRegistry::contains(const QWidget* window) const {
  for (const QPointer<QWidget>& w : windows_)
    if (w == window) return true;
  return false;
}

int WindowRegistry::WindowCount() const {
  int count = 0;
  // Counts only live entries, the same way Window walks the list, so the indices 0 to
  // WindowCount() - 1 agree with Window.
  for (const QPointer<QWidget>& w : windows_)
    if (w) ++count;
  return count;
}

QWidget* WindowRegistry::Window(int index) const {
  if (index < 0) return nullptr;
  for (const QPointer<QWidget>& w : windows_) {
    if (!w) continue;
    // Example: with entries [A, null, B], index 1 passes A (the index drops to 0), skips the null
    // and returns B.
    if (index-- == 0) return w;
  }
  return nullptr;
}

QList<QWidget*> WindowRegistry::windows() const {
  QList<QWidget*> out;
  for (const QPointer<QWidget>& w : windows_)
    if (w) out.append(w);
  return out;
}

QWidget* WindowRegistry::frontWindow() const {
  for (const QPointer<QWidget>& w : windows_)
    if (w && w->isVisible()) return w;
  return nullptr;
}

QWidget* WindowRegistry::windowBehind(const QWidget* window) const {
  QList<QWidget*> all = windows();
  qsizetype at = all.indexOf(const_cast<QWidget*>(window));
  // windows() has already left out null entries, so "behind" means the next live window; the last
  // window and an unknown window both give nullptr.
  if (at < 0 || at + 1 >= all.size()) return nullptr;
  return all[at + 1];
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWidget*>(watched);
  // Only windows still listed are reordered; remove has already taken its filter off a window that
  // left.
  if (window && contains(window)) {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::WindowActivate:
        bringToFront(window);
        break;
      case QEvent::Hide:
        emit changed();
        break;
      default:
        break;
    }
  }
  // The event is never consumed, so the window still receives it.
  return QObject::eventFilter(watched, event);
}
