#pragma once
// The frame shared by the orthogonal, intensity and stratigraphic canvases: a pixel rectangle
// (the PixelFrame fields) onto which the data ranges are mapped, the display flags, captions
// and colours that the owning window sets, and the events between the scrolling base and the
// owner.
//
// From the base the canvas takes: Resized (re-lays the frame when both data ranges are
// non-empty), Scrolled (moves the frame with the content), MouseDown (keeps the press for a
// drag) and MouseDrag (drags the plot's picture, and its data text where the plot has one, out
// of the window once the pointer has moved more than 3 pixels). Each subclass handles Open and
// Paint itself.
//
// Events raised to the owner: Open and Paint through the base's `on` handlers, Resize (after
// the frame and scales are recomputed) through `plotOn`.

#include "canvas/ScrollableCanvas.h"
#include "plot/PlotFrame.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QPainter;

class PlotCanvas : public ScrollableCanvas, public PlotFrame::PixelFrame {
  Q_OBJECT

 public:
  explicit PlotCanvas(QWidget* parent = nullptr);
  ~PlotCanvas() override;

  // ---- Data ranges and tick spacing ----
  double x_Min = 0;
  double x_Max = 0;
  double y_Min = 0;
  double y_Max = 0;
  bool boundsSet = false;
  std::int64_t Power = 0;  // one tick interval stands for 10^Power data units
  double sk = 0;           // one tick interval in pixels

  // ---- Display flags ----
  bool Box = false;
  bool Lines = false;
  bool Point = false;
  bool Fill = false;
  bool Center_Scale = false;
  bool Axis_Visible = false;

  // ---- Captions ----
  QString Graph_Title;
  QString ViewLine;
  QString X_Label;
  QString Y_Label;

  // Text ascent measured by the last paint.
  double GraphicsTextAscent = 0;

  QColor ColorFill{0, 0, 0};
  QColor ColorTicks{0, 0, 0};

  struct PlotHandlers {
    std::function<void()> Resize;
  } plotOn;

  static double Log10(double x);
  void Scroll_Canvas() {}

  // The frame fields as one value.
  PlotFrame::PixelFrame frame() const { return *this; }
  void setFrame(const PlotFrame::PixelFrame& f) { static_cast<PlotFrame::PixelFrame&>(*this) = f; }

  // Recomputes the frame from the virtual area and the scales, then raises Resize.
  virtual void Resize_Canvas() = 0;
  virtual void DrawPlot(QPainter& g) = 0;
  // The plot with its captions as a new picture.
  virtual QImage MakePicture() = 0;
  // The plot's data as tab-separated text, lines ended by the shared end-of-line text; empty
  // for a plot without a data table.
  virtual QString MakeDataText();

  void Event_Paint(QPainter& g) override;

 protected:
  void Resized() override;
  void Scrolled(std::int64_t dx, std::int64_t dy) override;
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void MouseDrag(std::int64_t x, std::int64_t y) override;

  // Raised to the owner at the end of every Resize_Canvas.
  virtual void Resize();
  // Whether MouseDrag hands MakeDataText to the drag.
  virtual bool hasDataText() const { return false; }
  // Hands the picture (and text, when not empty) to the desktop as a drag; tests replace it.
  virtual void startPlotDrag(const QImage& picture, const QString& text);

  // A message box for the user: shown at once, or queued to the event loop when it arises
  // inside a paint, where a modal box must not open.
  void tellUser(const std::string& text);
  bool painting() const { return painting_; }

  // A picture of the canvas's size plus extra rows for captions, on a white ground.
  QImage newPicture(double extraHeight) const;
  // The size of that picture.
  QSize newPictureSize(double extraHeight) const;

 private:
  bool painting_ = false;
};

namespace PlotPaint {

// The pen of the painter's current colour made w device pixels wide (w < 1 counts as 1).
void setPenWidth(QPainter& g, std::int64_t w);
// The size of the painter's device.
std::int64_t deviceWidth(const QPainter& g);
std::int64_t deviceHeight(const QPainter& g);
// Latin-1 bytes and Qt text.
QString fromBytes(const std::string& s);
std::string toBytes(const QString& s);

}  // namespace PlotPaint
