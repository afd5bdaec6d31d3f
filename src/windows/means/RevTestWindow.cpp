/*
 * Shows one reversal test's report in a read-only styled text area above three buttons, placed at
 * fixed offsets from the content area's edges and placed again on every resize through the event
 * filter. openReversalTest makes and shows a window and calls reversetest, which hooks the
 * report's listener so that insertRun appends each styled run as the test writes it, then unhooks
 * both listeners and returns to the top. The buttons close the window, copy the plain text, or
 * print through printtest, which lays out a clone of the document on a single page.
 */
#include "windows/means/RevTestWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/AskingWindow.h"
#include "app/PrintPort.h"
#include "app/QtColors.h"
#include "app/SystemFont.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace {

// Layout in points of the 405 x 310 content area.
constexpr int kContentWidth = 405;
constexpr int kContentHeight = 310;
constexpr int kTextLeft = 2, kTextTop = -1;
// The text area's right edge sits at 401 of 405, so a gap of 4 is kept. The bottom gap is 310 -
// 269 = 41; in a 505 x 410 content area the text becomes 505 - 2 - 4 = 499 wide and 410 + 1 - 41 =
// 370 high.
constexpr int kTextRightGap = kContentWidth - (2 + 399);
constexpr int kTextBottomGap = kContentHeight - (-1 + 270);
// 310 - 281 = 29, so in a content area 410 high the buttons' tops sit at 381.
constexpr int kButtonBottomGap = kContentHeight - 281;  // from the buttons' tops
constexpr int kButtonHeight = 20;

// The report's fonts on this desktop: the Mac sans fonts are the default sans font here.
QString fontFamily(const std::string& name, const QFont& areaFont) {
  // A run with no font name takes the text area's own family.
  if (name.empty()) return areaFont.family();
  // Only these two names are mapped; any other name is passed through as given, whether or not it
  // is installed.
  if (name == "Helvetica" || name == "Geneva")
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  return QString::fromStdString(name);
}

QPushButton* button(QWidget* parent, const QString& caption, int left, int width) {
  auto* b = new QPushButton(caption, parent);
  b->setFont(systemFont12(FontUnit::Points));
  // Neither flag is set, so no button becomes the default that Return would press.
  b->setAutoDefault(false);
  b->setDefault(false);
  // At least the laid-out width, wider where this desktop's font needs it for the caption.
  b->setGeometry(left, 281, std::max(width, b->sizeHint().width()), kButtonHeight);
  return b;
}

}  // namespace

RevTestWindow::RevTestWindow(QWidget* parent) : VellWindow(parent) {
  setTitle("Reversals Test");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);

  content_ = new QWidget(this);
  setCentralWidget(content_);

  text_ = new QTextEdit(content_);
  text_->setObjectName("EditField1");
  text_->setFont(systemFont12(FontUnit::Points));
  text_->setReadOnly(true);
  text_->setAcceptRichText(true);
  // The text wraps at the widget's width, so only vertical scrolling is ever needed.
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  text_->setFrameShape(QFrame::StyledPanel);
  // A white base with black text whatever the desktop's palette. Each run still sets its own
  // foreground colour in insertRun.
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  text_->setPalette(palette);
  text_->setTextColor(Qt::black);

  print_ = button(content_, "Print", 20, 69);
  print_->setObjectName("PrintButton");
  copy_ = button(content_, "Copy to Clipboard", 144, 128);
  copy_->setObjectName("clipboardButton");
  ok_ = button(content_, "OK", 302, 69);
  ok_->setObjectName("Okbutton");

  // Tab goes OK, Copy, Print, then the text area.
  setTabOrder(ok_, copy_);
  setTabOrder(copy_, print_);
  setTabOrder(print_, text_);

  connect(ok_, &QPushButton::clicked, this, [this] { Okbutton_Action(); });
  connect(copy_, &QPushButton::clicked, this, [this] { clipboardButton_Action(); });
  connect(print_, &QPushButton::clicked, this, [this] { PrintButton_Action(); });

  // File > Print is not answered here (its item stays disabled): the Print button prints.
  AddMenuHandler("FilePrint", [] { return false; });

  content_->installEventFilter(this);
  content_->setMinimumSize(64, 64);
  content_->resize(kContentWidth, kContentHeight);
  // Places the controls for the laid-out size at once rather than waiting for a resize event to
  // reach the filter.
  layoutControls();
  setMaximumSize(32000, 32000);
  // The menu bar's height is added so that the content area keeps its 310 points below the menu
  // bar.
  resize(kContentWidth, kContentHeight + menuBar()->sizeHint().height());
  show();
}

RevTestWindow* RevTestWindow::openReversalTest(const FitList& list, int planesRow,
                                               const QString& listTitle) {
  return openReversalTest(list, planesRow, listTitle, theRandomSource());
}

RevTestWindow* RevTestWindow::openReversalTest(const FitList& list, int planesRow,
                                               const QString& listTitle, RandomSource& random) {
  // The window is already shown by its constructor. It is returned whether or not the test ran.
  auto* window = new RevTestWindow();
  window->reversetest(list, planesRow, listTitle, random);
  return window;
}

bool RevTestWindow::reversetest(const FitList& list, int planesRow, const QString& listTitle,
                                RandomSource& random) {
  // Each run appears as it is written, and each message of the test is shown as it comes, so
  // that it comes up over the report as far as it has got: a box of this window, kept above it.
  const AskingWindow asking(this);
  report_.setListener([this](const ReversalReport::Run& run) { insertRun(run); });
  test_.setMessageListener([](const std::string& message) { thePrompter().message(message); });
  bool ran = test_.reversetest(list, planesRow, listTitle.toStdString(), report_, random);
  // Both listeners are cleared before returning, so that lambdas that capture this window are not
  // called by later writes.
  test_.setMessageListener({});
  report_.setListener({});
  QTextCursor start(text_->document());
  start.movePosition(QTextCursor::Start);
  text_->setTextCursor(start);
  text_->verticalScrollBar()->setValue(0);
  return ran;
}

// Appends through a cursor of its own at the document's end, so the text area's insertion point
// and selection are left alone while runs arrive.
void RevTestWindow::insertRun(const ReversalReport::Run& run) {
  QTextCharFormat format;
  format.setFontFamilies({fontFamily(run.style.font, text_->font())});
  format.setFontPointSize(run.style.size);
  format.setFontWeight(run.style.bold ? QFont::Bold : QFont::Normal);
  format.setFontUnderline(run.style.underline);
  format.setForeground(toQColor(run.style.colour));
  QString text = QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
  // "\r\n" is replaced first. Replacing a lone '\r' first would turn "a\r\nb" into "a\n\nb",
  // whereas this order gives "a\nb".
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QTextCursor end(text_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(text, format);
}

void RevTestWindow::Okbutton_Action() {
  close();
}

void RevTestWindow::clipboardButton_Action() {
  QApplication::clipboard()->setText(text_->toPlainText());
}

void RevTestWindow::PrintButton_Action() {
  if (!printtest()) thePrompter().message("had trouble printing");
}

bool RevTestWindow::printtest() {
  QPrinter printer(QPrinter::HighResolution);
  // Dialogs of their own, attached to no window.
  if (App* app = App::instance()) {
    // With an App, its printer setup runs with no parent window; without one, the print port's
    // page setup and then its print dialog run, and either one failing stops printing.
    if (!app->setUpPrinter(printer, nullptr)) return false;
  } else if (!thePrintPort().pageSetup(printer) || !thePrintPort().printDialog(printer, nullptr)) {
    return false;
  }

  // The margins are in printer pixels, since logicalDpiX is one inch. At 1200 dpi on a page 9600
  // wide, the text width is 9600 - 2400 = 7200.
  const int hMargin = printer.logicalDpiX();      // one inch
  const int vMargin = printer.logicalDpiY() / 2;  // half an inch
  const double width = printer.width() - 2.0 * hMargin;
  const double height = printer.height() - 2.0 * vMargin;

  // A clone, so that laying it out at printer resolution does not change the on-screen document.
  // The unique_ptr deletes it on every return path.
  std::unique_ptr<QTextDocument> layout(text_->document()->clone());
  layout->documentLayout()->setPaintDevice(&printer);
  layout->setPageSize(QSizeF(width, height));
  layout->setTextWidth(width);

  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.translate(hMargin, vMargin);
  const QRectF block(0.0, 0.0, width, height);
  // Only the first page-sized block is drawn, and the clip cuts off anything beyond it.
  painter.setClipRect(block);
  layout->drawContents(&painter, block);
  painter.end();
  return true;
}

bool RevTestWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::Resize) layoutControls();
  return VellWindow::eventFilter(watched, event);
}

void RevTestWindow::layoutControls() {
  const int w = content_->width();
  const int h = content_->height();
  text_->setGeometry(kTextLeft, kTextTop, w - kTextLeft - kTextRightGap,
                     h - kTextTop - kTextBottomGap);
  const int top = h - kButtonBottomGap;
  // Only the tops follow the bottom edge. Each button keeps its x and width, so a narrow window
  // does not move them sideways.
  for (QPushButton* b : {print_, copy_, ok_}) b->move(b->x(), top);
}
