#pragma once
// The fit equal-area window: every fit of one fit list on an equal-area net, lines as points,
// planes and great circles as poles or traces, in geographic or tilt-corrected coordinates. A
// small point control lies over each fit (see EQPointsWindow): hovering names the fit, a click
// selects or deselects it through the list (which owns the states), a double click opens the fit's
// specimen with the fit's steps selected. A collapsible panel under the top row holds the
// statistics.
//
// The fit list makes it (through the maker installed by install()) and loads it with
// LoadEQData; from then on the list tells it of every change of its fits and their states.
// The window holds the list's own fit records and changes no state itself.
//
// Over the fits it draws the Fisher, Bingham and non-parametric means that are switched on,
// the angular standard deviation about the Fisher mean, the present-day axial dipole at the
// site and the selected means of every means list attached to it, on the screen and in every
// picture and printed page alike. Each mean is recomputed whenever a run of state changes
// ends or its pop-up changes, never by a change of frame (it holds both frames).

#include "core/meanDirection.h"
#include "windows/EQPointsWindow.h"
#include "windows/fits/LSQEQPlotHooks.h"
#include "windows/fits/LSQEQPlotPoint.h"
#include "windows/fits/PlottingMeansList.h"

#include <QPoint>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class CanvasScrollBar;
class DoubleClickPlacard;
class LSQListWindow;
class QComboBox;
class QFrame;
class QLabel;
class QPainter;
class QTimer;
class QToolButton;
class SiteWindow;

class LSQ_EQ_Plot_Window : public EQPointsWindow, public LSQEQPlotHooks {
  Q_OBJECT

 public:
  explicit LSQ_EQ_Plot_Window(QWidget* parent = nullptr);
  ~LSQ_EQ_Plot_Window() override;

  // Lets fit lists make this window (Window > "Least Squares Equal Area").
  static void install();

  // The content area as laid out, and where the template point control lies in it.
  static constexpr int kWidth = 439;
  static constexpr int kHeight = 379;
  static constexpr QPoint kPointTemplatePlace{236, 184};
  // The zoom cursor's polling period.
  static constexpr int kTimerPeriod = 200;

  // ---- State ----

  // The fits plotted; point control k (from 1) shows fit k of the list.
  long long numPoints = 0;
  std::vector<QPointer<LSQEQPlotPoint>> pointControls{nullptr};
  QPointer<LSQListWindow> myListWindow;
  // The means shown; each statistic is on while its mean is present.
  std::shared_ptr<meanDirection> fishMean;
  std::shared_ptr<meanDirection> bingMean;
  std::shared_ptr<meanDirection> watMean;
  long long BinghamLineOrPlane = 0;
  long long WatsonLineOrPlane = 0;
  // Plane and circle fits of the last load; the planes pop-up shows while there are any.
  long long numPlanes = 0;
  bool CSDshown = false;
  // The means lists attached to this plot, in the order they were attached; the same list
  // may stand more than once. A list that closed reads as null and draws nothing.
  std::vector<QPointer<PlottingMeansList>> MeansWindows;

  // ---- What the fit list asks ----

  bool LoadEQData(const LSQArray& fits, LSQListWindow& list) override;
  void addRow(const std::shared_ptr<LSQStep>& fit) override;
  void changeStepSel(long long fit, long long state) override;
  void finishChangingSelect() override;
  void resetColors() override;

  // Every fit's position, hemisphere and arc limits in one frame (the arc limits folded into
  // -180 .. 180 in the fits themselves), and the frame's caption. Nothing is redrawn.
  void loadGeo();
  void loadStrat();

  // Attach a means list (appended, even when it stands already) and detach it (every
  // occurrence; others keep their order). Neither redraws: the caller asks when it needs to.
  void addPlottingMeans(PlottingMeansList* list);
  void removePlottingMeans(PlottingMeansList* list);

  // ---- Means and the statistics panel ----

  // Each computes a new mean of its statistic from the list's fits in their current states
  // (the Fisher variant of its pop-up, the kind of BinghamLineOrPlane or WatsonLineOrPlane),
  // stores it, repaints the plot and rewrites the panel. A mean of no fit has N 0 and is shown
  // as "No points for ..." all the same.
  void updateFisher();
  void updateBingham();
  void updateWatson();
  // Writes the line of every shown mean in the frame of the coordinate pop-up, stacks the
  // blocks Fisher, Bingham, non-parametric (35 pixels each) and sizes the panel to them; with
  // the panel open the plot follows its new height.
  void StatisticText();
  // The report of the shown means (Fisher, Bingham, non-parametric), titled after the fit
  // list, run modally; returns when the user has dismissed it.
  void ShowStatisticsDetailWindow();
  // Draws the present-day axial dipole at the site of the list's site window; nothing without
  // a site window or without a latitude. In the tilt-corrected view with the preference set,
  // the direction is corrected with the site's mean bedding, formed first when the site has
  // none; nothing when it cannot be formed.
  void plotPDF(QPainter& g);
  // The printed page below the plot drawn onto g at the resolution: the plot in the print
  // sizes with room for the Fisher and Bingham lines and one legend line per listed mean,
  // then those lines. What PrintPicture answers.
  bool printPage(QPainter& g, long long resolution) override;

  // ---- Controls ----

  // The point control of fit `index`; the template for 0; nullptr for none.
  LSQEQPlotPoint* PlotPointHere(int index) const;
  QFrame* Placard1() const { return placard_; }
  DoubleClickPlacard* StatTextPlacard() const { return panel_; }
  QLabel* FishStatText() const { return fishText_; }
  QLabel* BingStatText() const { return bingText_; }
  QLabel* WatStatText() const { return watText_; }
  QComboBox* FisherStatMenu() const { return fishMenu_; }
  QComboBox* BingStatMenu() const { return bingMenu_; }
  QComboBox* WatStatMenu() const { return watMenu_; }
  QComboBox* PopupMenu2() const { return frames_; }
  QComboBox* PlanesPopupMenu() const { return planes_; }
  CanvasScrollBar* horScrollBar() const { return hBar_; }
  CanvasScrollBar* VertScrollBar() const { return vBar_; }
  QToolButton* StatTriangle() const { return triangle_; }
  QTimer* Timer1() const { return timer_; }

  // ---- Handlers ----

  void EQareaPlot_Resize() override;
  void PopupMenu2_Change();
  void PlanesPopupMenu_Change();
  void FisherStatMenu_Change();
  void BingStatMenu_Change();
  void WatStatMenu_Change();
  // Shows or hides the statistics panel as the triangle's value asks; the plot makes room.
  void StatTriangle_Action();
  // The magnifying glass over the plot while the canvas's zoom key is held.
  void Timer1_Action();

  // ---- Window events and menu commands ----

  void Event_Open() override;
  bool _FileSaveAs_Action();
  bool _FileQuit_Action();
  // Switch their statistic on (computed, the panel opened) or off.
  bool _StatisticsFisher_Action();
  bool _StatisticsBingham_Action();
  bool _StatisticsWatson_Action();
  bool _StatisticsplotCSD_Action();
  bool _StatisticsReversalTest_Action();
  // Statistics > "Detail Window..." and a double click on the statistics panel.
  bool _StatisticsDetailWindow_Action();
  // "Least Squares Fit..." has nothing to fit here: a beep.
  bool _SampleLSQFit_Action();
  bool _SampleHideUnselected_Action();
  bool _SampleShowAll_Action();
  bool _WindowLSQList_Action();
  bool _WindowList_Action();
  bool _WindowLSQStrat_Action();

  // ---- VellWindow ----

  WindowKind windowKind() const override { return WindowKind::LSQEQPlot; }
  // The list's site window; none when the list has none or it was closed.
  VellWindow* mySiteWindow() const override;
  void Event_EnableMenuItems() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Places the controls locked to the right and bottom edges after a resize.
  void layoutControls() override;
  const VellPrefs& plotPrefs() const override;
  // The means, the dipole and the attached lists; a picture tells of each pole record it
  // converts.
  void drawOverlays(QPainter& g, bool picture) override;
  // The list owns the state: it is asked, and tells this window back. A point in neither
  // state takes no click.
  bool pointClicked(int k, long long next) override;
  // The fit's specimen opens with the fit's steps selected.
  void pointDoubleClicked(WindowPlotPoint* point) override;
  bool showsTiltCorrected() const override;
  long long beddingSampleCount() const override;

 private:
  void buildControls();
  // A press or release on a statistics line goes to the panel beneath it; true when it went.
  bool forwardToPanel(QWidget* line, QEvent* event);
  void loadFrame(int frame);
  // Point controls 1 to n: the surplus closed, the missing made.
  void fitPointControls(long long n);
  // The plot's top and height; the vertical bar follows them.
  void placePlot(int top, int height);
  // A listed mean ready to draw: a pole record turned into its direction at the site; none
  // when the site's position is unknown.
  bool placeListedMean(meanDirection& mean) const;
  // Stores a new mean of one statistic at the site's position, repaints the plot, rewrites
  // the panel and then tells the statistic's complaint, if any.
  void showMean(std::shared_ptr<meanDirection>& slot, meanDirection mean, const std::string& error);
  // A statistic's menu item: a shown mean goes, with its line (the panel closes and the
  // triangle is disabled with the last one); otherwise `update` computes it, the triangle is
  // enabled and the panel opens, or, open already, shows the statistic's pop-up and line.
  bool switchStatistic(std::shared_ptr<meanDirection>& mean, QComboBox* menu, QLabel* text,
                       void (LSQ_EQ_Plot_Window::*update)());

  LSQEQPlotPoint* template_ = nullptr;
  QFrame* placard_ = nullptr;
  DoubleClickPlacard* panel_ = nullptr;
  QLabel* fishText_ = nullptr;
  QLabel* bingText_ = nullptr;
  QLabel* watText_ = nullptr;
  QComboBox* fishMenu_ = nullptr;
  QComboBox* bingMenu_ = nullptr;
  QComboBox* watMenu_ = nullptr;
  QComboBox* frames_ = nullptr;
  QComboBox* planes_ = nullptr;
  QToolButton* triangle_ = nullptr;
  QTimer* timer_ = nullptr;
  bool goneReported_ = false;
};
