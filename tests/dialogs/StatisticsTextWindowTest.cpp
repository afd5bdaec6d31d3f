/*
 * Checks the statistics report window: how each mean is written in both frames with its virtual
 * geomagnetic pole, how a line-and-plane mean's points are shown, and how file text read as
 * Latin-1 survives display and saving. The helpers build meanDirection records with fixed numbers,
 * and the fixture opens a one-fit list that Save Points appends to as independent rows. Save Means
 * runs one SaveMeanWindow per mean, answered by modal.set callbacks, and adds copies to an open
 * MeansListWindow. DetailWindowTest opens the report from the fit plot, by command or by two timed
 * clicks on the statistics placard, with time driven by a manual clock.
 */
#include "windows/fits/FitListTestSupport.h"

#include "app/App.h"
#include "app/MenuItems.h"
#include "app/ShellTestSupport.h"
#include "app/WindowRegistry.h"
#include "canvas/CanvasTestSupport.h"
#include "canvas/DoubleClickPlacard.h"
#include "dialogs/SaveMeanWindow.h"
#include "dialogs/StatisticsTextWindow.h"
#include "formats/MeanText.h"
#include "support/EvenAdvances.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"
#include "windows/means/MeansListWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <memory>

using namespace fittest;

namespace {

// The Fisher mean of the report's worked example: site at 30 N, 10 E.
std::shared_ptr<meanDirection> fisherMean(const std::string& type = "Fisher") {
  auto m = std::make_shared<meanDirection>();
  m->type = type;
  m->GeoDeclination = 19.72;
  m->GeoInclination = 45.30;
  // The two alpha95s and the two kappas are equal, so the Fisher report prints one value of each.
  m->Geo_a95 = m->Geo_a95_2 = 5;
  m->geoKappaMax = m->geoKappaMin = 57.04;
  m->geo_R = 9.47;
  m->nUsed = 10;
  m->StrDeclination = 30;
  m->StrInclination = 40;
  m->Str_a95 = m->Str_a95_2 = 10;
  m->strKappaMax = m->strKappaMin = 20;
  m->str_R = 9.5;
  // Site latitude and longitude feed the pole; a latitude of -999 leaves it missing, as a later
  // test shows.
  m->latitude = 30;
  m->longitude = 10;
  m->localityAbbrev = "SIT";
  m->userAbbrev = "OLD";
  m->userComment = "before";
  return m;
}

std::shared_ptr<meanDirection> binghamMean(const std::string& type = "Bingham Line") {
  // Starts from the Fisher numbers and changes only the geographic spread, R and N, so the report
  // shows two alpha95s, two kappas and the τmax line.
  auto m = fisherMean(type);
  m->Geo_a95 = 4.2;
  m->Geo_a95_2 = 7.5;
  m->geoKappaMax = -12.3;
  m->geoKappaMin = -45.6;
  m->geo_R = 0.9;
  m->nUsed = 8;
  return m;
}

LSQStep point(const std::string& sample, double dec, double inc) {
  LSQStep p;
  p.sample = sample;
  p.FitType = "D";
  p.FitID = "N  ";
  p.geoDec = p.strDec = dec;
  p.geoInc = p.strInc = inc;
  p.On = 1;  // shown, as the mean leaves its points
  // The text line is rebuilt from the fields, so any field changed later needs another
  // rebuildText, as fitList does after setting FitType.
  p.rebuildText();
  return p;
}

// A line-and-plane Fisher mean with points from the given specimens.
std::shared_ptr<meanDirection> linePlaneMean(const std::vector<std::string>& samples) {
  auto m = fisherMean("Fisher Line+Plane");
  double dec = 10;
  // Declinations step by 7 from 10: three specimens give 17, 24 and 31, all at inclination 40.
  for (const std::string& s : samples) m->fishPlaneFitPoints.push_back(point(s, dec += 7, 40));
  return m;
}

std::vector<std::string> reportLines(const StatisticsTextWindow& w) {
  return testsupport::splitLines(w.EditField1()->toPlainText().toStdString(), '\n');
}

class StatisticsTextWindowTest : public FitListTest {
 protected:
  void TearDown() override {
    // The plot maker hook is emptied before the base teardown so it does not carry into the next
    // test.
    LSQEQPlotHooks::setMaker({});
    FitListTest::TearDown();
  }

  // A list of one fit, in a folder of its own where no site file can be found for it.
  LSQListWindow* fitList() {
    const fs::path folder = dir / "alone";
    fs::create_directories(folder);
    LSQStep first = point("S0", 100, 20);
    first.FitType = "L";
    first.rebuildText();
    // The list starts with one fit, so saved points land from row 2 on.
    return openList(writeFits({first.text}, "SITE.LSQ", folder));
  }
};

// ---- The report ----

TEST_F(StatisticsTextWindowTest, ReportShowsEachMeanInBothFramesWithItsPoleThenTwoEmptyLines) {
  StatisticsTextWindow w;
  w.AddStatistic(fisherMean(), nullptr);
  w.AddStatistic(binghamMean(), nullptr);
  const std::vector<std::string> lines = reportLines(w);
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Fisher:");
  EXPECT_EQ(lines[1], " Geographic Declination 19.7, incl.:  45.3");
  EXPECT_EQ(lines[2], "           \u03b195 = 5.00; \u03ba = 57.04, R=9.5, N: 10");
  EXPECT_EQ(lines[3], "    Stratigraphic Declination 30.0, incl.:  40.0");
  EXPECT_EQ(lines[5], "VGP: from tilt-corrected direction");
  EXPECT_EQ(lines[6], "VGP Latitude: 62.26, VGP Longitude: 107.93, A95: 9.34")
      << "the pole of the tilt-corrected direction and its alpha95";
  EXPECT_EQ(lines[7], "") << "two empty lines part the means";
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "Bingham Line:");
  EXPECT_EQ(lines[11], "           \u03b195 = 4.20, 7.50; \u03ba's = -12.30, -45.60");
  EXPECT_EQ(lines[12], "            \u03c4max (appr. R)=.9, N: 8");
  EXPECT_EQ(w.directions.size(), 3u) << "the means stand at 1 and 2";
}

TEST_F(StatisticsTextWindowTest, LinePlanePointsStandInTheFixedFontBeforeThePoleHeading) {
  StatisticsTextWindow w;
  w.AddStatistic(linePlaneMean({"A1", "A2", "A3"}), nullptr);
  const std::vector<std::string> lines = reportLines(w);
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[8], "VGP: from tilt-corrected direction");
  QTextBlock block = w.EditField1()->document()->begin();
  // Blocks 0 to 4 are the mean's heading and two frames; the three point lines sit at 5 to 7,
  // pushing the pole heading to 8.
  for (int i = 0; i < 5; ++i) block = block.next();
  for (int i = 5; i < 8; ++i, block = block.next()) {
    const QTextCharFormat f = block.begin().fragment().charFormat();
    // Its columns line up: every character a fit's line can hold advances alike.
    EXPECT_EQ(testsupport::unevenCharacters(f.font()).toStdString(), "") << "point line " << i;
    EXPECT_EQ(f.font().pixelSize(), 9) << "point line " << i;
  }
}

// Fit lines are file text (Latin-1): a specimen's name with an accent reads as it was written,
// and no character is lost to a replacement mark.
TEST_F(StatisticsTextWindowTest, FitLinesOfLatin1TextReadAsWritten) {
  StatisticsTextWindow w;
  // \xE8 is a Latin-1 byte; the report must show it as è and hold no replacement character.
  w.AddStatistic(linePlaneMean({"Gr\xE8s-1"}), nullptr);
  const QString report = w.EditField1()->toPlainText();
  EXPECT_TRUE(report.contains(QString::fromUtf8("\nGr\u00E8s-1 "))) << report.toStdString();
  EXPECT_FALSE(report.contains(QChar::ReplacementCharacter));
}

TEST_F(StatisticsTextWindowTest, AMeanWithoutSiteCoordinatesReportsItsPoleAsMissing) {
  StatisticsTextWindow w;
  auto m = fisherMean();
  // -999 marks missing coordinates; AddStatistic writes -999 to all three pole fields.
  m->latitude = -999;
  w.AddStatistic(m, nullptr);
  EXPECT_EQ(m->VGPLatitude, -999);
  EXPECT_EQ(m->VGPLongitude, -999);
  EXPECT_EQ(m->VGP_A95, -999);
}

struct PointsButtonCase {
  const char* rule;
  std::vector<std::shared_ptr<meanDirection>> means;
  bool enabled;
};

TEST_F(StatisticsTextWindowTest, SavePointsIsOfferedOnlyForALinePlaneFisherMeanWithPoints) {
  // Only the first case enables the button: Bingham, non-parametric, point-less and plain Fisher
  // means do not, nor an empty report.
  const PointsButtonCase cases[] = {
      {"a line-and-plane Fisher mean with points", {linePlaneMean({"A1", "A2", "A3"})}, true},
      {"Bingham and non-parametric means have no points",
       {binghamMean(), binghamMean("Non-Parametric best as line")},
       false},
      {"a line-and-plane mean without points", {linePlaneMean({})}, false},
      {"a plain Fisher mean", {fisherMean()}, false},
      {"no mean at all", {}, false},
  };
  for (const PointsButtonCase& c : cases) {
    StatisticsTextWindow w;
    for (const auto& m : c.means) w.AddStatistic(m, nullptr);
    EXPECT_EQ(w.savePointsButton()->isEnabled(), c.enabled) << c.rule;
  }
}

TEST_F(StatisticsTextWindowTest, SavePointsAppendsEachPointInOrderOnceThenDisablesItself) {
  LSQListWindow* list = fitList();
  auto mean = linePlaneMean({"P1", "P2", "P3", "P4"});
  StatisticsTextWindow w;
  w.AddStatistic(mean, list);
  QTest::mouseClick(w.savePointsButton(), Qt::LeftButton);
  // The one earlier fit plus four points; point k lands at row k + 1.
  ASSERT_EQ(list->numLSQ(), 5);
  for (long long k = 1; k <= 4; ++k)
    EXPECT_EQ(list->LSQmeasure().fit(k + 1).sample, "P" + std::to_string(k)) << "in point order";
  EXPECT_FALSE(w.savePointsButton()->isEnabled()) << "one report adds its points once";
  EXPECT_TRUE(list->hasChanged);
}

TEST_F(StatisticsTextWindowTest, PointsSavedFromTwoReportsAreRowsOfTheirOwn) {
  LSQListWindow* list = fitList();
  auto mean = linePlaneMean({"P1", "P2"});
  // Each pass saves the same mean's two points, so rows 2 and 3 come from the first report and
  // rows 4 and 5 from the second.
  for (int report = 0; report < 2; ++report) {
    StatisticsTextWindow w;
    w.AddStatistic(mean, list);
    w.savePointsButton_Action();
  }
  ASSERT_EQ(list->numLSQ(), 5);
  // Rows 2 and 4 come from the same point of the same mean.
  const FitList& fits = list->LSQmeasure();
  ASSERT_EQ(fits.fit(2).On, 1);
  // The second argument is the new state: 0 hides a row and 2 selects it, as the checks below
  // show.
  list->changeState(4, 0, true);
  EXPECT_EQ(fits.fit(4).On, 0) << "hiding one row";
  EXPECT_EQ(fits.fit(2).On, 1) << "leaves the other shown";
  list->changeState(2, 2, true);
  EXPECT_EQ(fits.fit(2).On, 2) << "selecting one row";
  EXPECT_EQ(fits.fit(4).On, 0) << "leaves the other as it was";
  // Row 3 and row 5 are copies of the same point, so changing one symbol must leave the other.
  list->LSQmeasure().fit(3).symbol = 5;
  EXPECT_NE(fits.fit(5).symbol, 5) << "a symbol belongs to one row";
  EXPECT_EQ(mean->fishPlaneFitPoints[0].On, 1) << "the mean's own points stay untouched";
}

// ---- Save Means ----

TEST_F(StatisticsTextWindowTest, SaveMeansIsEnabledExactlyWhileAMeansListIsOpen) {
  StatisticsTextWindow w;
  EXPECT_FALSE(w.SaveButton()->isEnabled()) << "no means list open";
  QPointer<MeansListWindow> means = new MeansListWindow;
  // The button state is only rechecked on activation, so each change of open lists is followed by
  // Event_Activate.
  w.Event_Activate();
  EXPECT_TRUE(w.SaveButton()->isEnabled()) << "one open";
  delete means.data();
  w.Event_Activate();
  EXPECT_FALSE(w.SaveButton()->isEnabled()) << "each activation looks again";
}

TEST_F(StatisticsTextWindowTest, SaveMeansRunsADialogPerMeanInReportOrder) {
  QPointer<MeansListWindow> means = new MeansListWindow;
  auto fisher = fisherMean();
  auto bingham = binghamMean();
  StatisticsTextWindow w;
  w.AddStatistic(fisher, nullptr);
  w.AddStatistic(bingham, nullptr);
  std::vector<std::string> shown;
  // Runs for each SaveMeanWindow in turn; the returned result tells the caller whether the mean
  // was saved.
  modal.set([&](QDialog& d) {
    auto& dialog = dynamic_cast<SaveMeanWindow&>(d);
    shown.push_back(dialog.thisMean.type);
    if (shown.size() == 1) {
      // The first is saved with what the user typed, the second cancelled.
      dialog.CommentEditField()->setText("saved by hand");
      dialog.IDEditField()->setText("ABCD");
      QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
    } else {
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    }
    return dialog.result();
  });
  w.SaveButton_Action();
  EXPECT_EQ(shown, (std::vector<std::string>{"Fisher", "Bingham Line"}));
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(means->numMeans(), 1) << "the cancelled mean is not added";
  EXPECT_TRUE(means->hasChanged());
  meanDirection added;
  const auto& lines = means->list().row(0).lines;
  ASSERT_TRUE(MeanText::loadTextLines(added, lines[0], lines[1], lines[2]));
  // The ID field holds at most three characters (see maxLength below), so "ABCD" is cut to "ABC".
  EXPECT_EQ(added.userAbbrev, "ABC") << "the ID takes three characters";
  // The comment starts at column 18 of the mean's third text line.
  EXPECT_EQ(lines[2].substr(18), "saved by hand") << "the comment goes with the copy";
  // The dialog edits its own copy in thisMean, so the report's record keeps its comment and ID.
  EXPECT_EQ(fisher->userComment, "before") << "the report's mean keeps its own";
  EXPECT_EQ(fisher->userAbbrev, "OLD");
}

TEST_F(StatisticsTextWindowTest, ASaveMeanDialogWithoutAMeansListIsRefusedAndIgnoresItsOpener) {
  SaveMeanWindow dialog;
  // With no means list open the dialog refuses at construction and says why through the prompter.
  EXPECT_TRUE(dialog.refused());
  EXPECT_EQ(scripted.messages, (std::vector<std::string>{"No Means Files open; cannot save"}));
  dialog.loadMean(*fisherMean());
  EXPECT_EQ(dialog.MeanText()->text(), "Info for mean:") << "loadMean does nothing";
  EXPECT_EQ(dialog.showModal(), int(QDialog::Rejected)) << "never shown (the runner fails)";
}

TEST_F(StatisticsTextWindowTest, SaveMeanOffersEveryOpenListAndSavesToTheChosenOne) {
  QPointer<MeansListWindow> first = new MeansListWindow;
  QPointer<MeansListWindow> second = new MeansListWindow;
  SaveMeanWindow dialog;
  ASSERT_EQ(dialog.MeansFilePopupMenu()->count(), 2);
  EXPECT_EQ(dialog.MeansFilePopupMenu()->currentIndex(), 0) << "the first row is chosen";
  dialog.loadMean(*fisherMean());
  EXPECT_NE(dialog.MeanText()->text(), "Info for mean:") << "the label shows the mean";
  const int chosen = 1;
  dialog.MeansFilePopupMenu()->setCurrentIndex(chosen);
  // meanWindows is indexed from 1 while the popup counts from 0; with chosen = 1 the target is
  // meanWindows[2] and the other is meanWindows[1].
  MeansListWindow* target = dialog.meanWindows[chosen + 1];
  MeansListWindow* other = dialog.meanWindows[2 - chosen];
  dialog.OKButton_Action();
  EXPECT_EQ(target->numMeans(), 1);
  EXPECT_EQ(other->numMeans(), 0);
  EXPECT_EQ(dialog.IDEditField()->maxLength(), 3);
}

// The mean's text form is file text, shown as Latin-1; what the user types goes into the list
// as Latin-1 too, one byte a character (the ID's three columns included).
TEST_F(StatisticsTextWindowTest, SaveMeanShowsAndSavesLatin1Text) {
  QPointer<MeansListWindow> means = new MeansListWindow;
  auto mean = fisherMean();
  mean->userComment = "read as 12\xB0";
  SaveMeanWindow dialog;
  dialog.loadMean(*mean);
  EXPECT_TRUE(dialog.MeanText()->text().contains(QString::fromUtf8("read as 12\u00B0")))
      << dialog.MeanText()->text().toStdString();
  dialog.show();
  shelltest::typeText(dialog.CommentEditField(), QString::fromUtf8("45\u00B0N"));
  // Typed as four characters, the ID keeps three columns, "Aé1", since é is one byte in Latin-1.
  shelltest::typeText(dialog.IDEditField(), QString::fromUtf8("A\u00E912"));
  dialog.OKButton_Action();
  ASSERT_EQ(means->numMeans(), 1);
  meanDirection added;
  const auto& lines = means->list().row(0).lines;
  ASSERT_TRUE(MeanText::loadTextLines(added, lines[0], lines[1], lines[2]));
  EXPECT_EQ(added.userComment, "45\xB0N");
  EXPECT_EQ(added.userAbbrev,
            "A\xE9"
            "1")
      << "the accented letter is one of three columns";
}

// ---- Opening from the fit plot ----

class DetailWindowTest : public StatisticsTextWindowTest {
 protected:
  void SetUp() override {
    StatisticsTextWindowTest::SetUp();
    // The plot window is installed after the base setup so openLSQEQareaWindow can create it.
    LSQ_EQ_Plot_Window::install();
  }
  LSQ_EQ_Plot_Window* plot() {
    list = fitList();
    EXPECT_TRUE(list->openLSQEQareaWindow());
    auto* p = qobject_cast<LSQ_EQ_Plot_Window*>(list->LSQEQareaWind.data());
    // The plot's timer is stopped so only the test drives the window; a null p is left for the
    // caller's ASSERT_TRUE.
    if (p) p->Timer1()->stop();
    return p;
  }
  QPointer<LSQListWindow> list;
  // Placard clicks are timed against this clock, which moves only when a test adds to clock.now.
  canvastest::ManualClock clock;
};

TEST_F(DetailWindowTest, DetailReportsTheShownMeansTitledAfterTheFitList) {
  LSQ_EQ_Plot_Window* p = plot();
  ASSERT_TRUE(p);
  p->fishMean = fisherMean();
  p->watMean = binghamMean("Non-Parametric best as line");
  std::vector<std::string> types;
  QString title;
  modal.set([&](QDialog& d) {
    auto& report = dynamic_cast<StatisticsTextWindow&>(d);
    title = report.windowTitle();
    for (std::size_t i = 1; i < report.directions.size(); ++i)
      types.push_back(report.directions[i]->type);
    // The report holds the plot's own shared records, the same pointers rather than copies.
    EXPECT_EQ(report.directions[1], p->fishMean) << "the plot's own records";
    return int(QDialog::Accepted);
  });
  // Bringing the plot to the front makes it the window the routed command acts on.
  WindowRegistry::instance().bringToFront(p);
  app->routeCommand("StatisticsDetailWindow");
  EXPECT_EQ(title, "Means for site " + list->title());
  EXPECT_EQ(types, (std::vector<std::string>{"Fisher", "Non-Parametric best as line"}));
}

struct ClickCase {
  const char* rule;
  long long gap;  // ticks between the two releases, against the double-click time
  bool opens;
};

TEST_F(DetailWindowTest, TwoPanelClicksWithinTheIntervalOpenTheReport) {
  LSQ_EQ_Plot_Window* p = plot();
  ASSERT_TRUE(p);
  p->fishMean = fisherMean();
  DoubleClickPlacard* panel = p->StatTextPlacard();
  // The gap is tried at zero, exactly at the double-click time and one tick over; only the last
  // fails to open the report.
  const ClickCase cases[] = {
      {"within the interval", 0, true},
      {"at its end", panel->DoubleClickTime, true},
      {"slower", panel->DoubleClickTime + 1, false},
  };
  for (const ClickCase& c : cases) {
    int reports = 0;
    modal.set([&](QDialog&) {
      ++reports;
      return int(QDialog::Accepted);
    });
    // A large step before each pair keeps the previous case's release from pairing with this one's
    // first.
    clock.now += 10000;
    panel->Event_MouseUp(20, 10);
    clock.now += c.gap;
    panel->Event_MouseUp(21, 11);
    EXPECT_EQ(reports, c.opens ? 1 : 0) << c.rule;
  }
}

}  // namespace
