// The orientation editor: what it shows on opening, the switch between magnetic and true
// north, a revision on every edit, the preview of the revised steps, the entries it refuses,
// how it is left, and how a list window opens it through its host port.

#include "app/AppPorts.h"
#include "app/GlobalPrefs.h"
#include "app/ModalRun.h"
#include "canvas/CanvasPorts.h"
#include "canvas/EQCanvas.h"
#include "canvas/EditNumberField.h"
#include "canvas/PlotPoint.h"
#include "core/Site.h"
#include "dialogs/OrientationEditorHost.h"
#include "dialogs/StrikeDipWindow.h"
#include "formats/SamFile.h"
#include "formats/SiteSpecimens.h"
#include "support/EvenAdvances.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Exercises the orientation editor window through a fixture that stands in for everything around
// it. A fake prompter counts beeps and messages. A fake host port supplies the specimen and site
// type and records what it is handed back. A scripted modal runner decides what happens inside
// each modal run. Tests drive the window as a user would, by keystrokes, pastes, clicks and
// emitted popup activations, then check the fields' text, the revised copy in newsample, the count
// of revised signals, the step list, and the preview canvas with its point controls; PrintTo lets
// gtest print a QString as quoted text in failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {

// Builds one measured step from its core direction. Moment and error are fixed so that list rows
// are predictable, and On is the step's state, which the tests set to 0 for a hidden step and 2
// for a selected one.
std::shared_ptr<demagStep> step(const std::string& id, double coreDec, double coreInc,
                                long long on = 1) {
  auto s = std::make_shared<demagStep>();
  s->id = id;
  s->coreDec = coreDec;
  s->coreInc = coreInc;
  s->moment = 3.456e-5;
  s->errs = 2.3;
  s->On = on;
  // Called after every field is set, so the step's text is built from these values.
  s->rebuildText();
  return s;
}

// A specimen with the given orientation and measured steps, the origin step last.
Sample specimen(double bedStr, double bedDip, float plateStr, float plateDip, double magdec,
                std::vector<std::shared_ptr<demagStep>> steps = {}) {
  Sample s;
  s.fullname = "QR12-3a";
  s.bedStr = bedStr;
  s.bedDip = bedDip;
  s.plateStr = plateStr;
  s.plateDip = plateDip;
  s.magdec = magdec;
  for (auto& st : steps) s.measure.push_back(st);
  // The origin from addOrigin always goes after the given steps, so it is last; the editor lists
  // no row for it.
  s.measure.push_back(s.addOrigin());
  // Keeps numSteps one less than the size of measure, the relation loaded specimens also keep. The
  // tests reach the given steps from index 1, and numSteps counts them plus the origin: one step
  // lists one row, and a real specimen lists numSteps - 1 rows.
  s.numSteps = static_cast<long long>(s.measure.size()) - 1;
  return s;
}

// Five steps whose core directions run round the net, the third of them selected.
Sample fiveSteps() {
  // AF 10 is given On 2, the selected state that the preview test finds at pt_vis[3].
  return specimen(0, 0, 0, 90, 0,
                  {step("NRM", 0, 40), step("AF 5", 60, 30), step("AF 10", 120, 20, 2),
                   step("AF 20", 180, 10), step("AF 40", 240, -10)});
}

// Stands in for the list window. It serves the specimen, site type and anchor that the editor asks
// for, and instead of replacing its own specimen it appends each revision to adopted. Tests can
// then see both what came back and that the original stayed as it was.
class FakeHost : public OrientationEditorHost {
 public:
  Sample specimen;
  // The site type decides what the fields accept: under kJRA the plate dip field holds two
  // characters, while under kCIT it takes "100".
  long long type = Site::kCIT;
  QWidget* anchor = nullptr;
  // Gets one entry per adoptRevisedSample call, in call order; leaving by Cancel or the close box
  // adds none.
  std::vector<Sample> adopted;

  const Sample& editedSample() const override { return specimen; }
  long long editedSiteType() const override { return type; }
  QWidget* editorAnchor() override { return anchor; }
  void adoptRevisedSample(Sample revised) override { adopted.push_back(std::move(revised)); }
};

class StrikeDipWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both the app and the canvas prompters point at the same fake, so beeps and messages from
    // either side are counted in one place.
    setPrompter(&prompter);
    setCanvasPrompter(&prompter);
    // Every modal run is counted. With no script set, the dialog is rejected without being shown;
    // otherwise it is shown, handed to the script and hidden again, and the script's return value
    // becomes the run's result.
    Modal::setRunner([this](QDialog& d) {
      ++modalRuns;
      if (!runner) return int(QDialog::Rejected);
      d.show();  // as its modal run would
      const int result = runner(d);
      d.hide();
      return result;
    });
  }
  void TearDown() override {
    // Unhooks the runner and both prompters before the fixture's members are destroyed, so no
    // later code reaches this test's prompter or its captured this.
    Modal::setRunner({});
    setPrompter(nullptr);
    setCanvasPrompter(nullptr);
  }
  // An editor loaded with the specimen, its host a list window of the given site type.
  std::unique_ptr<StrikeDipWindow> open(const Sample& s, long long siteType = Site::kCIT) {
    // The specimen is copied into host.specimen and the window gets that copy, so a test can check
    // afterwards that edits reached newsample but not host.specimen.
    host.specimen.copy(s);
    host.type = siteType;
    auto w = std::make_unique<StrikeDipWindow>();
    w->setSample(host.specimen, &host);
    return w;
  }
  // Field numbers follow the window: 1 bedding strike, 2 bedding dip, 3 core-plate strike, 4
  // core-plate dip, as the opening test's expected values show.
  static QString text(StrikeDipWindow& w, int field) { return w.enterfield(field)->text(); }
  static QStringList rows(StrikeDipWindow& w) {
    QStringList out;
    for (int i = 0; i < w.NewDemagList()->count(); ++i) out << w.NewDemagList()->item(i)->text();
    return out;
  }
  // Replaces a field's text by typing, one keystroke per character.
  static void type(StrikeDipWindow& w, int field, const QString& keys) {
    // Selecting all first makes the first keystroke replace the old text. Each accepted keystroke
    // is then its own edit and its own revision, so "100" under kJRA revises twice before the
    // third character is refused. Empty keys press Delete once, emptying the field in a single
    // edit.
    EditNumberField* f = w.enterfield(field);
    f->setFocus();
    f->selectAll();
    if (keys.isEmpty())
      QTest::keyClick(f, Qt::Key_Delete);
    else
      QTest::keyClicks(f, keys);
  }
  static void chooseStart(StrikeDipWindow& w, int index) {
    // Setting the index from code does not emit activated, which is the signal the window reacts
    // to, so the helper emits it to stand for a user's choice.
    w.StartingMeasPopup()->setCurrentIndex(index);
    emit w.StartingMeasPopup()->activated(index);
  }
  static void choosePlot(StrikeDipWindow& w, int index) {
    w.PlotCoordPopup()->setCurrentIndex(index);
    emit w.PlotCoordPopup()->activated(index);
  }

  // Made afresh with each test's fixture, so beep and message counts start at zero.
  PrompterFake prompter;
  FakeHost host;
  // The script run inside each modal run; a test that opens the editor through its host sets it
  // before calling OpenEditWindow.
  std::function<int(QDialog&)> runner;
  int modalRuns = 0;
};

TEST_F(StrikeDipWindowTest, OpensOnTheStoredOrientationAndRevisesOnce) {
  auto w = std::make_unique<StrikeDipWindow>();
  // The spy exists before setSample, so it counts the revision that loading makes: exactly one.
  QSignalSpy revisions(w.get(), &StrikeDipWindow::revised);
  // Before a specimen is loaded: nothing to accept, the preview hidden.
  EXPECT_FALSE(w->SaveButton()->isEnabled());
  EXPECT_TRUE(w->RevisedEQ()->isHidden());

  // Bedding 120/30, plate 45/60 and declination 12 show as stored, against magnetic north, in both
  // the fields and the Old labels.
  host.specimen = specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)});
  w->setSample(host.specimen, &host);
  EXPECT_EQ(revisions.count(), 1);
  EXPECT_EQ(w->windowTitle(), "Editing QR12-3a");
  EXPECT_EQ(w->samplename()->text(), "QR12-3a");
  EXPECT_EQ(text(*w, 1), "120");
  EXPECT_EQ(text(*w, 2), "30");
  EXPECT_EQ(text(*w, 3), "45");
  EXPECT_EQ(text(*w, 4), "60");
  EXPECT_EQ(w->OldStrike()->text(), "120");
  EXPECT_EQ(w->OldDip()->text(), "30");
  EXPECT_EQ(w->OldAzimuth()->text(), "45");
  EXPECT_EQ(w->OldHade()->text(), "60");
  EXPECT_TRUE(w->CheckBox1()->isChecked());
  EXPECT_EQ(w->CheckBox1()->text(), "Magnetic directions");
  EXPECT_EQ(w->StartingMeasPopup()->currentText(), "Core Measurements");
  EXPECT_EQ(w->PlotCoordPopup()->currentText(), "Revised tilt-corrected directions");
  EXPECT_TRUE(w->SaveButton()->isEnabled());
  EXPECT_FALSE(w->RevisedEQ()->isHidden());
  EXPECT_EQ(w->NewDemagList()->count(), 1);
  // Only Change sets ok, so loading a specimen leaves it false.
  EXPECT_FALSE(w->ok);
}

TEST_F(StrikeDipWindowTest, TheSwitchShiftsTheStrikesOnlyAndRevisesNothing) {
  auto w = open(specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)}));
  QSignalSpy revisions(w.get(), &StrikeDipWindow::revised);
  const QStringList before = rows(*w);

  QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
  EXPECT_EQ(w->CheckBox1()->text(), "True north directions");
  EXPECT_TRUE(w->CheckBox1()->isChecked());  // always shows checked
  EXPECT_TRUE(w->showTrueDirections);
  // Against true north each strike gains the declination: 120 + 12 = 132 and 45 + 12 = 57, in the
  // fields and the Old labels alike, while both dips stay put.
  EXPECT_EQ(text(*w, 1), "132");
  EXPECT_EQ(text(*w, 3), "57");
  EXPECT_EQ(w->OldStrike()->text(), "132");
  EXPECT_EQ(w->OldAzimuth()->text(), "57");
  EXPECT_EQ(text(*w, 2), "30");
  EXPECT_EQ(text(*w, 4), "60");
  EXPECT_EQ(w->OldDip()->text(), "30");
  EXPECT_EQ(w->OldHade()->text(), "60");
  // The switch changes only the shown reference, not the orientation, so no revision runs and the
  // rows are untouched.
  EXPECT_EQ(revisions.count(), 0);
  EXPECT_EQ(rows(*w), before);

  // The second click takes the 12 off again and restores the magnetic caption.
  QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
  EXPECT_EQ(w->CheckBox1()->text(), "Magnetic directions");
  EXPECT_TRUE(w->CheckBox1()->isChecked());
  EXPECT_FALSE(w->showTrueDirections);
  EXPECT_EQ(text(*w, 1), "120");
  EXPECT_EQ(text(*w, 3), "45");
  EXPECT_EQ(w->OldStrike()->text(), "120");
  EXPECT_EQ(revisions.count(), 0);

  // Setting the box checked is no click: it switches nothing.
  w->CheckBox1()->setChecked(false);
  w->CheckBox1()->setChecked(true);
  EXPECT_EQ(w->CheckBox1()->text(), "Magnetic directions");
  EXPECT_EQ(text(*w, 1), "120");
}

TEST_F(StrikeDipWindowTest, TheSwitchRewritesTypedAndEmptiedFields) {
  // Each case types into fields 1 and 2 and then clicks twice. With declination 10, "355" becomes
  // 365 with no wrap past 360, then 355 again. An emptied strike is refilled from the stored 120
  // and shows 132, then 120, while an emptied dip stays empty. A lone "-" counts as 0, giving 12
  // and then 0.
  struct Case {
    const char* rule;
    double magdec;
    QString typedStrike;  // into the bedding strike field
    QString typedDip;     // into the bedding dip field
    QString trueStrike;   // after one click
    QString trueDip;
    QString backStrike;  // after a second click
  } cases[] = {
      {"a typed strike shifts both ways", 10, "355", "30", "365", "30", "355"},
      {"an emptied strike is refilled, an emptied dip is not", 12, "", "", "132", "", "120"},
      {"a lone minus sign reads as 0", 12, "-", "30", "12", "30", "0"},
      {"without a declination only the caption changes", 0, "355", "30", "355", "30", "355"},
  };
  for (const Case& c : cases) {
    auto w = open(specimen(120, 30, 45, 60, c.magdec, {step("NRM", 10, 20)}));
    type(*w, 1, c.typedStrike);
    type(*w, 2, c.typedDip);
    QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
    EXPECT_EQ(text(*w, 1), c.trueStrike) << c.rule;
    EXPECT_EQ(text(*w, 2), c.trueDip) << c.rule;
    QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
    EXPECT_EQ(text(*w, 1), c.backStrike) << c.rule;
    // The dip is checked against trueDip again, because a second click leaves the dips exactly as
    // the first did.
    EXPECT_EQ(text(*w, 2), c.trueDip) << c.rule;
  }
}

TEST_F(StrikeDipWindowTest, NumbersShowAsTheShortestTextThatReadsBack) {
  // The plate is kept at single precision: its own digits, not the double's.
  auto w = open(specimen(120.25, 30, 45.1f, 60.3f, 12, {step("NRM", 10, 20)}));
  EXPECT_EQ(text(*w, 1), "120.25");
  EXPECT_EQ(text(*w, 3), "45.1");
  EXPECT_EQ(text(*w, 4), "60.3");
  EXPECT_EQ(w->OldAzimuth()->text(), "45.1");
  QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
  // After the click the fields show 120.25 + 12 = 132.25 and 45.1 + 12 as 57.1.
  EXPECT_EQ(text(*w, 1), "132.25");
  EXPECT_EQ(text(*w, 3), "57.1");
  EXPECT_EQ(w->OldAzimuth()->text(), "57.1");
  // Unchanged fields revise to the stored plate exactly.
  chooseStart(*w, 1);
  // The revision reads 57.1 back and removes the 12 at single precision. The test requires the
  // result to equal the stored float exactly, so the round trip adds no drift.
  EXPECT_EQ(w->newsample.plateStr, 45.1f);
  EXPECT_EQ(w->newsample.plateDip, 60.3f);
}

TEST_F(StrikeDipWindowTest, EveryEditRevisesOnceAPasteToo) {
  auto w = open(specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)}));
  QSignalSpy revisions(w.get(), &StrikeDipWindow::revised);
  // Clearing the field is one edit and so one revision.
  w->enterfield(1)->clear();
  EXPECT_EQ(revisions.count(), 1);
  QTest::keyClicks(w->enterfield(1), "1-5");
  EXPECT_EQ(revisions.count(), 4);          // three keystrokes, three revisions
  QTest::keyClicks(w->enterfield(1), "x");  // refused by the field: no change, no revision
  EXPECT_EQ(revisions.count(), 4);
  EXPECT_EQ(text(*w, 1), "1-5");

  w->enterfield(1)->selectAll();
  // A paste replaces the selection in one edit, so all of "45.5" costs one revision; in magnetic
  // mode it is stored as typed.
  QApplication::clipboard()->setText("45.5");
  w->enterfield(1)->paste();
  EXPECT_EQ(text(*w, 1), "45.5");
  EXPECT_EQ(revisions.count(), 5);
  EXPECT_DOUBLE_EQ(w->newsample.bedStr, 45.5);

  // The starting frame decides which stored direction the others are computed from, so choosing it
  // sets startingData and revises.
  chooseStart(*w, 1);
  EXPECT_EQ(w->startingData, 1);
  EXPECT_EQ(revisions.count(), 6);
  choosePlot(*w, 2);  // a new plot only redraws
  EXPECT_EQ(revisions.count(), 6);
}

TEST_F(StrikeDipWindowTest, ListsTheRevisedStepsFromTheChosenFrame) {
  // Core plate 30/40, magdec 5, bedding 0/30, one step "AF 10".
  auto w = open(specimen(0, 30, 30, 40, 5, {step("AF 10", 10.04, 20.04)}));
  ASSERT_EQ(w->NewDemagList()->count(), 1);
  // A row reads as follows: the letter, the id, the revised geographic dec/inc, the tilt-corrected
  // dec/inc, the moment, the error, then the core dec/inc. Directions are shown to one decimal.
  EXPECT_EQ(w->NewDemagList()->item(0)->text(),
            "A AF 10  315.0 -19.4 312.4   4.2 3.46E-05   2.3  10.0  20.0 ");
  const demagStep& fromCore = *w->newsample.measure[1];
  EXPECT_DOUBLE_EQ(fromCore.coreDec, 10.04);  // the starting frame keeps its precision
  EXPECT_DOUBLE_EQ(fromCore.coreInc, 20.04);
  // The frames computed from the starting one equal one-decimal values exactly: 312.4 and 4.2.
  EXPECT_DOUBLE_EQ(fromCore.strDec, 312.4);
  EXPECT_DOUBLE_EQ(fromCore.strInc, 4.2);

  // From tilt-corrected 312.4/4.2 the geographic and core directions come back.
  Sample tilted = specimen(0, 30, 30, 40, 5, {step("AF 10", 0, 0)});
  tilted.measure[1]->strDec = 312.4;
  tilted.measure[1]->strInc = 4.2;
  auto t = open(tilted);
  // Index 2 starts from the tilt-corrected direction. Undoing bedding 0/30 gives 315.0/-19.4, and
  // undoing plate 30/40 with declination 5 gives core 10.0/20.0, which is the first editor's core
  // direction to one decimal.
  chooseStart(*t, 2);
  const demagStep& fromTilt = *t->newsample.measure[1];
  EXPECT_DOUBLE_EQ(fromTilt.geoDec, 315.0);
  EXPECT_DOUBLE_EQ(fromTilt.geoInc, -19.4);
  EXPECT_DOUBLE_EQ(fromTilt.coreDec, 10.0);
  EXPECT_DOUBLE_EQ(fromTilt.coreInc, 20.0);

  // A flat bed: tilt-corrected is geographic.
  type(*w, 2, "0");
  const demagStep& flat = *w->newsample.measure[1];
  EXPECT_DOUBLE_EQ(flat.strDec, flat.geoDec);
  EXPECT_DOUBLE_EQ(flat.strInc, flat.geoInc);
}

TEST_F(StrikeDipWindowTest, StrikesTypedAgainstTrueNorthAreStoredAgainstMagneticNorth) {
  auto w = open(specimen(120, 30, 45, 60, 15, {step("NRM", 10, 20)}));
  QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
  // Against true north with declination 15, each typed strike loses 15: 5 - 15 = -10, with no wrap
  // into 0..360, and 100 - 15 = 85.
  type(*w, 1, "5");
  type(*w, 3, "100");
  type(*w, 2, "25");
  type(*w, 4, "70");
  EXPECT_DOUBLE_EQ(w->newsample.bedStr, -10);
  EXPECT_FLOAT_EQ(w->newsample.plateStr, 85);
  EXPECT_DOUBLE_EQ(w->newsample.bedDip, 25);  // dips never shift
  EXPECT_FLOAT_EQ(w->newsample.plateDip, 70);
  // The given specimen stays as it was.
  ASSERT_NE(w->MySample(), nullptr);
  EXPECT_DOUBLE_EQ(w->MySample()->bedStr, 120);
  EXPECT_DOUBLE_EQ(host.specimen.bedStr, 120);
  EXPECT_FLOAT_EQ(host.specimen.plateStr, 45);
}

TEST_F(StrikeDipWindowTest, StepsAreLetteredCapitalsThenSmallLetters) {
  std::vector<std::shared_ptr<demagStep>> steps;
  // Twenty-seven steps are one more than the capitals, so the last step needs a small letter.
  for (int i = 1; i <= 27; ++i) steps.push_back(step("TT " + std::to_string(i * 10), 10, 20));
  auto w = open(specimen(0, 0, 0, 90, 0, steps));
  ASSERT_EQ(w->NewDemagList()->count(), 27);
  EXPECT_TRUE(w->NewDemagList()->item(0)->text().startsWith("A TT 10 "));
  // Index 25, the 26th step, is the last one lettered with a capital.
  EXPECT_TRUE(w->NewDemagList()->item(25)->text().startsWith("Z TT 260"));
  EXPECT_TRUE(w->NewDemagList()->item(26)->text().startsWith("a TT 270"));
}

TEST_F(StrikeDipWindowTest, OnlyTheOriginStepGivesAnEmptyListAndNetButChangeWorks) {
  auto w = open(specimen(120, 30, 45, 60, 12));
  EXPECT_EQ(w->NewDemagList()->count(), 0);
  EXPECT_EQ(w->numpoints, 0);
  // Only index 0 remains, a slot that holds no step's control. The preview is still shown and
  // Change still enabled.
  EXPECT_EQ(w->pointControls.size(), 1u);
  EXPECT_EQ(w->RevisedEQ()->xd_Data.size(), 1u);
  EXPECT_EQ(w->RevisedEQ()->pt_vis.size(), 1u);
  EXPECT_FALSE(w->RevisedEQ()->isHidden());
  EXPECT_TRUE(w->SaveButton()->isEnabled());
}

TEST_F(StrikeDipWindowTest, ThePreviewKeepsOnePointControlPerStep) {
  auto w = open(fiveSteps());
  EQCanvas& eq = *w->RevisedEQ();
  EXPECT_EQ(w->numpoints, 5);
  ASSERT_EQ(w->pointControls.size(), 6u);
  // Index 0 holds no control; step k owns control k.
  EXPECT_EQ(w->pointControls[0], nullptr);
  for (size_t k = 1; k <= 5; ++k) {
    ASSERT_NE(w->pointControls[k], nullptr);
    EXPECT_EQ(w->pointControls[k]->SumText, QString::fromStdString(w->newsample.measure[k]->id));
    EXPECT_EQ(w->pointControls[k]->SelectState, w->newsample.measure[k]->On);
    // The same two colours are set on every control, whatever the step's hemisphere; AF 40 lies
    // above the horizon and still gets them.
    EXPECT_EQ(w->pointControls[k]->ColorVisible, QColor(200, 200, 255));
    EXPECT_EQ(w->pointControls[k]->ColorSelected, QColor(0, 0, 255));
    // They take no room: the canvas draws the points.
    EXPECT_TRUE(w->pointControls[k]->size().isEmpty());
  }
  // Every per-point canvas array has one entry per control slot: six for five steps.
  for (size_t size : {eq.xd_Data.size(), eq.yd_Data.size(), eq.pt_vis.size(),
                      eq.lowerHemData.size(), eq.shape.size(), eq.PlotType.size()})
    EXPECT_EQ(size, 6u);
  // Index 3 is AF 10, the step given On 2.
  EXPECT_EQ(eq.pt_vis[3], 2);
  EXPECT_EQ(eq.StandardSymbolSize, 7);

  // Later loads make and close no control.
  const std::vector<QPointer<PlotPoint>> first = w->pointControls;
  type(*w, 2, "20");
  choosePlot(*w, 1);
  EXPECT_EQ(w->pointControls, first);

  // Fewer steps close the surplus controls, more make the missing ones.
  Sample three =
      specimen(0, 0, 0, 90, 0, {step("A", 0, 10), step("B", 90, 10), step("C", 180, 10)});
  // Loading three steps through LoadEQ closes the controls for steps 4 and 5 and keeps control 1
  // as the same object.
  w->LoadEQ(three, &host);
  EXPECT_EQ(w->numpoints, 3);
  EXPECT_EQ(w->pointControls.size(), 4u);
  EXPECT_TRUE(first[4].isNull());
  EXPECT_TRUE(first[5].isNull());
  EXPECT_EQ(w->pointControls[1], first[1]);
  EXPECT_EQ(eq.xd_Data.size(), 4u);
}

TEST_F(StrikeDipWindowTest, ThePlotCoordinatesMoveOnlyThePoints) {
  // Bedding 90/40 and core plate 30/50 make the three frames differ.
  Sample s = fiveSteps();
  s.bedStr = 90;
  s.bedDip = 40;
  s.plateStr = 30;
  s.plateDip = 50;
  auto w = open(s);
  EQCanvas& eq = *w->RevisedEQ();
  // Snapshots of the default tilt-corrected plot, used for comparison after each popup choice.
  const std::vector<double> tiltX = eq.xd_Data;
  const std::vector<std::int64_t> states = eq.pt_vis;
  const QStringList listed = rows(*w);
  const std::vector<QPointer<PlotPoint>> controls = w->pointControls;

  choosePlot(*w, 2);  // "Revised core directions"
  for (size_t k = 1; k <= 5; ++k) {
    const demagStep& T = *w->newsample.measure[k];
    // The core plot places each point by decinc2EQx of its revised core direction and the negated
    // decinc2EQY; a positive inclination marks the lower hemisphere.
    EXPECT_DOUBLE_EQ(eq.xd_Data[k], EQCanvas::decinc2EQx(T.coreDec, T.coreInc)) << k;
    EXPECT_DOUBLE_EQ(eq.yd_Data[k], -EQCanvas::decinc2EQY(T.coreDec, T.coreInc)) << k;
    EXPECT_EQ(eq.lowerHemData[k], T.coreInc > 0) << k;
  }
  EXPECT_NE(eq.xd_Data, tiltX);
  // Only the positions change: point states, list rows and controls are all identical.
  EXPECT_EQ(eq.pt_vis, states);
  EXPECT_EQ(rows(*w), listed);
  EXPECT_EQ(w->pointControls, controls);

  choosePlot(*w, 1);
  const demagStep& T = *w->newsample.measure[2];
  EXPECT_DOUBLE_EQ(eq.xd_Data[2], EQCanvas::decinc2EQx(T.geoDec, T.geoInc));

  choosePlot(*w, 0);
  // Index 0, the choice the editor opens on, gives back exactly the first positions.
  EXPECT_EQ(eq.xd_Data, tiltX);
}

TEST_F(StrikeDipWindowTest, TheNineColoursStayWhateverThePreferences) {
  Utilities::globalPrefs = std::make_unique<VellPrefs>();
  Utilities::globalPrefs->EQBackColor = RGBColor{10, 20, 30};
  Utilities::globalPrefs->EQTickColor = RGBColor{200, 0, 0};
  auto w = open(fiveSteps());
  // The preferences with other back and tick colours exist while the window opens and are removed
  // before the checks.
  Utilities::globalPrefs.reset();
  EQCanvas& eq = *w->RevisedEQ();
  EXPECT_EQ(eq.ColorUHVis, QColor(255, 255, 150));
  EXPECT_EQ(eq.ColorUHSelect, QColor(255, 255, 0));
  EXPECT_EQ(eq.ColorLHVis, QColor(200, 200, 255));
  EXPECT_EQ(eq.ColorLHSelect, QColor(0, 0, 255));
  EXPECT_EQ(eq.ColorBack, QColor(255, 255, 255));
  EXPECT_EQ(eq.ColorTick, QColor(0, 0, 0));
  EXPECT_EQ(eq.ColorCirc, QColor(255, 255, 255));
  EXPECT_EQ(eq.ColorUHLine, QColor(255, 255, 150));
  EXPECT_EQ(eq.ColorLHLine, QColor(200, 200, 255));
}

// The colours found within a few pixels of a place on the picture.
bool near(const QImage& image, int x, int y, const QColor& colour, int radius = 2) {
  // Searches the square of side 2 * radius + 1 around the place for an exact colour match,
  // skipping points outside the image.
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p(x + dx, y + dy);
      if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
    }
  return false;
}

TEST_F(StrikeDipWindowTest, AHiddenStepIsNotDrawnAndTheLinePassesIt) {
  // In core coordinates: north, north-east (hidden), south, all below the horizon; then west,
  // selected, above it.
  Sample s = specimen(
      0, 0, 0, 90, 0,
      {step("A", 0, 30), step("B", 60, 50, 0), step("C", 180, 30), step("D", 270, -30, 2)});
  auto w = open(s);
  // In core coordinates the plotted directions are the ones given to step().
  choosePlot(*w, 2);
  w->show();
  // Showing the window and processing events lets the canvas lay itself out before grab renders
  // it.
  QCoreApplication::processEvents();
  EQCanvas& eq = *w->RevisedEQ();
  // On 0 gives pt_vis 0 and hides step B's control, while A's stays visible.
  EXPECT_EQ(eq.pt_vis[2], 0);
  EXPECT_TRUE(w->pointControls[2]->isHidden());
  EXPECT_FALSE(w->pointControls[1]->isHidden());
  const QImage picture = eq.grab().toImage();
  // Maps a step's data coordinates to the pixel where the canvas draws it, through its XS and YS
  // scales.
  auto px = [&](size_t k) { return QPoint(int(eq.XS(eq.xd_Data[k])), int(eq.YS(eq.yd_Data[k]))); };
  const QColor paleBlue(200, 200, 255), blue(0, 0, 255), yellow(255, 255, 0);
  // Shown steps: their symbols in the colours of state and hemisphere.
  EXPECT_TRUE(near(picture, px(1).x(), px(1).y(), paleBlue));
  EXPECT_TRUE(near(picture, px(3).x(), px(3).y(), paleBlue));
  // D lies above the horizon and is selected, so it takes the upper-hemisphere selected yellow and
  // not the lower one's blue.
  EXPECT_TRUE(near(picture, px(4).x(), px(4).y(), yellow));
  EXPECT_FALSE(near(picture, px(4).x(), px(4).y(), blue));
  // The hidden step: nothing there but the white inside of the net.
  EXPECT_FALSE(near(picture, px(2).x(), px(2).y(), paleBlue, 4));
  EXPECT_EQ(picture.pixelColor(px(2)), QColor(255, 255, 255));
  // The line runs from the first shown step straight to the next shown one.
  const QPoint mid = (px(1) + px(3)) / 2;
  const QPoint quarter = (px(1) + mid) / 2;
  // A point a quarter of the way from A to C lies on the straight segment A–C. Finding the
  // lower-hemisphere line colour there shows that the line skips B.
  EXPECT_TRUE(near(picture, quarter.x(), quarter.y(), paleBlue, 1));
  w->hide();
}

TEST_F(StrikeDipWindowTest, EntriesThatCannotBeKeptAreRefusedWithABeep) {
  auto jra = open(specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)}), Site::kJRA);
  QSignalSpy revisions(jra.get(), &StrikeDipWindow::revised);
  // The third character is refused with a beep, leaving "10" after two revisions and a plate dip
  // of 10.
  type(*jra, 4, "100");  // the JRA file has two columns for it
  EXPECT_EQ(text(*jra, 4), "10");
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(revisions.count(), 2);  // "1" and "10"
  EXPECT_FLOAT_EQ(jra->newsample.plateDip, 10);
  // "-10" stops at "-1" with a second beep.
  type(*jra, 4, "-10");
  EXPECT_EQ(text(*jra, 4), "-1");
  EXPECT_EQ(prompter.beeps, 2);
  type(*jra, 2, "100");  // the bedding dip has room
  EXPECT_EQ(text(*jra, 2), "100");
  EXPECT_EQ(prompter.beeps, 2);

  // A number that reads as infinity, typed or pasted, in any field.
  auto cit = open(specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)}));
  type(*cit, 4, "100");
  EXPECT_EQ(text(*cit, 4), "100");
  // Each paste of "1e999" is refused whole and the field keeps its text. Four fields add four
  // beeps to the JRA editor's two, making six, and no message box appears.
  for (int field = 1; field <= 4; ++field) {
    const QString before = text(*cit, field);
    cit->enterfield(field)->selectAll();
    QApplication::clipboard()->setText("1e999");
    cit->enterfield(field)->paste();
    EXPECT_EQ(text(*cit, field), before) << field;
  }
  EXPECT_EQ(prompter.beeps, 6);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(StrikeDipWindowTest, PastedNoiseReadsAsItsLeadingNumber) {
  struct Case {
    const char* rule;
    QString pasted;
    double bedStr;
  } cases[] = {
      {"no number at the start reads as 0", "abc\tdef", 0},
      {"a number followed by noise reads as the number", "42x\x01y", 42},
      {"a blank alone is no empty field", " ", 0},
  };
  for (const Case& c : cases) {
    // A fresh editor per case, so each paste replaces the stored 120.
    auto w = open(specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)}));
    w->enterfield(1)->selectAll();
    QApplication::clipboard()->setText(c.pasted);
    w->enterfield(1)->paste();
    // The text stays exactly as pasted, tab and control characters included, while its value is
    // the leading number.
    EXPECT_EQ(text(*w, 1), c.pasted) << c.rule;
    EXPECT_DOUBLE_EQ(w->newsample.bedStr, c.bedStr) << c.rule;
  }
  // A number too long to be finite is refused like an infinity.
  auto w = open(specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)}));
  w->enterfield(2)->selectAll();
  // Four hundred nines overflow a double: the dip field keeps 30 and one beep sounds.
  QApplication::clipboard()->setText(QString(400, QLatin1Char('9')));
  w->enterfield(2)->paste();
  EXPECT_EQ(text(*w, 2), "30");
  EXPECT_EQ(prompter.beeps, 1);
}

TEST_F(StrikeDipWindowTest, ResizingGrowsOnlyTheStepList) {
  auto w = open(fiveSteps());
  w->show();
  QCoreApplication::processEvents();
  // Geometry is read after showing and processing events, so it is the laid-out geometry.
  const QRect list = w->NewDemagList()->geometry();
  const QRect preview = w->RevisedEQ()->geometry();
  const QRect popup = w->PlotCoordPopup()->geometry();
  const QRect field = w->enterfield(1)->geometry();
  const int changeBottomGap = w->height() - w->SaveButton()->geometry().top();
  const int changeLeft = w->SaveButton()->geometry().left();
  // All of the extra 120 by 90 must go to the list. The Change button keeps its gap to the bottom
  // edge and its left edge.
  w->resize(w->width() + 120, w->height() + 90);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->NewDemagList()->geometry(), list.adjusted(0, 0, 120, 90));
  EXPECT_EQ(w->RevisedEQ()->geometry(), preview);
  EXPECT_EQ(w->PlotCoordPopup()->geometry(), popup);
  EXPECT_EQ(w->enterfield(1)->geometry().topLeft(), field.topLeft());
  EXPECT_EQ(w->height() - w->SaveButton()->geometry().top(), changeBottomGap);
  EXPECT_EQ(w->SaveButton()->geometry().left(), changeLeft);
  w->hide();
}

TEST_F(StrikeDipWindowTest, ReturnPressesNoButton) {
  auto w = open(specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)}));
  w->show();
  // Neither button is default or auto-default. Return, whether pressed in a field or on the
  // focused Change button, leaves the window open and ok false.
  for (QPushButton* b : {w->SaveButton(), w->CancelButton()}) {
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
  }
  w->enterfield(1)->setFocus();
  QTest::keyClick(w->enterfield(1), Qt::Key_Return);
  w->SaveButton()->setFocus();
  QTest::keyClick(w->SaveButton(), Qt::Key_Return);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->ok);
  w->hide();
}

TEST_F(StrikeDipWindowTest, LeavingTheDialog) {
  struct Case {
    const char* how;
    bool ok;
  } cases[] = {{"Change", true}, {"Cancel", false}, {"close box", false}};
  // Every way out hides the window and only Change sets ok. In all three cases the typed dip of 45
  // is in newsample while host.specimen keeps 30.
  for (const Case& c : cases) {
    auto w = open(specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)}));
    w->show();
    type(*w, 2, "45");
    if (std::string(c.how) == "Change")
      QTest::mouseClick(w->SaveButton(), Qt::LeftButton);
    else if (std::string(c.how) == "Cancel")
      QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
    else
      w->close();
    EXPECT_FALSE(w->isVisible()) << c.how;
    EXPECT_EQ(w->ok, c.ok) << c.how;
    EXPECT_DOUBLE_EQ(w->newsample.bedDip, 45) << c.how;
    EXPECT_DOUBLE_EQ(host.specimen.bedDip, 30) << c.how;
  }
}

TEST_F(StrikeDipWindowTest, WithoutASpecimenARevisionOnlyTellsSo) {
  // No setSample call, so the window has no specimen.
  StrikeDipWindow w;
  w.ReviseData();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0], "Error: no sample selected");
  EXPECT_FALSE(w.SaveButton()->isEnabled());
  // With nothing to plot, the preview stays hidden.
  w.PlotCoordPopup_Change();  // nothing to plot yet
  EXPECT_TRUE(w.RevisedEQ()->isHidden());
}

TEST_F(StrikeDipWindowTest, TheListWindowAdoptsTheRevisionOnlyAfterChange) {
  QWidget list;
  // The list window's frame is where the editor centres itself.
  list.setGeometry(300, 200, 700, 500);
  list.show();
  host.anchor = &list;
  host.specimen = specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)});

  QPointer<StrikeDipWindow> seen;
  // Runs inside the modal run. It checks the open window, types a dip of 35, presses Change and
  // accepts.
  runner = [&](QDialog& d) {
    auto* w = qobject_cast<StrikeDipWindow*>(&d);
    EXPECT_NE(w, nullptr);
    if (!w) return int(QDialog::Rejected);
    seen = w;
    // While the editor runs, the host's EditWind points to it and the editor knows its host.
    EXPECT_EQ(host.EditWind, w);
    EXPECT_EQ(w->mysamplelistwindow(), &host);
    EXPECT_EQ(w->frameGeometry().center(), list.frameGeometry().center());
    EXPECT_TRUE(w->SaveButton()->isEnabled());
    type(*w, 2, "35");
    w->SaveButton_Action();
    return int(QDialog::Accepted);
  };
  // The outcome is Changed only after an accepted run. The revision reaches adoptRevisedSample
  // once, with bedding dip 35 and the same numSteps.
  EXPECT_EQ(StrikeDipWindow::OpenEditWindow(host), StrikeDipWindow::EditOutcome::Changed);
  ASSERT_EQ(host.adopted.size(), 1u);
  EXPECT_DOUBLE_EQ(host.adopted[0].bedDip, 35);
  EXPECT_EQ(host.adopted[0].numSteps, host.specimen.numSteps);
  EXPECT_DOUBLE_EQ(host.specimen.bedDip, 30);  // the host replaces its own in its callback
  // After the run the window is destroyed and EditWind is cleared, so both QPointers read null.
  EXPECT_TRUE(seen.isNull());                  // closed and gone
  EXPECT_TRUE(host.EditWind.isNull());

  // Cancel and the close box hand nothing back.
  for (int how = 0; how < 2; ++how) {
    runner = [&](QDialog& d) {
      auto* w = qobject_cast<StrikeDipWindow*>(&d);
      type(*w, 2, "35");
      if (how == 0)
        w->CancelButton_Action();
      else
        w->close();
      return int(QDialog::Rejected);
    };
    EXPECT_EQ(StrikeDipWindow::OpenEditWindow(host), StrikeDipWindow::EditOutcome::Left);
    EXPECT_EQ(host.adopted.size(), 1u);
    EXPECT_TRUE(host.EditWind.isNull());
  }
  // One modal run per OpenEditWindow call: the Change case and the two leaving cases.
  EXPECT_EQ(modalRuns, 3);
}

TEST_F(StrikeDipWindowTest, AnOpenEditorIsOnlyBroughtForward) {
  host.specimen = specimen(120, 30, 45, 60, 12, {step("NRM", 10, 20)});
  StrikeDipWindow open;
  // An editor already registered with the host as open.
  host.EditWind = &open;
  // A second call only brings the existing editor forward and runs no modal loop; EditWind keeps
  // pointing to it.
  EXPECT_EQ(StrikeDipWindow::OpenEditWindow(host), StrikeDipWindow::EditOutcome::BroughtForward);
  EXPECT_EQ(modalRuns, 0);
  EXPECT_TRUE(open.isVisible());
  EXPECT_EQ(host.EditWind, &open);
  // Hidden and unregistered before the stack object is destroyed.
  open.hide();
  host.EditWind = nullptr;
}

TEST_F(StrikeDipWindowTest, ARealSpecimenLooksRight) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = testsupport::testDataDir() / "cit" / "bl9-1";
  FileOpsFake ops;
  IoPorts ports{prompter, ops};
  Site site;
  std::string error;
  ASSERT_TRUE(SamFile::LoadSiteFromFile(site, folder / "bl9-1.sam", ports, &error)) << error;
  Sample bl;
  // The specimen is read through the site loaded from the bl9-1 test folder, with the same fake
  // prompter and file operations.
  ASSERT_TRUE(SiteSpecimens::read(site, "BL9001-1", bl, ports, &error)) << error;
  bl.measure[3]->On = 0;  // a hidden step
  bl.measure[5]->On = 2;  // a selected one

  auto w = open(bl);
  type(*w, 1, "40");
  type(*w, 2, "30");
  w->show();
  QCoreApplication::processEvents();
  // One row per step, the origin excluded.
  EXPECT_EQ(w->NewDemagList()->count(), int(bl.numSteps - 1));
  // Every row is whole in the list's width, its fixed columns in line from row to row.
  const QFontMetrics fm(w->NewDemagList()->font());
  EXPECT_EQ(testsupport::unevenCharacters(w->NewDemagList()->font()).toStdString(), "");
  for (int i = 0; i < w->NewDemagList()->count(); ++i)
    EXPECT_LE(fm.horizontalAdvance(w->NewDemagList()->item(i)->text()),
              w->NewDemagList()->viewport()->width())
        << i;
  // No label is cut: each is given at least the width its text needs.
  for (QLabel* l : w->findChildren<QLabel*>()) {
    // Empty labels need no width.
    if (l->text().isEmpty()) continue;
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
  }

  const QString dir = QCoreApplication::applicationDirPath() + "/dialogs";
  QDir().mkpath(dir);
  // Saves a picture of the laid-out editor under dialogs next to the test binary.
  EXPECT_TRUE(w->grab().save(dir + "/orientation_editor.png"));
  w->hide();
}

}  // namespace
