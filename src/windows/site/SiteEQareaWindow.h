#pragma once
// The locality equal-area window: every specimen of a site at one demagnetisation level on
// one equal-area net, the level chosen in a pop-up or animated through the site's levels, in
// geographic, tilt-corrected or core coordinates. A small point control lies over each
// plotted point (see EQPointsWindow): hovering names the specimen, a click selects or
// deselects the point in this view only, a double click opens the specimen through the site
// window. The present-day axial dipole can be drawn over the plot, and the plot copied,
// printed and saved as a picture. The window is a view: it changes no specimen, step or file.
//
// The site window creates it and calls LoadSite once; the window then lives on the levels that
// call collected (the specimens read afresh for this window alone), and shows the site as it
// was then until it is closed. While it lives the site window hides instead of closing.

#include "core/LevelFiling.h"
#include "windows/EQPointsWindow.h"
#include "windows/site/SiteEQareaPlotPoint.h"
#include "windows/site/SiteWindow.h"

#include <QIcon>
#include <QPoint>
#include <QPointer>

#include <vector>

class CanvasScrollBar;
class QComboBox;
class QLabel;
class QPainter;
class QTimer;
class QToolButton;
class VellPrefs;

class SiteEQareaWindow : public EQPointsWindow {
  Q_OBJECT

 public:
  explicit SiteEQareaWindow(QWidget* parent = nullptr);
  ~SiteEQareaWindow() override;

  // Where the template point control lies in the window; new point controls start there.
  static constexpr QPoint kPointTemplatePlace{285, 59};
  // The animation's base period, and how long the last level stays.
  static constexpr int kStepPeriod = 1000;
  static constexpr int kLastLevelPeriod = 3000;

  // ---- State ----

  // The site's levels: element 0 empty, element r + 1 shown by row r of the level pop-up.
  LevelFiling::Levels Steps{LocDemagLevel{}};
  // The point controls of the level on show, element i over point i; element 0 empty.
  std::vector<QPointer<SiteEQareaPlotPoint>> pointControls{nullptr};
  // The rows of the site list when the site was loaded, specimens not read included.
  long long numSamples = 0;
  // The level animation runs.
  bool playing = false;

  // ---- Operations ----

  // Reads every specimen of the site afresh, files their steps into levels, lists the levels
  // in the level pop-up (row 0 selected), titles the window after the locality and plots the
  // first level. True when it ran to its end.
  bool LoadSite(SiteWindow* site);
  // Plots the level of the selected pop-up row in the frame of the coordinate pop-up; nothing
  // when no row is selected. While the animation runs the point controls are left alone.
  void loadStep();
  void loadGeo();
  void loadStrat();
  void loadCore();
  // The plot's colours, label settings, screen point size and dipole settings from the
  // site's preferences; a changed point size re-places the point controls. Then a redraw.
  void resetColors();
  // Point k takes state 0 (hidden), 1 (shown) or 2 (selected) in this window only.
  void changeStepSelect(long long k, long long state);
  // Draws the present-day axial-dipole direction at the site's latitude onto g, tilt-corrected
  // with the site's mean bedding in the tilt-corrected view when the preferences ask for it;
  // nothing without a latitude. A mean bedding not yet formed is formed (on the screen after
  // the paint, with a repaint once there is one); a bedding that is not a number turns the
  // tilt correction off until the next resetColors and warns once.
  void plotpdf(QPainter& g);

  // ---- Controls ----

  // The point control that reports the index; the template for 0; nullptr for none.
  SiteEQareaPlotPoint* PlotPointHere(int index) const;
  CanvasScrollBar* vertScrollBar() const { return vBar_; }
  CanvasScrollBar* horScrollBar() const { return hBar_; }
  QComboBox* LevelPopupMenu() const { return levels_; }
  QComboBox* CoordinatePopup() const { return frames_; }
  QLabel* NumberPtsText() const { return count_; }
  QToolButton* PlayButton() const { return play_; }
  QTimer* Timer1() const { return timer_; }
  // The icons the play button shows while stopped and while playing.
  const QIcon& playIcon() const { return playIcon_; }
  const QIcon& pauseIcon() const { return pauseIcon_; }

  // ---- Handlers of the controls ----

  void EQareaPlot_Resize() override;
  void LevelPopupMenu_Change();
  void CoordinatePopup_Change();
  void PlayButton_Action();
  void Timer1_Action();

  // ---- Window events and menu commands ----

  void Event_Open() override;
  // File > Save As: the plot as on the screen, to a PNG, SVG or PDF file chosen by the user;
  // false after a cancel, or after "Could not write " + name + ": " + the reason.
  bool _fileSaveAs_Action();

  // ---- VellWindow ----

  WindowKind windowKind() const override { return WindowKind::SiteEQArea; }
  SiteWindow* mySiteWindow() const override { return site_; }
  void Event_EnableMenuItems() override;
  // The site window lets go of this window, which always closes.
  bool Event_CancelClose(bool appQuitting) override;

 protected:
  void layoutControls() override;
  const VellPrefs& plotPrefs() const override;
  // The plot at the print sizes.
  bool printPage(QPainter& g, long long resolution) override;
  // The dipole while it is shown.
  void drawOverlays(QPainter& g, bool picture) override;
  // The point takes the new state in this view; a point in neither state is hidden.
  bool pointClicked(int k, long long next) override;
  // The specimen opens through the site window.
  void pointDoubleClicked(WindowPlotPoint* point) override;
  bool showsTiltCorrected() const override;
  long long beddingSampleCount() const override { return numSamples; }

 private:
  void buildControls();
  // Loads the positions of the level on show from each step's direction in the frame.
  void loadFrame(int frame);
  // The level of the selected row; nullptr when no row is selected.
  const LocDemagLevel* selectedLevel() const;
  // Point controls for positions 1 to n, the surplus closed, each kept one like a new one.
  void fitPointControls(std::size_t n);
  // The site's preferences; the global ones (or the defaults) before a site is loaded.
  const VellPrefs& displayPrefs() const;

  QPointer<SiteWindow> site_;
  SiteEQareaPlotPoint* template_ = nullptr;
  QComboBox* levels_ = nullptr;
  QComboBox* frames_ = nullptr;
  QLabel* count_ = nullptr;
  QToolButton* play_ = nullptr;
  QTimer* timer_ = nullptr;
  QIcon playIcon_;
  QIcon pauseIcon_;
};
