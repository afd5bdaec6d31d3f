/*
 * Plots a specimen's demagnetisation steps on a main pane and on up to two component panes, each a
 * J0Canvas with its own vertical bar, all sharing one horizontal bar. The constructor builds the
 * controls, binds separators and panes to handler methods, opens every pane and then resets to the
 * one-pane layout through Event_Open. Resizes of the content widget pass through eventFilter,
 * which shifts widgets by their locks, then through Event_Resized, which lays out panes with
 * JJ0PaneLayout and recomputes each pane's virtual area. LoadData sizes the per-step arrays and
 * three overlay vectors, indexed 1 to numPoints with slot 0 unused, fills them from the sample,
 * and rebuilds the components. Component state is copied into a JJ0Components value, changed there
 * and copied back before the panes are laid out and given their roles and results.
 */
#include "windows/specimen/JJ0Window.h"

#include "app/AppPorts.h"
#include "app/AppResources.h"
#include "app/GlobalPrefs.h"
#include "app/QtColors.h"
#include "app/SystemFont.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/J0Canvas.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "core/VellPrefs.h"
#include "core/demagStep.h"
#include "plot/J0Series.h"
#include "windows/Latin1Text.h"
#include "windows/specimen/JJ0CompWindow.h"
#include "windows/specimen/JJ0StepOverlay.h"
#include "windows/specimen/SampleListWindow.h"
#include "windows/specimen/SplitterBar.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

namespace {

// The content size the fixed geometries in buildControls are laid out for; the locks then carry
// each widget along from this size.
constexpr int kWidth = 494;
constexpr int kHeight = 324;

// Orientation follows the rectangle's shape: QRect(479, 233, 16, 77) is 77 high and 16 wide, so
// vertical, while QRect(200, 309, 279, 16) is horizontal.
CanvasScrollBar* newBar(QWidget* parent, const QRect& r, const char* name) {
  // Taller than wide is vertical.
  auto* bar = new CanvasScrollBar(r.height() > r.width() ? Qt::Vertical : Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setGeometry(r);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setSingleStep(1);
  bar->setPageStep(20);
  bar->setTracking(false);
  bar->setFocusPolicy(Qt::StrongFocus);
  return bar;
}

J0Canvas* newPane(QWidget* parent, const QRect& r, const char* name) {
  auto* pane = new J0Canvas(parent);
  pane->setObjectName(name);
  pane->setGeometry(r);
  pane->setFocusPolicy(Qt::NoFocus);
  return pane;
}

// Top and height of a widget, its left and width kept; a height below one row is one row.
void setTopHeight(QWidget* w, std::int64_t top, std::int64_t height) {
  w->setGeometry(w->x(), int(top), w->width(), int(JJ0PaneLayout::appliedHeight(height)));
}

void setTop(QWidget* w, std::int64_t top) {
  w->move(w->x(), int(top));
}

// Sizes a pane's per-step arrays to last index n, keeping what they hold.
void sizeSteps(J0Canvas* pane, std::int64_t n) {
  // Slot 0 is unused and steps run 1 to n, so n = 11 gives 12 slots; growing fills new slots with
  // zeros or defaults, and shrinking drops the tail.
  const auto size = std::size_t(n + 1);
  pane->Mag_data.resize(size);
  pane->xd_Data.resize(size, 0.0);
  pane->yi_Data.resize(size, 0.0);
  pane->yd_Data.resize(size, 0.0);
  pane->pt_vis.resize(size, 0);
  pane->DemagType.resize(size);
  pane->Level.resize(size, 0.0);
}

}  // namespace

void JJ0Window::registerFactory() {
  // Lets the base class create this window for the JJ0 kind without naming the class.
  SampleDependentWindow::setFactory(SampleDependantKind::JJ0, [] { return new JJ0Window(); });
}

JJ0Window::JJ0Window(QWidget* parent) : SampleDependentWindow(SampleDependantKind::JJ0, parent) {
  setTitle("Untitled");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  content_ = new QWidget(this);
  setCentralWidget(content_);
  content_->resize(kWidth, kHeight);
  content_->setMinimumSize(64, 80);
  content_->setMaximumSize(32000, 32000);
  // Controls must exist before the timer, the menu handlers and the pane pointer binding refer to
  // them.
  buildControls();
  // The zoom-cursor poll runs for the window's whole life.
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(50);
  connect(timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
  timer_->start();
  AddMenuHandlers();
  bindPanePointer();
  // Records the designed size as the baseline, so the first resize delta is measured from the
  // geometries set in buildControls.
  laidOut_ = content_->size();
  content_->installEventFilter(this);
  // Every pane opens with the window, the hidden ones included, binding its bars.
  for (J0Canvas* pane : {plot_, panel1_, panel2_}) pane->Event_Open();
  // Runs after the panes are open, because it resets their scroll bars, which openPane has just
  // bound.
  Event_Open();
  // Adds the menu bar's height so the content area can keep kHeight.
  resize(kWidth, kHeight + menuBar()->sizeHint().height());
  show();
  // Set only now, so resizes caused by resize() and show() move widgets by their locks without
  // running Event_Resized.
  userResizes_ = true;
}

JJ0Window::~JJ0Window() = default;

void JJ0Window::buildControls() {
  QWidget* c = content_;
  separator1_ = new SplitterBar(c);
  separator1_->setObjectName("Separator1");
  separator1_->setGeometry(-1, 226, 479, 8);
  separator1_->hide();

  horBar_ = newBar(c, QRect(200, 309, 279, 16), "horScrollBar");
  plot_ = newPane(c, QRect(0, 233, 478, 77), "JJ0Plot");
  panel1_ = newPane(c, QRect(-1, 128, 478, 100), "JJ0Panel1");
  panel1_->hide();
  vertBar_ = newBar(c, QRect(479, 233, 16, 77), "VertScrollBar");

  idText_ = new QLabel("ID", c);
  idText_->setObjectName("IDtext");
  idText_->setGeometry(3, 308, 200, 20);
  idText_->setFont(systemFont12(FontUnit::Points));
  // From its top: the label reaches past the window's bottom edge.
  idText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  idText_->setTextInteractionFlags(Qt::NoTextInteraction);
  idText_->setWordWrap(false);
  idText_->setAutoFillBackground(true);
  QPalette palette = idText_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  idText_->setPalette(palette);

  componentsButton_ = new QPushButton("Components...", c);
  // The object name is spelled as the action handler is named.
  componentsButton_->setObjectName("ComponentsButtone");
  componentsButton_->setGeometry(8, 0, 134, 18);
  componentsButton_->setFont(systemFont12(FontUnit::Points));
  componentsButton_->setAutoDefault(false);
  componentsButton_->setDefault(false);
  connect(componentsButton_, &QPushButton::clicked, this, &JJ0Window::ComponentsButtone_Action);

  separator2_ = new SplitterBar(c);
  separator2_->setObjectName("Separator2");
  separator2_->setGeometry(-1, 117, 479, 4);
  separator2_->hide();
  vert1Bar_ = newBar(c, QRect(477, 128, 16, 100), "VertPanel1SB");
  vert1Bar_->hide();
  vert1Bar_->setEnabled(false);
  panel2_ = newPane(c, QRect(-1, 21, 478, 100), "JJ0Panel2");
  panel2_->hide();
  vert2Bar_ = newBar(c, QRect(477, 21, 16, 100), "VertPanel2SB");
  vert2Bar_->hide();
  vert2Bar_->setEnabled(false);

  // The component panes' bars follow the right edge like the main pane's, so that they stay
  // beside their panes as the window widens.
  locks_ = {{separator1_, true, false, true, false}, {horBar_, true, false, true, true},
            {plot_, true, true, true, true},         {panel1_, true, false, true, false},
            {vertBar_, false, true, true, true},     {idText_, true, false, false, true},
            {separator2_, true, false, true, false}, {vert1Bar_, false, false, true, false},
            {panel2_, true, false, true, false},     {vert2Bar_, false, false, true, false}};

  separator1_->on.MouseEnter = [this] { Separator1_MouseEnter(); };
  separator1_->on.MouseExit = [this] { Separator1_MouseExit(); };
  // Returning true claims the press for the separator.
  separator1_->on.MouseDown = [this](std::int64_t x, std::int64_t y) {
    return Separator1_MouseDown(x, y);
  };
  separator1_->on.MouseDrag = [this](std::int64_t x, std::int64_t y) {
    Separator1_MouseDrag(x, y);
  };
  separator2_->on.MouseEnter = [this] { Separator2_MouseEnter(); };
  separator2_->on.MouseExit = [this] { Separator2_MouseExit(); };
  separator2_->on.MouseDown = [this](std::int64_t x, std::int64_t y) {
    return Separator2_MouseDown(x, y);
  };
  separator2_->on.MouseDrag = [this](std::int64_t x, std::int64_t y) {
    Separator2_MouseDrag(x, y);
  };

  // Opening a pane binds its bars through openPane; resizing a pane moves its step overlays to
  // their new pixels.
  plot_->on.Open = [this] { JJ0Plot_Open(); };
  panel1_->on.Open = [this] { JJ0Panel1_Open(); };
  panel2_->on.Open = [this] { JJ0Panel2_Open(); };
  plot_->plotOn.Resize = [this] { JJ0Plot_Resize(); };
  panel1_->plotOn.Resize = [this] { JJ0Panel1_Resize(); };
  panel2_->plotOn.Resize = [this] { JJ0Panel2_Resize(); };
}

// ---- Opening, closing, resizing ----

void JJ0Window::Event_Open() {
  // Resets to the no-component state: no steps counted, all component vectors and their sources
  // cleared.
  numPoints = 0;
  comp1 = comp2 = comp3 = myVector();
  comp1source = comp2source = comp3source = myVector();
  topEdge = componentsButton_->height();
  // With the designed layout, topEdge is the button's 18 and bottomEdge is 324 − 309 = 15, so the
  // main pane below gets 324 − 18 − 15 = 291 rows.
  bottomEdge = windowHeight() - horBar_->y();
  separator1_->hide();
  Separator1Percent = 0;
  separator2_->hide();
  Separator2Percent = 0;
  setTopHeight(plot_, plot_->y(), windowHeight() - topEdge - bottomEdge);
  plot_->scHeight = plot_->height();
  plot_->scWidth = plot_->width();
  // The pane's virtual area now equals its size and that size is recorded as framed, so recompute
  // treats it as whole and unzoomed.
  framedSize_[0] = plot_->size();
  setTop(plot_, topEdge);
  setTopHeight(vertBar_, plot_->y(), plot_->height());
  panel1_->hide();
  vert1Bar_->hide();
  vert1Bar_->setEnabled(false);
  panel2_->hide();
  vert2Bar_->hide();
  vert2Bar_->setEnabled(false);
  numComponents = 0;
  // The horizontal bar drives the main pane alone until components are defined.
  horBar_->Unlink(panel1_);
  horBar_->Unlink(panel2_);
  plot_->unzoomed = true;
  plot_->ResetScrollBars();
  plot_->update();
}

int JJ0Window::windowHeight() const {
  return content_->height();
}

bool JJ0Window::eventFilter(QObject* watched, QEvent* event) {
  // Only the content widget's resizes are handled; every event still goes on to the base filter.
  if (watched == content_ && event->type() == QEvent::Resize) {
    const QSize now = content_->size();
    const int dw = now.width() - laidOut_.width();
    const int dh = now.height() - laidOut_.height();
    // The baseline moves before the locks are applied, so a resize raised while they are applied
    // is measured from the new size.
    laidOut_ = now;
    if (dw != 0 || dh != 0) {
      applyLocks(dw, dh);
      if (userResizes_) Event_Resized();
    }
  }
  return SampleDependentWindow::eventFilter(watched, event);
}

void JJ0Window::applyLocks(int dw, int dh) {
  // A widget locked on both sides of an axis stretches by the delta and one locked on the far side
  // alone moves by it; widening by 40 makes the 478-wide main pane 518, and shrinking by more than
  // a width clamps it to 0.
  for (const Lock& l : locks_) {
    QRect r = l.widget->geometry();
    if (l.left && l.right) {
      r.setWidth(std::max(0, r.width() + dw));
    } else if (l.right) {
      r.moveLeft(r.left() + dw);
    }
    if (l.top && l.bottom) {
      r.setHeight(std::max(0, r.height() + dh));
    } else if (l.bottom) {
      r.moveTop(r.top() + dh);
    }
    l.widget->setGeometry(r);
  }
}

void JJ0Window::Event_Resized() {
  // Panes are laid out first so recompute reads their new sizes; component panes are recomputed
  // only while the count puts them in use.
  RescalePanes();
  recompute(plot_);
  if (numComponents >= 1) recompute(panel1_);
  if (numComponents >= 2) recompute(panel2_);
}

void JJ0Window::recompute(J0Canvas* pane) {
  // Index 0 is the main pane, 1 the first component pane and any other pane 2.
  QSize& framed = framedSize_[pane == plot_ ? 0 : pane == panel1_ ? 1 : 2];
  // A pane whose virtual area is still the whole pane as last framed is not zoomed, though a
  // neighbour on the shared bar may have passed its width on (which marks it zoomed): its
  // virtual area follows the pane, as an unzoomed canvas's does when it paints.
  // A neighbour that is whole itself passes on its own width, which is this pane's width.
  const bool wholePane = pane->scLeft == 0 && pane->scTop == 0 &&
                         pane->scHeight == framed.height() &&
                         (pane->scWidth == framed.width() || pane->scWidth == pane->width());
  // Example: a pane framed at 478 x 77 with virtual area 0, 0, 478 x 77 that grows to 518 x 77 is
  // whole, so its area becomes 518 x 77; a zoomed pane with scWidth 900 keeps its area.
  if (pane->unzoomed || wholePane) {
    pane->unzoomed = true;
    pane->scWidth = pane->width();
    pane->scHeight = pane->height();
    pane->scLeft = 0;
    pane->scTop = 0;
  }
  // Recorded after the check so the next recompute compares against the size just framed.
  framed = pane->size();
  // The canvas is refitted before its bars are reset, so the bars reflect the refitted area.
  pane->Resize_Canvas();
  pane->ResetScrollBars();
}

// ---- Layout and splitters ----

void JJ0Window::RescalePanes() {
  // Tops and heights come from the content height, the two edges, the component count and the two
  // separator shares.
  const JJ0PaneLayout::Panes p = JJ0PaneLayout::rescale(
      {windowHeight(), topEdge, bottomEdge, numComponents, Separator1Percent, Separator2Percent});
  setTop(separator1_, p.separator1Top);
  setTop(separator2_, p.separator2Top);
  setTopHeight(plot_, p.main.top, p.main.height);
  setTopHeight(vertBar_, p.main.top, p.main.height);
  setTop(horBar_, p.horScrollTop);
  // Component panes and their bars are placed only when the layout says they are laid, so hidden
  // panes keep their last geometry.
  if (p.panel2Laid) {
    setTopHeight(panel2_, p.panel2.top, p.panel2.height);
    setTopHeight(vert2Bar_, p.panel2.top, p.panel2.height);
  }
  if (p.panel1Laid) {
    setTopHeight(panel1_, p.panel1.top, p.panel1.height);
    setTopHeight(vert1Bar_, p.panel1.top, p.panel1.height);
  }
}

void JJ0Window::Separator1_MouseEnter() {
  content_->setCursor(AppResources::SeperatorCursor());
}

void JJ0Window::Separator1_MouseExit() {
  content_->setCursor(Qt::ArrowCursor);
}

bool JJ0Window::Separator1_MouseDown(std::int64_t x, std::int64_t y) {
  // The start point is stored; returning true claims the press.
  dragStartX = x;
  dragStartY = y;
  return true;
}

void JJ0Window::Separator1_MouseDrag(std::int64_t x, std::int64_t y) {
  (void)x;
  // The drag's y is relative to the separator, so it is added to the separator's own top.
  const std::int64_t newTop = separator1_->y() + y;
  const std::int64_t H = windowHeight();
  // A top outside the limits, which depend on the other separator's top, is dropped and nothing
  // moves.
  if (!JJ0PaneLayout::separator1Limits(H, topEdge, bottomEdge, separator2_->y()).accepts(newTop))
    return;
  setTop(separator1_, newTop);
  // The share is measured from topEdge over the pane area, so later window resizes keep the
  // separator at the same fraction.
  Separator1Percent =
      JJ0PaneLayout::shareOf(newTop, topEdge, JJ0PaneLayout::paneArea(H, topEdge, bottomEdge));
  const JJ0PaneLayout::Separator1Drag d = JJ0PaneLayout::dragSeparator1(
      newTop, {plot_->y(), plot_->height()}, {panel1_->y(), panel1_->height()});
  setTopHeight(plot_, d.main.top, d.main.height);
  // Each pane is recomputed before its bar is sized, so the bar takes the pane's applied height.
  recompute(plot_);
  setTopHeight(vertBar_, plot_->y(), plot_->height());
  setTopHeight(panel1_, d.panel1.top, d.panel1.height);
  recompute(panel1_);
  // The first component bar keeps its own top and takes only the pane's height.
  setTopHeight(vert1Bar_, vert1Bar_->y(), panel1_->height());
}

void JJ0Window::Separator2_MouseEnter() {
  content_->setCursor(AppResources::SeperatorCursor());
}

void JJ0Window::Separator2_MouseExit() {
  content_->setCursor(Qt::ArrowCursor);
}

bool JJ0Window::Separator2_MouseDown(std::int64_t x, std::int64_t y) {
  dragStartX = x;
  dragStartY = y;
  return true;
}

void JJ0Window::Separator2_MouseDrag(std::int64_t x, std::int64_t y) {
  (void)x;
  // As with the first separator, the drag's y is relative to the separator's top.
  const std::int64_t newTop = separator2_->y() + y;
  const std::int64_t H = windowHeight();
  if (!JJ0PaneLayout::separator2Limits(H, topEdge, bottomEdge, separator1_->y()).accepts(newTop))
    return;
  setTop(separator2_, newTop);
  Separator2Percent =
      JJ0PaneLayout::shareOf(newTop, topEdge, JJ0PaneLayout::paneArea(H, topEdge, bottomEdge));
  // Unlike the first separator, this one relays every pane from the shares, then reframes only the
  // two component panes.
  RescalePanes();
  recompute(panel1_);
  recompute(panel2_);
}

// ---- Panes ----

void JJ0Window::openPane(J0Canvas* pane, CanvasScrollBar* vertical) {
  // Every pane shares the one horizontal bar; the vertical bar is the pane's own.
  pane->hScrollBar = horBar_;
  pane->vScrollBar = vertical;
  pane->scHeight = pane->height();
  pane->scWidth = pane->width();
  // Records the opening size as framed, so the first recompute sees the pane as whole.
  framedSize_[pane == plot_ ? 0 : pane == panel1_ ? 1 : 2] = pane->size();
  // A zoom rectangle scales levels and intensities independently.
  pane->AspectFixed = false;
}

void JJ0Window::JJ0Plot_Open() {
  openPane(plot_, vertBar_);
}

void JJ0Window::JJ0Panel1_Open() {
  openPane(panel1_, vert1Bar_);
}

void JJ0Window::JJ0Panel2_Open() {
  openPane(panel2_, vert2Bar_);
}

void JJ0Window::placeOverlays(J0Canvas* pane,
                              const std::vector<QPointer<JJ0StepOverlay>>& overlays) {
  // The count is read at every pass.
  for (std::int64_t i = 1; i <= numPoints; ++i) {
    const auto k = std::size_t(i);
    if (k >= overlays.size() || !overlays[k]) continue;
    // A step beyond the pane's arrays is placed as if its data were zero.
    const double x = k < pane->xd_Data.size() ? pane->xd_Data[k] : 0.0;
    const double y = k < pane->yd_Data.size() ? pane->yd_Data[k] : 0.0;
    // Children of the pane: the point's own pixel, centred in the 7 x 7 overlay.
    overlays[k]->move(int(pane->XS(x) - 3), int(pane->YS(y) - 3));
  }
}

void JJ0Window::JJ0Plot_Resize() {
  placeOverlays(plot_, pointControls);
  // Clears the ID caption to a single space whenever the main pane is resized.
  idText_->setText(" ");
}

void JJ0Window::JJ0Panel1_Resize() {
  placeOverlays(panel1_, pointPanel1);
}

void JJ0Window::JJ0Panel2_Resize() {
  placeOverlays(panel2_, pointPanel2);
}

J0Canvas* JJ0Window::paneOf(int pane) const {
  // Any value other than 0 or 1 gives the second component pane.
  return pane == 0 ? plot_ : pane == 1 ? panel1_ : panel2_;
}

std::vector<QPointer<JJ0StepOverlay>>& JJ0Window::overlaysOf(int pane) {
  // Same mapping as paneOf, onto the overlay vector of each pane.
  return pane == 0 ? pointControls : pane == 1 ? pointPanel1 : pointPanel2;
}

namespace {

JJ0StepOverlay* overlayAt(const std::vector<QPointer<JJ0StepOverlay>>& overlays,
                          std::int64_t numPoints, std::int64_t index) {
  // Null for an index outside 1 to numPoints or past the vector; a slot whose overlay was deleted
  // reads null through QPointer.
  if (index < 1 || index > numPoints || std::size_t(index) >= overlays.size()) return nullptr;
  return overlays[std::size_t(index)];
}

}  // namespace

JJ0StepOverlay* JJ0Window::PlotPointHere(std::int64_t index) const {
  return overlayAt(pointControls, numPoints, index);
}

JJ0StepOverlay* JJ0Window::Panel1Point(std::int64_t index) const {
  return overlayAt(pointPanel1, numPoints, index);
}

JJ0StepOverlay* JJ0Window::Panel2Point(std::int64_t index) const {
  return overlayAt(pointPanel2, numPoints, index);
}

// ---- Loading ----

bool JJ0Window::firstLoad(Sample& sample, SampleListWindow& list) {
  return LoadData(sample, list);
}

bool JJ0Window::reload(Sample& sample, SampleListWindow& list) {
  return UpdateData(sample, list);
}

bool JJ0Window::LoadData(Sample& sample, SampleListWindow& listWindow) {
  // Steps the sample holds: the origin step, always the last, is never plotted.
  const std::int64_t n = std::max<std::int64_t>(0, sample.heldUpTo(sample.numSteps) - 1);
  const std::int64_t old = numPoints;

  // Mag_data is sized before the new overlays are made, because the loop below writes slot j of
  // it.
  for (J0Canvas* pane : {plot_, panel1_, panel2_}) pane->Mag_data.resize(std::size_t(n + 1));
  // Overlays of steps past the new count are deleted before the vectors shrink and drop their
  // slots.
  for (std::int64_t i = n + 1; i <= old; ++i)
    for (int pane = 0; pane < 3; ++pane)
      if (JJ0StepOverlay* o = overlaysOf(pane)[std::size_t(i)]) delete o;
  for (int pane = 0; pane < 3; ++pane) overlaysOf(pane).resize(std::size_t(n + 1));
  // Only steps past the old count get new overlays, one per pane, hidden until the visibility pass
  // below.
  for (std::int64_t j = old + 1; j <= n; ++j) {
    for (int pane = 0; pane < 3; ++pane) {
      auto* o = new JJ0StepOverlay(j, pane, paneOf(pane));
      o->setObjectName(pane == 0 ? "PlotPointHere" : pane == 1 ? "Panel1Point" : "Panel2Point");
      o->hide();
      o->Event_Open();
      bindOverlay(*o);
      overlaysOf(pane)[std::size_t(j)] = o;
      paneOf(pane)->Mag_data[std::size_t(j)] = myVector();
    }
  }

  attach(&listWindow);
  // The count is set only after the overlays exist, since placeOverlays and overlayAt read it.
  numPoints = n;
  for (J0Canvas* pane : {plot_, panel1_, panel2_}) sizeSteps(pane, n);

  const QColor highlight = palette().color(QPalette::Highlight);
  resetColors();
  setTitle(listWindow.title());
  LoadGeo();

  // Each step's select state goes to all three panes' visibility arrays and overlays.
  for (std::int64_t k = 1; k <= numPoints; ++k) {
    const std::shared_ptr<demagStep>& step = sample.measure[std::size_t(k)];
    const long long s = step ? step->On : 0;
    for (int pane = 0; pane < 3; ++pane) {
      paneOf(pane)->pt_vis[std::size_t(k)] = s;
      JJ0StepOverlay* o = overlaysOf(pane)[std::size_t(k)];
      o->SumText = step ? Latin1Text::fromBytes(step->id) : "";
      // An overlay shows only for a selected step on a pane in use: with one component, the second
      // pane's overlays stay hidden.
      o->setVisible(s != 0 && numComponents >= pane);
      o->SelectState = s;
      o->SetColors(highlight, paneOf(pane)->ColorSel, paneOf(pane)->ColorVis);
      o->update();
    }
  }

  rebuildComps();

  plot_->DataChanged();
  plot_->show();
  if (numComponents > 0) panel1_->DataChanged();
  if (numComponents > 1) panel2_->DataChanged();

  const std::string j0 = J0Series::j0Caption(*plot_, plot_->pt_vis);
  // An empty caption leaves the ID text as it was.
  if (!j0.empty()) idText_->setText(Latin1Text::fromBytes(j0));

  plot_->Graph_Title = title() + " J/J0 plot";
  panel1_->Graph_Title = title() + " J/J0 component plot";
  panel2_->Graph_Title = panel1_->Graph_Title;
  // Always false.
  return false;
}

const VellPrefs& JJ0Window::prefs() const {
  // Site preferences come first, then the global ones, then a static default set.
  if (SiteWindow* site = mySiteWindow()) return site->sitePrefs();
  // A specimen shown without its site takes the global colours, else the defaults.
  if (Utilities::globalPrefs) return *Utilities::globalPrefs;
  static const VellPrefs defaults;
  return defaults;
}

void JJ0Window::resetColors() {
  const QColor highlight = palette().color(QPalette::Highlight);
  const VellPrefs& p = prefs();
  for (int k = 0; k < 3; ++k) {
    J0Canvas* pane = paneOf(k);
    // Each pane takes the same six colours; the overlays then take the highlight and their pane's
    // selected and visible colours.
    pane->ColorDer = toQColor(p.JJ0DerColor);
    pane->ColorVis = toQColor(p.JJ0VisColor);
    pane->ColorSel = toQColor(p.JJ0SelColor);
    pane->ColorFill = toQColor(p.JJ0BackColor);
    pane->ColorLine = toQColor(p.JJ0LineColor);
    pane->ColorTicks = toQColor(p.JJ0TickColor);
    const auto& overlays = overlaysOf(k);
    for (std::int64_t i = 1; i <= numPoints && std::size_t(i) < overlays.size(); ++i)
      if (overlays[std::size_t(i)])
        overlays[std::size_t(i)]->SetColors(highlight, pane->ColorSel, pane->ColorVis);
  }
}

void JJ0Window::LoadGeo() {
  SampleListWindow* list = listWindow();
  // Without a list window the per-step arrays keep their contents.
  if (!list) return;
  const Sample& sample = list->thisSample();
  for (std::int64_t i = 1; i <= numPoints; ++i) {
    // Steps past the sample's measure list stop the pass, and null steps leave their earlier
    // entries.
    if (std::size_t(i) >= sample.measure.size()) break;
    const std::shared_ptr<demagStep>& step = sample.measure[std::size_t(i)];
    if (!step) continue;
    myVector v;
    v.x = step->GeoNorth();
    v.y = step->GeoEast();
    v.z = step->geoDown();
    const std::string type = step->DemagType();
    const double level = step->DemagLevel();
    // The same geographic vector, demag type and level go to all three panes, so the component
    // panes draw from the same data.
    for (J0Canvas* pane : {plot_, panel1_, panel2_}) {
      pane->Mag_data[std::size_t(i)] = v;
      pane->DemagType[std::size_t(i)] = type;
      pane->Level[std::size_t(i)] = level;
    }
  }
}

bool JJ0Window::UpdateData(Sample& sample, SampleListWindow& listWindow) {
  // Panes are hidden during the load and shown again by the count the load leaves.
  plot_->hide();
  panel1_->hide();
  panel2_->hide();
  const bool result = LoadData(sample, listWindow);
  plot_->show();
  if (numComponents > 0) panel1_->show();
  if (numComponents > 1) panel2_->show();
  return result;
}

void JJ0Window::rebuildComps() {
  // With no component there is nothing to rebuild.
  if (numComponents == 0) return;
  // Tilt-corrected entries depend on the bedding of the specimen now shown.
  JJ0Components state = componentState();
  const std::int64_t before = numComponents;
  const JJ0Components::Build build = state.rebuildComps(toGeographic());
  // State is copied back before settleBuild, which compares the count the build leaves with the
  // one before it.
  takeComponentState(state);
  if (!settleBuild(build, before)) {
    // On failure roles and results are not reapplied and the panes keep their previous matrix and
    // labels.
    thePrompter().message(JJ0Components::kBuildErrorMessage);
    return;
  }
  applyComponentRoles();
  applyComponentResults();
}

// ---- Components ----

void JJ0Window::ComponentsButtone_Action() {
  JJ0CompWindow* dialog = JJ0CompWindow::shared();
  // A cancelled dialog changes nothing.
  if (!dialog->ask()) return;
  const std::int64_t old = numComponents;
  const int count = dialog->chosenCount();
  std::array<JJ0Components::Entry, 3> entries;
  // Only rows 1 to count are read; the rest of the entries keep their default values.
  for (int row = 1; row <= count; ++row)
    entries[std::size_t(row - 1)] = {NumberText::val(dialog->Azimuth(row)->text().toStdString()),
                                     NumberText::val(dialog->Plunge(row)->text().toStdString()),
                                     dialog->GeoButton(row)->isChecked()};
  JJ0Components state = componentState();
  state.define(count, entries, toGeographic());
  takeComponentState(state);
  // The new count is laid out and roles are set before the matrix is built, so a failed build
  // leaves the new layout with the old results.
  applyComponentCount(old, count);
  applyComponentRoles();
  if (!buildComponentMatrix()) {
    thePrompter().message(JJ0Components::kBuildErrorMessage);
    return;
  }
  applyComponentResults();
  redrawComponentPanes();
}

bool JJ0Window::buildComponentMatrix() {
  JJ0Components state = componentState();
  const std::int64_t before = numComponents;
  const JJ0Components::Build build = state.buildComponentMatrix();
  takeComponentState(state);
  // Same copy-out, build and copy-back round trip as rebuildComps.
  return settleBuild(build, before);
}

bool JJ0Window::settleBuild(const JJ0Components::Build& build, std::int64_t before) {
  // A build's message is shown even when it succeeds.
  if (!build.built) return false;
  if (!build.message.empty()) thePrompter().message(build.message);
  // A lowered count is laid out as if the user had chosen it: no pane goes on showing a
  // component that is gone.
  if (numComponents != before) {
    applyComponentCount(before, numComponents);
    applyComponentRoles();
  }
  return true;
}

JJ0Components JJ0Window::componentState() const {
  // Copies every component field into a value that JJ0Components can change; takeComponentState
  // copies the same fields back.
  JJ0Components c;
  c.numComponents = numComponents;
  c.comp1 = comp1;
  c.comp2 = comp2;
  c.comp3 = comp3;
  c.comp1source = comp1source;
  c.comp2source = comp2source;
  c.comp3source = comp3source;
  c.comp1Geo = comp1Geo;
  c.comp2Geo = comp2Geo;
  c.comp3Geo = comp3Geo;
  c.JJ0CompMat = JJ0CompMat;
  return c;
}

void JJ0Window::takeComponentState(const JJ0Components& c) {
  numComponents = c.numComponents;
  comp1 = c.comp1;
  comp2 = c.comp2;
  comp3 = c.comp3;
  comp1source = c.comp1source;
  comp2source = c.comp2source;
  comp3source = c.comp3source;
  comp1Geo = c.comp1Geo;
  comp2Geo = c.comp2Geo;
  comp3Geo = c.comp3Geo;
  JJ0CompMat = c.JJ0CompMat;
}

JJ0Components::ToGeographic JJ0Window::toGeographic() const {
  // The list is held through QPointer, so a call made after the list window is gone falls back to
  // the plain direction.
  QPointer<SampleListWindow> list = listWindow();
  return [list](double declination, double inclination) {
    if (list) return list->geo2tilt(false, declination, inclination);
    // No specimen, no bedding to undo.
    myVector v;
    v.load(declination, inclination);
    return v;
  };
}

void JJ0Window::applyComponentCount(std::int64_t from, std::int64_t to) {
  const bool one = to >= 1;
  const bool two = to >= 2;
  separator1_->setVisible(one);
  separator2_->setVisible(two);
  // The shares are fractions of the pane area from topEdge: one component puts the first separator
  // halfway, two put it at two thirds and the second at one third, so the second pane lies on top.
  Separator1Percent = to <= 0 ? 0.0 : to == 1 ? 0.5 : 2.0 / 3.0;
  Separator2Percent = two ? 1.0 / 3.0 : 0.0;
  panel1_->setVisible(one);
  vert1Bar_->setVisible(one);
  vert1Bar_->setEnabled(one);
  panel2_->setVisible(two);
  vert2Bar_->setVisible(two);
  vert2Bar_->setEnabled(two);

  // The horizontal bar drives pane 1 from one component on and pane 2 from two on: a pane is
  // linked or unlinked only as the count crosses its threshold.
  auto showShownSteps = [this](std::vector<QPointer<JJ0StepOverlay>>& overlays) {
    for (std::int64_t i = 1; i <= numPoints; ++i) {
      const auto k = std::size_t(i);
      if (k < pointControls.size() && k < overlays.size() && pointControls[k] && overlays[k] &&
          pointControls[k]->visibleFlag())
        overlays[k]->show();
    }
  };
  if (from < 1 && one) {
    horBar_->LinkTo(false, panel1_);
    showShownSteps(pointPanel1);
  } else if (from >= 1 && !one) {
    horBar_->Unlink(panel1_);
  }
  if (from < 2 && two) {
    horBar_->LinkTo(false, panel2_);
    showShownSteps(pointPanel2);
  } else if (from >= 2 && !two) {
    horBar_->Unlink(panel2_);
  }

  // The count is set before the relayout, since RescalePanes reads it.
  numComponents = to;
  RescalePanes();
  plot_->scHeight = plot_->height();
  // The main pane's virtual height follows its new height; the first component pane's does so only
  // when it is the one component.
  if (to == 1) panel1_->scHeight = panel1_->height();
  // A pane coming into use shows its whole series over its present size, whatever size it had
  // when it was last framed.
  if (from < 1 && one) frameWhole(panel1_);
  if (from < 2 && two) frameWhole(panel2_);
}

void JJ0Window::frameWhole(J0Canvas* pane) {
  // Unzoomed, with a virtual area equal to the pane, and recorded as framed, so the next recompute
  // keeps it whole.
  pane->unzoomed = true;
  pane->scLeft = 0;
  pane->scTop = 0;
  pane->scWidth = pane->width();
  pane->scHeight = pane->height();
  framedSize_[pane == plot_ ? 0 : pane == panel1_ ? 1 : 2] = pane->size();
}

void JJ0Window::applyComponentRoles() {
  const JJ0Components::Panes p = componentState().panes();
  // The main pane's component number is always set; with no component it keeps its last component
  // vector.
  plot_->componentNumber = p.main.componentNumber;
  // With no component the main pane shows the whole vector and keeps its direction.
  if (numComponents <= 0) return;
  plot_->component = p.main.component;
  panel1_->componentNumber = p.panel1.componentNumber;
  panel1_->component = p.panel1.component;
  // The second pane takes its role only when the panes say it is in use.
  if (!p.panel2.inUse) return;
  panel2_->componentNumber = p.panel2.componentNumber;
  panel2_->component = p.panel2.component;
}

void JJ0Window::applyComponentResults() {
  const JJ0Components::Panes p = componentState().panes();
  // The main pane's label is always set; the matrix and the component panes' labels only while
  // components exist.
  plot_->compLabel = QString::fromStdString(p.main.compLabel);
  if (numComponents <= 0) return;
  plot_->compMat = JJ0CompMat;
  panel1_->compMat = JJ0CompMat;
  panel1_->compLabel = QString::fromStdString(p.panel1.compLabel);
  if (!p.panel2.inUse) return;
  panel2_->compMat = JJ0CompMat;
  panel2_->compLabel = QString::fromStdString(p.panel2.compLabel);
}

void JJ0Window::redrawComponentPanes() {
  // Each pane's data is refreshed before it is reframed.
  plot_->DataChanged();
  recompute(plot_);
  if (numComponents > 0) {
    panel1_->DataChanged();
    recompute(panel1_);
  }
  if (numComponents > 1) {
    panel2_->DataChanged();
    recompute(panel2_);
  }
}

void JJ0Window::changeStepSel(long long step, long long state) {
  // Steps outside 1 to numPoints are ignored.
  if (step < 1 || step > numPoints) return;
  const auto k = std::size_t(step);
  // Visibility is stored on all three panes, including the ones not in use.
  for (J0Canvas* pane : {plot_, panel1_, panel2_}) pane->pt_vis[k] = state;
  JJ0StepOverlay* main = pointControls[k];
  JJ0StepOverlay* one = pointPanel1[k];
  JJ0StepOverlay* two = pointPanel2[k];
  const std::int64_t old = main->SelectState;
  // Overlays are shown or hidden only when the state crosses zero: 0 to 2 shows the main overlay
  // plus one per pane in use, while 2 to 1 shows and hides nothing.
  if (old == 0 && state != 0) {
    main->show();
    plot_->DataChanged();
    if (numComponents > 0) {
      one->show();
      panel1_->DataChanged();
    }
    if (numComponents > 1) {
      two->show();
      panel2_->DataChanged();
    }
  } else if (old != 0 && state == 0) {
    // All three overlays hide whatever the count, since hiding an unused pane's overlay changes
    // nothing.
    main->hide();
    one->hide();
    two->hide();
    plot_->DataChanged();
    if (numComponents > 0) panel1_->DataChanged();
    if (numComponents > 1) panel2_->DataChanged();
  }
  main->SelectState = one->SelectState = two->SelectState = state;
  // Overlays repaint only for a nonzero state; a component overlay repaints only while it is
  // flagged visible.
  if (state != 0) {
    main->repaint();
    if (one->visibleFlag()) one->repaint();
    if (two->visibleFlag()) two->repaint();
  }
}
