#pragma once
// The port through which printing reaches the desktop's page setup and print dialogs. The
// plain port shows Qt's dialogs; tests install one that prints to a PDF file without any.

#include <QPageLayout>

class QPrinter;
class QWidget;

class PrintPort {
 public:
  virtual ~PrintPort() = default;
  // Runs the page setup dialog for the printer; true when the user confirmed it (the
  // printer then holds the chosen page layout).
  virtual bool pageSetup(QPrinter& printer);
  // Runs the print dialog for the printer; true when the user chose to print.
  virtual bool printDialog(QPrinter& printer, QWidget* parent);
};

// The application's print port; the plain one until another is installed.
PrintPort& thePrintPort();
// Installs a print port (nullptr restores the plain one); the caller keeps ownership.
void setPrintPort(PrintPort* port);
