#include "canvas/ZijCanvas.h"

#include "canvas/PictureFiles.h"
#include "canvas/PixelDrawing.h"
#include "canvas/PlotSymbols.h"
#include "canvas/TextMetrics.h"
#include "canvas/VerticalScale.h"

#include <QPainter>

#include <cmath>

using namespace PixelDrawing;
using PlotFrame::truncPixel;
using PlotPaint::deviceHeight;
using PlotPaint::deviceWidth;

namespace {

const char kNoData[] = "Error: No data to setScales";

}  // namespace

ZijCanvas::ZijCanvas(QWidget* parent) : PlotCanvas(parent) {}

ZijCanvas::~ZijCanvas() = default;

// ---- Events ----

void ZijCanvas::Open() {
  boundsSet = false;
  Lines = true;
  Box = false;
  Point = true;
  Fill = true;
  Axis_Visible = true;
  Center_Scale = true;
  Graph_Title.clear();
  X_Label.clear();
  Y_Label.clear();
  zijform = ZijProjection::kOrthoEW;
  // The ascent the first paint will measure, so that a frame laid out before that paint
  // already leaves room above it for the axis name.
  GraphicsTextAscent = theTextMetrics().ascent(font());
  ScrollableCanvas::Open();
  // Set after the owner's Open: the owner sets its own sizes later, from the preferences.
  symbolSize = 3;
  StandardSymbolSize = 7;
  drawLabel = 0;
  dpi = 72;
}

void ZijCanvas::Paint(QPainter& g) {
  GraphicsTextAscent = textAscent(g);
  DrawPlot(g);
  ScrollableCanvas::Paint(g);
}

// ---- Forms ----

void ZijCanvas::applyForm(std::int64_t form) {
  if (zijform == form) return;
  zijform = form;
  const ZijProjection::AxisLabels labels = ZijProjection::axisLabels(form);
  X_Label = QString::fromLatin1(labels.x.c_str());
  Y_Label = QString::fromLatin1(labels.y.c_str());
  ZijProjection::project(form, X_data, Y_data, Z_data, *this);
  plot_bounds();
  Resize_Canvas();
  repaint();
}

void ZijCanvas::View_Ortho_EW() {
  applyForm(ZijProjection::kOrthoEW);
}

void ZijCanvas::View_Ortho_NS() {
  applyForm(ZijProjection::kOrthoNS);
}

void ZijCanvas::View_Hyper() {
  applyForm(ZijProjection::kHyper);
}

void ZijCanvas::DataChanged() {
  const std::int64_t form = zijform;
  zijform = -1;
  switch (form) {
    case ZijProjection::kOrthoEW:
      View_Ortho_EW();
      break;
    case ZijProjection::kHyper:
      View_Hyper();
      break;
    case ZijProjection::kOrthoNS:
      View_Ortho_NS();
      break;
    default:
      break;
  }
}

// ---- Ranges, scale and frame ----

bool ZijCanvas::plot_bounds() {
  const ZijProjection::Bounds b = ZijProjection::bounds(*this, pt_vis);
  x_Min = b.x_Min;
  x_Max = b.x_Max;
  y_Min = b.y_Min;
  y_Max = b.y_Max;
  boundsSet = b.boundsSet;
  return boundsSet;
}

bool ZijCanvas::set_Scales() {
  if (!boundsSet) boundsSet = plot_bounds();
  const ZijProjection::Scale s = ZijProjection::scaleFor(
      frame(), ZijProjection::Bounds{x_Min, x_Max, y_Min, y_Max, boundsSet});
  if (s.noData) tellUser(kNoData);
  scale = s.scale;
  Power = s.Power;
  sk = s.sk;
  setFrame(s.frame);
  return false;
}

void ZijCanvas::Resize_Canvas() {
  setFrame(
      ZijProjection::screenFrame(scLeft, scTop, scWidth, scHeight, height(), GraphicsTextAscent));
  set_Scales();
  Resize();
}

PlotFrame::Mapping ZijCanvas::mapping() const {
  return PlotFrame::Mapping{frame(), x_Min, y_Min, scale, scale};
}

std::int64_t ZijCanvas::XS(double x) const {
  return mapping().XS(x);
}

std::int64_t ZijCanvas::YS(double y) const {
  return mapping().YS(y);
}

// ---- Drawing ----

void ZijCanvas::DrawPlot(QPainter& g) {
  setTextFont(g, "Geneva");
  setTextSize(g, 12);
  setForeColor(g, ColorFill);
  fillRect(g, 0, 0, width(), height());
  symbolSize = truncPixel((StandardSymbolSize - 1) * double(dpi) / 144);
  setForeColor(g, ColorTicks);
  // A frame too small for its margins leaves no scale to draw with.
  if (!ZijProjection::usableScale(scale)) return;

  const std::int64_t x0 = XS(0), y0 = YS(0);
  drawVerticalScale(g, *this, x0, y0);

  const double clipLeft = -16, clipRight = double(deviceWidth(g)) + 16;
  if (Axis_Visible) drawLine(g, x_bottom, y0, x_top, y0);
  const std::int64_t ty = Center_Scale ? y0 - 3 : y_bottom;
  for (std::int64_t x : PlotFrame::ticksUpTo(double(x0), sk, double(x_top), clipLeft, clipRight))
    drawLine(g, x, ty, x, ty + 6);
  for (std::int64_t x :
       PlotFrame::ticksDownTo(double(x0), sk, double(x_bottom), clipLeft, clipRight))
    drawLine(g, x, ty, x, ty + 6);

  if (Box) frameRect(g, x_bottom, y_top, x_top - x_bottom, y_bottom - y_top);

  Plot_Data(g);

  setForeColor(g, ColorTicks);
  setTextSize(g, 12);
  drawString(g, Y_Label, double(x0) - textWidth(g, Y_Label) / 2, double(y_top) - 5, 30);
  drawString(g, X_Label, double(x_top) + 4, double(y0) + textAscent(g) / 2 - 1, 100);

  if (!Point) return;
  setTextSize(g, 9);
  const std::int64_t w = truncPixel(textWidth(g, "Decl."));
  const std::int64_t top = y_bottom + 6;
  const std::int64_t boxX[4] = {x_bottom - 3, x_bottom + 6, x_bottom + 17 + w, x_bottom + 26 + w};
  if (Fill) {
    const QColor fills[4] = {ColorDeclVis, ColorDeclSelect, ColorInclVis, ColorInclSelect};
    for (int k = 0; k < 4; ++k) {
      setForeColor(g, fills[k]);
      fillRect(g, boxX[k], top, 6, 6);
    }
  }
  setForeColor(g, ColorTicks);
  for (std::int64_t bx : boxX) frameRect(g, bx, top, 6, 6);
  drawString(g, "Decl.", double(x_bottom + 14), double(y_bottom + 13), double(w + 5));
  drawString(g, "Incl., visible & select", double(x_bottom + 34 + w), double(y_bottom + 13), 200);
  setTextSize(g, 12);
}

void ZijCanvas::Plot_Data(QPainter& g) {
  const std::int64_t s = symbolSize;
  const std::size_t size =
      std::min({xd_Data.size(), yd_Data.size(), xi_Data.size(), yi_Data.size(), pt_vis.size()});
  const PlotFrame::Mapping m = mapping();
  std::vector<PlotFrame::Pixel> decl(size), incl(size);
  for (std::size_t i = 1; i < size; ++i) {
    decl[i] = {m.XS(xd_Data[i]), m.YS(yd_Data[i])};
    incl[i] = {m.XS(xi_Data[i]), m.YS(yi_Data[i])};
  }
  std::vector<std::int64_t> vis(pt_vis.begin(), pt_vis.begin() + std::ptrdiff_t(size));

  if (Lines) {
    setForeColor(g, ColorDeclLine);
    for (const auto& l : PlotFrame::joinVisible(decl, vis, frame()))
      drawLine(g, l.x1, l.y1, l.x2, l.y2);
    setForeColor(g, ColorInclLine);
    for (const auto& l : PlotFrame::joinVisible(incl, vis, frame()))
      drawLine(g, l.x1, l.y1, l.x2, l.y2);
  }

  setForeColor(g, QColor(0, 0, 0));
  if (!Point || !Fill) return;
  if (drawLabel > 0) setTextSize(g, double(LabelSize) * double(dpi) / 72);

  ZijProjection::LabelChooser labels(drawLabel);
  auto pass = [&](const std::vector<PlotFrame::Pixel>& px, const QColor& vis1, const QColor& sel2) {
    for (std::size_t i = 1; i < size; ++i) {
      const auto [x, y] = px[i];
      if (!contains(x, y) || pt_vis[i] == 0) continue;
      const std::int64_t state = pt_vis[i];
      if (state == 1 || state == 2) {
        const QColor& c = state == 1 ? vis1 : sel2;
        setForeColor(g, c);
        Utilities::drawSymbol(g, 0, s, true, x, y, ColorTicks);
        setForeColor(g, c);
      }
      if (labels.next(state) && i < pointLabel.size())
        drawString(g, pointLabel[i], double(x + 2 * s), double(y + s / 2));
    }
  };
  pass(decl, ColorDeclVis, ColorDeclSelect);
  pass(incl, ColorInclVis, ColorInclSelect);
}

// ---- Picture and print ----

void ZijCanvas::drawCaptions(QPainter& g, double a) {
  const double mid = double(x_bottom + x_top);
  double w = std::trunc(textWidth(g, Graph_Title));
  drawString(g, Graph_Title, (mid - w) / 2, double(y_bottom) + a + 13, w + 5);
  w = std::trunc(textWidth(g, ViewLine));
  drawString(g, ViewLine, (mid - w) / 2, double(y_bottom) + 2 * a + 16, w + 5);
  const QString division = QString::fromStdString(ZijProjection::divisionCaption(Power));
  drawString(g, division, 5, double(y_bottom) + 3 * a + 19, textWidth(g, division) + 5);
}

QSize ZijCanvas::pictureSize() const {
  return newPictureSize(3 * GraphicsTextAscent);
}

void ZijCanvas::paintPicture(QPainter& g) {
  const double a = GraphicsTextAscent;
  DrawPlot(g);
  // DrawPlot leaves "Geneva", 12 and ColorTicks for the captions.
  setForeColor(g, ColorTicks);
  drawCaptions(g, a);
}

QImage ZijCanvas::MakePicture() {
  QImage picture = newPicture(3 * GraphicsTextAscent);
  QPainter g(&picture);
  paintPicture(g);
  return picture;
}

bool ZijCanvas::SavePicture(const QString& path, QString& error) {
  return PictureFiles::savePicture(
      path, pictureSize(), [this](QPainter& g) { paintPicture(g); }, error);
}

bool ZijCanvas::PrintPicture(QPainter& g) {
  const PlotFrame::PixelFrame screen = frame();
  setFrame(
      ZijProjection::pageFrame(double(deviceWidth(g)), double(deviceHeight(g)), textAscent(g)));
  set_Scales();
  DrawPlot(g);
  setForeColor(g, ColorTicks);
  drawCaptions(g, textAscent(g));
  setFrame(screen);
  set_Scales();
  return true;
}
