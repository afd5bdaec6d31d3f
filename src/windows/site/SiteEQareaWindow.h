#pragma once
// The locality equal-area window: every specimen of a site at one demagnetisation level on
// one equal-area net, the level chosen in a pop-up or animated through the site's levels, in
// geographic, tilt-corrected or core coordinates. A small point control lies over each
// plotted point: hovering names the specimen, a click selects or deselects the point in this
// view only, a double click opens the specimen through the site window. The controls are not
// widgets on the screen, which a site of thousands of specimens could not afford: they live on
// a hidden layer, the canvas draws them over the plot, finds the one under the pointer and
// hands it the pointer's entry and exit and the presses on it, as the desktop would hand them
// to a control of its own. The present-day
// axial dipole can be drawn over the plot, and the plot copied, printed and saved as a picture.
// The window is a view: it changes no specimen, step or file.
//
// The site window creates it and calls LoadSite once; the window then lives on the levels that
// call collected (the specimens read afresh for this window alone), and shows the site as it
// was then until it is closed. While it lives the site window hides instead of closing.

#include "app/VellWindow.h"
#include "core/LevelFiling.h"
#include "windows/site/SiteEQareaPlotPoint.h"
#include "windows/site/SiteWindow.h"

#include <QIcon>
#include <QPoint>
#include <QPointer>

#include <optional>
#include <vector>

class CanvasScrollBar;
class EQCanvas;
class QComboBox;
class QLabel;
class QMouseEvent;
class QPainter;
class QPrinter;
class QTimer;
class QToolButton;
class VellPrefs;

class SiteEQareaWindow : public VellWindow {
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
  // The last release on a point control (ticks of 1/60 s, position within the control).
  long long lastUpTicks = 0;
  long long lastUpX = 0;
  long long lastUpY = 0;
  // The system's double-click interval in ticks, read as the window opens.
  long long DoubleClickTime = 0;
  // The level animation runs.
  bool playing = false;
  // The present-day axial dipole is drawn on the screen, in copies, pictures and prints.
  bool pdfshown = false;
  // The user was told once that the dipole cannot be tilt-corrected.
  bool warnedUser = false;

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

  EQCanvas* EQareaPlot() const { return plot_; }
  // The point control that reports the index; the template for 0; nullptr for none.
  SiteEQareaPlotPoint* PlotPointHere(int index) const;
  // The hidden layer of the canvas that holds the point controls, at the canvas's origin.
  QWidget* pointLayer() const { return pointLayer_; }
  // The visible point control on top at a position of the canvas, as the pointer finds it;
  // nullptr where there is none.
  SiteEQareaPlotPoint* pointAt(const QPoint& canvasPosition) const;
  CanvasScrollBar* vertScrollBar() const { return vBar_; }
  CanvasScrollBar* horScrollBar() const { return hBar_; }
  QComboBox* LevelPopupMenu() const { return levels_; }
  QComboBox* CoordinatePopup() const { return frames_; }
  QLabel* NumberPtsText() const { return count_; }
  QLabel* IDtext() const { return idText_; }
  QToolButton* PlayButton() const { return play_; }
  QTimer* Timer1() const { return timer_; }
  // The icons the play button shows while stopped and while playing.
  const QIcon& playIcon() const { return playIcon_; }
  const QIcon& pauseIcon() const { return pauseIcon_; }

  // ---- Handlers of the controls ----

  void EQareaPlot_Open();
  void EQareaPlot_Resize();
  // After the plot is drawn on the screen (Paint), or into a picture or onto a page
  // (DrawExtra): the dipole while it is shown.
  void EQareaPlot_Paint(QPainter& g);
  void EQareaPlot_DrawExtra(QPainter& g);
  void PlotPointHere_MouseEnter(SiteEQareaPlotPoint* point);
  void PlotPointHere_MouseExit(SiteEQareaPlotPoint* point);
  bool PlotPointHere_MouseDown(SiteEQareaPlotPoint* point, long long x, long long y);
  void PlotPointHere_MouseUp(SiteEQareaPlotPoint* point, long long x, long long y);
  void LevelPopupMenu_Change();
  void CoordinatePopup_Change();
  void PlayButton_Action();
  void Timer1_Action();

  // ---- Window events and menu commands ----

  void Event_Open();
  void Event_Resized();
  // Window > Locality List: the site window, shown again and brought forward.
  bool _WindowLocalityList_Action();
  // Edit > Copy: a picture of the plot at the copy sizes of the preferences on the clipboard;
  // the screen sizes again after. Answers false, as Copy passes on.
  bool _EditCopy_Action();
  // File > Print: one page at the printer's resolution and the print sizes, after the page
  // setup (the first time in the run) and the print dialog; false when either is cancelled or
  // the page cannot be started, the canvas then untouched.
  bool _FilePrint_Action();
  // File > Save As: the plot as on the screen, to a PNG, SVG or PDF file chosen by the user;
  // false after a cancel, or after "Could not write " + name + ": " + the reason.
  bool _fileSaveAs_Action();
  // Shows or hides the axial dipole and repaints the plot. True.
  bool _PDF_Action();

  // ---- VellWindow ----

  WindowKind windowKind() const override { return WindowKind::SiteEQArea; }
  SiteWindow* mySiteWindow() const override { return site_; }
  void Event_EnableMenuItems() override;
  // The site window lets go of this window, which always closes.
  bool Event_CancelClose(bool appQuitting) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void layoutControls();
  // Loads the positions of the level on show from each step's direction in the frame.
  void loadFrame(int frame);
  // The level of the selected row; nullptr when no row is selected.
  const LocDemagLevel* selectedLevel() const;
  // Point controls for positions 1 to n, the surplus closed, each kept one like a new one.
  void fitPointControls(std::size_t n);
  // The site's preferences; the global ones (or the defaults) before a site is loaded.
  const VellPrefs& displayPrefs() const;
  // The page setup (first print of the run) and the print dialog; true to print.
  static bool readyPrinter(QPrinter& printer);
  // Forms the site's mean bedding after a paint that needed it; repaints once there is one.
  void formMeanBedding();

  // ---- The point controls on the canvas ----

  // Draws the visible point controls over the canvas, bottom to top, each as on its own.
  void paintPoints(const QRect& dirty);
  // The canvas's mouse events for the point controls; true when the event was theirs.
  bool pointerEvent(QEvent* event);
  // Hands the event to the point control in its own coordinates; what it does not take goes on
  // to the canvas and the window as from a control on the canvas.
  void sendToPoint(SiteEQareaPlotPoint* point, const QMouseEvent& event);
  // The pointer is over this control now (nullptr: over none): exit and entry as they change.
  void setHovered(SiteEQareaPlotPoint* point);
  // The control under the pointer was hidden: it is left, and the one now under the pointer
  // entered, as when any control under a resting pointer is hidden.
  void leaveHiddenPoint();
  // Redraws the place of a control.
  void repaintPoint(const SiteEQareaPlotPoint* point);

  QPointer<SiteWindow> site_;
  // A screen paint is under way: what would open a dialog waits until it ends.
  bool painting_ = false;
  bool beddingQueued_ = false;
  QWidget* content_ = nullptr;
  EQCanvas* plot_ = nullptr;
  QWidget* pointLayer_ = nullptr;
  QWidget* pointOverlay_ = nullptr;
  SiteEQareaPlotPoint* template_ = nullptr;
  // The control the pointer is over, the one that took the press of a held button, and where
  // the pointer was last seen on the canvas (none once it left).
  QPointer<SiteEQareaPlotPoint> hovered_;
  QPointer<SiteEQareaPlotPoint> pressed_;
  std::optional<QPoint> pointerAt_;
  // Set while an event handed to a control goes on to the canvas.
  bool forwarding_ = false;
  CanvasScrollBar* vBar_ = nullptr;
  CanvasScrollBar* hBar_ = nullptr;
  QComboBox* levels_ = nullptr;
  QComboBox* frames_ = nullptr;
  QLabel* count_ = nullptr;
  QLabel* idText_ = nullptr;
  QToolButton* play_ = nullptr;
  QTimer* timer_ = nullptr;
  QIcon playIcon_;
  QIcon pauseIcon_;
};
