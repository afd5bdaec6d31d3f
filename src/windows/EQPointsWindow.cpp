#include "windows/EQPointsWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/AskingWindow.h"
#include "app/MenuItems.h"
#include "app/PrintPort.h"
#include "app/QtColors.h"
#include "app/SystemFont.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/EQCanvas.h"
#include "canvas/TickClock.h"
#include "core/Site.h"
#include "core/VellPrefs.h"
#include "plot/DipoleMarker.h"
#include "plot/LevelPlot.h"
#include "windows/EQPlotSizes.h"
#include "windows/Latin1Text.h"
#include "windows/PicturePathDialog.h"
#include "windows/WindowPlotPoint.h"
#include "windows/site/SiteWindow.h"

#include <QComboBox>
#include <QCoreApplication>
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

#include <algorithm>
#include <cstdlib>
#include <limits>

EQPointsWindow::EQPointsWindow(QWidget* parent) : VellWindow(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  content_ = new QWidget(this);
  setCentralWidget(content_);
  AddMenuHandler("EditCopy", [this] { return _EditCopy_Action(); });
  AddMenuHandler("WindowLocalityList", [this] { return _WindowLocalityList_Action(); });
  AddMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
  AddMenuHandler("PDF", [this] { return _PDF_Action(); });
}

EQPointsWindow::~EQPointsWindow() = default;

// ---- Building ----

void EQPointsWindow::buildCanvas(const QRect& place) {
  plot_ = new EQCanvas(content_);
  plot_->setObjectName("EQareaPlot");
  plot_->setFocusPolicy(Qt::NoFocus);
  plot_->setGeometry(place);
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
}

CanvasScrollBar* EQPointsWindow::scrollBar(Qt::Orientation orientation, const char* name,
                                           int maximum, int pageStep) {
  auto* bar = new CanvasScrollBar(orientation, content_);
  bar->setObjectName(name);
  bar->setRange(0, maximum);
  bar->setValue(0);
  bar->setSingleStep(1);
  bar->setPageStep(pageStep);
  (orientation == Qt::Horizontal ? hBar_ : vBar_) = bar;
  return bar;
}

QComboBox* EQPointsWindow::popup(QWidget* parent, const char* name, const QStringList& rows,
                                 const QRect& place) {
  auto* p = new QComboBox(parent);
  p->setObjectName(name);
  p->setFont(systemFont12(FontUnit::Points));
  p->addItems(rows);
  p->setCurrentIndex(0);
  p->setGeometry(place);
  return p;
}

void EQPointsWindow::setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

void EQPointsWindow::openWindow(const QSize& design, int minimumSide) {
  content_->installEventFilter(this);
  content_->resize(design);
  layoutControls();
  setMinimumSize(minimumSide, minimumSide);
  setMaximumSize(32000, 32000);
  resize(design.width(), design.height() + menuBar()->sizeHint().height());
  show();
  // The canvas opens as it is first shown; a window created hidden opens it here.
  plot_->Event_Open();
  Event_Open();
}

bool EQPointsWindow::eventFilter(QObject* watched, QEvent* event) {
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

// ---- The canvas ----

void EQPointsWindow::EQareaPlot_Open() {
  plot_->hScrollBar = hBar_;
  plot_->vScrollBar = vBar_;
  plot_->scHeight = plot_->height();
  plot_->scWidth = plot_->width();
}

void EQPointsWindow::EQareaPlot_Paint(QPainter& g) {
  painting_ = true;
  drawOverlays(g, false);
  painting_ = false;
}

void EQPointsWindow::EQareaPlot_DrawExtra(QPainter& g) {
  drawOverlays(g, true);
}

void EQPointsWindow::Event_Resized() {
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

void EQPointsWindow::takePlotColours(const VellPrefs& prefs) {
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
  c.PDFuh = toQColor(prefs.PDFuhcolor);
  c.PDFlh = toQColor(prefs.PDFlhcolor);
  c.psymbol = prefs.PDFsymbol;
  c.pTilt = prefs.PDFtilt;
}

// ---- The present-day field marker ----

SiteWindow* EQPointsWindow::siteWindow() const {
  return qobject_cast<SiteWindow*>(mySiteWindow());
}

bool EQPointsWindow::dipoleDrawable() const {
  const SiteWindow* site = siteWindow();
  return site && site->site().latitude != Site::kMissing;
}

void EQPointsWindow::offerDipole() const {
  MenuItems::PDF()->setText(pdfshown ? "Hide Axial Dipole" : "Show Axial Dipole");
  MenuItems::PDF()->setEnabled(true);
}

void EQPointsWindow::drawDipole(QPainter& g) {
  SiteWindow* window = siteWindow();
  if (!window) return;
  EQCanvas& c = *plot_;
  const Site& site = window->site();
  const bool tiltView = c.pTilt && showsTiltCorrected();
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
    window->meanstrikedip(beddingSampleCount());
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
      dipoleUntiltable(*window);
      return;
    case DipoleMarker::Kind::None:
    case DipoleMarker::Kind::NeedsMeanBedding:
      return;
  }
}

void EQPointsWindow::dipoleUntiltable(const SiteWindow& window) {
  if (window.site().siteFile.empty() || warnedUser) return;
  // Set before the message, so that a repaint meanwhile does not warn again.
  warnedUser = true;
  plot_->pTilt = false;
  const auto warn = [this] {
    // This window's box, also when it paints behind others.
    const AskingWindow asking(this);
    thePrompter().message(
        "Unable to find SiteWindow and samplefiles.  Cannot tilt-correct Present Day Field");
  };
  // No modal box inside a paint: it waits for the paint to end.
  if (painting_)
    QMetaObject::invokeMethod(this, warn, Qt::QueuedConnection);
  else
    warn();
}

void EQPointsWindow::formMeanBedding() {
  beddingQueued_ = false;
  SiteWindow* window = siteWindow();
  if (!window || !pdfshown) return;
  const Site& site = window->site();
  if (!site.hasMeanBedding()) window->meanstrikedip(beddingSampleCount());
  // Without a mean the next paint tries again; a repaint now would only loop.
  if (site.hasMeanBedding()) plot_->update();
}

// ---- Copy, print, save and the dipole ----

bool EQPointsWindow::_EditCopy_Action() {
  EQPlotSizes::copyPicture(*plot_, plotPrefs());
  return false;
}

bool EQPointsWindow::readyPrinter(QPrinter& printer) {
  // The dialogs belong to no window.
  if (App* app = App::instance()) return app->setUpPrinter(printer, nullptr);
  return thePrintPort().pageSetup(printer) && thePrintPort().printDialog(printer, nullptr);
}

bool EQPointsWindow::_FilePrint_Action() {
  QPrinter printer(QPrinter::HighResolution);
  if (!readyPrinter(printer)) return false;
  const int resolution = printer.resolution() > 0 ? printer.resolution() : 72;
  QPainter g;
  if (!g.begin(&printer)) return false;
  const bool printed = printPage(g, resolution);
  g.end();
  return printed;
}

bool EQPointsWindow::savePicture(const std::filesystem::path& folder) {
  const std::optional<QString> chosen = PicturePathDialog::ask(this, folder);
  if (!chosen) return false;
  const QString path = *chosen;
  QString error;
  // The plot as the screen shows it, sizes included.
  if (!plot_->SavePicture(path, error)) {
    thePrompter().message("Could not write " + Latin1Text::forMessage(QFileInfo(path).fileName()) +
                          ": " + Latin1Text::forMessage(error));
    return false;
  }
  return true;
}

bool EQPointsWindow::_PDF_Action() {
  pdfshown = !pdfshown;
  plot_->update();
  return true;
}

bool EQPointsWindow::_WindowLocalityList_Action() {
  if (VellWindow* site = mySiteWindow()) {
    site->showInFront();
  }
  return true;
}

// ---- The point controls ----

int EQPointsWindow::controlSize(std::int64_t size) {
  return int(std::clamp<std::int64_t>(size, 0, 32000));
}

int EQPointsWindow::controlPlace(std::int64_t place) {
  constexpr std::int64_t lim = std::numeric_limits<int>::max() / 2;
  return int(std::clamp(place, -lim, lim));
}

void EQPointsWindow::closePointControl(WindowPlotPoint* point) {
  if (!point) return;
  point->hide();
  point->deleteLater();
}

void EQPointsWindow::setPointState(WindowPlotPoint* point, long long state) {
  if (point->SelectState == 0 && state != 0) {
    point->show();
  } else if (point->SelectState != 0 && state == 0) {
    point->hide();
  }
  point->SelectState = state;
  repaintPoint(point);
  leaveHiddenPoint();
}

void EQPointsWindow::centrePoint(WindowPlotPoint& point, std::size_t i, std::int64_t width,
                                 std::int64_t height) {
  const EQCanvas& c = *plot_;
  // The controls lie on the canvas; the edges are reckoned in the window, as they were laid out.
  const QPoint at = plot_->pos();
  const std::int64_t left = LevelPlot::overlayEdge(c.XS(c.xd_Data[i]), at.x(), width) - at.x();
  const std::int64_t top = LevelPlot::overlayEdge(c.YS(c.yd_Data[i]), at.y(), height) - at.y();
  point.setGeometry(controlPlace(left), controlPlace(top), controlSize(width), controlSize(height));
}

void EQPointsWindow::wearHemisphereColours(WindowPlotPoint& point, std::size_t i) {
  const EQCanvas& c = *plot_;
  point.ColorVisible = c.lowerHemData[i] ? c.ColorLHVis : c.ColorUHVis;
  point.ColorSelected = c.lowerHemData[i] ? c.ColorLHSelect : c.ColorUHSelect;
}

void EQPointsWindow::PlotPointHere_MouseEnter(WindowPlotPoint* point) {
  const int k = point->index();
  if (!point->visibleFlag()) return;
  const bool selected = k > 0 && std::size_t(k) < plot_->pt_vis.size() && plot_->pt_vis[k] == 2;
  setTextColour(idText_, selected ? QColor(255, 0, 0) : QColor(0, 0, 0));
  idText_->setText(point->SumText);
}

void EQPointsWindow::PlotPointHere_MouseExit(WindowPlotPoint* point) {
  (void)point;
  setTextColour(idText_, QColor(0, 0, 0));
  idText_->setText("");
}

bool EQPointsWindow::PlotPointHere_MouseDown(WindowPlotPoint* point, long long x, long long y) {
  (void)x;
  (void)y;
  const int k = point->index();
  // The template carries no point: a click on it does nothing.
  if (k < 1 || std::size_t(k) >= plot_->pt_vis.size()) return false;
  const std::int64_t state = plot_->pt_vis[std::size_t(k)];
  long long next = 0;
  if (state == 2) {
    next = 1;
    setTextColour(idText_, QColor(0, 0, 0));
  } else if (state == 1) {
    next = 2;
    setTextColour(idText_, QColor(255, 0, 0));
  }
  return pointClicked(k, next);
}

void EQPointsWindow::PlotPointHere_MouseUp(WindowPlotPoint* point, long long x, long long y) {
  const long long now = theTickClock().Ticks();
  // Any two releases on points of this window close enough in time and place: the square of
  // 5 pixels each way, not a circle.
  if (now - lastUpTicks <= DoubleClickTime && std::llabs(x - lastUpX) <= 5 &&
      std::llabs(y - lastUpY) <= 5)
    pointDoubleClicked(point);
  lastUpTicks = now;
  lastUpX = x;
  lastUpY = y;
}

// ---- The point controls on the canvas ----

WindowPlotPoint* EQPointsWindow::pointAt(const QPoint& at) const {
  if (!plot_->rect().contains(at)) return nullptr;
  // The layer's children stand in their stacking order: the last made lies on top.
  const QObjectList& controls = pointLayer_->children();
  for (auto it = controls.crbegin(); it != controls.crend(); ++it) {
    auto* p = dynamic_cast<WindowPlotPoint*>(*it);
    if (p && !p->isHidden() && QRect(p->pos(), p->size()).contains(at)) return p;
  }
  return nullptr;
}

void EQPointsWindow::paintPoints(const QRect& dirty) {
  QPainter g(pointOverlay_);
  const qreal ratio = pointOverlay_->devicePixelRatioF();
  for (QObject* child : pointLayer_->children()) {
    auto* p = dynamic_cast<WindowPlotPoint*>(child);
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

bool EQPointsWindow::pointerEvent(QEvent* event) {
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
        WindowPlotPoint* hit = pointAt(*pointerAt_);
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
      const QPointer<WindowPlotPoint> held = pressed_;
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

void EQPointsWindow::sendToPoint(WindowPlotPoint* point, const QMouseEvent& event) {
  if (!point) return;
  const QPointF local = event.position() - QPointF(point->mapTo(plot_, QPoint(0, 0)));
  QMouseEvent handed(event.type(), local, event.scenePosition(), event.globalPosition(),
                     event.button(), event.buttons(), event.modifiers(), event.pointingDevice());
  handed.setTimestamp(event.timestamp());
  const QScopedValueRollback<bool> handing(forwarding_, true);
  QCoreApplication::sendEvent(point, &handed);
}

void EQPointsWindow::setHovered(WindowPlotPoint* point) {
  if (point == hovered_.data()) return;
  const QPointer<WindowPlotPoint> left = hovered_;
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
    const QPointer<WindowPlotPoint> entered = point;
    QCoreApplication::sendEvent(point, &enter);
    if (entered) repaintPoint(entered);
  }
}

void EQPointsWindow::leaveHiddenPoint() {
  if (!hovered_ || !hovered_->isHidden() || pressed_) return;
  setHovered(pointerAt_ ? pointAt(*pointerAt_) : nullptr);
}

void EQPointsWindow::repaintPoints() {
  pointOverlay_->update();
}

void EQPointsWindow::repaintPoint(const WindowPlotPoint* point) {
  pointOverlay_->update(QRect(point->mapTo(plot_, QPoint(0, 0)), point->size()));
}
