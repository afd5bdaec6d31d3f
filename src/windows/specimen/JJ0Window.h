#pragma once
// The intensity-decay (J/J0) window of one specimen: how the remanence falls off over the
// demagnetisation steps, in up to three stacked J0Canvas panes (component pane 2 at the top,
// component pane 1 below it, the main pane at the bottom) with a splitter between each pair,
// a vertical scroll bar per pane, one horizontal bar for them all, a readout at the bottom left
// and the Components button at the top left.
//
// Its sample list window opens it (Window > "J/J0"), loads it with LoadData and reloads it with
// UpdateData after every change of the specimen's data; step states arrive one at a time
// through changeStepSel. Each pane has one step overlay per step (1 .. numPoints), a child of
// the pane placed over the step's point whenever the pane recomputes its frame.
//
// Geometry is in the coordinates of the window's content (below the menu bar), which stands
// for the window: the controls keep their distances to the edges they are locked to, and the
// panes share the band between the top strip (topEdge) and the bottom strip (bottomEdge) by
// the splitter shares (JJ0PaneLayout).

#include "core/EigenResult.h"
#include "core/myVector.h"
#include "plot/JJ0PaneLayout.h"
#include "stats/JJ0Components.h"
#include "windows/specimen/JJ0StepOverlay.h"
#include "windows/specimen/SampleDependentWindow.h"

#include <QPointer>
#include <QSize>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CanvasScrollBar;
class J0Canvas;
class QLabel;
class QPainter;
class QPushButton;
class QTimer;
class SplitterBar;
class VellPrefs;

class JJ0Window : public SampleDependentWindow {
  Q_OBJECT

 public:
  // Makes the sample list windows able to open J/J0 windows (and enables their Window item).
  static void registerFactory();

  explicit JJ0Window(QWidget* parent = nullptr);
  ~JJ0Window() override;

  // ---- Fields ----
  std::int64_t numPoints = 0;  // the specimen's steps without its origin step
  // Overlays by step number on the main pane and on component panes 1 and 2; element 0
  // belongs to no step and holds none.
  std::vector<QPointer<JJ0StepOverlay>> pointControls{nullptr};
  std::vector<QPointer<JJ0StepOverlay>> pointPanel1{nullptr};
  std::vector<QPointer<JJ0StepOverlay>> pointPanel2{nullptr};
  myVector comp1, comp2, comp3;  // the components, geographic
  std::int64_t numComponents = 0;
  std::int64_t dragStartX = 0;  // the last press on a splitter, in its own coordinates
  std::int64_t dragStartY = 0;
  double Separator1Percent = 0;  // the splitters' positions as shares of the pane band
  double Separator2Percent = 0;
  std::int64_t topEdge = 0;     // rows above the pane band
  std::int64_t bottomEdge = 0;  // rows below it
  std::optional<EigenResult> JJ0CompMat;
  myVector comp1source, comp2source, comp3source;  // the components as entered
  bool comp1Geo = false, comp2Geo = false, comp3Geo = false;

  // ---- Operations ----

  // Puts the specimen into the panes: one overlay per step and pane (created above the old
  // count, closed above the new one, kept otherwise), the step vectors and states, the site's
  // colours, the titles and the readout of J0. listWindow is the specimen's list window and
  // sample its thisSample. Always false.
  bool LoadData(Sample& sample, SampleListWindow& listWindow);
  // The site's J/J0 colours into the three panes and their overlays; no redraw.
  void resetColors() override;
  // Every step's geographic vector, type and level into the three panes.
  void LoadGeo();
  // LoadData again with the panes hidden meanwhile; the panes in use are shown afterwards.
  bool UpdateData(Sample& sample, SampleListWindow& listWindow);
  // One step's new state (0 hidden, 1 shown, 2 selected) into the panes and its overlays. A
  // step outside 1 .. numPoints changes nothing.
  void changeStepSel(long long step, long long state) override;
  // Top and height of panes, splitters and bars from the shares; shows, hides and redraws
  // nothing.
  void RescalePanes();
  // The components derived again for the specimen shown (tilt-corrected ones through its
  // bedding), the matrix rebuilt and handed to the panes with their labels; a count the matrix
  // cannot keep is laid out as the lower count. Nothing without components.
  void rebuildComps();

  // ---- Events ----
  void Event_Open();
  // The user resized the window: lay out and recompute the panes in use.
  void Event_Resized();

  void Separator1_MouseEnter();
  void Separator1_MouseExit();
  bool Separator1_MouseDown(std::int64_t x, std::int64_t y);
  void Separator1_MouseDrag(std::int64_t x, std::int64_t y);
  void Separator2_MouseEnter();
  void Separator2_MouseExit();
  bool Separator2_MouseDown(std::int64_t x, std::int64_t y);
  void Separator2_MouseDrag(std::int64_t x, std::int64_t y);

  void JJ0Plot_Open();
  void JJ0Panel1_Open();
  void JJ0Panel2_Open();
  void JJ0Plot_Resize();
  void JJ0Panel1_Resize();
  void JJ0Panel2_Resize();

  // ---- Pointer over panes and steps (JJ0WindowPointer.cpp) ----
  // Entering a pane reads out that pane's J0 (kept when it shows no step); leaving it leaves
  // one blank. The text colour stays.
  void JJ0Plot_MouseEnter();
  void JJ0Panel1_MouseEnter();
  void JJ0Panel2_MouseEnter();
  void JJ0Plot_MouseExit();
  void JJ0Panel1_MouseExit();
  void JJ0Panel2_MouseExit();
  // A visible step overlay entered: the step's text, red when selected, and its overlays on
  // the other panes highlighted.
  void PlotPointHere_MouseEnter(JJ0StepOverlay& overlay);
  void Panel1Point_MouseEnter(JJ0StepOverlay& overlay);
  void Panel2Point_MouseEnter(JJ0StepOverlay& overlay);
  // Left: the other panes' highlights removed, the overlay's pane's J0 in black.
  void PlotPointHere_MouseExit(JJ0StepOverlay& overlay);
  void Panel1Point_MouseExit(JJ0StepOverlay& overlay);
  void Panel2Point_MouseExit(JJ0StepOverlay& overlay);
  // A press asks the list window to toggle the step between shown and selected; true when it
  // asked, false for a hidden step.
  bool PlotPointHere_MouseDown(JJ0StepOverlay& overlay, std::int64_t x, std::int64_t y);
  bool Panel1Point_MouseDown(JJ0StepOverlay& overlay, std::int64_t x, std::int64_t y);
  bool Panel2Point_MouseDown(JJ0StepOverlay& overlay, std::int64_t x, std::int64_t y);

  // ---- Menus and the zoom cursor (JJ0WindowMenus.cpp) ----
  // The magnifying glass over the main pane while its zoom key is held, the arrow otherwise;
  // set on every tick of Timer1.
  void Timer1_Action();
  // The commands that pass on to the list window or the site window are SampleDependentWindow's.
  void Event_EnableMenuItems() override;

  // ---- Print, copy and save (JJ0WindowPictures.cpp) ----
  // The panes in use, each in its band of the page; false when a dialog was cancelled.
  bool _FilePrint_Action();
  // A picture of the window's size with the panes in their bands, and the J/J0 table, on the
  // clipboard together.
  bool _EditCopy_Action();
  // The main pane's picture as a PNG, SVG or PDF file; false when cancelled or not written.
  bool _FileSaveAs_Action();
  // The J/J0 table of the panes in use, tab-separated, every line ended by a carriage return.
  std::string makeDataTable() const;
  // Draws the panes in use into their bands of a target height H across g's width; the result
  // of the last pane drawn.
  bool drawPanesInBands(QPainter& g, double H);

  // ---- Components ----
  // The Components button: shows the shared component dialog and, after OK, takes its count
  // and directions (tilt-corrected ones through the specimen's bedding), lays the panes out
  // for them, builds the matrix, labels the panes and redraws those in use. Cancel changes
  // nothing.
  void ComponentsButtone_Action();
  // The inverse of the matrix of comp1 .. comp3 into JJ0CompMat. The count may drop (parallel
  // components, with their message; a singular set, silently); the panes then take the lower
  // count's layout and roles. False only when no matrix could be built.
  bool buildComponentMatrix();

  // ---- Controls ----
  QWidget* content() const { return content_; }
  J0Canvas* JJ0Plot() const { return plot_; }
  J0Canvas* JJ0Panel1() const { return panel1_; }
  J0Canvas* JJ0Panel2() const { return panel2_; }
  CanvasScrollBar* horScrollBar() const { return horBar_; }
  CanvasScrollBar* VertScrollBar() const { return vertBar_; }
  CanvasScrollBar* VertPanel1SB() const { return vert1Bar_; }
  CanvasScrollBar* VertPanel2SB() const { return vert2Bar_; }
  SplitterBar* Separator1() const { return separator1_; }
  SplitterBar* Separator2() const { return separator2_; }
  QLabel* IDtext() const { return idText_; }
  QPushButton* ComponentsButtone() const { return componentsButton_; }
  QTimer* Timer1() const { return timer_; }
  // The overlay of a step on each pane; nullptr outside 1 .. numPoints.
  JJ0StepOverlay* PlotPointHere(std::int64_t index) const;
  JJ0StepOverlay* Panel1Point(std::int64_t index) const;
  JJ0StepOverlay* Panel2Point(std::int64_t index) const;

  // ---- SampleDependentWindow ----
  bool firstLoad(Sample& sample, SampleListWindow& list) override;
  bool reload(Sample& sample, SampleListWindow& list) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ---- Components ----
  // The window's component fields as the component arithmetic holds them, and back.
  JJ0Components componentState() const;
  void takeComponentState(const JJ0Components& state);
  // A tilt-corrected direction taken to geographic with the bedding of the specimen shown.
  JJ0Components::ToGeographic toGeographic() const;
  // From `from` components to `to`: splitters and their shares, the panes and bars in use, the
  // horizontal bar's links and the overlays of a pane coming into use; then the layout.
  void applyComponentCount(std::int64_t from, std::int64_t to);
  // The pane's virtual area is the pane itself, unzoomed.
  void frameWhole(J0Canvas* pane);
  // Each pane in use takes its role and component direction.
  void applyComponentRoles();
  // Each pane in use takes the inverse and its label.
  void applyComponentResults();
  // A build's message and, when it lowered the count from `before`, the lower count's layout.
  bool settleBuild(const JJ0Components::Build& build, std::int64_t before);
  void redrawComponentPanes();

  struct Lock {
    QWidget* widget;
    bool left, top, right, bottom;
  };
  void buildControls();
  void openPane(J0Canvas* pane, CanvasScrollBar* vertical);
  void placeOverlays(J0Canvas* pane, const std::vector<QPointer<JJ0StepOverlay>>& overlays);
  // The pane's frame and bars anew for its present size.
  void recompute(J0Canvas* pane);
  void applyLocks(int dw, int dh);
  std::vector<QPointer<JJ0StepOverlay>>& overlaysOf(int pane);
  J0Canvas* paneOf(int pane) const;
  const VellPrefs& prefs() const;
  int windowHeight() const;

  // Pointer and command wiring, made once by the constructor.
  void AddMenuHandlers();
  void bindPanePointer();
  void bindOverlay(JJ0StepOverlay& overlay);
  void paneEntered(int pane);
  void overlayEntered(JJ0StepOverlay& overlay);
  void overlayLeft(JJ0StepOverlay& overlay);
  bool overlayPressed(JJ0StepOverlay& overlay);
  // The readout "J0 is ..." of a pane; false (text kept) when the pane shows no step.
  bool showJ0Of(int pane);
  void setReadoutColor(bool red);

  QWidget* content_ = nullptr;
  SplitterBar* separator1_ = nullptr;
  CanvasScrollBar* horBar_ = nullptr;
  J0Canvas* plot_ = nullptr;
  J0Canvas* panel1_ = nullptr;
  CanvasScrollBar* vertBar_ = nullptr;
  QLabel* idText_ = nullptr;
  QPushButton* componentsButton_ = nullptr;
  SplitterBar* separator2_ = nullptr;
  CanvasScrollBar* vert1Bar_ = nullptr;
  J0Canvas* panel2_ = nullptr;
  CanvasScrollBar* vert2Bar_ = nullptr;
  QTimer* timer_ = nullptr;
  std::vector<Lock> locks_;
  // Each pane's size when its frame was last computed for it (main, pane 1, pane 2).
  QSize framedSize_[3];
  QSize laidOut_;             // the content size the locks were last applied for
  bool userResizes_ = false;  // false until the window is up: Qt's first sizing is no resize
};
