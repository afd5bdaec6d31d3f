// The J/J0 window's Print, Copy and Save As. Print and Copy draw the panes in use top to bottom,
// each in a horizontal band whose height follows the splitter shares (J0PrintBands); Copy hands
// the picture and the J/J0 table to the clipboard together. Save As writes the main pane alone.

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/PrintPort.h"
#include "canvas/J0Canvas.h"
#include "plot/J0PrintBands.h"
#include "plot/JJ0DataTable.h"
#include "windows/Latin1Text.h"
#include "windows/PicturePathDialog.h"
#include "windows/specimen/JJ0Window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>

namespace {

using Latin1Text::forMessage;
using Latin1Text::toBytes;

// The page setup (the first time in the run) and the print dialog.
bool readyPrinter(QPrinter& printer, QWidget* parent) {
  if (App* app = App::instance()) return app->setUpPrinter(printer, parent);
  return thePrintPort().pageSetup(printer) && thePrintPort().printDialog(printer, parent);
}

}  // namespace

bool JJ0Window::drawPanesInBands(QPainter& g, double H) {
  bool drawn = true;
  for (const J0PrintBands::Band& band :
       J0PrintBands::bands(numComponents, H, Separator1Percent, Separator2Percent)) {
    J0Canvas* pane = band.pane == J0PrintBands::Pane::Main     ? plot_
                     : band.pane == J0PrintBands::Pane::Panel1 ? panel1_
                                                               : panel2_;
    g.save();
    drawn = pane->PrintPicture(g, band.top, band.bottom);
    g.restore();
    // A pane that could not be drawn ends the drawing: the panes below it are left out.
    if (!drawn) break;
  }
  return drawn;
}

std::string JJ0Window::makeDataTable() const {
  auto paneOfTable = [](const J0Canvas* pane) {
    return JJ0DataTable::Pane{pane, toBytes(pane->compLabel)};
  };
  // The step states, types and levels are the main pane's.
  return JJ0DataTable::makeDataTable(
      numComponents, *plot_, {paneOfTable(plot_), paneOfTable(panel1_), paneOfTable(panel2_)});
}

bool JJ0Window::_FilePrint_Action() {
  // Qt's own page at screen resolution, within the printer's margins.
  QPrinter printer;
  if (!readyPrinter(printer, this)) return false;
  QPainter g;
  if (!g.begin(&printer)) {
    thePrompter().message("Could not print " + forMessage(title()));
    return false;
  }
  const bool printed = drawPanesInBands(g, double(g.device()->height()));
  g.end();
  return printed;
}

bool JJ0Window::_EditCopy_Action() {
  // The picture is made from the bands at the window's size, not from where the panes sit:
  // no button, splitter, bar, overlay or readout is in it.
  QImage picture(content_->size(), QImage::Format_ARGB32);
  picture.fill(Qt::white);
  {
    QPainter g(&picture);
    if (!drawPanesInBands(g, double(picture.height()))) return false;
  }
  // The desktop's text uses line feeds; the table is built with carriage returns.
  const std::string bytes = makeDataTable();
  QString table = Latin1Text::fromBytes(bytes);
  table.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  auto* data = new QMimeData;
  data->setImageData(picture);
  data->setText(table);
  QApplication::clipboard()->setMimeData(data);
  return true;
}

bool JJ0Window::_FileSaveAs_Action() {
  const std::optional<QString> path = PicturePathDialog::ask(this, specimenFolder());
  if (!path) return false;
  QString error;
  if (!plot_->SavePicture(*path, error)) {
    thePrompter().message("Could not save " + forMessage(QFileInfo(*path).fileName()) + ": " +
                          forMessage(error));
    return false;
  }
  return true;
}
