/*
 * Draws directions on a circular net, with separate colours for upper and lower hemisphere points,
 * visible and selected points, and lines. The projection and the arc geometry are delegated to
 * EQProjection and EQGeometry. The net's pixel box (x_bottom to x_top, y_top to y_bottom) is set
 * by the layout, shifted by Scrolled and used by every drawing step. Point data live in parallel
 * arrays read from index 1. DrawPlot serves painting, pictures and printing; PrintPicture lays the
 * net out on the page for its run and restores the screen layout afterwards.
 */
#include "canvas/EQCanvas.h"

#include "canvas/CanvasPorts.h"
#include "canvas/PictureFiles.h"
#include "canvas/PixelDrawing.h"
#include "canvas/PlotSymbols.h"
#include "canvas/TextMetrics.h"
#include "core/Angles.h"
#include "plot/EQGeometry.h"
#include "plot/EQProjection.h"
#include "plot/PixelArithmetic.h"

#include <QDrag>
#include <QMimeData>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace PixelDrawing;
using EQGeometry::Pixel;
using PixelArithmetic::truncPixel;
using Utilities::kDegToRad;
using Utilities::kTwoPi;

namespace {

// All tick loops together stop here whatever the spacing: far more than a net can show.
constexpr int kMaxTicks = 3600;

// A painter with no device gives 0 here, so the background fill covers nothing.
std::int64_t deviceWidth(const QPainter& g) {
  return g.device() ? g.device()->width() : 0;
}
std::int64_t deviceHeight(const QPainter& g) {
  return g.device() ? g.device()->height() : 0;
}

void drawStrokes(QPainter& g, const std::vector<EQGeometry::Stroke>& strokes, const QColor& upper,
                 const QColor& lower) {
  for (const EQGeometry::Stroke& s : strokes) {
    // Each stroke takes its colour from its own hemisphere flag.
    setForeColor(g, s.lower ? lower : upper);
    drawLine(g, s.from.x, s.from.y, s.to.x, s.to.y);
  }
}

}  // namespace

EQCanvas::EQCanvas(QWidget* parent) : ScrollableCanvas(parent) {}

EQCanvas::~EQCanvas() = default;

// ---- Projection ----

double EQCanvas::Log10(double v) {
  return EQProjection::Log10(v);
}
double EQCanvas::decinc2EQx(double d, double i) {
  return EQProjection::decinc2EQx(d, i);
}
double EQCanvas::decinc2EQY(double d, double i) {
  return EQProjection::decinc2EQY(d, i);
}
double EQCanvas::xyz2EQx(double x, double y, double z) {
  return EQProjection::xyz2EQx(x, y, z);
}
double EQCanvas::xyz2EQy(double x, double y, double z) {
  return EQProjection::xyz2EQy(x, y, z);
}
double EQCanvas::EQxy2dec(double x, double y) {
  return EQProjection::EQxy2dec(x, y);
}
double EQCanvas::EQxy2inc(bool lower, double x, double y) {
  return EQProjection::EQxy2inc(lower, x, y);
}

// ---- Events ----

void EQCanvas::Open() {
  boundsSet = false;
  Lines = true;
  Box = false;
  Point = true;
  Fill = true;
  Axis_Visible = true;
  Center_Scale = false;
  Graph_Title.clear();
  X_Label.clear();
  Y_Label.clear();
  // The defaults form the square from -1 to 1, which passes the range check in Resized.
  x_Min = y_Min = -1;
  x_Max = y_Max = 1;
  epsilon = 1e-10;
  TickDecMajor = 90;
  TickDecMinor = 30;
  TickIncMajor = 30;
  TickIncMinor = 15;
  SymbolSize = 7;
  dpi = 72;
  labelSize = 5;
  drawLabel = 0;
  PDFvector = myVector();
  // The ascent the first paint will measure, so that a frame laid out before that paint
  // already leaves room for the north label.
  GraphicsTextAscent = theTextMetrics().ascent(font());
  ScrollableCanvas::Open();
}

void EQCanvas::Resized() {
  // Layout is skipped while either data range is empty or inverted.
  if (y_Min < y_Max && x_Min < x_Max) Resize_Canvas();
}

void EQCanvas::Scrolled(std::int64_t dx, std::int64_t dy) {
  // Shifting the net's box by the scroll delta moves all later drawing with it, without a new
  // layout.
  x_bottom += dx;
  x_top += dx;
  y_bottom += dy;
  y_top += dy;
}

void EQCanvas::Paint(QPainter& g) {
  // The ascent is stored for later layouts and pictures; it is measured with this painter before
  // DrawPlot changes the font.
  GraphicsTextAscent = textAscent(g);
  DrawPlot(g);
  ScrollableCanvas::Paint(g);
}

bool EQCanvas::MouseDown(std::int64_t x, std::int64_t y) {
  dragStartX = x;
  dragStartY = y;
  return true;
}

void EQCanvas::MouseDrag(std::int64_t x, std::int64_t y) {
  // The distance is measured as |dx| + |dy|. Example: a move of 2 right and 2 down gives 4 and
  // starts a drag with a freshly rendered picture; a move of 1 and 2 gives 3 and does not.
  if (std::llabs(dragStartX - x) + std::llabs(dragStartY - y) > 3) startPictureDrag(MakePicture());
}

void EQCanvas::Resize() {
  if (eqOn.Resize) eqOn.Resize();
}

void EQCanvas::DrawExtra(QPainter& g) {
  if (eqOn.DrawExtra) eqOn.DrawExtra(g);
}

void EQCanvas::startPictureDrag(const QImage& picture) {
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setImageData(picture);
  drag->setMimeData(mime);
  drag->setPixmap(QPixmap::fromImage(picture));
  // The hot spot is the press point, so the picture hangs from the cursor where the drag began.
  drag->setHotSpot(QPoint(int(dragStartX), int(dragStartY)));
  drag->exec(Qt::CopyAction);
}

// ---- Layout ----

void EQCanvas::Resize_Canvas() {
  // The frame is laid out before set_Scales and before the owner's Resize hook, so both of them
  // see the new frame.
  layOnCanvas(scLeft, scTop, scWidth, scHeight, height(), GraphicsTextAscent);
  set_Scales();
  Resize();
}

void EQCanvas::sizePointArrays(std::size_t n) {
  // There is one extra slot because the data are read from index 1. Example: n = 5 gives arrays of
  // size 6.
  const std::size_t size = n + 1;
  xd_Data.resize(size, 0.0);
  yd_Data.resize(size, 0.0);
  pt_vis.resize(size, 0);
  lowerHemData.resize(size, false);
  shape.resize(size, 0);
  PlotType.resize(size, 0);
  ArcStart.resize(size, 0.0);
  ArcStop.resize(size, 0.0);
  pointLabel.resize(size);
}

void EQCanvas::DataChanged() {
  plot_bounds();
  Resize_Canvas();
  update();
}

// ---- Drawing ----

void EQCanvas::DrawPlot(QPainter& g) {
  const double k = kDegToRad;
  // Lengths are written for 72 dpi and scaled by this factor; at 144 dpi it is 2.
  const double scDpi = double(dpi) / 72;
  setTextFont(g, "Geneva");
  setTextSize(g, double(dpi) / 7.2);

  setForeColor(g, ColorBack);
  fillRect(g, 0, 0, deviceWidth(g), deviceHeight(g));

  // Example: with a StandardSymbolSize of 15 at 72 dpi, (15 - 1) * 72 / 144 truncates to 7.
  SymbolSize = truncPixel(double(StandardSymbolSize - 1) * double(dpi) / 144);
  const std::int64_t S = SymbolSize;

  setForeColor(g, ColorCirc);
  fillOval(g, x_bottom, y_top, x_top - x_bottom, y_bottom - y_top);
  setForeColor(g, ColorTick);
  frameOval(g, x_bottom, y_top, x_top - x_bottom, y_bottom - y_top);

  // A cross of half-length S marks the centre of the net.
  const std::int64_t cx = XS(0), cy = YS(0);
  drawLine(g, cx + S, cy, cx - S, cy);
  drawLine(g, cx, cy + S, cx, cy - S);

  // Ticks: long at the major azimuths, short between them, and cross-marks on the small
  // circles of inclination along the major radii.
  const double R = double(x_top - x_bottom) / 2;
  // Major ticks run inward from the rim by 4 symbol sizes (radius G) and minor ticks by 2 (radius
  // H).
  const double G = std::trunc(R - 4 * double(S));
  const double H = std::trunc(R - 2 * double(S));
  auto tick = [&](double rho, double a) {
    drawLine(g, truncPixel(double(cx) + rho * std::sin(a)),
             truncPixel(double(cy) - rho * std::cos(a)), truncPixel(double(cx) + R * std::sin(a)),
             truncPixel(double(cy) - R * std::cos(a)));
  };
  const double major = TickDecMajor * k, minor = TickDecMinor * k;
  int budget = kMaxTicks;  // shared by all tick loops, so that every spacing ends quickly
  // A full turn ends the loop; a spacing of zero or less draws no ticks of that type.
  for (double phi = 0; major > 0 && phi < kTwoPi && budget > 0; phi += major) {
    tick(G, phi);
    --budget;
    // Minor ticks reach up to and including the next major azimuth. Example: with major 90 and
    // minor 30, the minor ticks fall at 30, 60 and 90.
    for (int m = 1; minor > 0 && phi + m * minor <= phi + major && budget > 0; ++m, --budget)
      tick(H, phi + m * minor);
    const double azimuth = phi / k;
    // Cross-marks go at every multiple of TickIncMajor below 90. Example: with 30, at inclinations
    // 30 and 60.
    for (int m = 1; TickIncMajor > 0 && m * TickIncMajor < 90 && budget > 0; ++m, --budget) {
      const double P = m * TickIncMajor;
      // Each mark is a short polyline from azimuth - 2 to azimuth + 2 degrees: five points joined
      // by four segments.
      Pixel prev = EQGeometry::pixelOfDirection(*this, azimuth - 2, P);
      for (int d = -1; d <= 2; ++d) {
        const Pixel next = EQGeometry::pixelOfDirection(*this, azimuth + d, P);
        drawLine(g, prev.x, prev.y, next.x, next.y);
        prev = next;
      }
    }
  }

  Plot_Data(g);

  setTextSize(g, double(dpi) / 6);
  setForeColor(g, ColorTick);
  // The Y label is centred above the net; the X label sits right of the net at the height of its
  // centre.
  drawString(g, Y_Label, double(cx) - textWidth(g, Y_Label) / 2, double(y_top) - 5 * scDpi,
             30 * scDpi);
  drawString(g, X_Label, double(x_top) + 4 * scDpi, double(cy) + textAscent(g) / 2 - 1,
             100 * scDpi);

  setTextSize(g, double(dpi) / 8);
  const double w = std::trunc(textWidth(g, "Lower Hemis. "));
  // The legend is drawn only when points are shown.
  if (!Point) return;
  if (Fill) {
    // The legend symbols stand in a row 2 symbol sizes below the net.
    const std::int64_t row = y_bottom + 2 * S;
    const struct {
      QColor colour;
      double x;
    } squares[] = {{ColorLHVis, double(x_bottom)},
                   {ColorLHSelect, double(x_bottom) + double(dpi) / 8},
                   {ColorUHVis, double(x_bottom) + 20 * scDpi + w},
                   {ColorUHSelect, double(x_bottom) + 29 * scDpi + w}};
    for (const auto& sq : squares) {
      setForeColor(g, sq.colour);
      Utilities::drawSymbol(g, 0, S, true, truncPixel(sq.x), row, ColorTick);
    }
  }
  setForeColor(g, ColorTick);
  drawString(g, "Lower Hemis.", double(x_bottom) + 14 * scDpi, double(y_bottom) + 13 * scDpi,
             w + 5 * scDpi);
  drawString(g, "Upper Hemis., visible & select", double(x_bottom) + double(dpi) / 2 + w,
             double(y_bottom) + 13 * scDpi, 200 * scDpi);
  setTextSize(g, double(dpi) / 6);
}

std::size_t EQCanvas::pointSlots() const {
  // Only indices that every array has are read, so arrays of different lengths are never read past
  // the shortest.
  return std::min({xd_Data.size(), yd_Data.size(), lowerHemData.size(), pt_vis.size(), shape.size(),
                   PlotType.size(), ArcStart.size(), ArcStop.size(), pointLabel.size()});
}

void EQCanvas::Plot_Data(QPainter& g) {
  const std::size_t n = pointSlots();
  auto pixel = [&](std::size_t i) { return Pixel{XS(xd_Data[i]), YS(yd_Data[i])}; };
  const std::int64_t dx = truncPixel(1.5 * double(SymbolSize));
  const std::int64_t dy = truncPixel(0.5 * double(SymbolSize));

  if (Lines) {
    // The line starts at the first visible point; hidden points are skipped, so each segment joins
    // consecutive visible points.
    std::size_t first = 1;
    while (first < n && pt_vis[first] == 0) ++first;
    if (first >= n) return;  // nothing shown: nothing at all is drawn
    const std::int64_t cx = XS(0), cy = YS(0);
    bool prevLower = lowerHemData[first];
    setForeColor(g, prevLower ? ColorLHLine : ColorUHLine);
    Pixel p0 = pixel(first);
    for (std::size_t j = first + 1; j < n; ++j) {
      if (pt_vis[j] == 0) continue;
      const Pixel q0 = pixel(j);
      const bool lower = lowerHemData[j];
      if (lower != prevLower) {
        // The line passes through the horizon: split it on the primitive circle.
        const std::int64_t R = truncPixel(double(x_top - x_bottom) / 2);
        // When no crossing is found, neither half of the segment is drawn; the colour still
        // switches.
        const auto c = EQGeometry::primitiveCrossing(p0, q0, cx, cy, R);
        if (c) drawLine(g, c->x, c->y, p0.x, p0.y);
        setForeColor(g, lower ? ColorLHLine : ColorUHLine);
        if (c) drawLine(g, c->x, c->y, q0.x, q0.y);
      } else if (inFrame(p0.x, p0.y) && inFrame(q0.x, q0.y)) {
        drawLine(g, p0.x, p0.y, q0.x, q0.y);
      }
      p0 = q0;
      prevLower = lower;
    }
  }

  // Converts labelSize from 72-dpi units to pixels: labelSize 5 at 144 dpi gives 10.
  if (drawLabel >= 1) setTextSize(g, double(labelSize * dpi) / 72);

  if (!(Point && Fill)) return;
  std::int64_t count = 0;
  for (std::size_t i = 1; i < n; ++i) {
    // When PlotPlanesStyle is nonzero, entries with a nonzero PlotType are never drawn as points,
    // and only the visible ones of type -1 get an arc. With PlotPlanesStyle 0, they are drawn as
    // ordinary points.
    if (PlotType[i] != 0 && PlotPlanesStyle != 0) {
      if (PlotType[i] == -1 && pt_vis[i] != 0) {
        const auto limits = EQGeometry::planeArcLimits(PlotPlanesStyle, ArcStart[i], ArcStop[i]);
        if (limits) {
          const double D = EQxy2dec(xd_Data[i], -yd_Data[i]);
          const double I = EQxy2inc(lowerHemData[i], xd_Data[i], yd_Data[i]);
          drawArc(g, D, I, limits->first, limits->second, 0.03);
        }
      }
      continue;
    }
    const Pixel p = pixel(i);
    if (!inFrame(p.x, p.y) || pt_vis[i] == 0) continue;
    const bool lower = lowerHemData[i];
    bool label;
    // A visibility of 1 uses the visible colours and 2 the selected colours; any other nonzero
    // value is skipped.
    if (pt_vis[i] == 1) {
      setForeColor(g, lower ? ColorLHVis : ColorUHVis);
      // drawLabel 1 labels both visible and selected points; drawLabel 2 labels selected points
      // only.
      label = drawLabel == 1;
    } else if (pt_vis[i] == 2) {
      setForeColor(g, lower ? ColorLHSelect : ColorUHSelect);
      label = drawLabel == 1 || drawLabel == 2;
    } else {
      continue;
    }
    if (drawLabel >= 3) {
      // From 3 upward, every (drawLabel - 1)th drawn point is labelled. Example: with drawLabel 4,
      // count runs 1, 2, 0, 1, so the 1st, 4th, 7th and so on are labelled.
      count = (count + 1) % (drawLabel - 1);
      if (count == 1) label = true;
    }
    // The label stands 1.5 symbol sizes to the right of the point and 0.5 below it.
    if (label) drawString(g, pointLabel[i], double(p.x + dx), double(p.y + dy));
    // Only shapes 0 to 8 are drawn, and shape 2 is drawn unfilled.
    if (shape[i] >= 0 && shape[i] <= 8)
      Utilities::drawSymbol(g, shape[i], SymbolSize, shape[i] != 2, p.x, p.y, ColorTick);
  }
}

void EQCanvas::drawArc(QPainter& g, double D, double I, double start, double stop, double step) {
  const auto strokes = EQGeometry::arcStrokes(*this, D, I, start, stop, step);
  // When the arc geometry gives no strokes, the canvas beeps and draws nothing.
  if (!strokes) {
    canvasPrompter().beep();
    return;
  }
  drawStrokes(g, *strokes, ColorUHLine, ColorLHLine);
}

void EQCanvas::drawEllipse(QPainter& g, double D, double I, double a, double b, double gamma,
                           const QColor& upper, const QColor& lower) {
  drawStrokes(g, EQGeometry::ellipseStrokes(*this, D, I, a, b, gamma), upper, lower);
}

void EQCanvas::plotPoint(QPainter& g, double x, double y, bool lower, std::int64_t symbol,
                         std::int64_t state, bool filled) {
  // This check uses the net's bounding box rather than inFrame; state 0 means hidden.
  if (!(double(x_bottom) <= x && x <= double(x_top) && double(y_top) <= y &&
        y <= double(y_bottom)) ||
      state == 0)
    return;
  // A state other than 1 or 2 draws in whatever colour is current.
  if (state == 1) setForeColor(g, lower ? ColorLHVis : ColorUHVis);
  if (state == 2) setForeColor(g, lower ? ColorLHSelect : ColorUHSelect);
  Utilities::drawSymbol(g, symbol, SymbolSize, filled, truncPixel(x), truncPixel(y), ColorTick);
}

void EQCanvas::plotPointDecInc(QPainter& g, double D, double I, std::int64_t symbol,
                               std::int64_t state, bool filled) {
  const Pixel p = EQGeometry::pixelOfDirection(*this, D, I);
  // Only an inclination above 0 counts as lower hemisphere; 0 is drawn as upper.
  plotPoint(g, double(p.x), double(p.y), I > 0, symbol, state, filled);
}

void EQCanvas::plotPointDecInc(QPainter& g, double D, double I, const QColor& lowerColor,
                               const QColor& upperColor, std::int64_t symbol, bool filled) {
  const Pixel p = EQGeometry::pixelOfDirection(*this, D, I);
  // This overload takes explicit colours and has no state, so only the frame decides whether the
  // point is drawn.
  if (!inFrame(p.x, p.y)) return;
  setForeColor(g, I > 0 ? lowerColor : upperColor);
  Utilities::drawSymbol(g, symbol, SymbolSize, filled, p.x, p.y, ColorTick);
}

// ---- Picture, print ----

QSize EQCanvas::pictureSize() const {
  // The three extra ascents leave room for the title, view line and division lines that
  // paintPicture writes below the net.
  return QSize(width(), int(std::trunc(double(height()) + 3 * GraphicsTextAscent)));
}

void EQCanvas::paintPicture(QPainter& g) {
  const double A = GraphicsTextAscent;
  DrawPlot(g);
  DrawExtra(g);
  setForeColor(g, QColor(0, 0, 0));
  // mid is the sum of the two edges, so (mid - w) / 2 centres text of width w on the net's centre.
  const std::int64_t mid = x_bottom + x_top;
  double w = std::trunc(textWidth(g, Graph_Title));
  drawString(g, Graph_Title, (double(mid) - w) / 2, double(y_bottom) + A + 13, w + 5);
  w = std::trunc(textWidth(g, ViewLine));
  drawString(g, ViewLine, (double(mid) - w) / 2, double(y_bottom) + 2 * A + 16, w + 5);
  const QString division = QStringLiteral("Each Division is 10^") + QString::number(Power);
  w = std::trunc(textWidth(g, division));
  drawString(g, division, 5, double(y_bottom) + 3 * A + 19, w + 5);
}

QImage EQCanvas::MakePicture() {
  const QSize size = pictureSize();
  // The size is at least 1 by 1, so a canvas of zero size still gives a usable image.
  QImage picture(std::max(size.width(), 1), std::max(size.height(), 1), QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter g(&picture);
  paintPicture(g);
  return picture;
}

bool EQCanvas::SavePicture(const QString& path, QString& error) {
  return PictureFiles::savePicture(
      path, pictureSize(), [this](QPainter& g) { paintPicture(g); }, error);
}

bool EQCanvas::PrintPicture(QPainter& g, std::int64_t resolution, std::int64_t extra) {
  // The page layout overwrites the net's box and dpi. Both are restored at the end and set_Scales
  // runs again, so screen drawing after printing uses the screen layout.
  const std::int64_t keep[4] = {x_bottom, x_top, y_bottom, y_top};
  const std::int64_t keepDpi = dpi;
  // DrawPlot sizes text and symbols from dpi, so at 288 dpi they come out 4 times their 72-dpi
  // size.
  dpi = resolution;
  const double scDpi = double(resolution) / 72;

  setTextFont(g, "Monaco");
  setTextSize(g, double(resolution) * 12 / 72);
  // The page layout uses the metrics of the 12-point font at the printer's resolution.
  layOnPage(deviceWidth(g), deviceHeight(g), textAscent(g), textHeight(g), extra, resolution);
  set_Scales();

  DrawPlot(g);
  DrawExtra(g);

  setForeColor(g, ColorTick);
  const double A = textAscent(g);
  const std::int64_t mid = x_bottom + x_top;
  double w = std::trunc(textWidth(g, Graph_Title));
  drawString(g, Graph_Title, (double(mid) - w) / 2, double(y_bottom) + A + 13 * scDpi,
             w + 5 * scDpi);
  w = std::trunc(textWidth(g, ViewLine));
  drawString(g, ViewLine, (double(mid) - w) / 2, double(y_bottom) + 2 * A + 16 * scDpi,
             w + 5 * scDpi);

  x_bottom = keep[0];
  x_top = keep[1];
  y_bottom = keep[2];
  y_top = keep[3];
  dpi = keepDpi;
  set_Scales();
  // The function reports success in every case.
  return true;
}
