/*
 * Keeps the dialog and menu runners in function-local statics and sends each modal run to its
 * runner when one is installed, otherwise to Qt's own exec.
 */
#include "app/ModalRun.h"

#include <QDialog>
#include <QMenu>

namespace Modal {

namespace {
Runner& installed() {
  static Runner runner;
  return runner;
}
MenuRunner& installedMenuRunner() {
  static MenuRunner runner;
  return runner;
}
}  // namespace

int run(QDialog& dialog) {
  // An empty std::function tests false, so installing an empty runner falls back to exec.
  if (installed()) return installed()(dialog);
  return dialog.exec();
}

void setRunner(Runner runner) {
  installed() = std::move(runner);
}

QAction* runMenu(QMenu& menu, const QPoint& globalPosition) {
  if (installedMenuRunner()) return installedMenuRunner()(menu, globalPosition);
  return menu.exec(globalPosition);
}

void setMenuRunner(MenuRunner runner) {
  installedMenuRunner() = std::move(runner);
}

}  // namespace Modal
