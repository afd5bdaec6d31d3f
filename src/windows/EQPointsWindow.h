#pragma once
// An equal-area plot window with a point control over each plotted point: the locality window
// (the specimens of a site at one level) and the fit window (the fits of a fit list). It builds
// what both windows have and does what both do: the content area and its sizing, the canvas
// with its scroll bars, the read-out of the point under the pointer, the commands on the plot
// (Copy, Print, the axial dipole, Locality List), the present-day field marker with the site's
// mean bedding that it may need, and the point controls.
//
// The point controls are not widgets on the screen, which thousands of points could not
// afford: they live on a hidden layer of the canvas, an overlay draws them over the plot, and
// the canvas finds the one under the pointer and hands it the pointer's entry and exit and the
// presses on it, as the desktop would hand them to a control of its own. Hovering names the
// point in the read-out (red while it is selected); a click and two releases close in time and
// place (a double click) are the window's own.

#include "app/VellWindow.h"

#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

class CanvasScrollBar;
class EQCanvas;
class QComboBox;
class QLabel;
class QMouseEvent;
class QPainter;
class QPrinter;
class SiteWindow;
class VellPrefs;
class WindowPlotPoint;

class EQPointsWindow : public VellWindow {
  Q_OBJECT

 public:
  ~EQPointsWindow() override;

  // ---- State ----

  // The last release on a point control (ticks of 1/60 s, position within the control).
  long long lastUpTicks = 0;
  long long lastUpX = 0;
  long long lastUpY = 0;
  // The system's double-click interval in ticks, read as the window opens.
  long long DoubleClickTime = 0;
  // The present-day axial dipole is drawn on the screen, in copies, pictures and prints.
  bool pdfshown = false;
  // The user was told once that the dipole cannot be tilt-corrected.
  bool warnedUser = false;

  // ---- Controls ----

  EQCanvas* EQareaPlot() const { return plot_; }
  QLabel* IDtext() const { return idText_; }
  // The hidden layer of the canvas that holds the point controls, at the canvas's origin.
  QWidget* pointLayer() const { return pointLayer_; }
  // The visible point control on top at a position of the canvas, as the pointer finds it;
  // nullptr where there is none.
  WindowPlotPoint* pointAt(const QPoint& canvasPosition) const;

  // ---- Handlers of the canvas and the point controls ----

  // Hands the canvas its scroll bars and its whole size as the plotting area.
  void EQareaPlot_Open();
  // Places the point controls after the canvas recomputed its frame.
  virtual void EQareaPlot_Resize() = 0;
  // After the plot is drawn on the screen (Paint), or into a picture or onto a page
  // (DrawExtra): the window's overlays.
  void EQareaPlot_Paint(QPainter& g);
  void EQareaPlot_DrawExtra(QPainter& g);
  // Names a visible point in the read-out, red while it is selected; the exit empties it.
  void PlotPointHere_MouseEnter(WindowPlotPoint* point);
  void PlotPointHere_MouseExit(WindowPlotPoint* point);
  // A click on a shown point selects it, on a selected one shows it, the read-out taking the
  // new state's colour; pointClicked does it. False for the template, which carries no point.
  bool PlotPointHere_MouseDown(WindowPlotPoint* point, long long x, long long y);
  // Any two releases on points of this window close enough in time and place (the double-click
  // interval, and the square of 5 pixels each way within the controls) are a double click.
  void PlotPointHere_MouseUp(WindowPlotPoint* point, long long x, long long y);

  // ---- Window events and menu commands ----

  virtual void Event_Open() = 0;
  // An unzoomed canvas draws on the whole of its new size; then the frame and the bars anew.
  void Event_Resized();
  // Edit > Copy: a picture of the plot at the copy sizes of the preferences on the clipboard;
  // the screen sizes again after. Answers false, as Copy passes on.
  bool _EditCopy_Action();
  // File > Print: one page at the printer's resolution, after the page setup (the first time
  // in the run) and the print dialog; false when either is cancelled or the page cannot be
  // started, the canvas then untouched.
  bool _FilePrint_Action();
  // Shows or hides the axial dipole and repaints the plot. True.
  bool _PDF_Action();
  // Window > Locality List: the site window, shown again and brought forward. True.
  bool _WindowLocalityList_Action();

 protected:
  explicit EQPointsWindow(QWidget* parent);

  // ---- Building ----

  // The canvas in the content area at the place, with its handlers, the hidden layer of the
  // point controls and the overlay that draws them.
  void buildCanvas(const QRect& place);
  // A scroll bar of the canvas in the content area, from 0 to the maximum, at 0.
  CanvasScrollBar* scrollBar(Qt::Orientation orientation, const char* name, int maximum,
                             int pageStep);
  // A pop-up in the system font with its rows, the first chosen.
  static QComboBox* popup(QWidget* parent, const char* name, const QStringList& rows,
                          const QRect& place);
  static void setTextColour(QLabel* label, const QColor& colour);
  // Gives the content area its design size and the window its limits, shows the window and
  // opens the canvas and the window.
  void openWindow(const QSize& design, int minimumSide);
  // Places the controls that follow the content area's edges.
  virtual void layoutControls() = 0;

  // ---- What each window says ----

  // The preferences that the pictures take their sizes from.
  virtual const VellPrefs& plotPrefs() const = 0;
  // Draws the plot onto a printer's page at its resolution; true when it was drawn.
  virtual bool printPage(QPainter& g, long long resolution) = 0;
  // The overlays of the plot on the screen or, picture true, in a picture or on a page.
  virtual void drawOverlays(QPainter& g, bool picture) = 0;
  // Point k (from 1) clicked: next is its new state (1 shown, 2 selected), or 0 for a point
  // that is neither shown nor selected. True when the click was taken.
  virtual bool pointClicked(int k, long long next) = 0;
  // Two releases on points made a double click; the second was on this one.
  virtual void pointDoubleClicked(WindowPlotPoint* point) = 0;
  // The tilt-corrected frame is on show.
  virtual bool showsTiltCorrected() const = 0;
  // How many of the site's specimens a mean bedding is formed from.
  virtual long long beddingSampleCount() const = 0;

  // ---- Shared work ----

  // The site window of the plot, when there is one.
  SiteWindow* siteWindow() const;
  // The dipole can be drawn: a site window with a latitude.
  bool dipoleDrawable() const;
  // Menu > the dipole's item, captioned for the state and enabled.
  void offerDipole() const;
  // The colours of the points, the net and the dipole marker, and the marker's symbol and
  // tilt setting, from the preferences.
  void takePlotColours(const VellPrefs& prefs);
  // Draws the present-day axial-dipole direction at the site's latitude onto g, tilt-corrected
  // with the site's mean bedding in the tilt-corrected view when the preferences ask for it;
  // nothing without a site window or a latitude. A mean bedding not yet formed is formed (on
  // the screen after the paint, with a repaint once there is one). A mean bedding that is not a
  // number cannot tilt-correct it: for a site read from a file, the user is told so once in the
  // window's life and the tilt correction goes off until the preferences are read again.
  void drawDipole(QPainter& g);
  // Saves the plot as on the screen to a PNG, SVG or PDF file chosen by the user, the dialog
  // opening in the folder; true when written, false after a cancel or after "Could not write "
  // + name + ": " + the reason.
  bool savePicture(const std::filesystem::path& folder);

  // ---- The point controls ----

  // Controls 1 to n: the surplus hidden and closed, the missing made by `make` (taking the
  // index); element 0 stays empty. The overlay is redrawn.
  template <class Point, class Make>
  void fitPointControls(std::vector<QPointer<Point>>& controls, std::size_t n, Make make) {
    for (std::size_t i = n + 1; i < controls.size(); ++i) closePointControl(controls[i].data());
    controls.resize(n + 1);
    for (std::size_t i = 1; i <= n; ++i)
      if (!controls[i]) controls[i] = make(int(i));
    repaintPoints();
    leaveHiddenPoint();
  }
  // Point k's control takes state 0 (hidden), 1 (shown) or 2 (selected).
  void setPointState(WindowPlotPoint* point, long long state);
  // Places the control of point i as a width-by-height rectangle centred on the point.
  void centrePoint(WindowPlotPoint& point, std::size_t i, std::int64_t width, std::int64_t height);
  // The control of point i wears the colours of its point's hemisphere.
  void wearHemisphereColours(WindowPlotPoint& point, std::size_t i);
  // Redraws the overlay of the point controls, or the place of one.
  void repaintPoints();
  void repaintPoint(const WindowPlotPoint* point);
  // The control under the pointer was hidden: it is left, and the one now under the pointer
  // entered, as when any control under a resting pointer is hidden.
  void leaveHiddenPoint();
  // A control size and a control position, kept to what a widget can take.
  static int controlSize(std::int64_t size);
  static int controlPlace(std::int64_t place);

  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget* content_ = nullptr;
  EQCanvas* plot_ = nullptr;
  CanvasScrollBar* hBar_ = nullptr;
  CanvasScrollBar* vBar_ = nullptr;
  QLabel* idText_ = nullptr;

 private:
  static bool readyPrinter(QPrinter& printer);
  // Forms the site's mean bedding after a paint that needed it; repaints once there is one.
  void formMeanBedding();
  // The site's mean bedding cannot tilt-correct the dipole: the warning of drawDipole.
  void dipoleUntiltable(const SiteWindow& window);
  void closePointControl(WindowPlotPoint* point);

  // Draws the visible point controls over the canvas, bottom to top, each as on its own.
  void paintPoints(const QRect& dirty);
  // The canvas's mouse events for the point controls; true when the event was theirs.
  bool pointerEvent(QEvent* event);
  // Hands the event to the point control in its own coordinates; what it does not take goes on
  // to the canvas and the window as from a control on the canvas.
  void sendToPoint(WindowPlotPoint* point, const QMouseEvent& event);
  // The pointer is over this control now (nullptr: over none): exit and entry as they change.
  void setHovered(WindowPlotPoint* point);

  bool painting_ = false;
  bool beddingQueued_ = false;
  QWidget* pointLayer_ = nullptr;
  QWidget* pointOverlay_ = nullptr;
  // The control the pointer is over, the one that took the press of a held button, and where
  // the pointer was last seen on the canvas (none once it left).
  QPointer<WindowPlotPoint> hovered_;
  QPointer<WindowPlotPoint> pressed_;
  std::optional<QPoint> pointerAt_;
  // Set while an event handed to a control goes on to the canvas.
  bool forwarding_ = false;
};
