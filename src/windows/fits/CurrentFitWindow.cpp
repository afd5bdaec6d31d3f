/*
 * A window that shows the least-squares fit of the steps selected in one specimen's sample list
 * window. The fit is recomputed from the current options each time the window is reloaded or a
 * step's state changes. The first load attaches the window to the list, then asks for the fit type
 * through the LSQtype dialog, and closes the window if that dialog is cancelled. updateText
 * rebuilds the title, the fit text and the Save button's state, and makes the window larger when
 * the text needs more room. Save hands a copy of the fit to the site window. Key presses in the
 * identifier field reach eventFilter first, which can refuse them.
 */
#include "windows/fits/CurrentFitWindow.h"

#include "app/AppPorts.h"
#include "app/MenuItems.h"
#include "app/ModalRun.h"
#include "app/SystemFont.h"
#include "core/FitText.h"
#include "core/Globals.h"
#include "core/ScreenText.h"
#include "core/TextCompare.h"
#include "stats/LSQFit.h"
#include "windows/Latin1Text.h"
#include "windows/fits/FitIdKeys.h"
#include "windows/fits/LSQtype.h"
#include "windows/site/SiteWindow.h"
#include "windows/specimen/SampleListWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kWidth = 367;
constexpr int kHeight = 109;

using Latin1Text::fromBytes;
using Latin1Text::toBytes;

// Lines joined by the shared end of line, as a label or the clipboard takes them.
QString withLineFeeds(const std::string& text) {
  // Each carriage return becomes a line feed, so "a\rb" is shown as "a\nb".
  QString shown = fromBytes(text);
  shown.replace('\r', '\n');
  return shown;
}

// Shown in place of the fit text when calculateLSQfit returns no fit.
const char* const kNoFit = "Insufficient number of points chosen";

}  // namespace

CurrentFitWindow::CurrentFitWindow() : SampleDependentWindow(SampleDependantKind::CurrentFit) {
  setTitle("Untitled");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);

  auto* content = new QWidget(this);
  titleText_ = new QLabel("Title", content);
  info_ = new QLabel("Label:", content);
  change_ = new QPushButton("Change Type", content);
  idLabel_ = new QLabel("ID:", content);
  save_ = new QPushButton("Save", content);
  idField_ = new QLineEdit(content);
  titleText_->setObjectName("TitleText");
  info_->setObjectName("LSQinfo");
  change_->setObjectName("ChangeButton");
  idLabel_->setObjectName("StaticText1");
  save_->setObjectName("SaveButton");
  idField_->setObjectName("LSQIDField");
  // All six controls use the same 12-point system font.
  for (QWidget* w :
       std::initializer_list<QWidget*>{titleText_, info_, change_, idLabel_, save_, idField_})
    w->setFont(systemFont12(FontUnit::Points));
  titleText_->setAlignment(Qt::AlignCenter);
  titleText_->setTextFormat(Qt::PlainText);
  info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  info_->setTextFormat(Qt::PlainText);
  info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  change_->setMinimumWidth(104);
  save_->setMinimumWidth(69);
  save_->setAutoDefault(false);
  save_->setDefault(false);
  change_->setAutoDefault(false);
  // Wide enough for three "W" plus both frame edges and 8 pixels, and never narrower than 57. For
  // example, if "W" advances 11 and the frame is 1, then 33 + 2 + 8 = 43, so the width is 57.
  idField_->setFixedWidth(
      std::max(57, QFontMetrics(idField_->font()).horizontalAdvance("WWW") +
                       2 * idField_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8));

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(3, 0, 27, 0);
  bottom->addWidget(change_);
  bottom->addSpacing(11);
  bottom->addWidget(idLabel_);
  bottom->addWidget(idField_);
  bottom->addStretch(1);
  bottom->addWidget(save_);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 3, 0, 5);
  layout->setSpacing(6);
  layout->addWidget(titleText_);
  // The stretch of 1 gives all extra height to the fit text, not to the title or the button row.
  layout->addWidget(info_, 1);
  layout->addLayout(bottom);
  setCentralWidget(content);
  setTabOrder(change_, idField_);
  setTabOrder(idField_, save_);

  idField_->installEventFilter(this);
  Latin1Text::refuseOthersIn(idField_);  // the identifier goes into the fit file
  // Save starts disabled. enableSave turns it on only while there is both a fit and a site window.
  save_->setEnabled(false);
  connect(change_, &QPushButton::clicked, this, [this] { ChangeButton_Action(); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveButton_Action(); });

  AddMenuHandler("WindowEQarea", [this] { return _WindowEQarea_Action(); });
  AddMenuHandler("WindowOrtho", [this] { return _WindowOrtho_Action(); });
  AddMenuHandler("WindowList", [this] { return _WindowList_Action(); });
  AddMenuHandler("EditCopy", [this] { return _EditCopy_Action(); });
  AddMenuHandler("SampleNextSample", [this] { return _SampleNextSample_Action(); });
  AddMenuHandler("SamplePreviousSample", [this] { return _SamplePreviousSample_Action(); });

  // The layout's size is that of the content, below the menu bar.
  resize(QSize(kWidth, kHeight).expandedTo(content->sizeHint()) +
         QSize(0, menuBar()->sizeHint().height()));
  // The window is already shown when the sample list window goes on to call firstLoad.
  show();
}

CurrentFitWindow::~CurrentFitWindow() = default;

void CurrentFitWindow::registerWindow() {
  SampleDependentWindow::setFactory(SampleDependantKind::CurrentFit,
                                    [] { return new CurrentFitWindow; });
}

// ---- Loading ----

bool CurrentFitWindow::firstLoad(Sample& sample, SampleListWindow& list) {
  (void)sample;  // read through the list window, whose specimen it is
  // The sample is not used here: initWindow and updateText read the specimen through the list
  // window.
  initWindow(list);
  return true;
}

bool CurrentFitWindow::reload(Sample& sample, SampleListWindow& list) {
  (void)sample;
  (void)list;
  // Reloads and step changes only recompute, so the text always follows the steps selected at this
  // moment.
  updateText();
  return true;
}

void CurrentFitWindow::changeStepSel(long long step, long long state) {
  (void)step;
  (void)state;
  updateText();
}

void CurrentFitWindow::initWindow(SampleListWindow& list) {
  // attach comes before both calls below, because they reach the specimen only through
  // listWindow() and return early when it is null.
  attach(&list);
  if (!updateFitType()) {
    // Closing tells the list window, as every close does.
    close();
    return;
  }
  updateText();
}

bool CurrentFitWindow::updateFitType() {
  SampleListWindow* list = listWindow();
  if (!list) return false;
  // The dialog starts from the current choices. On the first load lp is still empty.
  LSQtype dialog(this);
  dialog.setCurrentLimits(fromBytes(lp), fromBytes(list->thisSample().fullname), inclOrigin, anchor,
                          weighted);
  Modal::run(dialog);
  // On cancel the four options keep their earlier values.
  if (!dialog.doLSQ) return false;
  lp = toBytes(dialog.typeChosen());
  inclOrigin = dialog.inclOriginChosen();
  anchor = dialog.fixOriginChosen();
  weighted = dialog.WeightedCheckBox()->isChecked();
  showType();
  return true;
}

void CurrentFitWindow::showType() {
  titleText_->setText(fromBytes(FitText::typeCaption(lp, anchor)));
}

void CurrentFitWindow::updateText() {
  SampleListWindow* list = listWindow();
  if (!list) return;
  const Sample& sample = list->thisSample();
  // The title names the specimen also when there is no fit.
  setTitle("Current fit for " + fromBytes(sample.fullname));
  // newStep is replaced every time. It is empty when the selected steps give no fit.
  newStep = Utilities::calculateLSQfit(sample, lp, inclOrigin, anchor, weighted);
  info_->setText(newStep ? withLineFeeds(FitText::currentFitText(*newStep)) : QString(kNoFit));
  // enableSave reads the new newStep, so it must run after the line above.
  enableSave();
  growToText();
}

void CurrentFitWindow::growToText() {
  // The window never hides part of its fit; the user may make it larger, not lose lines. The
  // content's hint is read: the window's own follows a new text only once its layout has run.
  const QSize needed = centralWidget()->sizeHint() + QSize(0, menuBar()->sizeHint().height());
  // expandedTo takes the larger value in each dimension, so the window never shrinks. For example,
  // a 367x130 window that needs 400x120 becomes 400x130.
  const QSize grown = size().expandedTo(needed);
  if (grown == size()) return;
  resize(grown);
  // Grown while shown, it stays on the screen.
  if (isVisible()) keepOnScreen();
}

void CurrentFitWindow::showFitType(const std::string& type) {
  // A type that sameText matches with "D" is computed as a plane "P". Any other type is used as
  // given.
  lp = Utilities::sameText(type, "D") ? std::string("P") : type;
  showType();
  updateText();
}

void CurrentFitWindow::enableSave() {
  SampleListWindow* list = listWindow();
  // All three are needed: a fit, a list window, and a site window to take the fit.
  save_->setEnabled(newStep.has_value() && list && list->mySiteWindow());
}

// ---- Controls ----

void CurrentFitWindow::ChangeButton_Action() {
  // The text is recomputed only when the user chose OK. A cancel leaves both the fit and the shown
  // text unchanged.
  if (updateFitType()) updateText();
}

void CurrentFitWindow::SaveButton_Action() {
  SampleListWindow* list = listWindow();
  if (!newStep || !list) return;
  SiteWindow* site = list->mySiteWindow();
  if (!site) return;
  // Line fits skip the arc check. If the arc check fails for a plane or circle, the user is
  // warned, but the fit is saved anyway.
  if (!Utilities::sameText(newStep->FitType, "L") && !newStep->philimits(list->thisSample()))
    thePrompter().message("***WARNING***" + Utilities::eof_all + "Arc not recovered for " +
                          ScreenText::fromFileText(newStep->text.str()));
  // The identifier is set before rebuildText, so the rebuilt text carries it.
  newStep->FitID = FitText::fitID(toBytes(idField_->text()));
  newStep->rebuildText();
  // The list keeps a copy of its own; the window's fit goes on being replaced.
  LSQStep copy;
  copy.copy(*newStep);
  site->addLSQfit(copy);
}

bool CurrentFitWindow::LSQIDField_KeyDown(int code) {
  // The check gets the field's current length and the key's code. Returning true stops the key
  // before it reaches the field.
  if (!FitText::refusesKey(static_cast<std::size_t>(idField_->text().size()), code)) return false;
  thePrompter().beep();
  return true;
}

bool CurrentFitWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == idField_ && event->type() == QEvent::KeyPress) {
    // Only keys that typedKey recognises as typing are checked. Every other key goes to the base
    // filter.
    if (const auto typed = FitIdKeys::typedKey(*static_cast<QKeyEvent*>(event)))
      if (LSQIDField_KeyDown(typed->code)) return true;
  }
  return SampleDependentWindow::eventFilter(watched, event);
}

// ---- Menu commands ----

bool CurrentFitWindow::_EditCopy_Action() {
  // The info text already uses line feeds (see withLineFeeds), so the copied text is the title
  // line followed by the fit's lines.
  QApplication::clipboard()->setText(title() + '\n' + info_->text());
  return true;
}

bool CurrentFitWindow::_WindowList_Action() {
  SampleListWindow* list = listWindow();
  if (!list) return false;
  list->showInFront();
  return true;
}

void CurrentFitWindow::Event_EnableMenuItems() {
  // These commands need the list window, so they are disabled once it is gone. Copy is always
  // available.
  const bool list = listWindow() != nullptr;
  for (QAction* item :
       {MenuItems::WindowEQarea(), MenuItems::WindowOrtho(), MenuItems::WindowList(),
        MenuItems::SampleNextSample(), MenuItems::SamplePreviousSample()})
    item->setEnabled(list);
  MenuItems::EditCopy()->setEnabled(true);
}
