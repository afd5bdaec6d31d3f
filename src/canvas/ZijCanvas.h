#pragma once
// The orthogonal vector projection (vector end-point) canvas of the orthogonal plot window:
// every step's vector drawn as a declination point (horizontal plane) and an inclination point
// (vertical plane) on one pair of axes with one scale, in the E-W, N-S or hyperbolic form.
//
// The owner fills X_data, Y_data, Z_data (north, east, down), pt_vis and pointLabel for steps 1
// to N, sets the colours, sizes and label mode, and asks for a form (View_Ortho_NS,
// View_Ortho_EW, View_Hyper) or for DataChanged after new components. The forms compute the
// plot coordinates of every step (ZijProjection), the ranges of the visible ones, the frame
// and the scale, and repaint.

#include "canvas/PlotCanvas.h"
#include "plot/ZijProjection.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class ZijCanvas : public PlotCanvas, public ZijProjection::Points {
  Q_OBJECT

 public:
  explicit ZijCanvas(QWidget* parent = nullptr);
  ~ZijCanvas() override;

  // ---- Steps 1..N, element 0 unused; xd_Data .. yi_Data come from the forms ----
  std::vector<double> X_data{0.0};      // north
  std::vector<double> Y_data{0.0};      // east
  std::vector<double> Z_data{0.0};      // down
  std::vector<std::int64_t> pt_vis{0};  // 0 hidden, 1 shown, 2 selected
  std::vector<QString> pointLabel{QString()};

  // The form of the plot coordinates: 0 E-W, 1 hyperbolic, 2 N-S; -1 while DataChanged runs.
  std::int64_t zijform = 0;
  double scale = 0;  // pixels per data unit on both axes

  // ---- Drawing settings ----
  double StandardSymbolSize = 0;  // nominal symbol size at 72 dpi
  std::int64_t symbolSize = 0;    // half size, recomputed by every drawing
  std::int64_t drawLabel = 0;     // 0 none, 1 all, 2 selected, n >= 3 every (n - 1)th
  std::int64_t LabelSize = 0;
  std::int64_t dpi = 0;
  QColor ColorDeclVis{0, 0, 0};
  QColor ColorDeclSelect{0, 0, 0};
  QColor ColorInclVis{0, 0, 0};
  QColor ColorInclSelect{0, 0, 0};
  QColor ColorDeclLine{0, 0, 0};
  QColor ColorInclLine{0, 0, 0};

  // ---- Forms ----
  void View_Ortho_EW();
  void View_Ortho_NS();
  void View_Hyper();
  // Recomputes the current form from the current components.
  void DataChanged();

  // ---- Ranges, scale and frame ----
  bool plot_bounds();
  // The scale that fits both ranges, centring the data; "Error: No data to setScales" and
  // scale 1 when both ranges are empty. Always false.
  bool set_Scales();
  void Resize_Canvas() override;
  std::int64_t XS(double x) const;
  std::int64_t YS(double y) const;
  PlotFrame::Mapping mapping() const;

  // ---- Drawing, picture, print ----
  void DrawPlot(QPainter& g) override;
  void Plot_Data(QPainter& g);
  QImage MakePicture() override;
  // The size MakePicture gives (the canvas plus three caption lines), and what it draws, onto
  // any painter of that size.
  QSize pictureSize() const;
  void paintPicture(QPainter& g);
  // Saves that picture as PNG, or as SVG or PDF by the file's suffix; false with the reason
  // when the file cannot be written.
  bool SavePicture(const QString& path, QString& error);
  // The plot with its captions over the whole page; the screen frame and scale are put back.
  bool PrintPicture(QPainter& g);

 protected:
  void Open() override;
  void Paint(QPainter& g) override;

 private:
  void applyForm(std::int64_t form);
  void drawCaptions(QPainter& g, double a);
};
