#pragma once
// The point symbols of every plot: nine types drawn centred on a pixel in a box of 2s + 1
// pixels, in the painter's current foreground colour with an outline colour of the caller's.
//
//   0 filled square   1 filled circle   2 open square   3 star   4 point
//   5 up triangle     6 down triangle   7 asterisks     8 triangle standing on its base
//
// Types 0 and 1 are filled and framed in the outline colour when filled is set, else framed in
// the current colour; type 2 is only framed, in the outline colour when filled is set. The
// star and the triangles are always filled in the current colour and bordered in the outline
// colour. Types 0, 1 and 2 drawn with filled set leave the foreground colour at the outline
// colour; every other call leaves it as it was. Any other type draws nothing.

#include <QColor>
#include <QPolygonF>

#include <cstdint>

class QPainter;

namespace Utilities {

void drawSymbol(QPainter& g, std::int64_t shape, std::int64_t r, bool filled, std::int64_t x,
                std::int64_t y, const QColor& outline);

}  // namespace Utilities

namespace PlotSymbols {

// The outlines of the four figures in figure units (x right, y down, origin at the anchor),
// each made on first use and shared by every later symbol.
const QPolygonF& starSymbol();
const QPolygonF& upTriangle();
const QPolygonF& downTriangle();
const QPolygonF& upBaseTriangle();

}  // namespace PlotSymbols
