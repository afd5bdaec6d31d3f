#pragma once
// Pixel drawing on a QPainter in the terms the plots are written in: a current foreground
// colour (the pen's), rectangles and ovals given by left, top, width and height that cover
// exactly that box, lines that include both end pixels, and text drawn at a baseline with an
// optional wrap width. Painters are used without antialiasing and without a transform.
//
// Coordinates are 64-bit: a zoomed plot may compute pixels far outside the device. Lines are
// clipped to the device before they reach Qt; boxes are limited to a margin around it.

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>

class QPainter;

namespace PixelDrawing {

// The current foreground colour: what fills and outlines are drawn in.
QColor foreColor(const QPainter& p);
// Sets the foreground colour; lines are one device pixel wide.
void setForeColor(QPainter& p, const QColor& c);

// Fills the w x h box at (x, y) in the foreground colour.
void fillRect(QPainter& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);
// Outlines the w x h box at (x, y): its outermost pixels, so the outline covers the same
// pixels as fillRect would.
void frameRect(QPainter& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);
// Fills and outlines the oval inscribed in the w x h box at (x, y).
void fillOval(QPainter& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);
void frameOval(QPainter& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);
// A line including both end pixels; a single pixel when they coincide.
void drawLine(QPainter& p, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
void setPixel(QPainter& p, std::int64_t x, std::int64_t y);

// The font that stands here for a type face the plots and reports name: "Geneva" is the default
// sans font and "Monaco" the fixed font of the system; any other name is asked of the font
// database as it stands.
QFont typeFace(const QString& name);
// Sets that type face, keeping the painter's text size.
void setTextFont(QPainter& p, const QString& name);
// Text size in device pixels (the plots scale their sizes by their resolution themselves).
void setTextSize(QPainter& p, double pixels);

// Measures of the painter's current font through the text metrics port.
double textAscent(const QPainter& p);
double textHeight(const QPainter& p);
double textWidth(const QPainter& p, const QString& text);

// Draws text with its first baseline at y. With a wrap width above 0, text wider than it is
// broken between words onto further lines, one text height apart; a single word that is wider
// stays whole.
void drawString(QPainter& p, const QString& text, double x, double y, double wrapWidth = 0);

}  // namespace PixelDrawing
