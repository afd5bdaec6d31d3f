/*
 * Draws the point symbols by type. Squares, circles, the single point and the asterisk lines are
 * made of PixelDrawing's pixel primitives. The star and the three triangles are fixed polygons in
 * figure units, scaled to the symbol's box and filled with Qt's polygon drawing. The polygons are
 * function-local statics, so each is built once on first use and then shared.
 */
#include "canvas/PlotSymbols.h"

#include "canvas/PixelDrawing.h"

#include <QPainter>

using namespace PixelDrawing;

namespace PlotSymbols {

const QPolygonF& starSymbol() {
  // The star's points reach about 2.98 units each way, so the scale of w / 6 used below makes it
  // about w pixels across.
  static const QPolygonF figure({{0, -2.9},
                                 {0.7, -0.7},
                                 {2.98, -0.7},
                                 {1.14, 0.66},
                                 {1.84, 2.86},
                                 {0, 1.5},
                                 {-1.84, 2.86},
                                 {-1.14, 0.66},
                                 {-2.98, -0.7},
                                 {-0.7, -0.7}});
  return figure;
}

const QPolygonF& upTriangle() {
  // Both centred triangles are one unit wide and one unit tall, so scaling by w fills the symbol's
  // width; the anchor lies inside, nearer the base.
  static const QPolygonF figure({{-0.5, 0.2887}, {0.5, 0.2887}, {0, -0.7113}});
  return figure;
}

const QPolygonF& downTriangle() {
  static const QPolygonF figure({{-0.5, -0.2887}, {0.5, -0.2887}, {0, 0.7113}});
  return figure;
}

const QPolygonF& upBaseTriangle() {
  // This triangle's base lies on the anchor's row, so it stands on the point rather than around
  // it.
  static const QPolygonF figure({{-0.5, 0}, {0.5, 0}, {0, -1}});
  return figure;
}

}  // namespace PlotSymbols

namespace {

// A figure scaled about the anchor's pixel centre, filled in the current colour and bordered
// in the outline colour with a border that grows with the scale.
void drawFigure(QPainter& g, const QPolygonF& figure, double scale, double borderWidth,
                std::int64_t x, std::int64_t y, const QColor& outline) {
  QPolygonF shape;
  shape.reserve(figure.size());
  // Pixel (x, y) covers x..x+1, so its centre is at +0.5; the figure is scaled about that point.
  const QPointF centre(double(x) + 0.5, double(y) + 0.5);
  for (const QPointF& pt : figure) shape << centre + pt * scale;
  // save and restore put back the pen and brush, so the foreground colour is as it was once the
  // figure is drawn.
  g.save();
  g.setBrush(foreColor(g));
  QPen border(outline);
  // Below a pixel the border is drawn one device pixel wide rather than not at all.
  border.setWidthF(borderWidth * scale >= 1 ? borderWidth * scale : 0);
  // For the triangles the border is 0.1 of w: r = 3 (w 7) gives 0.7 and so a one-pixel border,
  // while r = 7 (w 15) gives 1.5 pixels.
  g.setPen(border);
  g.drawPolygon(shape);
  g.restore();
}

}  // namespace

namespace Utilities {

void drawSymbol(QPainter& g, std::int64_t shape, std::int64_t r, bool filled, std::int64_t x,
                std::int64_t y, const QColor& outline) {
  // The box is 2r + 1 pixels with the anchor in the middle; e.g. r = 3 gives w = 7, from x - 3 to
  // x + 3.
  const std::int64_t w = 2 * r + 1;
  const std::int64_t left = x - r, top = y - r;
  switch (shape) {
    case 0:
    case 1:
      // When filled is set, the inside is filled in the current colour and the outline colour is
      // then made current for the frame; otherwise the frame uses the current colour.
      if (filled) {
        if (shape == 0) {
          fillRect(g, left, top, w, w);
        } else {
          fillOval(g, left, top, w, w);
        }
        setForeColor(g, outline);
      }
      if (shape == 0) {
        frameRect(g, left, top, w, w);
      } else {
        frameOval(g, left, top, w, w);
      }
      break;
    case 2:
      // Type 2 is never filled; filled only selects the outline colour for its frame.
      if (filled) setForeColor(g, outline);
      frameRect(g, left, top, w, w);
      break;
    case 3:
      // The star's border is 0.5 units, so it reaches a full pixel only once w is 12 or more.
      drawFigure(g, PlotSymbols::starSymbol(), double(w) / 6, 0.5, x, y, outline);
      break;
    case 4:
      setPixel(g, x, y);
      break;
    case 5:
      drawFigure(g, PlotSymbols::upTriangle(), double(w), 0.1, x, y, outline);
      break;
    case 6:
      drawFigure(g, PlotSymbols::downTriangle(), double(w), 0.1, x, y, outline);
      break;
    case 7:
      // Four lines through the anchor (vertical, horizontal and both diagonals), each running from
      // -r to +r.
      drawLine(g, x, y + r, x, y - r);
      drawLine(g, x - r, y, x + r, y);
      drawLine(g, x - r, y + r, x + r, y - r);
      drawLine(g, x + r, y + r, x - r, y - r);
      break;
    case 8:
      drawFigure(g, PlotSymbols::upBaseTriangle(), double(w), 0.1, x, y, outline);
      break;
    default:
      break;
  }
}

}  // namespace Utilities
