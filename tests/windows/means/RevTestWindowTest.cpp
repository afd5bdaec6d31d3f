// The reversal test's window: its layout, the report the test writes into it, copying it as
// plain text and printing it through the print port.

#include "app/AppPorts.h"
#include "app/PdfPrintPort.h"
#include "app/ShellTestSupport.h"
#include "core/Angles.h"
#include "core/FitList.h"
#include "core/NumberText.h"
#include "core/SeededRandom.h"
#include "stats/FitListHelpers.h"
#include "windows/means/RevTestWindow.h"

#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>

using namespace shelltest;

namespace {

// Builds a line fit whose geographic and tilt-corrected directions are the same dec/inc pair, so
// either frame of the report sees the same direction. `FitType` is "L", and `On` is 2 unless the
// caller passes another value.
LSQStep line(double dec, double inc, long long on = 2) {
  LSQStep f;
  f.geoDec = f.strDec = dec;
  f.geoInc = f.strInc = inc;
  f.On = on;
  f.FitType = "L";
  return f;
}

// Each test starts with eleven fits from `SetUp` and a `PdfPrintPort` that writes into a temporary
// folder. `TearDown` unregisters that port again.
class RevTestWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The port is registered before any window prints, so the printing tests can count
    // `port.pageSetups` and `port.printDialogs`.
    setPrintPort(&port);
    // Six fits have positive inclinations near 10/45 and five have negative ones near 190/-43.
    // This gives the test two groups of opposite polarity.
    for (auto [d, i] : std::initializer_list<std::pair<double, double>>{{8, 44},
                                                                        {15, 50},
                                                                        {3, 38},
                                                                        {12, 41},
                                                                        {20, 47},
                                                                        {6, 53},
                                                                        {186, -42},
                                                                        {195, -49},
                                                                        {180, -37},
                                                                        {191, -46},
                                                                        {199, -40}})
      fits.append(line(d, i));
  }
  void TearDown() override {
    // Unregisters the port before the fixture and its port are destroyed, so no later code reaches
    // a destroyed port.
    setPrintPort(nullptr);
    ShellTest::TearDown();
  }
  // The generator is seeded with 1 on every call, so two windows opened with the same fits show
  // the same report. The heading shows the site as "SiteQuarry:QR1", with the ".LSQ" of the name
  // dropped.
  RevTestWindow* openTest(int row = 0) {
    SeededRandom random(1);
    return RevTestWindow::openReversalTest(fits, row, "Quarry:QR1.LSQ", random);
  }
  // The report as plain text with the clipboard's line ends.
  static QString plain(const RevTestWindow& w) {
    QString text = QString::fromStdString(w.report().plainText());
    // Each carriage return becomes a line feed, so the string compares equal to what
    // `QTextEdit::toPlainText` gives.
    text.replace('\r', '\n');
    return text;
  }

  FitList fits;
  // Declared before `pdf` and `port`, because members are initialised in declaration order: `pdf`
  // is built from `dir`, and `port` from `pdf`.
  testsupport::TempDir dir;
  QString pdf = QString::fromStdString((dir / "report.pdf").string());
  PdfPrintPort port{pdf};
};

TEST_F(RevTestWindowTest, OpensEmptyWithItsControls) {
  auto* w = new RevTestWindow();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->title(), "Reversals Test");
  EXPECT_EQ(w->windowKind(), WindowKind::RevTest);
  EXPECT_TRUE(WindowRegistry::instance().contains(w));
  // The edit field starts one pixel above the central widget (y = -1), and is 399 wide inside the
  // 405-wide widget.
  EXPECT_EQ(w->centralWidget()->size(), QSize(405, 310));
  EXPECT_EQ(w->EditField1()->geometry(), QRect(2, -1, 399, 270));
  // Buttons at their places, as wide as laid out or as their captions need on this desktop.
  struct Place {
    QPushButton* button;
    int left, width;
  };
  // Each button's laid-out width is a minimum that its size hint can exceed. All three sit at y =
  // 281 with height 20.
  for (const Place& p : {Place{w->PrintButton(), 20, 69}, Place{w->clipboardButton(), 144, 128},
                         Place{w->Okbutton(), 302, 69}}) {
    EXPECT_EQ(p.button->pos(), QPoint(p.left, 281));
    EXPECT_EQ(p.button->height(), 20);
    EXPECT_EQ(p.button->width(), std::max(p.width, p.button->sizeHint().width()));
  }
  // The two ordering checks catch a caption that widens a button into its neighbour.
  EXPECT_LT(w->PrintButton()->geometry().right(), w->clipboardButton()->x());
  EXPECT_LT(w->clipboardButton()->geometry().right(), w->Okbutton()->x());
  EXPECT_EQ(w->PrintButton()->text(), "Print");
  EXPECT_EQ(w->clipboardButton()->text(), "Copy to Clipboard");
  EXPECT_EQ(w->Okbutton()->text(), "OK");
  EXPECT_TRUE(w->EditField1()->isReadOnly());
  EXPECT_TRUE(w->EditField1()->toPlainText().isEmpty());
  EXPECT_EQ(w->EditField1()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  for (QPushButton* b : {w->Okbutton(), w->clipboardButton(), w->PrintButton()}) {
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
  }
  // Focus: OK, Copy to Clipboard, Print, the text.
  auto nextStop = [](QWidget* from) {
    // Walks Qt's focus chain, skipping widgets that take no Tab focus. It stops on coming back to
    // the start, so the loop ends even if nothing else takes Tab.
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
  };
  EXPECT_EQ(nextStop(w->Okbutton()), w->clipboardButton());
  EXPECT_EQ(nextStop(w->clipboardButton()), w->PrintButton());
  EXPECT_EQ(nextStop(w->PrintButton()), w->EditField1());
}

TEST_F(RevTestWindowTest, ResizingGrowsTheTextAndKeepsTheButtonsAtTheBottom) {
  auto* w = new RevTestWindow();
  // Growing by 120×75 widens and heightens the text by the same amounts, while the buttons keep
  // their x and move down 75.
  const QSize grow(120, 75);
  w->resize(w->size() + grow);
  ASSERT_EQ(w->centralWidget()->size(), QSize(405, 310) + grow);
  EXPECT_EQ(w->EditField1()->geometry(), QRect(2, -1, 399 + 120, 270 + 75));
  EXPECT_EQ(w->PrintButton()->pos(), QPoint(20, 281 + 75));
  EXPECT_EQ(w->clipboardButton()->pos(), QPoint(144, 281 + 75));
  EXPECT_EQ(w->Okbutton()->pos(), QPoint(302, 281 + 75));
  // The bottom margin is 310 − (281 + 20 − 1) − 1 = 9, and it stays 9 after growing because the
  // buttons move with the bottom edge.
  EXPECT_EQ(w->centralWidget()->height() - w->Okbutton()->geometry().bottom() - 1, 9);
}

TEST_F(RevTestWindowTest, TheTestFillsTheTextWithTheStyledReport) {
  RevTestWindow* w = openTest();
  ASSERT_TRUE(w->isVisible());
  QString text = w->EditField1()->toPlainText();
  EXPECT_EQ(text, plain(*w));
  EXPECT_TRUE(
      text.startsWith(" Geographic Coordinates - SiteQuarry:QR1\nFisher Hemisphere Line fit"));
  EXPECT_TRUE(
      text.contains(QString::fromUtf8("\n       8.27\xC2\xB0 critical angle (95% confidence)\n")));
  EXPECT_TRUE(
      text.contains(QString::fromUtf8("PASSES common distribution test\xE2\x80\x94groups")));
  EXPECT_TRUE(prompter.messages.empty());

  // The insertion point is back at the start and the first line shows.
  EXPECT_EQ(w->EditField1()->textCursor().position(), 0);
  EXPECT_EQ(w->EditField1()->verticalScrollBar()->value(), 0);

  // Styles: the heading underlined at 14 points, "PASSES " green and bold, "FAILED" red.
  QTextDocument* doc = w->EditField1()->document();
  // `charFormat` gives the format of the character before the cursor. Placing the cursor at `at +
  // 1` therefore reads the phrase's first character.
  auto formatAt = [&](const QString& what) {
    int at = text.indexOf(what);
    EXPECT_GE(at, 0) << what.toStdString();
    QTextCursor c(doc);
    c.setPosition(at + 1);
    return c.charFormat();
  };
  QTextCharFormat heading = formatAt(" Geographic");
  EXPECT_TRUE(heading.fontUnderline());
  EXPECT_EQ(heading.fontPointSize(), 14.0);
  QTextCharFormat body = formatAt("Fisher Hemisphere");
  EXPECT_FALSE(body.fontUnderline());
  EXPECT_EQ(body.fontPointSize(), 12.0);
  // "PASSES B" starts inside the green bold run, while "B quality" lies just after it. Together
  // they show that the style stops at the space after "PASSES".
  QTextCharFormat passes = formatAt("PASSES B");
  EXPECT_EQ(passes.fontWeight(), QFont::Bold);
  EXPECT_EQ(passes.foreground().color(), QColor(0, 136, 0));
  QTextCharFormat grade = formatAt("B quality");
  EXPECT_EQ(grade.fontWeight(), QFont::Normal);
  EXPECT_EQ(grade.foreground().color(), QColor(0, 0, 0));
  EXPECT_TRUE(formatAt("Normal Direction").fontWeight() == QFont::Bold);
}

// Ten lines about 20/55 and one reversed line 10.31 degrees from their antipode: the small-group
// analytic test passes, and its verdict names the level at which the observed angle would be
// critical, 100 - 100 (1 + (1 - cos 10.31)/A)^-9 with A = (11 - R1 - R2)(R1 + R2)/(R1 R2), in
// both frames; not the 95 % at which the groups would be refused.
TEST_F(RevTestWindowTest, OneReversedLineAgainstTenPassesAtTheLevelOfItsAngle) {
  fits = testsupport::tenAndOneReversed(10.31);
  RevTestWindow* w = openTest();
  const ReversalTest& t = w->test();
  // `a` is the A of the formula above, built from the report's `R1` and `r2`. With these fits the
  // level comes to about 49.4 %, the value the verdict must print with format "-###.##".
  const double a = (11.0 - t.R1 - t.r2) * (t.R1 + t.r2) / (t.R1 * t.r2);
  const double level =
      100.0 - 100.0 * std::pow(1.0 + (1.0 - std::cos(10.31 * Utilities::kDegToRad)) / a, -9.0);
  ASSERT_NEAR(level, 49.4, 0.05) << "the example as reported";
  const QString verdict = QString::fromStdString(
      "PASSES Indeterminate reversal test; groups would not share a common mean at the " +
      NumberText::format(level, "-###.##") + "% confidence level\n");
  // The added line feed lets the last verdict match `verdict`'s own trailing "\n" even when the
  // text ends without one.
  const QString text = w->EditField1()->toPlainText() + "\n";
  // Counting 2 means the same angle, critical angle and verdict appear once per frame, geographic
  // and tilt-corrected.
  EXPECT_EQ(text.count(QString::fromUtf8("       10.31\xC2\xB0 difference between means\n"
                                         "       23.22\xC2\xB0 critical angle (95% confidence)\n") +
                       verdict),
            2)
      << text.toStdString();
  EXPECT_FALSE(text.contains("95.% confidence level"));
  EXPECT_FALSE(text.contains("FAILED"));
}

// Three normal and three reversed lines in balance: their plain mean lies across their axis.
// The report shows a normal and a reversed direction, each the mean of its own three lines, in
// both frames, and no message says there is no reversed direction.
TEST_F(RevTestWindowTest, BalancedPolaritiesShowANormalAndAReversedDirection) {
  fits.clear();
  // Unit vectors are summed per polarity. The declination and inclination of each sum are that
  // group's mean direction, which the report must show.
  myVector normal, reversed;
  for (auto [d, i] : std::initializer_list<std::pair<double, double>>{
           {13.5, 40}, {17.5, 43}, {10.5, 37}, {187.5, -34.5}, {181.5, -40.5}, {188.5, -42.5}}) {
    fits.append(line(d, i));
    myVector u;
    u.load(d, i);
    (i > 0 ? normal : reversed) = (i > 0 ? normal : reversed) + u;
  }
  RevTestWindow* w = openTest();
  const QString text = w->EditField1()->toPlainText();
  EXPECT_FALSE(text.contains("No Reversed directions")) << text.toStdString();
  for (const std::string& m : prompter.messages) EXPECT_NE(m, "No Reversed directions");
  auto mean = [](const myVector& v) {
    return QString::fromStdString(NumberText::format(v.declination(), "-###.0") + ", incl.: " +
                                  NumberText::format(v.inclination(), "-##.0") + ", k= ");
  };
  EXPECT_EQ(text.count("Normal Direction: \nDecl.: " + mean(normal)), 2) << text.toStdString();
  // The regular expression allows one or more blanks after "Decl.:" for the reversed declination.
  // `escape` keeps the dots, commas and spaces of `mean(reversed)` literal.
  EXPECT_EQ(text.count(QRegularExpression("Reversed Direction: \nDecl.: +" +
                                          QRegularExpression::escape(mean(reversed)))),
            2)
      << text.toStdString();
  // Four counts of "N= 3": two groups in each of the two frames.
  EXPECT_EQ(text.count("N= 3"), 4);
}

TEST_F(RevTestWindowTest, CopyPutsTheWholeReportAsPlainText) {
  RevTestWindow* w = openTest();
  // Selecting characters 5 to 20 first shows that the copy takes the whole report, not the
  // selection.
  QTextCursor part(w->EditField1()->document());
  part.setPosition(5);
  part.setPosition(20, QTextCursor::KeepAnchor);
  w->EditField1()->setTextCursor(part);
  // Filling the clipboard with "before" first means a copy that does nothing fails the checks.
  QApplication::clipboard()->setText("before");
  w->clipboardButton()->click();
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(mime->text(), w->EditField1()->toPlainText());
  EXPECT_TRUE(mime->text().contains("\nNormal Direction: \n"));
  EXPECT_FALSE(mime->text().contains('\r'));
  EXPECT_FALSE(mime->hasHtml());
  EXPECT_FALSE(mime->hasImage());
}

TEST_F(RevTestWindowTest, CopyOfAnEmptyReportEmptiesTheClipboardText) {
  // With no fits there is no starting mean, so the test reports one message and fills no text.
  fits.clear();
  RevTestWindow* w = openTest();
  EXPECT_EQ(prompter.messages, std::vector<std::string>{
                                   "Oops.  Couldn't get a Fisher Hemisphere mean to start from."});
  // The window stays open, empty.
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->EditField1()->toPlainText().isEmpty());
  QApplication::clipboard()->setText("before");
  w->clipboardButton()->click();
  // Copying an empty report replaces "before" with an empty text rather than leaving the clipboard
  // as it was.
  EXPECT_EQ(QApplication::clipboard()->text(), "");
}

TEST_F(RevTestWindowTest, PrintsToPdfAndAsksForThePageSetupOnce) {
  RevTestWindow* w = openTest();
  // The first print asks for the page setup once and stores it in `app->PageSettings`. Each print
  // then shows its own print dialog.
  ASSERT_TRUE(w->printtest());
  EXPECT_EQ(port.pageSetups, 1);
  EXPECT_EQ(port.printDialogs, 1);
  std::string bytes = testsupport::readFile(dir / "report.pdf");
  ASSERT_GE(bytes.size(), 5u);
  // A file written as PDF starts with the five bytes "%PDF-".
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_TRUE(app->PageSettings.isValid());

  // The second print shows only the print dialog.
  w->PrintButton()->click();
  EXPECT_EQ(port.pageSetups, 1);
  EXPECT_EQ(port.printDialogs, 2);
  EXPECT_TRUE(prompter.messages.empty());
  // Printing changes nothing in the text.
  EXPECT_EQ(w->EditField1()->toPlainText(), plain(*w));
}

// The number of pages of a PDF that Qt wrote: one "/Type /Page" line each.
int pdfPages(const std::string& bytes) {
  int pages = 0;
  // The trailing line feed keeps "/Type /Pages" from counting. Advancing `at` past each match lets
  // the next `find` look for a later page.
  for (std::size_t at = 0; (at = bytes.find("/Type /Page\n", at)) != std::string::npos; ++at)
    ++pages;
  return pages;
}

TEST_F(RevTestWindowTest, ATallReportPrintsOnOnePage) {
  RevTestWindow* w = openTest();
  ASSERT_TRUE(w->printtest());
  EXPECT_EQ(pdfPages(testsupport::readFile(dir / "report.pdf")), 1);
  // Three hundred more lines cannot fit; still one page.
  QTextCursor end(w->EditField1()->document());
  end.movePosition(QTextCursor::End);
  // The 300 lines are inserted straight into the document after the report. The second print must
  // still give one page, whatever the text's height.
  for (int i = 0; i < 300; ++i) end.insertText(QString("line %1\n").arg(i));
  ASSERT_TRUE(w->printtest());
  EXPECT_EQ(pdfPages(testsupport::readFile(dir / "report.pdf")), 1);
}

TEST_F(RevTestWindowTest, CancelledPageSetupHadTroublePrinting) {
  RevTestWindow* w = openTest();
  // With confirmation refused, page setup fails. The window then says "had trouble printing",
  // shows no print dialog, stores no page settings and writes no file.
  port.setConfirm(false);
  w->PrintButton()->click();
  EXPECT_EQ(prompter.messages, std::vector<std::string>{"had trouble printing"});
  EXPECT_EQ(port.printDialogs, 0);
  EXPECT_FALSE(app->PageSettings.isValid());
  EXPECT_FALSE(std::filesystem::exists(dir / "report.pdf"));
  // The next print asks for the page setup again.
  port.setConfirm(true);
  EXPECT_TRUE(w->printtest());
  // The refused setup stored nothing, so the next print asks again and `pageSetups` reaches 2.
  EXPECT_EQ(port.pageSetups, 2);
}

TEST_F(RevTestWindowTest, CancelledPrintDialogHadTroublePrinting) {
  // Counts and refuses the print dialog, while page setup still comes from `PdfPrintPort`.
  class CancellingPort : public PdfPrintPort {
   public:
    using PdfPrintPort::PdfPrintPort;
    bool printDialog(QPrinter&, QWidget*) override {
      ++printDialogs;
      return false;
    }
  } cancelling(pdf);
  setPrintPort(&cancelling);
  RevTestWindow* w = openTest();
  w->PrintButton()->click();
  EXPECT_EQ(cancelling.printDialogs, 1);
  EXPECT_EQ(prompter.messages, std::vector<std::string>{"had trouble printing"});
  EXPECT_FALSE(std::filesystem::exists(dir / "report.pdf"));
  // The original port is put back before `cancelling`, a local, goes out of scope.
  setPrintPort(&port);
}

TEST_F(RevTestWindowTest, TwoTestsTwoWindowsOkClosesOne) {
  QPointer<RevTestWindow> first = openTest();
  QPointer<RevTestWindow> second = openTest();
  ASSERT_NE(first.data(), second.data());
  EXPECT_EQ(first->EditField1()->toPlainText(), second->EditField1()->toPlainText());
  first->Okbutton()->click();
  // Deletion by OK is deferred. Sending the posted `DeferredDelete` events carries it out before
  // the `QPointer` is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_TRUE(second->isVisible());
}

TEST_F(RevTestWindowTest, TheReportIsASnapshot) {
  RevTestWindow* w = openTest();
  QString before = w->EditField1()->toPlainText();
  // Fits switched off or moved after the test has run must not change the window. `processEvents`
  // gives any queued update its chance to run.
  fits.fit(1).On = 0;
  fits.fit(7).geoDec = 90.0;
  QCoreApplication::processEvents();
  EXPECT_EQ(w->EditField1()->toPlainText(), before);
}

TEST_F(RevTestWindowTest, TheProgramSimulatesWithTheApplicationsRandomSource) {
  // Three normal and four reversed fits: small groups, so the simulation runs.
  fits.clear();
  // Three normal and four reversed fits make the groups small enough for the simulated test.
  for (auto [d, i] : std::initializer_list<std::pair<double, double>>{
           {5, 45}, {15, 50}, {10, 38}, {190, -44}, {182, -50}, {197, -41}, {188, -35}})
    fits.append(line(d, i));
  // Two generators with the same seed, one for each window, so identical draws must give identical
  // `gc` and text.
  SeededRandom first(31), second(31);
  setRandomSource(&first);
  RevTestWindow* a = RevTestWindow::openReversalTest(fits, 0, "Quarry:QR1.LSQ");
  setRandomSource(&second);
  RevTestWindow* b = RevTestWindow::openReversalTest(fits, 0, "Quarry:QR1.LSQ");
  setRandomSource(nullptr);
  EXPECT_TRUE(a->EditField1()->toPlainText().contains("Used bootstrap test"));
  EXPECT_GT(a->test().gc, 0.0);
  EXPECT_EQ(a->test().gc, b->test().gc);
  EXPECT_EQ(a->EditField1()->toPlainText(), b->EditField1()->toPlainText());
}

TEST_F(RevTestWindowTest, FilePrintIsNotAnsweredHere) {
  RevTestWindow* w = openTest();
  // A value in the optional means `FilePrint` has a handler here. False means the window leaves
  // the command unanswered, and no print dialog is shown.
  std::optional<bool> handled = w->menuHandlers().call("FilePrint");
  ASSERT_TRUE(handled.has_value());
  EXPECT_FALSE(*handled);
  EXPECT_EQ(port.printDialogs, 0);
}

}  // namespace
