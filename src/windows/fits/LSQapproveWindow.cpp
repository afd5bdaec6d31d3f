/*
 * Builds and runs the approval dialog for a new least-squares fit. The constructor makes the
 * widgets, sizes the list's columns so whole cells and headings fit in this desktop's fonts, and
 * lays everything out. load then takes the new fit, writes its text and lists each earlier fit of
 * the specimen, collecting their identifiers in ids. Each key typed into the identifier field
 * passes through eventFilter to LSQIDField_KeyDown, where FitText::approvalKey takes, refuses or
 * warns using ids and lastIDKey. The Invert box turns newStep in place and rewrites its text, and
 * OK and Cancel set Accept before closing through done.
 */
#include "windows/fits/LSQapproveWindow.h"

#include "app/AppPorts.h"
#include "app/SystemFont.h"
#include "core/FitText.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "windows/Latin1Text.h"
#include "windows/fits/FitIdKeys.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// The dialog's smallest opening size; the final resize in the constructor grows past it when the
// columns or the layout need more.
constexpr int kWidth = 609;
constexpr int kHeight = 225;

// The list's headings, their widths in the dialog's own units and the characters each cell
// holds at most (the Measurement and Arc columns are fixed-width parts of the fit's line; the
// MAD is written in full, up to 15 digits with its point).
struct Column {
  const char* heading;
  int width;
  int characters;
};
// The last column stretches to fill the list, so its layout width is 0 and only its characters and
// heading count toward the dialog's width.
constexpr Column kColumns[] = {
    {"Num", 30, 3},           {"Sample", 80, 13}, {"T", 15, 1},    {"ID", 30, 3},
    {"Measurement", 200, 32}, {"Num", 30, 3},     {"MAD", 55, 17}, {"Arc", 0, 28}};

// The desktop's fixed-pitch font, so the fixed-width parts of fit lines line up from row to row.
QFont fixedFont(int points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(points);
  return font;
}

using Latin1Text::fromBytes;
using Latin1Text::toBytes;

// Text of lines joined by the shared end of line, as a label shows it.
QString shownLines(const std::string& text) {
  QString shown = fromBytes(text);
  // A label breaks lines only at '\n', so each carriage return becomes one.
  shown.replace('\r', '\n');
  return shown;
}

}  // namespace

LSQapproveWindow::LSQapproveWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Approve LSQ");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);

  list_ = new QTreeWidget(this);
  idField_ = new QLineEdit(this);
  // Placeholder text only: load replaces it through updateText.
  fitText_ = new QLabel("New Sample\nLine2\nLin3\nLin4", this);
  idLabel_ = new QLabel("ID:", this);
  ok_ = new QPushButton("OK", this);
  cancel_ = new QPushButton("Cancel", this);
  invert_ = new QCheckBox("Invert", this);
  oldTitle_ = new QLabel("Previous fits for this sample:", this);
  list_->setObjectName("LSQlist");
  idField_->setObjectName("LSQIDField");
  fitText_->setObjectName("NewFitText");
  idLabel_->setObjectName("StaticText2");
  ok_->setObjectName("OKButton");
  cancel_->setObjectName("CancelButton");
  invert_->setObjectName("InvertBox");
  oldTitle_->setObjectName("OldFitTitle");
  for (QWidget* w :
       std::initializer_list<QWidget*>{idField_, idLabel_, ok_, cancel_, invert_, oldTitle_})
    w->setFont(systemFont12(FontUnit::Points));
  fitText_->setFont(fixedFont(12));
  fitText_->setAlignment(Qt::AlignCenter);
  fitText_->setTextFormat(Qt::PlainText);
  list_->setFont(fixedFont(9));

  // The list: eight fixed columns, rows that are only looked at.
  list_->setColumnCount(8);
  QStringList headings;
  for (const Column& c : kColumns) headings << c.heading;
  list_->setHeaderLabels(headings);
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setDragEnabled(false);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setFocusPolicy(Qt::NoFocus);
  QHeaderView* header = list_->header();
  header->setSectionsMovable(false);
  header->setSectionsClickable(false);
  header->setStretchLastSection(true);
  const QFontMetrics cells(list_->font());
  const QFontMetrics headingMetrics(header->font());
  // Worked example: with a 7-pixel digit, a 2-pixel focus margin and a heading that is narrower,
  // the Sample column gets max(80, (13 + 1) * 7 + 12) = 110 pixels.
  const int padding = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 6;
  const int headingPadding = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
  const int digit = cells.horizontalAdvance(QLatin1Char('0'));
  // The width starts with both frame edges and a scroll bar's width, because the vertical bar may
  // appear.
  int listWidth = 2 * list_->frameWidth() + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int c = 0; c < 8; ++c) {
    // Whole cells and headings in this desktop's fonts, never narrower than the layout's.
    const int width =
        std::max({kColumns[c].width, (kColumns[c].characters + 1) * digit + padding,
                  headingMetrics.horizontalAdvance(kColumns[c].heading) + headingPadding});
    // The stretching last column is never resized, yet its width still goes into listWidth, so the
    // dialog opens wide enough to show it.
    header->setSectionResizeMode(c, c == 7 ? QHeaderView::Stretch : QHeaderView::Fixed);
    if (c < 7) header->resizeSection(c, width);
    listWidth += width;
  }

  // The identifier is at most three characters wide, in any of its letters.
  idField_->setFixedWidth(
      std::max(57, QFontMetrics(idField_->font()).horizontalAdvance("WWW") +
                       2 * idField_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8));
  for (QPushButton* b : {ok_, cancel_}) {
    // Without auto-default, Return goes to OK, the default button, whichever button has focus.
    b->setAutoDefault(false);
    b->setMinimumWidth(60);
  }
  ok_->setDefault(true);
  // A hidden list keeps its room: the dialog keeps its size and layout.
  QSizePolicy keep = list_->sizePolicy();
  // load hides the list when there are no earlier fits.
  keep.setRetainSizeWhenHidden(true);
  list_->setSizePolicy(keep);

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(31, 0, 38, 0);
  bottom->addWidget(invert_);
  bottom->addSpacing(43);
  bottom->addWidget(idLabel_);
  bottom->addWidget(idField_);
  bottom->addStretch(1);
  bottom->addWidget(cancel_);
  bottom->addSpacing(53);
  bottom->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 8);
  layout->setSpacing(2);
  layout->addWidget(fitText_);
  layout->addWidget(oldTitle_);
  layout->addWidget(list_, 1);
  layout->addSpacing(7);
  layout->addLayout(bottom);

  setTabOrder(idField_, ok_);
  setTabOrder(ok_, cancel_);
  setTabOrder(cancel_, invert_);
  // Focus and the key filter start on the identifier field, so every typed key is checked from the
  // first one.
  idField_->setFocus();
  idField_->installEventFilter(this);
  Latin1Text::refuseOthersIn(idField_);  // the identifier goes into the fit file
  // The dialog opens at least kWidth by kHeight, and wider when the column widths sum to more.
  resize(std::max(kWidth, listWidth), std::max(kHeight, sizeHint().height()));

  connect(ok_, &QPushButton::clicked, this, &LSQapproveWindow::OKButton_Action);
  connect(cancel_, &QPushButton::clicked, this, &LSQapproveWindow::CancelButton_Action);
  // clicked fires only on the user's clicks, so each click flips Reverse exactly once.
  connect(invert_, &QCheckBox::clicked, this, &LSQapproveWindow::InvertBox_Action);
}

LSQapproveWindow::~LSQapproveWindow() = default;

void LSQapproveWindow::load(LSQStep& fit, const std::vector<const LSQStep*>& earlier) {
  newStep = &fit;
  updateText();
  if (earlier.empty()) {
    list_->hide();
    oldTitle_->setText("No previous fits for this sample");
  } else {
    for (const LSQStep* previous : earlier) {
      addRow(*previous);
      // ids keeps the same order as the rows, and it is what the typed identifier is checked
      // against.
      ids.push_back(previous->FitID);
    }
  }
  // The fit as loaded counts as not inverted; each Invert click flips this.
  Reverse = false;
}

void LSQapproveWindow::updateText() {
  // Nothing is written before load, while newStep is still null.
  if (newStep) fitText_->setText(shownLines(FitText::approvalText(*newStep)));
}

void LSQapproveWindow::addRow(const LSQStep& fit) {
  // Measurement takes 32 characters from column 21 of the fit's fixed-column line, and Arc takes
  // everything from column 61; rows are numbered from 1 by the count already listed.
  const std::string& line = fit.text.str();
  const QStringList cells = {
      QString::number(list_->topLevelItemCount() + 1),
      fromBytes(fit.sample),
      fromBytes(fit.FitType),
      fromBytes(fit.FitID),
      fromBytes(FixedColumns::mid(line, 21, 32)),
      QString::number(fit.numSteps),
      fromBytes(NumberText::str(fit.MAD)),
      fromBytes(FixedColumns::from(line, 61)),
  };
  list_->addTopLevelItem(new QTreeWidgetItem(cells));
}

bool LSQapproveWindow::LSQIDField_KeyDown(int code, const QString& key) {
  // The field's text before the key lands is passed, with the key and the earlier identifiers.
  // Take lets the field receive the key, while Refuse and Warn swallow it.
  switch (FitText::approvalKey(toBytes(idField_->text()), code, toBytes(key), ids, lastIDKey)) {
    case FitText::IdKey::Take:
      return false;
    case FitText::IdKey::Refuse:
      thePrompter().beep();
      return true;
    case FitText::IdKey::Warn:
      thePrompter().message("This id has been used before; type again to use anyway");
      return true;
  }
  // Any other result lets the key through.
  return false;
}

void LSQapproveWindow::OKButton_Action() {
  // Accept is set before done hides the dialog, so the opener reads it once the run returns.
  Accept = true;
  done(Accepted);
}

void LSQapproveWindow::CancelButton_Action() {
  Accept = false;
  done(Rejected);
}

// Escape and the close box go through Cancel, so they also leave Accept false.
void LSQapproveWindow::reject() {
  CancelButton_Action();
}

void LSQapproveWindow::InvertBox_Action() {
  Reverse = !Reverse;
  if (newStep) newStep->Reverse(true, thePrompter());
  // The text is rewritten so the shown fit matches its inverted form.
  updateText();
}

bool LSQapproveWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == idField_ && event->type() == QEvent::KeyPress) {
    // Keys that typedKey does not return pass to the field unchanged; returning true keeps a
    // refused key out of the field.
    if (const auto typed = FitIdKeys::typedKey(*static_cast<QKeyEvent*>(event)))
      if (LSQIDField_KeyDown(typed->code, typed->text)) return true;
  }
  return QDialog::eventFilter(watched, event);
}
