#pragma once
// What the specimen's equal-area window (EQ_Plot_Window) and orthogonal window
// (Zij_Plot_Window) share: a frame pop-up above a scrolling plot canvas, a placard at the
// bottom left whose label names the point under the pointer, the canvas's two scroll bars, one
// small point control over every plotted point, a timer that shows the magnifying glass while
// the canvas's zoom key is held, and the menu commands that copy, print and save the plot or
// pass a command on to the specimen's list window or its site window.
//
// The windows draw nothing themselves: they fill their canvas and keep their point controls in
// step with the list window, which owns the specimen and every step's state. A click on a point
// only asks the list window for a new state; the answer comes back as changeStepSel. Colours and
// sizes come from the preferences of the specimen's site.

#include "core/VellPrefs.h"
#include "plot/SpecimenPlotData.h"
#include "windows/specimen/PlotPointHere.h"
#include "windows/specimen/SampleDependentWindow.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class CanvasScrollBar;
class QComboBox;
class QFrame;
class QLabel;
class QPrinter;
class QTimer;
class ScrollableCanvas;

class SpecimenPlotWindow : public SampleDependentWindow {
  Q_OBJECT

 public:
  ~SpecimenPlotWindow() override;

  // ---- State ----

  // The number of steps the window plots (equal-area: without the origin step).
  std::int64_t numPoints() const { return numPoints_; }
  // The point controls, element k (from 1) having Index k; element 0 holds none.
  const std::vector<QPointer<PlotPointHere>>& pointControls() const { return pointControls_; }
  // Point control k, or nullptr outside 1 .. the last.
  PlotPointHere* pointControl(std::int64_t k) const;
  // The owning list window (nullptr once it is gone).
  SampleListWindow* myListWindow() const { return listWindow(); }

  // ---- Controls ----

  QFrame* Placard1() const { return placard_; }
  QLabel* IDtext() const { return idText_; }
  // The frame pop-up: "Geographic", "Tilt-Corrected", "Core".
  QComboBox* PopupMenu2() const { return framePopup_; }
  CanvasScrollBar* horScrollBar() const { return horScrollBar_; }
  CanvasScrollBar* VertScrollBar() const { return vertScrollBar_; }
  QTimer* Timer1() const { return timer_; }
  // The layout's point control: hidden, never a point of a step.
  PlotPointHere* layoutPoint() const { return layoutPoint_; }

  // ---- Handlers ----

  // The user chose a frame (or code did, through selectFrame): load it and re-lay the plot.
  void PopupMenu2_Change();
  // The zoom-cursor poll: the magnifying glass over the canvas while its zoom key is held,
  // the plain pointer otherwise; set on every tick.
  void Timer1_Action();
  // The canvas's open handler: the bars are the window's, the virtual area the canvas's size.
  void canvasOpen();
  // The window (and so the canvas) changed size: the plot is laid out anew and the bars follow.
  void Event_Resized();

  // ---- Frames ----

  // The specimen's data in the geographic, tilt-corrected or core frame (the frame pop-up's
  // rows 0, 1 and 2) into the canvas, with the frame's view line; the plot is not laid out anew.
  void loadGeo();
  void loadStrat();
  void loadCore();

  // ---- Menu commands ----

  // Copies the plot, drawn with the site's copy sizes, to the clipboard as a picture.
  bool _EditCopy_Action();
  // Saves the plot, at the screen sizes, as a PNG, SVG or PDF file chosen in a file dialog.
  bool _FileSaveAs_Action();
  // Prints the plot with the site's print sizes, after the page setup the first time in the run
  // and the print dialog; false when either dialog is cancelled.
  bool _FilePrint_Action();
  // (Quit, Close, Hide Unselected, Show All, Next and Previous Sample and the list and site
  // windows' items are SampleDependentWindow's.)
  bool _SampleLSQFit_Action();
  bool _WindowCurrentFit_Action();
  bool _WindowJJ0_Action();

  // ---- VellWindow ----

  void Event_EnableMenuItems() override;

 protected:
  // The window's kind, its content size and the period of its zoom-cursor poll in ms.
  SpecimenPlotWindow(SampleDependantKind kind, int width, int height, int pollPeriod);

  // Builds the controls around the canvas (made by the subclass), with the pop-ups that stand
  // left of the frame pop-up, and shows the window. Called once from the subclass's
  // constructor.
  void setUpControls(ScrollableCanvas* canvas, QComboBox* leadingPopup);
  ScrollableCanvas* canvas() const { return canvas_; }

  // The preferences of the specimen's site (the global ones while there is no site).
  const VellPrefs& sitePrefs() const;
  double siteLatitude() const;
  // The desktop's colour of a highlighted point.
  static QColor highlightColor();

  // Keeps exactly count point controls: those above count are closed, missing ones are made
  // (hidden, state 0); the others stay as they are.
  void setPointCount(std::int64_t count);
  void setNumPoints(std::int64_t n) { numPoints_ = n; }
  // Lays a point control at a box given in the coordinates of the window's content.
  void placeControl(PlotPointHere& point, std::int64_t left, std::int64_t top, std::int64_t width,
                    std::int64_t height) const;

  // Selects a row of a pop-up from code and runs its handler, also when the row is the one
  // already selected (Qt tells no change then).
  static void selectRow(QComboBox* popup, int row, const std::function<void()>& handler);
  // Keeps the canvas (and its point controls) hidden while data change, so that the plot is
  // drawn once, complete. Holds nest: the canvas shows again when the outermost one ends.
  class CanvasHold {
   public:
    explicit CanvasHold(SpecimenPlotWindow& window);
    ~CanvasHold();
    CanvasHold(const CanvasHold&) = delete;
    CanvasHold& operator=(const CanvasHold&) = delete;

   private:
    SpecimenPlotWindow& window_;
  };
  // The frame pop-up's row, selected and handled.
  void selectFrame(int row);
  // The data of every plotted step that the list window's specimen holds, in the frame of the
  // pop-up's row, and the frame's view line; nothing for a row that names no frame or once the
  // list window is gone.
  void loadFrame(int row);
  // The label's text in black or red.
  void setLabel(const QString& text, bool red);
  void setLabelColor(bool red);

  // ---- What each window does its own way ----

  virtual void PlotPointHere_MouseEnter(PlotPointHere& point) = 0;
  virtual void PlotPointHere_MouseExit(PlotPointHere& point) = 0;
  virtual bool PlotPointHere_MouseDown(PlotPointHere& point, std::int64_t x, std::int64_t y,
                                       Qt::KeyboardModifiers keys) = 0;
  enum class SizeSet { Screen, Copy, Print };
  // Writes the site's label mode, label size and point size of the set into the canvas.
  virtual void applySizeSet(SizeSet set) = 0;
  virtual QImage makePicture() = 0;
  virtual bool savePicture(const QString& path, QString& error) = 0;
  // Draws the plot onto the printer, which the dialogs have set up.
  virtual bool printPicture(QPrinter& printer) = 0;
  // Binds the window's own menu items besides the shared ones.
  virtual void enableOwnItems() = 0;
  // Writes step k's data in the frame into the canvas (k from 1; a k beyond the canvas's
  // arrays is passed over).
  virtual void loadStepInFrame(std::size_t k, const demagStep& step,
                               SpecimenPlotData::Frame frame) = 0;
  virtual void setViewLine(const QString& line) = 0;
  // New data in the canvas: it projects them anew and lays the plot (and the controls) out.
  virtual void dataChanged() = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddMenuHandlers();
  PlotPointHere* makePoint(std::int64_t index);

  std::int64_t numPoints_ = 0;
  std::vector<QPointer<PlotPointHere>> pointControls_{QPointer<PlotPointHere>()};

  ScrollableCanvas* canvas_ = nullptr;
  QComboBox* framePopup_ = nullptr;
  QFrame* placard_ = nullptr;
  QLabel* idText_ = nullptr;
  CanvasScrollBar* horScrollBar_ = nullptr;
  CanvasScrollBar* vertScrollBar_ = nullptr;
  QTimer* timer_ = nullptr;
  PlotPointHere* layoutPoint_ = nullptr;
  int contentWidth_ = 0;
  int contentHeight_ = 0;
  int holds_ = 0;
};
