/*
 * Draws the stratigraphic plot on top of PlotCanvas. DataChanged recomputes bounds, then the frame
 * through Resize_Canvas, then scales through set_Scales, before a repaint. Paint renders DrawPlot
 * into an off-screen image, and DrawPlot draws ground, level ticks, box, data via Plot_Data,
 * labels and the level note. The geometry itself comes from StratGeometry, with mapping() bundling
 * frame, minima and scales. Picture export and printing reuse DrawPlot; inSlice swaps dpi and
 * frame for printing and restores both, with their scales, afterwards.
 */
#include "canvas/StratCanvas.h"

#include "canvas/PixelDrawing.h"
#include "canvas/PlotSymbols.h"
#include "core/Globals.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace PixelDrawing;
using PlotFrame::truncPixel;
using PlotPaint::deviceHeight;
using PlotPaint::deviceWidth;

StratCanvas::StratCanvas(QWidget* parent) : PlotCanvas(parent) {}

StratCanvas::~StratCanvas() = default;

// ---- Events ----

void StratCanvas::Open() {
  // With boundsSet false, the next set_Scales computes the bounds first.
  boundsSet = false;
  Lines = true;
  Box = true;
  Point = true;
  Fill = true;
  Axis_Visible = true;
  Center_Scale = false;
  Graph_Title = "Stratigraphic plot";
  X_Label.clear();
  Y_Label.clear();
  ShowAxisLabels = false;
  Bars = false;
  dpi = 72;
  fullBarColor = QColor(0, 0, 0);
  openBarColor = QColor(255, 255, 255);
  ColorFill = QColor(255, 255, 255);
  ColorLine = QColor(0, 0, 0);
  ColorSel = QColor(0, 0, 255);
  ColorVis = QColor(127, 127, 255);
  ColorTicks = QColor(187, 187, 187);
  // The base Open forwards to the owner's Open handler once the defaults are set.
  ScrollableCanvas::Open();
}

void StratCanvas::Paint(QPainter& g) {
  setTextFont(g, "Monaco");
  setTextSize(g, 9);
  // This ascent is taken at the 9-point screen font; MakePicture later spaces its captions by it.
  GraphicsTextAscent = textAscent(g);
  // Each side is floored at 1, so the image is at least 1 by 1 even for an empty device.
  QImage picture(int(std::max<std::int64_t>(deviceWidth(g), 1)),
                 int(std::max<std::int64_t>(deviceHeight(g), 1)), QImage::Format_ARGB32);
  picture.fill(Qt::white);
  {
    QPainter pg(&picture);
    DrawPlot(pg);
    // The base Paint raises the owner's Paint on the same image, so the owner's drawing lands on
    // top of the plot.
    ScrollableCanvas::Paint(pg);
  }
  g.drawImage(0, 0, picture);
}

// ---- Ranges, scales and frame ----

bool StratCanvas::plot_bounds() {
  StratGeometry::Ranges r = ranges();
  // StratGeometry::bounds fills r from the points, told whether the value range is fixed; the
  // results are copied back into the canvas.
  StratGeometry::bounds(*this, fixXlimits, r);
  x_Min = r.x_Min;
  x_Max = r.x_Max;
  y_Min = r.y_Min;
  y_Max = r.y_Max;
  boundsSet = true;
  return true;
}

bool StratCanvas::set_Scales() {
  // Bounds are computed the first time only. Because plot_bounds always returns true, boundsSet
  // then stays set until Open clears it.
  if (!boundsSet) boundsSet = plot_bounds();
  const StratGeometry::Scales s = StratGeometry::scalesFor(frame(), ranges(), dpi);
  scale_x = s.scale_x;
  scale_y = s.scale_y;
  Power = s.ticks.Power;
  sk = s.ticks.sk;
  return s.levelEmpty;
}

void StratCanvas::Resize_Canvas() {
  // screenFrame may change the area's width and height, which are copied back; the offsets are
  // not.
  StratGeometry::Area area{scLeft, scTop, scWidth, scHeight};
  setFrame(StratGeometry::screenFrame(area, width(), height(), ShowAxisLabels, dpi, labWidth,
                                      myTextAscent));
  scWidth = area.scWidth;
  scHeight = area.scHeight;
  set_Scales();
  Resize();
}

PlotFrame::Mapping StratCanvas::mapping() const {
  return PlotFrame::Mapping{frame(), x_Min, y_Min, scale_x, scale_y};
}

std::int64_t StratCanvas::XS(double x) const {
  // Each call rebuilds the mapping from the current frame, minima and scales.
  return mapping().XS(x);
}

std::int64_t StratCanvas::YS(double y) const {
  return mapping().YS(y);
}

void StratCanvas::DataChanged() {
  plot_bounds();
  Resize_Canvas();
  update();
}

// ---- Drawing ----

std::int64_t StratCanvas::penWidth() const {
  // One pixel up to 100 dpi, then one more for each started hundred: 72 dpi gives 1, 150 gives 2
  // and 300 gives 3. A dpi of 0 or less gives 1.
  return std::max<std::int64_t>(1, std::int64_t(std::ceil(double(dpi) / 100)));
}

void StratCanvas::setColour(QPainter& g, const QColor& c) const {
  setForeColor(g, c);
  PlotPaint::setPenWidth(g, penWidth());
}

QString StratCanvas::levelNote(std::int64_t Power) {
  QString note = QStringLiteral("Level ");
  // Power 3 gives "Level • 10^3"; Power 0 gives just "Level " with its trailing space.
  if (Power != 0) note += QChar(0x2022) + QStringLiteral(" 10^") + QString::number(Power);
  return note;
}

void StratCanvas::DrawPlot(QPainter& g) {
  // k scales screen sizes from 72 dpi. At 300 dpi k is about 4.17, so the tick length is
  // truncPixel of 25 and the symbol size truncPixel of 12.5.
  const double k = double(dpi) / 72;
  const std::int64_t t = truncPixel(6 * k);
  symbolSize = truncPixel(3 * k);
  setTextFont(g, "Monaco");
  setTextSize(g, 9 * k);

  setColour(g, ColorFill);
  // Width and height are the right and bottom edges, not the frame's extent: the ground also
  // covers a strip to the right of and under the frame.
  fillRect(g, x_bottom, y_top, x_top, y_bottom);

  setColour(g, ColorTicks);
  // These measures at the 9·k font feed the next Resize_Canvas, so the frame follows the font of
  // the last draw.
  labWidth = textWidth(g, "-0.00");
  myTextAscent = textAscent(g);
  const StratGeometry::Ranges r = ranges();
  const PlotFrame::Mapping m = mapping();
  // The tick rows are clipped to a band reaching 16 pixels beyond the device at top and bottom.
  const double clipTop = -16, clipBottom = double(deviceHeight(g)) + 16;

  if (Axis_Visible) {
    // The level axis stands at value 0, but never left of the frame side x_bottom.
    const std::int64_t x = std::max(x_bottom, XS(0));
    drawLine(g, x, y_top, x, y_bottom);
  }
  // With Center_Scale the ticks run from XS(0) - t/2 to XS(0) + t/2 and so straddle the zero line.
  // Otherwise they end at x_bottom and point outward.
  const std::int64_t a =
      Center_Scale ? std::max(truncPixel(double(XS(0)) + double(t) / 2), x_bottom) : x_bottom;
  for (const StratGeometry::Tick& tick :
       StratGeometry::levelTicks(m, r, Power, 0.0, clipTop, clipBottom))
    drawLine(g, a - t, tick.row, a, tick.row);

  if (Box) frameRect(g, x_bottom, y_top, x_top - x_bottom, y_bottom - y_top);

  Plot_Data(g);

  // The level labels, the note and the zero-level line are drawn in the ticks' colour.
  setColour(g, ColorTicks);
  const double th = textHeight(g);
  if (ShowAxisLabels) {
    for (const StratGeometry::Tick& tick :
         StratGeometry::levelTicks(m, r, Power, th / 2, clipTop, clipBottom)) {
      const QString label = QString::fromStdString(StratGeometry::tickLabel(tick.h));
      const double b = double(truncPixel(double(tick.row) + th / 2));
      // Each label ends at the tick's outer end, a - t, and its baseline is half a text height
      // below the tick row.
      drawString(g, label, double(truncPixel(double(a - t) - textWidth(g, label))), b);
    }
    const QString note = levelNote(Power);
    g.save();
    // The note is placed one text height from the left edge, centred on the frame vertically.
    g.translate(th, double(y_bottom + y_top) / 2);
    g.rotate(-90);  // three quarters of a turn: the note reads upward along the axis
    g.drawText(QPointF(-textWidth(g, note) / 2, 0), note);
    g.restore();
  }
  if (Axis_Visible) drawLine(g, x_bottom, YS(0), x_top, YS(0));

  setColour(g, ColorTicks);
  // The pen goes back to one pixel after setColour's dpi-based width, for the range labels.
  PlotPaint::setPenWidth(g, 1);
  const QString low = QString::fromStdString(StratGeometry::rangeLabel(x_Min));
  const QString high = QString::fromStdString(StratGeometry::rangeLabel(x_Max));
  // A point of the lowest level reaches a symbol's half size below the frame, and the labels
  // stand under the range's ends where such a point may be: they start a pixel below it.
  const double labelBase =
      std::max(double(y_bottom) + th, double(y_bottom + symbolSize + 1) + myTextAscent);
  drawString(g, low, double(x_bottom), labelBase);
  drawString(g, high, double(truncPixel(double(x_top) - textWidth(g, high))), labelBase);

  setForeColor(g, ColorTicks);
  setTextSize(g, 12 * k);
  drawString(g, Y_Label, double(x_bottom) - 40, (double(y_bottom) - textWidth(g, Y_Label)) / 2,
             textAscent(g));
}

void StratCanvas::Plot_Data(QPainter& g) {
  if (StratGeometry::pointCount(*this) < 1) return;
  // A value range without width has no scale to place values with: no data is drawn.
  if (scale_x == 0 || !std::isfinite(scale_x)) return;
  const PlotFrame::Mapping m = mapping();
  if (Bars) {
    bool any = false;
    // When no band can be made, the function returns before the points, so nothing at all is
    // drawn; the polyline branch does the same.
    const auto bands = StratGeometry::bandColumn(*this, yOrder, m, barSplit, any);
    if (!any) return;
    for (const StratGeometry::Band& b : bands) {
      setColour(g, b.full ? fullBarColor : openBarColor);
      fillRect(g, b.left, b.top, b.width, b.height);
    }
  } else if (Lines) {
    bool any = false;
    const auto segments = StratGeometry::polyline(*this, yOrder, m, any);
    if (!any) return;
    setForeColor(g, ColorLine);
    // One pixel from 60 dpi up; a resolution of 0 or below (not a real target) counts as one.
    PlotPaint::setPenWidth(g, dpi > 0 ? truncPixel(std::ceil(60.0 / double(dpi))) : 1);
    for (const StratGeometry::Segment& s : segments) drawLine(g, s.x1, s.y1, s.x2, s.y2);
  }

  setColour(g, QColor(0, 0, 0));
  // Symbols are drawn only when both Point and Fill are on.
  if (!Point || !Fill) return;
  const std::int64_t N = StratGeometry::pointCount(*this);
  // Points are numbered from 1, so index N is the last one.
  for (std::int64_t i = 1; i <= N; ++i) {
    const auto q = std::size_t(i);
    const std::int64_t x = m.XS(xd_Data[q]), y = m.YS(yd_Data[q]);
    // Points whose pixel lies outside the frame, or whose pt_vis is 0, get no symbol.
    if (!contains(x, y) || pt_vis[q] == 0) continue;
    if (pt_vis[q] == 1) setColour(g, ColorVis);
    if (pt_vis[q] == 2) setColour(g, ColorSel);
    Utilities::drawSymbol(g, shape[q], symbolSize, true, x, y, ColorLine);
  }
}

// ---- Picture, print and data text ----

void StratCanvas::drawCaption(QPainter& g, const QString& text, double baseline, double left,
                              double right) const {
  if (text.isEmpty()) return;
  const QFont keep = g.font();
  const double inset = captionInset(g);
  const double room = right - left - 2 * inset;
  const double size =
      StratGeometry::fittedTextSize(double(keep.pixelSize()), room, [&g, &text](double s) {
        setTextSize(g, s);
        return textWidth(g, text);
      });
  setTextSize(g, size);
  const double w = textWidth(g, text);
  drawString(
      g, text,
      StratGeometry::captionLeft(double(x_bottom + x_top) / 2, w, left + inset, right - inset),
      baseline);
  g.setFont(keep);
}

double StratCanvas::captionInset(const QPainter& g) {
  // Half a blank inside each side of the band: captions of panes side by side stay a blank
  // apart.
  return textWidth(g, " ") / 2;
}

QImage StratCanvas::MakePicture() {
  const double asc = GraphicsTextAscent;
  QImage picture = newPicture(3 * asc);
  QPainter g(&picture);
  DrawPlot(g);
  // DrawPlot leaves "Monaco" at 12 * dpi / 72 and ColorTicks for the two lines.
  const double width = double(picture.width());
  // The title's baseline is one ascent plus 13 pixels below the frame; the view line's is two
  // ascents plus 16.
  drawCaption(g, Graph_Title, double(y_bottom) + asc + 13, 0, width);
  drawCaption(g, ViewLine, double(y_bottom) + 2 * asc + 16, 0, width);
  return picture;
}

void StratCanvas::inSlice(QPainter& g, std::int64_t left, std::int64_t right,
                          std::int64_t resolution, const std::function<void(double)>& draw) {
  // The screen dpi and frame are kept here. After draw they are put back and set_Scales reruns, so
  // the scales match the screen frame again.
  const std::int64_t keepDpi = dpi;
  const PlotFrame::PixelFrame screen = frame();
  dpi = resolution;
  setTextFont(g, "Monaco");
  setTextSize(g, 12 * double(dpi) / 72);
  const double a = textAscent(g);
  // The descent is the line height less the ascent.
  const double descent = textHeight(g) - a;
  setFrame(StratGeometry::sliceFrame(left, right, double(deviceHeight(g)), a, descent, dpi,
                                     ShowAxisLabels, textWidth(g, "-0.00")));
  set_Scales();
  draw(a);
  dpi = keepDpi;
  setFrame(screen);
  set_Scales();
}

bool StratCanvas::PrintPicture(QPainter& g, std::int64_t left, std::int64_t right,
                               std::int64_t resolution, bool withViewLine) {
  inSlice(g, left, right, resolution, [&](double a) {
    DrawPlot(g);
    setForeColor(g, ColorTicks);
    drawCaption(g, Graph_Title, a + double(y_bottom) + StratGeometry::kTitleOffset, double(left),
                double(right));
    if (withViewLine)
      drawCaption(g, ViewLine, 2 * a + double(y_bottom) + StratGeometry::kLineOffset, double(left),
                  double(right));
    setForeColor(g, ColorFill);
  });
  return true;
}

bool StratCanvas::viewLineFits(QPainter& g, const std::vector<StratTable::Band>& bands,
                               std::int64_t resolution) const {
  const QFont keep = g.font();
  setTextFont(g, "Monaco");
  setTextSize(g, 12 * double(resolution) / 72);
  // The view line is measured at the print size, and the inset is half a blank at that same font.
  const bool fits = StratTable::fitsEveryBand(textWidth(g, ViewLine), captionInset(g), bands);
  g.setFont(keep);
  return fits;
}

void StratCanvas::PrintViewLine(QPainter& g, std::int64_t left, std::int64_t right,
                                std::int64_t resolution) {
  // The slice's frame on the whole band runs from this pane's frame's left side to the last
  // pane's right side: the line is centred under the panes.
  inSlice(g, left, right, resolution, [&](double a) {
    setForeColor(g, ColorTicks);
    drawCaption(g, ViewLine, 2 * a + double(y_bottom) + StratGeometry::kLineOffset, double(left),
                double(right));
    setForeColor(g, ColorFill);
  });
}

QString StratCanvas::MakeDataText() {
  // The title and view line are turned into bytes for dataText, and the result is turned back into
  // a QString.
  return PlotPaint::fromBytes(StratGeometry::dataText(
      PlotPaint::toBytes(Graph_Title), PlotPaint::toBytes(ViewLine), *this, Utilities::eof_all));
}
