// The fit equal-area window: opened from its fit list, its layout and statistics panel, the
// fits loaded as point controls and canvas arrays, the coordinate frame, the list's states
// followed, the pointer on the points (hover, click, double click) and the zoom cursor, the
// colours and sizes of the global preferences, and its menu commands.

#include "windows/fits/FitListTestSupport.h"

#include "app/AppResources.h"
#include "app/WindowLookups.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/CanvasTestSupport.h"
#include "canvas/DoubleClickPlacard.h"
#include "canvas/EQCanvas.h"
#include "core/LSQArray.h"
#include "plot/LevelPlot.h"
#include "support/ModifierKeysFake.h"
#include "windows/EQPointsTestSupport.h"
#include "windows/fits/LSQEQPlotPoint.h"
#include "windows/fits/LSQStratHooks.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"
#include "windows/specimen/SampleListWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>

using namespace fittest;

namespace {

// Drives one fit equal-area plot window per test through the same route a user takes. fitOf builds
// a fit record, listOf writes those records to a fit file and opens them as a list, and plotOf
// opens the plot from that list. Each plot keeps one point control and one element in each canvas
// array per fit, plus a template at index 0, so an n-fit plot has n+1 of each. The fixture
// installs the fake modifier keys and the manual clock before any window exists. It stops the
// plot's timer so the tests call Timer1_Action themselves, and TearDown undoes the keys and the
// hook makers in reverse order.
const QColor kRed(255, 0, 0), kBlack(0, 0, 0);

// Builds a fit whose tilt-corrected direction is its geographic one plus 5 in each angle, so the
// defaults give geographic 10/20 and tilt-corrected 15/25. Its summary reads sample, space, type,
// dash, ID, so fitOf("S1") is summarised as "S1 L-A1 " with the ID's trailing space kept.
LSQStep fitOf(const std::string& sample, const std::string& type = "L",
              const std::string& id = "A1 ", double dec = 10.0, double inc = 20.0) {
  LSQStep f;
  f.sample = sample;
  f.FitType = type;
  f.FitID = id;
  f.geoDec = dec;
  f.geoInc = inc;
  f.strDec = dec + 5;
  f.strInc = inc + 5;
  f.Steps = "A-C";
  f.numSteps = 3;
  f.MAD = 1.5;
  // Only the four plane and circle letters, in either case, get arc limits; lines, directions and
  // unknown types keep whatever LSQStep starts with.
  if (type == "P" || type == "C" || type == "p" || type == "c") {
    f.geoPhiStart = 30.0;
    f.geoPhiEnd = 120.0;
    f.strPhiStart = 35.0;
    f.strPhiEnd = 125.0;
  }
  // The text line is what listOf and writeFits put in the fit file, so it is rebuilt after every
  // field is set; a test that edits fields later must call rebuildText again, as the real-site
  // test does.
  f.rebuildText();
  return f;
}

// The read-out's colour is the label palette's WindowText role; the tests compare it with kRed for
// a selected fit and kBlack otherwise.
QColor textColour(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

class LSQEQPlotWindowTest : public FitListTest {
 protected:
  // The base setup runs first so the application exists before the fake keys are installed and the
  // plot window type is installed.
  void SetUp() override {
    FitListTest::SetUp();
    setModifierKeys(&keys);
    LSQ_EQ_Plot_Window::install();
  }
  // The keys are cleared before the base teardown destroys the windows. Both hook makers are reset
  // to empty so that a maker set in one test cannot reach the next.
  void TearDown() override {
    setModifierKeys(nullptr);
    LSQEQPlotHooks::setMaker({});
    LSQStratHooks::setMaker({});
    FitListTest::TearDown();
  }

  // A list of the fits, read from a fit file in the test's folder.
  LSQListWindow* listOf(const std::vector<LSQStep>& fits, const std::string& name = "SITE.LSQ") {
    // Each fit becomes one line of the file, in order, so fit k of the list is the k-th element of
    // fits. A test that opens a second list must pass another name; otherwise it would write over
    // the first list's file.
    std::vector<std::string> lines;
    for (const LSQStep& f : fits) lines.push_back(f.text);
    return openList(writeFits(lines, name));
  }

  // The list's plot, opened through the list; the tests tick by hand.
  LSQ_EQ_Plot_Window* plotOf(LSQListWindow* list) {
    // EXPECT rather than ASSERT lets this helper return; a failed open yields a null pointer,
    // which every caller checks with ASSERT_TRUE.
    EXPECT_TRUE(list->openLSQEQareaWindow());
    auto* p = qobject_cast<LSQ_EQ_Plot_Window*>(list->LSQEQareaWind.data());
    // Stopped so that the zoom cursor changes only when a test calls Timer1_Action, never between
    // two checks.
    if (p) p->Timer1()->stop();
    return p;
  }

  // The fits of the list as the list hands them over.
  static LSQArray allFits(LSQListWindow& list) {
    // Fit numbers run from 1 to numLSQ inclusive, which matches the plot's 1-based points; an
    // empty list yields an empty array.
    LSQArray a;
    for (long long n = 1; n <= list.numLSQ(); ++n) a.append(list.LSQmeasure().fitRecord(n));
    return a;
  }

  // Samples S1 to Sn, all of one type and all at the default direction 10/20, so their controls
  // share one place on the canvas.
  static std::vector<LSQStep> lines(int n, const std::string& type = "L") {
    std::vector<LSQStep> out;
    for (int i = 1; i <= n; ++i) out.push_back(fitOf("S" + std::to_string(i), type));
    return out;
  }

  // Maps the widget's origin into the central widget, so every expected rectangle in these tests
  // is measured from the central widget's top-left, below any menu bar.
  static QRect placeOf(const QWidget* w, const LSQ_EQ_Plot_Window& plot) {
    return QRect(w->mapTo(plot.centralWidget(), QPoint(0, 0)), w->size());
  }

  // The tests set held to the modifiers a user would be pressing, and the plot's timer action
  // reads them.
  ModifierKeysFake keys;
  // The tests advance clock.now by hand; the plot stamps each release with it (lastUpTicks), and
  // the double-click tests compare those stamps.
  canvastest::ManualClock clock;
};

// ---- Opening ----

TEST_F(LSQEQPlotWindowTest, TheListsWindowMenuOpensItLoadedAndLaterOnlyBringsItForward) {
  // One line and one plane, so the plot opens with two points.
  QPointer<LSQListWindow> list = listOf({fitOf("S1"), fitOf("S2", "P")});
  // Menus are enabled once with no list in front and again after the list comes forward; only the
  // second pass must offer the command.
  app->EnableMenuItems();
  WindowRegistry::instance().bringToFront(list);
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::WindowLSQEQarea()->isEnabled()) << "the window can be made";
  // The command is routed while the list is in front, and the list makes and loads the plot.
  app->routeCommand("WindowLSQEQarea");
  QPointer<LSQ_EQ_Plot_Window> plot = qobject_cast<LSQ_EQ_Plot_Window*>(list->LSQEQareaWind);
  ASSERT_TRUE(plot);
  EXPECT_EQ(plot->numPoints, 2);
  EXPECT_EQ(plot->title(), list->title()) << "titled after its list";
  EXPECT_EQ(plot->EQareaPlot()->Graph_Title, list->title());
  // The application's lookup finds exactly this one plot window.
  EXPECT_EQ(app->FindLSQEQareaWindows(), QList<VellWindow*>{plot.data()});

  // Asked again: the same window, not reloaded (a state set behind its back stays).
  plot->EQareaPlot()->pt_vis[1] = 2;
  // The list comes forward again so the second command reaches it as the first did; pt_vis[1] set
  // to 2 just above would be overwritten by a reload, so it shows none happened.
  WindowRegistry::instance().bringToFront(list);
  app->routeCommand("WindowLSQEQarea");
  EXPECT_EQ(list->LSQEQareaWind.data(), plot.data());
  EXPECT_EQ(plot->EQareaPlot()->pt_vis[1], 2);
  EXPECT_EQ(app->FindLSQEQareaWindows().size(), 1);

  // Closing it tells the list once.
  plot->close();
  // Closing clears the list's guarded pointer, so a later command would make a new window.
  EXPECT_FALSE(list->LSQEQareaWind);
}

TEST_F(LSQEQPlotWindowTest, ANewWindowIsUntitledWithThePlotOverThePanelsArea) {
  // Made directly, with no list, so nothing is loaded and only the layout at construction is
  // checked.
  QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
  EXPECT_EQ(plot->title(), "Untitled");
  EXPECT_EQ(plot->numPoints, 0);
  // The plot's height of 325 starts 38 below the top; the vertical bar sits 2 pixels right of the
  // plot's 422 width and is 325 - 16 = 309 tall.
  EXPECT_EQ(placeOf(plot->EQareaPlot(), *plot), QRect(0, 38, 422, 325))
      << "the closed panel's area is the plot's";
  EXPECT_EQ(placeOf(plot->VertScrollBar(), *plot), QRect(424, 38, 16, 309))
      << "the bar follows the plot, 16 shorter";
  EXPECT_FALSE(plot->StatTriangle()->isChecked());
  EXPECT_FALSE(plot->StatTriangle()->isEnabled()) << "no statistic is on";
  EXPECT_TRUE(plot->StatTextPlacard()->isHidden());
  for (QWidget* w : std::initializer_list<QWidget*>{plot->FishStatText(), plot->BingStatText(),
                                                    plot->WatStatText(), plot->FisherStatMenu(),
                                                    plot->BingStatMenu(), plot->WatStatMenu()})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  // A fresh window's timer runs at 200 ms; plotOf stops it for the list-opened windows.
  EXPECT_TRUE(plot->Timer1()->isActive());
  EXPECT_EQ(plot->Timer1()->interval(), 200);
  EXPECT_EQ(plot->DoubleClickTime, Utilities::getDoubleClickTime());
  plot->close();
}

TEST_F(LSQEQPlotWindowTest, ThePanelPushesThePlotDownByItsHeightAndGivesItBack) {
  // openTop is 38 plus the panel's height: 38 + 35 = 73 for one statistic and 38 + 105 = 143 for
  // three. The plot loses the same height, so it is 325 - 35 = 290 tall with one statistic.
  struct Case {
    const char* rule;
    int panelHeight;
    bool fisher, bingham, watson;
    int openTop;
  } cases[] = {
      {"one statistic: a block of 35", 35, true, false, false, 73},
      {"three statistics: 105", 105, true, true, true, 143},
  };
  for (const Case& c : cases) {
    QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
    // Each mean that is present decides whether its menu and text are shown once the panel opens.
    if (c.fisher) plot->fishMean = std::make_shared<meanDirection>();
    if (c.bingham) plot->bingMean = std::make_shared<meanDirection>();
    if (c.watson) plot->watMean = std::make_shared<meanDirection>();
    // The panel's height is set before it opens, because opening reads that height to push the
    // plot down.
    plot->StatTextPlacard()->resize(plot->StatTextPlacard()->width(), c.panelHeight);
    // The triangle starts disabled, so it is enabled before it is checked; checking it opens the
    // panel.
    plot->StatTriangle()->setEnabled(true);
    plot->StatTriangle()->setChecked(true);
    EXPECT_FALSE(plot->StatTextPlacard()->isHidden()) << c.rule;
    const QRect open = placeOf(plot->EQareaPlot(), *plot);
    EXPECT_EQ(open.top(), c.openTop) << c.rule;
    EXPECT_EQ(open.height(), 325 - c.panelHeight) << c.rule;
    // The bar moves down with the plot and stays 16 shorter: 290 - 16 = 274 in the one-statistic
    // case.
    EXPECT_EQ(placeOf(plot->VertScrollBar(), *plot), QRect(424, c.openTop, 16, open.height() - 16))
        << c.rule;
    EXPECT_EQ(plot->FisherStatMenu()->isHidden(), !c.fisher) << c.rule;
    EXPECT_EQ(plot->FishStatText()->isHidden(), !c.fisher) << c.rule;
    EXPECT_EQ(plot->BingStatMenu()->isHidden(), !c.bingham) << c.rule;
    EXPECT_EQ(plot->WatStatMenu()->isHidden(), !c.watson) << c.rule;

    // Setting the value the panel already agrees with moves nothing.
    plot->StatTriangle_Action();
    EXPECT_EQ(placeOf(plot->EQareaPlot(), *plot), open) << c.rule;

    // Unchecking closes the panel and returns the plot and the bar to exactly the closed layout of
    // the new window.
    plot->StatTriangle()->setChecked(false);
    EXPECT_TRUE(plot->StatTextPlacard()->isHidden()) << c.rule;
    EXPECT_EQ(placeOf(plot->EQareaPlot(), *plot), QRect(0, 38, 422, 325)) << c.rule;
    EXPECT_EQ(placeOf(plot->VertScrollBar(), *plot), QRect(424, 38, 16, 309)) << c.rule;
    for (QWidget* w : std::initializer_list<QWidget*>{plot->FisherStatMenu(), plot->BingStatMenu(),
                                                      plot->WatStatMenu(), plot->FishStatText()})
      EXPECT_TRUE(w->isHidden()) << c.rule << " " << w->objectName().toStdString();
    plot->close();
  }
}

TEST_F(LSQEQPlotWindowTest, AResizeStretchesThePlotAndKeepsTheBarSixteenShorter) {
  QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
  // The window grows by 100 by 60. processEvents delivers the resize before the layout is read.
  plot->resize(plot->width() + 100, plot->height() + 60);
  QCoreApplication::processEvents();
  const QRect p = placeOf(plot->EQareaPlot(), *plot);
  // The plot takes all the growth: 422 + 100 = 522 wide and 325 + 60 = 385 tall.
  EXPECT_EQ(p, QRect(0, 38, 522, 385));
  // The bar's left moves from 424 to 524 and its height becomes 385 - 16 = 369.
  EXPECT_EQ(placeOf(plot->VertScrollBar(), *plot), QRect(524, 38, 16, 369));
  // The horizontal bar sits one pixel below the plot's bottom at 38 + 385 = 423, and Placard1
  // shares its row at the left edge.
  EXPECT_EQ(placeOf(plot->horScrollBar(), *plot), QRect(170, 424, 355, 16));
  EXPECT_EQ(placeOf(plot->Placard1(), *plot).topLeft(), QPoint(0, 424));
  plot->close();
}

// ---- Loading ----

TEST_F(LSQEQPlotWindowTest, ReloadingKeepsOneControlPerFitClosingOrMakingTheDifference) {
  // Eight lines make nine controls: the template at 0 and one per fit.
  QPointer<LSQListWindow> list = listOf(lines(8));
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  // Guarded pointers show which controls are destroyed and which survive by identity.
  std::vector<QPointer<LSQEQPlotPoint>> first(plot->pointControls.begin(),
                                              plot->pointControls.end());
  ASSERT_EQ(first.size(), 9u);

  // 5 after 8: controls 1 to 5 kept and refilled, 6 to 8 closed.
  LSQListWindow* five = listOf(lines(5, "P"), "FIVE.LSQ");
  // Fits of another list, all planes, are loaded into the same plot, which drops to five points.
  plot->LoadEQData(allFits(*five), *five);
  // Dropped controls are deleted through the deferred-delete queue. The queue is flushed so their
  // guarded pointers are null before they are checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(plot->numPoints, 5);
  EXPECT_EQ(plot->pointControls.size(), 6u);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(plot->pointControls[k].data(), first[k].data()) << "control " << k << " reused";
    // Reused controls take the new fit's summary, here with type P.
    EXPECT_EQ(plot->PlotPointHere(k)->SumText, QString("S%1 P-A1 ").arg(k)) << "refilled";
  }
  for (int k = 6; k <= 8; ++k) EXPECT_TRUE(first[k].isNull()) << "control " << k << " closed";
  // Each canvas array shrinks to numPoints + 1 = 6 along with the controls.
  EXPECT_EQ(plot->EQareaPlot()->xd_Data.size(), 6u);
  EXPECT_EQ(plot->EQareaPlot()->pointLabel.size(), 6u);

  // 8 after 5: three controls made.
  plot->LoadEQData(allFits(*list), *list);
  EXPECT_EQ(plot->numPoints, 8);
  for (int k = 6; k <= 8; ++k) {
    ASSERT_TRUE(plot->PlotPointHere(k)) << k;
    EXPECT_EQ(plot->PlotPointHere(k)->index(), k) << "a control reports its fit's number";
  }

  // None: every control closed, every array down to its empty element, no planes pop-up.
  LSQListWindow* none = listOf({}, "NONE.LSQ");
  plot->LoadEQData(allFits(*none), *none);
  EXPECT_EQ(plot->numPoints, 0);
  EXPECT_EQ(plot->pointControls.size(), 1u);
  EQCanvas* c = plot->EQareaPlot();
  for (std::size_t size : {c->xd_Data.size(), c->yd_Data.size(), c->lowerHemData.size(),
                           c->pt_vis.size(), c->shape.size(), c->PlotType.size(),
                           c->ArcStart.size(), c->ArcStop.size(), c->pointLabel.size()})
    EXPECT_EQ(size, 1u);
  EXPECT_TRUE(plot->PlanesPopupMenu()->isHidden());
  EXPECT_EQ(plot->title(), none->title()) << "titled after the list of the last load";
}

TEST_F(LSQEQPlotWindowTest, EachFitIsLoadedWithItsKindSummaryStateAndSymbol) {
  // The space inside the sample name "AB 12" is dropped in the summary ("AB12"), while the ID "3
  // " keeps its two trailing spaces.
  LSQStep hidden = fitOf("AB 12", "P", "3  ");
  LSQStep lowerPlane = fitOf("S2", "p");
  LSQStep direction = fitOf("S3", "D");
  QPointer<LSQListWindow> list = listOf({hidden, lowerPlane, direction, fitOf("S4")});
  // Fit 1 is hidden (state 0) and fit 4 selected (state 2) before the plot opens, so the load must
  // carry these states.
  list->changeState(1, 0, true);
  list->changeState(4, 2, true);
  // A symbol chosen in the list wins over the fit's type.
  list->LSQmeasure().fit(4).symbol = 5;
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  EQCanvas* c = plot->EQareaPlot();

  struct Case {
    const char* rule;
    int k;
    const char* summary;
    long long plotType;
    long long state;
    bool visible;
    long long shape;
  } cases[] = {
      {"a hidden plane: a pole, its control hidden", 1, "AB12 P-3  ", -1, 0, false, 1},
      {"a lower-case plane is a plane", 2, "S2 p-A1 ", -1, 1, true, 1},
      {"a direction is a plain point", 3, "S3 D-A1 ", 0, 1, true, 1},
      {"a selected line with the list's symbol", 4, "S4 L-A1 ", 0, 2, true, 5},
  };
  // For each fit, the control, the label, the plot type (-1 for a pole of a plane, 0 for a point),
  // the state and the shape must agree.
  for (const Case& cs : cases) {
    LSQEQPlotPoint* p = plot->PlotPointHere(cs.k);
    ASSERT_TRUE(p) << cs.rule;
    EXPECT_EQ(p->SumText, cs.summary) << cs.rule;
    EXPECT_EQ(c->pointLabel[cs.k], cs.summary) << cs.rule;
    EXPECT_EQ(c->PlotType[cs.k], cs.plotType) << cs.rule;
    EXPECT_EQ(c->pt_vis[cs.k], cs.state) << cs.rule;
    EXPECT_EQ(p->SelectState, cs.state) << cs.rule;
    EXPECT_EQ(p->visibleFlag(), cs.visible) << cs.rule;
    EXPECT_EQ(p->shape, cs.shape) << cs.rule;
    EXPECT_EQ(c->shape[cs.k], cs.shape) << cs.rule;
  }
  // Both "P" and "p" count as planes, so there are 2, and the planes pop-up shows.
  EXPECT_EQ(plot->numPlanes, 2);
  EXPECT_FALSE(plot->PlanesPopupMenu()->isHidden());
  EXPECT_FALSE(c->Lines) << "fits are never joined";
}

TEST_F(LSQEQPlotWindowTest, AnAddedFitTakesTheSymbolOfItsTypeAndShowsThePlanesPopUp) {
  // A single line, so the planes pop-up starts hidden.
  QPointer<LSQListWindow> list = listOf({fitOf("S1")});
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  EXPECT_TRUE(plot->PlanesPopupMenu()->isHidden()) << "lines only";
  struct Case {
    const char* rule;
    const char* type;
    long long shape;
    long long plotType;
  } cases[] = {
      {"a line: filled square", "L", 0, 0},
      {"a plane: filled circle, a pole", "P", 1, -1},
      {"a direction: open square", "D", 2, 0},
      {"a type the list does not make: a line", "X", 0, 0},
  };
  // k starts at the existing fit's number and is raised before the checks, so each check reads the
  // row just added: 2, 3, 4, then 5.
  int k = 1;
  for (const Case& cs : cases) {
    // Dec 200 and inc -30 put each added fit in the upper hemisphere, whatever its type.
    LSQStep f = fitOf("N" + std::to_string(k), cs.type, "B  ", 200, -30);
    // Adding a row to the list grows the plot by one point at once, with no reload.
    list->addRow(f);
    ++k;
    EXPECT_EQ(plot->numPoints, k) << cs.rule;
    EXPECT_EQ(plot->PlotPointHere(k)->shape, cs.shape) << cs.rule;
    EXPECT_EQ(plot->EQareaPlot()->shape[k], cs.shape) << cs.rule;
    EXPECT_EQ(plot->EQareaPlot()->PlotType[k], cs.plotType) << cs.rule;
    // Each addition adds one element to every array, so the size is k + 1.
    EXPECT_EQ(plot->EQareaPlot()->xd_Data.size(), std::size_t(k) + 1) << "one element per point";
    EXPECT_EQ(plot->EQareaPlot()->ArcStart.size(), std::size_t(k) + 1) << cs.rule;
    EXPECT_EQ(plot->EQareaPlot()->pointLabel[k], plot->PlotPointHere(k)->SumText) << cs.rule;
    // An upper-hemisphere fit takes the upper colours at once.
    EXPECT_EQ(plot->PlotPointHere(k)->ColorVisible, plot->EQareaPlot()->ColorUHVis) << cs.rule;
  }
  EXPECT_FALSE(plot->PlanesPopupMenu()->isHidden()) << "the added plane shows it";
  // The list's own symbols replace the type's at the next load: the list gave non-lines 1.
  plot->LoadEQData(allFits(*list), *list);
  EXPECT_EQ(plot->PlotPointHere(4)->shape, 1) << "the direction now shows the list's symbol";
}

TEST_F(LSQEQPlotWindowTest, AnUnknownTypeReloadedWhereAPlaneStoodIsALineWithItsLabel) {
  QPointer<LSQListWindow> list = listOf({fitOf("S1", "P")});
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  ASSERT_EQ(plot->EQareaPlot()->PlotType[1], -1);
  // The list's record is changed behind the plot; the reload must rebuild the plot type and label
  // from this record, not keep the pole.
  list->LSQmeasure().fit(1).FitType = "X";
  plot->LoadEQData(allFits(*list), *list);
  EXPECT_EQ(plot->EQareaPlot()->PlotType[1], 0) << "not the plane that stood there";
  EXPECT_EQ(plot->EQareaPlot()->pointLabel[1], "S1 X-A1 ");
  EXPECT_EQ(plot->numPlanes, 0);
  EXPECT_TRUE(plot->PlanesPopupMenu()->isHidden());
}

// ---- The coordinate frame ----

TEST_F(LSQEQPlotWindowTest, FitsLandByTheirDirectionInTheFrameChosen) {
  // Dec 0 and dec 90 at inclination 0 land on the unit circle at (0,1) and (1,0), which shows
  // north up and east right.
  QPointer<LSQListWindow> list =
      listOf({fitOf("N", "L", "A1 ", 0, 0), fitOf("E", "L", "A1 ", 90, 0)});
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  EQCanvas* c = plot->EQareaPlot();
  EXPECT_NEAR(c->xd_Data[1], 0, 1e-7);
  EXPECT_NEAR(c->yd_Data[1], 1, 1e-7) << "north up";
  EXPECT_NEAR(c->xd_Data[2], 1, 1e-7) << "east right";
  EXPECT_NEAR(c->yd_Data[2], 0, 1e-7);
  EXPECT_FALSE(c->lowerHemData[1]) << "inclination 0 is the upper hemisphere";
  EXPECT_EQ(c->ViewLine, "Geographic coordinates");

  // Index 1 is the tilt-corrected frame; fitOf's +5 makes fit 1's inclination 5, so it moves to
  // the lower hemisphere.
  plot->PopupMenu2()->setCurrentIndex(1);
  EXPECT_EQ(c->ViewLine, "Tilt-corrected coordinates");
  EXPECT_TRUE(c->lowerHemData[1]) << "the tilt-corrected inclination is 5";
  // The x position matches LevelPlot's projection of the tilt-corrected direction 5/5.
  const LevelPlot::Position tilted = LevelPlot::positionOf({5, 5});
  EXPECT_DOUBLE_EQ(c->xd_Data[1], tilted.x);

  // A reload ends in geographic coordinates, whatever the frame was.
  list->refresh();
  EXPECT_EQ(plot->PopupMenu2()->currentIndex(), 0);
  EXPECT_EQ(c->ViewLine, "Geographic coordinates");
  EXPECT_NEAR(c->yd_Data[1], 1, 1e-7);
}

TEST_F(LSQEQPlotWindowTest, ArcLimitsAreFoldedInTheFitsAsTheirFrameIsProjected) {
  QPointer<LSQListWindow> list = listOf({fitOf("S1", "P"), fitOf("S2", "C"), fitOf("S3")});
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  LSQStep& plane = list->LSQmeasure().fit(1);
  LSQStep& circle = list->LSQmeasure().fit(2);
  LSQStep& line = list->LSQmeasure().fit(3);
  // Worked cases: 190 becomes 190 - 360 = -170 and -200 becomes -200 + 360 = 160. The circle's 180
  // and -180 already lie on the edges of the range and stay.
  plane.geoPhiStart = 190;
  plane.geoPhiEnd = -200;
  circle.geoPhiStart = 180;
  circle.geoPhiEnd = -180;
  // 600 is more than one turn out of range; each loadStrat subtracts one 360, so 600 becomes 240
  // and then -120.
  plane.strPhiStart = 600;
  line.geoPhiStart = 700;  // a line's limits are no arc's
  // A value preset in a line's arc slot stays, which shows that loadGeo writes no arc for lines.
  plot->EQareaPlot()->ArcStart[3] = 12;
  plot->loadGeo();
  EQCanvas* c = plot->EQareaPlot();
  EXPECT_DOUBLE_EQ(c->ArcStart[1], -170);
  // The folded value is written back into the list's fit record as well as the canvas.
  EXPECT_DOUBLE_EQ(plane.geoPhiStart, -170) << "stored back in the fit";
  EXPECT_DOUBLE_EQ(c->ArcStop[1], 160);
  EXPECT_DOUBLE_EQ(c->ArcStart[2], 180) << "the edges stay";
  EXPECT_DOUBLE_EQ(c->ArcStop[2], -180);
  EXPECT_DOUBLE_EQ(line.geoPhiStart, 700) << "a line is left alone";
  EXPECT_DOUBLE_EQ(c->ArcStart[3], 12);

  plot->loadStrat();
  EXPECT_DOUBLE_EQ(plane.strPhiStart, 240) << "one turn per projection";
  plot->loadStrat();
  EXPECT_DOUBLE_EQ(plane.strPhiStart, -120);
  EXPECT_DOUBLE_EQ(c->ArcStart[1], -120);
}

TEST_F(LSQEQPlotWindowTest, ThePlanesPopUpStoresTheStyleOfItsRow) {
  QPointer<LSQListWindow> list = listOf({fitOf("S1", "P")});
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  struct Case {
    const char* rule;
    int row;
    long long style;
  } cases[] = {
      {"whole planes", 3, 3},
      {"lower halves are style 2", 1, 2},
      {"upper halves are style 1", 2, 1},
      {"arcs", 4, 4},
      {"poles", 0, 0},
  };
  // The row order is poles, lower halves, upper halves, whole planes, arcs, so rows 1 and 2 map to
  // styles 2 and 1 while the other rows keep their own number. The cases never repeat a row back
  // to back, so each one changes the selection.
  for (const Case& cs : cases) {
    plot->PlanesPopupMenu()->setCurrentIndex(cs.row);
    EXPECT_EQ(plot->EQareaPlot()->PlotPlanesStyle, cs.style) << cs.rule;
  }
}

// ---- States and point controls ----

TEST_F(LSQEQPlotWindowTest, StateChangesReachThePointsAndFitsBeyondThePlotAreIgnored) {
  QPointer<LSQListWindow> list = listOf(lines(3));
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  struct Case {
    const char* rule;
    long long state;
    bool visible;
  } cases[] = {
      {"hidden: the control goes", 0, false},
      {"shown: it comes back", 1, true},
      {"selected", 2, true},
      {"shown again", 1, true},
  };
  for (const Case& cs : cases) {
    // The list's state change reaches the canvas element and the control; state 0 hides the
    // control, and 1 and 2 leave it visible.
    list->changeState(2, cs.state, true);
    EXPECT_EQ(plot->EQareaPlot()->pt_vis[2], cs.state) << cs.rule;
    EXPECT_EQ(plot->PlotPointHere(2)->SelectState, cs.state) << cs.rule;
    EXPECT_EQ(plot->PlotPointHere(2)->visibleFlag(), cs.visible) << cs.rule;
  }
  // With three fits, fit 4 has no point. changeStepSel(4, 2) must leave every state as it was and
  // make no control.
  const std::vector<std::int64_t> before = plot->EQareaPlot()->pt_vis;
  plot->changeStepSel(4, 2);
  EXPECT_EQ(plot->EQareaPlot()->pt_vis, before) << "fit 4 is not plotted";
  EXPECT_EQ(plot->pointControls.size(), 4u);
}

TEST_F(LSQEQPlotWindowTest, AControlIsASquareOfThePointSizeCentredOnItsFit) {
  struct Case {
    const char* rule;
    double pointSize;
    // The offset is (side - 1) / 2 and the edge is truncated after subtracting. With side 8 and a
    // fit at pixel x 100.0, the edge is trunc(96.5) = 96.
    double offset;  // from the fit's pixel to the control's edge
    int side;
  } cases[] = {
      {"7 pixels start 3 before the point", 7.0, 3.0, 7},
      {"8 pixels start 3.5 before it, truncated", 8.0, 3.5, 8},
      {"a fractional size is truncated: 7.9 is 7", 7.9, 3.0, 7},
  };
  for (const Case& cs : cases) {
    // Set before the list opens, so the canvas takes the size at its first load; the side is the
    // truncated size, so 7.9 gives 7.
    Utilities::globalPrefs->PointEQScreenSize = cs.pointSize;
    // Dec 37 and inc 15 keep the fit off both axes, so x and y are tested separately.
    QPointer<LSQListWindow> list = listOf({fitOf("S1", "L", "A1 ", 37, 15)});
    QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
    ASSERT_TRUE(plot);
    EQCanvas* c = plot->EQareaPlot();
    EXPECT_EQ(c->StandardSymbolSize, cs.side) << cs.rule;
    const QRect control = placeOf(plot->PlotPointHere(1), *plot);
    const QPoint canvas = placeOf(c, *plot).topLeft();
    EXPECT_EQ(control.left(), std::trunc(canvas.x() + c->XS(c->xd_Data[1]) - cs.offset)) << cs.rule;
    EXPECT_EQ(control.top(), std::trunc(canvas.y() + c->YS(c->yd_Data[1]) - cs.offset)) << cs.rule;
    EXPECT_EQ(control.size(), QSize(cs.side, cs.side)) << cs.rule;
    // Both windows close at the end of each case, so the next case opens a fresh plot with the new
    // size.
    plot->close();
    list->close();
  }
}

TEST_F(LSQEQPlotWindowTest, HoveringShowsTheSummaryRedWhenSelectedAndAClickTogglesThroughTheList) {
  QPointer<LSQListWindow> list = listOf({fitOf("S1"), fitOf("S2")});
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  // Fit 2 is selected before the pointer arrives, so its summary shows red.
  list->changeState(2, 2, true);
  LSQEQPlotPoint* shown = plot->PlotPointHere(1);
  LSQEQPlotPoint* selected = plot->PlotPointHere(2);

  // Entering sets the read-out to the control's summary in the state's colour; leaving empties it
  // and turns it back to black.
  plot->PlotPointHere_MouseEnter(selected);
  EXPECT_EQ(plot->IDtext()->text(), "S2 L-A1 ");
  EXPECT_EQ(textColour(plot->IDtext()), kRed) << "a selected fit";
  plot->PlotPointHere_MouseExit(selected);
  EXPECT_EQ(plot->IDtext()->text(), "");
  EXPECT_EQ(textColour(plot->IDtext()), kBlack);
  plot->PlotPointHere_MouseEnter(shown);
  EXPECT_EQ(textColour(plot->IDtext()), kBlack) << "a shown fit";

  // A click on the shown fit selects it in the list, its row and its point; the read-out
  // keeps its text in the new state's colour.
  EXPECT_TRUE(plot->PlotPointHere_MouseDown(shown, 3, 3));
  EXPECT_EQ(list->LSQmeasure().fit(1).On, 2);
  EXPECT_EQ(selectedRows(*list), (std::vector<int>{0, 1}));
  EXPECT_EQ(shown->SelectState, 2);
  EXPECT_EQ(textColour(plot->IDtext()), kRed);
  EXPECT_EQ(plot->IDtext()->text(), "S1 L-A1 ");
  // A second press on a selected fit takes it back to shown, and the read-out turns black again.
  EXPECT_TRUE(plot->PlotPointHere_MouseDown(shown, 3, 3));
  EXPECT_EQ(list->LSQmeasure().fit(1).On, 1) << "and back";
  EXPECT_EQ(textColour(plot->IDtext()), kBlack);

  // A hidden fit's point takes no click.
  list->changeState(1, 0, true);
  EXPECT_FALSE(plot->PlotPointHere_MouseDown(shown, 3, 3));
  EXPECT_EQ(list->LSQmeasure().fit(1).On, 0);
  // Leaving and entering again shows that a hidden control writes nothing to the read-out.
  plot->PlotPointHere_MouseExit(shown);
  plot->PlotPointHere_MouseEnter(shown);
  EXPECT_EQ(plot->IDtext()->text(), "") << "a hidden point names nothing";
}

TEST_F(LSQEQPlotWindowTest, ASecondReleaseCloseInTimeAndPlaceIsADoubleClick) {
  struct Case {
    const char* rule;
    // The second release comes DoubleClickTime + ticksLater after the first, so 0 is exactly the
    // interval, which still counts.
    long long ticksLater;  // beyond the double-click interval
    int dx, dy;
    bool doubleClick;
  } cases[] = {
      {"at the interval and 5 pixels off each way", 0, 5, 5, true},
      {"one tick later", 1, 0, 0, false},
      {"6 pixels across", 0, 6, 0, false},
      {"6 pixels down", 0, 0, -6, false},
  };
  for (const Case& cs : cases) {
    // A fresh list and plot per case, so the previous case's last release cannot pair with this
    // one.
    QPointer<LSQListWindow> list = listOf({fitOf("S1"), fitOf("S2")});
    QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
    ASSERT_TRUE(plot);
    // The messages are cleared so that only a message from this case's releases is counted.
    scripted.messages.clear();
    // The first release is measured against tick 0: no double click.
    plot->PlotPointHere_MouseUp(plot->PlotPointHere(1), 2, 2);
    EXPECT_TRUE(scripted.messages.empty()) << cs.rule;
    clock.now += plot->DoubleClickTime + cs.ticksLater;
    // On another point: the positions within the controls are compared.
    plot->PlotPointHere_MouseUp(plot->PlotPointHere(2), 2 + cs.dx, 2 + cs.dy);
    // Without a site the specimen cannot be found: the message tells the double click.
    const std::vector<std::string> expected =
        cs.doubleClick
            ? std::vector<std::string>{"Sorry, cannot find the data file's locality file"}
            : std::vector<std::string>{};
    EXPECT_EQ(scripted.messages, expected) << cs.rule;
    // Every release updates the stamp and position, whether or not it completed a double click.
    EXPECT_EQ(plot->lastUpTicks, clock.now) << "every release is recorded";
    EXPECT_EQ(plot->lastUpX, 2 + cs.dx) << cs.rule;
    plot->close();
    list->close();
  }
}

TEST_F(LSQEQPlotWindowTest, TheMagnifyingGlassShowsOnlyWhileTheZoomKeyIsHeld) {
  QPointer<LSQListWindow> list = listOf({fitOf("S1")});
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  // The zoom key is named by a string that Timer1_Action compares with the held modifiers;
  // "Option" is matched by Qt::AltModifier.
  plot->EQareaPlot()->ZoomKey = "Option";
  struct Case {
    const char* rule;
    Qt::KeyboardModifiers held;
    bool glass;
  } cases[] = {
      {"Option is the zoom key", Qt::AltModifier, true},
      {"Shift is not", Qt::ShiftModifier, false},
      {"Command is not", Qt::ControlModifier, false},
      {"released: the pointer", Qt::NoModifier, false},
      {"Option with Shift", Qt::AltModifier | Qt::ShiftModifier, true},
  };
  for (const Case& cs : cases) {
    keys.held = cs.held;
    // The plot's timer is stopped, so the cursor changes only here.
    plot->Timer1_Action();
    const QCursor cursor = plot->EQareaPlot()->cursor();
    // The glass is a pixmap cursor, so it is recognised by its pixmap's cache key; any other case
    // must fall back to the arrow.
    if (cs.glass)
      EXPECT_EQ(cursor.pixmap().cacheKey(), AppResources::MagGlasscursor().pixmap().cacheKey())
          << cs.rule;
    else
      EXPECT_EQ(cursor.shape(), Qt::ArrowCursor) << cs.rule;
  }
  // Lower-case "shift" is still matched by Shift held, so the name is compared regardless of case.
  plot->EQareaPlot()->ZoomKey = "shift";
  keys.held = Qt::ShiftModifier;
  plot->Timer1_Action();
  EXPECT_NE(plot->EQareaPlot()->cursor().shape(), Qt::ArrowCursor) << "the key's name in any case";
}

// ---- Colours ----

TEST_F(LSQEQPlotWindowTest, ColoursAndSizesComeFromTheGlobalPreferences) {
  // The preferences are set before the list opens so the first load uses them.
  Utilities::globalPrefs->LHVisColor = RGBColor{10, 20, 30};
  Utilities::globalPrefs->UHSelColor = RGBColor{40, 50, 60};
  Utilities::globalPrefs->LabelEQScreen = 2;
  Utilities::globalPrefs->LabelEQSizeScreen = 9;
  QPointer<LSQListWindow> list =
      listOf({fitOf("Down", "L", "A1 ", 10, 40), fitOf("Up", "L", "A1 ", 10, -40)});
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  EQCanvas* c = plot->EQareaPlot();
  EXPECT_EQ(c->ColorLHVis, QColor(10, 20, 30));
  EXPECT_EQ(c->ColorUHSelect, QColor(40, 50, 60));
  EXPECT_EQ(c->drawLabel, 2);
  EXPECT_EQ(c->labelSize, 9);
  EXPECT_EQ(plot->PlotPointHere(1)->ColorVisible, QColor(10, 20, 30)) << "lower hemisphere";
  EXPECT_EQ(plot->PlotPointHere(2)->ColorSelected, QColor(40, 50, 60)) << "upper hemisphere";

  // A new point size and symbols: the canvas takes them at once, the controls keep their
  // colours until the next layout.
  Utilities::globalPrefs->PointEQScreenSize = 7.9;
  Utilities::globalPrefs->LHVisColor = RGBColor{1, 2, 3};
  list->LSQmeasure().fit(2).symbol = 3;
  plot->resetColors();
  EXPECT_EQ(c->StandardSymbolSize, 7);
  EXPECT_EQ(c->ColorLHVis, QColor(1, 2, 3));
  EXPECT_EQ(plot->PlotPointHere(1)->ColorVisible, QColor(10, 20, 30));
  EXPECT_EQ(plot->PlotPointHere(2)->shape, 3);
  EXPECT_EQ(c->shape[2], 3);
}

// ---- The pointer on the canvas ----
// The point controls are no widgets on the screen: the canvas draws them and finds the one
// under the pointer. These tests move and click the pointer over the window as the desktop
// does, not at the controls themselves.

// The list's plot with the events that its opening left handled, as the user meets it.
LSQ_EQ_Plot_Window* laidOut(LSQ_EQ_Plot_Window* plot) {
  // Handles the events queued while opening, so the controls and canvas have their final geometry
  // before the pointer is moved.
  QCoreApplication::processEvents();
  return plot;
}

using eqpoints::clickAtPlace;
using eqpoints::middleOf;
using eqpoints::pointerTo;
using eqpoints::shownAt;

TEST_F(LSQEQPlotWindowTest, NoPointControlIsAWidgetOnTheScreen) {
  QPointer<LSQListWindow> list = listOf(lines(3));
  QPointer<LSQ_EQ_Plot_Window> plot = laidOut(plotOf(list));
  ASSERT_TRUE(plot);
  // Fit 2 is hidden through the list.
  list->changeState(2, 0, true);
  // Visible in the window's sense while the fit is not hidden, yet nothing the desktop has to
  // place, clip and paint: a list of thousands of fits would wait for every opening.
  for (int k = 0; k <= 3; ++k) {
    LSQEQPlotPoint* p = plot->PlotPointHere(k);
    ASSERT_TRUE(p) << k;
    EXPECT_EQ(p->visibleFlag(), k == 1 || k == 3) << "the template and a hidden fit are hidden";
    EXPECT_FALSE(p->isVisible()) << k;
  }
}

TEST_F(LSQEQPlotWindowTest, ThePointerOverAFitsPlaceNamesItRedWhileSelected) {
  QPointer<LSQListWindow> list =
      listOf({fitOf("S1", "L", "A1 ", 10, 20), fitOf("S2", "L", "A1 ", 200, 50)});
  QPointer<LSQ_EQ_Plot_Window> plot = laidOut(plotOf(list));
  ASSERT_TRUE(plot);
  list->changeState(2, 2, true);
  struct Case {
    const char* rule;
    int fit;
    QColor colour;
  } cases[] = {
      {"a shown fit in black", 1, kBlack},
      {"a selected fit in red", 2, kRed},
  };
  for (const Case& c : cases) {
    LSQEQPlotPoint* p = plot->PlotPointHere(c.fit);
    // The pointer moves over the window at the control's middle, and the canvas finds the control
    // under it.
    pointerTo(*plot, middleOf(*plot, p));
    EXPECT_EQ(plot->IDtext()->text(), p->SumText) << c.rule;
    EXPECT_EQ(textColour(plot->IDtext()), c.colour) << c.rule;
    // One control width to the right lies outside the square, so the read-out empties.
    pointerTo(*plot, middleOf(*plot, p) + QPoint(p->width(), 0));
    EXPECT_EQ(plot->IDtext()->text(), "") << c.rule << ": leaving the place leaves the control";
  }

  // A fit hidden through the list while the pointer rests on its place.
  LSQEQPlotPoint* p = plot->PlotPointHere(1);
  pointerTo(*plot, middleOf(*plot, p));
  ASSERT_EQ(plot->IDtext()->text(), "S1 L-A1 ");
  // The fit is hidden while the pointer has not moved; the read-out empties at once.
  list->changeState(1, 0, true);
  EXPECT_EQ(plot->IDtext()->text(), "") << "a control hidden under the pointer is left";
  // A one-pixel move within the same place must not enter the hidden control.
  pointerTo(*plot, middleOf(*plot, p) + QPoint(0, 1));
  EXPECT_EQ(plot->IDtext()->text(), "") << "a hidden control is not entered";
}

TEST_F(LSQEQPlotWindowTest, AClickOnAFitsPlaceTogglesItThroughTheListAndTheCanvasDrawsIt) {
  // Fit 1 at inclination 40 is in the lower hemisphere, so its point is drawn in these
  // lower-hemisphere colours for selected and shown.
  Utilities::globalPrefs->LHVisColor = RGBColor(10, 200, 30);
  Utilities::globalPrefs->LHSelColor = RGBColor(200, 20, 160);
  QPointer<LSQListWindow> list = listOf({fitOf("S1", "L", "A1 ", 10, 40), fitOf("S2")});
  QPointer<LSQ_EQ_Plot_Window> plot = laidOut(plotOf(list));
  ASSERT_TRUE(plot);
  // A double click shows the fit's specimen; without a site it says it cannot be found.
  const auto specimensSought = [this] {
    return int(std::count(scripted.messages.begin(), scripted.messages.end(),
                          "Sorry, cannot find the data file's locality file"));
  };
  eqpoints::expectClicksToggle(*plot, plot->PlotPointHere(1), QColor(200, 20, 160),
                               QColor(10, 200, 30), clock, specimensSought,
                               [&](const eqpoints::ClickStep& step) {
                                 EXPECT_EQ(list->LSQmeasure().fit(1).On, step.state)
                                     << step.rule << ": the list owns the state";
                               });
  EXPECT_EQ(list->LSQmeasure().fit(2).On, 1) << "the other fit is left alone";
}

TEST_F(LSQEQPlotWindowTest, WhereControlsOverlapTheLastMadeTakesThePointer) {
  // Two fits of one direction: their controls lie on one another.
  QPointer<LSQListWindow> list = listOf({fitOf("S1"), fitOf("S2")});
  QPointer<LSQ_EQ_Plot_Window> plot = laidOut(plotOf(list));
  ASSERT_TRUE(plot);
  ASSERT_EQ(middleOf(*plot, plot->PlotPointHere(1)), middleOf(*plot, plot->PlotPointHere(2)));

  // The click lands on fit 2, the later made, and fit 1 stays shown.
  clickAtPlace(*plot, middleOf(*plot, plot->PlotPointHere(1)));
  EXPECT_EQ(plot->IDtext()->text(), "S2 L-A1 ");
  EXPECT_EQ(list->LSQmeasure().fit(2).On, 2);
  EXPECT_EQ(list->LSQmeasure().fit(1).On, 1);
}

TEST_F(LSQEQPlotWindowTest, TwoClicksOnAFitsPlaceAreADoubleClickAndAPressElsewhereIsNot) {
  QPointer<LSQListWindow> list = listOf({fitOf("S1")});
  QPointer<LSQ_EQ_Plot_Window> plot = laidOut(plotOf(list));
  ASSERT_TRUE(plot);
  // A 30-tick double-click window, so 10 ticks apart counts below.
  plot->DoubleClickTime = 30;
  scripted.messages.clear();
  // The template's place and the far corner of the canvas: no fit lies there.
  const QPoint corner = plot->EQareaPlot()->mapTo(plot, QPoint(2, 2));
  // Set well past 0 so that, if either press were taken as a release on a fit, lastUpTicks would
  // no longer read 0.
  clock.now = 700;
  // The template's place and the corner both belong to the canvas; neither changes fit 1 nor
  // records a release.
  for (QPoint away : {middleOf(*plot, plot->PlotPointHere(0)), corner}) {
    clickAtPlace(*plot, away);
    EXPECT_EQ(list->LSQmeasure().fit(1).On, 1) << "a press away from the fits is the canvas's";
    EXPECT_EQ(plot->lastUpTicks, 0) << "no release on a fit";
  }

  const QPoint at = middleOf(*plot, plot->PlotPointHere(1));
  clock.now = 4000;
  // The first click at 4000 only toggles the fit. The second at 4010, 10 ticks later and within
  // 30, completes a double click.
  clickAtPlace(*plot, at);
  EXPECT_TRUE(scripted.messages.empty()) << "one click opens nothing";
  clock.now = 4010;
  clickAtPlace(*plot, at);
  // Without a site the specimen cannot be found: the message tells the double click.
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"Sorry, cannot find the data file's locality file"});
  EXPECT_EQ(list->LSQmeasure().fit(1).On, 1) << "toggled twice, the fit ends as it was";
}

// ---- Menu commands ----

TEST_F(LSQEQPlotWindowTest, TheListCommandsBringTheListForwardAndQuitHidesItFirst) {
  QPointer<LSQListWindow> list = listOf({fitOf("S1")});
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  struct Case {
    const char* rule;
    // Each command is called through a member pointer; true means the plot handled it, false means
    // it passed it on.
    bool (LSQ_EQ_Plot_Window::*command)();
    bool handled;
  } cases[] = {
      {"Least Squares List", &LSQ_EQ_Plot_Window::_WindowLSQList_Action, true},
      {"List, passed on", &LSQ_EQ_Plot_Window::_WindowList_Action, false},
  };
  for (const Case& cs : cases) {
    // The list is hidden before each command, so a visible list shows that the command brought it
    // forward.
    list->hide();
    EXPECT_EQ(((*plot).*cs.command)(), cs.handled) << cs.rule;
    EXPECT_TRUE(list->isVisible()) << cs.rule;
  }
  // Quit returns false so the application goes on to quit, yet the list is hidden first.
  EXPECT_FALSE(plot->_FileQuit_Action()) << "the application quits";
  EXPECT_FALSE(list->isVisible()) << "the list hidden first";

  // Without a site window, Locality List does nothing but is answered.
  ASSERT_FALSE(plot->mySiteWindow());
  const int windows = WindowRegistry::instance().WindowCount();
  EXPECT_TRUE(plot->_WindowLocalityList_Action());
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), windows);

  // With the plot in front, the sample and window commands are enabled.
  WindowRegistry::instance().bringToFront(plot);
  app->EnableMenuItems();
  for (QAction* item :
       {MenuItems::SampleHideUnselected(), MenuItems::SampleShowAll(), MenuItems::WindowLSQList(),
        MenuItems::WindowList(), MenuItems::WindowLocalityList()})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

// File > Close (Ctrl+W) is offered in the site window, the fit list and the fit plot, and
// closes each by its own rules: the site and the list hide while what they keep is open, the
// plot closes and takes its hidden list with it, the site then closes.
TEST_F(LSQEQPlotWindowTest, FileCloseClosesEachWindowByItsOwnRules) {
  // The site holds sample S1 and its fit file is written beside it, so the site opens its own fit
  // list.
  QPointer<SiteWindow> site = openSite(writeSite("SITE.SAM", {"S1"}));
  writeFits({fitOf("S1").text});
  ASSERT_TRUE(site->OpenLSQWindow());
  QPointer<LSQListWindow> list = qobject_cast<LSQListWindow*>(site->LSQwindow.data());
  ASSERT_TRUE(list);
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  // Brings a window forward, checks that Close is offered for it and routes the command, the same
  // way the menu would.
  auto closeInFront = [&](QWidget* front) {
    WindowRegistry::instance().bringToFront(front);
    app->EnableMenuItems();
    EXPECT_TRUE(MenuItems::FileClose()->isEnabled()) << front->windowTitle().toStdString();
    app->routeCommand("FileClose");
  };

  // The site hides rather than closes because its list is open; gone stays false.
  closeInFront(site);
  EXPECT_FALSE(site->isVisible()) << "the site hides while its fit list is open";
  ASSERT_FALSE(gone(site));

  closeInFront(list);
  EXPECT_FALSE(list->isVisible()) << "the list hides while its plot is open";
  ASSERT_FALSE(gone(list));

  // Closing the plot closes the hidden list too.
  closeInFront(plot);
  EXPECT_TRUE(gone(plot)) << "the plot closes";
  EXPECT_TRUE(gone(list)) << "its hidden list with it";

  // The site is shown again so it can be brought forward; with nothing left open, Close now ends
  // it.
  site->show();
  closeInFront(site);
  EXPECT_TRUE(gone(site)) << "the site with nothing open closes";
}

TEST_F(LSQEQPlotWindowTest, HideUnselectedAndShowAllGoThroughTheList) {
  QPointer<LSQListWindow> list = listOf(lines(3));
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  // Fit 2 is selected, so hiding the unselected fits leaves it alone.
  list->changeState(2, 2, true);
  // Both commands return false while changing states in the list, which passes them on to the
  // plot. Index 0 of pt_vis is the template and stays 0.
  EXPECT_FALSE(plot->_SampleHideUnselected_Action());
  EXPECT_EQ(plot->EQareaPlot()->pt_vis, (std::vector<std::int64_t>{0, 0, 2, 0}));
  EXPECT_FALSE(plot->PlotPointHere(1)->visibleFlag());
  // Show All makes hidden fits 1 and leaves the selected fit at 2.
  EXPECT_FALSE(plot->_SampleShowAll_Action());
  EXPECT_EQ(plot->EQareaPlot()->pt_vis, (std::vector<std::int64_t>{0, 1, 2, 1}));
  EXPECT_TRUE(plot->PlotPointHere(3)->visibleFlag());
}

}  // namespace

namespace {

// ---- A real site ----

TEST_F(LSQEQPlotWindowTest, ADoubleClickOpensTheFitsSpecimenWithItsStepsSelected) {
  // The test is skipped when the site's data are not in the test data folder; copyTestSite then
  // works on a copy so the shared data are not changed.
  if (!fs::exists(testsupport::testDataDir() / "cit" / "PI47")) GTEST_SKIP() << "no test data";
  const fs::path folder = copyTestSite("PI47");
  SiteWindow* site = openSite(folder / "PI47-.sam");
  // Steps "B-E" span four steps, which must come out as steps 2 to 5 of the specimen.
  LSQStep fit = fitOf("PI47-1a", "L", "A1 ", 85, 55);
  fit.Steps = "B-E";
  fit.numSteps = 4;
  fit.rebuildText();
  // The fit file is written into the copied folder and opened with the site, so the plot finds the
  // site window.
  QPointer<LSQListWindow> list =
      openList(writeFits({fit.text, fitOf("PI47-2a", "P").text}, "PI47-.LSQ", folder), site);
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  EXPECT_EQ(plot->mySiteWindow(), site);
  scripted.messages.clear();

  LSQEQPlotPoint* p = plot->PlotPointHere(1);
  // Two full clicks at one clock value: the second release pairs with the first as a double click.
  clock.now = 1000;
  plot->PlotPointHere_MouseDown(p, 3, 3);
  plot->PlotPointHere_MouseUp(p, 3, 3);
  plot->PlotPointHere_MouseDown(p, 3, 3);
  plot->PlotPointHere_MouseUp(p, 3, 3);
  // With a real site the specimen is found, so there is no message.
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_EQ(list->LSQmeasure().fit(1).On, 1) << "two clicks leave the fit as it was";

  // The specimen's window is found by its sample name.
  auto* specimen = qobject_cast<SampleListWindow*>(Utilities::findSamplesWindow("PI47-1a"));
  ASSERT_TRUE(specimen) << "the specimen's window is open";
  const Sample& s = specimen->thisSample();
  ASSERT_GT(s.numSteps, 6);
  // Only steps 2 to 5, the fit's B to E, have state 2; every other step is left unselected.
  for (long long k = 1; k <= s.numSteps; ++k)
    EXPECT_EQ(s.measure[std::size_t(k)]->On == 2, k >= 2 && k <= 5) << "step " << k;

  // Locality List brings the site window forward.
  site->hide();
  EXPECT_TRUE(plot->_WindowLocalityList_Action());
  EXPECT_TRUE(site->isVisible());
}

}  // namespace
