#pragma once
// The fit stratigraphic window: one chosen quantity of every fit of a fit list (declination,
// inclination, MAD, the latitude or longitude of its pole, its angle from the mean of the
// selected fits) plotted against stratigraphic level, in three panes side by side that scroll
// vertically together. Pane 0 carries the level labels for all three.
//
// The fit list makes the window once (through the maker that install() sets), keeps it, and
// reloads it with loadData after every change of its fits or of their states. A pane's pop-up
// reloads that pane alone; the coordinate and plane-placement pop-ups reload all three. The
// window plots a copy of each fit and never changes the list.

#include "app/VellWindow.h"
#include "core/meanDirection.h"
#include "plot/StratLayout.h"
#include "plot/StratPanes.h"
#include "windows/fits/LSQStratHooks.h"

#include <QPointer>
#include <QSize>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CanvasScrollBar;
class LSQListWindow;
class QComboBox;
class QPainter;
class ScrollableCanvas;
class StratCanvas;

class LSQStratWindow : public VellWindow, public LSQStratHooks {
  Q_OBJECT

 public:
  explicit LSQStratWindow(QWidget* parent = nullptr);
  ~LSQStratWindow() override;

  // Installs the maker through which fit lists make this window.
  static void install();

  static constexpr int kWidth = 413;
  static constexpr int kHeight = 533;
  static constexpr int kNumPanes = 3;

  // ---- State ----

  // The list whose fits are plotted; set by every loadData. Null once the list is gone.
  QPointer<LSQListWindow> myListWindow;
  int numPanes = 0;
  // The fits in order of level (or of the list under noStrat), shared by every pane.
  StratPanes::FitOrder order;
  // The equal-levels message was shown: it shows once in the window's life.
  bool warnedNoStrat = false;
  // The mean of the selected fits, the reference of the angle views.
  meanDirection myMean;

  // ---- Operations ----

  // Recomputes the mean, orders the fits by level and fills every pane, pane 0 first; then
  // titles the window after the list's fit file.
  void loadData(LSQListWindow& list) override;
  // Fills pane p from the list for the pane's view and the window's coordinates and
  // placement of planes. Nothing while the window has no list.
  void loadPaneData(int p);
  // A single state change: the whole window reloads.
  void changeStepSel(long long fit, long long state);

  // The tab-separated table of what the panes plot, lines ended by "\r": "Level" and each
  // pane's heading, then one line per fit in list order (empty where pane 0 hides it).
  std::string makeDataTable() const;
  // Draws the panes side by side into g for a device of dpi dots per inch, each in its share
  // of g's width; false when a pane could not draw. Nothing is drawn without g.
  bool MakePicture(QPainter* g, std::int64_t dpi);

  // ---- Controls ----

  StratCanvas* StratCanvas1(int index) const { return panes_[std::size_t(index)]; }
  ScrollableCanvas* axisCanvas() const { return axis_; }
  CanvasScrollBar* VertScrollBar() const { return vBar_; }
  QComboBox* PaneViewPopup(int index) const { return views_[std::size_t(index)]; }
  QComboBox* CoordinatePopup() const { return coordinates_; }
  CanvasScrollBar* HorzScrollBar(int index) const { return hBars_[std::size_t(index)]; }
  QComboBox* PolesPopupMenu() const { return poles_; }

  // ---- Handlers ----

  void StratCanvas1_Open(int index);
  void axisCanvas_Open();
  void PaneViewPopup_Change(int index);
  void CoordinatePopup_Change();
  void PolesPopupMenu_Change();

  void Event_Open();
  void Event_Resized();
  bool _WindowLSQList_Action();
  bool _WindowLSQEQarea_Action();
  // Edit > Copy: the panes at the window's size and the table, as one clipboard entry.
  bool _EditCopy_Action();
  // File > Print: the panes on one page, the page set up once for the whole run.
  bool _FilePrint_Action();
  // File > Save As: the panes at the window's size as a PNG, SVG or PDF file.
  bool _FileSaveAs_Action();
  // Edit > Copy Special: the panes at a chosen resolution, vertical scale and width, with the
  // table; a picture without pixels or too large to make is refused with a message.
  bool _EditCopySpecial_Action();

  // ---- VellWindow ----

  WindowKind windowKind() const override { return WindowKind::LSQStrat; }
  void Event_EnableMenuItems() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  // Tops and heights follow the window's height; the horizontal layout is left alone.
  void layoutVertically();
  // Sets panes, pop-ups and horizontal bars to the boxes; pop-ups take their widths only
  // when withPopupWidths.
  void applyBoxes(const std::vector<StratLayout::PaneBox>& boxes, bool withPopupWidths);
  std::vector<StratLayout::PaneBox> presentBoxes() const;
  // The list is there and open: its fits can be read.
  bool hasList() const;
  // Each pane's width on screen, and the width they are shares of.
  std::vector<int> paneWidths() const;
  int windowWidth() const;
  // Draws pane after pane into its band of g, the running edge kept as the copy or the
  // picture keeps it; stops at a pane that fails. The panes' common coordinates line stands
  // under each pane where it fits every band at its size, otherwise once under them all.
  bool drawBands(QPainter& g, double surfaceWidth, std::int64_t dpi, bool wholeEdge);

  QWidget* content_ = nullptr;
  std::array<StratCanvas*, kNumPanes> panes_{};
  ScrollableCanvas* axis_ = nullptr;
  CanvasScrollBar* vBar_ = nullptr;
  std::array<QComboBox*, kNumPanes> views_{};
  QComboBox* coordinates_ = nullptr;
  std::array<CanvasScrollBar*, kNumPanes> hBars_{};
  QComboBox* poles_ = nullptr;
  bool opened_ = false;
  QSize laidOut_;
};
