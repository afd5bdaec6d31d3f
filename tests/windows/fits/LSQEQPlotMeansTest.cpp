// The fit equal-area window's statistics: the means switched on and off with the panel
// following them, the panel's lines, the overlays drawn over the fits (means, deviation,
// dipole, attached means lists), the menus, copy, save, print and the reversal test.

#include "windows/fits/FitListTestSupport.h"

#include "app/PrintPort.h"
#include "app/QtColors.h"
#include "app/WindowLookups.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/CanvasTestSupport.h"
#include "canvas/DoubleClickPlacard.h"
#include "canvas/EQCanvas.h"
#include "dialogs/StatisticsTextWindow.h"
#include "plot/FitPlotPage.h"
#include "stats/Bingham.h"
#include "support/EvenAdvances.h"
#include "windows/fits/LSQStratHooks.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"
#include "windows/fits/PlottingMeansList.h"
#include "windows/means/RevTestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using namespace fittest;
using namespace shelltest;

namespace {

// Drives the fit list's equal-area plot through its statistics commands, pop-ups and routed menu
// commands, then checks widget geometry, label text, the computed means and the colours of painted
// pixels. SetUp gives the selected, dipole and plot colours distinct values, so a colour found in
// an image tells which overlay drew it. Fits made by fitOf are written to a list file by listOf,
// selected with changeState and a closing tellOthersDone, and shown by plotOf. pixelOf maps a
// direction to the pixel the canvas uses for it; screen grabs the painted widget, and MakePicture
// gives the image that copy and save use. modal.set answers each modal dialog with a callback
// whose return is the dialog's result, so a test sees what was shown without blocking.
const QColor kUHSel(0, 0, 230), kLHSel(0, 200, 0), kPDFuh(230, 120, 0), kPDFlh(150, 0, 150);
const QColor kListUpper(0, 180, 180), kListLower(200, 200, 0);

// Builds one fit with a fixed id, step range and MAD; the two pairs of angles are its direction in
// geographic and tilt-corrected frames, so a test can tell which frame a mean was taken from.
LSQStep fitOf(const std::string& sample, const std::string& type, double dec, double inc,
              double sdec, double sinc) {
  LSQStep f;
  f.sample = sample;
  f.FitType = type;
  f.FitID = "A1 ";
  f.geoDec = dec;
  f.geoInc = inc;
  f.strDec = sdec;
  f.strInc = sinc;
  f.Steps = "A-C";
  f.numSteps = 3;
  f.MAD = 1.5;
  // Only fits of type "P" and "C" get start and end angles in each frame; lines keep the defaults.
  if (type == "P" || type == "C") {
    f.geoPhiStart = -60;
    f.geoPhiEnd = 80;
    f.strPhiStart = -55;
    f.strPhiEnd = 85;
  }
  // rebuildText fills f.text, the line listOf writes to the list file, so it must come after every
  // field set above.
  f.rebuildText();
  return f;
}

// Two lines and a plane of one polarity, a reversed line.
std::vector<LSQStep> siteFits() {
  // Each fit's two frames differ by a few degrees, so a frame switch moves every mean. S4's
  // declination and inclination lie roughly opposite those of S1 and S2 in both frames.
  return {fitOf("S1", "L", 20, 45, 26, 38), fitOf("S2", "L", 32, 52, 40, 47),
          fitOf("S3", "P", 290, 20, 296, 26), fitOf("S4", "L", 205, -41, 212, -35)};
}

// A means list of the test's own: the rows it is told, all selected.
class FakeMeansList : public PlottingMeansList {
 public:
  // The rows selectedMeans hands back, in order; a test fills them before attaching the list to a
  // plot.
  std::vector<SelectedMean> means;
  // Counts calls to selectedMeans; it is mutable because that override is const.
  mutable int asked = 0;
  // Returns a copy of means each time, so a change to the vector shows at the plot's next paint.
  std::vector<SelectedMean> selectedMeans() const override {
    ++asked;
    return means;
  }
};

// The same direction and a95 go into both frames, so the mean is drawn at one place whichever
// frame the plot shows. The style colours are the list colours, which differ from the fit and
// dipole colours, so pixel checks can tell a list's mean apart.
SelectedMean listed(double dec, double inc, double a95, const std::string& type = "Fisher",
                    int symbol = 1) {
  SelectedMean s;
  s.mean.GeoDeclination = s.mean.StrDeclination = dec;
  s.mean.GeoInclination = s.mean.StrInclination = inc;
  s.mean.Geo_a95 = s.mean.Geo_a95_2 = s.mean.Str_a95 = s.mean.Str_a95_2 = a95;
  s.mean.type = type;
  s.mean.localityAbbrev = "LOC";
  s.style.symbol = symbol;
  s.style.upper = RGBColor(kListUpper.red(), kListUpper.green(), kListUpper.blue());
  s.style.lower = RGBColor(kListLower.red(), kListLower.green(), kListLower.blue());
  return s;
}

// A print port whose dialogs are cancelled.
class CancellingPrintPort : public PrintPort {
 public:
  // Returning false from either dialog is how the port reports a cancelled print.
  bool pageSetup(QPrinter&) override { return false; }
  bool printDialog(QPrinter&, QWidget*) override { return false; }
};

// Narrows each channel to std::uint8_t for the RGBColor fields of the preferences.
RGBColor rgb(const QColor& c) {
  return RGBColor(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

class LSQEQPlotMeansTest : public FitListTest {
 protected:
  void SetUp() override {
    FitListTest::SetUp();
    // Runs before any plot is built, so every window the tests open is made after it.
    LSQ_EQ_Plot_Window::install();
    VellPrefs& p = *Utilities::globalPrefs;
    p.UHSelColor = rgb(kUHSel);
    p.LHSelColor = rgb(kLHSel);
    p.PDFuhcolor = rgb(kPDFuh);
    p.PDFlhcolor = rgb(kPDFlh);
    // The dipole is drawn without tilt correction unless a test turns this back on, as the bedding
    // test does.
    p.PDFtilt = false;
    p.PDFsymbol = 0;  // a filled square: its centre is in the marker's colour
    // The plot's screen symbol size; the page test expects StandardSymbolSize to be 7 again after
    // printing.
    p.PointEQScreenSize = 7;
  }
  void TearDown() override {
    // Clears the print port and both maker hooks, so a port or maker set by one test cannot reach
    // the next.
    setPrintPort(nullptr);
    LSQEQPlotHooks::setMaker({});
    LSQStratHooks::setMaker({});
    FitListTest::TearDown();
  }

  // A list of the fits; without a site window it stands in a folder of its own, where no
  // site file can be found for it.
  LSQListWindow* listOf(const std::vector<LSQStep>& fits, const std::string& name = "SITE.LSQ",
                        SiteWindow* site = nullptr) {
    std::vector<std::string> lines;
    for (const LSQStep& f : fits) lines.push_back(f.text);
    fs::path folder = dir.path();
    if (!site) {
      // Each list without a site gets a fresh folder, alone1, alone2 and so on, counted by
      // folders, so no two lists share one and none sits beside a site file.
      folder = dir / ("alone" + std::to_string(++folders));
      fs::create_directories(folder);
    }
    // writeFits writes the lines under name in folder; openList opens that file, attached to site
    // when one is given.
    return openList(writeFits(lines, name, folder), site);
  }

  LSQ_EQ_Plot_Window* plotOf(LSQListWindow* list) {
    // Opens the plot from the list; qobject_cast below yields null if no plot of this type came
    // up, which callers check with ASSERT_TRUE.
    EXPECT_TRUE(list->openLSQEQareaWindow());
    auto* p = qobject_cast<LSQ_EQ_Plot_Window*>(list->LSQEQareaWind.data());
    // The plot's Timer1 is stopped as soon as the window exists, before any test step runs.
    if (p) p->Timer1()->stop();
    return p;
  }

  // A plot of the site's fits, every fit selected.
  LSQ_EQ_Plot_Window* selectedPlot(const std::string& name = "SITE.LSQ",
                                   SiteWindow* site = nullptr) {
    list = listOf(siteFits(), name, site);
    // State 2 selects a fit; with false as the last argument the changes join one run, and
    // tellOthersDone ends that run so the plot recomputes from the final selection.
    for (long long k = 1; k <= list->numLSQ(); ++k) list->changeState(k, 2, false);
    list->tellOthersDone();
    return plotOf(list);
  }

  // A site window at the latitude given.
  SiteWindow* siteAt(double latitude, double longitude = 240) {
    // The site file is written empty; latitude and longitude are then set in memory, and other
    // tests set them to Site::kMissing the same way.
    SiteWindow* s = openSite(writeSite("SITE.SAM", {}));
    s->site().latitude = latitude;
    s->site().longitude = longitude;
    return s;
  }

  // Geometry in the central widget's coordinates, so tops can be compared with the 38 pixels the
  // plot starts at and with the panel's own top.
  static QRect placeOf(const QWidget* w, const LSQ_EQ_Plot_Window& plot) {
    return QRect(w->mapTo(plot.centralWidget(), QPoint(0, 0)), w->size());
  }
  static QPoint pixelOf(const LSQ_EQ_Plot_Window& plot, double dec, double inc) {
    const EQCanvas& c = *plot.EQareaPlot();
    // X and Y go through the canvas's XS and YS after decinc2EQx and decinc2EQY, Y negated, giving
    // the pixel the canvas itself uses for that direction.
    return {int(c.XS(EQCanvas::decinc2EQx(dec, inc))), int(c.YS(-EQCanvas::decinc2EQY(dec, inc)))};
  }
  static QImage screen(const LSQ_EQ_Plot_Window& plot) {
    // grab paints the widget as the screen would, so each call shows the plot's current state.
    return plot.EQareaPlot()->grab().toImage();
  }
  void menus(LSQ_EQ_Plot_Window* plot) {
    // EnableMenuItems sets enabled and checked states from the front window, so the window must
    // come to the front first.
    WindowRegistry::instance().bringToFront(plot);
    app->EnableMenuItems();
  }

  // A QPointer, so a list closed during a test reads as null rather than dangling.
  QPointer<LSQListWindow> list;
  // Advanced by hand in the double-click test, so click timing does not depend on real time.
  canvastest::ManualClock clock;
  // Numbers the folders made by listOf and the list names in the ordering test.
  int folders = 0;
};

// ---- Switching the statistics; the panel ----

TEST_F(LSQEQPlotMeansTest, ThePanelOpensWithTheFirstStatisticAndClosesWithTheLast) {
  QPointer<LSQ_EQ_Plot_Window> plot = selectedPlot();
  ASSERT_TRUE(plot);
  struct Step {
    const char* rule;
    bool (LSQ_EQ_Plot_Window::*command)();
    int top;
    bool open;
  } steps[] = {
      {"Fisher on with the panel closed opens it: one block",
       &LSQ_EQ_Plot_Window::_StatisticsFisher_Action, 73, true},
      {"Bingham on: two blocks", &LSQ_EQ_Plot_Window::_StatisticsBingham_Action, 108, true},
      {"Fisher off: Bingham's block alone", &LSQ_EQ_Plot_Window::_StatisticsFisher_Action, 73,
       true},
      {"the last off closes the panel", &LSQ_EQ_Plot_Window::_StatisticsBingham_Action, 38, false},
  };
  // Each command toggles one statistic. The plot's top moves down 35 per shown block from 38, so
  // one block gives 38+35=73 and two give 38+70=108, while the bottom stays at 362 and the height
  // shrinks from 325 to 290 or 255.
  for (const Step& s : steps) {
    EXPECT_TRUE(((*plot).*s.command)()) << s.rule;
    const QRect p = placeOf(plot->EQareaPlot(), *plot);
    EXPECT_EQ(p.top(), s.top) << s.rule;
    EXPECT_EQ(p.bottom(), 38 + 325 - 1) << s.rule << ": the plot keeps its bottom";
    EXPECT_EQ(plot->StatTriangle()->isChecked(), s.open) << s.rule;
    EXPECT_EQ(plot->StatTriangle()->isEnabled(), s.open) << s.rule;
    // The vertical scroll bar stays 16 pixels shorter than the plot at every height.
    EXPECT_EQ(placeOf(plot->VertScrollBar(), *plot).height(), p.height() - 16) << s.rule;
  }
  // Switching a statistic off also drops its mean, so both are null after the last step.
  EXPECT_FALSE(plot->fishMean);
  EXPECT_FALSE(plot->bingMean);
  // With no block shown, the plot is back at its full 422 by 325 rectangle at 38.
  EXPECT_EQ(placeOf(plot->EQareaPlot(), *plot), QRect(0, 38, 422, 325));
}

TEST_F(LSQEQPlotMeansTest, TheBlocksStackInTheFixedOrderWithoutGaps) {
  struct Case {
    const char* rule;
    bool fisher, bingham, watson;
    int height;
    // Tops below the panel's top: pop-up and line of each shown statistic (-1 not shown).
    int fishMenu, fishText, bingMenu, bingText, watMenu, watText;
  } cases[] = {
      {"Bingham alone stands at the top", false, true, false, 35, -1, -1, 0, 20, -1, -1},
      {"Fisher's line 4 below its pop-up", true, false, false, 35, 0, 24, -1, -1, -1, -1},
      {"Fisher and non-parametric: no gap for Bingham", true, false, true, 70, 0, 24, -1, -1, 35,
       55},
      {"all three", true, true, true, 105, 0, 24, 35, 55, 70, 90},
  };
  // A plot with no list behind it: only the panel layout is under test.
  for (const Case& c : cases) {
    QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
    if (c.fisher) plot->_StatisticsFisher_Action();
    if (c.bingham) plot->_StatisticsBingham_Action();
    if (c.watson) plot->_StatisticsWatson_Action();
    const int panelTop = placeOf(plot->StatTextPlacard(), *plot).top();
    EXPECT_EQ(plot->StatTextPlacard()->height(), c.height) << c.rule;
    // The plot sits right below the panel: 35 per block, e.g. all three give 38+105=143.
    EXPECT_EQ(placeOf(plot->EQareaPlot(), *plot).top(), 38 + c.height) << c.rule;
    const struct {
      QWidget* w;
      int top;
    } rows[] = {{plot->FisherStatMenu(), c.fishMenu}, {plot->FishStatText(), c.fishText},
                {plot->BingStatMenu(), c.bingMenu},   {plot->BingStatText(), c.bingText},
                {plot->WatStatMenu(), c.watMenu},     {plot->WatStatText(), c.watText}};
    for (const auto& r : rows) {
      const std::string name = r.w->objectName().toStdString();
      // A hidden row has top -1 in the table; each shown row's offset is taken from the panel's
      // top.
      EXPECT_EQ(r.w->isVisible(), r.top >= 0) << c.rule << " " << name;
      if (r.top >= 0) {
        EXPECT_EQ(placeOf(r.w, *plot).top() - panelTop, r.top) << c.rule << name;
      }
    }
    // Closed at the end of each case, so the next case starts from a new window.
    plot->close();
  }
}

// Two mouse-ups close in time and place anywhere on the statistics panel open the report:
// on the lines too, which lie over the panel and take the clicks there.
TEST_F(LSQEQPlotMeansTest, ADoubleClickOnThePanelOrItsLinesOpensTheReport) {
  QPointer<LSQ_EQ_Plot_Window> plot = selectedPlot();
  ASSERT_TRUE(plot);
  plot->_StatisticsFisher_Action();
  plot->_StatisticsBingham_Action();
  plot->_StatisticsWatson_Action();
  int reports = 0;
  // Counts only statistics reports and rejects every dialog, so no report window stays open
  // between clicks.
  modal.set([&](QDialog& d) {
    if (qobject_cast<StatisticsTextWindow*>(&d)) ++reports;
    return int(QDialog::Rejected);
  });
  QWidget* panel = plot->StatTextPlacard();
  struct Case {
    const char* where;
    QWidget* clicked;
    QPoint at;
  } cases[] = {
      {"the Fisher line", plot->FishStatText(), QPoint(30, 8)},
      {"the Bingham line", plot->BingStatText(), QPoint(30, 8)},
      {"the non-parametric line", plot->WatStatText(), QPoint(30, 8)},
      {"the panel beside the pop-ups", panel, QPoint(panel->width() - 10, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ASSERT_TRUE(c.clicked->isVisible());
    // What the user clicks there is this control.
    const QPoint inWindow = c.clicked->mapTo(plot->centralWidget(), c.at);
    // childAt checks that this control, not something beneath it, takes a click at that point.
    EXPECT_EQ(plot->centralWidget()->childAt(inWindow), c.clicked);
    // A single click opens nothing; its pair does.
    clock.now += plot->StatTextPlacard()->DoubleClickTime + 1;
    const int before = reports;
    QTest::mouseClick(c.clicked, Qt::LeftButton, {}, c.at);
    EXPECT_EQ(reports, before);
    // The second click lands 2 and 1 pixels off the first with the clock unmoved, close enough in
    // time and place to count as a double click.
    QTest::mouseClick(c.clicked, Qt::LeftButton, {}, c.at + QPoint(2, 1));
    EXPECT_EQ(reports, before + 1);
  }
  plot->close();
}

TEST_F(LSQEQPlotMeansTest, TheLinesShowTheFrameOfThePopUpWithoutRecomputing) {
  QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
  plot->_StatisticsFisher_Action();
  plot->_StatisticsBingham_Action();
  auto fisher = std::make_shared<meanDirection>();
  fisher->GeoDeclination = 5.26;
  fisher->GeoInclination = -32.14;
  fisher->Geo_a95 = 3.71;
  fisher->nUsed = 12;
  fisher->StrDeclination = 10;
  fisher->StrInclination = 20;
  fisher->Str_a95 = 2;
  auto bingham = std::make_shared<meanDirection>();
  bingham->StrDeclination = 200;
  bingham->StrInclination = 45;
  bingham->Str_a95 = 4.2;
  bingham->Str_a95_2 = 7.5;
  bingham->nUsed = 8;
  plot->fishMean = fisher;
  plot->bingMean = bingham;
  // StatisticText only formats the means already held; nothing is recomputed from fits, as no list
  // is attached.
  plot->StatisticText();
  // Values are rounded to one decimal: 5.26 shows as 5.3, -32.14 as -32.1 and 3.71 as 3.7.
  EXPECT_EQ(plot->FishStatText()->text(),
            "Fisher mean geog. decl.: 5.3, incl.: -32.1 a95 3.7, N: 12");

  // A change of frame rewrites both lines from the other fields; the means stay the objects
  // they were.
  plot->PopupMenu2()->setCurrentIndex(1);
  EXPECT_EQ(plot->fishMean, fisher);
  EXPECT_EQ(plot->bingMean, bingham);
  // The inclination is padded to a fixed width, so 20.0 shows with a leading space where -32.1
  // carried its sign.
  EXPECT_EQ(plot->FishStatText()->text(),
            "Fisher mean strat. decl.: 10.0, incl.:  20.0 a95 2.0, N: 12");
  // Bingham's line gives both a95 values, Str_a95 then Str_a95_2.
  EXPECT_EQ(plot->BingStatText()->text(),
            "Binghm mean strat. decl.: 200.0, incl.:  45.0 a95s 4.2, 7.5, N: 8");

  // N as it is: a plane counts one half in a combined mean; none at all is no mean.
  fisher->nUsed = 4.5;
  plot->StatisticText();
  EXPECT_EQ(plot->FishStatText()->text(),
            "Fisher mean strat. decl.: 10.0, incl.:  20.0 a95 2.0, N: 4.5");
  // An nUsed of 0 replaces the whole line with the no-points text.
  fisher->nUsed = 0;
  plot->StatisticText();
  EXPECT_EQ(plot->FishStatText()->text(), "No points for Fisher statistics");
  plot->close();
}

// The longest lines a panel shows (three-figure declinations, negative inclinations, wide
// regions, a large N) stand whole on one line of their label at the window's width.
TEST_F(LSQEQPlotMeansTest, TheLongestLinesStandWholeOnOneLine) {
  QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
  plot->_StatisticsFisher_Action();
  plot->_StatisticsBingham_Action();
  plot->_StatisticsWatson_Action();
  auto wide = std::make_shared<meanDirection>();
  // The widest values each field can take: three-figure declination and a95, a negative two-figure
  // inclination and a four-figure N with a decimal.
  wide->GeoDeclination = 359.9;
  wide->GeoInclination = -89.9;
  wide->Geo_a95 = 179.9;
  wide->Geo_a95_2 = 179.9;
  wide->nUsed = 1234.5;
  // The same mean in all three slots, so each line is laid out from the same widest values.
  plot->fishMean = wide;
  plot->bingMean = wide;
  plot->watMean = wide;
  plot->StatisticText();
  for (QLabel* line : {plot->FishStatText(), plot->BingStatText(), plot->WatStatText()}) {
    SCOPED_TRACE(line->objectName().toStdString());
    ASSERT_FALSE(line->text().isEmpty());
    const QFontMetrics metrics(line->font());
    // The text's advance in the label's own font must fit the label's width.
    EXPECT_LE(metrics.horizontalAdvance(line->text()), line->width()) << line->text().toStdString();
    EXPECT_EQ(testsupport::unevenCharacters(line->font()).toStdString(), "")
        << "the statistics stand in fixed columns";
    EXPECT_LE(metrics.height(), line->height());
    // Without word wrap, a line too long would be cut rather than wrapped, so the width check
    // above is the one that matters.
    EXPECT_FALSE(line->wordWrap());
  }
  plot->close();
}

TEST_F(LSQEQPlotMeansTest, TheFisherRowChoosesTheVariantAndEveryMeanTakesTheListsOrigin) {
  // The list file's name without its extension, Site12, becomes the locality of each mean.
  QPointer<LSQ_EQ_Plot_Window> plot = selectedPlot("Site12.LSQ");
  ASSERT_TRUE(plot);
  plot->_StatisticsFisher_Action();
  // Switching Fisher on computes with the pop-up's first row.
  EXPECT_EQ(plot->fishMean->type, "Fisher") << "the first row: traditional";
  struct Case {
    const char* rule;
    int row;
    const char* type;
  } cases[] = {
      {"row 3: auto-reversed lines with whole planes", 3, "Fisher Hemisp. Line+Plane"},
      {"row 4: arcs, not reversed", 4, "Fisher Line+Arc"},
      {"row 1: auto-reversed lines", 1, "Fisher Hemisphere"},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<meanDirection> before = plot->fishMean;
    // Choosing a row recomputes at once.
    plot->FisherStatMenu()->setCurrentIndex(c.row);
    ASSERT_TRUE(plot->fishMean) << c.rule;
    // The mean is a new object, not the old one changed in place.
    EXPECT_NE(plot->fishMean, before) << c.rule << ": a new mean";
    EXPECT_EQ(plot->fishMean->type, c.type) << c.rule;
    EXPECT_EQ(plot->fishMean->localityAbbrev, "Site12") << c.rule;
    EXPECT_EQ(plot->fishMean->sourceType, "L") << c.rule;
  }

  plot->_StatisticsBingham_Action();
  // Row 3 of the Bingham pop-up sets BinghamLineOrPlane to 4.
  plot->BingStatMenu()->setCurrentIndex(3);
  EXPECT_EQ(plot->BinghamLineOrPlane, 4) << "Best Line or Plane is kind 4";
  meanDirection direct;
  // The same calculation run straight on the list's measurements with kind 4 must give the
  // declination the plot shows.
  MeanStats::bingstat(direct, list->LSQmeasure(), 4);
  EXPECT_DOUBLE_EQ(plot->bingMean->GeoDeclination, direct.GeoDeclination);
  EXPECT_EQ(plot->bingMean->localityAbbrev, "Site12");
  plot->_StatisticsWatson_Action();
  // Watson's row 3 sets its own kind to 4 in the same way.
  plot->WatStatMenu()->setCurrentIndex(3);
  EXPECT_EQ(plot->WatsonLineOrPlane, 4);
  EXPECT_GT(plot->watMean->nUsed, 0);
}

// The means that fold the fits into one hemisphere end where the fits of the longer resultant
// point, whatever the order of the fits in the list: the pop-up's every folding row, its line,
// the report and the pole in it are the same for the same fits listed in any order.
TEST_F(LSQEQPlotMeansTest, TheFoldedMeansAndTheirReportDoNotDependOnTheOrderOfTheFits) {
  // Five lines pointing down, four up; tilt-corrected, the same lines turned 30 degrees about
  // the vertical, which turns their mean as much.
  const double lines[][2] = {{350.9, 36.9}, {44.0, 48.1},   {181.0, 61.6},
                             {148.7, 60.9}, {36.3, 54.7},   {99.4, -71.8},
                             {64.7, -65.1}, {119.8, -64.3}, {108.4, -47.8}};
  std::vector<LSQStep> listed;
  double sum[3] = {0, 0, 0};  // the down lines and the up ones turned over
  for (const auto& l : lines) {
    // The tilt-corrected direction is the geographic one turned 30 degrees in declination, wrapped
    // into 0 to 360.
    listed.push_back(fitOf("S" + std::to_string(listed.size() + 1), "L", l[0], l[1],
                           std::fmod(l[0] + 30, 360), l[1]));
    // Lines pointing up are turned over before summing: 99.4/-71.8 is counted as its antipode at
    // 279.4/71.8, so the sum is the down end of the resultant of the five lines pointing down.
    const double d = l[0] * M_PI / 180, i = l[1] * M_PI / 180, sign = l[1] > 0 ? 1 : -1;
    sum[0] += sign * std::cos(i) * std::cos(d);
    sum[1] += sign * std::cos(i) * std::sin(d);
    sum[2] += sign * std::sin(i);
  }
  // atan2 gives -180 to 180; adding 360 and taking fmod puts the declination into 0 to 360.
  const double geoDec = std::fmod(std::atan2(sum[1], sum[0]) * 180 / M_PI + 360, 360);
  const double geoInc =
      std::atan2(sum[2], std::hypot(sum[0], sum[1])) * 180 / M_PI;  // down: the five's end

  // Four orders of the same fits: as built, with entries 0 and 5 swapped so an up line comes
  // first, reversed, and shuffled.
  std::vector<LSQStep> swapped = listed, reversed(listed.rbegin(), listed.rend()),
                       shuffled = listed;
  std::swap(swapped[0], swapped[5]);  // an up line first
  // A fixed seed gives the same shuffle on every run.
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(73));
  const struct {
    const char* name;
    const std::vector<LSQStep>& fits;
  } orders[] = {{"as listed", listed},
                {"an up line first", swapped},
                {"reversed", reversed},
                {"shuffled", shuffled}};
  const struct {
    int row;
    const char* type;
  } kinds[] = {
      {1, "Fisher Hemisphere"}, {3, "Fisher Hemisp. Line+Plane"}, {5, "Fisher Hemisp. Line+Arc"}};

  // One site with a position serves every list, so each report can give a pole.
  SiteWindow* site = siteAt(40, 240);
  for (const auto& kind : kinds) {
    QString firstLine, firstReport;
    for (const auto& order : orders) {
      const std::string what = std::string(kind.type) + ", " + order.name;
      // The lists share the site's folder, so each gets a distinct file name from the folders
      // counter.
      list = listOf(order.fits, "ORDER" + std::to_string(++folders) + ".LSQ", site);
      for (long long k = 1; k <= list->numLSQ(); ++k) list->changeState(k, 2, false);
      list->tellOthersDone();
      QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
      ASSERT_TRUE(plot) << what;
      plot->_StatisticsFisher_Action();
      plot->FisherStatMenu()->setCurrentIndex(kind.row);
      ASSERT_TRUE(plot->fishMean) << what;
      const meanDirection& m = *plot->fishMean;
      EXPECT_EQ(m.type, kind.type) << what;
      // The system's pi is a hair short: declinations come back within 1e-5.
      EXPECT_NEAR(m.GeoDeclination, geoDec, 1e-5) << what;
      EXPECT_NEAR(m.GeoInclination, geoInc, 1e-6) << what;
      EXPECT_NEAR(m.StrDeclination, std::fmod(geoDec + 30, 360), 1e-5) << what;
      EXPECT_NEAR(m.StrInclination, geoInc, 1e-6) << what;

      QString report;
      // Captures the report's text from the dialog and accepts it.
      modal.set([&](QDialog& d) {
        report = dynamic_cast<StatisticsTextWindow&>(d).EditField1()->toPlainText();
        return int(QDialog::Accepted);
      });
      menus(plot);
      // The report is opened through the routed menu command, so menus(plot) must have made this
      // plot the front window.
      app->routeCommand("StatisticsDetailWindow");
      EXPECT_TRUE(report.contains("VGP Latitude:")) << what << ": the pole is reported";
      // The report's title names the list, which differs from order to order: the text is compared.
      if (firstReport.isEmpty()) {
        // The first order's line and report are the reference for the three orders after it.
        firstLine = plot->FishStatText()->text();
        firstReport = report;
      } else {
        EXPECT_EQ(plot->FishStatText()->text(), firstLine) << what;
        EXPECT_EQ(report, firstReport) << what;
      }
      plot->close();
      list->close();
    }
  }
  site->close();
  // No order and no kind raises a message.
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(LSQEQPlotMeansTest, AStateChangeRecomputesTheShownMeansAndNoSelectionIsNoPoints) {
  QPointer<LSQ_EQ_Plot_Window> plot = selectedPlot();
  ASSERT_TRUE(plot);
  plot->_StatisticsFisher_Action();
  // Row 2 combines lines with planes; each plane counts one half, so the three lines and S3 give N
  // 3.5.
  plot->FisherStatMenu()->setCurrentIndex(2);
  EXPECT_DOUBLE_EQ(plot->fishMean->nUsed, 3.5) << "three lines and half a plane";
  // Deselecting S1 with true as the last argument ends the run at once, so the mean is recomputed
  // with N 2.5.
  list->changeState(1, 1, true);
  EXPECT_DOUBLE_EQ(plot->fishMean->nUsed, 2.5) << "recomputed at the end of the run";
  // Only Fisher was switched on, so Bingham's mean stays null.
  EXPECT_FALSE(plot->bingMean) << "a statistic switched off is not computed";

  // No fit selected: the combined mean answers all the same, with N 0.
  for (long long k = 1; k <= list->numLSQ(); ++k) list->changeState(k, 1, false);
  list->tellOthersDone();
  ASSERT_TRUE(plot->fishMean);
  // The mean object still exists with N 0, and its line reads as no points.
  EXPECT_EQ(plot->fishMean->nUsed, 0);
  EXPECT_EQ(plot->FishStatText()->text(), "No points for Fisher statistics");
}

// ---- Menus ----

TEST_F(LSQEQPlotMeansTest, TheStatisticsItemsFollowTheMeansOfTheFrontWindow) {
  QPointer<LSQ_EQ_Plot_Window> plot = selectedPlot();
  ASSERT_TRUE(plot);
  menus(plot);
  EXPECT_TRUE(MenuItems::StatisticsFisher()->isEnabled());
  EXPECT_FALSE(MenuItems::StatisticsFisher()->isChecked());
  EXPECT_FALSE(MenuItems::StatisticsplotCSD()->isEnabled()) << "no Fisher mean";
  // No statistic is shown yet, so there is nothing to report.
  EXPECT_FALSE(MenuItems::StatisticsDetailWindow()->isEnabled()) << "no report yet";
  EXPECT_TRUE(MenuItems::StatisticsReversalTest()->isEnabled());
  for (QAction* item : {MenuItems::EditCopy(), MenuItems::FileSaveAs(), MenuItems::FilePrint(),
                        MenuItems::SampleLSQFit()})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();

  app->routeCommand("StatisticsBingham");
  EXPECT_TRUE(MenuItems::StatisticsBingham()->isChecked());
  EXPECT_FALSE(MenuItems::StatisticsplotCSD()->isEnabled()) << "Bingham alone has no deviation";
  EXPECT_TRUE(MenuItems::StatisticsDetailWindow()->isEnabled()) << "any shown mean is reported";

  app->routeCommand("StatisticsFisher");
  EXPECT_TRUE(MenuItems::StatisticsFisher()->isChecked());
  EXPECT_TRUE(MenuItems::StatisticsplotCSD()->isEnabled());
  app->routeCommand("StatisticsplotCSD");
  EXPECT_TRUE(plot->CSDshown);
  EXPECT_TRUE(MenuItems::StatisticsplotCSD()->isChecked());

  // Another window in front has its own mark; back here, this window's.
  QPointer<LSQ_EQ_Plot_Window> other = new LSQ_EQ_Plot_Window;
  menus(other);
  EXPECT_FALSE(MenuItems::StatisticsplotCSD()->isChecked());
  menus(plot);
  EXPECT_TRUE(MenuItems::StatisticsplotCSD()->isChecked());

  // Fisher off takes the deviation with it; on again, the deviation stays off.
  app->routeCommand("StatisticsFisher");
  EXPECT_FALSE(plot->CSDshown);
  EXPECT_FALSE(MenuItems::StatisticsplotCSD()->isEnabled());
  // Fisher on again does not bring the deviation back.
  app->routeCommand("StatisticsFisher");
  EXPECT_FALSE(plot->CSDshown);

  // Least Squares Fit has nothing to fit here.
  const int beeps = scripted.beeps;
  // The command does nothing in this window but beep once.
  app->routeCommand("SampleLSQFit");
  EXPECT_EQ(scripted.beeps, beeps + 1);
  other->close();
}

TEST_F(LSQEQPlotMeansTest, TheDipoleItemNeedsASiteWithALatitude) {
  struct Case {
    const char* rule;
    bool site;
    double latitude;
    bool enabled;
  } cases[] = {
      {"no site window", false, 0, false},
      {"a site without latitude", true, Site::kMissing, false},
      {"a site at 45", true, 45, true},
  };
  for (const Case& c : cases) {
    // A site only for the cases that need one; Site::kMissing stands for a latitude not given.
    SiteWindow* s = c.site ? siteAt(c.latitude) : nullptr;
    QPointer<LSQ_EQ_Plot_Window> plot = selectedPlot("SITE.LSQ", s);
    ASSERT_TRUE(plot) << c.rule;
    menus(plot);
    EXPECT_EQ(MenuItems::PDF()->isEnabled(), c.enabled) << c.rule;
    if (c.enabled) {
      EXPECT_EQ(MenuItems::PDF()->text(), "Show Axial Dipole");
      // The item toggles the dipole, and its text follows.
      app->routeCommand("PDF");
      EXPECT_EQ(MenuItems::PDF()->text(), "Hide Axial Dipole");
    }
    plot->close();
    list->close();
    // s is null in the case with no site.
    if (s) s->close();
  }
}

// ---- Drawing ----

TEST_F(LSQEQPlotMeansTest, MeanEllipsesTakeTheSelectedColourOfEachHemisphere) {
  struct Case {
    const char* rule;
    double inc;
    QColor drawn, absent;
  } cases[] = {
      {"a mean below the horizontal", 50, kLHSel, kUHSel},
      {"a mean above it", -50, kUHSel, kLHSel},
  };
  for (const Case& c : cases) {
    // which picks the Fisher, Bingham or Watson slot for the same mean.
    for (int which = 0; which < 3; ++which) {
      QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
      plot->resetColors();
      // The net's own legend shows the colours too: only what the mean adds counts.
      const QImage before[] = {screen(*plot), plot->EQareaPlot()->MakePicture()};
      auto m = std::make_shared<meanDirection>();
      m->GeoDeclination = 90;
      m->GeoInclination = c.inc;
      m->Geo_a95 = 10;
      m->Geo_a95_2 = 20;
      m->nUsed = 5;
      (which == 0 ? plot->fishMean : which == 1 ? plot->bingMean : plot->watMean) = m;
      const QImage after[] = {screen(*plot), plot->EQareaPlot()->MakePicture()};
      for (int k = 0; k < 2; ++k) {
        // Both the screen and the picture must gain more than 20 pixels of the mean's hemisphere
        // colour.
        EXPECT_GT(canvastest::countColour(after[k], c.drawn),
                  canvastest::countColour(before[k], c.drawn) + 20)
            << c.rule << " " << which;
        // Pixels of the other hemisphere's colour stay as many as before.
        EXPECT_EQ(canvastest::countColour(after[k], c.absent),
                  canvastest::countColour(before[k], c.absent))
            << c.rule << " " << which;
      }
      plot->close();
    }
  }
}

TEST_F(LSQEQPlotMeansTest, ACombinedMeanShowsAnOpenSquareForEachPointOnItsPlanes) {
  struct Case {
    const char* rule;
    const char* type;
    bool squares;
  } cases[] = {
      {"lines with planes", "Fisher Line+Plane", true},
      {"auto-reversed lines with arcs", "Fisher Hemisp. Line+Arc", true},
      {"a mean of lines only draws its circle", "Fisher", false},
  };
  for (const Case& c : cases) {
    QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
    plot->resetColors();
    auto m = std::make_shared<meanDirection>();
    m->GeoDeclination = 0;
    m->GeoInclination = 80;
    m->Geo_a95 = 3;
    m->type = c.type;
    LSQStep a, b;
    a.geoDec = 120;
    // A lies below the horizontal (lower-hemisphere colour), B above it (upper-hemisphere colour).
    a.geoInc = 30;
    b.geoDec = 240;
    b.geoInc = -30;
    m->fishPlaneFitPoints = {a, b};
    plot->fishMean = m;
    const QImage img = screen(*plot);
    const int s = int(plot->EQareaPlot()->SymbolSize);
    const QPoint pa = pixelOf(*plot, 120, 30), pb = pixelOf(*plot, 240, -30);
    // The square's edge lies s pixels from its point; its middle stays empty.
    EXPECT_EQ(canvastest::colourNear(img, pa.x() + s, pa.y(), kLHSel), c.squares) << c.rule;
    EXPECT_EQ(canvastest::colourNear(img, pb.x() - s, pb.y(), kUHSel), c.squares) << c.rule;
    // An open square leaves the centre pixel without the colour.
    EXPECT_FALSE(canvastest::hasColourAt(img, pa.x(), pa.y(), kLHSel)) << c.rule << ": open";
    plot->close();
  }
}

TEST_F(LSQEQPlotMeansTest, TheDeviationCircleTakesTheDipoleColours) {
  QPointer<LSQ_EQ_Plot_Window> plot = selectedPlot();
  ASSERT_TRUE(plot);
  // Fits spread around the horizontal: the circle about their mean crosses it.
  plot->_StatisticsFisher_Action();
  // Fisher alone draws no deviation circle.
  EXPECT_EQ(canvastest::countColour(screen(*plot), kPDFuh), 0) << "no circle until asked";
  plot->_StatisticsplotCSD_Action();
  for (const QImage& img : {screen(*plot), plot->EQareaPlot()->MakePicture()}) {
    EXPECT_GT(canvastest::countColour(img, kPDFuh), 5) << "upper parts";
    EXPECT_GT(canvastest::countColour(img, kPDFlh), 5) << "lower parts";
  }
  // The deviation is computed when the circle is drawn, not when the mean is.
  EXPECT_GT(plot->fishMean->geostdev, 0) << "computed at the drawing";
}

TEST_F(LSQEQPlotMeansTest, TheDipoleStandsAtTheSitesFieldAndGoesWithItsLatitude) {
  struct Case {
    const char* rule;
    double latitude, inc;
    QColor colour, absent;
  } cases[] = {
      {"latitude 45: inclination 63.43, downward", 45, 63.43, kPDFlh, kPDFuh},
      {"the equator: on the circle, counted upward", 0, 0, kPDFuh, kPDFlh},
      {"latitude -30: upward", -30, -49.11, kPDFuh, kPDFlh},
  };
  for (const Case& c : cases) {
    SiteWindow* s = siteAt(c.latitude);
    list = listOf(siteFits(), "SITE.LSQ", s);
    QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
    ASSERT_TRUE(plot) << c.rule;
    plot->_PDF_Action();
    const QImage shown[] = {screen(*plot), plot->EQareaPlot()->MakePicture()};
    // The dipole's declination is 0, so its pixel comes from 0 and the expected inclination.
    const QPoint at = pixelOf(*plot, 0, c.inc);
    for (const QImage& img : shown) {
      EXPECT_TRUE(canvastest::colourNear(img, at.x(), at.y(), c.colour, 2)) << c.rule;
      // The other hemisphere's dipole colour must not appear at all.
      EXPECT_EQ(canvastest::countColour(img, c.absent), 0) << c.rule;
    }
    // The latitude cleared while shown: no false dipole, and the item goes.
    s->site().latitude = Site::kMissing;
    menus(plot);
    EXPECT_FALSE(MenuItems::PDF()->isEnabled()) << c.rule;
    for (const QImage& img : {screen(*plot), plot->EQareaPlot()->MakePicture()})
      EXPECT_EQ(canvastest::countColour(img, c.colour), 0) << c.rule;
    plot->close();
    list->close();
    s->close();
  }
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(LSQEQPlotMeansTest, AttachedListsDrawTheirSelectedMeansInTheirColours) {
  QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
  plot->resetColors();
  QPointer<FakeMeansList> a = new FakeMeansList, b = new FakeMeansList;
  a->means = {listed(60, 40, 5)};
  b->means = {listed(300, -40, 5)};
  // A is added twice, so it has two entries alongside B's one.
  plot->addPlottingMeans(a);
  plot->addPlottingMeans(b);
  plot->addPlottingMeans(a);
  EXPECT_EQ(plot->MeansWindows.size(), 3u);
  // Removing A drops every one of its entries, leaving only B.
  plot->removePlottingMeans(a);
  ASSERT_EQ(plot->MeansWindows.size(), 1u) << "every entry of A goes";
  EXPECT_EQ(plot->MeansWindows[0], b);
  plot->addPlottingMeans(a);

  const QImage img = screen(*plot);
  const QPoint pa = pixelOf(*plot, 60, 40), pb = pixelOf(*plot, 300, -40);
  // A's mean at inclination 40 is drawn in the list's lower colour, B's at -40 in the upper
  // colour.
  EXPECT_TRUE(canvastest::colourNear(img, pa.x(), pa.y(), kListLower, 1)) << "A's mean, below";
  EXPECT_TRUE(canvastest::colourNear(img, pb.x(), pb.y(), kListUpper, 1)) << "B's mean, above";

  // A list that closed draws nothing and is passed over.
  delete a;
  const QImage after = screen(*plot);
  EXPECT_FALSE(canvastest::colourNear(after, pa.x(), pa.y(), kListLower, 3));
  EXPECT_TRUE(canvastest::colourNear(after, pb.x(), pb.y(), kListUpper, 1));
  b->close();
  plot->close();
}

TEST_F(LSQEQPlotMeansTest, APoleRecordIsDrawnAtItsSiteDirectionAndAPictureSaysSo) {
  const std::string said = "plotting pole with current site's latitude and longitude";
  struct Case {
    const char* rule;
    bool site;
    double latitude, longitude;
    bool drawn;
  } cases[] = {
      {"a site with a position", true, 45, 240, true},
      {"a site without latitude: nowhere to draw", true, Site::kMissing, 240, false},
      {"a site without longitude", true, 45, Site::kMissing, false},
      {"no site window", false, 0, 0, false},
  };
  for (const Case& c : cases) {
    SiteWindow* s = c.site ? siteAt(c.latitude, c.longitude) : nullptr;
    list = listOf(siteFits(), "SITE.LSQ", s);
    QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
    ASSERT_TRUE(plot);
    QPointer<FakeMeansList> means = new FakeMeansList;
    // The pole over the site: the axial dipole direction there.
    SelectedMean pole = listed(0, 0, 0, "pole");
    pole.mean.VGPLatitude = 90;
    pole.mean.VGPLongitude = 0;
    pole.mean.VGP_A95 = 3;
    means->means = {pole};
    plot->addPlottingMeans(means);
    scripted.messages.clear();
    const QImage img = screen(*plot);
    EXPECT_TRUE(scripted.messages.empty()) << c.rule << ": the screen says nothing";
    // The pole at the north geographic pole, seen from latitude 45, points along the axial dipole
    // there: declination 0, inclination 63.43.
    const QPoint at = pixelOf(*plot, 0, 63.43);
    EXPECT_EQ(canvastest::colourNear(img, at.x(), at.y(), kListLower, 2), c.drawn) << c.rule;
    // Copy reports the pole plot only when a pole was drawn, and the clipboard image shows it at
    // the same pixel.
    plot->_EditCopy_Action();
    EXPECT_EQ(scripted.messages,
              c.drawn ? std::vector<std::string>{said} : std::vector<std::string>{})
        << c.rule;
    EXPECT_EQ(
        canvastest::colourNear(QApplication::clipboard()->image(), at.x(), at.y(), kListLower, 2),
        c.drawn)
        << c.rule;
    means->close();
    plot->close();
    list->close();
    if (s) s->close();
  }
}

// ---- Copy, save, print ----

TEST_F(LSQEQPlotMeansTest, CopyUsesTheCopySizesOnlyInThePictureAndSaveAsTheScreens) {
  VellPrefs& p = *Utilities::globalPrefs;
  // The copy size is set apart from the screen size 7, so a picture made at copy sizes would
  // differ from the screen.
  p.PointEQCopySize = 15;
  QPointer<LSQ_EQ_Plot_Window> plot = selectedPlot();
  ASSERT_TRUE(plot);
  const std::int64_t screenSize = plot->EQareaPlot()->StandardSymbolSize;
  EXPECT_FALSE(plot->_EditCopy_Action());
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
  // The copy restores the screen's symbol size when done.
  EXPECT_EQ(plot->EQareaPlot()->StandardSymbolSize, screenSize) << "the screen's sizes again";

  const fs::path file = dir / "plot.png";
  // The save dialog is answered with the file path; any other dialog is rejected.
  modal.set([&](QDialog& d) {
    auto* f = qobject_cast<QFileDialog*>(&d);
    if (!f) return int(QDialog::Rejected);
    f->selectFile(toQString(file));
    return int(QDialog::Accepted);
  });
  plot->_StatisticsFisher_Action();
  EXPECT_FALSE(plot->_FileSaveAs_Action());
  const QImage saved(toQString(file));
  ASSERT_FALSE(saved.isNull());
  // The saved file matches MakePicture, the plot as drawn at the screen's sizes.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            plot->EQareaPlot()->MakePicture().convertToFormat(QImage::Format_RGB32))
      << "the plot as the screen shows it";
  // The Fisher mean switched on before saving is drawn in the lower-hemisphere colour.
  EXPECT_GT(canvastest::countColour(saved, kLHSel), 0) << "with the mean";
}

TEST_F(LSQEQPlotMeansTest, ThePageCarriesTheStatisticsLinesAndALegendLinePerListedMean) {
  // Fixed text metrics, so baselines on the page can be worked out exactly.
  canvastest::FixedMetrics metrics;  // ascent 12, line height 15
  QPointer<LSQ_EQ_Plot_Window> plot = selectedPlot();
  ASSERT_TRUE(plot);
  plot->_StatisticsFisher_Action();
  plot->_StatisticsBingham_Action();
  QPointer<FakeMeansList> means = new FakeMeansList;
  // Symbol 0 makes each legend mark a filled square, whose centre carries the mean's colour.
  means->means = {listed(60, 40, 5, "Fisher", 0), listed(300, -40, 5, "Fisher", 0),
                  listed(100, 0, 5, "Fisher", 0)};
  plot->addPlottingMeans(means);
  struct Case {
    const char* rule;
    int resolution;
  } cases[] = {{"72 dpi", 72}, {"144 dpi", 144}};
  for (const Case& c : cases) {
    // A 612 by 792 point page scaled to the resolution: 1224 by 1584 pixels at 144 dpi.
    QImage page(612 * c.resolution / 72, 792 * c.resolution / 72, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter g(&page);
    EXPECT_TRUE(plot->printPage(g, c.resolution)) << c.rule;
    g.end();
    // Five lines follow the plot: Fisher, Bingham and the three listed means.
    const std::int64_t first = FitPlotPage::firstBaseline(page.height(), 12, 15, 5);
    const QColor expected[] = {kListLower, kListUpper, kListUpper};  // inclination 0 is upper
    for (int k = 0; k < 3; ++k) {
      const std::int64_t b = first + 15 * (2 + k);
      // legendMarks gives where the symbol of size 7 stands on that baseline at this resolution.
      const FitPlotPage::LegendMarks at = FitPlotPage::legendMarks(7, c.resolution, b);
      EXPECT_TRUE(canvastest::hasColourAt(page, int(at.symbolX), int(at.symbolY), expected[k]))
          << c.rule << " legend " << k;
    }
    // The page is drawn without leaving its sizes on the screen's canvas.
    EXPECT_EQ(plot->EQareaPlot()->StandardSymbolSize, 7) << "the screen's size again";
  }
  means->close();
}

TEST_F(LSQEQPlotMeansTest, ACancelledPrintDialogPrintsNothing) {
  CancellingPrintPort port;
  setPrintPort(&port);
  QPointer<LSQ_EQ_Plot_Window> plot = new LSQ_EQ_Plot_Window;
  // With the port's dialogs cancelled, the print command reports failure.
  EXPECT_FALSE(plot->_FilePrint_Action());
  plot->close();
}

// ---- Reversal test ----

TEST_F(LSQEQPlotMeansTest, TheReversalTestOpensItsWindowAlsoWhenItCannotStart) {
  // The fits are never selected here, so no Fisher Hemisphere mean can be formed.
  list = listOf(siteFits());
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  // The planes pop-up starts at Plot Poles.
  ASSERT_EQ(plot->PlanesPopupMenu()->currentText(), "Plot Poles");
  scripted.messages.clear();
  const int windows = WindowRegistry::instance().WindowCount();
  EXPECT_TRUE(plot->_StatisticsReversalTest_Action());
  EXPECT_EQ(scripted.messages, std::vector<std::string>{
                                   "Oops.  Couldn't get a Fisher Hemisphere mean to start from."});
  // Exactly one new window opens though the test could not start.
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), windows + 1);
  RevTestWindow* test = nullptr;
  for (QWidget* w : WindowRegistry::instance().windows())
    if (auto* r = qobject_cast<RevTestWindow*>(w)) test = r;
  ASSERT_TRUE(test);
  EXPECT_EQ(test->title(), "Reversals Test");
  // The window opened with nothing in it.
  EXPECT_TRUE(test->EditField1()->toPlainText().isEmpty());
  test->close();
}

// The test's messages come as its window appears: each is a box of that window, on the screen
// by then, which the window manager keeps above it, though the plot was in front.
TEST_F(LSQEQPlotMeansTest, TheReversalTestsMessagesAreBoxesOfItsWindow) {
  list = listOf(siteFits());
  // The two normal lines alone: no reversed direction in either frame.
  for (long long k = 1; k <= 2; ++k) list->changeState(k, 2, false);
  list->tellOthersDone();
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  WindowRegistry::instance().bringToFront(plot);
  ScopedDesktopPrompter desktop;
  std::vector<BoxSeen> seen;
  // noteBoxes records each box as it is shown: its text, its parent and whether that parent was on
  // screen.
  modal.set(noteBoxes(seen));
  EXPECT_TRUE(plot->_StatisticsReversalTest_Action());
  RevTestWindow* test = nullptr;
  for (QWidget* w : WindowRegistry::instance().windows())
    if (auto* r = qobject_cast<RevTestWindow*>(w)) test = r;
  ASSERT_TRUE(test);
  // One message for each frame, both parented to the test window.
  ASSERT_EQ(seen.size(), 2u) << "one message for each frame";
  for (const BoxSeen& box : seen) {
    EXPECT_EQ(box.text, "No Reversed directions");
    EXPECT_EQ(box.parent.data(), test) << "the test's window, not the plot that ran it";
    EXPECT_TRUE(box.parentShown) << "the window is on the screen before its box";
    EXPECT_TRUE(box.transientForParent);
  }
  test->close();
}

// Two identical fits and one exactly reversed, read from the site's fit file: the groups have no
// spread and their means coincide, so Statistics > Reversal Test... passes them in both frames
// and says the level cannot be computed, instead of a level of rounding (400 %, NAN %, -924 %).
TEST_F(LSQEQPlotMeansTest, TheReversalTestOfFitsWithoutSpreadSaysTheLevelCannotBeComputed) {
  // S1 and S2 are the same direction; S3 is exactly their opposite in both frames.
  list = listOf({fitOf("S1", "L", 10, -20, 10, -20), fitOf("S2", "L", 10, -20, 10, -20),
                 fitOf("S3", "L", 190, 20, 190, 20)});
  for (long long k = 1; k <= list->numLSQ(); ++k) list->changeState(k, 2, false);
  list->tellOthersDone();
  QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
  ASSERT_TRUE(plot);
  scripted.messages.clear();
  EXPECT_TRUE(plot->_StatisticsReversalTest_Action());
  EXPECT_TRUE(scripted.messages.empty());
  RevTestWindow* test = nullptr;
  for (QWidget* w : WindowRegistry::instance().windows())
    if (auto* r = qobject_cast<RevTestWindow*>(w)) test = r;
  ASSERT_TRUE(test);
  const QString text = test->EditField1()->toPlainText();
  const QString verdict =
      "PASSES A quality reversal test; groups would not share a common mean; the confidence "
      "level cannot be computed, as neither group's directions scatter";
  // The verdict appears twice, once for each frame.
  EXPECT_EQ(text.count(verdict), 2) << text.toStdString();
  // The difference between means appears once for each frame in this exact form.
  EXPECT_EQ(text.count(QString::fromUtf8("       .\xC2\xB0 difference between means")), 2);
  EXPECT_FALSE(text.contains("FAILED"));
  // No level is printed at all, neither as a percentage nor as NAN.
  EXPECT_FALSE(text.contains("% confidence level"));
  EXPECT_FALSE(text.contains("NAN"));
  test->close();
}

// The dipole cannot be tilt-corrected with a mean bedding that is not a number: the fit plot
// says so as the locality window does, once in its life, for a site read from a file, after the
// paint and in a box of its own, though another window is in front by then.
TEST_F(LSQEQPlotMeansTest, ABeddingThatIsNotANumberWarnsOnceWhenTheSiteHasAFile) {
  // Tilt correction of the dipole needs the site's mean bedding, which is set to NaN below.
  Utilities::globalPrefs->PDFtilt = true;
  const QString warning =
      "Unable to find SiteWindow and samplefiles.  Cannot tilt-correct Present Day Field";
  struct Case {
    const char* rule;
    bool hasFile;
    QStringList messages;
  } cases[] = {
      {"with a site file: warned once, the tilt correction off", true, {warning}},
      {"without one: nothing changes", false, {}},
  };
  ScopedDesktopPrompter desktop;
  std::vector<BoxSeen> seen;
  modal.set(noteBoxes(seen));
  // Delivers queued method calls; the warning box is posted this way and comes up only then.
  const auto runQueued = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); };
  const auto texts = [&seen] {
    QStringList out;
    for (const BoxSeen& box : seen) out << box.text;
    return out;
  };
  for (const Case& c : cases) {
    seen.clear();
    SiteWindow* s = siteAt(45);
    // The site without its file stands for one not read from a file, and no warning is expected
    // for it.
    if (!c.hasFile) s->site().siteFile.clear();
    s->site().MeanStr = std::numeric_limits<double>::quiet_NaN();
    // Only the strike is NaN; the dip is an ordinary value.
    s->site().MeanDip = 20;
    list = listOf(siteFits(), "SITE.LSQ", s);
    QPointer<LSQ_EQ_Plot_Window> plot = plotOf(list);
    ASSERT_TRUE(plot) << c.rule;
    plot->_PDF_Action();
    // The tilt-corrected frame, where the dipole needs the bedding.
    plot->PopupMenu2()->setCurrentIndex(1);
    screen(*plot);
    // The paint itself shows no box.
    EXPECT_TRUE(seen.empty()) << c.rule << ": no box inside the paint";
    // The list comes to the front before queued calls run, yet the box still has the plot as its
    // parent.
    WindowRegistry::instance().bringToFront(list);
    runQueued();
    // Two more paints and runs of the queue must add no second box.
    for (int paint = 0; paint < 2; ++paint) {
      screen(*plot);
      plot->EQareaPlot()->MakePicture();
      runQueued();
    }
    EXPECT_EQ(texts(), c.messages) << c.rule;
    for (const BoxSeen& box : seen) EXPECT_EQ(box.parent.data(), plot.data()) << c.rule;
    // warnedUser records the warning given, and the warning turns pTilt off.
    EXPECT_EQ(plot->warnedUser, c.hasFile) << c.rule;
    EXPECT_EQ(plot->EQareaPlot()->pTilt, !c.hasFile) << c.rule;
    // The preferences read again turn it on; the window does not warn again.
    plot->resetColors();
    EXPECT_TRUE(plot->EQareaPlot()->pTilt) << c.rule;
    screen(*plot);
    runQueued();
    // A window warns at most once, even after the preferences turn the tilt correction on again.
    EXPECT_EQ(texts(), c.messages) << c.rule << ": never twice in one window";
    plot->close();
    list->close();
    s->close();
  }
}

}  // namespace
