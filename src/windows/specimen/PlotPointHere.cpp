#include "windows/specimen/PlotPointHere.h"

#include <QMouseEvent>

namespace {

// The layout's member, in the content coordinates of a window whose canvas starts at (0, 19).
constexpr int kLeft = 236;
constexpr int kTop = 29 - 19;
constexpr int kSize = 7;

}  // namespace

PlotPointHere::PlotPointHere(QWidget* canvas, std::int64_t index)
    : PlotPoint(canvas), Index(index) {
  setObjectName("PlotPointHere");
  setGeometry(kLeft, kTop, kSize, kSize);
  hide();
  Event_Open();
}

bool PlotPointHere::Event_MouseDown(std::int64_t x, std::int64_t y, Qt::KeyboardModifiers keys) {
  return MouseDown ? MouseDown(*this, x, y, keys) : false;
}

void PlotPointHere::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    PlotPoint::mousePressEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  Event_MouseDown(at.x(), at.y(), event->modifiers());
  // A press on a point is the point's, taken or not: it never starts a drag of the plot.
  event->accept();
}
