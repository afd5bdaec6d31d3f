/*
 * Draws pixel-exact shapes and text on a QPainter from 64-bit coordinates, bringing every value
 * into int range before Qt sees it. Each primitive works from boundsOf, which is the device size
 * widened by 16 pixels on every side. Boxes are clamped to those bounds, lines are clipped to them
 * with Liang-Barsky, and single pixels outside them are dropped. Ovals too large for Qt are
 * scanned row by row or traced as polygons. The foreground colour is simply the pen's colour, so
 * setForeColor chooses what the shape functions draw in.
 */
#include "canvas/PixelDrawing.h"

#include "canvas/TextMetrics.h"
#include "core/Angles.h"

#include <QFontDatabase>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace PixelDrawing {

namespace {

// The device bounds with a margin, in which every drawn coordinate is kept.
struct Bounds {
  double left, top, right, bottom;
};

// With no device the bounds are -16..16 both ways.
Bounds boundsOf(const QPainter& p) {
  const QPaintDevice* d = p.device();
  const double w = d ? d->width() : 0;
  const double h = d ? d->height() : 0;
  return {-16, -16, w + 16, h + 16};
}

// Clamping is done in double so that values far beyond int range still compare correctly; the
// bounds are first rounded outward to whole pixels.
std::int64_t clampTo(std::int64_t v, double lo, double hi) {
  return static_cast<std::int64_t>(
      std::clamp(static_cast<double>(v), std::floor(lo), std::ceil(hi)));
}

// The box limited to the bounds; false when nothing of it is left.
bool limitBox(const QPainter& p, std::int64_t& x, std::int64_t& y, std::int64_t& w,
              std::int64_t& h) {
  if (w <= 0 || h <= 0) return false;
  const Bounds b = boundsOf(p);
  // Both corners are clamped separately and the size is recomputed from them; e.g. on a 100-wide
  // device, x = -50 and w = 200 give left -16, right 116 and w 132.
  const std::int64_t l = clampTo(x, b.left, b.right), t = clampTo(y, b.top, b.bottom);
  const std::int64_t r = clampTo(x + w, b.left, b.right), bo = clampTo(y + h, b.top, b.bottom);
  // A box lying wholly to one side collapses to zero width or height here and is skipped.
  if (r <= l || bo <= t) return false;
  x = l;
  y = t;
  w = r - l;
  h = bo - t;
  return true;
}

// Liang-Barsky clipping of the segment to the bounds; false when it lies outside.
bool clipLine(const Bounds& b, double& x1, double& y1, double& x2, double& y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  // Each edge gives p, the direction of travel against its inward side, and q, the start's
  // distance inside it; edges with p < 0 are entered and raise t0, the others are left and lower
  // t1.
  const double pv[4] = {-dx, dx, -dy, dy};
  const double qv[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to an edge is rejected only when it starts outside that edge.
    if (pv[i] == 0) {
      if (qv[i] < 0) return false;
      continue;
    }
    const double t = qv[i] / pv[i];
    if (pv[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // Both ends are derived from the saved start because x1 and y1 are overwritten first. E.g. on a
  // 50-wide device (bounds -16..66), a horizontal segment from x -100 to 100 gets t0 0.42 and t1
  // 0.83, so x runs from -16 to 66.
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

// Qt's rasteriser draws ovals up to some ten thousand pixels across; a zoomed net is far
// larger. Such ovals are filled row by row and outlined as a fine polygon, both only where
// they meet the device.
constexpr double kQtOvalLimit = 16384;

// An oval is rejected when either side exceeds the limit or when any edge lies more than the limit
// beyond the bounds.
bool ovalFitsQt(const QPainter& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  const Bounds b = boundsOf(p);
  return double(w) <= kQtOvalLimit && double(h) <= kQtOvalLimit &&
         double(x) >= b.left - kQtOvalLimit && double(y) >= b.top - kQtOvalLimit &&
         double(x + w) <= b.right + kQtOvalLimit && double(y + h) <= b.bottom + kQtOvalLimit;
}

QPen pixelPen(const QColor& c) {
  QPen pen(c);
  pen.setWidth(0);  // cosmetic: one device pixel
  pen.setCapStyle(Qt::SquareCap);
  return pen;
}

}  // namespace

QColor foreColor(const QPainter& p) {
  return p.pen().color();
}

void setForeColor(QPainter& p, const QColor& c) {
  p.setPen(pixelPen(c));
}

void fillRect(QPainter& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  if (!limitBox(p, x, y, w, h)) return;
  p.fillRect(QRect(int(x), int(y), int(w), int(h)), foreColor(p));
}

void frameRect(QPainter& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  if (w <= 0 || h <= 0) return;
  // Right and bottom are the last pixels inside the box, so a 3 x 3 box at x frames columns x to x
  // + 2.
  const std::int64_t r = x + w - 1, b = y + h - 1;
  drawLine(p, x, y, r, y);
  drawLine(p, x, b, r, b);
  drawLine(p, x, y, x, b);
  drawLine(p, r, y, r, b);
}

void fillOval(QPainter& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  if (w <= 0 || h <= 0) return;
  const QColor colour = foreColor(p);
  if (!ovalFitsQt(p, x, y, w, h)) {
    const Bounds b = boundsOf(p);
    const double a = double(w) / 2, bb = double(h) / 2;
    const double cx = double(x) + a, cy = double(y) + bb;
    // Only rows that meet the bounds are scanned, so the loop covers at most the device height
    // plus its margins, however large the oval is.
    const double first = std::max(double(y), b.top), last = std::min(double(y + h), b.bottom);
    for (double row = first; row < last; row += 1) {
      // Each row is sampled at its centre; t is the row's offset from the oval's centre in units
      // of the vertical radius, and rows with |t| > 1 miss the oval.
      const double t = (row + 0.5 - cy) / bb;
      if (std::fabs(t) > 1) continue;
      const double half = a * std::sqrt(1 - t * t);
      // A pixel is filled when its centre (column + 0.5) lies within half of cx; e.g. w = h = 4 at
      // 0,0 on row 1 gives half 1.94 and fills pixels 0 to 3.
      const double x0 = std::max(std::ceil(cx - half - 0.5), b.left);
      const double x1 = std::min(std::floor(cx + half - 0.5), b.right);
      if (x1 >= x0) p.fillRect(QRect(int(x0), int(row), int(x1 - x0) + 1, 1), colour);
    }
    return;
  }
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // Filled with no pen, so that the fill alone covers the w x h box.
  p.drawEllipse(QRectF(double(x), double(y), double(w), double(h)));
  p.restore();
}

void frameOval(QPainter& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  if (w <= 0 || h <= 0) return;
  // Ovals two pixels thick or thinner are framed as rectangles.
  if (w <= 2 || h <= 2) {
    frameRect(p, x, y, w, h);
    return;
  }
  if (!ovalFitsQt(p, x, y, w, h)) {
    // The radii use w - 1 and h - 1 so that the traced points lie on the outermost pixel centres,
    // as with the box Qt is given below.
    const double a = double(w - 1) / 2, b = double(h - 1) / 2;
    const double cx = double(x) + a, cy = double(y) + b;
    // Enough sides that no side strays a quarter pixel from the curve.
    const int sides = int(std::clamp(3.2 * std::sqrt(2 * std::max(a, b)), 64.0, 40000.0));
    std::int64_t px = std::llround(cx + a), py = std::llround(cy);
    for (int i = 1; i <= sides; ++i) {
      const double t = Utilities::kTwoPi * i / sides;
      const std::int64_t nx = std::llround(cx + a * std::cos(t));
      const std::int64_t ny = std::llround(cy + b * std::sin(t));
      drawLine(p, px, py, nx, ny);
      px = nx;
      py = ny;
    }
    return;
  }
  p.save();
  p.setBrush(Qt::NoBrush);
  // The rectangle is one pixel smaller each way so that the one-pixel outline ends on the box's
  // last column and row, as with frameRect.
  p.drawEllipse(QRectF(double(x), double(y), double(w - 1), double(h - 1)));
  p.restore();
}

void drawLine(QPainter& p, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  // Coincident ends become one pixel through setPixel, which applies the bounds check.
  if (x1 == x2 && y1 == y2) {
    setPixel(p, x1, y1);
    return;
  }
  double ax = double(x1), ay = double(y1), bx = double(x2), by = double(y2);
  // Clipping works in double so that far-off ends do not overflow; the clipped ends lie within the
  // margin, which keeps the int casts below in range.
  if (!clipLine(boundsOf(p), ax, ay, bx, by)) return;
  const QPoint a(int(std::lround(ax)), int(std::lround(ay)));
  const QPoint b(int(std::lround(bx)), int(std::lround(by)));
  // Rounding can merge a short clipped piece into one point, which is then drawn as a point.
  if (a == b) {
    p.drawPoint(a);
  } else {
    p.drawLine(a, b);
  }
}

void setPixel(QPainter& p, std::int64_t x, std::int64_t y) {
  const Bounds b = boundsOf(p);
  // Pixels outside the margin are dropped, which also keeps the int conversion in range.
  if (double(x) < b.left || double(x) > b.right || double(y) < b.top || double(y) > b.bottom)
    return;
  p.drawPoint(QPoint(int(x), int(y)));
}

QFont typeFace(const QString& name) {
  if (name.compare("Geneva", Qt::CaseInsensitive) == 0)
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  if (name.compare("Monaco", Qt::CaseInsensitive) == 0)
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
  return QFont(name);
}

void setTextFont(QPainter& p, const QString& name) {
  QFont font = typeFace(name);
  const QFont old = p.font();
  // pixelSize() is not positive when the old size was set in points; the new face then keeps its
  // own default size.
  if (old.pixelSize() > 0) font.setPixelSize(old.pixelSize());
  p.setFont(font);
}

void setTextSize(QPainter& p, double pixels) {
  // A NaN or infinite size becomes 1; other sizes are clamped to 1..10000 and rounded, e.g. 12.6
  // gives 13.
  QFont font = p.font();
  // Sizes beyond any page are the caller's mistake; keep them drawable.
  font.setPixelSize(
      int(std::lround(std::clamp(std::isfinite(pixels) ? pixels : 1.0, 1.0, 10000.0))));
  p.setFont(font);
}

double textAscent(const QPainter& p) {
  // The measures ask theTextMetrics about the painter's current font, so they follow setTextFont
  // and setTextSize.
  return theTextMetrics().ascent(p.font());
}
double textHeight(const QPainter& p) {
  return theTextMetrics().height(p.font());
}
double textWidth(const QPainter& p, const QString& text) {
  return theTextMetrics().width(p.font(), text);
}

void drawString(QPainter& p, const QString& text, double x, double y, double wrapWidth) {
  if (text.isEmpty()) return;
  // Text placed far off the device (a zoomed plot) is not drawn at all.
  const Bounds b = boundsOf(p);
  // The test is written negated so that a NaN coordinate also fails it and nothing is drawn.
  if (!(x > b.left - 1e5 && x < b.right + 1e5 && y > b.top - 1e5 && y < b.bottom + 1e5)) return;
  if (wrapWidth <= 0 || textWidth(p, text) <= wrapWidth) {
    p.drawText(QPointF(x, y), text);
    return;
  }
  const double lineHeight = textHeight(p);
  QString line;
  // Words are split on single spaces, and the first word of a line is taken whatever its width.
  // E.g. with wrap width 50, two words each 30 wide and a space 5 wide try 65 > 50, so the first
  // word is drawn and the second starts a line one text height lower.
  for (const QString& word : text.split(' ')) {
    const QString tried = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && textWidth(p, tried) > wrapWidth) {
      p.drawText(QPointF(x, y), line);
      y += lineHeight;
      line = word;
    } else {
      line = tried;
    }
  }
  // The last line is drawn here because the loop draws a line only when a following word overflows
  // it.
  if (!line.isEmpty()) p.drawText(QPointF(x, y), line);
}

}  // namespace PixelDrawing
