/*
 * Draws one plot point control and tracks its highlight. Qt's paint, enter and leave events go to
 * the Event_ methods, which move SelectState between its plain and highlighted values and repaint.
 * They then reach the owner's handlers through the overridable Open, MouseEnter and MouseExit.
 * DrawPoint picks fill and outline colours from SelectState, draws the shape, and leaves the
 * foreground black.
 */
#include "canvas/PlotPoint.h"

#include "canvas/PixelDrawing.h"

#include <QPainter>

using namespace PixelDrawing;

PlotPoint::PlotPoint(QWidget* parent) : QWidget(parent) {}

void PlotPoint::Open() {
  // A missing handler is skipped, so owners set only the events they need.
  if (on.Open) on.Open();
}

void PlotPoint::MouseEnter() {
  if (on.MouseEnter) on.MouseEnter();
}

void PlotPoint::MouseExit() {
  if (on.MouseExit) on.MouseExit();
}

void PlotPoint::Event_Open() {
  // opened_ makes later calls do nothing, so the shape is reset and Open raised only once.
  if (opened_) return;
  opened_ = true;
  shape = 0;
  Open();
}

void PlotPoint::Event_MouseEnter() {
  // The highlight changes before the owner hears of the entry, so its handler sees the new state.
  if (visibleFlag()) HilitePoint();
  MouseEnter();
}

void PlotPoint::Event_MouseExit() {
  if (visibleFlag()) DehilitePoint();
  MouseExit();
}

void PlotPoint::Event_Paint(QPainter& g) {
  DrawPoint(g);
}

void PlotPoint::HilitePoint() {
  if (!visibleFlag()) return;
  // Only states 1 and 2 change; state 0 and the highlighted states stay as they are, though a
  // repaint is still requested.
  if (SelectState == 1) {
    SelectState = 3;
  } else if (SelectState == 2) {
    SelectState = 4;
  }
  update();
}

void PlotPoint::DehilitePoint() {
  if (!visibleFlag()) return;
  if (SelectState == 3) {
    SelectState = 1;
  } else if (SelectState == 4) {
    SelectState = 2;
  }
  update();
}

void PlotPoint::SetColors(const QColor& hilite, const QColor& selected, const QColor& visible) {
  ColorHilite = hilite;
  ColorSelected = selected;
  ColorVisible = visible;
}

void PlotPoint::DrawPoint(QPainter& g) {
  const std::int64_t W = width(), H = height();
  QColor fill, outline;
  // States 1 and 3 fill in ColorVisible and states 2 and 4 in ColorSelected; the highlighted
  // states 3 and 4 outline in ColorHilite instead of black.
  switch (SelectState) {
    case 1:
      fill = ColorVisible;
      outline = QColor(0, 0, 0);
      break;
    case 2:
      fill = ColorSelected;
      outline = QColor(0, 0, 0);
      break;
    case 3:
      fill = ColorVisible;
      outline = ColorHilite;
      break;
    case 4:
      fill = ColorSelected;
      outline = ColorHilite;
      break;
    // State 0 and any unknown state draw nothing and only leave the pen black.
    default:
      setForeColor(g, QColor(0, 0, 0));
      return;
  }
  switch (shape) {
    case 0:
      setForeColor(g, fill);
      fillRect(g, 0, 0, W, H);
      setForeColor(g, outline);
      frameRect(g, 0, 0, W - 1, H - 1);
      break;
    case 1:
      setForeColor(g, fill);
      fillOval(g, 0, 0, W, H);
      setForeColor(g, outline);
      frameOval(g, 0, 0, W, H);
      break;
    case 2:
      // The open square shows no highlight: it is outlined in its fill colour only.
      setForeColor(g, fill);
      frameRect(g, 0, 0, W - 1, H - 1);
      break;
    default:
      break;
  }
  // Every drawn shape ends with the foreground reset to black.
  setForeColor(g, QColor(0, 0, 0));
}

void PlotPoint::paintEvent(QPaintEvent*) {
  // A fresh painter for each paint event, ended when this method returns.
  QPainter g(this);
  Event_Paint(g);
}

void PlotPoint::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  Event_MouseEnter();
}

void PlotPoint::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Event_MouseExit();
}
