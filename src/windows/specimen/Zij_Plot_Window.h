#pragma once
// The specimen's orthogonal window: its steps, the origin step included, as an orthogonal
// vector projection (N-S or E-W orthographic, or hyperbolic) of their components in
// geographic, tilt-corrected or core coordinates. Every step has two point controls: 2i - 1 on
// its inclination point, 2i on its declination point.
//
// The list window creates it and calls LoadZijData once; every change of the specimen's data
// comes as UpdateZijData, which keeps the chosen projection and frame, and every step's new
// state as changeStepSel. The label of the placard tells the power of ten of one division
// whenever no point is under the pointer.

#include "canvas/ZijCanvas.h"
#include "windows/specimen/SpecimenCanvasWindow.h"

class Zij_Plot_Window : public SpecimenCanvasWindow<ZijCanvas> {
  Q_OBJECT

 public:
  Zij_Plot_Window();
  ~Zij_Plot_Window() override;

  // Makes the list windows open this window as their orthogonal window.
  static void registerWindow();

  ZijCanvas* ZijderPlot() const { return plot_; }
  // The projection pop-up: "N-S Orthographic", "E-W Orthographic", "Hyperbolic".
  QComboBox* PopupMenu1() const { return projectionPopup_; }

  // ---- What the list window calls ----

  // Loads the specimen: a pair of point controls for every step (kept, made or closed), the
  // components, the site's colours and screen sizes, the title; ends in "Geographic" and
  // "N-S Orthographic". False in every case.
  bool LoadZijData(Sample& sample, SampleListWindow& list);
  // Loads the specimen again, keeping the chosen projection and frame.
  bool UpdateZijData(Sample& sample, SampleListWindow& list);
  void changeStepSel(long long step, long long state) override;
  // The site's colours, label settings and point size; every pair of controls recoloured.
  // Nothing is placed or repainted.
  void resetColors() override;
  // Only the four point colours (canvas and controls), then a repaint.
  void resetColors(const QColor& inclVisible, const QColor& inclSelected, const QColor& declVisible,
                   const QColor& declSelected);

  // ---- Projections ----

  void PopupMenu1_Change();

  // ---- Canvas events and activation ----

  // Lays both controls of every step over their points and shows the division's power.
  void ZijderPlot_Resize();
  // The zoom-cursor poll runs only while the window is active.
  void Event_Activate();
  void Event_Deactivate();

  // (Its Window item "WindowEQarea" is SampleDependentWindow's _WindowEQarea_Action.)

  // ---- SampleDependentWindow ----

  bool firstLoad(Sample& sample, SampleListWindow& list) override {
    return LoadZijData(sample, list);
  }
  bool reload(Sample& sample, SampleListWindow& list) override {
    return UpdateZijData(sample, list);
  }

 protected:
  void PlotPointHere_MouseEnter(PlotPointHere& point) override;
  void PlotPointHere_MouseExit(PlotPointHere& point) override;
  bool PlotPointHere_MouseDown(PlotPointHere& point, std::int64_t x, std::int64_t y,
                               Qt::KeyboardModifiers keys) override;
  void applySizeSet(SizeSet set) override;
  bool printPicture(QPrinter& printer) override;
  void enableOwnItems() override;
  void loadStepInFrame(std::size_t k, const demagStep& step,
                       SpecimenPlotData::Frame frame) override;

  void changeEvent(QEvent* event) override;

 private:
  void recolourPoints(const QColor& highlight);
  void showDivision();

  QComboBox* projectionPopup_ = nullptr;
};
