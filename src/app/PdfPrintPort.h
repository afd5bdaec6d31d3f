#pragma once
// A print port without dialogs: every page setup is confirmed as it stands (or with a page
// layout given beforehand) and every print goes to a PDF file. Tests print through it.

#include "app/PrintPort.h"

#include <QString>

#include <optional>

class PdfPrintPort : public PrintPort {
 public:
  explicit PdfPrintPort(QString pdfFile) : pdfFile_(std::move(pdfFile)) {}

  // The layout that the next page setups confirm; none keeps the printer's own.
  void setPageLayout(std::optional<QPageLayout> layout) { layout_ = std::move(layout); }
  // Whether page setups are confirmed (true) or cancelled.
  void setConfirm(bool confirm) { confirm_ = confirm; }

  bool pageSetup(QPrinter& printer) override;
  bool printDialog(QPrinter& printer, QWidget* parent) override;

  int pageSetups = 0;
  int printDialogs = 0;
  // The page layout that the printer held when the last page setup began.
  QPageLayout layoutOffered;

 private:
  QString pdfFile_;
  std::optional<QPageLayout> layout_;
  bool confirm_ = true;
};
