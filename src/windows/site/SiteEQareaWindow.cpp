#include "windows/site/SiteEQareaWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/AppResources.h"
#include "app/GlobalPrefs.h"
#include "app/MenuItems.h"
#include "app/ModalRun.h"
#include "app/PrintPort.h"
#include "app/QtColors.h"
#include "app/SystemFont.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/EQCanvas.h"
#include "canvas/TickClock.h"
#include "formats/SiteLevels.h"
#include "plot/DipoleMarker.h"
#include "plot/LevelPlot.h"
#include "windows/EQPlotSizes.h"
#include "windows/Latin1Text.h"
#include "windows/PicturePathDialog.h"
#include "windows/site/SiteEQareaPlotPoint.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// The content area as laid out, and the distances that the anchored controls keep to its
// right and bottom edges.
constexpr int kWidth = 477;
constexpr int kHeight = 378;
constexpr int kPlotTop = 44;
constexpr int kBarWidth = 15;                               // the vertical bar at the right
constexpr int kPlotBottomGap = kHeight - (kPlotTop + 316);  // 18: the horizontal bar's row
constexpr int kVBarBottomGap = kHeight - (kPlotTop + 320);  // 14
constexpr int kHBarLeft = 130;
constexpr int kHBarRightGap = kWidth - (kHBarLeft + 332);  // 15
constexpr int kBottomRowGap = kHeight - 360;               // 18: bar and ID label tops

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(systemFont12(FontUnit::Points));
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  l->setGeometry(place);
  return l;
}

QComboBox* popup(QWidget* parent, const char* name, const QStringList& rows, const QRect& place) {
  auto* p = new QComboBox(parent);
  p->setObjectName(name);
  p->setFont(systemFont12(FontUnit::Points));
  p->addItems(rows);
  p->setCurrentIndex(0);
  p->setGeometry(place);
  return p;
}

void setTextColour(QLabel* l, const QColor& colour) {
  QPalette palette = l->palette();
  palette.setColor(QPalette::WindowText, colour);
  l->setPalette(palette);
}

// A control size from a point size of the preferences, and a control position, kept to what
// a widget can take.
int controlSize(std::int64_t size) {
  return int(std::clamp<std::int64_t>(size, 0, 32000));
}
int controlPlace(std::int64_t place) {
  constexpr std::int64_t lim = std::numeric_limits<int>::max() / 2;
  return int(std::clamp(place, -lim, lim));
}

using Latin1Text::forMessage;
using Latin1Text::fromBytes;

}  // namespace

SiteEQareaWindow::SiteEQareaWindow(QWidget* parent) : VellWindow(parent) {
  setTitle("Locality Equal Area Window");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  playIcon_ = QIcon(AppResources::playIcon());
  pauseIcon_ = QIcon(AppResources::PauseIcon());
  buildControls();

  AddMenuHandler("EditCopy", [this] { return _EditCopy_Action(); });
  AddMenuHandler("WindowLocalityList", [this] { return _WindowLocalityList_Action(); });
  AddMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
  AddMenuHandler("fileSaveAs", [this] { return _fileSaveAs_Action(); });
  AddMenuHandler("PDF", [this] { return _PDF_Action(); });

  content_->installEventFilter(this);
  content_->resize(kWidth, kHeight);
  layoutControls();
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(kWidth, kHeight + menuBar()->sizeHint().height());
  show();
  // The canvas opens as it is first shown; a window created hidden opens it here.
  plot_->Event_Open();
  Event_Open();
}

SiteEQareaWindow::~SiteEQareaWindow() = default;

void SiteEQareaWindow::buildControls() {
  content_ = new QWidget(this);
  setCentralWidget(content_);

  plot_ = new EQCanvas(content_);
  plot_->setObjectName("EQareaPlot");
  plot_->setFocusPolicy(Qt::NoFocus);
  plot_->setGeometry(0, kPlotTop, 462, 316);
  plot_->on.Open = [this] { EQareaPlot_Open(); };
  plot_->eqOn.Resize = [this] { EQareaPlot_Resize(); };
  plot_->on.Paint = [this](QPainter& g) { EQareaPlot_Paint(g); };
  plot_->eqOn.DrawExtra = [this](QPainter& g) { EQareaPlot_DrawExtra(g); };

  // The point controls lie on a layer that is never shown, so that thousands of them cost
  // the desktop nothing; the overlay above the plot draws them, and the canvas's mouse events,
  // the pointer followed with no button held, find the one under the pointer.
  pointLayer_ = new QWidget(plot_);
  pointLayer_->setObjectName("PointLayer");
  pointLayer_->hide();
  pointOverlay_ = new QWidget(plot_);
  pointOverlay_->setObjectName("PointOverlay");
  pointOverlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
  pointOverlay_->setGeometry(plot_->rect());
  pointOverlay_->installEventFilter(this);
  plot_->setMouseTracking(true);
  plot_->installEventFilter(this);

  template_ = new SiteEQareaPlotPoint(this, 0);

  vBar_ = new CanvasScrollBar(Qt::Vertical, content_);
  vBar_->setObjectName("vertScrollBar");
  hBar_ = new CanvasScrollBar(Qt::Horizontal, content_);
  hBar_->setObjectName("horScrollBar");
  for (CanvasScrollBar* bar : {vBar_, hBar_}) {
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setSingleStep(1);
    bar->setPageStep(20);
  }
  vBar_->setGeometry(462, kPlotTop, kBarWidth, 320);
  hBar_->setGeometry(kHBarLeft, 360, 332, 16);

  levels_ = popup(content_, "LevelPopupMenu", {"NRM"}, QRect(285, 1, 172, 20));
  frames_ = popup(content_, "CoordinatePopup", {"Geographic", "Tilt-Corrected", "Core"},
                  QRect(69, 1, 171, 20));
  count_ = label(content_, "NumberPtsText", "0 of 0 plotted", QRect(69, 23, 299, 20));
  idText_ = label(content_, "IDtext", "ID", QRect(0, 360, 130, 20));

  play_ = new QToolButton(content_);
  play_->setObjectName("PlayButton");
  play_->setFocusPolicy(Qt::NoFocus);
  play_->setIcon(playIcon_);
  play_->setIconSize(AppResources::playIcon().size());
  play_->setGeometry(7, 3, 40, 40);

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(kStepPeriod);
  timer_->setSingleShot(false);

  connect(levels_, &QComboBox::currentIndexChanged, this, [this] { LevelPopupMenu_Change(); });
  connect(frames_, &QComboBox::currentIndexChanged, this, [this] { CoordinatePopup_Change(); });
  connect(play_, &QToolButton::clicked, this, [this] { PlayButton_Action(); });
  connect(timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
  timer_->start();
}

void SiteEQareaWindow::layoutControls() {
  const int w = content_->width();
  const int h = content_->height();
  plot_->setGeometry(0, kPlotTop, w - kBarWidth, h - kPlotTop - kPlotBottomGap);
  vBar_->setGeometry(w - kBarWidth, kPlotTop, kBarWidth, h - kPlotTop - kVBarBottomGap);
  hBar_->setGeometry(kHBarLeft, h - kBottomRowGap, w - kHBarLeft - kHBarRightGap, 16);
  idText_->move(0, h - kBottomRowGap);
}

bool SiteEQareaWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::Resize) {
    layoutControls();
    Event_Resized();
  }
  if (watched == plot_) {
    if (event->type() == QEvent::Resize) {
      pointLayer_->setGeometry(plot_->rect());
      pointOverlay_->setGeometry(plot_->rect());
    } else if (pointerEvent(event)) {
      return true;
    }
  }
  if (watched == pointOverlay_ && event->type() == QEvent::Paint) {
    paintPoints(static_cast<QPaintEvent*>(event)->rect());
    return true;
  }
  return VellWindow::eventFilter(watched, event);
}

SiteEQareaPlotPoint* SiteEQareaWindow::PlotPointHere(int index) const {
  if (index == 0) return template_;
  if (index < 0 || std::size_t(index) >= pointControls.size()) return nullptr;
  return pointControls[std::size_t(index)].data();
}

// ---- Window events ----

void SiteEQareaWindow::Event_Open() {
  // The points of different specimens are never joined.
  plot_->Lines = false;
  DoubleClickTime = Utilities::getDoubleClickTime();
}

void SiteEQareaWindow::Event_Resized() {
  if (!plot_->isOpen()) return;
  if (plot_->unzoomed) {
    // An unzoomed canvas draws on the whole of its new size.
    plot_->scWidth = plot_->width();
    plot_->scHeight = plot_->height();
    plot_->scLeft = 0;
    plot_->scTop = 0;
  }
  plot_->Resize_Canvas();
  plot_->ResetScrollBars();
}

void SiteEQareaWindow::Event_EnableMenuItems() {
  MenuItems::EditCopy()->setEnabled(true);
  MenuItems::FilePrint()->setEnabled(true);
  MenuItems::FileSaveAs()->setEnabled(true);
  MenuItems::FileSaveAs()->setText("Save As...");
  MenuItems::WindowLocalityList()->setEnabled(true);
  // The dipole needs the site's latitude.
  if (!site_ || site_->site().latitude == Site::kMissing) return;
  MenuItems::PDF()->setText(pdfshown ? "Hide Axial Dipole" : "Show Axial Dipole");
  MenuItems::PDF()->setEnabled(true);
}

bool SiteEQareaWindow::Event_CancelClose(bool appQuitting) {
  (void)appQuitting;
  if (site_) site_->myLocalityEQWindow = nullptr;
  return false;
}

bool SiteEQareaWindow::_WindowLocalityList_Action() {
  if (site_) {
    site_->showInFront();
  }
  return true;
}

// ---- Loading the site ----

bool SiteEQareaWindow::LoadSite(SiteWindow* site) {
  if (!site) return false;
  SiteLevels::Collection collected = SiteLevels::LoadSite(site->site(), theIoPorts());
  Steps = std::move(collected.Steps);
  numSamples = collected.numSamples;
  {
    // One plotting, below, for the first level: none while the rows go in.
    const QSignalBlocker quiet(levels_);
    levels_->clear();
    for (std::size_t i = 1; i < Steps.size(); ++i) levels_->addItem(fromBytes(Steps[i].ID));
    levels_->setCurrentIndex(levels_->count() > 0 ? 0 : -1);
  }
  plot_->hide();
  setTitle(site->localityName() + " Locality Equal Area Plot");
  site_ = site;
  resetColors();
  loadStep();
  plot_->show();
  return true;
}

// ---- Plotting a level ----

const LocDemagLevel* SiteEQareaWindow::selectedLevel() const {
  const int r = levels_->currentIndex();
  if (r < 0 || std::size_t(r) + 1 >= Steps.size()) return nullptr;
  return &Steps[std::size_t(r) + 1];
}

void SiteEQareaWindow::fitPointControls(std::size_t n) {
  for (std::size_t i = n + 1; i < pointControls.size(); ++i) {
    if (SiteEQareaPlotPoint* p = pointControls[i].data()) {
      p->hide();
      p->deleteLater();
    }
  }
  pointControls.resize(n + 1);
  for (std::size_t i = 1; i <= n; ++i) {
    SiteEQareaPlotPoint* p = pointControls[i].data();
    if (!p) {
      pointControls[i] = new SiteEQareaPlotPoint(this, int(i));
    } else {
      // A kept control starts the level as a new one would: drawn empty, visible, so that
      // no selection of the level shown before lingers on another specimen.
      p->SelectState = 0;
      p->show();
    }
  }
  pointOverlay_->update();
  leaveHiddenPoint();
}

void SiteEQareaWindow::loadStep() {
  const LocDemagLevel* level = selectedLevel();
  if (!level) return;
  const std::size_t n = level->SampleSteps.empty() ? 0 : level->SampleSteps.size() - 1;
  EQCanvas& c = *plot_;
  c.xd_Data.resize(n + 1);
  c.yd_Data.resize(n + 1);
  c.pt_vis.resize(n + 1);
  c.lowerHemData.resize(n + 1);
  c.shape.resize(n + 1);
  c.PlotType.resize(n + 1);
  c.ArcStart.resize(n + 1);
  c.ArcStop.resize(n + 1);
  c.pointLabel.resize(n + 1);
  if (!playing) fitPointControls(n);

  resetColors();
  const QColor hilite = QApplication::palette().color(QPalette::Highlight);
  switch (frames_->currentIndex()) {
    case LevelPlot::kGeographic:
      loadGeo();
      break;
    case LevelPlot::kTiltCorrected:
      loadStrat();
      break;
    case LevelPlot::kCore:
      loadCore();
      break;
    default:
      return;
  }
  if (site_) EQPlotSizes::use(c, site_->sitePrefs(), EQPlotSizes::Use::Screen);
  for (std::size_t i = 1; i <= n; ++i) {
    c.pt_vis[i] = 1;
    const demagStep* step = level->SampleSteps[i].get();
    const QString name = step ? fromBytes(step->text) : QString();
    // The labels follow every level, also while the animation runs.
    c.pointLabel[i] = name;
    if (playing) continue;
    if (SiteEQareaPlotPoint* p = pointControls[i].data()) {
      p->SumText = name;
      p->shape = 0;
      p->SetColors(hilite, c.ColorLHSelect, c.ColorLHVis);
    }
  }
  c.Resize_Canvas();
  count_->setText(QString::fromStdString(LevelPlot::countText((long long)n, numSamples)));
}

void SiteEQareaWindow::loadFrame(int frame) {
  const LocDemagLevel* level = selectedLevel();
  if (!level) return;
  EQCanvas& c = *plot_;
  const std::size_t n = std::min(
      {level->SampleSteps.size(), c.xd_Data.size(), c.yd_Data.size(), c.lowerHemData.size()});
  for (std::size_t i = 1; i < n; ++i) {
    const demagStep* step = level->SampleSteps[i].get();
    if (!step) continue;
    const std::optional<LevelPlot::Direction> d = LevelPlot::directionOf(*step, frame);
    if (!d) return;
    const LevelPlot::Position p = LevelPlot::positionOf(*d);
    c.xd_Data[i] = p.x;
    c.yd_Data[i] = p.y;
    c.lowerHemData[i] = p.lower;
  }
  c.ViewLine = QString::fromStdString(LevelPlot::caption(frame));
}

void SiteEQareaWindow::loadGeo() {
  loadFrame(LevelPlot::kGeographic);
}

void SiteEQareaWindow::loadStrat() {
  loadFrame(LevelPlot::kTiltCorrected);
}

void SiteEQareaWindow::loadCore() {
  loadFrame(LevelPlot::kCore);
}

void SiteEQareaWindow::resetColors() {
  if (!site_) return;
  const VellPrefs& prefs = site_->sitePrefs();
  EQCanvas& c = *plot_;
  c.ColorUHVis = toQColor(prefs.UHVisColor);
  c.ColorUHSelect = toQColor(prefs.UHSelColor);
  c.ColorLHVis = toQColor(prefs.LHVisColor);
  c.ColorLHSelect = toQColor(prefs.LHSelColor);
  c.ColorBack = toQColor(prefs.EQBackColor);
  c.ColorTick = toQColor(prefs.EQTickColor);
  c.ColorCirc = toQColor(prefs.EQCircColor);
  c.ColorUHLine = toQColor(prefs.EQUHLineColor);
  c.ColorLHLine = toQColor(prefs.EQLHLineColor);
  c.labelSize = prefs.LabelEQSizeScreen;
  c.drawLabel = prefs.LabelEQScreen;

  if (double(c.StandardSymbolSize) != prefs.PointEQScreenSize) {
    c.StandardSymbolSize = LevelPlot::symbolSize(prefs.PointEQScreenSize);
    const std::int64_t s = c.StandardSymbolSize;
    const QPoint at = plot_->pos();
    const std::size_t last = std::min({pointControls.size(), c.xd_Data.size(), c.yd_Data.size()});
    for (std::size_t i = 1; i < last; ++i) {
      SiteEQareaPlotPoint* p = pointControls[i].data();
      if (!p) continue;
      // An s-by-s square centred on its point; the controls lie on the canvas.
      const std::int64_t left = LevelPlot::overlayEdge(c.XS(c.xd_Data[i]), at.x(), s) - at.x();
      const std::int64_t top = LevelPlot::overlayEdge(c.YS(c.yd_Data[i]), at.y(), s) - at.y();
      p->setGeometry(controlPlace(left), controlPlace(top), controlSize(s), controlSize(s));
    }
  }

  c.PDFuh = toQColor(prefs.PDFuhcolor);
  c.PDFlh = toQColor(prefs.PDFlhcolor);
  c.psymbol = prefs.PDFsymbol;
  c.pTilt = prefs.PDFtilt;
  update();
  plot_->update();
}

void SiteEQareaWindow::changeStepSelect(long long k, long long state) {
  EQCanvas& c = *plot_;
  if (k < 1 || std::size_t(k) >= c.pt_vis.size()) return;
  c.pt_vis[std::size_t(k)] = state;
  SiteEQareaPlotPoint* p =
      std::size_t(k) < pointControls.size() ? pointControls[std::size_t(k)].data() : nullptr;
  if (!p) return;
  if (p->SelectState == 0 && state != 0) {
    p->show();
  } else if (p->SelectState != 0 && state == 0) {
    p->hide();
  }
  p->SelectState = state;
  repaintPoint(p);
  leaveHiddenPoint();
}

// ---- The present-day field marker ----

void SiteEQareaWindow::plotpdf(QPainter& g) {
  if (!site_) return;
  EQCanvas& c = *plot_;
  const Site& site = site_->site();
  const bool tiltView = c.pTilt && frames_->currentIndex() == LevelPlot::kTiltCorrected;
  DipoleMarker::Marker m =
      DipoleMarker::place({site.latitude, site.MeanStr, site.MeanDip, site.magdec}, tiltView);
  if (m.kind == DipoleMarker::Kind::NeedsMeanBedding) {
    if (painting_) {
      // Forming it reads the specimens, which may ask the user for a bedding: not inside a
      // paint. The marker waits for the repaint that follows.
      if (!beddingQueued_) {
        beddingQueued_ = true;
        QMetaObject::invokeMethod(
            this, [this] { formMeanBedding(); }, Qt::QueuedConnection);
      }
      return;
    }
    site_->meanstrikedip(numSamples);
    m = DipoleMarker::place({site.latitude, site.MeanStr, site.MeanDip, site.magdec}, tiltView);
  }
  switch (m.kind) {
    case DipoleMarker::Kind::Tilted:
      c.PDFvector = m.direction;
      [[fallthrough]];
    case DipoleMarker::Kind::Untilted:
      c.plotPointDecInc(g, m.declination, m.inclination, c.PDFlh, c.PDFuh, c.psymbol, true);
      return;
    case DipoleMarker::Kind::Unusable:
      if (!site.siteFile.empty() && !warnedUser) {
        // Set before the message, so that a repaint meanwhile does not warn again.
        warnedUser = true;
        c.pTilt = false;
        const std::string text =
            "Unable to find SiteWindow and samplefiles.  Cannot tilt-correct Present Day Field";
        if (painting_) {
          QMetaObject::invokeMethod(
              this, [text] { thePrompter().message(text); }, Qt::QueuedConnection);
        } else {
          thePrompter().message(text);
        }
      }
      return;
    case DipoleMarker::Kind::None:
    case DipoleMarker::Kind::NeedsMeanBedding:
      return;
  }
}

void SiteEQareaWindow::formMeanBedding() {
  beddingQueued_ = false;
  if (!site_ || !pdfshown) return;
  const Site& site = site_->site();
  if (!site.hasMeanBedding()) site_->meanstrikedip(numSamples);
  // Without a mean the next paint tries again; a repaint now would only loop.
  if (site.hasMeanBedding()) plot_->update();
}

// ---- The canvas ----

void SiteEQareaWindow::EQareaPlot_Open() {
  plot_->hScrollBar = hBar_;
  plot_->vScrollBar = vBar_;
  plot_->scHeight = plot_->height();
  plot_->scWidth = plot_->width();
}

void SiteEQareaWindow::EQareaPlot_Paint(QPainter& g) {
  if (!pdfshown) return;
  painting_ = true;
  plotpdf(g);
  painting_ = false;
}

void SiteEQareaWindow::EQareaPlot_DrawExtra(QPainter& g) {
  if (pdfshown) plotpdf(g);
}

void SiteEQareaWindow::EQareaPlot_Resize() {
  // While the animation runs the controls are hidden and stay where they are; the plotting
  // that ends it places them.
  if (playing) return;
  EQCanvas& c = *plot_;
  const QPoint at = plot_->pos();
  const std::size_t n =
      std::min({c.xd_Data.size(), c.yd_Data.size(), c.lowerHemData.size(), pointControls.size()});
  for (std::size_t i = 1; i < n; ++i) {
    SiteEQareaPlotPoint* p = pointControls[i].data();
    if (!p) continue;
    // Centred on its point: a 7 x 7 control begins 3 pixels to the left of and above it.
    const std::int64_t left =
        LevelPlot::overlayEdge(c.XS(c.xd_Data[i]), at.x(), p->width()) - at.x();
    const std::int64_t top =
        LevelPlot::overlayEdge(c.YS(c.yd_Data[i]), at.y(), p->height()) - at.y();
    p->move(controlPlace(left), controlPlace(top));
    if (c.lowerHemData[i]) {
      p->ColorVisible = c.ColorLHVis;
      p->ColorSelected = c.ColorLHSelect;
    } else {
      p->ColorVisible = c.ColorUHVis;
      p->ColorSelected = c.ColorUHSelect;
    }
  }
  pointOverlay_->update();
}

// ---- The point controls on the canvas ----

SiteEQareaPlotPoint* SiteEQareaWindow::pointAt(const QPoint& at) const {
  if (!plot_->rect().contains(at)) return nullptr;
  // The layer's children stand in their stacking order: the last made lies on top.
  const QObjectList& controls = pointLayer_->children();
  for (auto it = controls.crbegin(); it != controls.crend(); ++it) {
    auto* p = dynamic_cast<SiteEQareaPlotPoint*>(*it);
    if (p && !p->isHidden() && QRect(p->pos(), p->size()).contains(at)) return p;
  }
  return nullptr;
}

void SiteEQareaWindow::paintPoints(const QRect& dirty) {
  QPainter g(pointOverlay_);
  const qreal ratio = pointOverlay_->devicePixelRatioF();
  for (QObject* child : pointLayer_->children()) {
    auto* p = dynamic_cast<SiteEQareaPlotPoint*>(child);
    // A control in state 0 draws nothing.
    if (!p || p->isHidden() || p->SelectState == 0) continue;
    const QRect place(p->pos(), p->size());
    if (place.isEmpty() || !place.intersects(dirty)) continue;
    // Drawn on a device of its own size, as on a control of its own, and laid over the plot.
    QImage own(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    own.setDevicePixelRatio(ratio);
    own.fill(Qt::transparent);
    {
      QPainter pg(&own);
      p->Event_Paint(pg);
    }
    g.drawImage(place.topLeft(), own);
  }
}

bool SiteEQareaWindow::pointerEvent(QEvent* event) {
  // An event that a control handed on reaches the canvas as it would from a control.
  if (forwarding_) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      pointerAt_ = e->position().toPoint();
      if (pressed_) {
        sendToPoint(pressed_, *e);
        e->accept();
        return true;
      }
      // A drag that began on the canvas is the canvas's own.
      if (e->buttons() != Qt::NoButton) return false;
      setHovered(pointAt(*pointerAt_));
      // Without the point controls the canvas would not follow a pointer with no button held.
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      pointerAt_ = e->position().toPoint();
      if (!pressed_) {
        // The first button down chooses where the presses go until every button is up.
        if ((e->buttons() & ~e->button()) != Qt::NoButton) return false;
        SiteEQareaPlotPoint* hit = pointAt(*pointerAt_);
        if (!hit) return false;
        setHovered(hit);
        pressed_ = hit;
      }
      sendToPoint(pressed_, *e);
      e->accept();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      pointerAt_ = e->position().toPoint();
      if (!pressed_) {
        if (e->buttons() == Qt::NoButton) setHovered(pointAt(*pointerAt_));
        return false;
      }
      const QPointer<SiteEQareaPlotPoint> held = pressed_;
      if (e->buttons() == Qt::NoButton) pressed_ = nullptr;
      sendToPoint(held, *e);
      e->accept();
      // Entry and exit wait while a button is held, and catch up once the last is released.
      if (!pressed_) setHovered(pointerAt_ ? pointAt(*pointerAt_) : nullptr);
      return true;
    }
    case QEvent::Leave:
      pointerAt_.reset();
      if (!pressed_) setHovered(nullptr);
      return false;
    default:
      return false;
  }
}

void SiteEQareaWindow::sendToPoint(SiteEQareaPlotPoint* point, const QMouseEvent& event) {
  if (!point) return;
  const QPointF local = event.position() - QPointF(point->mapTo(plot_, QPoint(0, 0)));
  QMouseEvent handed(event.type(), local, event.scenePosition(), event.globalPosition(),
                     event.button(), event.buttons(), event.modifiers(), event.pointingDevice());
  handed.setTimestamp(event.timestamp());
  const QScopedValueRollback<bool> handing(forwarding_, true);
  QCoreApplication::sendEvent(point, &handed);
}

void SiteEQareaWindow::setHovered(SiteEQareaPlotPoint* point) {
  if (point == hovered_.data()) return;
  const QPointer<SiteEQareaPlotPoint> left = hovered_;
  hovered_ = point;
  if (left) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(left, &leave);
    if (left) repaintPoint(left);
  }
  if (point) {
    const QPoint at = point->mapTo(plot_, QPoint(0, 0));
    const QPointF local = pointerAt_ ? QPointF(*pointerAt_ - at) : QPointF();
    QEnterEvent enter(local, QPointF(point->mapTo(this, local.toPoint())),
                      QPointF(plot_->mapToGlobal(at + local.toPoint())));
    const QPointer<SiteEQareaPlotPoint> entered = point;
    QCoreApplication::sendEvent(point, &enter);
    if (entered) repaintPoint(entered);
  }
}

void SiteEQareaWindow::leaveHiddenPoint() {
  if (!hovered_ || !hovered_->isHidden() || pressed_) return;
  setHovered(pointerAt_ ? pointAt(*pointerAt_) : nullptr);
}

void SiteEQareaWindow::repaintPoint(const SiteEQareaPlotPoint* point) {
  pointOverlay_->update(QRect(point->mapTo(plot_, QPoint(0, 0)), point->size()));
}

// ---- The point controls ----

void SiteEQareaWindow::PlotPointHere_MouseEnter(SiteEQareaPlotPoint* point) {
  const int k = point->index();
  if (!point->visibleFlag()) return;
  const bool selected = k > 0 && std::size_t(k) < plot_->pt_vis.size() && plot_->pt_vis[k] == 2;
  setTextColour(idText_, selected ? QColor(255, 0, 0) : QColor(0, 0, 0));
  idText_->setText(point->SumText);
}

void SiteEQareaWindow::PlotPointHere_MouseExit(SiteEQareaPlotPoint* point) {
  (void)point;
  setTextColour(idText_, QColor(0, 0, 0));
  idText_->setText("");
}

bool SiteEQareaWindow::PlotPointHere_MouseDown(SiteEQareaPlotPoint* point, long long x,
                                               long long y) {
  (void)x;
  (void)y;
  const int k = point->index();
  // The template carries no point: a click on it does nothing.
  if (k < 1 || std::size_t(k) >= plot_->pt_vis.size()) return false;
  std::int64_t& state = plot_->pt_vis[std::size_t(k)];
  if (state == 2) {
    setTextColour(idText_, QColor(0, 0, 0));
    state = 1;
    changeStepSelect(k, 1);
  } else if (state == 1) {
    setTextColour(idText_, QColor(255, 0, 0));
    state = 2;
    changeStepSelect(k, 2);
  } else {
    changeStepSelect(k, 0);
  }
  return true;
}

void SiteEQareaWindow::PlotPointHere_MouseUp(SiteEQareaPlotPoint* point, long long x, long long y) {
  const long long t = theTickClock().Ticks();
  // Any two releases on points of this window close enough in time and place: the square of
  // 5 pixels each way, not a circle.
  if (t - lastUpTicks <= DoubleClickTime && std::llabs(x - lastUpX) <= 5 &&
      std::llabs(y - lastUpY) <= 5) {
    if (site_) site_->OpenSampleWindow(point->SumText);
  }
  lastUpTicks = t;
  lastUpX = x;
  lastUpY = y;
}

// ---- Copy, print, save and the dipole ----

const VellPrefs& SiteEQareaWindow::displayPrefs() const {
  if (site_) return site_->sitePrefs();
  if (Utilities::globalPrefs) return *Utilities::globalPrefs;
  static const VellPrefs defaults = [] {
    VellPrefs p;
    p.setDefault();
    return p;
  }();
  return defaults;
}

bool SiteEQareaWindow::_EditCopy_Action() {
  EQPlotSizes::copyPicture(*plot_, displayPrefs());
  return false;
}

bool SiteEQareaWindow::readyPrinter(QPrinter& printer) {
  // The dialogs belong to no window.
  if (App* app = App::instance()) return app->setUpPrinter(printer, nullptr);
  return thePrintPort().pageSetup(printer) && thePrintPort().printDialog(printer, nullptr);
}

bool SiteEQareaWindow::_FilePrint_Action() {
  QPrinter printer(QPrinter::HighResolution);
  if (!readyPrinter(printer)) return false;
  const int resolution = printer.resolution() > 0 ? printer.resolution() : 72;
  QPainter g;
  if (!g.begin(&printer)) return false;
  EQPlotSizes::use(*plot_, displayPrefs(), EQPlotSizes::Use::Print);
  const bool printed = plot_->PrintPicture(g, resolution, 0);
  g.end();
  EQPlotSizes::use(*plot_, displayPrefs(), EQPlotSizes::Use::Screen);
  return printed;
}

bool SiteEQareaWindow::_fileSaveAs_Action() {
  const std::optional<QString> chosen =
      PicturePathDialog::ask(this, site_ ? site_->site().siteFolder : std::filesystem::path());
  if (!chosen) return false;
  const QString path = *chosen;
  QString error;
  if (!plot_->SavePicture(path, error)) {
    thePrompter().message("Could not write " + forMessage(QFileInfo(path).fileName()) + ": " +
                          forMessage(error));
    return false;
  }
  return true;
}

bool SiteEQareaWindow::_PDF_Action() {
  pdfshown = !pdfshown;
  plot_->update();
  return true;
}

// ---- Stepping and animation ----

void SiteEQareaWindow::LevelPopupMenu_Change() {
  loadStep();
}

void SiteEQareaWindow::CoordinatePopup_Change() {
  loadStep();
}

void SiteEQareaWindow::PlayButton_Action() {
  if (!playing) {
    playing = true;
    play_->setIcon(pauseIcon_);
    // The level on show stays until the next tick.
    for (std::size_t k = 1; k < pointControls.size(); ++k)
      if (SiteEQareaPlotPoint* p = pointControls[k].data()) p->hide();
    // The pointer is on the button, on no control: no control is left here.
    pointOverlay_->update();
  } else {
    playing = false;
    play_->setIcon(playIcon_);
    for (std::size_t k = 1; k < pointControls.size(); ++k)
      if (SiteEQareaPlotPoint* p = pointControls[k].data()) p->show();
    loadStep();
  }
}

void SiteEQareaWindow::Timer1_Action() {
  if (!playing) return;
  const int a = levels_->currentIndex();
  const int n = levels_->count();
  if (a + 1 <= n - 1) {
    // The last level stays on show three times as long.
    if (a + 1 == n - 1) timer_->setInterval(kLastLevelPeriod);
    levels_->setCurrentIndex(a + 1);
  } else {
    timer_->setInterval(kStepPeriod);
    if (n > 0) levels_->setCurrentIndex(0);
  }
}
