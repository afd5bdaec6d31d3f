#include "app/ModalRun.h"

#include <QDialog>

namespace Modal {

namespace {
Runner& installed() {
  static Runner runner;
  return runner;
}
}  // namespace

int run(QDialog& dialog) {
  if (installed()) return installed()(dialog);
  return dialog.exec();
}

void setRunner(Runner runner) {
  installed() = std::move(runner);
}

}  // namespace Modal
