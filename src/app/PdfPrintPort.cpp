/*
 * Counts each call and records the offered layout before answering, so tests can check what a
 * print run asked for.
 */
#include "app/PdfPrintPort.h"

#include <QPrinter>

bool PdfPrintPort::pageSetup(QPrinter& printer) {
  ++pageSetups;
  layoutOffered = printer.pageLayout();
  if (!confirm_) return false;
  if (layout_) printer.setPageLayout(*layout_);
  return true;
}

bool PdfPrintPort::printDialog(QPrinter& printer, QWidget*) {
  ++printDialogs;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdfFile_);
  return true;
}
