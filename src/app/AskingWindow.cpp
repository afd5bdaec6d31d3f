/*
 * AskingWindow objects form a stack linked through outer_, and innermost() is its top. current()
 * searches that stack from the top, then the modal dialog, the registry's windows and the active
 * window, and takes the first shown window that is not the box.
 */
#include "app/AskingWindow.h"

#include "app/WindowRegistry.h"

#include <QApplication>

namespace {

AskingWindow*& innermost() {
  static AskingWindow* asking = nullptr;
  return asking;
}

// The top-level window of w when it is shown and is not the box.
QWidget* shownWindow(QWidget* w, const QWidget* box) {
  if (!w) return nullptr;
  QWidget* window = w->window();
  if (window == box || !window->isVisible()) return nullptr;
  return window;
}

}  // namespace

// Pushes itself on the stack, and the destructor pops back to the outer one, so objects must be
// destroyed in reverse order of creation, as scoped locals are.
AskingWindow::AskingWindow(QWidget* window) : window_(window), outer_(innermost()) {
  innermost() = this;
}

AskingWindow::~AskingWindow() {
  innermost() = outer_;
}

QWidget* AskingWindow::current(const QWidget* box) {
  // An asker whose window is hidden or gone is skipped, so an outer asker can still take the box.
  for (const AskingWindow* a = innermost(); a; a = a->outer_)
    if (QWidget* w = shownWindow(a->window_, box)) return w;
  if (QWidget* w = shownWindow(QApplication::activeModalWidget(), box)) return w;
  for (QWidget* w : WindowRegistry::instance().windows())
    if (QWidget* shown = shownWindow(w, box)) return shown;
  return shownWindow(QApplication::activeWindow(), box);
}
