/*
 * Shows one specimen's demagnetization steps as a list of lettered rows under a fold-out info
 * panel, reads the specimen from a CIT, 2G, APP, JRA or GIL source, and keeps every step's state
 * (0 hidden, 1 shown, 2 selected) in the specimen itself. A load is described by a LoadPlan from
 * filePlan or namedPlan and run by load, which reads into a spare Sample and adopts it only on
 * success; LoadSampleCompletion then fills the info text, hides steps over the MAD threshold and
 * rebuilds the rows through relist. State changes go through changeState, which writes the step
 * first, mirrors it in the row while updating_ makes DemagList_Change ignore the resulting
 * selection signals, and then tells the open dependants. The dependants sit in four QPointer slots
 * chosen by reference; they are told of state changes, reloaded after edits and closed when this
 * window closes. Paste, cut and the edit window set isChanged, which closing and moving to the
 * next or previous specimen ask to save first.
 */
#include "windows/specimen/SampleListWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/GlobalPrefs.h"
#include "app/MenuItems.h"
#include "app/QtPaths.h"
#include "app/SystemFont.h"
#include "app/WindowLookups.h"
#include "core/FixedColumns.h"
#include "core/Globals.h"
#include "core/LabFileEdits.h"
#include "core/SampleInfo.h"
#include "core/ScreenText.h"
#include "core/StepClipboard.h"
#include "core/StepCut.h"
#include "core/StepReselection.h"
#include "dialogs/SpecimenDataExport.h"
#include "dialogs/StrikeDipWindow.h"
#include "formats/AppFile.h"
#include "formats/CitFile.h"
#include "formats/GilFile.h"
#include "formats/JraFile.h"
#include "formats/SiteSpecimens.h"
#include "formats/TwoGBinaryFile.h"
#include "windows/Latin1Text.h"
#include "windows/specimen/StepListModel.h"
#include "windows/specimen/StepListView.h"
#include "windows/specimen/StepRowDelegate.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The default size; the constructor widens it when the fixed font needs more room for
// kShownColumns characters.
constexpr int kWidth = 442;
constexpr int kHeight = 184;
// The steps that the list shows at least across: the letter, a blank and the step line up to
// the core direction (the standard errors beyond may be cut off, as the list does not scroll
// sideways).
constexpr int kShownColumns = 2 + 57;
// A hidden step's row.
const QColor kHiddenRow(0x70, 0x70, 0x70);

// The context menu's only item; DemagList_ContextualMenuAction tells the two apart by comparing
// the chosen item's text with these same strings.
const char* const kShow = "Show";
const char* const kHide = "Hide";

using Latin1Text::forMessage;
using Latin1Text::fromBytes;
using Latin1Text::toBytes;

// The letter of step n: A..Z for 1..26, then a..z and the characters after z from 27 on.
QChar stepLabel(long long n) {
  // Worked: n = 1 gives 65 ('A'), n = 26 gives 90 ('Z'), n = 27 gives 97 ('a'); the offset of 70
  // jumps over the six characters between Z and a.
  return QChar(static_cast<char16_t>(n <= 26 ? n + 64 : n + 70));
}

// The step that a typed character names (0 or less names none); -1 for the characters that
// name no step at all and go to the list: those below "A"'s predecessor and those between Z
// and a.
long long stepOfKey(char32_t code) {
  // The inverse of stepLabel: 'A' (65) gives 1, 'Z' (90) gives 26, 'a' (97) gives 27. Code 64
  // gives 0, which is not -1, so DemagList_KeyDown reports it as no such step instead of passing
  // it on.
  if (code < 64 || (code >= 91 && code <= 96)) return -1;
  return code <= 90 ? static_cast<long long>(code) - 64 : static_cast<long long>(code) - 70;
}

// "Courier" of the list: the system's fixed font.
QFont listFont() {
  // Point size 11 whatever the system's fixed font uses; the constructor measures this font to
  // size the window.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(11);
  return font;
}

// The order in which dependants are told of one step's new state.
constexpr SampleDependantKind kTold[] = {SampleDependantKind::Ortho, SampleDependantKind::EQarea,
                                         SampleDependantKind::JJ0, SampleDependantKind::CurrentFit};
// The order in which dependants are reloaded after an edit and closed when this window closes; JJ0
// comes last here but third in kTold.
constexpr SampleDependantKind kReloaded[] = {
    SampleDependantKind::Ortho, SampleDependantKind::EQarea, SampleDependantKind::CurrentFit,
    SampleDependantKind::JJ0};

}  // namespace

// Builds the controls, sizes the window, binds the menu commands, resets the flags through
// Event_Open and shows the window at once, before any specimen is loaded.
SampleListWindow::SampleListWindow(QWidget* parent) : VellWindow(parent) {
  setTitle("Untitled");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  buildControls();
  setMinimumSize(135, 100);
  setMaximumSize(32000, 32000);
  // Wide enough for the step lines up to their core direction in this desktop's fixed font.
  const QFontMetrics metrics(list_->font());
  // Worked: the width of 59 zeros in the list font, plus the frame on both sides, the vertical
  // scroll bar and 8 pixels of slack; resize keeps the larger of that and 442.
  const int needed = metrics.horizontalAdvance(QString(kShownColumns, QChar('0'))) +
                     2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width() + 8;
  resize(std::max(kWidth, needed), kHeight);
  AddMenuHandlers();
  // Paste follows what the clipboard holds now, so that its shortcut never acts on an old test.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    App* app = App::instance();
    if (app && app->frontWindow() == this) app->EnableMenuItems();
  });
  Event_Open();
  show();
}

SampleListWindow::~SampleListWindow() = default;

void SampleListWindow::buildControls() {
  auto* content = new QWidget(this);
  setCentralWidget(content);

  // The triangle toggles the info panel through InfoTriangle_Action; NoFocus keeps the keyboard
  // focus on the list, where step letters are typed.
  infoTriangle_ = new QToolButton(content);
  infoTriangle_->setObjectName("InfoTriangle");
  infoTriangle_->setArrowType(Qt::RightArrow);
  infoTriangle_->setAutoRaise(true);
  infoTriangle_->setFocusPolicy(Qt::NoFocus);
  infoTriangle_->setFixedSize(12, 12);
  connect(infoTriangle_, &QToolButton::clicked, this, [this] { InfoTriangle_Action(); });

  infoText_ = new QLabel("Sample Info", content);
  infoText_->setObjectName("InfoText");
  infoText_->setFont(systemFont12(FontUnit::Points));
  infoText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  infoText_->setTextInteractionFlags(Qt::NoTextInteraction);
  QPalette palette = infoText_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  infoText_->setPalette(palette);
  // InfoTriangle_Action grows and shrinks the panel by multiples of this line height.
  infoLineHeight_ = QFontMetrics(infoText_->font()).lineSpacing();
  // Closed, the panel shows the text's first line.
  infoText_->setFixedHeight(infoLineHeight_);

  // The model is owned by the window, the view by the content widget and the delegate by the view.
  model_ = new StepListModel(this);
  list_ = new StepListView(content);
  list_->setObjectName("DemagList");
  list_->setFont(listFont());
  list_->setModel(model_);
  delegate_ = new StepRowDelegate(list_);
  // The delegate's background hook; DemagList_CellBackgroundPaint fills only hidden steps' cells
  // and answers false for every other row.
  delegate_->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
    return DemagList_CellBackgroundPaint(g, row, column, cell);
  };
  list_->setItemDelegate(delegate_);
  // Typed keys go to DemagList_KeyDown, which handles step letters and the hyphen of a range.
  list_->keyDown = [this](const QString& key) { return DemagList_KeyDown(key); };
  list_->constructContextualMenu = [this](QMenu& menu, int x, int y) {
    return DemagList_ConstructContextualMenu(menu, x, y);
  };
  list_->contextualMenuAction = [this](QAction* item) {
    return DemagList_ContextualMenuAction(item);
  };
  // Every selection change reaches DemagList_Change, those made by code included; code that
  // selects rows itself sets updating_ first so that the change is not taken as the user's.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { DemagList_Change(); });

  auto* layout = new QGridLayout(content);
  layout->setContentsMargins(0, 2, 0, 0);
  layout->setHorizontalSpacing(1);
  layout->setVerticalSpacing(2);
  layout->addWidget(infoTriangle_, 0, 0, Qt::AlignTop);
  layout->addWidget(infoText_, 0, 1);
  layout->addWidget(list_, 1, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);

  setTabOrder(list_, infoText_);
  list_->setFocus();
}

// Each handler's answer is that of the command behind it; the two site commands answer false
// without a site window, which Event_EnableMenuItems also disables.
void SampleListWindow::AddMenuHandlers() {
  AddMenuHandler("WindowOrtho", [this] { return OpenOrthoWindow(); });
  AddMenuHandler("SampleHideUnselected", [this] {
    HideUnselected();
    return true;
  });
  AddMenuHandler("SampleShowAll", [this] {
    ShowAll();
    return true;
  });
  AddMenuHandler("WindowEQarea", [this] { return OpenEQareaWindow(); });
  AddMenuHandler("WindowCurrentFit", [this] { return OpenCurrentFitWindow(); });
  AddMenuHandler("SampleLSQFit", [this] { return _SampleLSQFit_Action(); });
  AddMenuHandler("WindowJJ0", [this] { return OpenJJ0Window(); });
  AddMenuHandler("FileQuit", [this] {
    // Out of sight first; the application's own Quit runs next and closes the windows.
    hide();
    return false;
  });
  AddMenuHandler("SampleNextSample", [this] { return _SampleNextSample_Action(); });
  AddMenuHandler("SamplePreviousSample", [this] { return _SamplePreviousSample_Action(); });
  AddMenuHandler("FileClose", [this] {
    close();
    return true;
  });
  AddMenuHandler("EditSample", [this] {
    OpenEditWindow();
    return true;
  });
  AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
  AddMenuHandler("EditCut", [this] { return _EditCut_Action(); });
  AddMenuHandler("EditPaste", [this] { return _EditPaste_Action(); });
  AddMenuHandler("EditCopy", [this] { return _EditCopy_Action(); });
  AddMenuHandler("windowLocalityList", [this] { return _windowLocalityList_Action(); });
  AddMenuHandler("SelectAll", [this] { return _SelectAll_Action(); });
  AddMenuHandler("FileExport", [this] { return _FileExport_Action(); });
  AddMenuHandler("WindowLSQList",
                 [this] { return mySiteWindow_ && mySiteWindow_->OpenLSQWindow(); });
  AddMenuHandler("WindowLocalityEqualArea",
                 [this] { return mySiteWindow_ && mySiteWindow_->OpenLocalityEQareaWindow(); });
}

QListView* SampleListWindow::DemagList() const {
  return list_;
}

// Empty until a specimen has been loaded from a file.
QString SampleListWindow::sampleFileName() const {
  return sampleFile_.empty() ? QString() : toQString(sampleFile_.filename());
}

QString SampleListWindow::documentFile() const {
  return sampleFile_.empty() ? QString() : toQString(sampleFile_);
}

// ---- Loaders ----

SampleListWindow::LoadPlan SampleListWindow::filePlan(const QString& file, SiteWindow* site,
                                                      long long siteType) const {
  // For CIT only the reader is set, so kind and siteDeclination keep LoadPlan's defaults; every
  // siteType other than kCIT is read as 2G.
  LoadPlan plan;
  plan.file = file;
  plan.site = site;
  if (siteType == Site::kCIT) {
    plan.read = &CitFile::load;
  } else {
    // A 2G file carries its own declination.
    plan.kind = Site::k2G;
    plan.siteDeclination = false;
    plan.read = &TwoGBinaryFile::load2Gbinary;
  }
  return plan;
}

SampleListWindow::LoadPlan SampleListWindow::namedPlan(const QString& file, const QString& name,
                                                       SiteWindow* site, long long siteType) const {
  using Reader =
      bool (*)(Sample&, const fs::path&, const std::string&, const IoPorts&, std::string*);
  // APP and JRA take their own readers; every other type is read as GIL, and plan.kind is mapped
  // the same way.
  const Reader read = siteType == Site::kAPP   ? &AppFile::loadAPP
                      : siteType == Site::kJRA ? &JraFile::loadMultiJRA
                                               : &GilFile::loadGIL;
  LoadPlan plan;
  plan.file = file;
  plan.specimen = name;
  plan.site = site;
  plan.kind = siteType == Site::kAPP || siteType == Site::kJRA ? siteType : Site::kGIL;
  // The name is converted to bytes once and captured, so that the named readers fit the same read
  // signature as the file readers.
  plan.read = [read, specimen = toBytes(name)](Sample& s, const fs::path& f, const IoPorts& ports,
                                               std::string* error) {
    return read(s, f, specimen, ports, error);
  };
  return plan;
}

// Each loader answers true both for Loaded and for ShownElsewhere; in the second case this window
// has closed itself and another one shows the specimen.
bool SampleListWindow::LoadSampleFromFile(const QString& file, SiteWindow* site) {
  return load(filePlan(file, site, Site::kCIT)) != LoadResult::Failed;
}

bool SampleListWindow::LoadSampleFromAppFile(const QString& file, const QString& name,
                                             SiteWindow* site) {
  return load(namedPlan(file, name, site, Site::kAPP)) != LoadResult::Failed;
}

bool SampleListWindow::LoadSampleJRAfromFile(const QString& file, const QString& name,
                                             SiteWindow* site) {
  return load(namedPlan(file, name, site, Site::kJRA)) != LoadResult::Failed;
}

bool SampleListWindow::LoadSampleGILfromFile(const QString& file, const QString& name,
                                             SiteWindow* site) {
  return load(namedPlan(file, name, site, Site::kGIL)) != LoadResult::Failed;
}

bool SampleListWindow::LoadSampleFrom2GBinary(const QString& file, SiteWindow* site) {
  return load(filePlan(file, site, Site::k2G)) != LoadResult::Failed;
}

SampleListWindow::LoadResult SampleListWindow::load(const LoadPlan& plan) {
  const fs::path file = toPath(plan.file);
  std::error_code ec;
  // An empty name or a missing file fails without a message; an error from exists counts as a
  // missing file.
  if (plan.file.isEmpty() || !fs::exists(file, ec)) return LoadResult::Failed;
  const QString fileName = toQString(file.filename());

  // When another list window already shows this file (and this specimen, for a named plan), that
  // window comes forward, this one closes and nothing is read.
  if (SampleListWindow* other = findShowing(plan.file, plan.specimen, this)) {
    other->showInFront();
    close();
    return LoadResult::ShownElsewhere;
  }

  // The specimen is read aside: a load that fails leaves the window as it was.
  Sample read;
  // The site's declination is put into the specimen before reading, except for plans that clear
  // siteDeclination (2G).
  if (plan.siteDeclination && plan.site) read.magdec = plan.site->site().magdec;
  std::string error;
  if (!plan.read(read, file, theIoPorts(), &error)) {
    // A reader that fails with an empty error string produces no message.
    if (!error.empty()) thePrompter().message("Cannot read " + forMessage(fileName) + ": " + error);
    return LoadResult::Failed;
  }
  const QString name = plan.specimen.isEmpty() ? fileName : plan.specimen;
  // 2G, JRA and GIL specimens take the level of their row in the site list, as the export does.
  if (plan.site) SiteSpecimens::takeListLevel(plan.site->site(), plan.kind, toBytes(name), read);

  // Nothing of the window changes before this point; the title becomes "folder:name", with the
  // file name used for CIT and 2G specimens.
  mySiteWindow_ = plan.site;
  sampleFile_ = file;
  setTitle(toQString(file.parent_path().filename()) + ":" + name);
  thisSample_ = std::move(read);
  hasSample_ = true;
  LoadSampleCompletion(true);
  return LoadResult::Loaded;
}

void SampleListWindow::LoadSampleCompletion(bool trueNorth) {
  QStringList info;
  for (const std::string& line : SampleInfo::lines(thisSample_, trueNorth))
    info.append(fromBytes(line));
  infoText_->setText(info.join('\n'));

  // The MAD threshold comes from the site's preferences, then the global preferences, and is 30
  // when neither exists.
  const double threshold = mySiteWindow_            ? mySiteWindow_->sitePrefs().MADThreshold
                           : Utilities::globalPrefs ? Utilities::globalPrefs->MADThreshold
                                                    : 30.0;
  // Steps are numbered from 1 and index measure directly; heldUpTo keeps the loop inside the steps
  // actually held.
  const long long last = thisSample_.heldUpTo(thisSample_.numSteps);
  for (long long n = 1; n <= last; ++n) {
    const std::shared_ptr<demagStep>& step = thisSample_.measure[static_cast<std::size_t>(n)];
    // Worked: with a threshold of 30, a step whose errs is 31.2 starts hidden and one at exactly
    // 30 stays as read; relist then shows the hidden ones in italics.
    if (step && step->errs > threshold) step->On = 0;
  }
  relist();
}

SampleListWindow* SampleListWindow::findShowing(const QString& file, const QString& specimenName,
                                                const SampleListWindow* except) {
  // Matches list windows of the file other than except; an empty specimen name accepts any of
  // them, otherwise the specimen's full name must match ignoring case.
  return qobject_cast<SampleListWindow*>(
      Utilities::findWindowOfFile(WindowKind::SampleList, file, [&](VellWindow* found) {
        auto* window = qobject_cast<SampleListWindow*>(found);
        return window && window != except &&
               (specimenName.isEmpty() || fromBytes(window->thisSample_.fullname)
                                                  .compare(specimenName, Qt::CaseInsensitive) == 0);
      }));
}

// ---- Step states ----

long long SampleListWindow::stepState(long long step) const {
  // Out-of-range steps and empty slots read as 0, so every caller treats them as hidden.
  if (step < 1 || step > thisSample_.heldUpTo(thisSample_.numSteps)) return 0;
  const std::shared_ptr<demagStep>& s = thisSample_.measure[static_cast<std::size_t>(step)];
  return s ? s->On : 0;
}

bool SampleListWindow::rowSelected(int row) const {
  return list_->selectionModel()->isSelected(model_->index(row, 0));
}

// A row outside the model is ignored.
void SampleListWindow::setRowSelected(int row, bool selected) {
  const QModelIndex cell = model_->index(row, 0);
  if (!cell.isValid()) return;
  list_->selectionModel()->select(
      cell, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void SampleListWindow::changeState(long long step, long long state) {
  if (step < 1 || step > thisSample_.heldUpTo(thisSample_.numSteps)) return;
  const std::shared_ptr<demagStep>& s = thisSample_.measure[static_cast<std::size_t>(step)];
  if (!s) return;
  // The step first: whoever is told below reads the new state from the specimen.
  s->On = state;
  // The selection change below would otherwise reach DemagList_Change and be taken as the user's
  // click.
  updating_ = true;
  const int row = static_cast<int>(step - 1);
  showState(row, state);
  model_->refreshRow(row);
  updating_ = false;
  tellOthers(step, state);
}

void SampleListWindow::showState(int row, long long state) {
  // A state other than 0, 1 or 2 is stored and passed on to the dependants, but leaves the row as
  // it was.
  if (state != 2 && state != 1 && state != 0) return;
  // 2 selects the row, 1 deselects it, 0 deselects it and sets italics.
  setRowSelected(row, state == 2);
  model_->setItalic(row, state == 0);
}

// Replays each step's stored state onto its row and the dependants; _SelectAll_Action writes the
// states directly and then calls this.
void SampleListWindow::changeState() {
  updating_ = true;
  // The count is read again at every pass.
  for (long long step = 1; step <= thisSample_.numSteps; ++step) changeState(step, stepState(step));
  updating_ = false;
}

// Kinds whose window is closed are skipped; the QPointer reads as null once a window is gone.
void SampleListWindow::tellOthers(long long step, long long state) {
  for (SampleDependantKind kind : kTold)
    if (QPointer<SampleDependentWindow> window = reference(kind))
      window->changeStepSel(step, state);
}

// Worked: with states 1, 2, 0 and "hide the unselected", step 2 survives and the hide goes ahead;
// with no step selected none would survive, so the message appears and nothing changes. With no
// steps at all it also refuses.
bool SampleListWindow::keepsAPointVisible(const std::function<bool(long long step)>& hides) {
  for (long long step = 1; step <= thisSample_.numSteps; ++step)
    if (stepState(step) != 0 && !hides(step)) return true;
  thePrompter().message("Must keep at least one point visible");
  return false;
}

void SampleListWindow::HideUnselected() {
  // A hidden step's row may be selected while the step stays hidden: the steps decide.
  if (!keepsAPointVisible([this](long long step) { return stepState(step) != 2; })) return;
  // Steps already hidden are set to 0 again, so the dependants hear of them once more.
  for (long long step = 1; step <= thisSample_.numSteps; ++step)
    if (stepState(step) != 2) changeState(step, 0);
}

void SampleListWindow::ShowAll() {
  // Only hidden steps change; selected steps stay selected.
  for (long long step = 1; step <= thisSample_.numSteps; ++step)
    if (stepState(step) == 0) changeState(step, 1);
}

double SampleListWindow::siteDeclination() const {
  // The site's declination is preferred to the specimen's own whenever the site window is open.
  return mySiteWindow_ ? mySiteWindow_->site().magdec : thisSample_.magdec;
}

myVector SampleListWindow::geo2tilt(bool flag, double dec, double inc) const {
  return thisSample_.geo2tilt(dec, inc, siteDeclination(), flag);
}

// ---- Dependants ----

QPointer<SampleDependentWindow>& SampleListWindow::reference(SampleDependantKind kind) {
  // A reference to the slot, so that callers can both store and clear it; CurrentFit, and any
  // value not listed, falls to myFitWindow_.
  switch (kind) {
    case SampleDependantKind::Ortho:
      return OrthoWind_;
    case SampleDependantKind::EQarea:
      return EQareaWind_;
    case SampleDependantKind::JJ0:
      return JJ0Wind_;
    case SampleDependantKind::CurrentFit:
      break;
  }
  return myFitWindow_;
}

SampleDependentWindow* SampleListWindow::dependant(SampleDependantKind kind) const {
  // The const_cast only reuses reference; the answer is nullptr when that kind has no open window.
  return const_cast<SampleListWindow*>(this)->reference(kind);
}

void SampleListWindow::windowGone(const QString& kind) {
  // A closed list window's dependants are closing with it.
  if (closed_) return;
  bool known = false;
  for (SampleDependantKind k : {SampleDependantKind::Ortho, SampleDependantKind::EQarea,
                                SampleDependantKind::CurrentFit, SampleDependantKind::JJ0}) {
    // Names are compared with kindName ignoring case; a name matching no kind changes nothing.
    if (kind.compare(SampleDependentWindow::kindName(k), Qt::CaseInsensitive) == 0) {
      reference(k) = nullptr;
      known = true;
      break;
    }
  }
  if (!known) return;
  // A list window hidden for its dependants goes with the last of them.
  if (!isVisible() && !OrthoWind_ && !EQareaWind_ && !JJ0Wind_ && !myFitWindow_) close();
}

void SampleListWindow::updateDependentWindows() {
  // Each open dependant reloads from this window's specimen, in the order of kReloaded.
  for (SampleDependantKind kind : kReloaded)
    if (QPointer<SampleDependentWindow> window = reference(kind))
      window->reload(thisSample_, *this);
}

// Answers: an open window is brought forward and answers true, except the current fit, which
// answers false; no specimen or no registered factory answers false; a new EQarea window always
// answers true, a new current fit always false, and Ortho and JJ0 answer what firstLoad returned.
bool SampleListWindow::openDependant(SampleDependantKind kind) {
  QPointer<SampleDependentWindow>& held = reference(kind);
  if (held) {
    held->showInFront();
    return kind != SampleDependantKind::CurrentFit;
  }
  if (!hasSample_) return false;
  // Held in a QPointer, so a window destroyed before it is used reads as null.
  QPointer<SampleDependentWindow> window = SampleDependentWindow::create(kind);
  if (!window) return false;
  // Held before it loads: a window whose load fails stays open and held.
  held = window;
  // The window knows its list window before firstLoad runs, as the header promises.
  window->attach(this);
  const bool loaded = window->firstLoad(thisSample_, *this);
  switch (kind) {
    case SampleDependantKind::EQarea:
      return true;
    case SampleDependantKind::CurrentFit:
      return false;
    default:
      return loaded;
  }
}

bool SampleListWindow::OpenOrthoWindow() {
  return openDependant(SampleDependantKind::Ortho);
}

bool SampleListWindow::OpenEQareaWindow() {
  return openDependant(SampleDependantKind::EQarea);
}

bool SampleListWindow::OpenJJ0Window() {
  return openDependant(SampleDependantKind::JJ0);
}

bool SampleListWindow::_SampleLSQFit_Action() {
  // Needs both a specimen and its site window; without either the command does nothing and answers
  // false.
  if (!hasSample_ || !mySiteWindow_) return false;
  // The site's fit list takes the fit; nothing more is done with it here.
  mySiteWindow_->MakeNewFit(thisSample_);
  return true;
}

bool SampleListWindow::OpenCurrentFitWindow() {
  return openDependant(SampleDependantKind::CurrentFit);
}

void SampleListWindow::bringSampleToFront() {
  // The JJ0 window is not raised here; this window comes forward only while it is visible, so one
  // hidden for its plots stays out of sight.
  for (SampleDependantKind kind :
       {SampleDependantKind::Ortho, SampleDependantKind::EQarea, SampleDependantKind::CurrentFit}) {
    if (QPointer<SampleDependentWindow> window = reference(kind)) window->showRaised();
  }
  if (isVisible()) showInFront();
}

// ---- The list ----

void SampleListWindow::refuseKey(const std::string& message) {
  thePrompter().beep();
  thePrompter().message(message);
}

// Keys form a small protocol: a letter toggles its step and is remembered in continueKey_ together
// with the state it gave (continueState_); a hyphen moves that letter to firstKey_ and marks a
// range as pending; the next letter ends the range. Worked: typing "C" selects step 3 (state 2);
// "-" makes the range pending; "F" then gives state 2 to steps 4 to 6 unless they are hidden.
bool SampleListWindow::DemagList_KeyDown(const QString& key) {
  // Keys longer than one character, and empty ones, are left to the list.
  if (key.size() != 1) return false;
  const char32_t code = key.at(0).unicode();
  const bool pending = continueKey_ == QLatin1String("-");

  if (key == QLatin1String("-")) {
    // A second hyphen of a pending run starts nothing new.
    if (pending) return true;
    // A hyphen needs a letter whose state is still on record; a completed range clears it, so a
    // hyphen straight after a range is refused.
    if (!continueKey_.isEmpty() && continueState_ != -1) {
      firstKey_ = continueKey_;
      continueKey_ = "-";
      return true;
    }
    refuseKey("Please start a selection with a step ID");
    return false;
  }

  const long long n = stepOfKey(code);
  // Characters that name no step are passed on to the list.
  if (n == -1) return false;
  const long long numSteps = thisSample_.numSteps;
  // While a range is pending, an end past the last step is allowed and the loop below stops at
  // numSteps; n below 1 is the character just before 'A'.
  if (n < 1 || (!pending && n > numSteps)) {
    refuseKey("No such step " + forMessage(key) + "(asc" + std::to_string(code) +
              ") in this sample");
    return false;
  }

  if (!pending) {
    // A letter takes its step into the selection, or out of it.
    const long long state = stepState(n) == 2 ? 1 : 2;
    continueKey_ = key;
    changeState(n, state);
    continueState_ = state;
    return false;
  }

  // The range starts one after its first letter, whose own keystroke already set that step.
  const long long first = stepOfKey(firstKey_.isEmpty() ? 0 : firstKey_.at(0).unicode()) + 1;
  // Worked: "F-C" gives first = 7 and n = 3, refused; "C-C" gives first = 4 and n = 3, refused
  // too. A refused end leaves the range pending, so another letter can still end it.
  if (n < first) {
    refuseKey("End of range must be after beginning");
    return false;
  }
  // The run gives its visible steps the state its first letter gave; hidden ones stay hidden.
  for (long long i = first; i <= std::min(n, numSteps); ++i)
    if (stepState(i) != 0) changeState(i, continueState_);
  continueKey_.clear();
  continueState_ = -1;
  return false;
}

// Mirrors the user's selection into the steps, row by row; Ctrl is read from the keys held now,
// not from the event.
void SampleListWindow::DemagList_Change() {
  if (updating_) return;
  const bool control = list_->modifiersNow() & Qt::ControlModifier;
  const int count = model_->rowCount();
  for (int row = 0; row < count; ++row) {
    const long long step = row + 1;
    // Rows past the held steps have nothing to mirror.
    if (step > thisSample_.heldUpTo(thisSample_.numSteps)) break;
    const std::shared_ptr<demagStep> s = thisSample_.measure[static_cast<std::size_t>(step)];
    if (!s) continue;
    const bool selected = rowSelected(row);
    if (selected && s->On == 0) {
      // A hidden step stays hidden unless Ctrl is down.
      if (control) changeState(step, 1);
    } else if (selected && s->On == 1) {
      // The row already shows the selection, so only the step is written and the dependants told;
      // changeState here would select the row again.
      s->On = 2;
      tellOthers(step, 2);
    } else if (!selected && s->On == 2) {
      s->On = 1;
      tellOthers(step, 1);
    }
  }
}

bool SampleListWindow::DemagList_ConstructContextualMenu(QMenu& menu, int x, int y) {
  const QModelIndex cell = list_->indexAt(QPoint(x, y));
  // Only a click on a row offers the menu; the item reads Show when that row's step is hidden and
  // Hide otherwise, but either one acts on every selected row.
  if (!cell.isValid()) return false;
  menu.addAction(stepState(cell.row() + 1) == 0 ? kShow : kHide);
  return true;
}

bool SampleListWindow::DemagList_ContextualMenuAction(QAction* item) {
  // A dismissed menu, with no item chosen, still counts as handled.
  if (!item) return true;
  const int count = model_->rowCount();
  if (item->text() == QLatin1String(kShow)) {
    for (int row = 0; row < count; ++row)
      if (rowSelected(row) && stepState(row + 1) == 0) changeState(row + 1, 1);
  } else if (item->text() == QLatin1String(kHide)) {
    // Hide goes ahead only if some visible step lies on a row that is not selected.
    auto selectedRow = [this](long long step) { return rowSelected(static_cast<int>(step - 1)); };
    if (!keepsAPointVisible(selectedRow)) return true;
    for (int row = 0; row < count; ++row)
      if (rowSelected(row) && stepState(row + 1) != 0) changeState(row + 1, 0);
  }
  return true;
}

bool SampleListWindow::DemagList_CellBackgroundPaint(QPainter& g, int row, int column,
                                                     const QRect& cell) {
  (void)column;
  const long long step = row + 1;
  // Rows past the last index of measure are painted the normal way.
  if (step > static_cast<long long>(thisSample_.measure.size()) - 1) return false;
  if (stepState(step) != 0) return false;
  g.setRenderHint(QPainter::Antialiasing, false);
  g.fillRect(cell, kHiddenRow);
  return true;
}

void SampleListWindow::InfoTriangle_Action() {
  // Open, the panel shows four lines of the text; the list gives up the room.
  const int extra = 3 * infoLineHeight_;
  const bool open = infoTriangle_->arrowType() == Qt::RightArrow;
  infoTriangle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
  infoText_->setFixedHeight(infoText_->height() + (open ? extra : -extra));
}

// ---- Events and menu commands ----

void SampleListWindow::Event_Open() {
  // Called once, from the constructor, before any specimen is loaded.
  updating_ = false;
  isChanged = false;
}

void SampleListWindow::Event_Activate() {
  updating_ = false;
}

void SampleListWindow::changeEvent(QEvent* event) {
  VellWindow::changeEvent(event);
  // Only the change that makes this window the active one resets updating_.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

// Every held step is written as selected, hidden ones included; changeState() then shows the rows
// selected and tells the dependants of each step.
bool SampleListWindow::_SelectAll_Action() {
  const long long last = thisSample_.heldUpTo(thisSample_.numSteps);
  for (long long step = 1; step <= last; ++step)
    if (const std::shared_ptr<demagStep>& s = thisSample_.measure[static_cast<std::size_t>(step)])
      s->On = 2;
  changeState();
  return true;
}

bool SampleListWindow::_FileExport_Action() {
  // Needs a specimen and its site; the export is offered the specimen file's folder.
  if (!hasSample_ || !mySiteWindow_) return false;
  return SpecimenDataExport::exportSpecimen(thisSample_, mySiteWindow_->site(), this,
                                            sampleFile_.parent_path());
}

bool SampleListWindow::_windowLocalityList_Action() {
  if (!mySiteWindow_) return false;
  mySiteWindow_->showInFront();
  return true;
}

void SampleListWindow::Event_EnableMenuItems() {
  // These commands act on this window alone and are offered whenever it is in front.
  for (QAction* item :
       {MenuItems::SelectAll(), MenuItems::SampleHideUnselected(), MenuItems::SampleShowAll(),
        MenuItems::WindowLocalityList(), MenuItems::SampleNextSample(),
        MenuItems::SamplePreviousSample(), MenuItems::FileClose()})
    item->setEnabled(true);
  MenuItems::EditSample()->setText("Edit Sample...");
  MenuItems::EditSample()->setEnabled(hasSample_);
  // The item reads "Save" here and is enabled only while there are unsaved changes.
  MenuItems::FileSaveAs()->setText("Save");
  MenuItems::FileSaveAs()->setEnabled(isChanged);
  // Paste is enabled only while the clipboard holds step lines.
  MenuItems::EditPaste()->setEnabled(hasSample_ &&
                                     StepClipboard::canPaste(StepClipboard::fromClipboard(
                                         toBytes(QGuiApplication::clipboard()->text()))));
  const bool rowSelected = list_->selectionModel()->hasSelection();
  MenuItems::EditCut()->setEnabled(rowSelected);
  MenuItems::EditCopy()->setEnabled(rowSelected);
  // The site's own windows open through the site window, while there is one.
  MenuItems::FileExport()->setEnabled(hasSample_);
  MenuItems::WindowLSQList()->setEnabled(mySiteWindow_ != nullptr);
  MenuItems::WindowLocalityEqualArea()->setEnabled(mySiteWindow_ != nullptr);
  MenuItems::SampleLSQFit()->setEnabled(hasSample_ && mySiteWindow_ != nullptr);
  // The Window items follow factory registration, not whether such a window is open.
  MenuItems::WindowOrtho()->setEnabled(
      SampleDependentWindow::hasFactory(SampleDependantKind::Ortho));
  MenuItems::WindowEQarea()->setEnabled(
      SampleDependentWindow::hasFactory(SampleDependantKind::EQarea));
  MenuItems::WindowJJ0()->setEnabled(SampleDependentWindow::hasFactory(SampleDependantKind::JJ0));
  MenuItems::WindowCurrentFit()->setEnabled(
      SampleDependentWindow::hasFactory(SampleDependantKind::CurrentFit));
}

// ---- Closing ----

bool SampleListWindow::Event_CancelClose(bool appQuitting) {
  (void)appQuitting;  // the application's own flag decides
  // Answers true to keep the window open. While a plot is open and no quit is under way, the first
  // close only hides the window; the current fit alone does not hold it. A later close of the
  // hidden window goes on to the save question.
  App* app = App::instance();
  const bool quitting = app && app->quitting;
  if ((OrthoWind_ || EQareaWind_ || JJ0Wind_) && !quitting && isVisible()) {
    // The plots still use the specimen: the window waits out of sight, changes and all.
    hide();
    return true;
  }
  if (!isChanged) return false;
  // Cancel keeps the window as it was, hidden or not; a refused close also stops a quit.
  return !askToSave();
}

// Answers true when the close or move may go on (No, or a save that worked) and false when it must
// stop (Cancel, or a save that failed).
bool SampleListWindow::askToSave() {
  const Prompter::Answer answer =
      thePrompter().ask("Save changes to " + ScreenText::fromFileText(thisSample_.fullname) + "?",
                        "Save", "Cancel", "No");
  if (answer == Prompter::Answer::No) return true;
  if (answer != Prompter::Answer::OK) return false;
  if (SaveSample()) return true;
  // The changes would be lost: the window stays where the user sees them, still marked.
  show();
  raise();
  return false;
}

void SampleListWindow::closeEvent(QCloseEvent* event) {
  VellWindow::closeEvent(event);
  // Runs once, after an accepted close only.
  if (!event->isAccepted() || closed_) return;
  // Set before the dependants close, so that their windowGone calls return at once instead of
  // closing this window again.
  closed_ = true;
  // What is left open of the specimen has nobody to answer to: it goes too.
  for (SampleDependantKind kind : kReloaded)
    if (QPointer<SampleDependentWindow> window = reference(kind)) window->close();
}

// ---- Clipboard and cut ----

bool SampleListWindow::siteIsTwoG() const {
  // The clipboard routines are told whether the site is 2G.
  return mySiteWindow_ && mySiteWindow_->site().siteType == Site::k2G;
}

int SampleListWindow::copySelected() {
  // The clipboard is set whatever the count; the answer is the number of steps copied.
  const StepClipboard::Copied copied = StepClipboard::copySelected(thisSample_, siteIsTwoG());
  QGuiApplication::clipboard()->setText(fromBytes(StepClipboard::toClipboard(copied.text)));
  return static_cast<int>(copied.count);
}

bool SampleListWindow::_EditCopy_Action() {
  copySelected();
  return true;
}

void SampleListWindow::relist() {
  QStringList texts;
  // Each row is the step's letter, a blank and the step's text; an empty slot gives a row with the
  // letter alone.
  const long long last = thisSample_.heldUpTo(thisSample_.numSteps);
  for (long long n = 1; n <= last; ++n) {
    const std::shared_ptr<demagStep>& step = thisSample_.measure[static_cast<std::size_t>(n)];
    texts.append(QString(stepLabel(n)) + ' ' + (step ? fromBytes(step->text) : QString()));
  }
  // The rows are the window's own doing: the states stand, and the rows show them, so that
  // what the list shows selected is what Copy, Cut, Paste and a fit take.
  updating_ = true;
  // Old selections are dropped so that only steps stored as selected come back selected.
  list_->selectionModel()->clearSelection();
  model_->setRows(texts);
  for (long long n = 1; n <= last; ++n)
    if (thisSample_.measure[static_cast<std::size_t>(n)])
      showState(static_cast<int>(n - 1), stepState(n));
  updating_ = false;
}

bool SampleListWindow::_EditPaste_Action() {
  // Always answers true: an unusable clipboard, a refused edit or nothing pasted leave the
  // specimen untouched and unmarked.
  if (!hasSample_) return true;
  const std::string text =
      StepClipboard::fromClipboard(toBytes(QGuiApplication::clipboard()->text()));
  // Only step lines are taken, whatever the menu showed when it was last brought up to date.
  if (!StepClipboard::canPaste(text)) return true;
  // The refusal is checked only after the clipboard has proved pasteable, so its message appears
  // only when there was something to paste.
  if (refuseEdit(LabFileEdits::Edit::PasteSteps)) return true;
  if (StepClipboard::paste(thisSample_, text, siteIsTwoG()) == 0) return true;
  isChanged = true;
  SetWindowModified(true);
  relist();
  updateDependentWindows();
  return true;
}

bool SampleListWindow::refuseEdit(LabFileEdits::Edit edit) {
  // The site type comes from editedSiteType, which counts as CIT without a site window.
  const std::string refused = LabFileEdits::refusal(editedSiteType(), edit);
  if (refused.empty()) return false;
  thePrompter().message(refused);
  return true;
}

bool SampleListWindow::_EditCut_Action() {
  // A cut the site's file cannot keep is refused before anything changes, the clipboard
  // included; with nothing to cut there is nothing to refuse.
  if (StepClipboard::copySelected(thisSample_, false).count > 0 &&
      refuseEdit(LabFileEdits::Edit::CutSteps))
    return true;
  const int count = copySelected();
  if (count == 0) return true;
  const std::string question =
      "Warning: This will mess up IDs used in any existing least-squares fits for this sample" +
      Utilities::eof_all + "Cut " + std::to_string(count) + " steps?";
  // Cancelling leaves the copied steps on the clipboard and the specimen unchanged.
  if (thePrompter().ask(question, "Cut", "Cancel", "") != Prompter::Answer::OK) return true;
  if (StepCut::removeSelected(thisSample_) == 0) return true;
  // The rows are rebuilt before the dependants reload, so that both show the specimen without the
  // cut steps.
  relist();
  updateDependentWindows();
  isChanged = true;
  SetWindowModified(true);
  return true;
}

// ---- Saving and the orientation ----

void SampleListWindow::SetWindowModified(bool flag) {
  setModified(flag);
}

bool SampleListWindow::SaveSample() {
  const std::string name = ScreenText::fromFileText(thisSample_.fullname);  // for messages
  if (!hasSample_) return false;
  if (!mySiteWindow_) {
    thePrompter().message("Problem saving " + name + ": its site is no longer open");
    return false;
  }
  const Site& site = mySiteWindow_->site();
  const IoPorts& ports = theIoPorts();
  std::string error;
  fs::path target;
  bool saved = false;
  // CIT and 2G write the specimen's own file; APP and JRA write the site's file, which holds all
  // its specimens; GIL and any other type are refused with a message.
  switch (site.siteType) {
    case Site::kCIT:
      target = sampleFile_;
      saved = CitFile::saveCIT(thisSample_, target, ports, error);
      break;
    case Site::k2G:
      target = sampleFile_;
      saved = TwoGBinaryFile::save2G(thisSample_, target, ports, error);
      break;
    case Site::kAPP:
      target = site.siteFile;
      saved = AppFile::SaveAPP(thisSample_, target, ports, error);
      break;
    case Site::kJRA:
      target = site.siteFile;
      saved = JraFile::SaveJRA(thisSample_, target, ports, error);
      break;
    case Site::kGIL:
      thePrompter().message("GIL files cannot be written: " + name + " was not saved");
      return false;
    default:
      thePrompter().message("Problem saving " + name + ": its site's files cannot be written");
      return false;
  }
  if (!saved) {
    std::error_code ec;
    // A writer that says nothing has either told the user already or found no file.
    if (error.empty() && !fs::exists(target, ec))
      error = forMessage(toQString(target.filename())) + " cannot be found";
    if (!error.empty()) thePrompter().message("Problem saving " + name + ": " + error);
    return false;
  }
  // Only a save that worked clears the changed mark.
  isChanged = false;
  SetWindowModified(false);
  return true;
}

bool SampleListWindow::_FileSaveAs_Action() {
  // Always answers true; SaveSample reports its own failures.
  SaveSample();
  return true;
}

long long SampleListWindow::editedSiteType() const {
  // Without a site window, edits are judged as for a CIT site.
  return mySiteWindow_ ? mySiteWindow_->site().siteType : Site::kCIT;
}

void SampleListWindow::OpenEditWindow() {
  if (!hasSample_) return;
  // The dependants reload unless the edit window was already open and only came forward.
  if (StrikeDipWindow::OpenEditWindow(*this) != StrikeDipWindow::EditOutcome::BroughtForward)
    updateDependentWindows();
}

void SampleListWindow::adoptRevisedSample(Sample revised) {
  thePrompter().message(
      "Warning: At present, any least-squares fits made to this sample will NOT be updated with "
      "these changes");
  // LoadSampleCompletion then rebuilds the info text, applies the MAD threshold again and relists
  // the rows.
  thisSample_ = std::move(revised);
  LoadSampleCompletion(true);
  isChanged = true;
  SetWindowModified(true);
}

// ---- Next and previous specimen ----

bool SampleListWindow::moveToNeighbour(bool forward) {
  // Cancelling the save question leaves the window on the same specimen; the command answers true
  // either way.
  if (isChanged && !askToSave()) return true;
  GetAnotherFile(forward);
  return true;
}

void SampleListWindow::GetAnotherFile(bool forward) {
  if (!mySiteWindow_ || !hasSample_) return;
  // The selected rows' identifiers: characters 3 to 8 of each row.
  std::vector<std::string> kept;
  // Rows are bounded by both the model and the specimen's step count.
  const int rows = std::min<long long>(model_->rowCount(), thisSample_.numSteps);
  for (int r = 0; r < rows; ++r)
    if (rowSelected(r)) kept.push_back(FixedColumns::mid(toBytes(model_->text(r)), 3, 6));

  // Held in a QPointer so that the loop notices the site window going away during a load.
  QPointer<SiteWindow> site = mySiteWindow_;
  const Site& data = site->site();
  // One pass over the site list at most: a site whose every specimen has gone leaves the
  // window as it was.
  const auto tries = static_cast<long long>(data.rows.size());
  LoadResult result = LoadResult::Failed;
  switch (data.siteType) {
    case Site::kCIT:
    case Site::k2G: {
      fs::path file = data.nextSampleFile(sampleFile_, forward);
      for (long long k = 0; k < tries && !file.empty(); ++k) {
        const QString path = toQString(file);
        result = load(filePlan(path, site, data.siteType));
        // ShownElsewhere also stops the search: this window has closed itself, and the check after
        // the switch returns early.
        if (result != LoadResult::Failed || !site) break;
        file = site->site().nextSampleFile(file, forward);
      }
      break;
    }
    case Site::kAPP:
    case Site::kJRA:
    case Site::kGIL: {
      const QString dataFile = toQString(data.siteFile);
      // The next name is found from the current specimen's full name, then from each name that
      // failed.
      std::string name = data.NextSampleID(thisSample_.fullname, forward);
      for (long long k = 0; k < tries; ++k) {
        const QString specimen = fromBytes(name);
        result = load(namedPlan(dataFile, specimen, site, site->site().siteType));
        if (result != LoadResult::Failed || !site) break;
        name = site->site().NextSampleID(name, forward);
      }
      break;
    }
    default:
      // No reader for the site: the specimen stays and its dependants reload from it.
      updateDependentWindows();
      return;
  }
  // On Failed the old specimen stays, along with its changed mark.
  if (result != LoadResult::Loaded) return;

  isChanged = false;
  SetWindowModified(false);
  updateDependentWindows();
  // Selecting a row goes through the list's own handling, which selects its step and tells
  // the dependants.
  for (long long step : StepReselection::stepsToSelect(thisSample_, kept))
    setRowSelected(static_cast<int>(step - 1), true);
}
