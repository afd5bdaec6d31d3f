#include "canvas/J0Canvas.h"

#include "canvas/PictureFiles.h"
#include "canvas/PixelDrawing.h"
#include "canvas/TextMetrics.h"
#include "canvas/VerticalScale.h"
#include "core/Globals.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace PixelDrawing;
using PlotFrame::truncPixel;
using PlotPaint::deviceWidth;

J0Canvas::J0Canvas(QWidget* parent) : PlotCanvas(parent) {}

J0Canvas::~J0Canvas() = default;

// ---- Events ----

void J0Canvas::Open() {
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
  componentNumber = 0;
  component = myVector();
  component.load(1.0, 0.0, 0.0);
  // The ascent the first paint will measure, so that a frame laid out before that paint
  // already leaves room above it for the axis name.
  GraphicsTextAscent = theTextMetrics().ascent(font());
  ScrollableCanvas::Open();
}

void J0Canvas::Paint(QPainter& g) {
  GraphicsTextAscent = textAscent(g);
  DrawPlot(g);
  ScrollableCanvas::Paint(g);
}

// ---- Series ----

void J0Canvas::View_J0() {
  J0Series::compute(*this, componentNumber, compMat ? &*compMat : nullptr, *this);
  plot_bounds();
  Resize_Canvas();
  update();
}

void J0Canvas::DataChanged() {
  View_J0();
}

QString J0Canvas::MakeDataText() {
  return PlotPaint::fromBytes(J0Series::dataText(PlotPaint::toBytes(Graph_Title), componentNumber,
                                                 component, *this, *this, Utilities::eof_all));
}

// ---- Ranges, scales and frame ----

bool J0Canvas::plot_bounds() {
  const J0Series::Ranges r = J0Series::bounds(*this, pt_vis, J0Series::stepCount(*this));
  x_Min = r.x_Min;
  x_Max = r.x_Max;
  y_Min = r.y_Min;
  y_Max = r.y_Max;
  Yi_Min = r.Yi_Min;
  Yi_Max = r.Yi_Max;
  boundsSet = true;
  return true;
}

bool J0Canvas::set_Scales() {
  if (!boundsSet) boundsSet = plot_bounds();
  const J0Series::Scales s =
      J0Series::scalesFor(frame(), J0Series::Ranges{x_Min, x_Max, y_Min, y_Max, Yi_Min, Yi_Max});
  scale_x = s.scale_x;
  scale_y = s.scale_y;
  scale_yi = s.scale_yi;
  Power = s.ticks.Power;
  sk = s.ticks.sk;
  return false;
}

void J0Canvas::Resize_Canvas() {
  setFrame(J0Series::screenFrame(scLeft, scTop, scWidth, scHeight, width(), height(),
                                 GraphicsTextAscent));
  set_Scales();
  Resize();
}

PlotFrame::Mapping J0Canvas::mapping() const {
  return PlotFrame::Mapping{frame(), x_Min, y_Min, scale_x, scale_y};
}

PlotFrame::Mapping J0Canvas::derivativeMapping() const {
  return PlotFrame::Mapping{frame(), x_Min, Yi_Min, scale_x, scale_yi};
}

std::int64_t J0Canvas::XS(double x) const {
  return mapping().XS(x);
}

std::int64_t J0Canvas::YS(double y) const {
  return mapping().YS(y);
}

std::int64_t J0Canvas::YiS(double y) const {
  return derivativeMapping().YS(y);
}

// ---- Drawing ----

void J0Canvas::DrawPlot(QPainter& g) {
  setTextFont(g, "Geneva");
  setTextSize(g, 10);
  double asc = textAscent(g);
  setForeColor(g, ColorFill);
  // Width and height are these sums, not differences: the ground reaches past the frame's
  // right and bottom edges.
  fillRect(g, x_bottom - 15, truncPixel(double(y_top) - 5 - asc), x_top + 35,
           truncPixel(4 * asc + double(y_bottom) + 25));

  setForeColor(g, ColorTicks);
  const std::int64_t x0 = XS(0), y0 = YS(0);
  drawVerticalScale(g, *this, x0, y0);

  const std::vector<J0Series::Span> spans = J0Series::segmentSpans(*this, mapping());
  if (Axis_Visible) {
    drawLine(g, x_bottom, y0, x_top, y0);
    for (const J0Series::Span& s : spans) {
      const QString label = PlotPaint::fromBytes(DemagLabels[std::size_t(s.segment)]);
      const double w = std::trunc(textWidth(g, label));
      drawString(g, label, (double(s.left + s.right) - w) / 2, double(y_bottom) + 30);
    }
  }

  // Separators between segments, halfway between the ticks' colour and the ground's.
  if (spans.size() > 1) {
    setForeColor(g, QColor((ColorTicks.red() + ColorFill.red()) / 2,
                           (ColorTicks.green() + ColorFill.green()) / 2,
                           (ColorTicks.blue() + ColorFill.blue()) / 2));
    PlotPaint::setPenWidth(g, 3);
    for (std::size_t k = 0; k + 1 < spans.size(); ++k)
      drawLine(g, spans[k].right + 3, y_bottom + 20, spans[k].right + 3, y_top);
  }

  setForeColor(g, ColorTicks);
  if (Box) frameRect(g, x_bottom, y_top, x_top - x_bottom, y_bottom - y_top);

  Plot_Data(g);

  setForeColor(g, ColorTicks);
  setTextSize(g, 12);
  drawString(g, Y_Label, double(x_bottom) - 40, (double(y_bottom) - textWidth(g, Y_Label)) / 2,
             textAscent(g));
  drawString(g, compLabel, double(scLeft + scWidth) - textWidth(g, compLabel) - 3, double(y_top));
}

void J0Canvas::Plot_Data(QPainter& g) {
  if (xd_Data.size() < 2) return;
  const std::size_t size =
      std::min({xd_Data.size(), yd_Data.size(), yi_Data.size(), pt_vis.size()});
  const PlotFrame::Mapping m = mapping();

  setForeColor(g, ColorDer);
  for (const J0Series::Rect& r : J0Series::derivativeBars(*this, pt_vis, m, derivativeMapping()))
    fillRect(g, r.left, r.top, r.width, r.height);

  std::vector<PlotFrame::Pixel> px(size);
  for (std::size_t i = 1; i < size; ++i) px[i] = {m.XS(xd_Data[i]), m.YS(yd_Data[i])};
  std::vector<std::int64_t> vis(pt_vis.begin(), pt_vis.begin() + std::ptrdiff_t(size));

  if (Lines) {
    setForeColor(g, ColorLine);
    for (const auto& l : PlotFrame::joinVisible(px, vis, frame()))
      drawLine(g, l.x1, l.y1, l.x2, l.y2);
  }

  if (!Point) return;
  if (Fill) {
    for (std::size_t i = 1; i < size; ++i) {
      if (vis[i] != 1 && vis[i] != 2) continue;
      if (!contains(px[i].x, px[i].y)) continue;
      setForeColor(g, vis[i] == 1 ? ColorVis : ColorSel);
      fillRect(g, px[i].x - 3, px[i].y - 3, 6, 6);
    }
  }
  setForeColor(g, QColor(0, 0, 0));
  for (std::size_t i = 1; i < size; ++i)
    if (vis[i] != 0 && contains(px[i].x, px[i].y)) frameRect(g, px[i].x - 3, px[i].y - 3, 6, 6);
}

// ---- Picture and print ----

namespace {

// The plot's type face at a size, as DrawPlot sets it, for measuring before drawing.
QFont plotFont(double pixels) {
  QImage scratch(1, 1, QImage::Format_ARGB32);
  QPainter p(&scratch);
  setTextFont(p, "Geneva");
  setTextSize(p, pixels);
  return p.font();
}

// The lines written under the plot, top to bottom. Each stays at its own row unless its text
// would reach into the text above it (the segment labels, a line before it): then it and
// every line after it move down together, so that the lines keep their order and spacing.
class LinesUnder {
 public:
  // lowestInk: the lowest row of text already under the plot (the segment labels).
  explicit LinesUnder(double lowestInk) : bottom_(lowestInk) {
    const QFont font = plotFont(12);
    ascent_ = theTextMetrics().ascent(font);
    descent_ = std::max(0.0, theTextMetrics().height(font) - ascent_);
  }
  // The baseline of a line whose own row is baseline; shown tells whether it has any text.
  double place(double baseline, bool shown) {
    double b = baseline + shift_;
    if (!shown) return b;
    b = std::max(b, bottom_ + kGap + ascent_);
    shift_ = b - baseline;
    bottom_ = b + descent_;
    return b;
  }
  double shift() const { return shift_; }

 private:
  static constexpr double kGap = 2;
  double ascent_ = 0, descent_ = 0;
  double bottom_;
  double shift_ = 0;
};

}  // namespace

double J0Canvas::segmentLabelsBottom() const {
  const double none = -std::numeric_limits<double>::infinity();
  if (!Axis_Visible) return none;
  bool any = false;
  for (const J0Series::Span& s : J0Series::segmentSpans(*this, mapping()))
    any = any || !DemagLabels[std::size_t(s.segment)].empty();
  if (!any) return none;
  const QFont font = plotFont(10);
  const double descent =
      std::max(0.0, theTextMetrics().height(font) - theTextMetrics().ascent(font));
  return double(y_bottom) + 30 + descent;
}

namespace {

// Where the three lines under the plot of a picture go; the picture grows by what they
// moved down.
struct PictureLines {
  double titleRow = 0, viewRow = 0, j0Row = 0, shift = 0;
};

PictureLines pictureLines(const J0Canvas& c, double asc, const QString& j0) {
  LinesUnder lines(c.segmentLabelsBottom());
  PictureLines out;
  out.titleRow = lines.place(double(c.y_bottom) + asc + 13, !c.Graph_Title.isEmpty());
  out.viewRow = lines.place(double(c.y_bottom) + 2 * asc + 16, !c.ViewLine.isEmpty());
  out.j0Row = lines.place(double(c.y_bottom) + 3 * asc + 19, !j0.isEmpty());
  out.shift = lines.shift();
  return out;
}

}  // namespace

QSize J0Canvas::pictureSize() const {
  const double asc = GraphicsTextAscent;
  const QString j0 = PlotPaint::fromBytes(J0Series::j0Caption(*this, pt_vis));
  return newPictureSize(3 * asc + std::ceil(pictureLines(*this, asc, j0).shift));
}

void J0Canvas::paintPicture(QPainter& g) {
  const double asc = GraphicsTextAscent;
  const QString j0 = PlotPaint::fromBytes(J0Series::j0Caption(*this, pt_vis));
  const PictureLines rows = pictureLines(*this, asc, j0);
  DrawPlot(g);
  // DrawPlot leaves "Geneva", 12 and ColorTicks.
  const double mid = double(x_bottom + x_top);
  double w = std::trunc(textWidth(g, Graph_Title));
  drawString(g, Graph_Title, (mid - w) / 2, rows.titleRow, w + 5);
  w = std::trunc(textWidth(g, ViewLine));
  drawString(g, ViewLine, (mid - w) / 2, rows.viewRow, w + 5);
  w = std::trunc(textWidth(g, j0));
  drawString(g, j0, 5, rows.j0Row, w + 5);
}

QImage J0Canvas::MakePicture() {
  QImage picture(pictureSize(), QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter g(&picture);
  paintPicture(g);
  return picture;
}

bool J0Canvas::SavePicture(const QString& path, QString& error) {
  return PictureFiles::savePicture(
      path, pictureSize(), [this](QPainter& g) { paintPicture(g); }, error);
}

bool J0Canvas::PrintPicture(QPainter& g, std::int64_t top, std::int64_t bottom) {
  const PlotFrame::PixelFrame screen = frame();
  setFrame(J0Series::bandFrame(double(deviceWidth(g)), double(top), double(bottom), textAscent(g)));
  set_Scales();
  DrawPlot(g);
  setForeColor(g, ColorTicks);
  const double asc = textAscent(g);
  const QString j0 = PlotPaint::fromBytes(J0Series::j0Caption(*this, pt_vis));
  LinesUnder lines(segmentLabelsBottom());
  const double titleRow = lines.place(2 * asc + double(y_bottom) + 16, !Graph_Title.isEmpty());
  // The view line and J0 share a row.
  const double lastRow =
      lines.place(3 * asc + double(y_bottom) + 19, !ViewLine.isEmpty() || !j0.isEmpty());
  const double mid = double(x_bottom + x_top);
  double w = std::trunc(textWidth(g, Graph_Title));
  drawString(g, Graph_Title, (mid - w) / 2, titleRow, w + 5);
  w = std::trunc(textWidth(g, ViewLine));
  drawString(g, ViewLine, (mid - w) / 2, lastRow, w + 5);
  w = std::trunc(textWidth(g, j0));
  drawString(g, j0, 5, lastRow, w + 5);
  setFrame(screen);
  set_Scales();
  return true;
}
