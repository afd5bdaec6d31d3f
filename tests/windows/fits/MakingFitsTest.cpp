// Making fits: a new fit of a specimen's selected steps through the site's fit list (type,
// approval, identifier, inversion, the replace question), the current-fit window that follows
// the selection and saves its fit into the list, and the way back from a listed fit to its
// specimen's steps. With the windows of such a site open: the kept windows brought forward
// and the save dialogs that start beside the site's files.

#include "dialogs/ExportDialogScript.h"
#include "support/NativeShowLog.h"
#include "windows/fits/FitListTestSupport.h"
#include "windows/site/LabSiteFiles.h"
#include "windows/specimen/SampleListTestSupport.h"

#include "app/WindowLookups.h"
#include "core/FitMatch.h"
#include "core/Globals.h"
#include "windows/DocumentOpener.h"
#include "windows/fits/CurrentFitWindow.h"
#include "windows/fits/FitListModel.h"
#include "windows/fits/LSQEQPlotHooks.h"
#include "windows/fits/LSQStratHooks.h"
#include "windows/fits/LSQStratWindow.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"
#include "windows/fits/LSQapproveWindow.h"
#include "windows/fits/LSQtype.h"
#include "windows/specimen/EQ_Plot_Window.h"
#include "windows/specimen/JJ0Window.h"
#include "windows/specimen/Zij_Plot_Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <deque>
#include <functional>
#include <optional>

using namespace fittest;
using Answer = Prompter::Answer;
using specimentest::citSpecimen;
using specimentest::errors;
using specimentest::siteRow;

namespace {

const std::string kUsedBefore = "This id has been used before; type again to use anyway";
const std::string kNoPoints = "Insufficient Points Selected";
const std::string kNoFit = "Insufficient number of points chosen";

// The .LSQ line of a fit of the specimen.
std::string fitLine(const std::string& sample, const std::string& type, const std::string& id,
                    const std::string& steps = "B-D") {
  LSQStep f;
  f.sample = sample;
  f.FitType = type;
  f.FitID = id;
  f.Steps = steps;
  f.numSteps = 3;
  f.MAD = 1.5;
  f.geoDec = 20;
  f.geoInc = 20;
  f.strDec = 20;
  f.strInc = 20;
  if (type != "L") {
    // Planes and circles read with their arcs: nothing recovered when the file is read.
    f.geoPhiStart = f.strPhiStart = 10;
    f.geoPhiEnd = f.strPhiEnd = 100;
  }
  f.rebuildText();
  return f.text.str();
}

class MakingFitsTest : public FitListTest {
 protected:
  void SetUp() override {
    FitListTest::SetUp();
    CurrentFitWindow::registerWindow();
    modal.set([this](QDialog& d) { return answer(d); });
  }
  void TearDown() override {
    FitListTest::TearDown();
    SampleDependentWindow::setFactory(SampleDependantKind::CurrentFit, {});
  }

  // ---- The dialogs' answers, in the order the dialogs come ----

  int answer(QDialog& d) {
    shown.push_back(d.windowTitle().toStdString());
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected dialog " << d.windowTitle().toStdString();
      return QDialog::Rejected;
    }
    const auto next = answers.front();
    answers.pop_front();
    next(d);
    return d.result();
  }
  // The fit-type dialog answered with a type (and options) and OK, its title noted.
  void chooseType(const QString& type, std::optional<bool> incl = {}, std::optional<bool> fix = {},
                  std::optional<bool> weighted = {}) {
    answers.push_back([=, this](QDialog& d) {
      auto* t = qobject_cast<LSQtype*>(&d);
      ASSERT_NE(t, nullptr) << d.windowTitle().toStdString();
      typeTitles.push_back(t->TitleText()->text());
      QRadioButton* button = type == "P"   ? t->PlaneButton()
                             : type == "C" ? t->CircleButton()
                                           : t->LineButton();
      button->click();
      if (incl) t->InclOriginBox()->setChecked(*incl);
      if (fix) t->FixOriginBox()->setChecked(*fix);
      if (weighted) t->WeightedCheckBox()->setChecked(*weighted);
      t->OKButton()->click();
    });
  }
  void cancelType() {
    answers.push_back([](QDialog& d) {
      auto* t = qobject_cast<LSQtype*>(&d);
      ASSERT_NE(t, nullptr);
      t->CancelButton()->click();
    });
  }
  // The approval dialog: what the test does in it, then OK (or Cancel).
  void approve(std::function<void(LSQapproveWindow&)> act, bool ok = true) {
    answers.push_back([=, this](QDialog& d) {
      auto* a = qobject_cast<LSQapproveWindow*>(&d);
      ASSERT_NE(a, nullptr) << d.windowTitle().toStdString();
      approvals.push_back(a);
      if (act) act(*a);
      (ok ? a->OKButton() : a->CancelButton())->click();
    });
  }

  // ---- The site ----

  // SITE.SAM in the temporary folder with the specimens AB12 and CD3, six steps each, and the
  // fit file when lines are given.
  SiteWindow* makeSite(const std::vector<std::string>& fitLines = {}, bool withFitFile = false) {
    // AB12 lies at level 3.5, the first field of its orientation line.
    std::string ab12 = citSpecimen("AB12", errors(6));
    ab12.replace(ab12.find("\r\n    0.0") + 2, 7, "    3.5");
    testsupport::writeFile(dir / "AB12", ab12);
    testsupport::writeFile(dir / "CD3", citSpecimen("CD3", errors(6)));
    if (withFitFile || !fitLines.empty()) writeFits(fitLines);
    site = openSite(writeSite("SITE.SAM", {siteRow("AB12"), siteRow("CD3")}));
    return site;
  }
  SampleListWindow* openSpecimen(const QString& name, std::initializer_list<long long> steps) {
    auto* w = qobject_cast<SampleListWindow*>(site->OpenSampleWindow(name));
    EXPECT_NE(w, nullptr) << name.toStdString();
    if (w)
      for (long long step : steps) w->changeState(step, 2);
    return w;
  }
  LSQListWindow* list() const { return qobject_cast<LSQListWindow*>(site->LSQwindow.data()); }
  static bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  std::deque<std::function<void(QDialog&)>> answers;
  std::vector<std::string> shown;
  std::vector<QString> typeTitles;
  std::vector<LSQapproveWindow*> approvals;
  QPointer<SiteWindow> site;
};

}  // namespace

// ---- A new fit from the specimen ----

// Sample > "Least Squares Fit..." in the specimen's window opens the site's fit list first
// when none is open (making its file), asks for the type with the count and the specimen's
// name, and the approved fit joins the list, selected, named, at the specimen's level.
TEST_F(MakingFitsTest, LeastSquaresFitOpensAClosedListFirst) {
  makeSite();
  SampleListWindow* w = openSpecimen("AB12", {2, 3, 4});
  chooseType("L");
  approve([](LSQapproveWindow& a) {
    EXPECT_EQ(a.OldFitTitle()->text(), "No previous fits for this sample");
    EXPECT_TRUE(a.LSQlist()->isHidden());
    QTest::keyClicks(a.LSQIDField(), "A");
  });
  ASSERT_EQ(w->menuHandlers().call("SampleLSQFit"), std::optional<bool>(true));
  EXPECT_TRUE(contains(scripted.messages, "Making new SITE.LSQ"));
  EXPECT_TRUE(fs::exists(dir / "SITE.LSQ"));
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(typeTitles, std::vector<QString>{"Fit selected 3 points of AB12"});
  ASSERT_EQ(list()->numLSQ(), 1);
  const LSQStep& fit = list()->LSQmeasure().fit(1);
  EXPECT_EQ(fit.sample, "AB12");
  EXPECT_EQ(fit.FitType, "L");
  EXPECT_EQ(fit.FitID, "A  ") << "a single letter is padded with two blanks";
  EXPECT_EQ(fit.Steps.str(), "B-D");
  EXPECT_EQ(fit.On, 2);
  EXPECT_EQ(fit.symbol, 0);
  EXPECT_DOUBLE_EQ(fit.stratLevel, 3.5);
  EXPECT_EQ(fit.text.str().substr(17, 3), "A  ") << "the line carries the identifier";
  EXPECT_TRUE(list()->hasChanged);
  EXPECT_EQ(selectedRows(*list()), std::vector<int>{0});
}

// Too few points: the message, and no approval dialog, whether no step is selected or a single
// step with the origin included.
TEST_F(MakingFitsTest, TooFewPointsGiveTheMessageAndNoApproval) {
  makeSite({}, true);
  SampleListWindow* w = openSpecimen("AB12", {});
  ASSERT_TRUE(site->OpenLSQWindow());
  struct Case {
    std::initializer_list<long long> steps;
    std::string title;
  };
  for (const Case& c :
       {Case{{}, "Fit selected 0 points of AB12"}, Case{{3}, "Fit selected 1 points of AB12"}}) {
    for (long long step : c.steps) w->changeState(step, 2);
    scripted.messages.clear();
    typeTitles.clear();
    chooseType("L");
    EXPECT_FALSE(list()->makeLSQfit(w->thisSample()).has_value());
    EXPECT_EQ(scripted.messages, std::vector<std::string>{kNoPoints});
    EXPECT_EQ(typeTitles, std::vector<QString>{QString::fromStdString(c.title)});
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(list()->numLSQ(), 0);
  }
}

// Cancel in the fit-type dialog computes nothing and shows nothing more.
TEST_F(MakingFitsTest, CancellingTheTypeEndsQuietly) {
  makeSite({}, true);
  SampleListWindow* w = openSpecimen("AB12", {2, 3, 4});
  ASSERT_TRUE(site->OpenLSQWindow());
  scripted.messages.clear();
  cancelType();
  EXPECT_FALSE(list()->makeLSQfit(w->thisSample()).has_value());
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_FALSE(list()->hasChanged);
}

// The approval lists the specimen's earlier fits, also those read from the fit file with the
// file's blanks after the name, in any letter case; fits of other specimens and of a name with
// an inner blank are not listed. Completing an earlier identifier warns once; accepting a
// matching fit asks whether to replace it, and Cancel there brings the approval back as it
// was; Cancel then leaves the fits as they were.
TEST_F(MakingFitsTest, EarlierFitsTheRepeatedIdentifierAndTheReplaceQuestion) {
  makeSite({fitLine("AB12", "L", "AB1"), fitLine("CD3", "L", "AB1"), fitLine("AB 12", "L", "QQQ"),
            fitLine("ab12", "L", "xyz")});
  SampleListWindow* w = openSpecimen("AB12", {2, 3, 4});
  ASSERT_TRUE(site->OpenLSQWindow());
  ASSERT_EQ(list()->LSQmeasure().fit(1).sample.size(), 14u) << "the file's name column";
  const std::string firstLine = list()->LSQmeasure().fit(1).text.str();
  chooseType("L");
  approve([this](LSQapproveWindow& a) {
    EXPECT_EQ(a.ids, (std::vector<std::string>{"AB1", "xyz"}));
    EXPECT_EQ(a.LSQlist()->topLevelItemCount(), 2);
    EXPECT_EQ(a.OldFitTitle()->text(), "Previous fits for this sample:");
    QTest::keyClicks(a.LSQIDField(), "AB1");
    EXPECT_EQ(scripted.messages, std::vector<std::string>{kUsedBefore});
    EXPECT_EQ(a.LSQIDField()->text(), "AB");
    QTest::keyClicks(a.LSQIDField(), "1");
    EXPECT_EQ(a.LSQIDField()->text(), "AB1");
    QTest::keyClicks(a.LSQIDField(), "2");
    EXPECT_EQ(scripted.beeps, 1) << "a fourth key beeps";
  });
  approve([](LSQapproveWindow& a) { EXPECT_EQ(a.LSQIDField()->text(), "AB1"); }, false);
  scripted.answers = {Answer::Cancel};
  EXPECT_FALSE(list()->makeLSQfit(w->thisSample()).has_value());
  EXPECT_EQ(scripted.questions, std::vector<std::string>{FitMatch::matchQuestion(1)});
  ASSERT_EQ(approvals.size(), 2u);
  EXPECT_EQ(approvals[0], approvals[1]) << "the same dialog again";
  EXPECT_EQ(list()->numLSQ(), 4);
  EXPECT_EQ(list()->LSQmeasure().fit(1).text.str(), firstLine);
  EXPECT_TRUE(list()->hasChanged) << "only the changed mark stays";
}

// Replace takes the place of the matching fit; a pasted five-letter identifier keeps three.
TEST_F(MakingFitsTest, ReplaceAndALongIdentifier) {
  makeSite({fitLine("AB12", "L", "ABC", "A-C")});
  SampleListWindow* w = openSpecimen("AB12", {2, 3, 4, 5});
  ASSERT_TRUE(site->OpenLSQWindow());
  chooseType("L");
  approve([](LSQapproveWindow& a) { a.LSQIDField()->setText("ABCDE"); });
  scripted.answers = {Answer::No};  // Replace
  const std::optional<LSQStep> made = list()->makeLSQfit(w->thisSample());
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(made->FitID, "ABC");
  ASSERT_EQ(list()->numLSQ(), 1);
  EXPECT_EQ(list()->LSQmeasure().fit(1).Steps.str(), "B-E");
  EXPECT_EQ(list()->LSQmeasure().fit(1).FitID, "ABC");
}

// Invert once stores the fit as the dialog showed it, turned; a circle carries the filled
// symbol and its arc.
TEST_F(MakingFitsTest, AnInvertedLineAndACircle) {
  makeSite({}, true);
  SampleListWindow* w = openSpecimen("AB12", {2, 3, 4});
  ASSERT_TRUE(site->OpenLSQWindow());
  double computedInc = 0;
  chooseType("L");
  approve([&](LSQapproveWindow& a) {
    computedInc = a.newStep->geoInc;
    a.InvertBox()->click();
  });
  scripted.answers = {Answer::OK};  // really reverse a line
  ASSERT_TRUE(list()->makeLSQfit(w->thisSample()).has_value());
  EXPECT_DOUBLE_EQ(list()->LSQmeasure().fit(1).geoInc, -computedInc);

  chooseType("C");
  approve([](LSQapproveWindow& a) { QTest::keyClicks(a.LSQIDField(), "c1"); });
  ASSERT_TRUE(list()->makeLSQfit(w->thisSample()).has_value());
  const LSQStep& circle = list()->LSQmeasure().fit(2);
  EXPECT_EQ(circle.FitType, "C");
  EXPECT_EQ(circle.symbol, 1);
  EXPECT_NE(circle.geoPhiStart, circle.geoPhiEnd) << "the arc of its steps";
  EXPECT_GT(circle.text.str().size(), 60u) << "the line carries the arc";
}

// ---- The current fit ----

// Cancelling the first choice of type closes the window; the list window lets go of it.
TEST_F(MakingFitsTest, CurrentFitClosesWhenTheFirstTypeIsCancelled) {
  makeSite();
  SampleListWindow* w = openSpecimen("AB12", {2, 3, 4});
  cancelType();
  w->OpenCurrentFitWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w->myFitWindow(), nullptr);
  chooseType("L");
  w->OpenCurrentFitWindow();
  EXPECT_NE(qobject_cast<CurrentFitWindow*>(w->myFitWindow()), nullptr) << "a new window";
}

// The window follows the selection: its title names the specimen, its text the fit or that
// there is none (Save then offered nothing), its type label the type and the anchor.
TEST_F(MakingFitsTest, CurrentFitFollowsTheSelection) {
  makeSite();
  SampleListWindow* w = openSpecimen("AB12", {});
  chooseType("P", true, true);
  w->OpenCurrentFitWindow();
  auto* c = qobject_cast<CurrentFitWindow*>(w->myFitWindow());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(typeTitles, std::vector<QString>{"Fit selected points of AB12"});
  EXPECT_EQ(c->title(), "Current fit for AB12");
  EXPECT_EQ(c->TitleText()->text(), "Plane fit anchored to the origin");
  EXPECT_EQ(c->LSQinfo()->text().toStdString(), kNoFit);
  EXPECT_FALSE(c->SaveButton()->isEnabled());

  for (long long step : {2, 3, 4}) w->changeState(step, 2);
  ASSERT_TRUE(c->newStep.has_value());
  const QStringList lines = c->LSQinfo()->text().split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith(" Your 3-point plane using points B-D has an error of "))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith("Geographic Declination = "));
  EXPECT_TRUE(lines[2].startsWith("Stratigraphic Declination = "));
  EXPECT_TRUE(c->SaveButton()->isEnabled());

  // Copy: the title, then the three lines.
  c->_EditCopy_Action();
  const QStringList copied = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(copied.size(), 4);
  EXPECT_EQ(copied[0], "Current fit for AB12");
  EXPECT_EQ(copied.mid(1), lines);

  // Change Type keeps what the window had and offers it again.
  chooseType("L", false, false);
  c->ChangeButton()->click();
  EXPECT_EQ(c->TitleText()->text(), "Line fit ");
  EXPECT_EQ(c->newStep->FitType, "L");
  w->changeState(3, 1);
  w->changeState(4, 1);
  EXPECT_EQ(c->LSQinfo()->text().toStdString(), kNoFit) << "a single point";
}

// Save hands the list a copy with the typed identifier (the list and its file made when the
// site has none); a second Save matches the first and asks whether to replace it. The
// identifier field takes three characters.
TEST_F(MakingFitsTest, CurrentFitSavesCopiesIntoTheList) {
  makeSite();
  SampleListWindow* w = openSpecimen("AB12", {2, 3, 4});
  chooseType("L");
  w->OpenCurrentFitWindow();
  auto* c = qobject_cast<CurrentFitWindow*>(w->myFitWindow());
  ASSERT_NE(c, nullptr);
  QTest::keyClicks(c->LSQIDField(), "Q1Z9");
  EXPECT_EQ(c->LSQIDField()->text(), "Q1Z");
  EXPECT_EQ(scripted.beeps, 1);
  QTest::keyClick(c->LSQIDField(), Qt::Key_Backspace);
  EXPECT_EQ(c->LSQIDField()->text(), "Q1");

  c->SaveButton()->click();
  EXPECT_TRUE(contains(scripted.messages, "Making new SITE.LSQ"));
  ASSERT_NE(list(), nullptr);
  ASSERT_EQ(list()->numLSQ(), 1);
  EXPECT_EQ(list()->LSQmeasure().fit(1).FitID, "Q1 ");
  EXPECT_EQ(list()->LSQmeasure().fit(1).Steps.str(), "B-D");
  // The window's fit goes on following the selection; the list's stays.
  w->changeState(5, 2);
  EXPECT_EQ(c->newStep->Steps.str(), "B-E");
  EXPECT_EQ(list()->LSQmeasure().fit(1).Steps.str(), "B-D");

  scripted.answers = {Answer::Cancel};
  c->SaveButton()->click();
  EXPECT_EQ(scripted.questions, std::vector<std::string>{FitMatch::matchQuestion(1)});
  EXPECT_EQ(list()->numLSQ(), 1);
}

// Next Sample from the window goes through the list window's command, which asks about the
// specimen's unsaved edits; the window closes with its list window.
TEST_F(MakingFitsTest, CurrentFitNextSampleAsksAndTheWindowGoesWithItsList) {
  makeSite();
  SampleListWindow* w = openSpecimen("AB12", {2, 3, 4});
  chooseType("L");
  w->OpenCurrentFitWindow();
  QPointer<CurrentFitWindow> c = qobject_cast<CurrentFitWindow*>(w->myFitWindow());
  ASSERT_NE(c, nullptr);
  w->isChanged = true;
  scripted.answers = {Answer::Cancel};
  EXPECT_EQ(c->menuHandlers().call("SampleNextSample"), std::optional<bool>(true));
  EXPECT_EQ(scripted.questions, std::vector<std::string>{"Save changes to AB12?"});
  EXPECT_EQ(c->title(), "Current fit for AB12");
  scripted.answers = {Answer::No};
  c->menuHandlers().call("SampleNextSample");
  EXPECT_EQ(c->title(), "Current fit for CD3") << "the next specimen, the same type";

  w->isChanged = false;
  w->close();
  EXPECT_TRUE(gone(c));
}

// ---- The source of a fit ----

// The fit's specimen name without blanks names the specimen; its steps are selected, the ones
// it passes over shown. A double click on the row does the same.
TEST_F(MakingFitsTest, SourceOfAFitFindsTheSpecimenWithoutBlanks) {
  makeSite({fitLine("AB 12", "L", "A1 ", "B-D")});
  ASSERT_TRUE(site->OpenLSQWindow());
  list()->showSourceOfFit(1);
  auto* w = qobject_cast<SampleListWindow*>(Utilities::findSamplesWindow("AB12"));
  ASSERT_NE(w, nullptr);
  std::vector<long long> states;
  for (long long step = 1; step <= 6; ++step) states.push_back(w->thisSample().measure[step]->On);
  EXPECT_EQ(states, (std::vector<long long>{1, 2, 2, 2, 1, 1}));
  EXPECT_EQ(list()->LSQmeasure().fit(1).On, 1) << "the fit's own state stays";

  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  emit list()->LSQlist()->doubleClicked(list()->rows()->index(0, 1));
  EXPECT_NE(Utilities::findSamplesWindow("AB12"), nullptr);
}

// The source of a fit is the specimen beside the fit file: an open window of another folder's
// specimen of the same name is left alone, and this folder's specimen opens with the fit's
// steps selected.
TEST_F(MakingFitsTest, SourceOfAFitIsTheSpecimenBesideTheFitFile) {
  const fs::path elsewhere = dir / "elsewhere";
  testsupport::writeFile(elsewhere / "AB12", citSpecimen("AB12", errors(6)));
  SiteWindow* otherSite = openSite(writeSite("SITE.SAM", {siteRow("AB12")}, elsewhere));
  QPointer<SampleListWindow> namesake =
      qobject_cast<SampleListWindow*>(otherSite->OpenSampleWindow("AB12"));
  ASSERT_TRUE(namesake);
  makeSite({fitLine("AB12", "L", "A1 ", "B-D")});
  ASSERT_TRUE(site->OpenLSQWindow());
  list()->showSourceOfFit(1);
  SampleListWindow* w = SampleListWindow::findShowing(toQString(dir / "AB12"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mySiteWindow(), site.data());
  EXPECT_EQ(w->thisSample().selectedSteps(), (std::vector<long long>{2, 3, 4}));
  ASSERT_TRUE(namesake);
  EXPECT_TRUE(namesake->thisSample().selectedSteps().empty());
}

// The source of a fit is the fit's steps alone: a selection the user made after the code's last
// letter goes, a step hidden there stays hidden, and the list shows what the specimen holds.
TEST_F(MakingFitsTest, SourceOfAFitClearsASelectionBeyondItsSteps) {
  makeSite({fitLine("AB12", "L", "A1 ", "B-C")});
  SampleListWindow* w = openSpecimen("AB12", {5, 6});
  ASSERT_NE(w, nullptr);
  w->changeState(4, 0);
  ASSERT_TRUE(site->OpenLSQWindow());
  list()->showSourceOfFit(1);
  std::vector<long long> states;
  for (long long step = 1; step <= 6; ++step) states.push_back(w->thisSample().measure[step]->On);
  EXPECT_EQ(states, (std::vector<long long>{1, 2, 2, 0, 1, 1}));
  EXPECT_EQ(w->thisSample().selectedSteps(), (std::vector<long long>{2, 3}));
}

// A specimen named by all 14 columns of the fit file's name: its fit, saved and read back,
// still names it, and a double click on the fit opens it with the fit's steps selected.
TEST_F(MakingFitsTest, SourceOfAFitOfAFourteenCharacterSpecimen) {
  const std::string name = "ABCDEFGHIJKLMN";
  testsupport::writeFile(dir / name, citSpecimen(name, errors(6)));
  site = openSite(writeSite("SITE.SAM", {siteRow(name)}));
  writeFits({fitLine(name, "L", "A1 ", "B-D")});
  ASSERT_TRUE(site->OpenLSQWindow());
  ASSERT_EQ(list()->menuHandlers().call("FileSaveAs"), std::optional<bool>(true));
  QPointer<VellWindow> closing = list();
  closing->close();
  ASSERT_TRUE(gone(closing));
  ASSERT_TRUE(site->OpenLSQWindow());
  EXPECT_EQ(cell(*list(), 0, 1).toStdString(), name);
  scripted.messages.clear();
  emit list()->LSQlist()->doubleClicked(list()->rows()->index(0, 1));
  EXPECT_TRUE(scripted.messages.empty()) << scripted.messages.front();
  auto* w = SampleListWindow::findShowing(toQString(dir / name));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->thisSample().selectedSteps(), (std::vector<long long>{2, 3, 4}));
}

// A code whose first letter lies beyond the specimen's last step: the warning, and the window
// still comes with its steps as they were.
TEST_F(MakingFitsTest, SourceOfAFitBeyondTheLastStepWarns) {
  makeSite({fitLine("AB12", "L", "A1 ", "K-M")});
  ASSERT_TRUE(site->OpenLSQWindow());
  scripted.messages.clear();
  list()->showSourceOfFit(1);
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"***Warning***" + Utilities::eof_all +
                                     "Steps incompletely recovered from LSQ fit"});
  auto* w = qobject_cast<SampleListWindow*>(Utilities::findSamplesWindow("AB12"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->thisSample().selectedSteps().empty());
}

// A fit of more steps than the file's seven columns of step code can name: on a copy of the
// real site PI47, a line through steps A-D, F-H and J-L of PI47-1a is approved as a 10-point
// fit of "A-DF-HJ-L", listed with the code the file keeps, "A-DF-HJ", and its count 10, and
// saved. Reopened from the site window, a double click on the fit says that the steps its code
// names are not its 10 points, in the words of the reading of arcs, and still selects the
// steps the code names: A-D, F-H and J. A fit whose code names its count says nothing.
TEST_F(MakingFitsTest, SourceOfAFitWhoseStepCodeWasCutSaysItsPointsMismatch) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = copyTestSite("PI47");
  site = openSite(folder / "PI47-.sam");
  QPointer<SampleListWindow> w = openSpecimen("PI47-1a", {1, 2, 3, 4, 6, 7, 8, 10, 11, 12});
  ASSERT_TRUE(w);
  QString approval;
  chooseType("L");
  approve([&](LSQapproveWindow& a) {
    approval = a.NewFitText()->text();
    QTest::keyClicks(a.LSQIDField(), "A");
  });
  ASSERT_EQ(w->menuHandlers().call("SampleLSQFit"), std::optional<bool>(true));
  EXPECT_TRUE(approval.contains("10-point line using points A-DF-HJ-L")) << approval.toStdString();
  // A second fit, of A-D, whose code names its four points.
  for (long long step : {6, 7, 8, 10, 11, 12}) w->changeState(step, 1);
  chooseType("L");
  approve([](LSQapproveWindow& a) { QTest::keyClicks(a.LSQIDField(), "B"); });
  ASSERT_EQ(w->menuHandlers().call("SampleLSQFit"), std::optional<bool>(true));
  ASSERT_NE(list(), nullptr);
  ASSERT_EQ(list()->numLSQ(), 2);
  EXPECT_EQ(cell(*list(), 0, 4).right(7), "A-DF-HJ") << "the file's seven columns";
  EXPECT_EQ(cell(*list(), 0, 5), "10");

  // Saved and closed, with the specimen's window; then the list opens again from the site.
  ASSERT_EQ(list()->menuHandlers().call("FileSaveAs"), std::optional<bool>(true));
  EXPECT_FALSE(list()->hasChanged);
  QPointer<VellWindow> closing = list();
  closing->close();
  ASSERT_TRUE(gone(closing));
  w->close();
  ASSERT_TRUE(gone(w));
  site->showInFront();
  WindowRegistry::instance().bringToFront(site);
  app->routeCommand("WindowLSQList");
  ASSERT_NE(list(), nullptr);
  ASSERT_EQ(list()->numLSQ(), 2);
  const std::string line = list()->LSQmeasure().fit(1).text.str();
  EXPECT_NE(line.find("A-DF-HJ10"), std::string::npos) << line;

  struct Case {
    int row;
    std::vector<std::string> messages;
    std::vector<long long> selected;
    const char* rule;
  } cases[] = {
      {0,
       {"Mismatch in number of points used for " + line},
       {1, 2, 3, 4, 6, 7, 8, 10},
       "a code cut to seven columns names fewer steps than the fit's count"},
      {1, {}, {1, 2, 3, 4}, "a code that names the fit's count says nothing"},
  };
  for (const Case& c : cases) {
    scripted.messages.clear();
    emit list()->LSQlist()->doubleClicked(list()->rows()->index(c.row, 1));
    EXPECT_EQ(scripted.messages, c.messages) << c.rule;
    auto* source = SampleListWindow::findShowing(toQString(folder / "PI47-1a"));
    ASSERT_NE(source, nullptr) << c.rule;
    EXPECT_EQ(source->thisSample().selectedSteps(), c.selected) << c.rule;
  }
}

// An open current-fit window shows the fit's type over its steps; a "D" fit (a direction kept
// from a great circle) as the plane it lies on, so that its Save keeps a plane.
TEST_F(MakingFitsTest, SourceOfAFitSetsTheCurrentFitsType) {
  makeSite({fitLine("AB12", "C", "c  ", "B-E"), fitLine("AB12", "D", "d  ", "C-E")});
  SampleListWindow* w = openSpecimen("AB12", {});
  chooseType("L");
  w->OpenCurrentFitWindow();
  auto* c = qobject_cast<CurrentFitWindow*>(w->myFitWindow());
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(site->OpenLSQWindow());
  struct Case {
    long long fit;
    std::string lp;
    QString label;
    std::string steps;
  };
  for (const Case& k : {Case{1, "C", "Circle fit ", "B-E"}, Case{2, "P", "Plane fit ", "C-E"}}) {
    list()->showSourceOfFit(k.fit);
    EXPECT_EQ(c->lp, k.lp);
    EXPECT_EQ(c->TitleText()->text(), k.label);
    ASSERT_TRUE(c->newStep.has_value());
    EXPECT_EQ(c->newStep->FitType, k.lp);
    EXPECT_EQ(c->newStep->Steps.str(), k.steps);
  }
}

// On a 2G site the specimen's window is known by its data file: K3 is looked for as K3.DAT,
// through the site the list opens hidden on the folder.
TEST_F(MakingFitsTest, SourceOfAFitOnATwoGSiteOpensTheDatFile) {
  for (const char* name : {"K3.DAT", "K4.DAT"})
    testsupport::writeFile(dir / name, labsite::datFile("4"));
  QPointer<LSQListWindow> l = openList(writeFits({fitLine("K3", "L", "A1 ", "A-B")}, "K.LSQ"));
  l->showSourceOfFit(1);
  auto* w = qobject_cast<SampleListWindow*>(Utilities::findSamplesWindow("K3.DAT"));
  ASSERT_NE(w, nullptr) << (scripted.messages.empty() ? "" : scripted.messages.back());
  EXPECT_EQ(w->thisSample().selectedSteps(), (std::vector<long long>{1, 2}));
}

// ---- Kept windows brought forward ----

// After fits were made, the windows that the site, the list and the specimen keep come forward
// from their Window items shown, in front and active, whether they were hidden, minimised, or
// hidden while minimised (a minimised window counts as shown, and would show minimised again).
TEST_F(MakingFitsTest, AKeptWindowComesForwardShownFromEveryState) {
  struct PlotWindows {
    PlotWindows() { LSQ_EQ_Plot_Window::install(); }
    ~PlotWindows() { LSQEQPlotHooks::setMaker({}); }
  } plotWindows;
  makeSite();
  QPointer<SampleListWindow> specimen = openSpecimen("AB12", {2, 3, 4});
  chooseType("L");
  approve([](LSQapproveWindow& a) { QTest::keyClicks(a.LSQIDField(), "A"); });
  ASSERT_EQ(specimen->menuHandlers().call("SampleLSQFit"), std::optional<bool>(true));
  QPointer<VellWindow> fits = list();
  ASSERT_TRUE(fits && list()->openLSQEQareaWindow());
  QPointer<VellWindow> plot = list()->LSQEQareaWind;
  chooseType("L");
  ASSERT_TRUE(specimen->OpenCurrentFitWindow() || specimen->myFitWindow());
  QPointer<VellWindow> current = specimen->myFitWindow();
  ASSERT_TRUE(site->OpenLocalityEQareaWindow());
  QPointer<VellWindow> locality = site->myLocalityEQWindow;
  ASSERT_TRUE(plot && current && locality);

  struct Kept {
    const char* how;
    QPointer<VellWindow> window;
    QPointer<VellWindow> from;
    const char* command;
  } kept[] = {
      {"the fit list from the site window", fits, site.data(), "WindowLSQList"},
      {"the fit list from a specimen window", fits, specimen.data(), "WindowLSQList"},
      {"the fit plot from the fit list", plot, fits, "WindowLSQEQarea"},
      {"the locality window from the site window", locality, site.data(),
       "WindowLocalityEqualArea"},
      {"the current-fit window from the specimen window", current, specimen.data(),
       "WindowCurrentFit"},
  };
  struct State {
    const char* name;
    std::function<void(QWidget&)> enter;
  } states[] = {
      {"hidden", [](QWidget& w) { w.hide(); }},
      {"minimised", [](QWidget& w) { w.showMinimized(); }},
      {"hidden while minimised",
       [](QWidget& w) {
         w.showMinimized();
         w.hide();
       }},
  };
  for (const Kept& k : kept) {
    for (const State& state : states) {
      SCOPED_TRACE(std::string(k.how) + ", " + state.name);
      ASSERT_TRUE(k.window && k.from);
      k.from->showInFront();
      state.enter(*k.window);
      WindowRegistry::instance().bringToFront(k.from);
      app->routeCommand(k.command);
      EXPECT_TRUE(k.window->isVisible());
      EXPECT_FALSE(k.window->isMinimized());
      EXPECT_EQ(WindowRegistry::instance().frontWindow(), k.window.data());
      EXPECT_TRUE(QTest::qWaitFor([&] { return k.window->isActiveWindow(); }));
    }
  }
}

// The fit list reaches the screen by one showing of its native window, whichever way it opens:
// it is first shown once its file is read, not shown as it is made only to be hidden while it
// reads. On X11 a window withdrawn and mapped again while the window manager is still taking
// in its first map can stay off the screen, while the menus take it for the front window.
TEST_F(MakingFitsTest, AFitListReachesTheScreenByOneShowingWhicheverWayItOpens) {
  makeSite();
  QPointer<SampleListWindow> specimen = openSpecimen("AB12", {2, 3, 4});
  ASSERT_TRUE(specimen);
  const auto fromWindow = [&](VellWindow* window) {
    window->showInFront();
    WindowRegistry::instance().bringToFront(window);
    app->routeCommand("WindowLSQList");
  };
  struct Opener {
    const char* how;
    std::function<void()> open;
  } openers[] = {
      {"the site's first fit, which makes its fit file",
       [&] {
         chooseType("L");
         approve([](LSQapproveWindow& a) { QTest::keyClicks(a.LSQIDField(), "A"); });
         specimen->menuHandlers().call("SampleLSQFit");
         EXPECT_TRUE(contains(scripted.messages, "Making new SITE.LSQ"));
       }},
      {"Window > Least Squares List in the site window", [&] { fromWindow(site); }},
      {"Window > Least Squares List in a specimen window", [&] { fromWindow(specimen); }},
      {"the fit file opened as a document",
       [&] { EXPECT_TRUE(DocumentOpener::open(toQString(dir / "SITE.LSQ"))); }},
  };
  for (const Opener& opener : openers) {
    SCOPED_TRACE(opener.how);
    testsupport::NativeShowLog log;
    opener.open();
    QPointer<VellWindow> opened = app->FindLSQListWindow("SITE.LSQ");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(log.of(*opened), std::vector<std::string>{"shown"});
    // Closed for good (the new fit saved), so that the next opener makes a list anew.
    scripted.answers = {Answer::OK};
    opened->close();
    ASSERT_TRUE(gone(opened));
  }
}

// ---- Save dialogs beside the site's files ----

// Every save dialog of a site's windows starts in the folder of the site's files, not in the
// program's working folder: the exports (which propose "Export File") and the Save As of each
// plot of the site, its specimens and its fits.
TEST_F(MakingFitsTest, EverySaveDialogOfASiteStartsBesideItsFiles) {
  struct Windows {
    Windows() {
      EQ_Plot_Window::registerWindow();
      Zij_Plot_Window::registerWindow();
      JJ0Window::registerFactory();
      LSQ_EQ_Plot_Window::install();
      LSQStratWindow::install();
    }
    ~Windows() {
      for (SampleDependantKind kind :
           {SampleDependantKind::EQarea, SampleDependantKind::Ortho, SampleDependantKind::JJ0})
        SampleDependentWindow::setFactory(kind, {});
      LSQEQPlotHooks::setMaker({});
      LSQStratHooks::setMaker({});
    }
  } windows;
  exporttest::dropSharedExportDialog();
  makeSite({fitLine("AB12", "L", "A1 ")});
  QPointer<SampleListWindow> specimen = openSpecimen("AB12", {});
  ASSERT_TRUE(specimen);
  // Each is held by the specimen's window, whatever its first load gives.
  specimen->OpenEQareaWindow();
  specimen->OpenOrthoWindow();
  specimen->OpenJJ0Window();
  ASSERT_TRUE(site->OpenLSQWindow() && list()->openLSQEQareaWindow() &&
              list()->openLSQStratWindow());
  ASSERT_TRUE(site->OpenLocalityEQareaWindow());

  QStringList folders, names;
  modal.set([&](QDialog& d) {
    // The export dialog goes on to its save dialog; every save dialog is cancelled.
    if (auto* e = qobject_cast<ExportSample*>(&d)) e->ExportButton()->click();
    if (auto* f = qobject_cast<QFileDialog*>(&d)) {
      folders.append(QDir::cleanPath(f->directory().absolutePath()));
      names.append(QFileInfo(f->selectedFiles().value(0)).fileName());
    }
    return int(QDialog::Rejected);
  });
  struct Case {
    const char* what;
    QPointer<VellWindow> window;
    const char* command;
    QString proposed;
  } cases[] = {
      {"the site's export", site.data(), "FileExport", "Export File"},
      {"the specimen's export", specimen.data(), "FileExport", "Export File"},
      {"the specimen's equal-area plot", specimen->EQareaWind(), "FileSaveAs", ""},
      {"the specimen's orthogonal plot", specimen->OrthoWind(), "FileSaveAs", ""},
      {"the specimen's J/J0 plot", specimen->JJ0Wind(), "FileSaveAs", ""},
      {"the locality window", site->myLocalityEQWindow, "FileSaveAs", ""},
      {"the fit plot", list()->LSQEQareaWind, "FileSaveAs", ""},
      {"the fits' stratigraphic plot", list()->myLSQStratWindow, "FileSaveAs", ""},
  };
  const QString siteFolder = QDir::cleanPath(toQString(dir.path()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.window);
    folders.clear();
    names.clear();
    c.window->menuHandlers().call(c.command);
    ASSERT_EQ(folders.size(), 1) << "one save dialog";
    EXPECT_EQ(folders.front(), siteFolder);
    if (!c.proposed.isEmpty()) {
      EXPECT_EQ(names.front(), c.proposed);
    }
  }
  exporttest::dropSharedExportDialog();
}
