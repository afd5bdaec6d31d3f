#include "windows/site/SiteEQareaWindow.h"

#include "app/AppPorts.h"
#include "app/AppResources.h"
#include "app/GlobalPrefs.h"
#include "app/MenuItems.h"
#include "app/SystemFont.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/EQCanvas.h"
#include "canvas/TickClock.h"
#include "formats/SiteLevels.h"
#include "plot/LevelPlot.h"
#include "windows/EQPlotSizes.h"
#include "windows/Latin1Text.h"
#include "windows/site/SiteEQareaPlotPoint.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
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

using Latin1Text::fromBytes;

}  // namespace

SiteEQareaWindow::SiteEQareaWindow(QWidget* parent) : EQPointsWindow(parent) {
  setTitle("Locality Equal Area Window");
  playIcon_ = QIcon(AppResources::playIcon());
  pauseIcon_ = QIcon(AppResources::PauseIcon());
  buildControls();
  AddMenuHandler("fileSaveAs", [this] { return _fileSaveAs_Action(); });
  openWindow(QSize(kWidth, kHeight), 64);
}

SiteEQareaWindow::~SiteEQareaWindow() = default;

void SiteEQareaWindow::buildControls() {
  buildCanvas(QRect(0, kPlotTop, 462, 316));
  template_ = new SiteEQareaPlotPoint(this, 0);

  scrollBar(Qt::Vertical, "vertScrollBar", 100, 20);
  scrollBar(Qt::Horizontal, "horScrollBar", 100, 20);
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

void SiteEQareaWindow::Event_EnableMenuItems() {
  MenuItems::EditCopy()->setEnabled(true);
  MenuItems::FilePrint()->setEnabled(true);
  MenuItems::FileSaveAs()->setEnabled(true);
  MenuItems::FileSaveAs()->setText("Save As...");
  MenuItems::WindowLocalityList()->setEnabled(true);
  // The dipole needs the site's latitude.
  if (dipoleDrawable()) offerDipole();
}

bool SiteEQareaWindow::Event_CancelClose(bool appQuitting) {
  (void)appQuitting;
  if (site_) site_->myLocalityEQWindow = nullptr;
  return false;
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
  EQPointsWindow::fitPointControls(pointControls, n,
                                   [this](int i) { return new SiteEQareaPlotPoint(this, i); });
  for (std::size_t i = 1; i <= n; ++i) {
    // A kept control starts the level as a new one would: drawn empty, visible, so that no
    // selection of the level shown before lingers on another specimen.
    SiteEQareaPlotPoint* p = pointControls[i].data();
    p->SelectState = 0;
    p->show();
  }
}

void SiteEQareaWindow::loadStep() {
  const LocDemagLevel* level = selectedLevel();
  if (!level) return;
  const std::size_t n = level->SampleSteps.empty() ? 0 : level->SampleSteps.size() - 1;
  EQCanvas& c = *plot_;
  EQareaPlot()->sizePointArrays(n);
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
  takePlotColours(prefs);
  c.labelSize = prefs.LabelEQSizeScreen;
  c.drawLabel = prefs.LabelEQScreen;

  if (double(c.StandardSymbolSize) != prefs.PointEQScreenSize) {
    c.StandardSymbolSize = LevelPlot::symbolSize(prefs.PointEQScreenSize);
    const std::int64_t s = c.StandardSymbolSize;
    const std::size_t last = std::min({pointControls.size(), c.xd_Data.size(), c.yd_Data.size()});
    for (std::size_t i = 1; i < last; ++i)
      if (SiteEQareaPlotPoint* p = pointControls[i].data()) centrePoint(*p, i, s, s);
  }
  update();
  plot_->update();
}

void SiteEQareaWindow::changeStepSelect(long long k, long long state) {
  EQCanvas& c = *plot_;
  if (k < 1 || std::size_t(k) >= c.pt_vis.size()) return;
  c.pt_vis[std::size_t(k)] = state;
  SiteEQareaPlotPoint* p =
      std::size_t(k) < pointControls.size() ? pointControls[std::size_t(k)].data() : nullptr;
  if (p) setPointState(p, state);
}

// ---- The present-day field marker ----

void SiteEQareaWindow::plotpdf(QPainter& g) {
  drawDipole(g);
}

bool SiteEQareaWindow::showsTiltCorrected() const {
  return frames_->currentIndex() == LevelPlot::kTiltCorrected;
}

// ---- The canvas ----

void SiteEQareaWindow::drawOverlays(QPainter& g, bool picture) {
  (void)picture;
  if (pdfshown) plotpdf(g);
}

void SiteEQareaWindow::EQareaPlot_Resize() {
  // While the animation runs the controls are hidden and stay where they are; the plotting
  // that ends it places them.
  if (playing) return;
  EQCanvas& c = *plot_;
  const std::size_t n =
      std::min({c.xd_Data.size(), c.yd_Data.size(), c.lowerHemData.size(), pointControls.size()});
  for (std::size_t i = 1; i < n; ++i) {
    SiteEQareaPlotPoint* p = pointControls[i].data();
    if (!p) continue;
    // Centred on its point: a 7 x 7 control begins 3 pixels to the left of and above it.
    centrePoint(*p, i, p->width(), p->height());
    wearHemisphereColours(*p, i);
  }
  repaintPoints();
}

// ---- The point controls ----

bool SiteEQareaWindow::pointClicked(int k, long long next) {
  changeStepSelect(k, next);
  return true;
}

void SiteEQareaWindow::pointDoubleClicked(WindowPlotPoint* point) {
  if (site_) site_->OpenSampleWindow(point->SumText);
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

const VellPrefs& SiteEQareaWindow::plotPrefs() const {
  return displayPrefs();
}

bool SiteEQareaWindow::printPage(QPainter& g, long long resolution) {
  EQPlotSizes::use(*plot_, displayPrefs(), EQPlotSizes::Use::Print);
  const bool printed = plot_->PrintPicture(g, resolution, 0);
  EQPlotSizes::use(*plot_, displayPrefs(), EQPlotSizes::Use::Screen);
  return printed;
}

bool SiteEQareaWindow::_fileSaveAs_Action() {
  return savePicture(site_ ? site_->site().siteFolder : std::filesystem::path());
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
    repaintPoints();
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
