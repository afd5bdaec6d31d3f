#pragma once
// Every modal run of a dialog or a contextual menu goes through here, so that tests can answer
// it without its event loop: a test installs a runner that sets the dialog's fields or presses
// its buttons and returns the result code, or one that picks a menu item.

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;

namespace Modal {

using Runner = std::function<int(QDialog&)>;

// Runs the dialog modally (QDialog::exec) or hands it to the installed runner; returns the
// dialog's result code.
int run(QDialog& dialog);

// Installs a runner; an empty one restores QDialog::exec.
void setRunner(Runner runner);

using MenuRunner = std::function<QAction*(QMenu&, const QPoint&)>;

// Shows the menu at the global position until the user chooses an item or dismisses it
// (QMenu::exec), or hands it to the installed menu runner; the chosen item, or nullptr.
QAction* runMenu(QMenu& menu, const QPoint& globalPosition);

// Installs a menu runner; an empty one restores QMenu::exec.
void setMenuRunner(MenuRunner runner);

}  // namespace Modal
