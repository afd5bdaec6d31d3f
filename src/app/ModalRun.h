#pragma once
// Every modal run of a dialog goes through here, so that tests can answer a dialog without
// its event loop: a test installs a runner that sets the dialog's fields or presses its
// buttons and returns the result code.

#include <functional>

class QDialog;

namespace Modal {

using Runner = std::function<int(QDialog&)>;

// Runs the dialog modally (QDialog::exec) or hands it to the installed runner; returns the
// dialog's result code.
int run(QDialog& dialog);

// Installs a runner; an empty one restores QDialog::exec.
void setRunner(Runner runner);

}  // namespace Modal
