// The locality equal-area window: opened from its site window on copies of real and of small
// hand-made sites, its levels and the specimens plotted at each, its place in the site
// window's close rule, its layout, the point controls over the points (placing, colours,
// sizes, clicks and hovering), the stepping and animation through the levels, double clicks
// that open a specimen, the present-day axial-dipole marker, and copying, printing and saving
// the plot.

#include "windows/site/SiteWindowTestSupport.h"

#include "app/PdfPrintPort.h"
#include "app/PrintPort.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/CanvasTestSupport.h"
#include "canvas/EQCanvas.h"
#include "core/Sample.h"
#include "formats/JraFile.h"
#include "plot/LevelPlot.h"
#include "windows/EQPointsTestSupport.h"
#include "windows/site/LabSiteFiles.h"
#include "windows/site/SiteEQareaPlotPoint.h"
#include "windows/site/SiteEQareaWindow.h"
#include "windows/specimen/SampleListWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

using namespace sitetest;
using FixedColumns::leftAlign;
using FixedColumns::rightAlign;

namespace {

// Colours of the ID read-out: red while the point under the pointer is selected, black otherwise.
const QColor kRed(255, 0, 0), kBlack(0, 0, 0);

// One step of a hand-made specimen: its step name (e.g. "NRM", "AF 10") and one direction in
// degrees.
struct StepRow {
  std::string id;
  double dec = 0;
  double inc = 0;
};
using Specimen = std::pair<std::string, std::vector<StepRow>>;

// Prints with one decimal for the fixed columns: 10 gives "10.0", -10 gives "-10.0".
std::string oneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// A CIT step line with the same direction in every frame.
std::string citStep(const StepRow& s) {
  // Each number is right-aligned in six columns: 30 becomes "  30.0".
  const std::string dec = rightAlign(oneDecimal(s.dec), 6);
  const std::string inc = rightAlign(oneDecimal(s.inc), 6);
  // {"NRM", 10, 30} gives "NRM     10.0  30.0  10.0  30.0 1.00E-04   1.0  10.0  30.0": the name in
  // six columns, then the direction written three times with " 1.00E-04" and "   1.0" between.
  return leftAlign(s.id, 6) + dec + inc + dec + inc + " 1.00E-04" + "   1.0" + dec + inc;
}

// The colour the label draws its text in, taken from its palette.
QColor textColour(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

// Where a control lies in the window's content area.
QPoint inWindow(const QWidget* control, const SiteEQareaWindow& w) {
  // Maps the control's top-left into the coordinates of the window's central widget, which also
  // holds the canvas.
  return control->mapTo(w.centralWidget(), QPoint(0, 0));
}

// Fixture that opens sites and their locality window, and collects messages from the canvas
// separately from the window's own.
class LocalityWindow : public SiteWindowTest {
 protected:
  // Copies a real test site into the test folder, opens its .SAM and drops the messages of opening
  // (such as a computed mean bedding), so each test starts with an empty list.
  SiteWindow* openCopy(const std::string& site, const std::string& samFile) {
    const fs::path folder = copyTestSite(site);
    SiteWindow* w = open(folder / samFile);
    scripted.messages.clear();
    return w;
  }

  // A CIT site of hand-made specimens in the test's folder, its mean bedding given.
  SiteWindow* handMadeSite(const std::vector<Specimen>& specimens) {
    // The same tag, locality and numbers line as the other hand-made sites.
    std::vector<std::string> sam{"CIT", "Hand made", " 44.2 238.7  15.5             32.3  24.3"};
    for (const auto& [name, steps] : specimens) {
      // Each specimen file starts with its name and a fixed header line, followed by one CIT step
      // line per step; the name is also listed in Hand.SAM.
      std::vector<std::string> lines{name, "    1.0   0.0  90.0   0.0   0.0   1.0"};
      for (const StepRow& s : steps) lines.push_back(citStep(s));
      testsupport::writeFile(dir / name, testsupport::joinLines(lines, "\r\n"));
      sam.push_back(name);
    }
    SiteWindow* w = open(writeSite("Hand.SAM", sam));
    scripted.messages.clear();
    return w;
  }

  // The site's locality window, opened through the site window; the tests tick by hand.
  SiteEQareaWindow* localityOf(SiteWindow* site) {
    // Opens the window through the site window, which keeps it in myLocalityEQWindow; the timer is
    // stopped so the animation moves only when a test calls Timer1_Action.
    EXPECT_TRUE(site->OpenLocalityEQareaWindow());
    // qobject_cast yields null for any other kind of window, and each test asserts on the result.
    auto* l = qobject_cast<SiteEQareaWindow*>(site->myLocalityEQWindow.data());
    if (l) l->Timer1()->stop();
    return l;
  }

  // n specimens measured at NRM and AF 10 in turn, the first `deeper` of them also at AF 20
  // and AF 30: four levels of n, n, deeper and deeper points.
  SiteWindow* siteOfLevels(int n, int deeper) {
    std::vector<Specimen> specimens;
    for (int i = 1; i <= n; ++i) {
      // The declination 10·i sets each specimen apart; the inclinations 30, 20, 10, -10 put the
      // last step in the upper hemisphere.
      std::vector<StepRow> steps{{"NRM", 10.0 * i, 30}, {"AF 10", 10.0 * i, 20}};
      if (i <= deeper) {
        steps.push_back({"AF 20", 10.0 * i, 10});
        steps.push_back({"AF 30", 10.0 * i, -10});
      }
      specimens.push_back({"S" + std::to_string(i), steps});
    }
    return handMadeSite(specimens);
  }

  // Entry 0 of pointControls is the template control and carries no point, so the number of points
  // shown is the size less one.
  static std::size_t controlsShown(const SiteEQareaWindow& w) { return w.pointControls.size() - 1; }

  // Runs what closing left for later; true when the window is gone.
  template <class W>
  static bool goneNow(const QPointer<W>& w) {
    // Closing deletes with deleteLater; delivering the pending DeferredDelete events lets the
    // QPointer turn null within the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }

  static void enter(SiteEQareaPlotPoint* p) {
    // Sends the enter event directly to the control, so hover handling runs without moving a real
    // pointer; (3,3) is the middle of a 7-pixel control.
    QEnterEvent e(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(p, &e);
  }
  static void leave(SiteEQareaPlotPoint* p) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(p, &e);
  }

  // Every point control of the level lies centred on its point and wears its hemisphere's
  // colours.
  static void expectControlsOnTheirPoints(const SiteEQareaWindow& w) {
    const EQCanvas& c = *w.EQareaPlot();
    // Starts at 1, skipping the template in entry 0.
    for (std::size_t i = 1; i < w.pointControls.size(); ++i) {
      SiteEQareaPlotPoint* p = w.pointControls[i].data();
      ASSERT_TRUE(p) << i;
      // half is the offset of the centre pixel: (7 - 1) / 2 = 3 for a 7-pixel control.
      const int half = (p->width() - 1) / 2;
      // The point's pixel on the canvas, from XS and YS of its plot coordinates; adding the
      // canvas's position gives the window coordinates.
      const QPoint pixel(int(c.XS(c.xd_Data[i])), int(c.YS(c.yd_Data[i])));
      EXPECT_EQ(inWindow(p, w), pixel + c.pos() - QPoint(half, half)) << i;
      // lowerHemData picks between the lower- and upper-hemisphere colours, both for drawing and
      // for selection.
      EXPECT_EQ(p->ColorVisible, c.lowerHemData[i] ? c.ColorLHVis : c.ColorUHVis) << i;
      EXPECT_EQ(p->ColorSelected, c.lowerHemData[i] ? c.ColorLHSelect : c.ColorUHSelect) << i;
    }
  }

  // Collects messages the canvas shows, apart from the window's own scripted messages.
  canvastest::CanvasPrompter canvasPrompter;
};

// ---- Opening on real sites ----

TEST_F(LocalityWindow, AnAlternatingFieldSiteShowsEverySpecimenAtEachLevel) {
  // Skips the test when the real test data folder is not present.
  VELLACOR_REQUIRE_TESTDATA();
  SiteWindow* site = openCopy("bl9-1", "bl9-1.sam");
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->title(), "bl9-1.sam Locality Equal Area Plot");
  EXPECT_EQ(l->mySiteWindow(), site);
  // bl9-1 holds 9 specimens measured at 7 levels.
  EXPECT_EQ(l->numSamples, 9);
  ASSERT_EQ(l->LevelPopupMenu()->count(), 7);
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), 0) << "the first level is plotted";
  EXPECT_FALSE(l->EQareaPlot()->Lines) << "the points of different specimens are not joined";
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(row);
    l->LevelPopupMenu()->setCurrentIndex(row);
    EXPECT_EQ(l->LevelPopupMenu()->currentText(),
              QString::fromLatin1(l->Steps[row + 1].ID.c_str()));
    ASSERT_EQ(controlsShown(*l), 9u);
    // The count has no blank before "samples"; the test checks the exact text the window builds.
    EXPECT_EQ(l->NumberPtsText()->text(), "9 of 9samples plotted");
    EXPECT_EQ(l->EQareaPlot()->ViewLine, "Geographic coordinates");
    // One point per specimen, in the site list's order, named after it.
    for (int i = 1; i <= 9; ++i) {
      const QString name = QString::fromStdString(site->site().rows[i - 1].name);
      EXPECT_EQ(l->pointControls[i]->SumText, name) << i;
      EXPECT_EQ(l->EQareaPlot()->pointLabel[i], name) << i;
      EXPECT_EQ(l->EQareaPlot()->pt_vis[i], 1) << i;
      // Each control reports its own place in pointControls as its index.
      EXPECT_EQ(l->pointControls[i]->index(), i);
    }
    expectControlsOnTheirPoints(*l);
  }
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_TRUE(canvasPrompter.messages.empty());
}

TEST_F(LocalityWindow, AThermalSiteFilesItsLevelsInOrder) {
  VELLACOR_REQUIRE_TESTDATA();
  SiteEQareaWindow* l = localityOf(openCopy("PI47", "PI47-.sam"));
  ASSERT_TRUE(l);
  // PI47 files its thermal steps as 27 levels, the first ID "NRM   " with its trailing blanks.
  ASSERT_EQ(l->LevelPopupMenu()->count(), 27);
  EXPECT_EQ(l->LevelPopupMenu()->itemText(0), "NRM   ");
  // findText returns -1 when no level reads "TT 560"; the ASSERT stops the test before that row
  // could be selected.
  const int row = l->LevelPopupMenu()->findText("TT 560");
  ASSERT_GE(row, 0);
  l->LevelPopupMenu()->setCurrentIndex(row);
  // Some specimens were measured twice at 560: the count can pass the site's number.
  EXPECT_EQ(controlsShown(*l), 19u);
  EXPECT_EQ(l->NumberPtsText()->text(), "19 of 9samples plotted");
  expectControlsOnTheirPoints(*l);
}

// ---- Hand-made sites of each kind ----

TEST_F(LocalityWindow, AGilSitePlotsItsSpecimens) {
  using namespace labsite;
  const fs::path file = dir / "SITE1.GIL";
  testsupport::writeFile(
      file, testsupport::joinLines(
                {gilHeader("1", "G1"), gilStep("1"), gilHeader("2", "G2"), gilStep("2")}, "\r\n"));
  auto* site = new SiteWindow;
  ASSERT_TRUE(site->LoadGILsiteFromFile(toQString(file)));
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  // Each specimen has a single step, so the site has one level with both specimens in it.
  ASSERT_EQ(l->LevelPopupMenu()->count(), 1);
  ASSERT_EQ(controlsShown(*l), 2u);
  EXPECT_EQ(l->pointControls[1]->SumText, "G1");
  EXPECT_EQ(l->pointControls[2]->SumText, "G2");
  EXPECT_EQ(l->NumberPtsText()->text(), "2 of 2samples plotted");
}

TEST_F(LocalityWindow, AJraSitePlotsTheDirectionsItsListWindowShows) {
  // The specimens are read with the site's declination, as the sample list reads them.
  using namespace labsite;
  // The companion info file sets the site's declination to 10.
  testsupport::writeFile(dir / "X.JRAinfo",
                         testsupport::joinLines({"Laguna Seca", "-33.5", "289.5", "10"}));
  const fs::path file = dir / "X.JRA";
  testsupport::writeFile(file,
                         testsupport::joinLines({jraLine("S1"), jraLine("S1", "AF 10")}, "\r\n"));
  auto* site = new SiteWindow;
  ASSERT_TRUE(site->LoadJRAsiteFromFile(toQString(file)));
  ASSERT_NEAR(site->site().magdec, 10, 1e-9);
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  ASSERT_EQ(l->LevelPopupMenu()->count(), 2);

  // Reads S1 twice from the same file, once with the declination 10 set beforehand and once
  // without. The plot must match the first and differ from the second.
  Sample listed;
  listed.magdec = 10;
  ASSERT_TRUE(JraFile::loadMultiJRA(listed, site->site().siteFile, "S1", theIoPorts()));
  Sample plain;
  ASSERT_TRUE(JraFile::loadMultiJRA(plain, site->site().siteFile, "S1", theIoPorts()));
  for (int row = 0; row < 2; ++row) {
    l->LevelPopupMenu()->setCurrentIndex(row);
    // measure[row + 1] is the step plotted at pop-up row `row`, as in the Steps numbering.
    const demagStep& s = *listed.measure[row + 1];
    const LevelPlot::Position p = LevelPlot::positionOf({s.geoDec, s.geoInc});
    EXPECT_NEAR(l->EQareaPlot()->xd_Data[1], p.x, 1e-9) << row;
    EXPECT_NEAR(l->EQareaPlot()->yd_Data[1], p.y, 1e-9) << row;
    const demagStep& u = *plain.measure[row + 1];
    const LevelPlot::Position without = LevelPlot::positionOf({u.geoDec, u.geoInc});
    // The summed difference of x and y from the unrotated position must exceed 1e-3, so a plot
    // that ignored the declination would fail.
    EXPECT_GT(std::abs(l->EQareaPlot()->xd_Data[1] - without.x) +
                  std::abs(l->EQareaPlot()->yd_Data[1] - without.y),
              1e-3)
        << "the declination turns the directions";
  }
}

TEST_F(LocalityWindow, AMissingSpecimenIsSkippedButCounted) {
  SiteWindow* site = siteOfLevels(3, 3);
  // S2 is removed before the window opens. The points close up, so control 2 is S3, and the count
  // still reports 3 specimens of which 2 are plotted.
  fs::remove(dir / "S2");
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  EXPECT_EQ(controlsShown(*l), 2u);
  EXPECT_EQ(l->NumberPtsText()->text(), "2 of 3samples plotted");
  EXPECT_EQ(l->pointControls[2]->SumText, "S3");
}

// ---- One window per site, and the site window's close rule ----

TEST_F(LocalityWindow, TheCommandAgainOnlyBringsTheWindowForward) {
  SiteWindow* site = siteOfLevels(4, 2);
  WindowRegistry::instance().bringToFront(site);
  // Refreshes which menu items are enabled for the window in front, so the command is available to
  // route.
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::WindowLocalityEqualArea()->isEnabled());
  app->routeCommand("WindowLocalityEqualArea");
  QPointer<SiteEQareaWindow> l = qobject_cast<SiteEQareaWindow*>(site->myLocalityEQWindow.data());
  ASSERT_TRUE(l);
  l->Timer1()->stop();
  // Level 2 (AF 20) holds only S1 and S2. Level and frame are changed here to show that later
  // commands leave them as they are.
  l->LevelPopupMenu()->setCurrentIndex(2);
  l->CoordinatePopup()->setCurrentIndex(2);
  // The specimens change meanwhile: the window shows what it read when it opened.
  fs::remove(dir / "S1");

  WindowRegistry::instance().bringToFront(site);
  app->routeCommand("WindowLocalityEqualArea");
  EXPECT_EQ(site->myLocalityEQWindow.data(), l.data());
  // A specimen window of the site passes the command to its site window in the same way.
  auto* specimen = new SpecimenWindowFake(site);
  // The fake specimen window has no menu of its own, so the test gives it a handler that forwards
  // the command to its site window.
  specimen->AddMenuHandler("WindowLocalityEqualArea", [specimen] {
    return static_cast<SiteWindow*>(specimen->mySiteWindow())->OpenLocalityEQareaWindow();
  });
  WindowRegistry::instance().bringToFront(specimen);
  app->routeCommand("WindowLocalityEqualArea");
  EXPECT_EQ(site->myLocalityEQWindow.data(), l.data());

  // Counts the locality windows among all registered windows: the repeated command must not have
  // made a second one.
  int localities = 0;
  for (QWidget* w : WindowRegistry::instance().windows())
    localities += qobject_cast<SiteEQareaWindow*>(w) != nullptr;
  EXPECT_EQ(localities, 1);
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), 2);
  EXPECT_EQ(l->CoordinatePopup()->currentIndex(), 2);
  EXPECT_EQ(controlsShown(*l), 2u);
}

TEST_F(LocalityWindow, TheSiteWindowHidesWhileTheLocalityWindowLives) {
  QPointer<SiteWindow> site = siteOfLevels(2, 2);
  QPointer<SiteEQareaWindow> l = localityOf(site);
  ASSERT_TRUE(l);
  // close() returns false and the site window only hides while its locality window is open.
  EXPECT_FALSE(site->close());
  EXPECT_FALSE(gone(site));
  EXPECT_TRUE(site->isHidden());

  // Window > Locality List in the locality window shows the site window again.
  WindowRegistry::instance().bringToFront(l);
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::WindowLocalityList()->isEnabled());
  // Window > Locality List, routed to the locality window in front, shows the hidden site window
  // again.
  app->routeCommand("WindowLocalityList");
  EXPECT_FALSE(site->isHidden());

  EXPECT_TRUE(l->close());
  // The site window holds its locality window through a QPointer, which becomes null when the
  // window closes.
  EXPECT_TRUE(site->myLocalityEQWindow.isNull());
  EXPECT_TRUE(goneNow(l));
  // With its locality window gone the site window closes.
  EXPECT_TRUE(site->close());
  EXPECT_TRUE(gone(site));
}

TEST_F(LocalityWindow, AskingAgainAfterClosingGivesAFreshWindow) {
  SiteWindow* site = siteOfLevels(3, 2);
  QPointer<SiteEQareaWindow> first = localityOf(site);
  ASSERT_TRUE(first);
  first->LevelPopupMenu()->setCurrentIndex(3);
  first->CoordinatePopup()->setCurrentIndex(1);
  // Starts the animation before closing, so the fresh window must be shown to start stopped.
  first->PlayButton_Action();
  ASSERT_TRUE(first->close());
  ASSERT_TRUE(goneNow(first));

  // A new window starts afresh: level 0, frame 0, not playing, and the timer at kStepPeriod.
  SiteEQareaWindow* again = localityOf(site);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->LevelPopupMenu()->currentIndex(), 0);
  EXPECT_EQ(again->CoordinatePopup()->currentIndex(), 0);
  EXPECT_FALSE(again->playing);
  EXPECT_EQ(again->Timer1()->interval(), SiteEQareaWindow::kStepPeriod);
  EXPECT_EQ(controlsShown(*again), 3u);
}

TEST_F(LocalityWindow, ASiteWithoutLevelsPlotsNothing) {
  // A site whose specimens cannot be read: the pop-up is left empty, nothing is plotted.
  SiteWindow* site = siteOfLevels(2, 0);
  fs::remove(dir / "S1");
  fs::remove(dir / "S2");
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->LevelPopupMenu()->count(), 0);
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), -1);
  EXPECT_EQ(controlsShown(*l), 0u);
  // With no levels the count reads "0 of 0 plotted", worded unlike the "N of Msamples plotted" of
  // a filled pop-up.
  EXPECT_EQ(l->NumberPtsText()->text(), "0 of 0 plotted");
  // Ticks of a running animation select nothing and fail nowhere.
  l->PlayButton_Action();
  // A tick while playing with an empty pop-up must leave the selection at -1.
  l->Timer1_Action();
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), -1);
}

// ---- Layout ----

TEST_F(LocalityWindow, TheControlsFollowTheirEdgesAsTheWindowGrows) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(3, 3));
  ASSERT_TRUE(l);
  // The layout starts from a central widget of 477 by 378.
  ASSERT_EQ(l->centralWidget()->size(), QSize(477, 378));
  const QRect plot = l->EQareaPlot()->geometry(), vBar = l->vertScrollBar()->geometry(),
              hBar = l->horScrollBar()->geometry(), id = l->IDtext()->geometry();
  const QWidget* fixed[] = {l->LevelPopupMenu(), l->CoordinatePopup(), l->NumberPtsText(),
                            l->PlayButton()};
  std::vector<QRect> before;
  for (const QWidget* w : fixed) before.push_back(w->geometry());

  // Grows the window by 100 by 50. The plot takes the new space and the scroll bars follow the
  // right and bottom edges; the pop-ups, count and play button stay where they were.
  l->resize(l->size() + QSize(100, 50));
  ASSERT_EQ(l->centralWidget()->size(), QSize(577, 428));
  EXPECT_EQ(l->EQareaPlot()->geometry(), QRect(plot.topLeft(), QSize(562, 366)));
  EXPECT_EQ(l->vertScrollBar()->geometry(),
            QRect(vBar.x() + 100, vBar.y(), vBar.width(), vBar.height() + 50));
  // 370 is the bar's starting height plus the 50 added.
  EXPECT_EQ(l->vertScrollBar()->height(), 370);
  EXPECT_EQ(l->horScrollBar()->geometry(),
            QRect(hBar.x(), hBar.y() + 50, hBar.width() + 100, hBar.height()));
  EXPECT_EQ(l->horScrollBar()->width(), 432);
  EXPECT_EQ(l->IDtext()->geometry(), id.translated(0, 50));
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(fixed[i]->geometry(), before[i]) << fixed[i]->objectName().toStdString();
  // The points follow the larger net.
  expectControlsOnTheirPoints(*l);
}

// ---- Point controls: placing, colours, sizes ----

TEST_F(LocalityWindow, AControlLiesThreePixelsUpAndLeftOfItsPoint) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(2, 2));
  ASSERT_TRUE(l);
  EQCanvas& c = *l->EQareaPlot();
  // The canvas sits 44 pixels below the top of the central widget.
  ASSERT_EQ(l->EQareaPlot()->pos(), QPoint(0, 44));
  // A point whose plot position falls on pixel column 100 and row 80 of the canvas.
  c.xd_Data[1] = (100 - double(c.x_bottom)) / c.scale + c.x_Min;
  c.yd_Data[1] = (double(c.y_bottom) - 80) / c.scale + c.y_Min;
  ASSERT_EQ(c.XS(c.xd_Data[1]), 100);
  ASSERT_EQ(c.YS(c.yd_Data[1]), 80);
  // Placing again puts the 7-pixel control at (100 - 3, 80 + 44 - 3) = (97, 121) in the window.
  l->EQareaPlot_Resize();
  EXPECT_EQ(inWindow(l->pointControls[1], *l), QPoint(97, 121));
  EXPECT_EQ(l->pointControls[1]->size(), QSize(7, 7));
}

TEST_F(LocalityWindow, ControlsWearTheColoursOfTheirPointsHemisphereInEveryFrame) {
  // S1 points down in every frame, S2 up; the core frame of these files is the same.
  SiteWindow* site = handMadeSite({{"S1", {{"NRM", 40, 30}}}, {"S2", {{"NRM", 200, -30}}}});
  // Distinct lower- and upper-hemisphere colours, so each control's colours show which hemisphere
  // it was given.
  VellPrefs& prefs = site->sitePrefs();
  prefs.LHVisColor = RGBColor(10, 20, 30);
  prefs.LHSelColor = RGBColor(40, 50, 60);
  prefs.UHVisColor = RGBColor(70, 80, 90);
  prefs.UHSelColor = RGBColor(100, 110, 120);
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  for (int frame : {0, 1, 2}) {
    SCOPED_TRACE(frame);
    l->CoordinatePopup()->setCurrentIndex(frame);
    // The frame caption comes from LevelPlot::caption for the chosen pop-up row.
    EXPECT_EQ(l->EQareaPlot()->ViewLine, QString::fromStdString(LevelPlot::caption(frame)));
    EXPECT_TRUE(l->EQareaPlot()->lowerHemData[1]);
    EXPECT_FALSE(l->EQareaPlot()->lowerHemData[2]);
    EXPECT_EQ(l->pointControls[1]->ColorVisible, QColor(10, 20, 30));
    EXPECT_EQ(l->pointControls[1]->ColorSelected, QColor(40, 50, 60));
    EXPECT_EQ(l->pointControls[2]->ColorVisible, QColor(70, 80, 90));
    EXPECT_EQ(l->pointControls[2]->ColorSelected, QColor(100, 110, 120));
    expectControlsOnTheirPoints(*l);
  }
}

TEST_F(LocalityWindow, TheScreenPointSizeSizesAndPlacesTheControls) {
  SiteWindow* site = siteOfLevels(3, 3);
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  VellPrefs& prefs = site->sitePrefs();
  // The controls' places at the default 7-pixel size, the base of each expected shift.
  std::vector<QPoint> at7;
  for (int i = 1; i <= 3; ++i) at7.push_back(inWindow(l->pointControls[i], *l));

  struct Case {
    const char* rule;
    double size;
    int pixels;
    QPoint shift;  // from the 7-pixel place
  } cases[] = {
      {"a larger size grows each control about its point", 9, 9, {-1, -1}},
      {"a fractional size is truncated", 7.5, 7, {0, 0}},
      {"smaller than the default, truncated too", 5.5, 5, {1, 1}},
  };
  for (const Case& c : cases) {
    // resetColors reads the preferences again, sets the canvas symbol size from the truncated
    // screen size, and resizes and places the controls.
    prefs.PointEQScreenSize = c.size;
    l->resetColors();
    EXPECT_EQ(l->EQareaPlot()->StandardSymbolSize, c.pixels) << c.rule;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(l->pointControls[i]->size(), QSize(c.pixels, c.pixels)) << c.rule;
      // Centred on the same pixel: 9 pixels put the top-left half = 4 back, one further than 3,
      // hence (-1,-1); 5 pixels give half = 2, hence (+1,+1).
      EXPECT_EQ(inWindow(l->pointControls[i], *l), at7[i - 1] + c.shift) << c.rule;
    }
  }
  // A fractional size never equals the canvas's whole one: every call places the controls
  // again.
  prefs.PointEQScreenSize = 7.5;
  l->resetColors();
  // Moves the control away by hand, then resets. With 7.5 the control is placed again; with a
  // whole 7 it stays at (0,0).
  l->pointControls[1]->move(0, 0);
  l->resetColors();
  EXPECT_EQ(inWindow(l->pointControls[1], *l), at7[0]);
  // A whole size that the canvas has already moves nothing.
  prefs.PointEQScreenSize = 7;
  l->resetColors();
  l->pointControls[1]->move(0, 0);
  l->resetColors();
  EXPECT_EQ(l->pointControls[1]->pos(), QPoint(0, 0));
}

TEST_F(LocalityWindow, ColoursAndSizesComeFromTheSitesPreferences) {
  SiteWindow* site = siteOfLevels(2, 2);
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  VellPrefs& prefs = site->sitePrefs();
  prefs.EQBackColor = RGBColor(1, 2, 3);
  prefs.EQTickColor = RGBColor(4, 5, 6);
  prefs.EQCircColor = RGBColor(7, 8, 9);
  prefs.EQUHLineColor = RGBColor(10, 11, 12);
  prefs.EQLHLineColor = RGBColor(13, 14, 15);
  prefs.LabelEQScreen = 1;
  prefs.LabelEQSizeScreen = 9;
  prefs.PDFuhcolor = RGBColor(16, 17, 18);
  prefs.PDFlhcolor = RGBColor(19, 20, 21);
  prefs.PDFsymbol = 3;
  prefs.PDFtilt = false;
  // The copy and print variants take no part on the screen.
  prefs.PointEQCopySize = 20;
  prefs.LabelEQCopy = 2;
  l->resetColors();
  const EQCanvas& c = *l->EQareaPlot();
  EXPECT_EQ(c.ColorBack, QColor(1, 2, 3));
  EXPECT_EQ(c.ColorTick, QColor(4, 5, 6));
  EXPECT_EQ(c.ColorCirc, QColor(7, 8, 9));
  EXPECT_EQ(c.ColorUHLine, QColor(10, 11, 12));
  EXPECT_EQ(c.ColorLHLine, QColor(13, 14, 15));
  EXPECT_EQ(c.drawLabel, 1);
  EXPECT_EQ(c.labelSize, 9);
  // The screen size stays at the default 7; the copy's 20 has no effect on the screen.
  EXPECT_EQ(c.StandardSymbolSize, 7);
  EXPECT_EQ(c.PDFuh, QColor(16, 17, 18));
  EXPECT_EQ(c.PDFlh, QColor(19, 20, 21));
  EXPECT_EQ(c.psymbol, 3);
  EXPECT_FALSE(c.pTilt);
  // Only colours changed: no control moved or changed size.
  for (std::size_t i = 1; i < l->pointControls.size(); ++i)
    EXPECT_EQ(l->pointControls[i]->size(), QSize(7, 7));
  expectControlsOnTheirPoints(*l);
}

// ---- Point controls across levels ----

TEST_F(LocalityWindow, ControlsAreClosedAndMadeAsLevelsShrinkAndGrow) {
  // Ten specimens, six of them deeper: levels of 10, 10, 6 and 6 points.
  SiteEQareaWindow* l = localityOf(siteOfLevels(10, 6));
  ASSERT_TRUE(l);
  QComboBox* levels = l->LevelPopupMenu();
  ASSERT_EQ(controlsShown(*l), 10u);
  // QPointers to the ten first controls show which of them were kept and which deleted.
  std::vector<QPointer<SiteEQareaPlotPoint>> ten(l->pointControls.begin(), l->pointControls.end());
  levels->setCurrentIndex(2);
  EXPECT_EQ(controlsShown(*l), 6u);
  EXPECT_EQ(l->NumberPtsText()->text(), "6 of 10samples plotted");
  // Delivers the deferred deletions, so the controls closed when the level shrank have null
  // pointers.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(l->pointControls[i].data(), ten[i].data()) << "kept";
  for (int i = 7; i <= 10; ++i) EXPECT_TRUE(ten[i].isNull()) << i << " closed";

  // Back to a level of ten: controls 7 to 10 are made anew, and each reports its own index.
  levels->setCurrentIndex(1);
  ASSERT_EQ(controlsShown(*l), 10u);
  for (int i = 7; i <= 10; ++i) {
    ASSERT_TRUE(l->pointControls[i]) << i;
    EXPECT_EQ(l->pointControls[i]->index(), i) << "a new control reports its position";
    // PlotPointHere(i) returns the control held in pointControls[i].
    EXPECT_EQ(l->PlotPointHere(i), l->pointControls[i].data());
  }
  expectControlsOnTheirPoints(*l);

  // While the animation runs no control is made or closed.
  l->PlayButton_Action();
  levels->setCurrentIndex(3);
  EXPECT_EQ(controlsShown(*l), 10u);
  EXPECT_EQ(l->NumberPtsText()->text(), "6 of 10samples plotted");
  // xd_Data has one entry more than the 6 points, since entry 0 belongs to the template slot.
  EXPECT_EQ(l->EQareaPlot()->xd_Data.size(), 7u) << "the canvas follows the level";
  levels->setCurrentIndex(0);
  EXPECT_EQ(controlsShown(*l), 10u);
}

TEST_F(LocalityWindow, WithNoLevelSelectedNothingChanges) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(3, 1));
  ASSERT_TRUE(l);
  const std::vector<double> x = l->EQareaPlot()->xd_Data;
  const QString count = l->NumberPtsText()->text();
  // With the selection cleared, loadStep must leave the canvas data, the count and the controls as
  // they were.
  l->LevelPopupMenu()->setCurrentIndex(-1);
  l->loadStep();
  EXPECT_EQ(l->EQareaPlot()->xd_Data, x);
  EXPECT_EQ(l->NumberPtsText()->text(), count);
  EXPECT_EQ(controlsShown(*l), 3u);
}

// ---- Hovering and clicking ----

TEST_F(LocalityWindow, AClickSelectsThePointInThisViewOnly) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(2, 2));
  ASSERT_TRUE(l);
  SiteEQareaPlotPoint* p = l->pointControls[2];
  const std::vector<double> x = l->EQareaPlot()->xd_Data;

  // Hovering over a shown point names its specimen in black.
  enter(p);
  EXPECT_EQ(l->IDtext()->text(), "S2");
  EXPECT_EQ(textColour(l->IDtext()), kBlack) << "a shown point is named in black";

  // A click moves the point from state 1 (shown) to 2 (selected) on the canvas and in the control,
  // and the read-out turns red.
  QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(l->EQareaPlot()->pt_vis[2], 2);
  EXPECT_EQ(p->SelectState, 2);
  EXPECT_TRUE(p->visibleFlag());
  EXPECT_EQ(textColour(l->IDtext()), kRed) << "the read-out turns red with the selection";
  // Leaving empties the read-out and returns it to black; entering again gives red, since the
  // point is still selected.
  leave(p);
  EXPECT_EQ(l->IDtext()->text(), "");
  EXPECT_EQ(textColour(l->IDtext()), kBlack);
  enter(p);
  EXPECT_EQ(textColour(l->IDtext()), kRed) << "a selected point is named in red";
  EXPECT_EQ(l->IDtext()->text(), "S2");

  // A second click returns the point to state 1 and leaves the plotted data untouched.
  QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(l->EQareaPlot()->pt_vis[2], 1);
  EXPECT_EQ(p->SelectState, 1);
  EXPECT_EQ(textColour(l->IDtext()), kBlack);
  EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 1) << "the other point is left alone";
  EXPECT_EQ(l->EQareaPlot()->xd_Data, x);

  // A new plotting shows every point unselected again, each control drawn empty.
  QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, 3));
  l->CoordinatePopup()->setCurrentIndex(1);
  EXPECT_EQ(l->EQareaPlot()->pt_vis[2], 1);
  EXPECT_EQ(p->SelectState, 0);
  EXPECT_TRUE(p->visibleFlag());
}

TEST_F(LocalityWindow, TheTemplateControlCarriesNoPoint) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(2, 2));
  ASSERT_TRUE(l);
  SiteEQareaPlotPoint* t = l->PlotPointHere(0);
  ASSERT_TRUE(t);
  // The template sits at kPointTemplatePlace, apart from every point.
  EXPECT_EQ(inWindow(t, *l), SiteEQareaWindow::kPointTemplatePlace);
  enter(l->pointControls[1]);
  // Entering the template after a point blanks the read-out, and a click on it selects nothing.
  enter(t);
  EXPECT_EQ(l->IDtext()->text(), "") << "hovering over it blanks the read-out";
  QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 1);
  EXPECT_EQ(l->EQareaPlot()->pt_vis[2], 1);
}

TEST_F(LocalityWindow, ChangeStepSelectShowsAndHidesTheControl) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(2, 2));
  ASSERT_TRUE(l);
  SiteEQareaPlotPoint* p = l->pointControls[1];
  ASSERT_EQ(p->SelectState, 0);
  // changeStepSelect sets a point's state on both the canvas and the control: 2 selected, 0
  // hidden, 1 shown.
  l->changeStepSelect(1, 2);
  EXPECT_TRUE(p->visibleFlag());
  EXPECT_EQ(p->SelectState, 2);
  EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 2);
  l->changeStepSelect(1, 0);
  EXPECT_FALSE(p->visibleFlag()) << "state 0 hides the point";
  EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 0);
  l->changeStepSelect(1, 1);
  EXPECT_TRUE(p->visibleFlag());
  EXPECT_EQ(p->SelectState, 1);
}

TEST_F(LocalityWindow, ReleasesOnPointsAreRememberedForDoubleClicks) {
  // The manual clock supplies the ticks the window reads, so release times are set by the test.
  canvastest::ManualClock clock;
  SiteEQareaWindow* l = localityOf(siteOfLevels(2, 2));
  ASSERT_TRUE(l);
  clock.now = 5000;
  // A release on a point records its tick and its position inside the control, (2,4).
  QTest::mouseClick(l->pointControls[1], Qt::LeftButton, {}, QPoint(2, 4));
  EXPECT_EQ(l->lastUpTicks, 5000);
  EXPECT_EQ(l->lastUpX, 2);
  EXPECT_EQ(l->lastUpY, 4);
  // A press on the template is not taken, so its release is not counted.
  clock.now = 5001;
  QTest::mouseClick(l->PlotPointHere(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(l->lastUpTicks, 5000);
}

// ---- Stepping and animation ----

TEST_F(LocalityWindow, TheAnimationStepsThroughTheLevelsAndHoldsTheLast) {
  // Three specimens, two of them deeper: NRM and AF 10 show 3 points, AF 20 and AF 30 show 2.
  SiteEQareaWindow* l = localityOf(siteOfLevels(3, 2));
  ASSERT_TRUE(l);
  QComboBox* levels = l->LevelPopupMenu();
  ASSERT_EQ(levels->count(), 4);
  // A tick with the animation stopped leaves the level alone.
  l->Timer1_Action();
  EXPECT_EQ(levels->currentIndex(), 0) << "a tick while stopped does nothing";

  l->PlayButton_Action();
  EXPECT_TRUE(l->playing);
  EXPECT_EQ(levels->currentIndex(), 0) << "nothing moves before the next tick";
  struct Tick {
    int row;
    int period;
    const char* count;
  } ticks[] = {{1, 1000, "3 of 3samples plotted"},
               {2, 1000, "2 of 3samples plotted"},
               {3, 3000, "2 of 3samples plotted"},
               {0, 1000, "3 of 3samples plotted"},
               {1, 1000, "3 of 3samples plotted"}};
  for (const Tick& t : ticks) {
    l->Timer1_Action();
    EXPECT_EQ(levels->currentIndex(), t.row);
    EXPECT_EQ(l->Timer1()->interval(), t.period) << "row " << t.row;
    EXPECT_EQ(l->NumberPtsText()->text(), t.count) << "row " << t.row;
  }
  // A frame chosen while playing: the level is plotted again in it at once.
  l->CoordinatePopup()->setCurrentIndex(2);
  EXPECT_EQ(l->EQareaPlot()->ViewLine, "Sample's core coordinates");
  l->Timer1_Action();
  EXPECT_EQ(l->EQareaPlot()->ViewLine, "Sample's core coordinates");
}

TEST_F(LocalityWindow, ThePeriodOutlivesAPause) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(3, 2));
  ASSERT_TRUE(l);
  QComboBox* levels = l->LevelPopupMenu();
  // Starting at level 2, one tick reaches the last row and sets 3000. Pausing and restarting from
  // row 1 keeps 3000 until the tick that wraps.
  levels->setCurrentIndex(2);
  l->PlayButton_Action();
  l->Timer1_Action();
  ASSERT_EQ(levels->currentIndex(), 3);
  ASSERT_EQ(l->Timer1()->interval(), 3000);
  l->PlayButton_Action();
  EXPECT_FALSE(l->playing);
  levels->setCurrentIndex(1);
  l->PlayButton_Action();
  // 3000 until the tick that wraps.
  const std::pair<int, int> ticks[] = {{2, 3000}, {3, 3000}, {0, 1000}, {1, 1000}};
  for (const auto& [row, period] : ticks) {
    l->Timer1_Action();
    EXPECT_EQ(levels->currentIndex(), row);
    EXPECT_EQ(l->Timer1()->interval(), period) << "row " << row;
  }
}

TEST_F(LocalityWindow, OneLevelKeepsTheBasePeriod) {
  SiteEQareaWindow* l = localityOf(handMadeSite({{"S1", {{"NRM", 10, 10}}}}));
  ASSERT_TRUE(l);
  ASSERT_EQ(l->LevelPopupMenu()->count(), 1);
  l->PlayButton_Action();
  // A single level is both first and last; ticks from row 0 keep it there at the base period of
  // 1000.
  for (int i = 0; i < 3; ++i) {
    l->Timer1_Action();
    EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), 0);
    EXPECT_EQ(l->Timer1()->interval(), 1000);
  }
  // With no row selected the only row counts as the last.
  l->LevelPopupMenu()->setCurrentIndex(-1);
  l->Timer1_Action();
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), 0);
  EXPECT_EQ(l->Timer1()->interval(), 3000);
}

TEST_F(LocalityWindow, ControlsHideWhilePlayingAndArePlacedWhenItStops) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(3, 3));
  ASSERT_TRUE(l);
  l->PlayButton_Action();
  // Comparing icon cache keys shows the button wears the pause icon while playing.
  EXPECT_EQ(l->PlayButton()->icon().cacheKey(), l->pauseIcon().cacheKey());
  // While playing, every point control is hidden.
  for (std::size_t i = 1; i < l->pointControls.size(); ++i)
    EXPECT_FALSE(l->pointControls[i]->visibleFlag()) << i;

  // Resized while playing: the hidden controls stay where they were.
  std::vector<QPoint> before;
  for (std::size_t i = 1; i < l->pointControls.size(); ++i)
    before.push_back(inWindow(l->pointControls[i], *l));
  // Resizing while playing leaves the hidden controls where they were; they are placed again when
  // the animation stops.
  l->resize(l->size() + QSize(120, 80));
  for (std::size_t i = 1; i < l->pointControls.size(); ++i)
    EXPECT_EQ(inWindow(l->pointControls[i], *l), before[i - 1]) << i;
  // The tick moves to row 1, and the canvas labels follow that level at once.
  l->Timer1_Action();
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), 1);
  // The labels follow each level while the controls wait.
  EXPECT_EQ(l->EQareaPlot()->pointLabel[1], "S1");

  // Pausing restores the play icon, shows the controls and plots level 1 again, with the controls
  // on their points.
  l->PlayButton_Action();
  EXPECT_FALSE(l->playing);
  EXPECT_EQ(l->PlayButton()->icon().cacheKey(), l->playIcon().cacheKey());
  for (std::size_t i = 1; i < l->pointControls.size(); ++i)
    EXPECT_TRUE(l->pointControls[i]->visibleFlag()) << i;
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), 1) << "the level on show is plotted again";
  expectControlsOnTheirPoints(*l);
}

// ---- Real sites: hovering, clicking and double clicks ----

class LocalityOnBl9 : public LocalityWindow {
 protected:
  // Without the test data it returns before opening, leaving site and l null; each test then skips
  // through VELLACOR_REQUIRE_TESTDATA before ASSERT_TRUE(l) runs.
  void SetUp() override {
    LocalityWindow::SetUp();
    if (!fs::exists(testsupport::testDataDir() / "cit" / "bl9-1")) return;
    site = openCopy("bl9-1", "bl9-1.sam");
    l = localityOf(site);
    // Marker colours that nothing else of the plot wears, and a filled square to find.
    VellPrefs& prefs = site->sitePrefs();
    // Green and blue marker colours and a filled square that nothing else on the plot uses, so
    // counting their pixels finds the dipole marker only.
    prefs.PDFlhcolor = RGBColor(0, 200, 0);
    prefs.PDFuhcolor = RGBColor(0, 0, 230);
    prefs.PDFsymbol = 0;
    prefs.PDFtilt = true;
    if (l) l->resetColors();
  }

  // The specimen's list windows, open or hidden.
  static std::vector<VellWindow*> listsOf(const QString& name) {
    std::vector<VellWindow*> found;
    for (QWidget* w : WindowRegistry::instance().windows()) {
      auto* v = qobject_cast<VellWindow*>(w);
      if (v && v->windowKind() == WindowKind::SampleList && v->title().endsWith(":" + name))
        found.push_back(v);
    }
    return found;
  }
  static void hideLists() {
    for (QWidget* w : WindowRegistry::instance().windows()) {
      auto* v = qobject_cast<VellWindow*>(w);
      if (v && v->windowKind() == WindowKind::SampleList) v->hide();
    }
  }
  // The specimen names of the list windows on show.
  static QStringList shownLists() {
    // The specimen name is the text after the last ':' of each shown list window's title.
    QStringList shown;
    for (QWidget* w : WindowRegistry::instance().windows()) {
      auto* v = qobject_cast<VellWindow*>(w);
      if (v && v->windowKind() == WindowKind::SampleList && !v->isHidden())
        shown << v->title().section(':', -1);
    }
    return shown;
  }
  // The names whose list window a release opened (or brought back), every list hidden before.
  QStringList clickAt(int point, QPoint at, long long tick) {
    hideLists();
    clock.now = tick;
    QTest::mouseClick(l->pointControls[point], Qt::LeftButton, {}, at);
    return shownLists();
  }

  // The canvas pixel of a direction; the y of decinc2EQY is negated before YS, as the canvas's
  // mapping expects.
  QPoint markerPixel(double dec, double inc) const {
    const EQCanvas& c = *l->EQareaPlot();
    return {int(c.XS(EQCanvas::decinc2EQx(dec, inc))), int(c.YS(-EQCanvas::decinc2EQY(dec, inc)))};
  }
  // Grabs what the canvas shows as an image.
  QImage screen() const { return l->EQareaPlot()->grab().toImage(); }
  // Delivers queued method calls, which is where work queued by a paint runs.
  static void runQueued() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

  const QColor kLower{0, 200, 0}, kUpper{0, 0, 230};
  canvastest::ManualClock clock;
  SiteWindow* site = nullptr;
  SiteEQareaWindow* l = nullptr;
};

TEST_F(LocalityOnBl9, HoverAndClickChangeOnlyThisView) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  const std::string before = testsupport::readFile(dir / "bl9-1" / "BL9001-1");
  std::vector<long long> on;
  // Records every step's On value (-1 for an empty slot) so the test can show that clicks leave
  // the steps alone.
  for (const auto& level : l->Steps)
    for (const auto& step : level.SampleSteps) on.push_back(step ? step->On : -1);
  SiteEQareaPlotPoint* p = l->pointControls[1];
  ASSERT_EQ(p->SumText, "BL9001-1");

  enter(p);
  EXPECT_EQ(l->IDtext()->text(), "BL9001-1") << "a shown point: its specimen, in black";
  EXPECT_EQ(textColour(l->IDtext()), kBlack);
  QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 2) << "a click selects";
  EXPECT_EQ(textColour(l->IDtext()), kRed);
  leave(p);
  EXPECT_EQ(l->IDtext()->text(), "") << "leaving empties the read-out";
  EXPECT_EQ(textColour(l->IDtext()), kBlack);
  enter(p);
  EXPECT_EQ(l->IDtext()->text(), "BL9001-1") << "a selected point: its specimen, in red";
  EXPECT_EQ(textColour(l->IDtext()), kRed);
  clock.now += 1000;  // far from the first click: no double click
  QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 1) << "a second click unselects";
  EXPECT_EQ(textColour(l->IDtext()), kBlack);

  // Nothing outside the window moved: no list window, no step state, no file.
  EXPECT_TRUE(listsOf("BL9001-1").empty());
  std::vector<long long> after;
  for (const auto& level : l->Steps)
    for (const auto& step : level.SampleSteps) after.push_back(step ? step->On : -1);
  EXPECT_EQ(after, on);
  EXPECT_EQ(testsupport::readFile(dir / "bl9-1" / "BL9001-1"), before);

  // Another level or another frame shows every point unselected.
  for (auto choose : {+[](SiteEQareaWindow* w) { w->LevelPopupMenu()->setCurrentIndex(1); },
                      +[](SiteEQareaWindow* w) { w->CoordinatePopup()->setCurrentIndex(1); }}) {
    clock.now += 1000;
    // Selects point 2, then replots by level or by frame; every point must come back as state 1.
    QTest::mouseClick(l->pointControls[2], Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(l->EQareaPlot()->pt_vis[2], 2);
    choose(l);
    for (std::size_t i = 1; i < l->EQareaPlot()->pt_vis.size(); ++i)
      EXPECT_EQ(l->EQareaPlot()->pt_vis[i], 1) << i;
  }
}

TEST_F(LocalityOnBl9, TwoReleasesCloseInTimeAndPlaceOpenTheSpecimen) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  // A double click needs two releases within 30 ticks.
  l->DoubleClickTime = 30;
  struct Case {
    const char* rule;
    long long gap;  // ticks between the releases
    QPoint first, second;
    int secondPoint;
    QStringList opened;
  } cases[] = {
      {"30 ticks and 5 pixels each way: a double click", 30, {1, 1}, {6, 6}, 1, {"BL9001-1"}},
      {"one tick too late", 31, {1, 1}, {6, 6}, 1, {}},
      {"6 pixels apart across", 30, {0, 1}, {6, 1}, 1, {}},
      {"6 pixels apart down", 30, {1, 0}, {1, 6}, 1, {}},
      {"a square, not a circle: 5 and 5 still count", 1, {0, 0}, {5, 5}, 1, {"BL9001-1"}},
      {"a click on one point, then on another: the second's specimen",
       10,
       {3, 3},
       {3, 3},
       2,
       {"BL9002-1"}},
  };
  long long t = 1000;
  for (const Case& c : cases) {
    // Each case starts 1000 ticks after the last, so no release pairs with one from the case
    // before.
    t += 1000;
    EXPECT_TRUE(clickAt(1, c.first, t).isEmpty()) << c.rule << ": one release opens nothing";
    EXPECT_EQ(clickAt(c.secondPoint, c.second, t + c.gap), c.opened) << c.rule;
    // Two presses toggle the point twice: it ends as it was.
    if (c.secondPoint == 1) {
      EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 1) << c.rule;
    }
  }
  // BL9001-1 was opened by several cases, but only one list window exists; the later double clicks
  // brought it back.
  EXPECT_EQ(listsOf("BL9001-1").size(), 1u) << "opened once, then brought back";

  // Three quick clicks: the third release pairs with the second.
  t += 1000;
  int opens = 0;
  // Three releases 5 ticks apart: the second pairs with the first, the third with the second, so
  // two opens.
  for (int i = 0; i < 3; ++i) opens += clickAt(3, {3, 3}, t + 5 * i).size();
  EXPECT_EQ(opens, 2);
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(LocalityOnBl9, ADoubleClickWithoutASiteWindowOpensNothing) {
  // A window built directly, with no site loaded, holds only the template control.
  SiteEQareaWindow w;
  w.DoubleClickTime = 30;
  // A window whose site was never loaded: no points but the template, and nothing to open.
  clock.now = 500;
  // Two releases on the template within the double-click time: the release tick is recorded, but
  // no specimen list window opens.
  w.PlotPointHere_MouseUp(w.PlotPointHere(0), 3, 3);
  w.PlotPointHere_MouseUp(w.PlotPointHere(0), 3, 3);
  EXPECT_EQ(w.lastUpTicks, 500);
  for (QWidget* window : WindowRegistry::instance().windows()) {
    auto* v = qobject_cast<VellWindow*>(window);
    EXPECT_FALSE(v && v->windowKind() == WindowKind::SampleList);
  }
}

// ---- The pointer on the canvas ----
// The point controls are no widgets on the screen: the canvas draws them and finds the one
// under the pointer. These tests move and click the pointer over the window as the desktop
// does, not at the controls themselves.

using eqpoints::clickAtPlace;
using eqpoints::middleOf;
using eqpoints::pointerTo;
using eqpoints::shownAt;

TEST_F(LocalityWindow, NoPointControlIsAWidgetOnTheScreen) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(3, 3));
  ASSERT_TRUE(l);
  // Visible in the window's sense, yet nothing the desktop has to place, clip and paint: a site
  // of thousands of specimens would wait seconds for every level.
  for (std::size_t i = 0; i < l->pointControls.size(); ++i) {
    // PlotPointHere(i) includes the template at 0.
    SiteEQareaPlotPoint* p = l->PlotPointHere(int(i));
    ASSERT_TRUE(p) << i;
    EXPECT_TRUE(p->visibleFlag()) << i;
    // visibleFlag is the window's own visibility mark, while isVisible is the widget's, which
    // stays false: the canvas draws the controls.
    EXPECT_FALSE(p->isVisible()) << i;
  }
}

TEST_F(LocalityWindow, ThePointerOverAPointsPlaceNamesItsSpecimen) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(2, 2));
  ASSERT_TRUE(l);
  SiteEQareaPlotPoint* p = l->pointControls[2];
  // pointerTo moves a pointer over the window as the desktop would; the canvas finds the control
  // under it.
  pointerTo(*l, middleOf(*l, p));
  EXPECT_EQ(l->IDtext()->text(), "S2") << "entering the place enters the control";
  pointerTo(*l, middleOf(*l, p) + QPoint(p->width(), 0));
  EXPECT_EQ(l->IDtext()->text(), "") << "leaving the place leaves the control";

  // A control drawn (state 2), then hidden (state 0), while the pointer rests on it.
  l->changeStepSelect(2, 2);
  pointerTo(*l, middleOf(*l, p));
  ASSERT_EQ(l->IDtext()->text(), "S2");
  l->changeStepSelect(2, 0);
  EXPECT_EQ(l->IDtext()->text(), "") << "a control hidden under the pointer is left";
  pointerTo(*l, middleOf(*l, p) + QPoint(0, 1));
  EXPECT_EQ(l->IDtext()->text(), "") << "a hidden control is not entered";
}

TEST_F(LocalityWindow, AClickOnAPointsPlaceSelectsItAndTheCanvasDrawsIt) {
  SiteWindow* site = siteOfLevels(2, 2);
  VellPrefs& prefs = site->sitePrefs();
  // Upper and lower colours are made equal, so the drawn colours do not depend on the point's
  // hemisphere.
  prefs.LHVisColor = RGBColor(10, 200, 30);
  prefs.LHSelColor = RGBColor(200, 20, 160);
  prefs.UHVisColor = prefs.LHVisColor;
  prefs.UHSelColor = prefs.LHSelColor;
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  SiteEQareaPlotPoint* p = l->pointControls[1];
  // The pixel at the control's middle before any click, to compare after a replot.
  const QColor plotted = shownAt(*l, middleOf(*l, p));
  canvastest::ManualClock clock;
  // A double click opens the point's specimen.
  const auto specimensOpened = [] {
    int opened = 0;
    for (QWidget* w : WindowRegistry::instance().windows())
      if (auto* list = qobject_cast<SampleListWindow*>(w); list && list->isVisible()) ++opened;
    return opened;
  };
  eqpoints::expectClicksToggle(*l, p, QColor(200, 20, 160), QColor(10, 200, 30), clock,
                               specimensOpened);
  EXPECT_EQ(l->EQareaPlot()->pt_vis[2], 1) << "the other point is left alone";
  // A new plotting draws every control empty again: the plot shows through.
  l->CoordinatePopup()->setCurrentIndex(1);
  l->CoordinatePopup()->setCurrentIndex(0);
  // After a replot the control is drawn empty, so the pixel matches the first plot.
  EXPECT_EQ(shownAt(*l, middleOf(*l, p)), plotted);
}

TEST_F(LocalityWindow, WhereControlsOverlapTheLastMadeTakesThePointer) {
  // Two specimens of one direction: their controls lie on one another.
  SiteEQareaWindow* l =
      localityOf(handMadeSite({{"S1", {{"NRM", 40, 30}}}, {"S2", {{"NRM", 40, 30}}}}));
  ASSERT_TRUE(l);
  // Both controls lie on the same place, so one press must choose between them.
  ASSERT_EQ(middleOf(*l, l->pointControls[1]), middleOf(*l, l->pointControls[2]));
  // The press goes to S2, the control made last, and only its state changes.
  clickAtPlace(*l, middleOf(*l, l->pointControls[1]));
  EXPECT_EQ(l->IDtext()->text(), "S2");
  EXPECT_EQ(l->EQareaPlot()->pt_vis[2], 2);
  EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 1);
}

TEST_F(LocalityWindow, APressAwayFromThePointsIsTheCanvasOwn) {
  canvastest::ManualClock clock;
  SiteEQareaWindow* l = localityOf(siteOfLevels(2, 2));
  ASSERT_TRUE(l);
  clock.now = 700;
  // The template's place and the far corner of the canvas: no point of the level lies there.
  const QPoint corner = l->EQareaPlot()->mapTo(l, QPoint(2, 2));
  for (QPoint at : {middleOf(*l, l->PlotPointHere(0)), corner}) {
    clickAtPlace(*l, at);
    EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 1);
    EXPECT_EQ(l->EQareaPlot()->pt_vis[2], 1);
    // lastUpTicks stays 0: the press was the canvas's, so no release on a point is recorded.
    EXPECT_EQ(l->lastUpTicks, 0) << "no release on a point";
  }
}

TEST_F(LocalityOnBl9, TwoClicksOnAPointsPlaceOpenItsSpecimen) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  l->DoubleClickTime = 30;
  hideLists();
  const QPoint at = middleOf(*l, l->pointControls[1]);
  clock.now = 4000;
  clickAtPlace(*l, at);
  EXPECT_TRUE(shownLists().isEmpty()) << "one click opens nothing";
  clock.now = 4010;
  clickAtPlace(*l, at);
  EXPECT_EQ(shownLists(), QStringList{"BL9001-1"});
  // Each click toggled the point, so the two clicks leave it at state 1.
  EXPECT_EQ(l->EQareaPlot()->pt_vis[1], 1) << "toggled twice, the point ends as it was";
}

// ---- The present-day axial dipole ----

TEST_F(LocalityOnBl9, TheMarkerLiesAtTheDipoleOfTheSitesLatitude) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  // bl9-1 lies at latitude 45.
  ASSERT_EQ(site->site().latitude, 45);
  // Turns the dipole marker on.
  ASSERT_TRUE(l->_PDF_Action());
  struct Case {
    const char* rule;
    double latitude, inclination;
    bool lower;
  } cases[] = {
      {"45 N: down at 63.43, in the lower-hemisphere colour", 45, 63.43, true},
      {"30 S: up at 49.11, in the upper-hemisphere colour", -30, -49.11, false},
      {"the equator: on the primitive circle at north, counted as upper", 0, 0, false},
  };
  for (const Case& c : cases) {
    site->site().latitude = c.latitude;
    const QImage img = screen();
    const QPoint at = markerPixel(0, c.inclination);
    EXPECT_TRUE(canvastest::colourNear(img, at.x(), at.y(), c.lower ? kLower : kUpper, 2))
        << c.rule;
    // The other hemisphere's colour must be absent from the whole image.
    EXPECT_EQ(canvastest::countColour(img, c.lower ? kUpper : kLower), 0) << c.rule;
  }
}

TEST_F(LocalityOnBl9, AMissingLatitudeDrawsNoDipole) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  WindowRegistry::instance().bringToFront(l);
  app->EnableMenuItems();
  ASSERT_TRUE(MenuItems::PDF()->isEnabled());
  app->routeCommand("PDF");
  ASSERT_TRUE(l->pdfshown);
  ASSERT_GT(canvastest::countColour(screen(), kLower), 0);
  // Cleared while shown: nothing draws a false dipole, and the command goes.
  site->site().latitude = Site::kMissing;
  // With the latitude missing, the dipole command is disabled for the window.
  app->EnableMenuItems();
  EXPECT_FALSE(MenuItems::PDF()->isEnabled());
  for (int frame : {0, 1, 2}) {
    l->CoordinatePopup()->setCurrentIndex(frame);
    // Checks both the screen and the picture made for output, in every frame.
    for (const QImage& img : {screen(), l->EQareaPlot()->MakePicture()}) {
      EXPECT_EQ(canvastest::countColour(img, kLower), 0) << frame;
      EXPECT_EQ(canvastest::countColour(img, kUpper), 0) << frame;
    }
  }
}

TEST_F(LocalityOnBl9, TheTiltCorrectedViewTurnsTheDipoleWithTheMeanBedding) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  l->_PDF_Action();
  l->CoordinatePopup()->setCurrentIndex(1);
  struct Case {
    const char* rule;
    double strike, dip, magdec;
  } cases[] = {
      {"a bed dipping 30 south lifts the field over the vertical", 90, 30, 0},
      {"the declination turns the compass strike: 80 + 10 is the same bed", 80, 30, 10},
  };
  for (const Case& c : cases) {
    site->site().MeanStr = c.strike;
    site->site().MeanDip = c.dip;
    site->site().magdec = c.magdec;
    // Clears the stored vector, so the paint must work it out again from the new bedding.
    l->EQareaPlot()->PDFvector = myVector();
    const QImage img = screen();
    const myVector& v = l->EQareaPlot()->PDFvector;
    EXPECT_NEAR(v.declination(), 180, 0.01) << c.rule;
    EXPECT_NEAR(v.inclination(), 86.565, 0.01) << c.rule;
    const QPoint at = markerPixel(180, 86.565);
    EXPECT_TRUE(canvastest::colourNear(img, at.x(), at.y(), kLower, 2)) << c.rule;
  }

  // Untilted, and PDFvector left alone: the core view, and tilt correction turned off.
  struct Untilted {
    const char* rule;
    int frame;
    bool tilt;
  } untilted[] = {{"the core view is never tilt-corrected", 2, true},
                  {"the preferences turn tilt correction off", 1, false}};
  for (const Untilted& u : untilted) {
    site->sitePrefs().PDFtilt = u.tilt;
    l->CoordinatePopup()->setCurrentIndex(u.frame);
    l->resetColors();
    l->EQareaPlot()->PDFvector = myVector();
    const QImage img = screen();
    // A zero-length PDFvector shows no tilt correction was worked out; the marker stays at
    // 0/63.43.
    EXPECT_EQ(l->EQareaPlot()->PDFvector.length(), 0) << u.rule;
    const QPoint at = markerPixel(0, 63.43);
    EXPECT_TRUE(canvastest::colourNear(img, at.x(), at.y(), kLower, 2)) << u.rule;
  }
}

TEST_F(LocalityOnBl9, AMeanBeddingNotYetKnownIsFormedAfterTheFirstTiltCorrectedPaint) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  // Clears the mean bedding and the change marks, so forming it later shows as a new mark.
  site->site().MeanStr = Site::kMissing;
  site->site().MeanDip = Site::kMissing;
  site->site().isChanged = false;
  site->SetWindowModified(false);
  l->_PDF_Action();
  l->CoordinatePopup()->setCurrentIndex(1);
  QImage img = screen();
  // The first tilt-corrected paint draws no marker and queues the forming of the mean bedding.
  EXPECT_EQ(canvastest::countColour(img, kLower), 0) << "the paint itself reads no specimen";
  // Runs the queued work: the mean bedding is formed (flat, since every specimen lies flat) and
  // marks the site; the next paint draws the marker untilted at 63.43.
  runQueued();
  // Every specimen of the site lies flat: the mean bedding is flat too.
  EXPECT_TRUE(site->site().hasMeanBedding());
  EXPECT_NEAR(site->site().MeanDip, 0, 1e-6);
  EXPECT_TRUE(site->site().isChanged) << "the site is marked";
  EXPECT_TRUE(site->isModified());
  img = screen();
  const QPoint at = markerPixel(0, 63.43);
  EXPECT_TRUE(canvastest::colourNear(img, at.x(), at.y(), kLower, 2));
  EXPECT_NEAR(l->EQareaPlot()->PDFvector.inclination(), 63.43, 0.01);
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(LocalityOnBl9, ABeddingThatIsNotANumberWarnsOnceWhenTheSiteHasAFile) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  const std::string warning =
      "Unable to find SiteWindow and samplefiles.  Cannot tilt-correct Present Day Field";
  struct Case {
    const char* rule;
    bool hasFile;
    std::vector<std::string> messages;
  } cases[] = {
      {"with a data file: warned once, the tilt correction off", true, {warning}},
      {"without one: nothing changes", false, {}},
  };
  for (const Case& c : cases) {
    // Resets the warning flag and the messages, so each case is judged on its own.
    l->warnedUser = false;
    scripted.messages.clear();
    // Clearing siteFile gives a site with no data file.
    if (!c.hasFile) site->site().siteFile.clear();
    // A NaN strike beside a numeric dip.
    site->site().MeanStr = std::numeric_limits<double>::quiet_NaN();
    site->site().MeanDip = 20;
    if (!l->pdfshown) l->_PDF_Action();
    l->CoordinatePopup()->setCurrentIndex(1);
    // Three rounds of screen paint, picture and queued work; with a data file the warning must
    // come only once.
    for (int paint = 0; paint < 3; ++paint) {
      screen();
      l->EQareaPlot()->MakePicture();
      runQueued();
    }
    EXPECT_EQ(scripted.messages, c.messages) << c.rule;
    EXPECT_EQ(l->warnedUser, c.hasFile) << c.rule;
    // Tilt correction is turned off only where the warning was given.
    EXPECT_EQ(l->EQareaPlot()->pTilt, !c.hasFile) << c.rule;
    if (c.hasFile) {
      // Untilted until the preferences are read again.
      const QPoint at = markerPixel(0, 63.43);
      EXPECT_TRUE(canvastest::colourNear(screen(), at.x(), at.y(), kLower, 2)) << c.rule;
      // resetColors reads the preferences again and turns tilt correction back on. The next paint
      // does not warn again, because warnedUser stays set.
      l->resetColors();
      EXPECT_TRUE(l->EQareaPlot()->pTilt) << c.rule;
      screen();
      runQueued();
      EXPECT_EQ(scripted.messages.size(), 1u) << "never twice in one window";
    }
  }
}

TEST_F(LocalityOnBl9, AHiddenDipoleIsNeverWorkedOut) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  // The marker is not shown; each bedding state below must then cause no work, no warning and no
  // change.
  ASSERT_FALSE(l->pdfshown);
  l->CoordinatePopup()->setCurrentIndex(1);
  for (double strike : {Site::kMissing, std::numeric_limits<double>::quiet_NaN()}) {
    site->site().MeanStr = strike;
    // A missing strike is paired with a missing dip; a NaN strike with a dip of 20.
    site->site().MeanDip = Site::kMissing == strike ? Site::kMissing : 20;
    site->site().isChanged = false;
    screen();
    l->EQareaPlot()->MakePicture();
    runQueued();
    EXPECT_FALSE(l->warnedUser);
    EXPECT_TRUE(l->EQareaPlot()->pTilt);
    EXPECT_FALSE(site->site().isChanged) << "no mean bedding formed";
    EXPECT_EQ(site->site().MeanDip, strike == Site::kMissing ? Site::kMissing : 20);
  }
  EXPECT_TRUE(scripted.messages.empty());
}

// ---- The dipole command, copy, print and save ----

TEST_F(LocalityOnBl9, TheDipoleShowsOnScreenInCopiesPicturesAndPrintsOnlyWhileShown) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  WindowRegistry::instance().bringToFront(l);
  app->EnableMenuItems();
  // With the locality window in front, Copy, Print, Save As and the dipole command are all
  // enabled.
  for (QAction* a :
       {MenuItems::EditCopy(), MenuItems::FilePrint(), MenuItems::FileSaveAs(), MenuItems::PDF()})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save As...");
  EXPECT_EQ(MenuItems::PDF()->text(), "Show Axial Dipole");

  // The print port writes prints into a PDF file; this one is the default between measured prints.
  PdfPrintPort port{toQString(dir / "unused.pdf")};
  setPrintPort(&port);
  const QPoint at = markerPixel(0, 63.43);
  int picture = 0;
  // Every output of the plot in its current state, as images, and the size of a printed page.
  auto outputs = [&] {
    std::vector<QImage> images{screen()};
    app->routeCommand("EditCopy");
    images.push_back(QApplication::clipboard()->image());
    const fs::path file = dir / ("picture" + std::to_string(++picture) + ".png");
    // The runner replaces the modal dialog: a file dialog gets the chosen file and is accepted,
    // and any other dialog is rejected.
    modal.set([&](QDialog& d) {
      auto* f = qobject_cast<QFileDialog*>(&d);
      if (!f) return int(QDialog::Rejected);
      f->selectFile(toQString(file));
      return int(QDialog::Accepted);
    });
    app->routeCommand("fileSaveAs");
    images.push_back(QImage(toQString(file)));
    return images;
  };
  // Prints into a PDF of its own name through a temporary port, restores the default port and
  // returns the file's size.
  auto printedSize = [&](const std::string& name) {
    PdfPrintPort page{toQString(dir / name)};
    setPrintPort(&page);
    EXPECT_TRUE(l->_FilePrint_Action());
    setPrintPort(&port);
    return fs::file_size(dir / name);
  };

  const std::vector<QImage> hidden = outputs();
  const auto hiddenPage = printedSize("hidden.pdf");
  for (const QImage& img : hidden) {
    ASSERT_FALSE(img.isNull());
    EXPECT_FALSE(canvastest::colourNear(img, at.x(), at.y(), kLower, 2));
  }

  app->routeCommand("PDF");
  EXPECT_TRUE(l->pdfshown);
  EXPECT_EQ(MenuItems::PDF()->text(), "Hide Axial Dipole");
  const std::vector<QImage> shown = outputs();
  for (const QImage& img : shown)
    EXPECT_TRUE(canvastest::colourNear(img, at.x(), at.y(), kLower, 2));
  // With the marker shown, the printed page is larger than without it.
  EXPECT_GT(printedSize("shown.pdf"), hiddenPage) << "the page holds the marker too";

  app->routeCommand("PDF");
  EXPECT_FALSE(l->pdfshown);
  EXPECT_EQ(MenuItems::PDF()->text(), "Show Axial Dipole");
  // Shown and hidden again: the first pictures, pixel for pixel.
  const std::vector<QImage> again = outputs();
  // Shown and hidden again, each output matches the first, hidden outputs pixel for pixel.
  for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i], hidden[i]) << i;
  EXPECT_EQ(printedSize("again.pdf"), hiddenPage);
  // Clears the port, so no later code uses the local PdfPrintPort after it is gone.
  setPrintPort(nullptr);
}

// A modal runner that chooses the file in a save dialog.
Modal::Runner choosing(const fs::path& file) {
  // Captures the path by value, so the runner stays valid after the caller's path is gone.
  return [file](QDialog& d) {
    auto* f = qobject_cast<QFileDialog*>(&d);
    if (!f) {
      ADD_FAILURE() << "not a file dialog";
      return int(QDialog::Rejected);
    }
    f->selectFile(toQString(file));
    return int(QDialog::Accepted);
  };
}

// A print port whose printer has the resolution given, and whose print dialog may be cancelled.
class PrinterAt : public PdfPrintPort {
 public:
  PrinterAt(QString file, int dpi) : PdfPrintPort(std::move(file)), dpi_(dpi) {}
  bool pageSetup(QPrinter& printer) override {
    // Records each dialog in the order shown, so a test can see whether the page setup was asked
    // for.
    order += "setup ";
    return PdfPrintPort::pageSetup(printer);
  }
  bool printDialog(QPrinter& printer, QWidget* parent) override {
    order += "print ";
    PdfPrintPort::printDialog(printer, parent);
    // Sets the resolution after the base dialog, so the page is drawn at dpi_.
    printer.setResolution(dpi_);
    // refuse makes the print dialog report a cancel.
    return !refuse;
  }
  bool refuse = false;
  std::string order;  // the dialogs in the order shown

 private:
  int dpi_;
};

struct Drawn {
  // -1 means the plot was never drawn; count says how many times it was.
  std::int64_t standardSize = -1, symbolSize = -1, label = -1, labelSize = -1, dpi = -1;
  int count = 0;
};

// Records the canvas's sizes each time the plot is drawn into a picture or onto a page, then
// lets the window add its dipole.
Drawn& watchDrawing(SiteEQareaWindow* l, Drawn& drawn) {
  EQCanvas* c = l->EQareaPlot();
  // Wraps the canvas's DrawExtra hook: each draw records the canvas sizes and then calls the hook
  // it replaced, which draws the window's dipole. `drawn` is captured by reference.
  auto window = c->eqOn.DrawExtra;
  c->eqOn.DrawExtra = [c, window, &drawn](QPainter& g) {
    drawn = {c->StandardSymbolSize, c->SymbolSize, c->drawLabel,
             c->labelSize,          c->dpi,        drawn.count + 1};
    window(g);
  };
  return drawn;
}

TEST_F(LocalityOnBl9, CopyPrintAndSaveDrawAtTheirOwnSizes) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  // Different sizes for screen, copy and print, so each output shows whose sizes it was drawn
  // with.
  VellPrefs& prefs = site->sitePrefs();
  prefs.PointEQScreenSize = 7;
  prefs.LabelEQScreen = 0;
  prefs.LabelEQSizeScreen = 5;
  prefs.PointEQCopySize = 9.7;
  prefs.LabelEQCopy = 1;
  prefs.LabelEQSizeCopy = 12;
  prefs.PointEQPrintSize = 11.2;
  prefs.LabelEQPrint = 2;
  prefs.LabelEQSizePrint = 10;
  l->resetColors();
  Drawn drawn;
  watchDrawing(l, drawn);
  const EQCanvas& c = *l->EQareaPlot();
  auto expectScreenSizes = [&](const char* after) {
    EXPECT_EQ(c.StandardSymbolSize, 7) << after;
    EXPECT_EQ(c.drawLabel, 0) << after;
    EXPECT_EQ(c.labelSize, 5) << after;
  };

  EXPECT_FALSE(l->_EditCopy_Action()) << "Copy passes on";
  // The copy size 9.7 is cut to 9, and the symbol size is (9 - 1) × 72 / 144 = 4 in integer
  // division.
  EXPECT_EQ(drawn.standardSize, 9) << "the copy size cut to whole pixels";
  EXPECT_EQ(drawn.symbolSize, (9 - 1) * 72 / 144);
  EXPECT_EQ(drawn.label, 1);
  EXPECT_EQ(drawn.labelSize, 12);
  expectScreenSizes("a copy");

  const fs::path saved = dir / "plot.png";
  modal.set(choosing(saved));
  EXPECT_TRUE(l->_fileSaveAs_Action());
  // Save As draws with the screen's sizes at 72 dpi.
  EXPECT_EQ(drawn.standardSize, 7) << "Save As draws what the screen shows";
  EXPECT_EQ(drawn.label, 0);
  EXPECT_EQ(drawn.labelSize, 5);
  EXPECT_EQ(drawn.dpi, 72);

  PrinterAt printer(toQString(dir / "page.pdf"), 300);
  setPrintPort(&printer);
  EXPECT_TRUE(l->_FilePrint_Action());
  EXPECT_EQ(printer.order, "setup print ") << "the first print of the run sets up the page";
  EXPECT_EQ(drawn.dpi, 300) << "a page at the printer's resolution";
  // The print size 11.2 is cut to 11; at 300 dpi the symbol size is (11 - 1) × 300 / 144 = 20 in
  // integer division.
  EXPECT_EQ(drawn.standardSize, 11);
  EXPECT_EQ(drawn.symbolSize, (11 - 1) * 300 / 144);
  EXPECT_EQ(drawn.label, 2);
  EXPECT_EQ(drawn.labelSize, 10);
  // Once copy and print are done, the canvas is back at the screen sizes and 72 dpi.
  expectScreenSizes("a print");
  EXPECT_EQ(c.dpi, 72);
  EXPECT_TRUE(l->_FilePrint_Action());
  EXPECT_EQ(printer.order, "setup print print ") << "the page setup is kept for the run";
  // The printed file begins with the PDF header.
  EXPECT_EQ(testsupport::readFile(dir / "page.pdf").substr(0, 5), "%PDF-");
  setPrintPort(nullptr);
}

TEST_F(LocalityOnBl9, ACancelledPrintLeavesTheCanvasAlone) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  struct Case {
    const char* rule;
    bool refuseSetup, refusePrint;
    bool setupKept;
  } cases[] = {
      {"a cancelled page setup: nothing kept", true, false, false},
      {"a cancelled print dialog: the accepted page setup is kept", false, true, true},
  };
  for (const Case& c : cases) {
    // Clears the stored page settings, so each case starts without an accepted page setup.
    app->PageSettings = QPageLayout();
    PrinterAt printer(toQString(dir / "cancelled.pdf"), 300);
    // setConfirm decides whether the page setup dialog is accepted; refuse decides the print
    // dialog's answer.
    printer.setConfirm(!c.refuseSetup);
    printer.refuse = c.refusePrint;
    setPrintPort(&printer);
    Drawn drawn;
    watchDrawing(l, drawn);
    EQCanvas& canvas = *l->EQareaPlot();
    // Sizes that no preference holds: any switch would show.
    canvas.StandardSymbolSize = 23;
    canvas.drawLabel = 4;
    canvas.labelSize = 17;
    // A cancelled print returns false, draws nothing, leaves the sizes as they were and writes no
    // file.
    EXPECT_FALSE(l->_FilePrint_Action()) << c.rule;
    EXPECT_EQ(drawn.count, 0) << c.rule;
    EXPECT_EQ(canvas.StandardSymbolSize, 23) << c.rule;
    EXPECT_EQ(canvas.drawLabel, 4) << c.rule;
    EXPECT_EQ(canvas.labelSize, 17) << c.rule;
    // The page settings are kept only when the page setup was accepted.
    EXPECT_EQ(app->PageSettings.isValid(), c.setupKept) << c.rule;
    EXPECT_FALSE(fs::exists(dir / "cancelled.pdf")) << c.rule;
    setPrintPort(nullptr);
  }
}

TEST_F(LocalityOnBl9, SaveAsWritesTheChosenFormatOrSaysWhyNot) {
  VELLACOR_REQUIRE_TESTDATA();
  ASSERT_TRUE(l);
  struct Case {
    const char* rule;
    std::string name;     // chosen in the dialog; empty: cancelled
    std::string written;  // the file expected
    std::string start;    // how it begins
  } cases[] = {
      {"a PNG picture", "a.png", "a.png", "\x89PNG"},
      {"an SVG drawing by its suffix", "b.svg", "b.svg", "<?xml"},
      {"a one-page PDF by its suffix", "c.pdf", "c.pdf", "%PDF-"},
      {"a name without suffix becomes a PNG picture", "d", "d.png", "\x89PNG"},
  };
  for (const Case& c : cases) {
    modal.set(choosing(dir / c.name));
    EXPECT_TRUE(l->_fileSaveAs_Action()) << c.rule;
    EXPECT_EQ(testsupport::readFile(dir / c.written).substr(0, c.start.size()), c.start) << c.rule;
  }
  EXPECT_TRUE(scripted.messages.empty());

  // A rejected dialog makes Save As return false.
  modal.set([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_FALSE(l->_fileSaveAs_Action()) << "a cancel writes nothing";

  // A folder that does not exist makes the write fail, with a message naming the file and then
  // giving the reason.
  modal.set(choosing(dir / "no such folder" / "e.png"));
  EXPECT_FALSE(l->_fileSaveAs_Action());
  ASSERT_EQ(scripted.messages.size(), 1u);
  EXPECT_EQ(scripted.messages[0].rfind("Could not write e.png: ", 0), 0u) << scripted.messages[0];
  EXPECT_GT(scripted.messages[0].size(), std::string("Could not write e.png: ").size())
      << "the reason follows";
}

}  // namespace
