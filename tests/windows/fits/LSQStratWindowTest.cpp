// The fit stratigraphic window driven through its fit list: one window per list, its opening
// choices and title, the layout of its panes at opening and resize, which pop-up reloads which
// pane, the equal-levels message, and the quantities reaching the panes.

#include "FitListTestSupport.h"

#include "app/WindowRegistry.h"
#include "canvas/CanvasPorts.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/StratCanvas.h"
#include "windows/fits/LSQStratWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <cmath>

namespace fittest {
namespace {

constexpr double kLabWidth = 40;  // the label width the layouts are checked with

class LSQStratWindowTest : public FitListTest {
 protected:
  void SetUp() override {
    FitListTest::SetUp();
    setCanvasPrompter(&scripted);
    LSQStratWindow::install();
  }
  void TearDown() override {
    FitListTest::TearDown();
    LSQStratHooks::setMaker({});
    setCanvasPrompter(nullptr);
  }

  // A list of n line fits (specimens F1 .. Fn), each at its own level 1 .. n.
  LSQListWindow* listOf(int n, const std::string& name = "SITE.LSQ", const fs::path& folder = {}) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
      std::string line = kLineFit;
      line.replace(0, 5, ("F" + std::to_string(i) + "    ").substr(0, 5));
      lines.push_back(line);
    }
    LSQListWindow* list = openList(writeFits(lines, name, folder));
    for (int i = 1; i <= n; ++i) list->LSQmeasure().fit(i).stratLevel = i;
    return list;
  }

  static LSQStratWindow* stratOf(LSQListWindow* list) {
    return qobject_cast<LSQStratWindow*>(list->myLSQStratWindow.data());
  }
  static LSQStratWindow* openStrat(LSQListWindow* list) {
    EXPECT_TRUE(list->openLSQStratWindow());
    return stratOf(list);
  }

  static int contentWidth(LSQStratWindow* w) { return w->centralWidget()->width(); }
  // Resizes the window so that its content takes the size; pane 0's label width set first.
  static void resizeContent(LSQStratWindow* w, int width, int height) {
    w->StratCanvas1(0)->labWidth = kLabWidth;
    w->resize(width, height + w->menuBar()->sizeHint().height());
    QCoreApplication::processEvents();
    w->StratCanvas1(0)->labWidth = kLabWidth;
    ASSERT_EQ(contentWidth(w), width);
    ASSERT_EQ(w->centralWidget()->height(), height);
  }

  static std::vector<int> paneLefts(LSQStratWindow* w) {
    return {w->StratCanvas1(0)->x(), w->StratCanvas1(1)->x(), w->StratCanvas1(2)->x()};
  }
  static std::vector<int> paneWidths(LSQStratWindow* w) {
    return {w->StratCanvas1(0)->width(), w->StratCanvas1(1)->width(), w->StratCanvas1(2)->width()};
  }
  static std::vector<int> popupLefts(LSQStratWindow* w) {
    return {w->PaneViewPopup(0)->x(), w->PaneViewPopup(1)->x(), w->PaneViewPopup(2)->x()};
  }
  static std::vector<int> popupWidths(LSQStratWindow* w) {
    return {w->PaneViewPopup(0)->width(), w->PaneViewPopup(1)->width(),
            w->PaneViewPopup(2)->width()};
  }
  // Each horizontal bar lies exactly under its pane.
  static void expectBarsUnderPanes(LSQStratWindow* w) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(w->HorzScrollBar(i)->x(), w->StratCanvas1(i)->x()) << i;
      EXPECT_EQ(w->HorzScrollBar(i)->width(), w->StratCanvas1(i)->width()) << i;
    }
  }

  bool enabledWithStratInFront(LSQStratWindow* w, QAction* item) {
    WindowRegistry::instance().bringToFront(w);
    EXPECT_EQ(WindowRegistry::instance().frontWindow(), w);
    app->EnableMenuItems();
    return item->isEnabled();
  }

  long long messagesOf(const std::string& text) const {
    return std::count(scripted.messages.begin(), scripted.messages.end(), text);
  }
};

using V = std::vector<int>;

TEST_F(LSQStratWindowTest, OneWindowPerListBroughtForwardWithoutReloadingIt) {
  LSQListWindow* list = listOf(2);
  LSQStratWindow* w = openStrat(list);
  ASSERT_NE(w, nullptr);
  // A new window: the three opening views, geographic, planes by their poles, labels on 0.
  EXPECT_EQ(w->PaneViewPopup(0)->currentText(), "Declination");
  EXPECT_EQ(w->PaneViewPopup(1)->currentText(), "Inclination");
  EXPECT_EQ(w->PaneViewPopup(2)->currentText(), "MAD");
  EXPECT_EQ(w->CoordinatePopup()->currentText(), "Geographic");
  EXPECT_EQ(w->PolesPopupMenu()->currentText(), "Plot planes poles");
  EXPECT_TRUE(w->StratCanvas1(0)->ShowAxisLabels);
  EXPECT_FALSE(w->StratCanvas1(1)->ShowAxisLabels);
  EXPECT_EQ(w->StratCanvas1(0)->Graph_Title, "Declination");

  // Asked again: the same window, its choices kept, not reloaded (a fit changed behind its
  // back still shows its old value).
  w->PaneViewPopup(1)->setCurrentIndex(3);
  list->LSQmeasure().fit(1).geoDec = 40.0;
  EXPECT_TRUE(list->openLSQStratWindow());
  EXPECT_EQ(stratOf(list), w);
  EXPECT_EQ(w->PaneViewPopup(1)->currentText(), "VGP Latitude");
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 123.4);
  // A change of the list reaches it.
  list->refresh();
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 40.0);
}

TEST_F(LSQStratWindowTest, TheTitleNamesTheFitFileAndItsFolder) {
  const fs::path cores = dir / "Deep" / "Cores";
  fs::create_directories(cores);
  LSQStratWindow* w = openStrat(listOf(2, "SITE1.LSQ", cores));
  EXPECT_EQ(w->title(), "Cores:SITE1.LSQ Strat Plot");
}

TEST_F(LSQStratWindowTest, ItsMenuItemsFollowItsList) {
  LSQListWindow* list = listOf(1);
  LSQStratWindow* w = openStrat(list);
  // With no fit left the window still offers Page Setup and its list's windows.
  list->LSQmeasure().clear();
  list->refresh();
  EXPECT_TRUE(enabledWithStratInFront(w, MenuItems::FilePageSetup()));
  EXPECT_TRUE(enabledWithStratInFront(w, MenuItems::WindowLSQList()));
  EXPECT_TRUE(enabledWithStratInFront(w, MenuItems::WindowLSQEQarea()));
  // The output commands wait for the window's output side.
  EXPECT_FALSE(enabledWithStratInFront(w, MenuItems::FilePrint()));
  EXPECT_FALSE(enabledWithStratInFront(w, MenuItems::EditCopy()));

  // Window > Least Squares List shows a hidden list again.
  list->hide();
  EXPECT_TRUE(w->_WindowLSQList_Action());
  EXPECT_TRUE(list->isVisible());
}

TEST_F(LSQStratWindowTest, UnderAClosedListItKeepsItsPanesAndReloadsNothing) {
  QPointer<LSQListWindow> list = listOf(2);
  LSQStratWindow* w = openStrat(list);
  QPointer<LSQStratWindow> kept = w;
  list->close();
  ASSERT_TRUE(gone(list));
  ASSERT_FALSE(kept.isNull());
  EXPECT_FALSE(enabledWithStratInFront(w, MenuItems::WindowLSQList()));
  EXPECT_FALSE(enabledWithStratInFront(w, MenuItems::WindowLSQEQarea()));
  EXPECT_TRUE(enabledWithStratInFront(w, MenuItems::FilePageSetup()));
  // The pop-up takes the choice; the pane keeps what it showed.
  w->PaneViewPopup(0)->setCurrentIndex(1);
  EXPECT_EQ(w->PaneViewPopup(0)->currentText(), "Inclination");
  EXPECT_EQ(w->StratCanvas1(0)->Graph_Title, "Declination");
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 123.4);
  EXPECT_FALSE(w->_WindowLSQList_Action());
}

TEST_F(LSQStratWindowTest, ClosingReportsToTheListAndTheNextRequestMakesANewWindow) {
  LSQListWindow* list = listOf(2);
  QPointer<LSQStratWindow> first = openStrat(list);
  first->close();
  EXPECT_TRUE(list->myLSQStratWindow.isNull());
  EXPECT_TRUE(gone(first));
  LSQStratWindow* second = openStrat(list);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->PaneViewPopup(1)->currentText(), "Inclination");
}

// The layout rule: the width beside the label margin and the bar shared equally at opening,
// then in proportion at every resize from the level strip's edge; the pop-ups follow their
// panes and keep their widths; each horizontal bar under its pane; the vertical bar at the
// right edge once the window has been resized.
TEST_F(LSQStratWindowTest, PanesShareTheWidthAtOpeningAndAtEveryResize) {
  LSQStratWindow* w = openStrat(listOf(3));
  const int h = w->centralWidget()->height();
  ASSERT_EQ(contentWidth(w), 413);
  // Opening: from the window's left edge, the strip not counted; the bar where it was put.
  EXPECT_EQ(paneWidths(w), (V{157, 117, 117}));
  EXPECT_EQ(paneLefts(w), (V{0, 159, 278}));
  EXPECT_EQ(popupLefts(w), (V{5, 164, 283}));
  EXPECT_EQ(popupWidths(w), (V{147, 107, 107}));
  EXPECT_EQ(w->VertScrollBar()->x(), 398);
  expectBarsUnderPanes(w);

  struct Step {
    const char* rule;
    int width;
    int height;
    V widths;
    V lefts;
    int vertBar;
  };
  const Step steps[] = {
      {"height only: scale 1, panes move to the strip's edge",
       413,
       h + 40,
       {157, 117, 117},
       {2, 161, 280},
       397},
      {"wider: shared in proportion, the label margin kept",
       613,
       h + 40,
       {223, 183, 183},
       {2, 227, 412},
       597},
      {"back to the first width", 413, h + 40, {157, 117, 117}, {2, 161, 280}, 397},
      {"narrowest: only pane 0's label margin is left", 64, h + 40, {40, 0, 0}, {2, 44, 46}, 48},
      {"from nothing beside the margin: the equal shares again",
       413,
       h + 40,
       {157, 117, 117},
       {2, 161, 280},
       397},
  };
  for (const Step& s : steps) {
    resizeContent(w, s.width, s.height);
    EXPECT_EQ(paneWidths(w), s.widths) << s.rule;
    EXPECT_EQ(paneLefts(w), s.lefts) << s.rule;
    V popups;
    for (int left : s.lefts) popups.push_back(left + 5);
    EXPECT_EQ(popupLefts(w), popups) << s.rule;
    EXPECT_EQ(popupWidths(w), (V{147, 107, 107})) << s.rule;
    EXPECT_EQ(w->VertScrollBar()->x(), s.vertBar) << s.rule;
    expectBarsUnderPanes(w);
  }
}

TEST_F(LSQStratWindowTest, TallerStretchesPanesStripAndBarAndKeepsTheBottomBarsAtTheEdge) {
  LSQStratWindow* w = openStrat(listOf(3));
  const int h = w->centralWidget()->height();
  resizeContent(w, 413, h + 100);
  EXPECT_EQ(w->StratCanvas1(0)->geometry(), QRect(2, 62, 157, 539));
  EXPECT_EQ(w->StratCanvas1(1)->geometry().bottom(), w->StratCanvas1(0)->geometry().bottom());
  EXPECT_EQ(w->StratCanvas1(1)->y(), 61);
  EXPECT_EQ(w->axisCanvas()->height(), 540);
  EXPECT_EQ(w->VertScrollBar()->height(), 557);
  EXPECT_EQ(w->HorzScrollBar(1)->y(), h + 100 - 31);
  EXPECT_EQ(w->PaneViewPopup(1)->y(), 38);
  EXPECT_EQ(w->CoordinatePopup()->geometry(), QRect(8, 6, 133, 20));
  EXPECT_EQ(w->PolesPopupMenu()->geometry(), QRect(164, 6, 149, 20));
}

TEST_F(LSQStratWindowTest, APanesViewReloadsItAloneAndTheOtherPopupsReloadAll) {
  LSQListWindow* list = listOf(2);
  LSQStratWindow* w = openStrat(list);
  // A fit changed behind the window's back shows only where a pane reloads.
  list->LSQmeasure().fit(1).geoInc = 10.0;
  list->LSQmeasure().fit(1).geoDec = 20.0;
  w->PaneViewPopup(2)->setCurrentIndex(1);
  EXPECT_EQ(w->StratCanvas1(2)->Graph_Title, "Inclination");
  EXPECT_DOUBLE_EQ(w->StratCanvas1(2)->xd_Data[1], 10.0);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(1)->xd_Data[1], -45.7) << "pane 1 is not reloaded";
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 123.4) << "pane 0 is not reloaded";

  // "Core" turns back to "Geographic" and reloads every pane.
  w->CoordinatePopup()->setCurrentIndex(2);
  EXPECT_EQ(w->CoordinatePopup()->currentText(), "Geographic");
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 20.0);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(1)->xd_Data[1], 10.0);
  EXPECT_EQ(w->StratCanvas1(0)->ViewLine, "Geographic coordinates");

  w->CoordinatePopup()->setCurrentIndex(1);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 130.0);
  EXPECT_EQ(w->StratCanvas1(2)->ViewLine, "Stratigraphic coordinates");

  list->LSQmeasure().fit(1).strDec = 50.0;
  w->PolesPopupMenu()->setCurrentIndex(1);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 50.0) << "the placement reloads every pane";
}

TEST_F(LSQStratWindowTest, FitsGoByLevelOrByTheirPlaceWithOneMessageAWindow) {
  LSQListWindow* list = listOf(3);
  list->LSQmeasure().fit(1).stratLevel = 12.5;
  list->LSQmeasure().fit(2).stratLevel = 10;
  list->LSQmeasure().fit(3).stratLevel = 10;
  LSQStratWindow* w = openStrat(list);
  EXPECT_EQ(messagesOf(StratPanes::kNoStratMessage), 0) << "levels that differ need no message";
  const StratCanvas* pane = w->StratCanvas1(1);
  EXPECT_EQ(pane->yd_Data, (std::vector<double>{0, 12.5, 10, 10}));
  ASSERT_EQ(pane->yOrder.number, 3);
  EXPECT_EQ(pane->yOrder.ints[3], 1) << "the highest level comes last";

  // Equal levels: by place in the list, with the message once in the window's life.
  for (int i = 1; i <= 3; ++i) list->LSQmeasure().fit(i).stratLevel = 4;
  list->refresh();
  list->refresh();
  EXPECT_EQ(messagesOf(StratPanes::kNoStratMessage), 1);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(w->StratCanvas1(p)->yd_Data, (std::vector<double>{0, 1, 2, 3})) << p;
    EXPECT_EQ(w->StratCanvas1(p)->yOrder.ints, (std::vector<long long>{0, 1, 2, 3})) << p;
  }
  // A new window may say it again.
  w->close();
  openStrat(list);
  EXPECT_EQ(messagesOf(StratPanes::kNoStratMessage), 2);
}

TEST_F(LSQStratWindowTest, AnEmptyListGivesEmptyPanesThenFitsPlotAgain) {
  LSQListWindow* list = listOf(2);
  LSQStratWindow* w = openStrat(list);
  std::vector<LSQStep> kept;
  for (int i = 1; i <= 2; ++i) kept.push_back(list->LSQmeasure().fit(i));
  list->LSQmeasure().clear();
  list->refresh();
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(w->StratCanvas1(p)->xd_Data.size(), 1u) << p;
    EXPECT_TRUE(w->StratCanvas1(p)->isVisible()) << p;
  }
  EXPECT_TRUE(scripted.messages.empty()) << "no fit, no message";

  for (const LSQStep& fit : kept) list->addRow(fit);
  EXPECT_EQ(w->StratCanvas1(1)->yd_Data, (std::vector<double>{0, 1, 2}));
  EXPECT_DOUBLE_EQ(w->StratCanvas1(1)->xd_Data[2], -45.7);
}

// What the panes receive from the list: each view's rule applied to the list's fits.
TEST_F(LSQStratWindowTest, ThePanesPlotTheChosenQuantityOfEveryFit) {
  LSQListWindow* list = listOf(4);
  const double decs[] = {10, 270, 270.5, 359};
  for (int i = 1; i <= 4; ++i) list->LSQmeasure().fit(i).geoDec = decs[i - 1];
  LSQStratWindow* w = openStrat(list);
  // Declinations run from -90 to 270.
  EXPECT_EQ(w->StratCanvas1(0)->xd_Data, (std::vector<double>{0, 10, 270, -89.5, -1}));
  EXPECT_TRUE(w->StratCanvas1(0)->fixXlimits);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->x_Min, -90);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->x_Max, 270);
  // MAD takes its range from the values.
  EXPECT_FALSE(w->StratCanvas1(2)->fixXlimits);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(2)->xd_Data[1], 2.3);
  // The angle as bars: split at 90.
  w->PaneViewPopup(2)->setCurrentIndex(6);
  EXPECT_TRUE(w->StratCanvas1(2)->Bars);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(2)->barSplit, 90);
  w->PaneViewPopup(2)->setCurrentIndex(0);
  EXPECT_FALSE(w->StratCanvas1(2)->Bars) << "leaving the bar view turns the bars off";
}

// The angle from the mean is measured from the mean of the selected fits taken in normal
// polarity for the site; with none selected there is no reference and every angle is 0.
TEST_F(LSQStratWindowTest, AnglesFromTheMeanOfTheSelectedFits) {
  LSQListWindow* list = listOf(2);
  FitList& fits = list->LSQmeasure();
  fits.hasSite = true;
  fits.latitude = 45;
  fits.longitude = 0;
  fits.fit(1).geoDec = 180;
  fits.fit(1).geoInc = -60;
  fits.fit(2).geoDec = 0;
  fits.fit(2).geoInc = 60;
  fits.fit(2).On = 1;
  LSQStratWindow* w = openStrat(list);
  w->PaneViewPopup(0)->setCurrentIndex(5);

  struct Case {
    const char* rule;
    long long firstState;
    double first;
    double second;
  };
  const Case cases[] = {
      {"a reversed mean is turned to normal polarity: the mean itself lies at 180", 2, 180, 0},
      {"no fit selected: no reference, every angle 0", 1, 0, 0},
  };
  for (const Case& c : cases) {
    fits.fit(1).On = c.firstState;
    list->refresh();
    EXPECT_EQ(w->StratCanvas1(0)->Graph_Title, "Distance from Mean Direction") << c.rule;
    EXPECT_NEAR(w->StratCanvas1(0)->xd_Data[1], c.first, 1e-5) << c.rule;
    EXPECT_NEAR(w->StratCanvas1(0)->xd_Data[2], c.second, 1e-5) << c.rule;
  }
}

TEST_F(LSQStratWindowTest, AMissingSitePositionGivesMissingPoles) {
  LSQListWindow* list = listOf(2);
  list->LSQmeasure().hasSite = true;
  list->LSQmeasure().latitude = -999;
  list->LSQmeasure().longitude = 20;
  LSQStratWindow* w = openStrat(list);
  w->PaneViewPopup(0)->setCurrentIndex(3);
  w->PaneViewPopup(1)->setCurrentIndex(4);
  for (int p = 0; p < 2; ++p)
    EXPECT_EQ(w->StratCanvas1(p)->xd_Data, (std::vector<double>{0, -999, -999})) << p;
  // With the site known the poles are real.
  list->LSQmeasure().latitude = 45;
  list->refresh();
  EXPECT_GT(w->StratCanvas1(0)->xd_Data[1], -90.0);
  EXPECT_LE(w->StratCanvas1(0)->xd_Data[1], 90.0);
}

TEST_F(LSQStratWindowTest, PlacingPlanesOnTheirArcsLeavesTheListsFitsAlone) {
  LSQListWindow* list = openList(writeFits({kLineFit, kPlaneFit}));
  const LSQStep before = list->LSQmeasure().fit(2);
  LSQStratWindow* w = openStrat(list);
  EXPECT_EQ(w->StratCanvas1(0)->shape[2], 1) << "a plane by its pole";
  w->PolesPopupMenu()->setCurrentIndex(1);
  EXPECT_EQ(w->StratCanvas1(0)->shape[2], 2) << "a plane by its best point";
  w->CoordinatePopup()->setCurrentIndex(1);
  list->refresh();
  const LSQStep& after = list->LSQmeasure().fit(2);
  EXPECT_EQ(after.geoDec, before.geoDec);
  EXPECT_EQ(after.geoInc, before.geoInc);
  EXPECT_EQ(after.strDec, before.strDec);
  EXPECT_EQ(after.strInc, before.strInc);
}

}  // namespace
}  // namespace fittest
