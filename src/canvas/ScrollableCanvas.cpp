/*
 * Turns Qt's left-button press, move and release events into Event_MouseDown, Event_MouseDrag and
 * Event_MouseUp, which either run the zoom gesture or raise the subclass's or owner's handlers.
 * The virtual area (scLeft, scTop, scWidth, scHeight) is shared by zoom, unzoom, painting and
 * scrolling. Each change to that area goes through ResetScrollBars, which scrolls the widget, sets
 * the linked bars from ScrollGeometry and raises Resized. Event_Open sets the defaults once and
 * links the bars before the first ResetScrollBars.
 */
#include "canvas/ScrollableCanvas.h"

#include "canvas/CanvasScrollBar.h"
#include "canvas/PixelDrawing.h"
#include "canvas/TickClock.h"

#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <limits>

using ScrollGeometry::movedBeyondSlop;

ScrollableCanvas::ScrollableCanvas(QWidget* parent) : QWidget(parent) {}

ScrollableCanvas::~ScrollableCanvas() = default;

// ---- Events: by default they go to the owner's handlers ----

void ScrollableCanvas::Open() {
  if (on.Open) on.Open();
}

void ScrollableCanvas::Resized() {
  if (on.Resized) on.Resized();
}

bool ScrollableCanvas::MouseDown(std::int64_t x, std::int64_t y) {
  return on.MouseDown ? on.MouseDown(x, y) : false;
}

void ScrollableCanvas::MouseDrag(std::int64_t x, std::int64_t y) {
  if (on.MouseDrag) on.MouseDrag(x, y);
}

bool ScrollableCanvas::MyDoubleClick(std::int64_t x, std::int64_t y) {
  return on.MyDoubleClick ? on.MyDoubleClick(x, y) : false;
}

void ScrollableCanvas::MouseUp(std::int64_t x, std::int64_t y) {
  if (on.MouseUp) on.MouseUp(x, y);
}

void ScrollableCanvas::Paint(QPainter& g) {
  if (on.Paint) on.Paint(g);
}

void ScrollableCanvas::Scrolled(std::int64_t dx, std::int64_t dy) {
  if (on.Scrolled) on.Scrolled(dx, dy);
}

// ---- Opening ----

void ScrollableCanvas::Event_Open() {
  // showEvent calls this on every show and the owner may call it too, so the defaults, links and
  // bar reset are applied only on the first call.
  if (opened_) return;
  opened_ = true;
  ZoomKey = "Option";
  ZoomKeyDown = false;
  doubleClickTime = Utilities::getDoubleClickTime();
  scTop = 0;
  scLeft = 0;
  // The virtual area starts at the widget's own size with no offset, which is the unzoomed state.
  scWidth = width();
  scHeight = height();
  unzoomed = true;
  PageScrollFraction = 0.7;
  AspectFixed = true;
  Open();
  // The bars follow the canvas's edges through the window's layout.
  if (hScrollBar) hScrollBar->LinkTo(false, this);
  if (vScrollBar) vScrollBar->LinkTo(true, this);
  ResetScrollBars();
  // The bars are set from the area first, then each view moves to what its bar reads, raising
  // Scrolled with the difference.
  if (hScrollBar) ScrollHorizontalTo(hScrollBar->value());
  if (vScrollBar) ScrollVerticalTo(vScrollBar->value());
}

void ScrollableCanvas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Event_Open();
}

// ---- Mouse ----

bool ScrollableCanvas::Event_MouseDown(std::int64_t x, std::int64_t y, Qt::KeyboardModifiers keys) {
  // Both ends of the drag start at the press point, so a press that never moves leaves dragEnd
  // equal to dragStart.
  dragStartX = dragEndX = x;
  dragStartY = dragEndY = y;
  const bool held = ScrollGeometry::zoomKeyHeld(
      ZoomKey.toStdString(), keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::AltModifier),
      keys.testFlag(Qt::ControlModifier));
  // With the zoom key held the press is taken by the zoom gesture: it returns true so the drags
  // and release keep coming, and MouseDown is never raised.
  if (held) {
    ZoomOn = true;
    return true;
  }
  ZoomOn = false;
  return MouseDown(x, y);
}

void ScrollableCanvas::Event_MouseDrag(std::int64_t x, std::int64_t y) {
  if (!ZoomOn) {
    MouseDrag(x, y);
    return;
  }
  // The rectangle is redrawn only once the pointer has left the slop around the press and has
  // moved since the last redraw. Repeated moves to the same pixel therefore cause no repaint.
  // Width and height may be negative here; Event_Paint normalizes the rectangle before framing it.
  if (movedBeyondSlop(dragStartX, dragStartY, x, y) && (x != dragEndX || y != dragEndY)) {
    ZoomRect = QRectF(double(dragStartX), double(dragStartY), double(x - dragStartX),
                      double(y - dragStartY));
    update();
    dragEndX = x;
    dragEndY = y;
  }
}

void ScrollableCanvas::Event_MouseUp(std::int64_t x, std::int64_t y) {
  const std::int64_t now = theTickClock().Ticks();
  // For example, a previous release at (100,100) and this one at (104,97) inside the time make a
  // double click, while (106,100) does not. A release inside the time but farther away is dropped:
  // neither zoom nor MouseUp runs.
  if (now - lastUpTicks <= doubleClickTime) {
    if (std::llabs(x - lastUpX) <= 5 && std::llabs(y - lastUpY) <= 5) {
      // During a zoom gesture a double click always unzooms. Otherwise the subclass gets first say
      // through MyDoubleClick, and unzoom runs only if that returns false.
      if (ZoomOn || !MyDoubleClick(x, y)) unzoom();
    }
  } else if (ZoomOn && movedBeyondSlop(dragStartX, dragStartY, x, y)) {
    zoom(x, y);
  } else {
    MouseUp(x, y);
  }
  // This is recorded for every release, double clicks included, so a third quick click in the same
  // place counts as another double click.
  lastUpTicks = now;
  lastUpX = x;
  lastUpY = y;
  ZoomOn = false;
  setCursor(Qt::ArrowCursor);
}

void ScrollableCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint pos = event->position().toPoint();
  buttonDown_ = true;
  // pressDelivered_ records whether the press wants its drags and release. buttonDown_ is set even
  // when it does not, and only gates drawing the zoom rectangle.
  pressDelivered_ = Event_MouseDown(pos.x(), pos.y(), event->modifiers());
}

void ScrollableCanvas::mouseMoveEvent(QMouseEvent* event) {
  // Moves are passed on only while the left button is held after a press that asked for them.
  if (!pressDelivered_ || !(event->buttons() & Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  const QPoint pos = event->position().toPoint();
  Event_MouseDrag(pos.x(), pos.y());
}

void ScrollableCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  // buttonDown_ is cleared before the check, so a press that was not delivered still ends it.
  buttonDown_ = false;
  if (!pressDelivered_) return;
  pressDelivered_ = false;
  const QPoint pos = event->position().toPoint();
  Event_MouseUp(pos.x(), pos.y());
}

// ---- Zoom ----

void ScrollableCanvas::zoom(std::int64_t x, std::int64_t y) {
  // zoomArea turns the rectangle from dragStart to (x, y) into a new virtual area for the widget's
  // size, with AspectFixed passed along.
  const ScrollGeometry::VirtualArea a = ScrollGeometry::zoomArea(
      virtualArea(), dragStartX, dragStartY, x, y, width(), height(), AspectFixed);
  scLeft = a.scLeft;
  scTop = a.scTop;
  scWidth = a.scWidth;
  scHeight = a.scHeight;
  unzoomed = false;
  ResetScrollBars();
  update();
}

void ScrollableCanvas::unzoom() {
  unzoomed = true;
  scHeight = height();
  scWidth = width();
  scLeft = 0;
  scTop = 0;
  ResetScrollBars();
  update();
}

// ---- Painting ----

void ScrollableCanvas::Event_Paint(QPainter& g) {
  const QPaintDevice* device = g.device();
  // The painter's device gives the target size; without a device the widget's size is used.
  const std::int64_t gw = device ? device->width() : width();
  const std::int64_t gh = device ? device->height() : height();
  if (unzoomed && (gh != scHeight || gw != scWidth)) {
    // The canvas changed size while unzoomed: the virtual area follows it.
    scHeight = height();
    scWidth = width();
    scLeft = 0;
    scTop = 0;
    ResetScrollBars();
  }
  Paint(g);
  // The rectangle is drawn after the subclass's painting, so it lies on top. It appears only while
  // a zoom drag's button is still down.
  if (ZoomOn && buttonDown_ && ZoomRect) {
    g.save();
    PixelDrawing::setForeColor(g, QColor(0, 0, 0));
    const QRectF r = ZoomRect->normalized();
    // Adding 1 to each extent makes the frame cover both end pixels: a drag from x 10 to x 20
    // frames 11 pixels.
    PixelDrawing::frameRect(g, std::int64_t(r.left()), std::int64_t(r.top()),
                            std::int64_t(r.width()) + 1, std::int64_t(r.height()) + 1);
    g.restore();
  }
}

void ScrollableCanvas::paintEvent(QPaintEvent*) {
  QPainter g(this);
  Event_Paint(g);
}

// ---- Scrolling ----

void ScrollableCanvas::scrollContents(std::int64_t dx, std::int64_t dy) {
  // A zero move skips Qt's scroll entirely.
  if (dx == 0 && dy == 0) return;
  // Each step is clamped to half of int's range before narrowing, so a 64-bit offset cannot
  // overflow the int that QWidget::scroll takes.
  constexpr std::int64_t lim = std::numeric_limits<int>::max() / 2;
  scroll(int(std::clamp(dx, -lim, lim)), int(std::clamp(dy, -lim, lim)));
}

void ScrollableCanvas::ResetScrollBars() {
  scrollContents(scLeft, scTop);
  if (vScrollBar) {
    const auto s = ScrollGeometry::verticalBar(virtualArea(), height(), PageScrollFraction);
    vScrollBar->setFromCanvas(s.maximum, s.pageStep, s.value);
    vScrollBar->PassOnRescale(scHeight, this);
  }
  if (hScrollBar) {
    const auto s = ScrollGeometry::horizontalBar(virtualArea(), width(), PageScrollFraction);
    hScrollBar->setFromCanvas(s.maximum, s.pageStep, s.value);
    hScrollBar->PassOnRescale(scWidth, this);
  }
  Resized();
}

void ScrollableCanvas::ScrollHorizontalTo(std::int64_t value) {
  // The bar value is the negated offset. With scLeft = -30, moving the bar to 50 gives d = -50 -
  // (-30) = -20, shifting the content 20 pixels left.
  const std::int64_t d = -value - scLeft;
  scLeft = -value;
  scrollContents(d, 0);
  Scrolled(d, 0);
}

void ScrollableCanvas::ScrollVerticalTo(std::int64_t value) {
  const std::int64_t d = -value - scTop;
  scTop = -value;
  scrollContents(0, d);
  Scrolled(0, d);
}

// Empty in the base class; it is virtual so subclasses may override it.
void ScrollableCanvas::plotPoint() {}

void ScrollableCanvas::ResizeFromScrollbar(std::int64_t size, bool isVertical) {
  // Any size taken from a bar leaves the unzoomed state, so Event_Paint no longer snaps the area
  // back to the widget's size.
  unzoomed = false;
  // A canvas linked to a bar also holds it; one that does not keeps its offset.
  CanvasScrollBar* bar = isVertical ? vScrollBar.data() : hScrollBar.data();
  if (isVertical) {
    scHeight = size;
    if (bar) scTop = -bar->value();
  } else {
    scWidth = size;
    if (bar) scLeft = -bar->value();
  }
  // With a fixed aspect only the stored size and offset change: no Resized, scroll or repaint
  // follows.
  if (AspectFixed) return;
  Resized();
  if (bar) {
    if (isVertical) {
      ScrollVerticalTo(bar->value());
    } else {
      ScrollHorizontalTo(bar->value());
    }
  }
  update();
}

// The unzoomed flag is left as it is. While unzoomed, the next paint puts scHeight back to the
// widget height whenever the two differ.
void ScrollableCanvas::addHeight(std::int64_t delta) {
  scHeight += delta;
  ResetScrollBars();
  update();
}
