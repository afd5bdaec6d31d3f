#pragma once
// The specimen's equal-area window: the directions of its steps (the origin step aside) on a
// Schmidt net, in geographic, tilt-corrected or core coordinates, one point control over each
// step, and the direction of the geocentric axial dipole field at the site on demand.
//
// The list window creates it and calls LoadEQData once; every change of the specimen's data
// comes as updateEQdata, which keeps the chosen frame, and every step's new state as
// changeStepSel. Every load ends in the frame handler (loader, then DataChanged), whose Resize
// lays the point controls over their points and colours them by hemisphere.

#include "canvas/EQCanvas.h"
#include "windows/specimen/SpecimenCanvasWindow.h"

class EQ_Plot_Window : public SpecimenCanvasWindow<EQCanvas> {
  Q_OBJECT

 public:
  EQ_Plot_Window();
  ~EQ_Plot_Window() override;

  // Makes the list windows open this window as their equal-area window.
  static void registerWindow();

  EQCanvas* EQareaPlot() const { return plot_; }

  // True while the axial-dipole direction is drawn over the plot.
  bool pdfshown = false;

  // ---- What the list window calls ----

  // Loads the specimen: point controls for steps 1 .. numSteps - 1 (kept, made or closed),
  // canvas arrays, the site's colours and screen sizes, the title, and the geographic frame.
  bool LoadEQData(Sample& sample, SampleListWindow& list);
  // Loads the specimen again, keeping the chosen frame.
  bool updateEQdata(Sample& sample, SampleListWindow& list);
  // A step's new state: drawn, hidden or repainted; a step beyond numPoints changes nothing.
  void changeStepSel(long long step, long long state) override;
  // The site's colours, label settings, point size and dipole settings, and a repaint.
  void resetColors() override;

  // ---- Canvas events ----

  // Lays every point control over its point, sized by the point size, coloured by hemisphere.
  void EQareaPlot_Resize();
  void EQareaPlot_Paint(QPainter& g);
  void EQareaPlot_DrawExtra(QPainter& g);
  // Draws the dipole marker in the frame shown; nothing for a site without a latitude.
  void PlotPDF(QPainter& g);

  // ---- Menu commands of this window ----
  // (Its Window item "WindowOrtho" is SampleDependentWindow's _WindowOrtho_Action.)

  // Shows or hides the dipole marker.
  bool _PDF_Action();

  // ---- SampleDependentWindow ----

  bool firstLoad(Sample& sample, SampleListWindow& list) override {
    return LoadEQData(sample, list);
  }
  bool reload(Sample& sample, SampleListWindow& list) override {
    return updateEQdata(sample, list);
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

 private:
  // Places the point controls without touching their colours.
  void placePoints(bool colour);
};
