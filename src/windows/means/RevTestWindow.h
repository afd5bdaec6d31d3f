#pragma once
// The window of one reversal test's report: a read-only styled text area that the test fills,
// and buttons to copy the report as plain text, print it on one page and close the window.
// Each test opens a window of its own; the report is a snapshot that nothing updates later,
// and the window keeps no reference to the fits it came from.

#include "app/VellWindow.h"
#include "stats/ReversalReport.h"
#include "stats/ReversalTest.h"

class FitList;
class QPushButton;
class QTextEdit;
class RandomSource;

class RevTestWindow : public VellWindow {
  Q_OBJECT

 public:
  // Builds the window, empty, and shows it.
  explicit RevTestWindow(QWidget* parent = nullptr);

  // Statistics > Reversal Test... of the fit plot: opens a new window and runs the test on
  // the selected fits of the list, with the reference mean that the plot's planes pop-up row
  // (0 "Plot Poles" .. 4 "Plot Arc") asks for. listTitle is the fit list window's title; the
  // headings show it less its first ".LSQ". The simulation draws from the application's
  // random source unless another is given. The window stays open, also when the test could
  // not start (its report then stays empty).
  static RevTestWindow* openReversalTest(const FitList& list, int planesRow,
                                         const QString& listTitle);
  static RevTestWindow* openReversalTest(const FitList& list, int planesRow,
                                         const QString& listTitle, RandomSource& random);

  // Runs the test on this window: the report's runs go into the text area as they are
  // written; at the end the insertion point is at the start and the first line shows. False
  // when no reference mean could be formed.
  bool reversetest(const FitList& list, int planesRow, const QString& listTitle,
                   RandomSource& random);

  WindowKind windowKind() const override { return WindowKind::RevTest; }
  // File > Print is not this window's: the Print button prints.
  void Event_EnableMenuItems() override {}

  QTextEdit* EditField1() const { return text_; }
  QPushButton* Okbutton() const { return ok_; }
  QPushButton* clipboardButton() const { return copy_; }
  QPushButton* PrintButton() const { return print_; }

  // The test's results and its report as written.
  const ReversalTest& test() const { return test_; }
  const ReversalReport& report() const { return report_; }

  void Okbutton_Action();
  // The whole report as plain text on the clipboard, whatever is selected.
  void clipboardButton_Action();
  // Prints; "had trouble printing" when the printing was cancelled.
  void PrintButton_Action();
  // Prints the report, with its styles, on one page: one-inch side margins and half-inch top
  // and bottom margins inside the printable area; what does not fit is not printed. The page
  // setup is asked for when none was confirmed yet in this run. False when the page setup or
  // the print dialog was cancelled.
  bool printtest();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layoutControls();
  void insertRun(const ReversalReport::Run& run);

  QWidget* content_;
  QTextEdit* text_;
  QPushButton* print_;
  QPushButton* copy_;
  QPushButton* ok_;
  ReversalTest test_;
  ReversalReport report_;
};
