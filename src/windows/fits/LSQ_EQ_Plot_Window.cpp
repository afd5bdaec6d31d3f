/*
 * Shows a list window's least-squares fits as points and planes on an equal-area canvas, with a
 * collapsible statistics panel above the plot for Fisher, Bingham and non-parametric means.
 * LoadEQData sizes the canvas arrays and point controls from the list, then loadFrame projects
 * each fit into the frame picked in the geographic/tilt-corrected pop-up; addRow appends one fit
 * the same way. Fit states flow through the list: pointClicked asks the list to change a fit, and
 * the list calls back changeStepSel per fit and finishChangingSelect once, which redraws and
 * recomputes the shown means. Each mean lives in its own shared pointer, and a non-null pointer is
 * what turns on its pop-up, text line, ellipse and menu mark; StatisticText restacks the panel
 * around whichever exist. drawOverlays and printPage add the means, the optional deviation and
 * dipole, and the means picked in registered means-list windows over the canvas drawing.
 */
#include "windows/fits/LSQ_EQ_Plot_Window.h"

#include "app/AppPorts.h"
#include "app/AppResources.h"
#include "app/GlobalPrefs.h"
#include "app/MenuItems.h"
#include "app/ModalRun.h"
#include "app/QtColors.h"
#include "app/SystemFont.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/DoubleClickPlacard.h"
#include "canvas/EQCanvas.h"
#include "canvas/PixelDrawing.h"
#include "canvas/PlotCanvas.h"
#include "canvas/PlotSymbols.h"
#include "canvas/TickClock.h"
#include "core/FitList.h"
#include "core/LSQArray.h"
#include "core/LSQStep.h"
#include "core/Site.h"
#include "dialogs/StatisticsTextWindow.h"
#include "plot/FitPlot.h"
#include "plot/FitPlotMeans.h"
#include "plot/FitPlotPage.h"
#include "plot/LevelPlot.h"
#include "stats/MeanDeviationAndPoles.h"
#include "stats/StatisticsPanelText.h"
#include "stats/StatisticsReport.h"
#include "windows/EQPlotSizes.h"
#include "windows/Latin1Text.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/fits/LSQStratHooks.h"
#include "windows/means/RevTestWindow.h"
#include "windows/site/SiteWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Distances that the controls locked to the right and bottom edges keep to them, from the
// layout at the design size.
constexpr int kPlotRightGap = LSQ_EQ_Plot_Window::kWidth - 422;    // 17
constexpr int kPlotBottomGap = LSQ_EQ_Plot_Window::kHeight - 363;  // 16
constexpr int kBarGap = 16;  // the vertical bar stops this far above the plot's bottom
constexpr int kVBarRightGap = LSQ_EQ_Plot_Window::kWidth - 424;   // 15
constexpr int kBottomRowGap = LSQ_EQ_Plot_Window::kHeight - 364;  // 15
// Fixed left edge of the horizontal bar: the ID placard fills the 170 pixels to its left at the
// bottom.
constexpr int kHBarLeft = 170;
constexpr int kHBarRightGap = LSQ_EQ_Plot_Window::kWidth - 425;  // 14
// Just below the row of frame and plane pop-ups, which sit at y 2 and are 20 high.
constexpr int kPanelTop = 26;
constexpr int kPanelRightGap = LSQ_EQ_Plot_Window::kWidth - 425;  // 14

// "Monaco" 9 of the statistics texts: the system's fixed font, sized in pixels as on the
// screen the panel was laid out for, where the longest line fills its 420 pixels.
QFont statFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // A pixel size rather than a point size keeps each line the same width whatever the screen's
  // resolution.
  font.setPixelSize(9);
  return font;
}

// Makes a hidden, non-interactive, unwrapped label in the statistics font at a fixed place;
// StatisticText decides later when it shows.
QLabel* statText(QWidget* parent, const char* name, const QRect& place) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFont(statFont());
  l->setWordWrap(false);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  l->setGeometry(place);
  l->hide();
  return l;
}

using Latin1Text::fromBytes;

// Falls back to a default-constructed preference set while no application-wide one is set, so
// callers can always take a reference.
const VellPrefs& globalPrefs() {
  static const VellPrefs defaults;
  return Utilities::globalPrefs ? *Utilities::globalPrefs : defaults;
}

// Set on a menu item that the front window marks.
void setMark(QAction* item, bool on) {
  item->setCheckable(true);
  item->setChecked(on);
}

// A mean's direction, confidence angles and deviation in one frame.
struct InFrame {
  // a95 and a95_2 are the ellipse's two angular semi-axes and azimuth its turn; the Fisher circle
  // uses a95 for both, the others use all three (see drawOverlays).
  double dec, inc, a95, a95_2, azimuth, stdev;
};

InFrame inFrame(const meanDirection& m, CoordinateFrame frame) {
  // Any frame other than geographic reads the stratigraphic, tilt-corrected fields.
  if (frame == CoordinateFrame::Geographic)
    return {m.GeoDeclination, m.GeoInclination,  m.Geo_a95,
            m.Geo_a95_2,      m.Geo_a95_azimuth, m.geostdev};
  return {m.StrDeclination, m.StrInclination,  m.Str_a95,
          m.Str_a95_2,      m.Str_a95_azimuth, m.strstdev};
}

// Each block of the panel: a pop-up row of 20 pixels and a text row of 15.
constexpr int kMenuRow = 20;
// A block takes 20 + 15 = 35 pixels, so the panel is 105 high with all three means and 35 with one
// (see StatisticText).
constexpr int kTextRow = 15;

}  // namespace

// The controls are built before the menu names are bound to their _..._Action methods, since those
// methods reach the pop-ups, panel and triangle; the window then opens at its design size kWidth
// by kHeight.
LSQ_EQ_Plot_Window::LSQ_EQ_Plot_Window(QWidget* parent) : EQPointsWindow(parent) {
  setTitle("Untitled");
  buildControls();

  AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
  AddMenuHandler("FileQuit", [this] { return _FileQuit_Action(); });
  AddMenuHandler("SampleHideUnselected", [this] { return _SampleHideUnselected_Action(); });
  AddMenuHandler("SampleShowAll", [this] { return _SampleShowAll_Action(); });
  AddMenuHandler("WindowLSQList", [this] { return _WindowLSQList_Action(); });
  AddMenuHandler("WindowList", [this] { return _WindowList_Action(); });
  AddMenuHandler("StatisticsFisher", [this] { return _StatisticsFisher_Action(); });
  AddMenuHandler("StatisticsBingham", [this] { return _StatisticsBingham_Action(); });
  AddMenuHandler("StatisticsReversalTest", [this] { return _StatisticsReversalTest_Action(); });
  AddMenuHandler("StatisticsDetailWindow", [this] { return _StatisticsDetailWindow_Action(); });
  AddMenuHandler("WindowLSQStrat", [this] { return _WindowLSQStrat_Action(); });
  AddMenuHandler("StatisticsplotCSD", [this] { return _StatisticsplotCSD_Action(); });
  AddMenuHandler("StatisticsWatson", [this] { return _StatisticsWatson_Action(); });
  AddMenuHandler("SampleLSQFit", [this] { return _SampleLSQFit_Action(); });
  openWindow(QSize(kWidth, kHeight), 125);
}

LSQ_EQ_Plot_Window::~LSQ_EQ_Plot_Window() = default;

void LSQ_EQ_Plot_Window::install() {
  // Registers a factory with LSQEQPlotHooks, so code that knows only the hook can make this
  // window; it has to run before such code asks for one.
  LSQEQPlotHooks::setMaker([]() -> VellWindow* { return new LSQ_EQ_Plot_Window; });
}

void LSQ_EQ_Plot_Window::buildControls() {
  placard_ = new QFrame(content_);
  placard_->setObjectName("Placard1");
  placard_->setFrameShape(QFrame::Panel);
  placard_->setFrameShadow(QFrame::Raised);
  // Bottom-left strip for the ID text; layoutControls keeps it kBottomRowGap above the content's
  // bottom.
  placard_->setGeometry(0, 364, 170, 16);
  idText_ = new QLabel(placard_);
  idText_->setObjectName("IDtext");
  idText_->setFont(systemFont12(FontUnit::Points));
  idText_->setTextInteractionFlags(Qt::NoTextInteraction);
  idText_->setGeometry(1, 0, 169, 16);
  setTextColour(idText_, QColor(0, 0, 0));

  // The panel's children are placed within it; its top lies at kPanelTop.
  panel_ = new DoubleClickPlacard(content_);
  panel_->setObjectName("StatTextPlacard");
  // A double-click on the panel opens the modal statistics report.
  panel_->on.DoubleClick = [this](std::int64_t, std::int64_t) {
    ShowStatisticsDetailWindow();
    return true;
  };
  // 136 is only the starting height: StatisticText resizes the panel to the stacked height of the
  // blocks shown.
  panel_->setGeometry(0, kPanelTop, 425, 136);
  // The lines lie over the panel as controls of the window, so that the Fisher line, 4 pixels
  // below its pop-up, is not cut by the panel's edge; they show only while the panel does.
  bingText_ = statText(content_, "BingStatText", QRect(4, 89, 420, 19));
  fishText_ = statText(content_, "FishStatText", QRect(2, 43, 420, 20));
  // The pop-ups are children of the panel, so their window tops are given less kPanelTop;
  // StatisticText moves them again once it knows which blocks show.
  bingMenu_ = popup(panel_, "BingStatMenu",
                    {"Bingham As Lines", "Bingham As Planes", "Bingham Mixed Line+Plane",
                     "Bingham Best Line or Plane"},
                    QRect(0, 68 - kPanelTop, 250, 20));
  fishMenu_ =
      popup(panel_, "FisherStatMenu",
            {"Fisher Traditional As Lines", "Fisher Auto-reverse as lines",
             "Fisher Trad. Lines + Unrestricted Planes", "Fisher Auto-Rev Lines + Unrestr. Planes",
             "Fisher Trad. Lines + Arcs", "Fisher Auto-reverse Lines + Arcs"},
            QRect(4, 26 - kPanelTop, 270, 20));
  // Placed over the panel like the other two lines; StatisticText moves it to its block.
  watText_ = statText(content_, "WatStatText", QRect(3, 136, 420, 19));
  // Their clicks are the panel's (see eventFilter).
  for (QLabel* text : {fishText_, bingText_, watText_}) text->installEventFilter(this);
  // Wide enough for their longest rows in the desktop's font.
  for (QComboBox* menu : {fishMenu_, bingMenu_})
    menu->resize(std::max(menu->width(), menu->sizeHint().width()), menu->height());
  bingMenu_->hide();
  fishMenu_->hide();
  // The panel and all its rows stay hidden until a statistic is switched on and the triangle
  // opens.
  panel_->hide();

  // Its row index is compared with FitPlot::kGeographic and FitPlot::kTiltCorrected throughout, so
  // the row order has to follow those constants.
  frames_ = popup(content_, "PopupMenu2", {"Geographic", "Tilt-Corrected"}, QRect(28, 2, 154, 20));

  // No live scrolling.
  scrollBar(Qt::Horizontal, "horScrollBar", 1, 10)->setTracking(false);
  scrollBar(Qt::Vertical, "VertScrollBar", 1, 10)->setTracking(false);
  hBar_->setGeometry(kHBarLeft, 364, 255, 16);
  vBar_->setGeometry(424, 174, 16, 191);

  // Index 0 is the template point that PlotPointHere(0) returns; fits are numbered from 1, as in
  // every loop over the canvas arrays.
  buildCanvas(QRect(0, 174, 422, 189));
  template_ = new LSQEQPlotPoint(this, 0);

  triangle_ = new QToolButton(content_);
  triangle_->setObjectName("StatTriangle");
  triangle_->setCheckable(true);
  triangle_->setChecked(false);
  triangle_->setArrowType(Qt::RightArrow);
  triangle_->setAutoRaise(true);
  triangle_->setFocusPolicy(Qt::NoFocus);
  triangle_->setToolTip("Show/hide statistics summary");
  triangle_->setGeometry(4, 4, 12, 12);
  // Closed and disabled until a statistic is switched on.
  triangle_->setEnabled(false);

  // Polls the modifier keys so the canvas cursor can show the magnifier while the zoom key is held
  // (see Timer1_Action).
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(kTimerPeriod);
  timer_->setSingleShot(false);

  planes_ = popup(content_, "PlanesPopupMenu",
                  {"Plot Poles", "Plot Lower Hemis Planes", "Plot Upper Hemis Planes",
                   "Plot Whole Plane", "Plot Arc"},
                  QRect(193, 2, 130, 20));
  planes_->setToolTip("Choose how planes or circles are plotted");
  // Wide enough for its longest row in the desktop's font.
  planes_->resize(std::max(planes_->width(), planes_->sizeHint().width()), planes_->height());

  // A control of the window lying over the panel.
  watMenu_ = popup(content_, "WatStatMenu",
                   {"Non-Parametric As Lines", "Non-Parametric As Planes",
                    "Non-Para. Mixed Line+Plane", "Non-Para. Best Line or Plane"},
                   QRect(-1, 115, 250, 20));
  watMenu_->resize(std::max(watMenu_->width(), watMenu_->sizeHint().width()), watMenu_->height());
  watMenu_->hide();

  // The handlers come after the initial states, so that building runs none of them.
  connect(frames_, &QComboBox::currentIndexChanged, this, [this] { PopupMenu2_Change(); });
  connect(planes_, &QComboBox::currentIndexChanged, this, [this] { PlanesPopupMenu_Change(); });
  connect(fishMenu_, &QComboBox::currentIndexChanged, this, [this] { FisherStatMenu_Change(); });
  connect(bingMenu_, &QComboBox::currentIndexChanged, this, [this] { BingStatMenu_Change(); });
  connect(watMenu_, &QComboBox::currentIndexChanged, this, [this] { WatStatMenu_Change(); });
  // toggled fires for clicks and also for setChecked from switchStatistic, so opening the panel by
  // code takes the same path as a click.
  connect(triangle_, &QToolButton::toggled, this, [this](bool open) {
    triangle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    StatTriangle_Action();
  });
  connect(timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
  // Started only once its handler is connected, so no tick is lost.
  timer_->start();
}

// Every move of the plot goes through here, so the vertical bar always starts at the plot's top
// and stops kBarGap above its bottom; negative heights clamp to 0. Example: top 174 and height 189
// give a bar 173 high.
void LSQ_EQ_Plot_Window::placePlot(int top, int height) {
  plot_->setGeometry(0, top, content_->width() - kPlotRightGap, std::max(height, 0));
  vBar_->setGeometry(content_->width() - kVBarRightGap, top, 16,
                     std::max(plot_->height() - kBarGap, 0));
}

void LSQ_EQ_Plot_Window::layoutControls() {
  const int w = content_->width();
  const int h = content_->height();
  // dw is how much wider the window is than its design width; each text line grows by it, e.g. 40
  // wider gives lines of 460.
  const int dw = w - kWidth;
  placard_->move(0, h - kBottomRowGap);
  hBar_->setGeometry(kHBarLeft, h - kBottomRowGap, w - kHBarLeft - kHBarRightGap, 16);
  // Only the width follows the window; the height stays what StatisticText set.
  panel_->resize(w - kPanelRightGap, panel_->height());
  for (QLabel* text : {fishText_, bingText_, watText_}) text->resize(420 + dw, text->height());
  // The plot keeps its top and stretches to the bottom; the vertical bar follows it.
  placePlot(plot_->y(), h - plot_->y() - kPlotBottomGap);
}

bool LSQ_EQ_Plot_Window::eventFilter(QObject* watched, QEvent* event) {
  // Mouse events on the three statistic lines go to the panel; everything else, and any event the
  // panel path declines, goes to the base filter.
  if (watched == fishText_ || watched == bingText_ || watched == watText_)
    if (forwardToPanel(static_cast<QWidget*>(watched), event)) return true;
  return EQPointsWindow::eventFilter(watched, event);
}

// Press and double-click both become Event_MouseDown and only release becomes Event_MouseUp; other
// event types are left alone. The line and the panel are both children of content_, so the point
// is mapped from the line into content_ and from there into the panel.
bool LSQ_EQ_Plot_Window::forwardToPanel(QWidget* line, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease)
    return false;
  // A line lies over the panel as a control of the window, so the press and release on it
  // are the panel's, in the panel's coordinates.
  const QPoint onLine = static_cast<QMouseEvent*>(event)->position().toPoint();
  const QPoint at = panel_->mapFrom(content_, line->mapTo(content_, onLine));
  if (type == QEvent::MouseButtonRelease)
    panel_->Event_MouseUp(at.x(), at.y());
  else
    panel_->Event_MouseDown(at.x(), at.y());
  // Consumes the event, so the label does not handle it as well.
  return true;
}

// Index 0 gives the template; 1 up to pointControls.size() - 1 give that fit's control, which can
// still be null; any other index gives null.
LSQEQPlotPoint* LSQ_EQ_Plot_Window::PlotPointHere(int index) const {
  if (index == 0) return template_;
  if (index < 0 || std::size_t(index) >= pointControls.size()) return nullptr;
  return pointControls[std::size_t(index)].data();
}

VellWindow* LSQ_EQ_Plot_Window::mySiteWindow() const {
  return myListWindow ? myListWindow->mySiteWindow() : nullptr;
}

// ---- Window events ----

void LSQ_EQ_Plot_Window::Event_Open() {
  // Resets the Bingham and non-parametric kinds to 0 and hides the panel and all its rows, then
  // gives the panel's height to the plot by raising its top and growing it by the same amount;
  // StatTriangle_Action takes it back when the panel opens.
  BinghamLineOrPlane = 0;
  WatsonLineOrPlane = 0;
  DoubleClickTime = Utilities::getDoubleClickTime();
  fishText_->hide();
  bingText_->hide();
  watText_->hide();
  panel_->hide();
  // The plot takes the panel's area while the panel is closed.
  const int h = panel_->height();
  placePlot(plot_->y() - h, plot_->height() + h);
  fishMenu_->hide();
  bingMenu_->hide();
  watMenu_->hide();
  // No fits are counted until LoadEQData or addRow runs.
  numPoints = 0;
}

void LSQ_EQ_Plot_Window::StatTriangle_Action() {
  const int h = panel_->height();
  // Acts only when the triangle and the panel disagree, so a repeated call with the same state
  // never shifts the plot twice. Opening takes the panel's height off the plot's top; closing
  // gives it back.
  if (triangle_->isChecked() && panel_->isHidden()) {
    panel_->show();
    placePlot(plot_->y() + h, plot_->height() - h);
    Event_Resized();
    // Each block shows only if its mean exists; StatisticText has already stacked them.
    if (fishMean) {
      fishMenu_->show();
      fishText_->show();
    }
    if (bingMean) {
      bingMenu_->show();
      bingText_->show();
    }
    if (watMean) {
      watMenu_->show();
      watText_->show();
    }
  } else if (!triangle_->isChecked() && !panel_->isHidden()) {
    fishText_->hide();
    bingText_->hide();
    watText_->hide();
    panel_->hide();
    placePlot(plot_->y() - h, plot_->height() + h);
    Event_Resized();
    fishMenu_->hide();
    bingMenu_->hide();
    watMenu_->hide();
  }
  // Runs after either branch, and also when the state already matched.
  Event_Resized();
}

void LSQ_EQ_Plot_Window::closeEvent(QCloseEvent* event) {
  VellWindow::closeEvent(event);
  // Reports the closing to the list only if the base class accepted it, and only once, since
  // goneReported_ stays set after the first report.
  if (!event->isAccepted() || goneReported_) return;
  goneReported_ = true;
  if (myListWindow) myListWindow->windowGone("LSQEQarea");
}

// ---- Loading the fits ----

void LSQ_EQ_Plot_Window::fitPointControls(long long n) {
  // The shared helper makes each new control as an LSQEQPlotPoint numbered with its fit.
  EQPointsWindow::fitPointControls(pointControls, std::size_t(n),
                                   [this](int k) { return new LSQEQPlotPoint(this, k); });
}

bool LSQ_EQ_Plot_Window::LoadEQData(const LSQArray& fits, LSQListWindow& list) {
  myListWindow = &list;
  // Caps the count at the list's stated number and at the fits actually stored, slot 0 of Measure
  // being unused, and never goes below 0. Example: number 12 with 10 fits stored (size 11) plots
  // 10.
  const long long n = std::max(0LL, std::min<long long>(fits.number, fits.Measure.size() - 1));
  fitPointControls(n);
  numPoints = n;
  // The canvas arrays have to be sized before the loops below write their slots 1 to n.
  EQareaPlot()->sizePointArrays(std::size_t(n));
  resetColors();
  const QColor hilite = QApplication::palette().color(QPalette::Highlight);
  plot_->Graph_Title = list.title();
  setTitle(list.title());

  const VellPrefs& prefs = globalPrefs();
  EQCanvas& c = *plot_;
  EQPlotSizes::use(c, prefs, EQPlotSizes::Use::Screen);
  // Counted so the planes pop-up shows only when at least one fit is a plane.
  numPlanes = 0;
  for (long long k = 1; k <= n; ++k) {
    const LSQStep* f = fits.Measure[std::size_t(k)].get();
    LSQEQPlotPoint* p = pointControls[std::size_t(k)].data();
    // A missing fit or control is skipped, and its slots keep whatever sizePointArrays left there.
    if (!f || !p) continue;
    c.pt_vis[std::size_t(k)] = f->On;
    p->SumText = fromBytes(FitPlot::summaryText(*f));
    c.PlotType[std::size_t(k)] = FitPlot::plotType(f->FitType);
    if (FitPlot::isPlane(f->FitType)) ++numPlanes;
    c.pointLabel[std::size_t(k)] = p->SumText;
    p->setVisible(f->On != 0);
    p->SelectState = f->On;
    p->SetColors(hilite, c.ColorLHSelect, c.ColorLHVis);
  }
  // Symbols come from the list, so this loop also stops at the list's own count of fits.
  for (long long k = 1; k <= n && k <= list.numLSQ(); ++k) {
    const long long symbol = list.LSQmeasure().fit(k).symbol;
    c.shape[std::size_t(k)] = symbol;
    if (LSQEQPlotPoint* p = pointControls[std::size_t(k)].data()) p->shape = symbol;
  }

  // Hidden while its arrays and frame are rewritten, and shown again after the panel text is
  // refreshed.
  plot_->hide();
  c.Lines = false;
  {
    // Every load ends in geographic coordinates, projected here whether or not the pop-up
    // changes (Qt reports no change when it already shows "Geographic").
    const QSignalBlocker quiet(frames_);
    frames_->setCurrentIndex(FitPlot::kGeographic);
  }
  loadGeo();
  c.DataChanged();
  // The panel's lines follow the frame; the means themselves wait for the next run of changes.
  StatisticText();
  plot_->show();
  planes_->setVisible(numPlanes > 0);
  // A hidden fit's control is no longer under the pointer.
  leaveHiddenPoint();
  return true;
}

// Appends one fit as number numPoints + 1, projected in the frame the pop-up shows now, whereas
// LoadEQData always goes back to geographic. A null fit adds nothing.
void LSQ_EQ_Plot_Window::addRow(const std::shared_ptr<LSQStep>& fit) {
  if (!fit) return;
  const QColor hilite = QApplication::palette().color(QPalette::Highlight);
  plot_->hide();
  const long long m = numPoints + 1;
  fitPointControls(m);
  LSQEQPlotPoint* p = pointControls[std::size_t(m)].data();
  p->SumText = fromBytes(FitPlot::summaryText(*fit));

  EQCanvas& c = *plot_;
  const int frame = frames_->currentIndex() == FitPlot::kTiltCorrected ? FitPlot::kTiltCorrected
                                                                       : FitPlot::kGeographic;
  // numPoints grows before the arrays are sized, so slot m exists for the writes below.
  numPoints = m;
  EQareaPlot()->sizePointArrays(std::size_t(m));
  const std::size_t i = std::size_t(m);
  const LevelPlot::Position at = FitPlot::positionOf(*fit, frame);
  c.xd_Data[i] = at.x;
  c.yd_Data[i] = at.y;
  c.lowerHemData[i] = at.lower;
  c.pointLabel[i] = p->SumText;
  c.pt_vis[i] = fit->On;
  const std::int64_t shape = FitPlot::shapeOnAdd(fit->FitType);
  p->shape = shape;
  c.shape[i] = shape;
  c.PlotType[i] = FitPlot::plotType(fit->FitType);
  // Only planes get arc limits, and adding one shows the planes pop-up even if LoadEQData hid it.
  if (FitPlot::isPlane(fit->FitType)) {
    const FitPlot::ArcLimits limits = FitPlot::arcLimitsOf(*fit, frame);
    c.ArcStart[i] = limits.start;
    c.ArcStop[i] = limits.stop;
    planes_->show();
  }
  p->setVisible(fit->On != 0);
  p->SelectState = fit->On;
  p->SetColors(hilite, c.ColorLHSelect, c.ColorLHVis);
  // A fixed 3 pixels before the point: the control keeps its design size until the next
  // layout of the plot sizes it.
  const QPoint canvasAt = plot_->pos();
  p->move(controlPlace(c.XS(c.xd_Data[i]) + canvasAt.x() - 3) - canvasAt.x(),
          controlPlace(c.YS(c.yd_Data[i]) + canvasAt.y() - 3) - canvasAt.y());
  // Colours follow the hemisphere the fit projected into.
  p->ColorVisible = at.lower ? c.ColorLHVis : c.ColorUHVis;
  p->ColorSelected = at.lower ? c.ColorLHSelect : c.ColorUHSelect;
  plot_->show();
}

// ---- The coordinate frame ----

void LSQ_EQ_Plot_Window::loadFrame(int frame) {
  // Projects fits 1 to the smaller of numPoints and the list's count, also stopping at the canvas
  // array size; with no list nothing is projected, but the caption still changes. Planes take
  // their arc limits from foldArcLimits here, whereas addRow uses arcLimitsOf.
  EQCanvas& c = *plot_;
  const long long last = myListWindow ? std::min(numPoints, myListWindow->numLSQ()) : 0;
  for (long long k = 1; k <= last && std::size_t(k) < c.xd_Data.size(); ++k) {
    LSQStep& fit = myListWindow->LSQmeasure().fit(k);
    const std::size_t i = std::size_t(k);
    const LevelPlot::Position at = FitPlot::positionOf(fit, frame);
    c.xd_Data[i] = at.x;
    c.yd_Data[i] = at.y;
    c.lowerHemData[i] = at.lower;
    if (FitPlot::isPlane(fit.FitType)) {
      const FitPlot::ArcLimits limits = FitPlot::foldArcLimits(fit, frame);
      c.ArcStart[i] = limits.start;
      c.ArcStop[i] = limits.stop;
    }
  }
  c.ViewLine = QString::fromStdString(LevelPlot::caption(frame));
}

void LSQ_EQ_Plot_Window::loadGeo() {
  loadFrame(FitPlot::kGeographic);
}

void LSQ_EQ_Plot_Window::loadStrat() {
  loadFrame(FitPlot::kTiltCorrected);
}

void LSQ_EQ_Plot_Window::PopupMenu2_Change() {
  // Any row but the geographic one counts as tilt-corrected, including -1 for an empty pop-up.
  if (frames_->currentIndex() == FitPlot::kGeographic)
    loadGeo();
  else
    loadStrat();
  plot_->DataChanged();
  // After the projection, so the text lines show the means in the new frame.
  StatisticText();
}

void LSQ_EQ_Plot_Window::PlanesPopupMenu_Change() {
  // The second row draws the lower halves (style 2), the third the upper ones (style 1).
  static constexpr std::int64_t kStyles[] = {0, 2, 1, 3, 4};
  const int row = planes_->currentIndex();
  // A row outside the table, such as -1, keeps the current style but still repaints; e.g. row 3
  // gives style 3, "Plot Whole Plane".
  if (row >= 0 && row < int(std::size(kStyles))) plot_->PlotPlanesStyle = kStyles[row];
  plot_->update();
}

// ---- Fit states ----

void LSQ_EQ_Plot_Window::changeStepSel(long long fit, long long state) {
  // Called by the list for each fit it changes; fit numbers outside 1 to numPoints are ignored.
  // The canvas array and the controls are checked separately, since they can differ in size. No
  // repaint here: finishChangingSelect does that once for the whole run.
  if (fit < 1 || fit > numPoints) return;
  const std::size_t i = std::size_t(fit);
  if (i < plot_->pt_vis.size()) plot_->pt_vis[i] = state;
  LSQEQPlotPoint* p = i < pointControls.size() ? pointControls[i].data() : nullptr;
  if (p) setPointState(p, state);
}

void LSQ_EQ_Plot_Window::finishChangingSelect() {
  // Redraws once for the whole run of changes, then recomputes only the means that are shown.
  plot_->DataChanged();
  if (fishMean) updateFisher();
  if (bingMean) updateBingham();
  if (watMean) updateWatson();
}

// ---- Colours and sizes ----

void LSQ_EQ_Plot_Window::resetColors() {
  const VellPrefs& prefs = globalPrefs();
  EQCanvas& c = *plot_;
  // Colours and sizes come from the preferences again, and the list's symbols are applied again
  // over whatever sizes were set.
  takePlotColours(prefs);
  EQPlotSizes::use(c, prefs, EQPlotSizes::Use::Screen);
  const long long last = myListWindow ? std::min(numPoints, myListWindow->numLSQ()) : 0;
  for (long long k = 1; k <= last && std::size_t(k) < c.shape.size(); ++k) {
    const long long symbol = myListWindow->LSQmeasure().fit(k).symbol;
    c.shape[std::size_t(k)] = symbol;
    if (LSQEQPlotPoint* p = PlotPointHere(int(k))) p->shape = symbol;
  }
  update();
  plot_->update();
}

// ---- The canvas ----

void LSQ_EQ_Plot_Window::EQareaPlot_Resize() {
  EQCanvas& c = *plot_;
  const std::int64_t s = c.StandardSymbolSize;
  // n is bounded by the shortest array, so no index runs past any of them; the loop starts at 1 to
  // leave the template out.
  const std::size_t n = std::min({std::size_t(numPoints) + 1, c.xd_Data.size(), c.yd_Data.size(),
                                  c.lowerHemData.size(), pointControls.size()});
  for (std::size_t i = 1; i < n; ++i) {
    LSQEQPlotPoint* p = pointControls[i].data();
    if (!p) continue;
    // An s-by-s square centred on its fit.
    centrePoint(*p, i, s, s);
    wearHemisphereColours(*p, i);
  }
  repaintPoints();
}

// ---- The point controls ----

bool LSQ_EQ_Plot_Window::pointClicked(int k, long long next) {
  // A next state of 0 is refused without telling the list.
  if (next == 0) return false;
  // The list owns the state: it tells this window back, fit and run.
  if (myListWindow) myListWindow->changeState(k, next, true);
  return true;
}

void LSQ_EQ_Plot_Window::pointDoubleClicked(WindowPlotPoint* point) {
  // The list finds and shows where the fit at this point came from.
  if (myListWindow) myListWindow->showSourceOfFit(point->index());
}

void LSQ_EQ_Plot_Window::Timer1_Action() {
  // Compares the canvas's ZoomKey name, ignoring case, with Shift, Option or Command and shows the
  // magnifier while that modifier is down. Qt reports the macOS Command key as ControlModifier.
  // Any other ZoomKey name never shows the magnifier.
  const Qt::KeyboardModifiers keys = theModifierKeys().now();
  const QString& zoomKey = plot_->ZoomKey;
  const bool held =
      (zoomKey.compare("Shift", Qt::CaseInsensitive) == 0 && (keys & Qt::ShiftModifier)) ||
      (zoomKey.compare("Option", Qt::CaseInsensitive) == 0 && (keys & Qt::AltModifier)) ||
      (zoomKey.compare("Command", Qt::CaseInsensitive) == 0 && (keys & Qt::ControlModifier));
  if (held)
    plot_->setCursor(AppResources::MagGlasscursor());
  else
    plot_->setCursor(Qt::ArrowCursor);
}

// ---- Menu commands ----

bool LSQ_EQ_Plot_Window::_FileQuit_Action() {
  // Quitting from this window hides the list window rather than closing anything here.
  if (myListWindow) myListWindow->hide();
  return false;
}

bool LSQ_EQ_Plot_Window::_SampleHideUnselected_Action() {
  if (myListWindow) myListWindow->hideUnselected();
  return false;
}

bool LSQ_EQ_Plot_Window::_SampleShowAll_Action() {
  if (myListWindow) myListWindow->showAll();
  return false;
}

bool LSQ_EQ_Plot_Window::_WindowLSQList_Action() {
  if (myListWindow) {
    myListWindow->showInFront();
  }
  return true;
}

bool LSQ_EQ_Plot_Window::_WindowList_Action() {
  // The general window list command does the same as the fit-list command.
  _WindowLSQList_Action();
  return false;
}

bool LSQ_EQ_Plot_Window::_WindowLSQStrat_Action() {
  if (myListWindow) myListWindow->openLSQStratWindow();
  return true;
}

void LSQ_EQ_Plot_Window::Event_EnableMenuItems() {
  // Commands that need only fits are always enabled while this window is in front.
  for (QAction* item :
       {MenuItems::EditCopy(), MenuItems::FileSaveAs(), MenuItems::FilePrint(),
        MenuItems::SampleLSQFit(), MenuItems::SampleShowAll(), MenuItems::SampleHideUnselected(),
        MenuItems::WindowLSQList(), MenuItems::WindowList(), MenuItems::StatisticsFisher(),
        MenuItems::StatisticsBingham(), MenuItems::StatisticsWatson()})
    item->setEnabled(true);
  // The stratigraphic window is offered once fit lists can make one.
  MenuItems::WindowLSQStrat()->setEnabled(bool(LSQStratHooks::maker()));
  // The report needs a mean to report.
  MenuItems::StatisticsDetailWindow()->setEnabled(fishMean || bingMean || watMean);
  // The marks follow which means exist, so they stay right however a mean was switched on or off.
  setMark(MenuItems::StatisticsFisher(), bool(fishMean));
  setMark(MenuItems::StatisticsBingham(), bool(bingMean));
  setMark(MenuItems::StatisticsWatson(), bool(watMean));
  // The deviation is about the Fisher mean; its mark is this window's.
  MenuItems::StatisticsplotCSD()->setEnabled(bool(fishMean));
  setMark(MenuItems::StatisticsplotCSD(), CSDshown);
  MenuItems::StatisticsReversalTest()->setEnabled(true);
  MenuItems::WindowLocalityList()->setEnabled(true);
  // The dipole needs the site's latitude.
  if (dipoleDrawable())
    offerDipole();
  else
    MenuItems::PDF()->setEnabled(false);
}

void LSQ_EQ_Plot_Window::addPlottingMeans(PlottingMeansList* list) {
  // Held as QPointer, so an entry turns null when its list window is destroyed; drawOverlays and
  // printPage skip such entries.
  MeansWindows.emplace_back(list);
}

void LSQ_EQ_Plot_Window::removePlottingMeans(PlottingMeansList* list) {
  // Erases every entry equal to the pointer, duplicates included.
  std::erase_if(MeansWindows, [list](const QPointer<PlottingMeansList>& p) { return p == list; });
}

// ---- Means ----

namespace {

const FitList& fitsOf(const QPointer<LSQListWindow>& list) {
  static const FitList none;
  // With the list window gone, the means are computed over an empty fit list.
  return list ? list->LSQmeasure() : none;
}

// The site's position as it stands now: the list took it when it was read, and the site may
// have been edited since.
void takeSitePosition(meanDirection& mean, const SiteWindow* site) {
  if (!site) return;
  mean.latitude = site->site().latitude;
  mean.longitude = site->site().longitude;
}

}  // namespace

// The Fisher pop-up's row goes straight to the calculation as its kind; any error text is shown
// after the panel has been refreshed.
void LSQ_EQ_Plot_Window::updateFisher() {
  std::string error;
  meanDirection mean =
      FitPlotMeans::fisherMean(fitsOf(myListWindow), fishMenu_->currentIndex(), &error);
  showMean(fishMean, std::move(mean), error);
}

void LSQ_EQ_Plot_Window::updateBingham() {
  std::string error;
  meanDirection mean = FitPlotMeans::binghamMean(fitsOf(myListWindow), BinghamLineOrPlane, &error);
  showMean(bingMean, std::move(mean), error);
}

void LSQ_EQ_Plot_Window::updateWatson() {
  // The non-parametric calculation reports no error text, so an empty one is passed on.
  showMean(watMean, FitPlotMeans::nonParametricMean(fitsOf(myListWindow), WatsonLineOrPlane), {});
}

void LSQ_EQ_Plot_Window::showMean(std::shared_ptr<meanDirection>& slot, meanDirection mean,
                                  const std::string& error) {
  // The new mean is built apart and then swapped into the slot. Its site position is replaced only
  // when a site window exists; otherwise the calculation's position stays.
  auto shown = std::make_shared<meanDirection>(std::move(mean));
  takeSitePosition(*shown, siteWindow());
  slot = std::move(shown);
  plot_->update();
  StatisticText();
  // The error appears after the repaint and the panel refresh.
  if (!error.empty()) thePrompter().message(error);
}

void LSQ_EQ_Plot_Window::FisherStatMenu_Change() {
  updateFisher();
}

void LSQ_EQ_Plot_Window::BingStatMenu_Change() {
  // Kept as a member, so later recalculations, such as those from finishChangingSelect, use the
  // same kind.
  BinghamLineOrPlane = FitPlotMeans::eigenKind(bingMenu_->currentIndex());
  updateBingham();
}

void LSQ_EQ_Plot_Window::WatStatMenu_Change() {
  WatsonLineOrPlane = FitPlotMeans::eigenKind(watMenu_->currentIndex());
  updateWatson();
}

// ---- The statistics panel ----

void LSQ_EQ_Plot_Window::StatisticText() {
  // Stacks the shown blocks in Fisher, Bingham, non-parametric order and sizes the panel to fit
  // them. Example with Fisher and non-parametric: the Fisher pop-up at 0 and its line at 24, the
  // non-parametric pop-up at 35 and its line at 55, panel 70 high.
  const CoordinateFrame frame = frames_->currentIndex() == FitPlot::kTiltCorrected
                                    ? CoordinateFrame::TiltCorrected
                                    : CoordinateFrame::Geographic;
  // Tops within the panel; a control of the window lying over the panel is placed as much
  // below the panel's top.
  auto placeAt = [this](QWidget* w, int top) {
    // Children of the panel take the top as given; window children are offset by the panel's own
    // y, e.g. 26 + 24 = 50 for the Fisher line.
    w->move(w->x(), w->parentWidget() == panel_ ? top : panel_->y() + top);
  };
  int offset = 0;
  struct Block {
    const std::shared_ptr<meanDirection>& mean;
    StatisticsPanelText::Statistic statistic;
    QComboBox* menu;
    QLabel* text;
    int textGap;  // between the bottom of the pop-up and the line
  } blocks[] = {
      {fishMean, StatisticsPanelText::Statistic::Fisher, fishMenu_, fishText_, 4},
      {bingMean, StatisticsPanelText::Statistic::Bingham, bingMenu_, bingText_, 0},
      {watMean, StatisticsPanelText::Statistic::NonParametric, watMenu_, watText_, 0},
  };
  for (const Block& b : blocks) {
    // A block without a mean is hidden and takes no height.
    if (!b.mean) {
      b.menu->hide();
      b.text->hide();
      continue;
    }
    placeAt(b.menu, offset);
    offset += kMenuRow;
    placeAt(b.text, offset + b.textGap);
    offset += kTextRow;
    b.text->setText(
        QString::fromLatin1(StatisticsPanelText::StatisticText(b.statistic, *b.mean, frame)));
    // The text shows only while the panel is open, though it is updated either way.
    b.text->setVisible(!panel_->isHidden());
    // Over the next block's pop-up, whose top edge its lowest pixels may reach.
    b.text->raise();
  }
  const int h = panel_->height();
  // While the panel is open and its height is about to change by more than 5 pixels, the plot's
  // top moves by the difference: going from 105 to 70 raises the plot 35 and grows it 35. A closed
  // panel needs no shift, since the plot already covers it.
  if (triangle_->isChecked() && std::abs(offset - h) > 5) {
    placePlot(plot_->y() - h + offset, plot_->height() + h - offset);
    Event_Resized();
  }
  panel_->resize(panel_->width(), offset);
}

// ---- Switching the statistics ----

bool LSQ_EQ_Plot_Window::_StatisticsFisher_Action() {
  // The angular standard deviation is drawn about the Fisher mean and goes with it.
  if (fishMean) CSDshown = false;
  // Turning Fisher off also turns off the deviation drawn about it.
  return switchStatistic(fishMean, fishMenu_, fishText_, &LSQ_EQ_Plot_Window::updateFisher);
}

bool LSQ_EQ_Plot_Window::_StatisticsBingham_Action() {
  return switchStatistic(bingMean, bingMenu_, bingText_, &LSQ_EQ_Plot_Window::updateBingham);
}

bool LSQ_EQ_Plot_Window::_StatisticsWatson_Action() {
  return switchStatistic(watMean, watMenu_, watText_, &LSQ_EQ_Plot_Window::updateWatson);
}

bool LSQ_EQ_Plot_Window::switchStatistic(std::shared_ptr<meanDirection>& mean, QComboBox* menu,
                                         QLabel* text, void (LSQ_EQ_Plot_Window::*update)()) {
  // A toggle. A present mean is dropped and its text cleared; if it was the last one, unchecking
  // the triangle closes the panel through toggled and the triangle is disabled, and otherwise the
  // remaining blocks are restacked.
  if (mean) {
    mean.reset();
    text->setText("");
    if (!fishMean && !bingMean && !watMean) {
      triangle_->setChecked(false);
      triangle_->setEnabled(false);
    } else {
      StatisticText();
    }
    plot_->update();
    return true;
  }
  (this->*update)();
  triangle_->setEnabled(true);
  if (triangle_->isChecked()) {
    menu->show();
    text->show();
  } else {
    triangle_->setChecked(true);
  }
  return true;
}

bool LSQ_EQ_Plot_Window::_StatisticsplotCSD_Action() {
  // Flips the mark; Event_EnableMenuItems offers the command only while a Fisher mean exists.
  CSDshown = !CSDshown;
  plot_->update();
  return true;
}

bool LSQ_EQ_Plot_Window::_SampleLSQFit_Action() {
  // Fitting is not offered from this window; the command only beeps.
  thePrompter().beep();
  return true;
}

void LSQ_EQ_Plot_Window::ShowStatisticsDetailWindow() {
  // The report is local to this call and runs modally, holding one entry per existing mean in
  // Fisher, Bingham, non-parametric order.
  StatisticsTextWindow report;
  for (const std::shared_ptr<meanDirection>& mean : {fishMean, bingMean, watMean})
    if (mean) report.AddStatistic(mean, myListWindow);
  const QString listTitle = myListWindow ? myListWindow->title() : QString();
  report.setWindowTitle(QString::fromStdString(StatisticsReport::title(listTitle.toStdString())));
  Modal::run(report);
  report.close();
}

bool LSQ_EQ_Plot_Window::_StatisticsDetailWindow_Action() {
  ShowStatisticsDetailWindow();
  return true;
}

bool LSQ_EQ_Plot_Window::_StatisticsReversalTest_Action() {
  const QString listTitle = myListWindow ? myListWindow->title() : title();
  // The reversal test gets the planes pop-up's row along with the fits; without a list it runs on
  // an empty fit list under this window's title.
  RevTestWindow::openReversalTest(fitsOf(myListWindow), planes_->currentIndex(), listTitle);
  return true;
}

// ---- Drawing the overlays ----

bool LSQ_EQ_Plot_Window::placeListedMean(meanDirection& mean) const {
  // Means other than poles pass through unchanged. A pole is turned into a direction in place, at
  // the site's present position, and is refused when there is no site window or either coordinate
  // is missing.
  if (QString::fromStdString(mean.type).compare("pole", Qt::CaseInsensitive) != 0) return true;
  // A pole gives a direction only at a known place.
  const SiteWindow* site = siteWindow();
  if (!site) return false;
  const Site& s = site->site();
  if (s.latitude == Site::kMissing || s.longitude == Site::kMissing) return false;
  MeanStats::DirectionFromVGP(mean, s.latitude, s.longitude);
  return true;
}

void LSQ_EQ_Plot_Window::drawOverlays(QPainter& g, bool picture) {
  EQCanvas& c = *plot_;
  // Later drawings paint over earlier ones: the Fisher circle and its plane points, the Bingham
  // and non-parametric ellipses, the dipole, the deviation, then the listed means.
  const CoordinateFrame frame = frames_->currentIndex() == FitPlot::kGeographic
                                    ? CoordinateFrame::Geographic
                                    : CoordinateFrame::TiltCorrected;
  if (fishMean) {
    const InFrame m = inFrame(*fishMean, frame);
    // A circle: both semi-axes are a95 and the turn is 0.
    c.drawEllipse(g, m.dec, m.inc, m.a95, m.a95, 0, c.ColorUHSelect, c.ColorLHSelect);
    // The points a combined mean took on its planes, as open squares.
    if (fishMean->type.find("Line+") != std::string::npos) {
      for (const LSQStep& p : fishMean->fishPlaneFitPoints) {
        const bool geo = frame == CoordinateFrame::Geographic;
        // Each stored plane-fit point is drawn in the shown frame.
        c.plotPointDecInc(g, geo ? p.geoDec : p.strDec, geo ? p.geoInc : p.strInc, 0, 2, false);
      }
    }
  }
  for (const std::shared_ptr<meanDirection>& mean : {bingMean, watMean}) {
    if (!mean) continue;
    const InFrame m = inFrame(*mean, frame);
    // These means have unequal semi-axes, so the ellipse takes a95_2, a95 and the azimuth.
    c.drawEllipse(g, m.dec, m.inc, m.a95_2, m.a95, m.azimuth, c.ColorUHSelect, c.ColorLHSelect);
  }
  if (pdfshown) plotPDF(g);
  if (CSDshown && fishMean) {
    // The deviation circle is drawn only when MeanStats::stdev reports success for the current
    // fits.
    if (MeanStats::stdev(*fishMean, fitsOf(myListWindow))) {
      const InFrame m = inFrame(*fishMean, frame);
      c.drawEllipse(g, m.dec, m.inc, m.stdev, m.stdev, 0, c.PDFuh, c.PDFlh);
    }
  }
  for (const QPointer<PlottingMeansList>& list : MeansWindows) {
    if (!list) continue;
    for (SelectedMean& listed : list->selectedMeans()) {
      meanDirection& mean = listed.mean;
      const bool pole = QString::fromStdString(mean.type).compare("pole", Qt::CaseInsensitive) == 0;
      if (!placeListedMean(mean)) continue;
      // Only a pole drawn into a picture brings up the notice about the site's position.
      if (pole && picture)
        thePrompter().message("plotting pole with current site's latitude and longitude");
      const QColor upper = toQColor(listed.style.upper);
      const QColor lower = toQColor(listed.style.lower);
      const InFrame m = inFrame(mean, frame);
      c.drawEllipse(g, m.dec, m.inc, m.a95_2, m.a95, m.azimuth, upper, lower);
      // The mean's symbol is drawn over its own confidence ellipse.
      c.plotPointDecInc(g, m.dec, m.inc, lower, upper, listed.style.symbol, true);
    }
  }
}

// ---- The present-day dipole ----

void LSQ_EQ_Plot_Window::plotPDF(QPainter& g) {
  // The dipole is drawn by the shared helper.
  drawDipole(g);
}

bool LSQ_EQ_Plot_Window::showsTiltCorrected() const {
  // Uses the same row test as loadFrame's callers.
  return frames_->currentIndex() == FitPlot::kTiltCorrected;
}

long long LSQ_EQ_Plot_Window::beddingSampleCount() const {
  const SiteWindow* site = siteWindow();
  // 0 when no site window is reachable through the list.
  return site ? site->site().numSamples : 0;
}

// ---- Copy, save and print ----

const VellPrefs& LSQ_EQ_Plot_Window::plotPrefs() const {
  return globalPrefs();
}

bool LSQ_EQ_Plot_Window::_FileSaveAs_Action() {
  // The dialog starts in the fit file's folder, or with an empty path when there is no list.
  savePicture(myListWindow ? myListWindow->myLSQfile.parent_path() : std::filesystem::path());
  return false;
}

bool LSQ_EQ_Plot_Window::printPage(QPainter& g, long long resolution) {
  // Switches the canvas to print sizes for PrintPicture and back to screen sizes straight after,
  // whatever it returns, so the screen view keeps its sizes.
  const VellPrefs& p = globalPrefs();
  EQCanvas& c = *plot_;
  // Each list's selected means once: the page counts them and writes their legend.
  std::vector<std::vector<SelectedMean>> listed;
  std::size_t count = 0;
  for (const QPointer<PlottingMeansList>& list : MeansWindows) {
    if (!list) continue;
    listed.push_back(list->selectedMeans());
    count += listed.back().size();
  }
  // The space reserved below the plot counts the Fisher and Bingham lines and one legend row per
  // listed mean, matching what is written below.
  const std::int64_t lines = FitPlotPage::extraLines(bool(fishMean), bool(bingMean), count);
  EQPlotSizes::use(c, p, EQPlotSizes::Use::Print);
  const bool printed = c.PrintPicture(g, resolution, lines);
  EQPlotSizes::use(c, globalPrefs(), EQPlotSizes::Use::Screen);

  using namespace PixelDrawing;
  const double A = textAscent(g);
  const double T = textHeight(g);
  const double H = double(PlotPaint::deviceHeight(g));
  // Baselines run down from here, one text height apart, in the order the lines are written.
  std::int64_t b = FitPlotPage::firstBaseline(H, A, T, lines);
  // The statistics lines keep the colour the canvas left set.
  if (fishMean) {
    drawString(g, fishText_->text(), 20, double(b));
    b = FitPlotPage::nextBaseline(b, T);
  }
  if (bingMean) {
    drawString(g, bingText_->text(), 20, double(b));
    b = FitPlotPage::nextBaseline(b, T);
  }
  const CoordinateFrame frame = frames_->currentIndex() == FitPlot::kGeographic
                                    ? CoordinateFrame::Geographic
                                    : CoordinateFrame::TiltCorrected;
  for (const std::vector<SelectedMean>& means : listed) {
    for (const SelectedMean& m : means) {
      // Each legend symbol takes the colour of the hemisphere its mean is drawn in, and the text
      // goes back to the tick colour.
      const bool lower = FitPlotPage::drawnLower(m.mean, frame);
      setForeColor(g, toQColor(lower ? m.style.lower : m.style.upper));
      const FitPlotPage::LegendMarks at =
          FitPlotPage::legendMarks(p.PointEQScreenSize, resolution, b);
      Utilities::drawSymbol(g, m.style.symbol, at.halfSize, true, at.symbolX, at.symbolY,
                            c.ColorTick);
      setForeColor(g, c.ColorTick);
      drawString(g, QString::fromLatin1(FitPlotPage::legendText(m.mean)), double(at.textX),
                 double(b));
      b = FitPlotPage::nextBaseline(b, T);
    }
  }
  // Gives back PrintPicture's result; the statistics lines and legend are drawn either way.
  return printed;
}
