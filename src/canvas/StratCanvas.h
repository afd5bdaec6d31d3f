#pragma once
// The stratigraphic canvas: one quantity of a site's fits (the horizontal value) against
// stratigraphic level (vertical, increasing upward), drawn as a polyline in level order or as a
// column of bands split at a threshold, with a symbol per visible point. The least-squares
// stratigraphic window sets three of them side by side.
//
// The owner fills xd_Data (values), yd_Data (levels), pt_vis and shape for points 1 to N,
// yOrder (the points in ascending level), the value range when it fixes it, and calls
// DataChanged. Every paint draws through an off-screen picture. Sizes, the tick interval and
// the margins follow dpi.

#include "canvas/PlotCanvas.h"
#include "core/IntArray.h"
#include "plot/StratGeometry.h"
#include "plot/StratTable.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class StratCanvas : public PlotCanvas, public StratGeometry::Points {
  Q_OBJECT

 public:
  explicit StratCanvas(QWidget* parent = nullptr);
  ~StratCanvas() override;

  IntArray yOrder;  // ints[1..N]: the point indices in ascending level

  // ---- Settings ----
  bool fixXlimits = false;  // keep the value range the owner set
  bool Bars = false;        // the band column instead of the polyline
  double barSplit = 0;      // values below it give full bands
  bool ShowAxisLabels = false;
  std::int64_t dpi = 0;
  QColor fullBarColor{0, 0, 0};
  QColor openBarColor{0, 0, 0};
  QColor ColorLine{0, 0, 0};
  QColor ColorVis{0, 0, 0};
  QColor ColorSel{0, 0, 0};

  // ---- Derived ----
  double scale_x = 0;
  double scale_y = 0;
  std::int64_t symbolSize = 0;
  double labWidth = 40;      // width of "-0.00" at the tick-label font
  double myTextAscent = 10;  // ascent of the tick-label font

  bool plot_bounds();
  // True only when the level range is empty.
  bool set_Scales();
  void Resize_Canvas() override;
  std::int64_t XS(double x) const;
  std::int64_t YS(double y) const;
  PlotFrame::Mapping mapping() const;

  void DrawPlot(QPainter& g) override;
  void Plot_Data(QPainter& g);
  // Bounds, frame and scales from the current data, then a repaint.
  void DataChanged();
  QImage MakePicture() override;
  // The plot, its title and (unless withViewLine is false: the panes' owner then draws one for
  // them all) its view line in the slice left..right of g at the resolution; the canvas's
  // resolution, frame and scales are put back. Always true.
  bool PrintPicture(QPainter& g, std::int64_t left, std::int64_t right, std::int64_t resolution,
                    bool withViewLine = true);
  // Whether the view line, at its size at the resolution, fits each of the bands whole.
  bool viewLineFits(QPainter& g, const std::vector<StratTable::Band>& bands,
                    std::int64_t resolution) const;
  // The view line alone, once for panes printed side by side on the band left..right, this
  // pane the first of them: on their view lines' row, centred under their frames, at its size
  // unless the band is too narrow for it.
  void PrintViewLine(QPainter& g, std::int64_t left, std::int64_t right, std::int64_t resolution);
  QString MakeDataText() override;

  // The rotated note of the level axis: "Level " and, unless Power is 0, "• 10^" and Power.
  static QString levelNote(std::int64_t Power);

 protected:
  void Open() override;
  void Paint(QPainter& g) override;
  bool hasDataText() const override { return true; }

 private:
  StratGeometry::Ranges ranges() const { return {x_Min, x_Max, y_Min, y_Max}; }
  // One caption line under the frame (the title or the coordinates line) with its baseline at
  // the row given: centred under the frame, kept within the band left..right of its pane and
  // drawn smaller where the band is narrower than the line, so that captions of panes side by
  // side stay whole and apart. The painter's font is put back.
  void drawCaption(QPainter& g, const QString& text, double baseline, double left,
                   double right) const;
  // Half a blank: how far a caption stays in from each side of its band, at g's font.
  static double captionInset(const QPainter& g);
  // Sets the resolution, the caption font of g and the frame of the slice left..right, runs
  // `draw` with the caption font's ascent, and puts the canvas's resolution, frame and scales
  // back.
  void inSlice(QPainter& g, std::int64_t left, std::int64_t right, std::int64_t resolution,
               const std::function<void(double)>& draw);
  // The foreground colour with the drawing's pen width.
  void setColour(QPainter& g, const QColor& c) const;
  std::int64_t penWidth() const;
};
