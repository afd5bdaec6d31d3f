/*
 * Fills the orthogonal plot's canvas from a specimen and keeps two point controls per step over
 * it: controls 2i−1 and 2i sit on step i's inclination and declination points. LoadZijData sizes
 * the canvas arrays and the controls, sets colours and labels, and selects the first frame and
 * projection. UpdateZijData reloads but puts back the frame and projection that were chosen. Step
 * states arrive from the list window through changeStepSel, while clicks on points only ask the
 * list window for a change. The canvas's Resize callback lays the controls over the projected
 * points.
 */
#include "windows/specimen/Zij_Plot_Window.h"

#include "app/AppPorts.h"
#include "app/MenuItems.h"
#include "app/QtColors.h"
#include "plot/PointPlacement.h"
#include "plot/SpecimenPlotData.h"
#include "windows/Latin1Text.h"
#include "windows/specimen/SampleListWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kWidth = 355;
constexpr int kHeight = 368;
constexpr int kPollPeriod = 50;
constexpr int kProjectionPopupWidth = 149;
// The orthogonal canvas lays its pages out in its own pixels and draws its symbols for 72 dots
// per inch: its print is laid out at that resolution.
constexpr int kPrintResolution = 72;

using Latin1Text::fromBytes;

// Sizes a canvas array for elements 0 .. upper, so that step k sits at index k and index 0 goes
// unused; upper 12 gives 13 elements.
template <class T>
void resizeTo(std::vector<T>& values, std::int64_t upper) {
  values.resize(static_cast<std::size_t>(upper) + 1);
}

}  // namespace

Zij_Plot_Window::Zij_Plot_Window()
    : SpecimenCanvasWindow(SampleDependantKind::Ortho, kWidth, kHeight, kPollPeriod) {
  plot_ = new ZijCanvas;
  plot_->setObjectName("ZijderPlot");
  plot_->setFocusPolicy(Qt::NoFocus);
  // Each time the canvas reports Resize, the controls are moved to the points as projected now.
  plot_->plotOn.Resize = [this] { ZijderPlot_Resize(); };

  projectionPopup_ = new QComboBox;
  projectionPopup_->setObjectName("PopupMenu1");
  projectionPopup_->addItems({"N-S Orthographic", "E-W Orthographic", "Hyperbolic"});
  projectionPopup_->setCurrentIndex(0);
  connect(projectionPopup_, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(); });

  AddMenuHandler("WindowEQarea", [this] { return _WindowEQarea_Action(); });
  setUpControls(plot_, projectionPopup_);
  // At least 149 pixels wide, or wider when the pop-up's items need more.
  projectionPopup_->setMinimumWidth(
      std::max(kProjectionPopupWidth, projectionPopup_->sizeHint().width()));
}

Zij_Plot_Window::~Zij_Plot_Window() = default;

void Zij_Plot_Window::registerWindow() {
  // Lets SampleDependentWindow make orthogonal windows on demand; enableOwnItems asks the same
  // registry about the equal-area kind.
  SampleDependentWindow::setFactory(SampleDependantKind::Ortho, [] { return new Zij_Plot_Window; });
}

// ---- Loading ----

bool Zij_Plot_Window::LoadZijData(Sample& sample, SampleListWindow& list) {
  // Every step is plotted, the origin step last.
  const std::int64_t n = std::max<std::int64_t>(sample.heldUpTo(sample.numSteps), 0);
  // n is clamped at 0, so an empty specimen leaves no controls. Each step gets two controls; with
  // n = 5 they are 1 .. 10, and 9 and 10 belong to step 5.
  setPointCount(2 * n);
  setNumPoints(n);
  // Every coordinate array gets elements 0 .. n, matching the step numbers 1 .. n used below and
  // by changeStepSel.
  for (auto* values : {&plot_->xi_Data, &plot_->xd_Data, &plot_->yi_Data, &plot_->yd_Data,
                       &plot_->X_data, &plot_->Y_data, &plot_->Z_data})
    resizeTo(*values, n);
  resizeTo(plot_->pt_vis, n);
  resizeTo(plot_->pointLabel, n);

  const QColor highlight = highlightColor();
  // The canvas's colours must be set before the loop, since each control's SetColors reads them
  // from plot_.
  resetColors();
  plot_->Graph_Title = fromBytes(sample.fullname);
  setTitle(list.title());
  // Loads the geographic components without re-laying; selectFrame(0) below loads the frame again
  // and re-lays the plot.
  loadGeo();
  applySizeSet(SizeSet::Screen);

  for (std::int64_t i = 1; i <= n; ++i) {
    const std::shared_ptr<demagStep>& step = sample.measure[static_cast<std::size_t>(i)];
    // A step that is missing is plotted with state 0 (hidden) and an empty label.
    const std::int64_t on = step ? step->On : 0;
    const QString id = step ? fromBytes(step->id) : QString();
    plot_->pt_vis[static_cast<std::size_t>(i)] = on;
    plot_->pointLabel[static_cast<std::size_t>(i)] = id;
    PlotPointHere* incl = pointControl(2 * i - 1);
    PlotPointHere* decl = pointControl(2 * i);
    // Both controls of a step share its label, its visibility and its state.
    for (PlotPointHere* p : {incl, decl}) {
      p->SumText = id;
      p->setVisible(on != 0);
      p->SelectState = on;
    }
    incl->SetColors(highlight, plot_->ColorInclSelect, plot_->ColorInclVis);
    decl->SetColors(highlight, plot_->ColorDeclSelect, plot_->ColorDeclVis);
  }

  // From here to the return the canvas stays hidden, so re-laying for the frame and then for the
  // projection shows only the final plot.
  CanvasHold hold(*this);
  selectFrame(0);
  selectRow(projectionPopup_, 0, [this] { PopupMenu1_Change(); });
  plot_->View_Ortho_NS();
  return false;
}

bool Zij_Plot_Window::UpdateZijData(Sample& sample, SampleListWindow& list) {
  // Rows are read before LoadZijData resets both pop-ups to row 0, then put back. For example, a
  // window showing Hyperbolic in the core frame reloads into rows 2 and 2 again. The outer hold
  // nests over LoadZijData's, so the plot shows once.
  const int projection = projectionPopup_->currentIndex();
  const int frame = PopupMenu2()->currentIndex();
  CanvasHold hold(*this);
  const bool loaded = LoadZijData(sample, list);
  selectRow(projectionPopup_, projection, [this] { PopupMenu1_Change(); });
  selectFrame(frame);
  return loaded;
}

void Zij_Plot_Window::PopupMenu1_Change() {
  // Rows match the items: 0 is N-S, 1 is E-W and 2 is hyperbolic. A row of −1, meaning nothing is
  // selected, changes nothing.
  switch (projectionPopup_->currentIndex()) {
    case 0:
      plot_->View_Ortho_NS();
      break;
    case 1:
      plot_->View_Ortho_EW();
      break;
    case 2:
      plot_->View_Hyper();
      break;
    default:
      break;
  }
}

// ---- Frames ----

void Zij_Plot_Window::loadStepInFrame(std::size_t k, const demagStep& step,
                                      SpecimenPlotData::Frame frame) {
  // LoadZijData sizes X_data, Y_data and Z_data together, so this one bound covers all three.
  if (k >= plot_->X_data.size()) return;
  const SpecimenPlotData::Components c = SpecimenPlotData::components(step, frame);
  plot_->X_data[k] = c.north;
  plot_->Y_data[k] = c.east;
  plot_->Z_data[k] = c.down;
}

// ---- Step states ----

void Zij_Plot_Window::changeStepSel(long long step, long long state) {
  // pointControl answers nullptr outside its range, so a step of 0, or one past numPoints, returns
  // before anything changes.
  PlotPointHere* incl = pointControl(2 * step - 1);
  PlotPointHere* decl = pointControl(2 * step);
  if (step < 1 || step > numPoints() || !incl || !decl) return;
  plot_->pt_vis[static_cast<std::size_t>(step)] = state;
  // Re-projected only when the step joins the plot or leaves it: the bounds change then.
  const std::int64_t old = incl->SelectState;
  // The old state is read from the inclination control, which is kept equal to its declination
  // partner.
  if (old == 0 && state != 0) {
    incl->show();
    decl->show();
    plot_->DataChanged();
  } else if (old != 0 && state == 0) {
    incl->hide();
    decl->hide();
    plot_->DataChanged();
  }
  incl->SelectState = state;
  decl->SelectState = state;
  // A step going to 0 needs no repaint, since both controls are already hidden.
  if (state != 0) {
    incl->update();
    decl->update();
  }
}

// ---- Colours and sizes ----

void Zij_Plot_Window::resetColors() {
  const QColor highlight = highlightColor();
  const VellPrefs& prefs = sitePrefs();
  plot_->ColorInclVis = toQColor(prefs.OrthoInclVisColor);
  plot_->ColorInclSelect = toQColor(prefs.OrthoInclSelColor);
  plot_->ColorDeclVis = toQColor(prefs.OrthoDeclVisColor);
  plot_->ColorDeclSelect = toQColor(prefs.OrthoDeclSelColor);
  plot_->ColorFill = toQColor(prefs.ZijBackColor);
  plot_->ColorDeclLine = toQColor(prefs.ZijDeclLineColor);
  plot_->ColorInclLine = toQColor(prefs.ZijInclLineColor);
  plot_->ColorTicks = toQColor(prefs.ZijTickColor);
  plot_->LabelSize = prefs.OrthoScreenLabelSize;
  plot_->drawLabel = prefs.OrthoScreenLabel;
  plot_->StandardSymbolSize = prefs.OrthoScreenPointSize;
  // Each control receives the highlight, selected and visible colours of its own kind.
  recolourPoints(highlight);
}

// Only the four point colours change, as given, without reading the preferences; then the window
// repaints.
void Zij_Plot_Window::resetColors(const QColor& inclVisible, const QColor& inclSelected,
                                  const QColor& declVisible, const QColor& declSelected) {
  plot_->ColorInclVis = inclVisible;
  plot_->ColorInclSelect = inclSelected;
  plot_->ColorDeclVis = declVisible;
  plot_->ColorDeclSelect = declSelected;
  recolourPoints(highlightColor());
  update();
}

void Zij_Plot_Window::recolourPoints(const QColor& highlight) {
  // Odd controls get the inclination colours and even ones the declination colours; a control that
  // is gone is passed over.
  for (std::int64_t i = 1; i <= numPoints(); ++i) {
    if (PlotPointHere* incl = pointControl(2 * i - 1))
      incl->SetColors(highlight, plot_->ColorInclSelect, plot_->ColorInclVis);
    if (PlotPointHere* decl = pointControl(2 * i))
      decl->SetColors(highlight, plot_->ColorDeclSelect, plot_->ColorDeclVis);
  }
}

void Zij_Plot_Window::applySizeSet(SizeSet set) {
  const VellPrefs& prefs = sitePrefs();
  // Each set reads the matching Ortho preferences, and the canvas keeps them until another set is
  // applied.
  switch (set) {
    case SizeSet::Screen:
      plot_->drawLabel = prefs.OrthoScreenLabel;
      plot_->LabelSize = prefs.OrthoScreenLabelSize;
      plot_->StandardSymbolSize = prefs.OrthoScreenPointSize;
      break;
    case SizeSet::Copy:
      plot_->drawLabel = prefs.OrthoCopyLabel;
      plot_->LabelSize = prefs.OrthoCopyLabelSize;
      plot_->StandardSymbolSize = prefs.OrthoCopyPointSize;
      break;
    case SizeSet::Print:
      plot_->drawLabel = prefs.OrthoPrintLabel;
      plot_->LabelSize = prefs.OrthoPrintLabelSize;
      plot_->StandardSymbolSize = prefs.OrthoPrintPointSize;
      break;
  }
}

// ---- Canvas events ----

void Zij_Plot_Window::showDivision() {
  // Power is the canvas's exponent of the axis division; a Power of −3 reads "Division is 10^-3".
  IDtext()->setText("Division is 10^" + QString::number(plot_->Power));
}

void Zij_Plot_Window::ZijderPlot_Resize() {
  // The loop stops at numPoints and at the shortest of the four projected arrays, so it never
  // reads past an array that is still short.
  const std::size_t size = std::min(
      {plot_->xi_Data.size(), plot_->yi_Data.size(), plot_->xd_Data.size(), plot_->yd_Data.size()});
  for (std::int64_t i = 1; i <= numPoints() && static_cast<std::size_t>(i) < size; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (PlotPointHere* incl = pointControl(2 * i - 1)) {
      // XS and YS turn data values into canvas pixels. Together with the canvas's position they
      // give the control's box in content coordinates, as placeControl needs.
      const PointPlacement::Box box = PointPlacement::zijControl(
          plot_->XS(plot_->xi_Data[k]), plot_->YS(plot_->yi_Data[k]), plot_->x(), plot_->y());
      placeControl(*incl, box.left, box.top, box.width, box.height);
    }
    if (PlotPointHere* decl = pointControl(2 * i)) {
      const PointPlacement::Box box = PointPlacement::zijControl(
          plot_->XS(plot_->xd_Data[k]), plot_->YS(plot_->yd_Data[k]), plot_->x(), plot_->y());
      placeControl(*decl, box.left, box.top, box.width, box.height);
    }
  }
  // After every re-layout the label shows the canvas's current division.
  showDivision();
}

void Zij_Plot_Window::Event_Activate() {
  Timer1()->start();
}

void Zij_Plot_Window::Event_Deactivate() {
  Timer1()->stop();
}

void Zij_Plot_Window::changeEvent(QEvent* event) {
  SpecimenPlotWindow::changeEvent(event);
  // Activation changes start and stop the zoom-cursor poll, so an inactive window never changes
  // the cursor.
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    Event_Activate();
  } else {
    Event_Deactivate();
  }
}

// ---- Points under the mouse ----

void Zij_Plot_Window::PlotPointHere_MouseEnter(PlotPointHere& point) {
  const std::int64_t k = point.Index;
  // A hidden control shows no label and lights no partner.
  if (!point.visibleFlag()) return;
  const std::int64_t i = PointPlacement::stepOfControl(k);
  // upper is the last step the canvas holds; a control whose step lies beyond it shows a message
  // instead of a label.
  const std::int64_t upper = static_cast<std::int64_t>(plot_->pt_vis.size()) - 1;
  if (upper < i) {
    thePrompter().message("Whoops.  Index " + std::to_string(k) + " for exceeds bounds " +
                          std::to_string(upper));
    return;
  }
  // The label is red while the step's state is 2.
  setLabel(point.SumText, stateOf(i) == 2);
  // Both points of the step light up together.
  if (PlotPointHere* partner = pointControl(PointPlacement::partnerOf(k))) partner->HilitePoint();
}

void Zij_Plot_Window::PlotPointHere_MouseExit(PlotPointHere& point) {
  // Undoes the enter: the partner is unlit, the label turns black, and the division replaces the
  // point's name.
  if (PlotPointHere* partner = pointControl(PointPlacement::partnerOf(point.Index)))
    partner->DehilitePoint();
  setLabelColor(false);
  showDivision();
}

bool Zij_Plot_Window::PlotPointHere_MouseDown(PlotPointHere& point, std::int64_t x, std::int64_t y,
                                              Qt::KeyboardModifiers keys) {
  (void)x;
  (void)y;
  const std::int64_t i = PointPlacement::stepOfControl(point.Index);
  SampleListWindow* list = myListWindow();
  // Control hides the step in every window.
  if (keys.testFlag(Qt::ControlModifier)) {
    setLabelColor(false);
    // This is only a request: the list window answers through changeStepSel, which hides both
    // controls.
    if (list) list->changeState(i, 0);
    return true;
  }
  const std::int64_t state = stateOf(i);
  // Only states 1 and 2 toggle between each other; any other state leaves the click unhandled.
  if (state != 1 && state != 2) return false;
  // The label takes the new state's colour before the list window answers: red when going from 1
  // to 2.
  setLabelColor(state == 1);
  if (list) list->changeState(i, state == 2 ? 1 : 2);
  // With label mode 2 the canvas is repainted at once after the change.
  if (plot_->drawLabel == 2) plot_->repaint();
  return true;
}

// ---- Pictures and printing ----

bool Zij_Plot_Window::printPicture(QPrinter& printer) {
  // The resolution is set before begin, since a painter uses the printer's resolution as it is
  // when it opens.
  printer.setResolution(kPrintResolution);
  QPainter g;
  // A printer that will not open prints nothing and reports false.
  if (!g.begin(&printer)) return false;
  const bool printed = plot_->PrintPicture(g);
  g.end();
  return printed;
}

// ---- Menus ----

void Zij_Plot_Window::enableOwnItems() {
  // The equal-area item is enabled only while the list window lives and a factory for the
  // equal-area kind is registered.
  MenuItems::WindowEQarea()->setEnabled(
      myListWindow() && SampleDependentWindow::hasFactory(SampleDependantKind::EQarea));
}
