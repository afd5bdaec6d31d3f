/*
 * Shows one specimen's demagnetisation steps as points on an equal-area canvas, with a clickable
 * point control laid over each step. The constructor routes the canvas's Resize, DrawExtra and
 * Paint callbacks to this window. LoadEQData sizes every per-step canvas array to n + 1, so steps
 * keep their own index 1 .. n. It then fills visibility and labels from the sample and selects the
 * first frame row. Resize places and colours the controls from the plotted coordinates. Paint and
 * DrawExtra add the axial-dipole marker while pdfshown is set. A click on a control asks the list
 * window to flip that step between states 1 and 2.
 */
#include "windows/specimen/EQ_Plot_Window.h"

#include "app/MenuItems.h"
#include "app/QtColors.h"
#include "plot/PixelArithmetic.h"
#include "plot/PointPlacement.h"
#include "plot/SpecimenPlotData.h"
#include "windows/Latin1Text.h"
#include "windows/specimen/SampleListWindow.h"

#include <QComboBox>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 381;
constexpr int kPollPeriod = 1000;

// A point size of the preferences as the canvas holds it: truncated toward zero.
std::int64_t pointSize(double size) {
  return PixelArithmetic::truncPixel(size);
}

using Latin1Text::fromBytes;

// Sizes the array to upper + 1 so that indices 0 .. upper are valid; upper 5 gives 6 entries, and
// index 0 is never written by the loader.
template <class T>
void resizeTo(std::vector<T>& values, std::int64_t upper) {
  values.resize(static_cast<std::size_t>(upper) + 1);
}

}  // namespace

// The canvas callbacks and menu handlers are set before setUpControls, so they are in place for
// whatever that call triggers.
EQ_Plot_Window::EQ_Plot_Window()
    : SpecimenCanvasWindow(SampleDependantKind::EQarea, kWidth, kHeight, kPollPeriod) {
  plot_ = new EQCanvas;
  plot_->setObjectName("EQareaPlot");
  plot_->eqOn.Resize = [this] { EQareaPlot_Resize(); };
  plot_->eqOn.DrawExtra = [this](QPainter& g) { EQareaPlot_DrawExtra(g); };
  plot_->on.Paint = [this](QPainter& g) { EQareaPlot_Paint(g); };
  AddMenuHandler("WindowOrtho", [this] { return _WindowOrtho_Action(); });
  AddMenuHandler("PDF", [this] { return _PDF_Action(); });
  setUpControls(plot_, nullptr);
}

EQ_Plot_Window::~EQ_Plot_Window() = default;

void EQ_Plot_Window::registerWindow() {
  // Each list window asks this factory for its EQarea window, so this must run before any such
  // window is requested.
  SampleDependentWindow::setFactory(SampleDependantKind::EQarea, [] { return new EQ_Plot_Window; });
}

// ---- Loading ----

bool EQ_Plot_Window::LoadEQData(Sample& sample, SampleListWindow& list) {
  // The origin step, last, gets no point.
  const std::int64_t n = std::max<std::int64_t>(sample.heldUpTo(sample.numSteps) - 1, 0);
  // With heldUpTo returning 6, n is 5 and steps 1 .. 5 get points. With one held step or none, n
  // is 0: every array gets a single entry and the loop below does not run.
  setPointCount(n);
  setNumPoints(n);
  for (auto* values : {&plot_->xd_Data, &plot_->yd_Data, &plot_->ArcStart, &plot_->ArcStop})
    resizeTo(*values, n);
  resizeTo(plot_->pt_vis, n);
  resizeTo(plot_->lowerHemData, n);
  resizeTo(plot_->shape, n);
  resizeTo(plot_->PlotType, n);
  resizeTo(plot_->pointLabel, n);

  // resetColors may already re-place the controls if the point size changed; that is safe here
  // because the arrays were sized first.
  resetColors();
  const QColor highlight = highlightColor();
  plot_->Graph_Title = fromBytes(sample.fullname);
  setTitle(list.title());
  loadGeo();
  // Restores the screen labels and point size, in case a copy or print set was applied last.
  applySizeSet(SizeSet::Screen);

  for (std::int64_t k = 1; k <= n; ++k) {
    const std::shared_ptr<demagStep>& step = sample.measure[static_cast<std::size_t>(k)];
    // A missing step is treated as off, with an empty label.
    const std::int64_t on = step ? step->On : 0;
    const QString id = step ? fromBytes(step->id) : QString();
    PlotPointHere* p = pointControl(k);
    plot_->pt_vis[static_cast<std::size_t>(k)] = on;
    // Every point is given plot type 0.
    plot_->PlotType[static_cast<std::size_t>(k)] = 0;
    plot_->pointLabel[static_cast<std::size_t>(k)] = id;
    p->SumText = id;
    p->setVisible(on != 0);
    p->SelectState = on;
    p->SetColors(highlight, plot_->ColorLHSelect, plot_->ColorLHVis);
  }

  // The hold lives until the function returns, so the frame selection runs under it.
  CanvasHold hold(*this);
  selectFrame(0);
  return true;
}

bool EQ_Plot_Window::updateEQdata(Sample& sample, SampleListWindow& list) {
  // The frame row is read before reloading, because LoadEQData resets it to row 0; it is restored
  // afterwards under an outer hold.
  const int row = PopupMenu2()->currentIndex();
  CanvasHold hold(*this);
  const bool loaded = LoadEQData(sample, list);
  selectFrame(row);
  return loaded;
}

// ---- Frames ----

void EQ_Plot_Window::loadStepInFrame(std::size_t k, const demagStep& step,
                                     SpecimenPlotData::Frame frame) {
  // Indices beyond the arrays are ignored. LoadEQData gives all of them the same size, so checking
  // xd_Data covers the other two.
  if (k >= plot_->xd_Data.size()) return;
  const SpecimenPlotData::EQPoint p = SpecimenPlotData::eqPoint(step, frame);
  plot_->xd_Data[k] = p.x;
  plot_->yd_Data[k] = p.y;
  plot_->lowerHemData[k] = p.lower;
}

// ---- Step states ----

void EQ_Plot_Window::changeStepSel(long long step, long long state) {
  PlotPointHere* p = pointControl(step);
  if (step > numPoints() || !p) return;
  // The canvas's visibility entry is written even when the state is unchanged.
  plot_->pt_vis[static_cast<std::size_t>(step)] = state;
  // The plot is laid out anew only when a step joins it or leaves it.
  if (p->SelectState == 0 && state != 0) {
    p->show();
    plot_->DataChanged();
  } else if (p->SelectState != 0 && state == 0) {
    p->hide();
    plot_->DataChanged();
  }
  p->SelectState = state;
  // Only a control that stays on is repainted.
  if (state != 0) p->update();
}

// ---- Colours, sizes and the point controls ----

void EQ_Plot_Window::resetColors() {
  const VellPrefs& prefs = sitePrefs();
  plot_->ColorUHVis = toQColor(prefs.UHVisColor);
  plot_->ColorUHSelect = toQColor(prefs.UHSelColor);
  plot_->ColorLHVis = toQColor(prefs.LHVisColor);
  plot_->ColorLHSelect = toQColor(prefs.LHSelColor);
  plot_->ColorBack = toQColor(prefs.EQBackColor);
  plot_->ColorTick = toQColor(prefs.EQTickColor);
  plot_->ColorCirc = toQColor(prefs.EQCircColor);
  plot_->ColorUHLine = toQColor(prefs.EQUHLineColor);
  plot_->ColorLHLine = toQColor(prefs.EQLHLineColor);
  plot_->labelSize = prefs.LabelEQSizeScreen;
  plot_->drawLabel = prefs.LabelEQScreen;
  // The controls follow a new point size at once; their colours wait for the next layout.
  if (double(plot_->StandardSymbolSize) != prefs.PointEQScreenSize) {
    plot_->StandardSymbolSize = pointSize(prefs.PointEQScreenSize);
    placePoints(false);
  }
  plot_->PDFuh = toQColor(prefs.PDFuhcolor);
  plot_->PDFlh = toQColor(prefs.PDFlhcolor);
  plot_->psymbol = prefs.PDFsymbol;
  plot_->pTilt = prefs.PDFtilt;
  update();
  plot_->update();
}

void EQ_Plot_Window::placePoints(bool colour) {
  const std::int64_t size = plot_->StandardSymbolSize;
  // The loop stops at the smaller of the point count and the last array index. For example, 5
  // points with a 4-entry array place controls 1 .. 3.
  const std::int64_t last =
      std::min<std::int64_t>(numPoints(), static_cast<std::int64_t>(plot_->xd_Data.size()) - 1);
  for (std::int64_t i = 1; i <= last; ++i) {
    PlotPointHere* c = pointControl(i);
    if (!c) continue;
    const auto k = static_cast<std::size_t>(i);
    // The box is computed from the canvas's scaled point position, the canvas's own position in
    // the window and the symbol size.
    const PointPlacement::Box box = PointPlacement::eqControl(
        plot_->XS(plot_->xd_Data[k]), plot_->YS(plot_->yd_Data[k]), plot_->x(), plot_->y(), size);
    placeControl(*c, box.left, box.top, box.width, box.height);
    if (!colour) continue;
    // A step with no hemisphere entry is coloured as an upper-hemisphere point.
    const bool lower = k < plot_->lowerHemData.size() && plot_->lowerHemData[k];
    c->ColorVisible = lower ? plot_->ColorLHVis : plot_->ColorUHVis;
    c->ColorSelected = lower ? plot_->ColorLHSelect : plot_->ColorUHSelect;
  }
}

void EQ_Plot_Window::EQareaPlot_Resize() {
  placePoints(true);
}

void EQ_Plot_Window::applySizeSet(SizeSet set) {
  const VellPrefs& prefs = sitePrefs();
  // Each case copies one of the three preference sets: label on/off, label size and symbol size.
  switch (set) {
    case SizeSet::Screen:
      plot_->drawLabel = prefs.LabelEQScreen;
      plot_->labelSize = prefs.LabelEQSizeScreen;
      plot_->StandardSymbolSize = pointSize(prefs.PointEQScreenSize);
      break;
    case SizeSet::Copy:
      plot_->drawLabel = prefs.LabelEQCopy;
      plot_->labelSize = prefs.LabelEQSizeCopy;
      plot_->StandardSymbolSize = pointSize(prefs.PointEQCopySize);
      break;
    case SizeSet::Print:
      plot_->drawLabel = prefs.LabelEQPrint;
      plot_->labelSize = prefs.LabelEQSizePrint;
      plot_->StandardSymbolSize = pointSize(prefs.PointEQPrintSize);
      break;
  }
}

// ---- The axial dipole ----

void EQ_Plot_Window::EQareaPlot_Paint(QPainter& g) {
  // The marker is drawn in both the Paint and the DrawExtra callback.
  if (pdfshown) PlotPDF(g);
}

void EQ_Plot_Window::EQareaPlot_DrawExtra(QPainter& g) {
  if (pdfshown) PlotPDF(g);
}

void EQ_Plot_Window::PlotPDF(QPainter& g) {
  SampleListWindow* list = myListWindow();
  if (!list) return;
  const auto frame = SpecimenPlotData::frameOfRow(PopupMenu2()->currentIndex())
                         .value_or(SpecimenPlotData::Frame::Geographic);
  const std::optional<myVector> marker =
      SpecimenPlotData::axialDipole(siteLatitude(), frame, plot_->pTilt, list->thisSample());
  // When no dipole direction can be computed, nothing is drawn and PDFvector keeps its last value.
  if (!marker) return;
  plot_->PDFvector = *marker;
  plot_->plotPointDecInc(g, marker->declination(), marker->inclination(), plot_->PDFlh,
                         plot_->PDFuh, plot_->psymbol, true);
}

bool EQ_Plot_Window::_PDF_Action() {
  // Only the canvas is repainted; the menu caption follows on the next enableOwnItems.
  pdfshown = !pdfshown;
  plot_->update();
  return true;
}

// ---- Points under the mouse ----

void EQ_Plot_Window::PlotPointHere_MouseEnter(PlotPointHere& point) {
  if (!point.visibleFlag()) return;
  // The label is shown highlighted when the step is in state 2.
  setLabel(point.SumText, stateOf(point.Index) == 2);
}

void EQ_Plot_Window::PlotPointHere_MouseExit(PlotPointHere& point) {
  (void)point;
  setLabel(QString(), false);
}

bool EQ_Plot_Window::PlotPointHere_MouseDown(PlotPointHere& point, std::int64_t x, std::int64_t y,
                                             Qt::KeyboardModifiers keys) {
  (void)x;
  (void)y;
  (void)keys;
  const std::int64_t k = point.Index;
  SampleListWindow* list = myListWindow();
  // The list window owns the states; it tells every plot the new one.
  const std::int64_t state = stateOf(k);
  // Only states 1 and 2 toggle; any other state leaves the label and the list untouched. Without a
  // list window, only the label colour changes.
  if (state == 2) {
    setLabelColor(false);
    if (list) list->changeState(k, 1);
  } else if (state == 1) {
    setLabelColor(true);
    if (list) list->changeState(k, 2);
  }
  // Labels of selected points only: the labels change with the selection.
  if (plot_->drawLabel == 2) plot_->repaint();
  return true;
}

// ---- Pictures and printing ----

bool EQ_Plot_Window::printPicture(QPrinter& printer) {
  // Laid out for the printer's own resolution, or 72 dots per inch where it tells none.
  const int resolution = printer.resolution() > 0 ? printer.resolution() : 72;
  QPainter g;
  // If the painter cannot start on the printer, nothing is printed and false is returned.
  if (!g.begin(&printer)) return false;
  const bool printed = plot_->PrintPicture(g, resolution, 0);
  g.end();
  return printed;
}

// ---- Menus ----

void EQ_Plot_Window::enableOwnItems() {
  MenuItems::WindowOrtho()->setEnabled(
      myListWindow() && SampleDependentWindow::hasFactory(SampleDependantKind::Ortho));
  // A site without a latitude has no dipole to show: the item stays disabled, its caption kept.
  if (siteLatitude() == Site::kMissing) return;
  // The caption follows pdfshown.
  MenuItems::PDF()->setText(pdfshown ? "Hide Axial Dipole" : "Show Axial Dipole");
  MenuItems::PDF()->setEnabled(true);
}
