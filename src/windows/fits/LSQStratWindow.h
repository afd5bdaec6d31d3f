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

class CanvasScrollBar;
class LSQListWindow;
class QComboBox;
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
