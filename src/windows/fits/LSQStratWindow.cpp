/*
 * Builds the three level panes, their shared vertical bar and level axis, each pane's horizontal
 * bar and view pop-up, and the coordinate and plane pop-ups. It lays them out horizontally through
 * StratLayout when the window opens and on every later resize. The constructor must open the panes
 * and the axis before Event_Open, because Event_Open reads pane 0's label width and only then sets
 * opened_, so eventFilter ignores the resizes delivered while the window shows. loadData and the
 * pop-up handlers fill each pane from the list's fits through StratPanes, with every pane sharing
 * one level order and one mean. Copy, Copy Special, print and save all draw through drawBands,
 * which gives each pane one band of the target's width; the two copies add makeDataTable's table.
 */
#include "windows/fits/LSQStratWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/AskingWindow.h"
#include "app/MenuItems.h"
#include "app/ModalRun.h"
#include "app/PrintPort.h"
#include "app/SystemFont.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/EditNumberField.h"
#include "canvas/PictureFiles.h"
#include "canvas/PixelDrawing.h"
#include "canvas/StratCanvas.h"
#include "core/ScreenText.h"
#include "core/StepClipboard.h"
#include "plot/StratCopySpecial.h"
#include "plot/StratTable.h"
#include "windows/Latin1Text.h"
#include "windows/PicturePathDialog.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/fits/StratCopySpecialWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPrinter>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

using Latin1Text::fromBytes;
using Latin1Text::toBytes;

// The fixed part of the layout, at the window's opening height.
constexpr int kVertBarWidth = 16;
constexpr int kAxisWidth = 2;
// At the opening content height of 533, a pane from here ends at 533 − 32 − 61 = 440, the height
// buildControls gives panes 1 and 2 and the axis; pane 0, one pixel lower, gets 439.
constexpr int kPaneTop = 61;        // panes 1 and 2, and the level strip
constexpr int kPaneBottomGap = 32;  // every pane ends 32 above the bottom edge
// At the opening height the vertical bar spans 533 − 14 − 62 = 457, the height buildControls gives
// it.
constexpr int kVBarTop = 62;
constexpr int kVBarBottomGap = 14;
// 533 − 31 = 502 at the opening height, the y that buildControls gives the horizontal bars.
constexpr int kHBarBottomGap = 31;  // the horizontal bars' tops

// loadPaneData and makeDataTable cast a view pop-up's row index straight to StratPanes::View, so
// these rows must stay in that enumeration's order.
const char* const kViews[] = {"Declination",   "Inclination",     "MAD",         "VGP Latitude",
                              "VGP Longitude", "Angle from Mean", "Angle as Bar"};

// The current row is set here, before buildControls connects any change handler, so choosing it
// reloads nothing.
QComboBox* popup(QWidget* parent, const QString& name, const QStringList& rows, int current,
                 const QRect& place) {
  auto* p = new QComboBox(parent);
  p->setObjectName(name);
  p->setFont(systemFont12(FontUnit::Pixels));
  p->addItems(rows);
  p->setCurrentIndex(current);
  p->setGeometry(place);
  return p;
}

// A picture and the table as one clipboard entry; the clipboard's text ends its lines with
// line feeds.
void putOnClipboard(const QImage& picture, const std::string& table) {
  // QClipboard::setMimeData takes ownership of this object, so it is not deleted here.
  auto* mime = new QMimeData;
  mime->setImageData(picture);
  mime->setText(fromBytes(StepClipboard::toClipboard(table)));
  QApplication::clipboard()->setMimeData(mime);
}

CanvasScrollBar* bar(QWidget* parent, Qt::Orientation orientation, const QString& name, bool live) {
  // With tracking off, Qt emits valueChanged only when the thumb is released, not while it is
  // dragged.
  auto* b = new CanvasScrollBar(orientation, parent);
  b->setObjectName(name);
  b->setRange(0, 100);
  b->setValue(0);
  b->setSingleStep(1);
  b->setPageStep(20);
  b->setTracking(live);
  return b;
}

}  // namespace

void LSQStratWindow::install() {
  // Each call makes a new window that shows itself in its constructor; the caller receives the raw
  // pointer.
  LSQStratHooks::setMaker([]() -> VellWindow* { return new LSQStratWindow; });
}

LSQStratWindow::LSQStratWindow(QWidget* parent) : VellWindow(parent) {
  setTitle("LSQ Strat Window");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  buildControls();

  AddMenuHandler("WindowLSQList", [this] { return _WindowLSQList_Action(); });
  AddMenuHandler("WindowLSQEQarea", [this] { return _WindowLSQEQarea_Action(); });
  AddMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
  AddMenuHandler("EditCopy", [this] { return _EditCopy_Action(); });
  AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
  AddMenuHandler("EditCopySpecial", [this] { return _EditCopySpecial_Action(); });

  // Resizes of the central widget, not of the whole window, are what eventFilter turns into new
  // layouts.
  content_->installEventFilter(this);
  content_->resize(kWidth, kHeight);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  // The menu bar's height is added so that the content area itself starts at kWidth by kHeight.
  resize(kWidth, kHeight + menuBar()->sizeHint().height());
  show();
  // The controls open before the window, so that pane 0 keeps the level labels it is given.
  for (StratCanvas* pane : panes_) pane->Event_Open();
  axis_->Event_Open();
  // Event_Open sets opened_ last, so any resize delivered during show() above is ignored by
  // eventFilter.
  Event_Open();
}

LSQStratWindow::~LSQStratWindow() = default;

void LSQStratWindow::buildControls() {
  content_ = new QWidget(this);
  setCentralWidget(content_);
  QPalette palette = content_->palette();
  palette.setColor(QPalette::Window, Qt::white);
  content_->setPalette(palette);
  content_->setAutoFillBackground(true);

  // Lefts and widths here are replaced by Event_Open's opening layout, and tops and heights by
  // layoutVertically on a later resize.
  const QRect paneRects[kNumPanes] = {{2, 62, 105, 439}, {165, 61, 110, 440}, {280, 61, 110, 440}};
  for (int i = 0; i < kNumPanes; ++i) {
    auto* pane = new StratCanvas(content_);
    pane->setObjectName(QString("StratCanvas1_%1").arg(i));
    pane->setFocusPolicy(Qt::NoFocus);
    pane->setGeometry(paneRects[i]);
    // Each pane's open handler is bound to its own index, so it wires that pane to its own
    // horizontal bar.
    pane->on.Open = [this, i] { StratCanvas1_Open(i); };
    panes_[std::size_t(i)] = pane;
  }
  axis_ = new ScrollableCanvas(content_);
  axis_->setObjectName("axisCanvas");
  axis_->setFocusPolicy(Qt::NoFocus);
  axis_->setGeometry(0, kPaneTop, kAxisWidth, 440);
  axis_->on.Open = [this] { axisCanvas_Open(); };

  // One vertical bar serves all three panes and the axis; StratCanvas1_Open and axisCanvas_Open
  // hand it to each of them.
  vBar_ = bar(content_, Qt::Vertical, "VertScrollBar", false);
  vBar_->setGeometry(398, kVBarTop, kVertBarWidth, 457);

  QStringList views;
  for (const char* v : kViews) views << v;
  const int popupLefts[kNumPanes] = {49, 164, 280};
  for (int i = 0; i < kNumPanes; ++i) {
    // Pop-up i starts on row i, so the panes first show declination, inclination and MAD.
    views_[std::size_t(i)] = popup(content_, QString("PaneViewPopup_%1").arg(i), views, i,
                                   QRect(popupLefts[i], 38, 110, 20));
  }
  // The third row can be picked, but CoordinatePopup_Change sends it back to geographic.
  coordinates_ = popup(content_, "CoordinatePopup", {"Geographic", "Tilt-corrected", "Core"}, 0,
                       QRect(8, 6, 133, 20));
  const QRect barRects[kNumPanes] = {{2, 502, 160, 16}, {165, 502, 109, 16}, {280, 502, 114, 16}};
  for (int i = 0; i < kNumPanes; ++i) {
    // Only the bar under pane 0 scrolls while its thumb is dragged.
    hBars_[std::size_t(i)] =
        bar(content_, Qt::Horizontal, QString("HorzScrollBar_%1").arg(i), i == 0);
    hBars_[std::size_t(i)]->setGeometry(barRects[i]);
  }
  poles_ = popup(content_, "PolesPopupMenu", {"Plot planes poles", "Plot Best Points on Arc"}, 0,
                 QRect(164, 6, 149, 20));
  // The two pop-ups above the panes are wide enough for their longest rows in the desktop's
  // font, the second kept clear of the first.
  coordinates_->resize(std::max(coordinates_->width(), coordinates_->sizeHint().width()),
                       coordinates_->height());
  // For example, if the coordinate pop-up at x 8 grows to 160 wide, its right() is 167, so the
  // plane pop-up moves from 164 to max(164, 167 + 1 + 8) = 176, leaving an 8-pixel gap.
  poles_->setGeometry(std::max(poles_->x(), coordinates_->geometry().right() + 1 + 8), poles_->y(),
                      std::max(poles_->width(), poles_->sizeHint().width()), poles_->height());

  // Connected only after every pop-up has its starting row, so building the controls triggers no
  // reloads.
  for (int i = 0; i < kNumPanes; ++i)
    connect(views_[std::size_t(i)], &QComboBox::currentIndexChanged, this,
            [this, i] { PaneViewPopup_Change(i); });
  connect(coordinates_, &QComboBox::currentIndexChanged, this,
          [this] { CoordinatePopup_Change(); });
  connect(poles_, &QComboBox::currentIndexChanged, this, [this] { PolesPopupMenu_Change(); });
}

void LSQStratWindow::layoutVertically() {
  // The window's minimum size is 64 by 64, so the max(0, …) clamps below keep every height from
  // going negative in a short window.
  const int h = content_->height();
  for (int i = 0; i < kNumPanes; ++i) {
    StratCanvas* pane = panes_[std::size_t(i)];
    // Pane 0 starts a pixel lower than the others; all end at the same line.
    const int top = i == 0 ? kPaneTop + 1 : kPaneTop;
    // At h = 533 pane 0 gets top 62 and height 533 − 32 − 62 = 439; the others get top 61 and
    // height 440.
    pane->setGeometry(pane->x(), top, pane->width(), std::max(0, h - kPaneBottomGap - top));
    CanvasScrollBar* b = hBars_[std::size_t(i)];
    b->setGeometry(b->x(), h - kHBarBottomGap, b->width(), b->height());
  }
  axis_->setGeometry(0, kPaneTop, kAxisWidth, std::max(0, h - kPaneBottomGap - kPaneTop));
  vBar_->setGeometry(vBar_->x(), kVBarTop, kVertBarWidth,
                     std::max(0, h - kVBarBottomGap - kVBarTop));
}

// The event is always passed on to VellWindow, whether or not it caused a new layout.
bool LSQStratWindow::eventFilter(QObject* watched, QEvent* event) {
  // A resize to the size last laid out (the one delivered as the window shows) moves nothing.
  if (watched == content_ && event->type() == QEvent::Resize && opened_ &&
      content_->size() != laidOut_) {
    // The tops and heights are set first, then Event_Resized recomputes the horizontal layout from
    // the widths now shown.
    layoutVertically();
    Event_Resized();
  }
  return VellWindow::eventFilter(watched, event);
}

// ---- Opening and layout ----

void LSQStratWindow::StratCanvas1_Open(int index) {
  StratCanvas* pane = panes_[std::size_t(index)];
  pane->hScrollBar = hBars_[std::size_t(index)];
  pane->vScrollBar = vBar_;
  // The canvas records its size at open time as its scroll size.
  pane->scHeight = pane->height();
  pane->scWidth = pane->width();
  // A zoom of one pane need not keep its aspect: the levels are shared, the values not.
  pane->AspectFixed = false;
}

void LSQStratWindow::axisCanvas_Open() {
  axis_->vScrollBar = vBar_;
  axis_->scHeight = axis_->height();
  axis_->scWidth = axis_->width();
  axis_->AspectFixed = false;
}

void LSQStratWindow::applyBoxes(const std::vector<StratLayout::PaneBox>& boxes,
                                bool withPopupWidths) {
  // Stops at whichever is shorter, the boxes or the panes, so a short layout leaves the remaining
  // panes where they are.
  for (std::size_t i = 0; i < boxes.size() && i < panes_.size(); ++i) {
    const StratLayout::PaneBox& box = boxes[i];
    StratCanvas* pane = panes_[i];
    pane->setGeometry(box.left, pane->y(), box.width, pane->height());
    QComboBox* view = views_[i];
    view->setGeometry(box.popupLeft, view->y(), withPopupWidths ? box.popupWidth : view->width(),
                      view->height());
    // The canvas is resized only after its new geometry is set, and its scroll bars are reset only
    // after the bar below it has moved to match.
    pane->Resize_Canvas();
    CanvasScrollBar* b = hBars_[i];
    b->setGeometry(box.left, b->y(), box.width, b->height());
    pane->ResetScrollBars();
  }
}

// Reads the current geometry back in pane order; resizeLayout takes it as the starting point for
// the new widths.
std::vector<StratLayout::PaneBox> LSQStratWindow::presentBoxes() const {
  std::vector<StratLayout::PaneBox> boxes;
  for (int i = 0; i < numPanes; ++i) {
    const StratCanvas* pane = panes_[std::size_t(i)];
    const QComboBox* view = views_[std::size_t(i)];
    boxes.push_back({pane->x(), pane->width(), view->x(), view->width()});
  }
  return boxes;
}

void LSQStratWindow::Event_Open() {
  // Every open restores three panes, with level labels on pane 0 only, an empty mean and the
  // warning not yet shown.
  numPanes = kNumPanes;
  panes_[0]->ShowAxisLabels = true;
  warnedNoStrat = false;
  myMean = meanDirection{};
  applyBoxes(
      StratLayout::openingLayout(content_->width(), panes_[0]->labWidth, vBar_->width(), numPanes),
      true);
  // Recording the size here lets eventFilter skip a resize that reports this same size.
  laidOut_ = content_->size();
  opened_ = true;
}

void LSQStratWindow::Event_Resized() {
  laidOut_ = content_->size();
  const std::vector<StratLayout::PaneBox> present = presentBoxes();
  // The panes are hidden while they move and resize, and shown again at the end, so no half-moved
  // state is painted.
  for (StratCanvas* pane : panes_) pane->hide();
  const StratLayout::Resized laid = StratLayout::resizeLayout(
      content_->width(), present, panes_[0]->labWidth, vBar_->width(), axis_->width());
  applyBoxes(laid.panes, false);
  for (StratCanvas* pane : panes_) pane->show();
  // The vertical bar keeps its top and height and moves only to the left edge that the layout
  // gives it.
  vBar_->move(laid.vertScrollBarLeft, vBar_->y());
  content_->update();
}

// ---- Loading ----

bool LSQStratWindow::hasList() const {
  return !myListWindow.isNull();
}

void LSQStratWindow::loadData(LSQListWindow& list) {
  myListWindow = &list;
  // No pane shows half filled: all are hidden until every one is loaded.
  for (StratCanvas* pane : panes_) pane->hide();
  const FitList& fits = list.LSQmeasure();
  // The mean and the order are computed once per load and then shared by all panes.
  myMean = StratPanes::referenceMean(fits);
  order = StratPanes::orderByLevel(fits);
  if (order.noStrat && !warnedNoStrat) {
    // This window's box, also when its list reloads it from behind other windows.
    const AskingWindow asking(this);
    thePrompter().message(StratPanes::kNoStratMessage);
    warnedNoStrat = true;
  }
  // Panes are filled in index order, so pane 0 is filled first.
  for (int k = 0; k < numPanes; ++k) loadPaneData(k);
  for (StratCanvas* pane : panes_) pane->show();
  setTitle(QString::fromStdString(StratPanes::windowTitle(list.myLSQfile)));
  update();
}

// The fit and state are ignored; any change reloads everything from the list.
void LSQStratWindow::changeStepSel(long long fit, long long state) {
  (void)fit;
  (void)state;
  if (hasList()) loadData(*myListWindow);
}

void LSQStratWindow::loadPaneData(int p) {
  // An out-of-range index or a closed list leaves the pane unchanged.
  if (!hasList() || p < 0 || p >= numPanes) return;
  const auto view = static_cast<StratPanes::View>(views_[std::size_t(p)]->currentIndex());
  // Any row other than 1, including 2, reads as geographic.
  const auto coordinates = coordinates_->currentIndex() == 1
                               ? StratPanes::Coordinates::TiltCorrected
                               : StratPanes::Coordinates::Geographic;
  const auto placement = poles_->currentIndex() == 1 ? StratPanes::PlanePlacement::BestPointOnArc
                                                     : StratPanes::PlanePlacement::Poles;
  const StratPanes::PaneData data = StratPanes::loadPaneData(myListWindow->LSQmeasure(), myMean,
                                                             order, view, coordinates, placement);

  StratCanvas* pane = panes_[std::size_t(p)];
  // Every pane receives the same level order, which keeps their rows aligned as they scroll
  // together.
  pane->yOrder = order.y_sort_index;
  pane->xd_Data = data.xd_Data;
  pane->yd_Data = data.yd_Data;
  pane->pt_vis = data.pt_vis;
  pane->shape = data.shape;
  pane->Graph_Title = QString::fromStdString(data.Graph_Title);
  pane->fixXlimits = data.fixXlimits;
  // MAD takes its range from the shown values when the pane recomputes its bounds.
  if (data.fixXlimits) {
    pane->x_Min = data.x_Min;
    pane->x_Max = data.x_Max;
  }
  pane->Bars = data.Bars;
  // When Bars is false, barSplit keeps the value it had before.
  if (data.Bars) pane->barSplit = data.barSplit;
  pane->ViewLine = QString::fromStdString(data.ViewLine);
  // DataChanged is called last, after every field it redraws from has been set.
  pane->DataChanged();
}

// ---- Pop-ups ----

void LSQStratWindow::PaneViewPopup_Change(int index) {
  loadPaneData(index);
}

void LSQStratWindow::CoordinatePopup_Change() {
  // A fit has no direction in core coordinates: the choice goes back to geographic.
  if (coordinates_->currentIndex() == 2) {
    // The blocker stops the reset to row 0 from calling this handler again, so the panes below
    // reload only once.
    const QSignalBlocker quiet(coordinates_);
    coordinates_->setCurrentIndex(0);
  }
  for (int k = 0; k < numPanes; ++k) loadPaneData(k);
}

void LSQStratWindow::PolesPopupMenu_Change() {
  for (int k = 0; k < numPanes; ++k) loadPaneData(k);
}

// ---- Table, pictures, print and save ----

std::string LSQStratWindow::makeDataTable() const {
  std::vector<StratPanes::PaneData> data;
  for (int i = 0; i < numPanes; ++i) {
    const StratCanvas* pane = panes_[std::size_t(i)];
    StratPanes::PaneData d;
    d.view = static_cast<StratPanes::View>(views_[std::size_t(i)]->currentIndex());
    d.xd_Data = pane->xd_Data;
    d.yd_Data = pane->yd_Data;
    d.pt_vis = pane->pt_vis;
    data.push_back(std::move(d));
  }
  const auto coordinates = coordinates_->currentIndex() == 1
                               ? StratPanes::Coordinates::TiltCorrected
                               : StratPanes::Coordinates::Geographic;
  return StratTable::makeDataTable(data, coordinates, myMean);
}

std::vector<int> LSQStratWindow::paneWidths() const {
  std::vector<int> widths;
  for (int i = 0; i < numPanes; ++i) widths.push_back(panes_[std::size_t(i)]->width());
  return widths;
}

int LSQStratWindow::windowWidth() const {
  return content_->width();
}

// Whole edge is used for the two clipboard copies and Real for printing and saving. For example,
// if pane 0's view line does not fit its band and all three panes carry the same line, each pane
// draws without it and the line is printed once under all the bands. If the lines differ, each
// pane draws its own line even when it does not fit.
bool LSQStratWindow::drawBands(QPainter& g, double surfaceWidth, std::int64_t dpi, bool wholeEdge) {
  const std::vector<StratTable::Band> bands =
      StratTable::paneBands(surfaceWidth, paneWidths(), windowWidth(),
                            wholeEdge ? StratTable::Edge::Whole : StratTable::Edge::Real);
  // Shrunk to a narrow pane's band the line would be unreadable, and each pane's of another
  // size: one line at its size serves the panes that share it.
  const QString& line = panes_[0]->ViewLine;
  const bool once =
      !panes_[0]->viewLineFits(g, bands, dpi) &&
      std::all_of(panes_.begin(), panes_.begin() + std::ptrdiff_t(bands.size()),
                  [&line](const StratCanvas* pane) { return pane->ViewLine == line; });
  for (std::size_t i = 0; i < bands.size(); ++i)
    if (!panes_[i]->PrintPicture(g, bands[i].left, bands[i].right, dpi, !once)) return false;
  if (once) {
    const StratTable::Band all = StratTable::spanOf(bands);
    panes_[0]->PrintViewLine(g, all.left, all.right, dpi);
  }
  return true;
}

bool LSQStratWindow::MakePicture(QPainter* g, std::int64_t dpi) {
  // A missing painter counts as success, with nothing drawn.
  if (!g) return true;
  return drawBands(*g, double(PlotPaint::deviceWidth(*g)), dpi, false);
}

bool LSQStratWindow::_EditCopy_Action() {
  // The area no pane covers stays white.
  QImage picture(content_->size(), QImage::Format_ARGB32);
  picture.fill(Qt::white);
  {
    QPainter g(&picture);
    // The inner block ends the painter before the image is put on the clipboard.
    if (!drawBands(g, double(picture.width()), 72, true)) return false;
  }
  putOnClipboard(picture, makeDataTable());
  return true;
}

bool LSQStratWindow::_FilePrint_Action() {
  // With an App instance the shared page setup is used; without one, the print port asks for page
  // setup and then the print dialog, and either can cancel.
  QPrinter printer(QPrinter::HighResolution);
  // The page setup is asked once in the application's run and then kept for every window.
  App* app = App::instance();
  const bool ready =
      app ? app->setUpPrinter(printer, nullptr)
          : thePrintPort().pageSetup(printer) && thePrintPort().printDialog(printer, nullptr);
  if (!ready) return false;
  // A printer that reports no positive resolution is drawn at 72 dots per inch.
  const int resolution = printer.resolution() > 0 ? printer.resolution() : 72;
  QPainter g;
  // If the painter cannot begin on the printer, nothing prints and the result is false.
  if (!g.begin(&printer)) return false;
  const bool printed = drawBands(g, double(PlotPaint::deviceWidth(g)), resolution, false);
  g.end();
  return printed;
}

bool LSQStratWindow::_FileSaveAs_Action() {
  const QSize size = content_->size();
  {
    // The panes must draw before the user is asked where to put them.
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter g(&picture);
    // A pane that fails to draw here ends the command before the file dialog opens.
    if (!MakePicture(&g, 72)) return false;
  }
  const std::optional<QString> chosen = PicturePathDialog::ask(
      this, hasList() ? myListWindow->myLSQfile.parent_path() : std::filesystem::path());
  if (!chosen) return false;
  const QString path = *chosen;
  QString error;
  bool drawn = true;
  const bool saved = PictureFiles::savePicture(
      path, size, [this, &drawn](QPainter& g) { drawn = MakePicture(&g, 72); }, error);
  if (!saved) {
    thePrompter().message("Could not write " + Latin1Text::forMessage(QFileInfo(path).fileName()) +
                          ": " + Latin1Text::forMessage(error));
    return false;
  }
  // A file that was written can still report false when a pane failed to draw into it.
  return drawn;
}

bool LSQStratWindow::_EditCopySpecial_Action() {
  StratCopySpecialWindow dialog(this);
  const StratCanvas* first = panes_[0];
  // The level extent comes from pane 0's current y bounds, the bounds all panes share.
  dialog.totalSection = StratCopySpecial::levelExtent(first->y_Min, first->y_Max);
  dialog.DPIEditField()->setText("72");
  // The scale at which the picture's frame at 72 dots per inch is as tall as pane 0's on screen.
  dialog.MPCMEditField()->setText(fromBytes(StratCopySpecial::proposedUnits(
      dialog.totalSection, double(first->y_bottom - first->y_top))));
  Modal::run(dialog);
  // Cancelling the dialog is not a failure, so the result is true.
  if (!dialog.ok) return true;

  const std::string dpiText = toBytes(dialog.DPIEditField()->text());
  const double dpi = StratCopySpecial::copyDpi(dpiText);
  double ascent = 0, descent = 0;
  {
    // The label font's ascent and descent at the resolution, measured as the panes will
    // measure them.
    QImage scratch(content_->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    QPainter g(&scratch);
    PixelDrawing::setTextFont(g, "Monaco");
    PixelDrawing::setTextSize(g, double(StratCopySpecial::fontSize(dpi)));
    ascent = PixelDrawing::textAscent(g);
    // Descent is the rest of the text height below the ascent.
    descent = PixelDrawing::textHeight(g) - ascent;
  }
  const StratCopySpecial::Picture size = StratCopySpecial::pictureSize(
      dpiText, toBytes(dialog.MPCMEditField()->text()), toBytes(dialog.WidthEditField()->text()),
      dialog.totalSection, ascent, descent);
  std::string refusal = StratCopySpecial::pictureRefusal(size);
  QImage picture;
  // An empty refusal means the size is accepted; only then is the image made.
  if (refusal.empty()) {
    picture = QImage(int(size.width), int(size.height), QImage::Format_ARGB32);
    // Memory may still run out for a picture within the limit.
    if (picture.isNull()) refusal = StratCopySpecial::cannotMakeText(size);
  }
  if (!refusal.empty()) {
    thePrompter().message(ScreenText::fromFileText(refusal));  // written in Latin-1
    // A refused picture still returns true: the user has been told, and nothing failed to draw.
    return true;
  }
  picture.fill(Qt::white);
  {
    QPainter g(&picture);
    // The panes draw at the resolution the dialog asked for, with the whole edge, as in Edit >
    // Copy.
    if (!drawBands(g, double(picture.width()), std::int64_t(size.dpi), true)) return false;
  }
  putOnClipboard(picture, makeDataTable());
  return true;
}

// ---- Menus and closing ----

void LSQStratWindow::Event_EnableMenuItems() {
  // Under a closed list there is nothing for the two Window items to bring forward.
  if (hasList()) {
    MenuItems::WindowLSQEQarea()->setEnabled(true);
    MenuItems::WindowLSQList()->setEnabled(true);
  }
  MenuItems::FilePrint()->setEnabled(true);
  MenuItems::FilePageSetup()->setEnabled(true);
  MenuItems::EditCopy()->setEnabled(true);
  MenuItems::EditCopySpecial()->setEnabled(true);
  MenuItems::FileSaveAs()->setText("Save As...");
  MenuItems::FileSaveAs()->setEnabled(true);
}

bool LSQStratWindow::_WindowLSQList_Action() {
  // False when the list has closed, since there is no window to bring forward.
  if (!hasList()) return false;
  myListWindow->showInFront();
  return true;
}

bool LSQStratWindow::_WindowLSQEQarea_Action() {
  if (!hasList()) return false;
  return myListWindow->openLSQEQareaWindow();
}

void LSQStratWindow::closeEvent(QCloseEvent* event) {
  // The base class decides first; the list hears of the close only if the close was accepted and
  // the list still exists.
  VellWindow::closeEvent(event);
  if (event->isAccepted() && hasList()) myListWindow->windowGone("LSQStratWindow");
}
