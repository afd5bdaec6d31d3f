#pragma once
// The equal-area (Schmidt net) canvas of the specimen, locality and fit equal-area windows and
// of the orientation editor. It draws the net, its ticks and legend and the owner's points
// from the per-point arrays at every repaint, offers the projection, the pixel mapping and the
// drawing primitives (great circles, arcs, ellipses, symbols) for the owner's overlays, and
// renders the plot as a picture, onto a printed page and as a drag out of the window.
//
// The frame fields (x_bottom, x_top, y_bottom, y_top, the bounds, scale, Power, sk) and XS,
// YS, plot_bounds and set_Scales are EQFrame's. Plot positions are stored as
// (decinc2EQx(D, I), -decinc2EQY(D, I)), north up, with inclination > 0 as the lower
// hemisphere. Angles passed in are degrees; EQxy2dec and EQxy2inc return radians.
//
// Events raised to the owner: Open (after the defaults are set) and Paint (after the plot is
// drawn) through the base's `on` handlers; Resize (after the frame and scale are recomputed)
// and DrawExtra (on every picture and printed page, after the plot) through `eqOn`. A subclass
// may override the protected functions instead.
//
// Opening (when first shown, or Event_Open) sets the settings below to their defaults: an owner
// sets its own in its Open handler or after the canvas has opened.

#include "canvas/ScrollableCanvas.h"
#include "core/myVector.h"
#include "plot/EQFrame.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

class EQCanvas : public ScrollableCanvas, public EQFrame {
  Q_OBJECT

 public:
  explicit EQCanvas(QWidget* parent = nullptr);
  ~EQCanvas() override;

  // ---- Per-point arrays: points 1 to the last index; element 0 is never drawn ----
  // The owner keeps them equally long; drawing reads no further than the shortest.
  std::vector<double> xd_Data{0.0};
  std::vector<double> yd_Data{0.0};
  std::vector<bool> lowerHemData{false};
  std::vector<std::int64_t> pt_vis{0};    // 0 not drawn, 1 visible, 2 selected
  std::vector<std::int64_t> shape{0};     // symbol 0-8; any other draws no symbol
  std::vector<std::int64_t> PlotType{0};  // 0 a direction, -1 the pole of a plane
  std::vector<double> ArcStart{0.0};      // arc limits of plane style 4, degrees
  std::vector<double> ArcStop{0.0};
  std::vector<QString> pointLabel{QString()};
  std::vector<std::int64_t> pointshape{0};  // kept beside shape; not read here
  // The arrays that drawing reads hold points 1 to n: points kept keep their values, new ones
  // start at zero, hidden and unlabelled.
  void sizePointArrays(std::size_t n);

  // ---- Settings ----
  bool Lines = false;
  bool Point = false;
  bool Fill = false;
  std::int64_t PlotPlanesStyle = 0;  // 0 poles, 1 upper half, 2 lower half, 3 whole, 4 arc
  std::int64_t drawLabel = 0;        // 0 none, 1 all, 2 selected, n >= 3 every (n-1)th
  std::int64_t labelSize = 0;
  std::int64_t StandardSymbolSize = 0;
  std::int64_t SymbolSize = 0;
  std::int64_t dpi = 0;
  double TickDecMajor = 0;
  double TickDecMinor = 0;
  double TickIncMajor = 0;
  double TickIncMinor = 0;

  // ---- Colours ----
  QColor ColorBack{0, 0, 0};
  QColor ColorCirc{0, 0, 0};
  QColor ColorTick{0, 0, 0};
  QColor ColorUHLine{0, 0, 0};
  QColor ColorLHLine{0, 0, 0};
  QColor ColorUHVis{0, 0, 0};
  QColor ColorLHVis{0, 0, 0};
  QColor ColorUHSelect{0, 0, 0};
  QColor ColorLHSelect{0, 0, 0};

  // ---- Texts ----
  QString Y_Label;
  QString X_Label;
  QString Graph_Title;
  QString ViewLine;

  // ---- Present-day field marker, kept for the owner ----
  myVector PDFvector;
  QColor PDFlh{0, 0, 0};
  QColor PDFuh{0, 0, 0};
  std::int64_t psymbol = 0;
  bool pTilt = false;
  bool PDFshown = false;
  double PDFdec = 0;
  double PDFinc = 0;

  double GraphicsTextAscent = 0;

  // Declared for the owners; nothing here reads them.
  std::int64_t sx_min = 0, sx_max = 0, sy_min = 0, sy_max = 0;
  bool Axis_set = false, Box = false, Center_Scale = false, Axis_Visible = false;
  double epsilon = 0;
  QImage zijPicture;
  std::int64_t circleRadius = 0, circleOriginX = 0, circleOriginY = 0;

  // Handlers of the owner for the events this canvas adds.
  struct EQHandlers {
    std::function<void()> Resize;
    std::function<void(QPainter& g)> DrawExtra;
  } eqOn;

  // ---- Projection (static: other windows call them too) ----
  static double Log10(double v);
  static double decinc2EQx(double declination, double inclination);
  static double decinc2EQY(double declination, double inclination);
  static double xyz2EQx(double x, double y, double z);
  static double xyz2EQy(double x, double y, double z);
  static double EQxy2dec(double x, double y);
  static double EQxy2inc(bool lower, double x, double y);

  // ---- Layout ----
  // Lays the net's frame over the virtual area and makes the scale isotropic; raises Resize.
  void Resize_Canvas();
  // After the owner changed the arrays: bounds, frame, repaint.
  void DataChanged();
  void Scroll_Canvas() {}

  // ---- Drawing ----
  void DrawPlot(QPainter& g);
  void Plot_Data(QPainter& g);
  void plotPlanes() {}
  // The great circle of the pole (D, I radians) from start to stop by step (radians). Beeps
  // and draws nothing when the limits are reversed for the step, the step is 0 or the limits
  // are not finite.
  void drawArc(QPainter& g, double D, double I, double start, double stop, double step);
  // The ellipse of semi-angles a, b about (D, I) with axis angle gamma, all degrees.
  void drawEllipse(QPainter& g, double D, double I, double a, double b, double gamma,
                   const QColor& upper, const QColor& lower);
  using ScrollableCanvas::plotPoint;
  // One symbol at the pixel (x, y) in the colour of the state and hemisphere.
  void plotPoint(QPainter& g, double x, double y, bool lower, std::int64_t symbol,
                 std::int64_t state, bool filled);
  void plotPointDecInc(QPainter& g, double D, double I, std::int64_t symbol, std::int64_t state,
                       bool filled);
  void plotPointDecInc(QPainter& g, double D, double I, const QColor& lowerColor,
                       const QColor& upperColor, std::int64_t symbol, bool filled);

  // ---- Picture, print, drag-out ----
  // The plot as a picture: the canvas's size plus three text lines (title, coordinate line,
  // "Each Division is 10^" and Power).
  QImage MakePicture();
  // The size MakePicture gives, and what it draws, onto any painter of that size.
  QSize pictureSize() const;
  void paintPicture(QPainter& g);
  // Saves that picture as PNG, or as SVG or PDF by the file's suffix; false with the reason
  // when the file cannot be written.
  bool SavePicture(const QString& path, QString& error);
  // The plot onto a printed page at the page's resolution, keeping room under the net for
  // extra lines of the owner's text. The screen frame and scale are put back. Always true.
  bool PrintPicture(QPainter& g, std::int64_t resolution, std::int64_t extra);

 protected:
  // Events taken from the base.
  void Open() override;
  void Resized() override;
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void MouseDrag(std::int64_t x, std::int64_t y) override;
  void Paint(QPainter& g) override;
  void Scrolled(std::int64_t dx, std::int64_t dy) override;

  // Events raised to the owner.
  virtual void Resize();
  virtual void DrawExtra(QPainter& g);

  // Hands the picture to the desktop as a drag; tests replace it.
  virtual void startPictureDrag(const QImage& picture);

 private:
  // Number of points the arrays can all answer for, element 0 included.
  std::size_t pointSlots() const;
};
