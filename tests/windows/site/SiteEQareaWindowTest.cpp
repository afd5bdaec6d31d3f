// The locality equal-area window: opened from its site window on copies of real and of small
// hand-made sites, its levels and the specimens plotted at each, its place in the site
// window's close rule, its layout, the point controls over the points (placing, colours,
// sizes, clicks and hovering), and the stepping and animation through the levels.

#include "windows/site/SiteWindowTestSupport.h"

#include "canvas/CanvasScrollBar.h"
#include "canvas/CanvasTestSupport.h"
#include "canvas/EQCanvas.h"
#include "core/Sample.h"
#include "formats/JraFile.h"
#include "plot/LevelPlot.h"
#include "windows/site/LabSiteFiles.h"
#include "windows/site/SiteEQareaPlotPoint.h"
#include "windows/site/SiteEQareaWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <utility>

using namespace sitetest;
using FixedColumns::leftAlign;
using FixedColumns::rightAlign;

namespace {

const QColor kRed(255, 0, 0), kBlack(0, 0, 0);

struct StepRow {
  std::string id;
  double dec = 0;
  double inc = 0;
};
using Specimen = std::pair<std::string, std::vector<StepRow>>;

std::string oneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// A CIT step line with the same direction in every frame.
std::string citStep(const StepRow& s) {
  const std::string dec = rightAlign(oneDecimal(s.dec), 6);
  const std::string inc = rightAlign(oneDecimal(s.inc), 6);
  return leftAlign(s.id, 6) + dec + inc + dec + inc + " 1.00E-04" + "   1.0" + dec + inc;
}

QColor textColour(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

// Where a control lies in the window's content area.
QPoint inWindow(const QWidget* control, const SiteEQareaWindow& w) {
  return control->mapTo(w.centralWidget(), QPoint(0, 0));
}

class LocalityWindow : public SiteWindowTest {
 protected:
  SiteWindow* openCopy(const std::string& site, const std::string& samFile) {
    const fs::path folder = copyTestSite(site);
    SiteWindow* w = open(folder / samFile);
    scripted.messages.clear();
    return w;
  }

  // A CIT site of hand-made specimens in the test's folder, its mean bedding given.
  SiteWindow* handMadeSite(const std::vector<Specimen>& specimens) {
    std::vector<std::string> sam{"CIT", "Hand made", " 44.2 238.7  15.5             32.3  24.3"};
    for (const auto& [name, steps] : specimens) {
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
    EXPECT_TRUE(site->OpenLocalityEQareaWindow());
    auto* l = qobject_cast<SiteEQareaWindow*>(site->myLocalityEQWindow.data());
    if (l) l->Timer1()->stop();
    return l;
  }

  // n specimens measured at NRM and AF 10 in turn, the first `deeper` of them also at AF 20
  // and AF 30: four levels of n, n, deeper and deeper points.
  SiteWindow* siteOfLevels(int n, int deeper) {
    std::vector<Specimen> specimens;
    for (int i = 1; i <= n; ++i) {
      std::vector<StepRow> steps{{"NRM", 10.0 * i, 30}, {"AF 10", 10.0 * i, 20}};
      if (i <= deeper) {
        steps.push_back({"AF 20", 10.0 * i, 10});
        steps.push_back({"AF 30", 10.0 * i, -10});
      }
      specimens.push_back({"S" + std::to_string(i), steps});
    }
    return handMadeSite(specimens);
  }

  static std::size_t controlsShown(const SiteEQareaWindow& w) { return w.pointControls.size() - 1; }

  // Runs what closing left for later; true when the window is gone.
  template <class W>
  static bool goneNow(const QPointer<W>& w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }

  static void enter(SiteEQareaPlotPoint* p) {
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
    for (std::size_t i = 1; i < w.pointControls.size(); ++i) {
      SiteEQareaPlotPoint* p = w.pointControls[i].data();
      ASSERT_TRUE(p) << i;
      const int half = (p->width() - 1) / 2;
      const QPoint pixel(int(c.XS(c.xd_Data[i])), int(c.YS(c.yd_Data[i])));
      EXPECT_EQ(inWindow(p, w), pixel + c.pos() - QPoint(half, half)) << i;
      EXPECT_EQ(p->ColorVisible, c.lowerHemData[i] ? c.ColorLHVis : c.ColorUHVis) << i;
      EXPECT_EQ(p->ColorSelected, c.lowerHemData[i] ? c.ColorLHSelect : c.ColorUHSelect) << i;
    }
  }

  canvastest::CanvasPrompter canvasPrompter;
};

// ---- Opening on real sites ----

TEST_F(LocalityWindow, AnAlternatingFieldSiteShowsEverySpecimenAtEachLevel) {
  VELLACOR_REQUIRE_TESTDATA();
  SiteWindow* site = openCopy("bl9-1", "bl9-1.sam");
  SiteEQareaWindow* l = localityOf(site);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->title(), "bl9-1.sam Locality Equal Area Plot");
  EXPECT_EQ(l->mySiteWindow(), site);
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
    EXPECT_EQ(l->NumberPtsText()->text(), "9 of 9samples plotted");
    EXPECT_EQ(l->EQareaPlot()->ViewLine, "Geographic coordinates");
    // One point per specimen, in the site list's order, named after it.
    for (int i = 1; i <= 9; ++i) {
      const QString name = QString::fromStdString(site->site().rows[i - 1].name);
      EXPECT_EQ(l->pointControls[i]->SumText, name) << i;
      EXPECT_EQ(l->EQareaPlot()->pointLabel[i], name) << i;
      EXPECT_EQ(l->EQareaPlot()->pt_vis[i], 1) << i;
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
  ASSERT_EQ(l->LevelPopupMenu()->count(), 27);
  EXPECT_EQ(l->LevelPopupMenu()->itemText(0), "NRM   ");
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
  ASSERT_EQ(l->LevelPopupMenu()->count(), 1);
  ASSERT_EQ(controlsShown(*l), 2u);
  EXPECT_EQ(l->pointControls[1]->SumText, "G1");
  EXPECT_EQ(l->pointControls[2]->SumText, "G2");
  EXPECT_EQ(l->NumberPtsText()->text(), "2 of 2samples plotted");
}

TEST_F(LocalityWindow, AJraSitePlotsTheDirectionsItsListWindowShows) {
  // The specimens are read with the site's declination, as the sample list reads them.
  using namespace labsite;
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

  Sample listed;
  listed.magdec = 10;
  ASSERT_TRUE(JraFile::loadMultiJRA(listed, site->site().siteFile, "S1", theIoPorts()));
  Sample plain;
  ASSERT_TRUE(JraFile::loadMultiJRA(plain, site->site().siteFile, "S1", theIoPorts()));
  for (int row = 0; row < 2; ++row) {
    l->LevelPopupMenu()->setCurrentIndex(row);
    const demagStep& s = *listed.measure[row + 1];
    const LevelPlot::Position p = LevelPlot::positionOf({s.geoDec, s.geoInc});
    EXPECT_NEAR(l->EQareaPlot()->xd_Data[1], p.x, 1e-9) << row;
    EXPECT_NEAR(l->EQareaPlot()->yd_Data[1], p.y, 1e-9) << row;
    const demagStep& u = *plain.measure[row + 1];
    const LevelPlot::Position without = LevelPlot::positionOf({u.geoDec, u.geoInc});
    EXPECT_GT(std::abs(l->EQareaPlot()->xd_Data[1] - without.x) +
                  std::abs(l->EQareaPlot()->yd_Data[1] - without.y),
              1e-3)
        << "the declination turns the directions";
  }
}

TEST_F(LocalityWindow, AMissingSpecimenIsSkippedButCounted) {
  SiteWindow* site = siteOfLevels(3, 3);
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
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::WindowLocalityEqualArea()->isEnabled());
  app->routeCommand("WindowLocalityEqualArea");
  QPointer<SiteEQareaWindow> l = qobject_cast<SiteEQareaWindow*>(site->myLocalityEQWindow.data());
  ASSERT_TRUE(l);
  l->Timer1()->stop();
  l->LevelPopupMenu()->setCurrentIndex(2);
  l->CoordinatePopup()->setCurrentIndex(2);
  // The specimens change meanwhile: the window shows what it read when it opened.
  fs::remove(dir / "S1");

  WindowRegistry::instance().bringToFront(site);
  app->routeCommand("WindowLocalityEqualArea");
  EXPECT_EQ(site->myLocalityEQWindow.data(), l.data());
  // A specimen window of the site passes the command to its site window in the same way.
  auto* specimen = new SpecimenWindowFake(site);
  specimen->AddMenuHandler("WindowLocalityEqualArea", [specimen] {
    return static_cast<SiteWindow*>(specimen->mySiteWindow())->OpenLocalityEQareaWindow();
  });
  WindowRegistry::instance().bringToFront(specimen);
  app->routeCommand("WindowLocalityEqualArea");
  EXPECT_EQ(site->myLocalityEQWindow.data(), l.data());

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
  EXPECT_FALSE(site->close());
  EXPECT_FALSE(gone(site));
  EXPECT_TRUE(site->isHidden());

  // Window > Locality List in the locality window shows the site window again.
  WindowRegistry::instance().bringToFront(l);
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::WindowLocalityList()->isEnabled());
  app->routeCommand("WindowLocalityList");
  EXPECT_FALSE(site->isHidden());

  EXPECT_TRUE(l->close());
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
  first->PlayButton_Action();
  ASSERT_TRUE(first->close());
  ASSERT_TRUE(goneNow(first));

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
  EXPECT_EQ(l->NumberPtsText()->text(), "0 of 0 plotted");
  // Ticks of a running animation select nothing and fail nowhere.
  l->PlayButton_Action();
  l->Timer1_Action();
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), -1);
}

// ---- Layout ----

TEST_F(LocalityWindow, TheControlsFollowTheirEdgesAsTheWindowGrows) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(3, 3));
  ASSERT_TRUE(l);
  ASSERT_EQ(l->centralWidget()->size(), QSize(477, 378));
  const QRect plot = l->EQareaPlot()->geometry(), vBar = l->vertScrollBar()->geometry(),
              hBar = l->horScrollBar()->geometry(), id = l->IDtext()->geometry();
  const QWidget* fixed[] = {l->LevelPopupMenu(), l->CoordinatePopup(), l->NumberPtsText(),
                            l->PlayButton()};
  std::vector<QRect> before;
  for (const QWidget* w : fixed) before.push_back(w->geometry());

  l->resize(l->size() + QSize(100, 50));
  ASSERT_EQ(l->centralWidget()->size(), QSize(577, 428));
  EXPECT_EQ(l->EQareaPlot()->geometry(), QRect(plot.topLeft(), QSize(562, 366)));
  EXPECT_EQ(l->vertScrollBar()->geometry(),
            QRect(vBar.x() + 100, vBar.y(), vBar.width(), vBar.height() + 50));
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
  ASSERT_EQ(l->EQareaPlot()->pos(), QPoint(0, 44));
  // A point whose plot position falls on pixel column 100 and row 80 of the canvas.
  c.xd_Data[1] = (100 - double(c.x_bottom)) / c.scale + c.x_Min;
  c.yd_Data[1] = (double(c.y_bottom) - 80) / c.scale + c.y_Min;
  ASSERT_EQ(c.XS(c.xd_Data[1]), 100);
  ASSERT_EQ(c.YS(c.yd_Data[1]), 80);
  l->EQareaPlot_Resize();
  EXPECT_EQ(inWindow(l->pointControls[1], *l), QPoint(97, 121));
  EXPECT_EQ(l->pointControls[1]->size(), QSize(7, 7));
}

TEST_F(LocalityWindow, ControlsWearTheColoursOfTheirPointsHemisphereInEveryFrame) {
  // S1 points down in every frame, S2 up; the core frame of these files is the same.
  SiteWindow* site = handMadeSite({{"S1", {{"NRM", 40, 30}}}, {"S2", {{"NRM", 200, -30}}}});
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
    prefs.PointEQScreenSize = c.size;
    l->resetColors();
    EXPECT_EQ(l->EQareaPlot()->StandardSymbolSize, c.pixels) << c.rule;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(l->pointControls[i]->size(), QSize(c.pixels, c.pixels)) << c.rule;
      EXPECT_EQ(inWindow(l->pointControls[i], *l), at7[i - 1] + c.shift) << c.rule;
    }
  }
  // A fractional size never equals the canvas's whole one: every call places the controls
  // again.
  prefs.PointEQScreenSize = 7.5;
  l->resetColors();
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
  SiteEQareaWindow* l = localityOf(siteOfLevels(10, 6));
  ASSERT_TRUE(l);
  QComboBox* levels = l->LevelPopupMenu();
  ASSERT_EQ(controlsShown(*l), 10u);
  std::vector<QPointer<SiteEQareaPlotPoint>> ten(l->pointControls.begin(), l->pointControls.end());
  levels->setCurrentIndex(2);
  EXPECT_EQ(controlsShown(*l), 6u);
  EXPECT_EQ(l->NumberPtsText()->text(), "6 of 10samples plotted");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(l->pointControls[i].data(), ten[i].data()) << "kept";
  for (int i = 7; i <= 10; ++i) EXPECT_TRUE(ten[i].isNull()) << i << " closed";

  levels->setCurrentIndex(1);
  ASSERT_EQ(controlsShown(*l), 10u);
  for (int i = 7; i <= 10; ++i) {
    ASSERT_TRUE(l->pointControls[i]) << i;
    EXPECT_EQ(l->pointControls[i]->index(), i) << "a new control reports its position";
    EXPECT_EQ(l->PlotPointHere(i), l->pointControls[i].data());
  }
  expectControlsOnTheirPoints(*l);

  // While the animation runs no control is made or closed.
  l->PlayButton_Action();
  levels->setCurrentIndex(3);
  EXPECT_EQ(controlsShown(*l), 10u);
  EXPECT_EQ(l->NumberPtsText()->text(), "6 of 10samples plotted");
  EXPECT_EQ(l->EQareaPlot()->xd_Data.size(), 7u) << "the canvas follows the level";
  levels->setCurrentIndex(0);
  EXPECT_EQ(controlsShown(*l), 10u);
}

TEST_F(LocalityWindow, WithNoLevelSelectedNothingChanges) {
  SiteEQareaWindow* l = localityOf(siteOfLevels(3, 1));
  ASSERT_TRUE(l);
  const std::vector<double> x = l->EQareaPlot()->xd_Data;
  const QString count = l->NumberPtsText()->text();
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

  enter(p);
  EXPECT_EQ(l->IDtext()->text(), "S2");
  EXPECT_EQ(textColour(l->IDtext()), kBlack) << "a shown point is named in black";

  QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(l->EQareaPlot()->pt_vis[2], 2);
  EXPECT_EQ(p->SelectState, 2);
  EXPECT_TRUE(p->visibleFlag());
  EXPECT_EQ(textColour(l->IDtext()), kRed) << "the read-out turns red with the selection";
  leave(p);
  EXPECT_EQ(l->IDtext()->text(), "");
  EXPECT_EQ(textColour(l->IDtext()), kBlack);
  enter(p);
  EXPECT_EQ(textColour(l->IDtext()), kRed) << "a selected point is named in red";
  EXPECT_EQ(l->IDtext()->text(), "S2");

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
  EXPECT_EQ(inWindow(t, *l), SiteEQareaWindow::kPointTemplatePlace);
  enter(l->pointControls[1]);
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
  canvastest::ManualClock clock;
  SiteEQareaWindow* l = localityOf(siteOfLevels(2, 2));
  ASSERT_TRUE(l);
  clock.now = 5000;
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
  SiteEQareaWindow* l = localityOf(siteOfLevels(3, 2));
  ASSERT_TRUE(l);
  QComboBox* levels = l->LevelPopupMenu();
  ASSERT_EQ(levels->count(), 4);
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
  EXPECT_EQ(l->PlayButton()->icon().cacheKey(), l->pauseIcon().cacheKey());
  for (std::size_t i = 1; i < l->pointControls.size(); ++i)
    EXPECT_FALSE(l->pointControls[i]->visibleFlag()) << i;

  // Resized while playing: the hidden controls stay where they were.
  std::vector<QPoint> before;
  for (std::size_t i = 1; i < l->pointControls.size(); ++i)
    before.push_back(inWindow(l->pointControls[i], *l));
  l->resize(l->size() + QSize(120, 80));
  for (std::size_t i = 1; i < l->pointControls.size(); ++i)
    EXPECT_EQ(inWindow(l->pointControls[i], *l), before[i - 1]) << i;
  l->Timer1_Action();
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), 1);
  // The labels follow each level while the controls wait.
  EXPECT_EQ(l->EQareaPlot()->pointLabel[1], "S1");

  l->PlayButton_Action();
  EXPECT_FALSE(l->playing);
  EXPECT_EQ(l->PlayButton()->icon().cacheKey(), l->playIcon().cacheKey());
  for (std::size_t i = 1; i < l->pointControls.size(); ++i)
    EXPECT_TRUE(l->pointControls[i]->visibleFlag()) << i;
  EXPECT_EQ(l->LevelPopupMenu()->currentIndex(), 1) << "the level on show is plotted again";
  expectControlsOnTheirPoints(*l);
}

}  // namespace
