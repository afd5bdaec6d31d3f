/*
 * Builds and runs a specimen plot window around a canvas that a subclass makes. The constructor
 * sets the window up and a poll timer; setUpControls then lays out the pop-ups, canvas, scroll
 * bars and placard, opens the canvas and starts the timer, so it must come before any call that
 * uses the canvas, the pop-up or the label. loadFrame reads the list window's Sample into the
 * frame the pop-up names, and the canvas is then told its data changed. Point controls are indexed
 * by step from 1. Copy, save and print draw a picture under a size set and return to the screen
 * set; the other commands pass on to the list window.
 */
#include "windows/specimen/SpecimenPlotWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/GlobalPrefs.h"
#include "app/MenuItems.h"
#include "app/PrintPort.h"
#include "app/QtPaths.h"
#include "app/SystemFont.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/ScrollableCanvas.h"
#include "windows/Latin1Text.h"
#include "windows/PicturePathDialog.h"
#include "windows/specimen/SampleListWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QTimer>

#include <algorithm>

namespace {

// Fixed width of the placard; the height below is only a floor, raised to the label's size hint
// when that is taller.
constexpr int kPlacardWidth = 208;
constexpr int kPlacardHeight = 16;
// Floor of the frame pop-up's width; a wider size hint wins.
constexpr int kFramePopupWidth = 154;

const char* const kDivision = "Division is 10^";

using Latin1Text::forMessage;

// The page setup (the first time in the run) and the print dialog.
bool readyPrinter(QPrinter& printer, QWidget* parent) {
  // With no App, the page setup runs first and the print dialog only when it succeeded, since &&
  // stops at the first refusal.
  if (App* app = App::instance()) return app->setUpPrinter(printer, parent);
  return thePrintPort().pageSetup(printer) && thePrintPort().printDialog(printer, parent);
}

}  // namespace

// ---- Construction ----

SpecimenPlotWindow::SpecimenPlotWindow(SampleDependantKind kind, int width, int height,
                                       int pollPeriod)
    : SampleDependentWindow(kind), contentWidth_(width), contentHeight_(height) {
  setTitle("Untitled");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  // Not started here: it starts at the end of setUpControls, so Timer1_Action never runs before
  // canvas_ exists.
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(pollPeriod);
  connect(timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
  AddMenuHandlers();
}

SpecimenPlotWindow::~SpecimenPlotWindow() = default;

void SpecimenPlotWindow::setUpControls(ScrollableCanvas* canvas, QComboBox* leadingPopup) {
  auto* content = new QWidget(this);
  setCentralWidget(content);

  framePopup_ = new QComboBox(content);
  framePopup_->setObjectName("PopupMenu2");
  framePopup_->setFont(systemFont12(FontUnit::Points));
  // Rows 0, 1 and 2 are the rows loadGeo, loadStrat and loadCore pass to loadFrame, so reordering
  // them changes what each row loads.
  framePopup_->addItems({"Geographic", "Tilt-Corrected", "Core"});
  framePopup_->setCurrentIndex(0);
  framePopup_->setMinimumWidth(std::max(kFramePopupWidth, framePopup_->sizeHint().width()));
  connect(framePopup_, &QComboBox::currentIndexChanged, this, [this] { PopupMenu2_Change(); });

  canvas_ = canvas;
  canvas_->setParent(content);
  // A canvas hidden while its data change keeps its place, so that nothing else moves.
  QSizePolicy policy = canvas_->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  policy.setHorizontalPolicy(QSizePolicy::Expanding);
  policy.setVerticalPolicy(QSizePolicy::Expanding);
  canvas_->setSizePolicy(policy);
  // Once the canvas opens, canvasOpen hands it the scroll bars and its size.
  canvas_->on.Open = [this] { canvasOpen(); };
  // The filter is how eventFilter sees the canvas's Resize and re-lays the plot.
  canvas_->installEventFilter(this);

  vertScrollBar_ = new CanvasScrollBar(Qt::Vertical, content);
  vertScrollBar_->setObjectName("VertScrollBar");
  horScrollBar_ = new CanvasScrollBar(Qt::Horizontal, content);
  horScrollBar_->setObjectName("horScrollBar");
  for (CanvasScrollBar* bar : {vertScrollBar_, horScrollBar_}) {
    // Placeholder ranges until the canvas resets the bars.
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setSingleStep(1);
    bar->setPageStep(10);
  }

  placard_ = new QFrame(content);
  placard_->setObjectName("Placard1");
  placard_->setFrameShape(QFrame::Panel);
  placard_->setFrameShadow(QFrame::Raised);
  idText_ = new QLabel(kDivision, placard_);
  idText_->setObjectName("IDtext");
  idText_->setFont(systemFont12(FontUnit::Points));
  idText_->setTextInteractionFlags(Qt::NoTextInteraction);
  // Black to start; setLabel turns it red on request.
  setLabelColor(false);
  auto* placardLayout = new QHBoxLayout(placard_);
  placardLayout->setContentsMargins(2, 0, 2, 0);
  placardLayout->addWidget(idText_);
  placard_->setFixedWidth(kPlacardWidth);
  placard_->setFixedHeight(std::max(kPlacardHeight, idText_->sizeHint().height()));

  auto* popups = new QHBoxLayout;
  popups->setContentsMargins(0, 0, 0, 0);
  popups->setSpacing(0);
  // The optional leading pop-up sits to the left of the frame pop-up; the stretch pushes both to
  // the left edge.
  if (leadingPopup) {
    leadingPopup->setParent(content);
    leadingPopup->setFont(systemFont12(FontUnit::Points));
    popups->addWidget(leadingPopup);
  }
  popups->addWidget(framePopup_);
  popups->addStretch(1);

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(0);
  bottom->addWidget(placard_);
  bottom->addWidget(horScrollBar_, 1);

  auto* layout = new QGridLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Row 0 spans both columns; the placard and horizontal bar sit only under the canvas column, and
  // the stretches give all spare space to the canvas.
  layout->addLayout(popups, 0, 0, 1, 2);
  layout->addWidget(canvas_, 1, 0);
  layout->addWidget(vertScrollBar_, 1, 1);
  layout->addLayout(bottom, 2, 0);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 1);

  // A control with index 0, kept apart from the per-step controls.
  layoutPoint_ = new PlotPointHere(canvas_, 0);

  // The menu bar's height is added so the content area gets contentHeight_.
  resize(contentWidth_, contentHeight_ + menuBar()->sizeHint().height());
  show();
  // Opened now, before the first load sets what opening would reset.
  canvas_->Event_Open();
  timer_->start();
}

// ---- Point controls ----

PlotPointHere* SpecimenPlotWindow::pointControl(std::int64_t k) const {
  // Index 0 is not a step; it and anything past the last control give nullptr.
  if (k < 1 || k >= static_cast<std::int64_t>(pointControls_.size())) return nullptr;
  return pointControls_[static_cast<std::size_t>(k)];
}

PlotPointHere* SpecimenPlotWindow::makePoint(std::int64_t index) {
  auto* point = new PlotPointHere(canvas_, index);
  // The lambdas hold the raw pointer, valid until setPointCount deletes that control.
  point->on.MouseEnter = [this, point] { PlotPointHere_MouseEnter(*point); };
  point->on.MouseExit = [this, point] { PlotPointHere_MouseExit(*point); };
  point->MouseDown = [this](PlotPointHere& p, std::int64_t x, std::int64_t y,
                            Qt::KeyboardModifiers keys) {
    return PlotPointHere_MouseDown(p, x, y, keys);
  };
  return point;
}

void SpecimenPlotWindow::setPointCount(std::int64_t count) {
  // A negative count is taken as 0; afterwards the vector holds count + 1 slots, slot 0 included,
  // e.g. count 3 gives indices 0 .. 3.
  count = std::max<std::int64_t>(count, 0);
  while (static_cast<std::int64_t>(pointControls_.size()) - 1 > count) {
    delete pointControls_.back().data();
    pointControls_.pop_back();
  }
  while (static_cast<std::int64_t>(pointControls_.size()) - 1 < count)
    pointControls_.emplace_back(makePoint(static_cast<std::int64_t>(pointControls_.size())));
}

void SpecimenPlotWindow::placeControl(PlotPointHere& point, std::int64_t left, std::int64_t top,
                                      std::int64_t width, std::int64_t height) const {
  // The controls are the canvas's children: the box moves by the canvas's own position.
  auto clampInt = [](std::int64_t v) {
    // Clamped so the conversion to int cannot overflow.
    return static_cast<int>(std::clamp<std::int64_t>(v, -1000000, 1000000));
  };
  // Example: a box at left 150 on a canvas at x 20 lands at 130 in the canvas.
  point.setGeometry(clampInt(left - canvas_->x()), clampInt(top - canvas_->y()), clampInt(width),
                    clampInt(height));
}

// ---- Pop-ups, canvas hold and label ----

void SpecimenPlotWindow::selectRow(QComboBox* popup, int row,
                                   const std::function<void()>& handler) {
  {
    // Blocked so setting the row does not fire the connected handler; the handler then runs
    // exactly once, even when the row was already current and no change signal would have come.
    const QSignalBlocker quiet(popup);
    popup->setCurrentIndex(row);
  }
  handler();
}

void SpecimenPlotWindow::selectFrame(int row) {
  selectRow(framePopup_, row, [this] { PopupMenu2_Change(); });
}

// ---- Frames ----

void SpecimenPlotWindow::PopupMenu2_Change() {
  // Reloads the data before telling the canvas, so the redraw sees the new frame.
  loadFrame(framePopup_->currentIndex());
  dataChanged();
}

void SpecimenPlotWindow::loadGeo() {
  // These three only load; the caller must call dataChanged for the canvas to redraw.
  loadFrame(0);
}

void SpecimenPlotWindow::loadStrat() {
  loadFrame(1);
}

void SpecimenPlotWindow::loadCore() {
  loadFrame(2);
}

void SpecimenPlotWindow::loadFrame(int row) {
  const std::optional<SpecimenPlotData::Frame> frame = SpecimenPlotData::frameOfRow(row);
  SampleListWindow* list = myListWindow();
  // An unknown row or no list window leaves the data and view line as they were.
  if (!frame || !list) return;
  const Sample& sample = list->thisSample();
  // Bounded by both the controls and the held steps; example: 8 points and 10 held steps load
  // steps 1 .. 8. Empty steps are skipped.
  const std::int64_t last = std::min<std::int64_t>(numPoints(), sample.heldUpTo(sample.numSteps));
  for (std::int64_t k = 1; k <= last; ++k) {
    const std::shared_ptr<demagStep>& step = sample.measure[static_cast<std::size_t>(k)];
    if (step) loadStepInFrame(static_cast<std::size_t>(k), *step, *frame);
  }
  setViewLine(QString::fromStdString(SpecimenPlotData::viewLine(*frame)));
}

SpecimenPlotWindow::CanvasHold::CanvasHold(SpecimenPlotWindow& window) : window_(window) {
  // Holds nest: only the first hides the canvas and only the last to end shows it; with the size
  // kept when hidden, nothing moves meanwhile.
  if (window_.holds_++ == 0) window_.canvas_->hide();
}

SpecimenPlotWindow::CanvasHold::~CanvasHold() {
  if (--window_.holds_ == 0) window_.canvas_->show();
}

void SpecimenPlotWindow::setLabelColor(bool red) {
  QPalette palette = idText_->palette();
  palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  idText_->setPalette(palette);
}

void SpecimenPlotWindow::setLabel(const QString& text, bool red) {
  setLabelColor(red);
  idText_->setText(text);
}

// ---- The site ----

const VellPrefs& SpecimenPlotWindow::sitePrefs() const {
  // Falls back from the site's prefs to the global ones, then to defaults built once on first use.
  if (SiteWindow* site = mySiteWindow()) return site->sitePrefs();
  if (Utilities::globalPrefs) return *Utilities::globalPrefs;
  static const VellPrefs defaults = [] {
    VellPrefs prefs;
    prefs.setDefault();
    return prefs;
  }();
  return defaults;
}

double SpecimenPlotWindow::siteLatitude() const {
  SiteWindow* site = mySiteWindow();
  // Without a site the latitude is Site::kMissing.
  return site ? site->site().latitude : Site::kMissing;
}

QColor SpecimenPlotWindow::highlightColor() {
  return QApplication::palette().color(QPalette::Highlight);
}

// ---- Canvas events and the poll ----

void SpecimenPlotWindow::canvasOpen() {
  canvas_->hScrollBar = horScrollBar_;
  canvas_->vScrollBar = vertScrollBar_;
  // The virtual area starts equal to the canvas.
  canvas_->scHeight = canvas_->height();
  canvas_->scWidth = canvas_->width();
}

void SpecimenPlotWindow::Event_Resized() {
  // Does nothing until setUpControls has run and the canvas has opened.
  if (!canvas_ || !canvas_->isOpen()) return;
  if (canvas_->unzoomed) {
    // Unzoomed, the virtual area is the canvas.
    canvas_->scLeft = 0;
    canvas_->scTop = 0;
    canvas_->scWidth = canvas_->width();
    canvas_->scHeight = canvas_->height();
  }
  // Re-lays the plot (and so the point controls) once it has data, then the bars.
  canvas_->ResetScrollBars();
}

bool SpecimenPlotWindow::eventFilter(QObject* watched, QEvent* event) {
  // The base filter's answer is returned, so the resize still reaches the canvas.
  if (watched == canvas_ && event->type() == QEvent::Resize) Event_Resized();
  return SampleDependentWindow::eventFilter(watched, event);
}

void SpecimenPlotWindow::Timer1_Action() {
  // Each poll period checks the zoom key against the canvas.
  followZoomKey(*canvas_);
}

// ---- Menu commands ----

void SpecimenPlotWindow::AddMenuHandlers() {
  // The shared list and site commands come first, then this window's own.
  addListAndSiteHandlers();
  AddMenuHandler("EditCopy", [this] { return _EditCopy_Action(); });
  AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
  AddMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
  AddMenuHandler("SampleLSQFit", [this] { return _SampleLSQFit_Action(); });
  AddMenuHandler("WindowCurrentFit", [this] { return _WindowCurrentFit_Action(); });
  AddMenuHandler("WindowJJ0", [this] { return _WindowJJ0_Action(); });
}

bool SpecimenPlotWindow::_EditCopy_Action() {
  // Drawn under the Copy size set; the clipboard takes ownership of the mime data.
  applySizeSet(SizeSet::Copy);
  const QImage picture = makePicture();
  auto* data = new QMimeData;
  data->setImageData(picture);
  QApplication::clipboard()->setMimeData(data);
  // Always the site's screen set afterwards, whatever the canvas held before.
  applySizeSet(SizeSet::Screen);
  return false;
}

bool SpecimenPlotWindow::_FileSaveAs_Action() {
  const std::optional<QString> path = PicturePathDialog::ask(this, specimenFolder());
  // A cancelled dialog ends quietly; only a failed save shows a message.
  if (!path) return true;
  QString error;
  if (!savePicture(*path, error))
    thePrompter().message("Could not save " + forMessage(QFileInfo(*path).fileName()) + ": " +
                          forMessage(error));
  return true;
}

bool SpecimenPlotWindow::_FilePrint_Action() {
  QPrinter printer(QPrinter::HighResolution);
  // When the printer is not made ready, nothing is drawn and the size set is untouched.
  if (!readyPrinter(printer, this)) return false;
  applySizeSet(SizeSet::Print);
  const bool printed = printPicture(printer);
  // Restored whether or not printing succeeded.
  applySizeSet(SizeSet::Screen);
  if (!printed) thePrompter().message("Could not print " + forMessage(title()));
  return printed;
}

bool SpecimenPlotWindow::_SampleLSQFit_Action() {
  SampleListWindow* list = myListWindow();
  return list && list->_SampleLSQFit_Action();
}

bool SpecimenPlotWindow::_WindowCurrentFit_Action() {
  SampleListWindow* list = myListWindow();
  // Without a list window the command does nothing and answers false.
  return list ? list->OpenCurrentFitWindow() : false;
}

bool SpecimenPlotWindow::_WindowJJ0_Action() {
  SampleListWindow* list = myListWindow();
  return list ? list->OpenJJ0Window() : false;
}

void SpecimenPlotWindow::Event_EnableMenuItems() {
  SampleListWindow* list = myListWindow();
  // These four never depend on the list or the site.
  for (QAction* item : {MenuItems::EditCopy(), MenuItems::FileSaveAs(), MenuItems::FileClose(),
                        MenuItems::FilePrint()})
    item->setEnabled(true);
  for (QAction* item :
       {MenuItems::SampleShowAll(), MenuItems::SampleHideUnselected(), MenuItems::WindowList()})
    item->setEnabled(list != nullptr);
  MenuItems::WindowCurrentFit()->setEnabled(
      list && SampleDependentWindow::hasFactory(SampleDependantKind::CurrentFit));
  MenuItems::WindowJJ0()->setEnabled(list &&
                                     SampleDependentWindow::hasFactory(SampleDependantKind::JJ0));
  // Next and Previous need both handlers on the list window; with either missing, both stay off.
  const bool moves = list && list->menuHandlers().has("SampleNextSample") &&
                     list->menuHandlers().has("SamplePreviousSample");
  MenuItems::SampleNextSample()->setEnabled(moves);
  MenuItems::SamplePreviousSample()->setEnabled(moves);
  MenuItems::WindowLocalityList()->setEnabled(mySiteWindow() != nullptr);
  MenuItems::SampleLSQFit()->setEnabled(list && list->hasSample() && mySiteWindow() != nullptr);
  MenuItems::WindowLSQList()->setEnabled(mySiteWindow() != nullptr);
  MenuItems::WindowLocalityEqualArea()->setEnabled(mySiteWindow() != nullptr);
  // Runs last, so whatever the subclass sets for an item wins over the settings above.
  enableOwnItems();
}
