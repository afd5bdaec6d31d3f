/*
 * Keeps a static plain port and a pointer to the current one, which is never null; both dialogs
 * run through Modal::run so test runners can answer them.
 */
#include "app/PrintPort.h"

#include "app/ModalRun.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintPort plainPort;
PrintPort* currentPort = &plainPort;
}  // namespace

PrintPort& thePrintPort() {
  return *currentPort;
}
void setPrintPort(PrintPort* port) {
  currentPort = port ? port : &plainPort;
}

bool PrintPort::pageSetup(QPrinter& printer) {
  QPageSetupDialog dialog(&printer, nullptr);
  return Modal::run(dialog) == QDialog::Accepted;
}

bool PrintPort::printDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return Modal::run(dialog) == QDialog::Accepted;
}
