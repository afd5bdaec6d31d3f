/*
 * Turns presses and releases into the MouseDown, MouseUp and DoubleClick handlers. Releases are
 * timed with the tick clock against the interval that is read once, at construction.
 */
#include "canvas/DoubleClickPlacard.h"

#include "canvas/TickClock.h"

#include <QMouseEvent>

#include <cstdlib>

DoubleClickPlacard::DoubleClickPlacard(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  // A qualified call, so this class's Event_Open runs; a call from a constructor does not reach a
  // subclass override in any case.
  DoubleClickPlacard::Event_Open();
}

void DoubleClickPlacard::Event_Open() {
  DoubleClickTime = Utilities::getDoubleClickTime();
}

bool DoubleClickPlacard::Event_MouseDown(std::int64_t x, std::int64_t y) {
  DragStartX = x;
  DragStartY = y;
  if (on.MouseDown) on.MouseDown(x, y);
  return true;
}

void DoubleClickPlacard::Event_MouseUp(std::int64_t x, std::int64_t y) {
  const std::int64_t now = theTickClock().Ticks();
  // Example: with DoubleClickTime 30, a release at tick 100 followed by one at tick 120 within 5
  // pixels raises DoubleClick, and one at tick 140 raises MouseUp. A quick second release more
  // than 5 pixels away raises neither handler and becomes the new reference.
  if (now - lastUpTicks > DoubleClickTime) {
    if (on.MouseUp) on.MouseUp(x, y);
  } else if (std::llabs(x - lastUpX) <= 5 && std::llabs(y - lastUpY) <= 5) {
    if (on.DoubleClick) on.DoubleClick(x, y);
    return;
  }
  lastUpTicks = now;
  lastUpX = x;
  lastUpY = y;
}

void DoubleClickPlacard::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  Event_MouseDown(p.x(), p.y());
}

void DoubleClickPlacard::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  Event_MouseUp(p.x(), p.y());
}
