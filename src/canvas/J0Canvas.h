#pragma once
// The intensity-decay (J/J0) canvas of the intensity-decay window: the intensity J of every
// visible step against its demagnetisation level, steps grouped side by side by
// demagnetisation type, with the fall of J per level unit as bars on a second scale whose zero
// shares J's row.
//
// The owner fills Mag_data, DemagType, Level and pt_vis for steps 1 to N, chooses the series
// (componentNumber, compMat, component) and calls DataChanged; the series, ranges and scales
// are J0Series's arithmetic.

#include "canvas/PlotCanvas.h"
#include "core/EigenResult.h"
#include "core/myVector.h"
#include "plot/J0Series.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

class J0Canvas : public PlotCanvas, public J0Series::Steps, public J0Series::Series {
  Q_OBJECT

 public:
  explicit J0Canvas(QWidget* parent = nullptr);
  ~J0Canvas() override;

  // ---- Series selection ----
  // 0 the whole vector; 1, 2, 3 a component; -1 the part normal to component 1.
  std::int64_t componentNumber = 0;
  // Row k of its emat gives a vector's coordinate along component k; read only for a
  // component series. None reads as the zero matrix.
  std::optional<EigenResult> compMat;
  myVector component;  // direction of the component shown; names it in the data text
  QString compLabel;   // label of the series at the top right

  // ---- Derivative range and scales ----
  double Yi_Min = 0;
  double Yi_Max = 0;
  double scale_x = 0;
  double scale_y = 0;
  double scale_yi = 0;

  QColor ColorLine{0, 0, 0};
  QColor ColorVis{0, 0, 0};
  QColor ColorSel{0, 0, 0};
  QColor ColorDer{0, 0, 0};

  // Recomputes the series, the ranges, the frame and the scales, and repaints.
  void View_J0();
  void DataChanged();

  bool plot_bounds();
  bool set_Scales();
  void Resize_Canvas() override;
  std::int64_t XS(double x) const;
  std::int64_t YS(double y) const;
  std::int64_t YiS(double y) const;
  PlotFrame::Mapping mapping() const;
  PlotFrame::Mapping derivativeMapping() const;

  void DrawPlot(QPainter& g) override;
  void Plot_Data(QPainter& g);
  QImage MakePicture() override;
  // What MakePicture draws, on any painter, and the size it needs: the pane's size and room
  // for the title, the view line and the J0 line under the plot.
  QSize pictureSize() const;
  void paintPicture(QPainter& g);
  // The picture as a PNG, SVG or PDF file by the path's suffix; false and the reason when the
  // file cannot be written.
  bool SavePicture(const QString& path, QString& error);
  // The plot in the band of rows top..bottom across the whole width of g; the screen frame and
  // scales are put back. Always true.
  bool PrintPicture(QPainter& g, std::int64_t top, std::int64_t bottom);
  QString MakeDataText() override;
  // The lowest row of the segment labels under the frame; minus infinity when none is drawn.
  // The title lines of the picture and the print are kept below it.
  double segmentLabelsBottom() const;

 protected:
  void Open() override;
  void Paint(QPainter& g) override;
  bool hasDataText() const override { return true; }
};
