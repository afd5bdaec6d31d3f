// Edit Sample... in a specimen's list window, on a copy of a real CIT site: the orientation
// editor opens on the window's specimen; leaving it changes nothing; "Change" warns once about
// the fits, lists the revised specimen, marks the window and reloads its dependants.

#include "windows/specimen/OrientationEditorTestSupport.h"

#include "app/MenuItems.h"
#include "app/ModalRun.h"
#include "canvas/CanvasPorts.h"
#include "canvas/EditNumberField.h"
#include "dialogs/StrikeDipWindow.h"
#include "support/VectorHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace specimentest {
namespace {

using Log = std::vector<std::string>;

const char* const kWarning =
    "Warning: At present, any least-squares fits made to this sample will NOT be updated with "
    "these changes";

class OrientationEditTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    if (testsupport::testDataDir().empty()) GTEST_SKIP() << "no testdata";
    registerRecordingDependants();
    site = open(copyTestSite("bl9-1") / "bl9-1.sam");
    w = openSpecimen(site, "BL9001-1");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->OpenOrthoWindow());
    EXPECT_FALSE(w->OpenCurrentFitWindow());
    rowsBefore = rows();
    infoBefore = w->InfoText()->text();
    events.messages.clear();
    log.clear();
  }
  QStringList rows() const { return rowsOf(w); }
  void edit() { editIn(w); }

  SiteWindow* site = nullptr;
  QPointer<SampleListWindow> w;
  QStringList rowsBefore;
  QString infoBefore;
};

// "Cancel" and the close box hand nothing back: no warning, no mark, the same rows; the
// dependants reload from the unchanged specimen.
TEST_F(OrientationEditTest, LeavingTheEditorChangesNothing) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    runner = [&](StrikeDipWindow& editor) {
      EXPECT_EQ(editor.windowTitle(), "Editing BL9001-1");
      EXPECT_EQ(w->EditWind, &editor);
      type(editor, 2, "30");
      if (closeBox)
        editor.close();
      else
        editor.CancelButton_Action();
      return int(QDialog::Rejected);
    };
    log.clear();
    edit();
    EXPECT_TRUE(events.messages.empty());
    EXPECT_FALSE(w->isChanged);
    EXPECT_FALSE(w->isModified());
    EXPECT_EQ(w->thisSample().bedDip, 0.0);
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(log, (Log{"Ortho reload", "CurrentFit reload"}));
    EXPECT_TRUE(w->EditWind.isNull());
  }
  EXPECT_EQ(modalRuns, 2);
}

// "Change" with a bedding dip of 30: the warning once, the revised specimen listed (its
// tilt-corrected columns turned by the bed), the window marked, every dependant reloaded once
// with the window's specimen.
TEST_F(OrientationEditTest, ChangeAdoptsTheRevisedSpecimen) {
  runner = [&](StrikeDipWindow& editor) {
    type(editor, 2, "30");
    EXPECT_TRUE(editor.SaveButton()->isEnabled());
    editor.SaveButton_Action();
    return int(QDialog::Accepted);
  };
  edit();
  EXPECT_EQ(events.messages, std::vector<std::string>{kWarning});
  EXPECT_EQ(w->thisSample().bedDip, 30.0);
  EXPECT_TRUE(w->isChanged);
  EXPECT_TRUE(w->isModified());
  const QStringList now = rows();
  ASSERT_EQ(now.size(), rowsBefore.size());
  EXPECT_NE(now, rowsBefore);
  // A flat bed left the tilt-corrected columns equal to the geographic ones; a bed of dip 30
  // turns them away.
  EXPECT_EQ(rowsBefore[1].mid(20, 12), rowsBefore[1].mid(8, 12));
  EXPECT_NE(now[1].mid(20, 12), now[1].mid(8, 12));
  EXPECT_NE(w->InfoText()->text(), infoBefore);
  const QStringList info = w->InfoText()->text().split('\n');
  ASSERT_EQ(info.size(), 4);
  EXPECT_TRUE(info[2].startsWith("Bedding strike TN ")) << info[2].toStdString();
  EXPECT_TRUE(info[2].contains(" dip 30")) << info[2].toStdString();
  EXPECT_EQ(log, (Log{"Ortho reload", "CurrentFit reload"}));
  EXPECT_EQ(static_cast<RecordingDependant*>(w->OrthoWind())->loadedWith, &w->thisSample());
  // Nothing is written until the specimen is saved.
  EXPECT_FALSE(fs::exists(w->sampleFile().string() + "-old"));
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::FileSaveAs()->isEnabled());
}

// The revised specimen keeps its steps' states, and its rows, listed again, show them: the
// selected steps (the origin among them) selected, the hidden one italic; the dependants are
// told the same by their reload.
TEST_F(OrientationEditTest, TheRevisedSpecimensRowsShowTheStatesItsStepsKeep) {
  w->changeState(2, 2);
  w->changeState(5, 2);
  w->changeState(4, 0);
  w->changeState(8, 2);  // the origin
  const std::vector<long long> before = states(w);
  runner = [&](StrikeDipWindow& editor) {
    type(editor, 2, "30");
    editor.SaveButton_Action();
    return int(QDialog::Accepted);
  };
  edit();
  ASSERT_EQ(w->thisSample().bedDip, 30.0);
  EXPECT_EQ(states(w), before);
  EXPECT_EQ(selectedRows(w), (std::vector<int>{1, 4, 7}));
  expectRowsShowStates(w);
}

// A new declination for the site, then Edit Sample...: the declination is added once. The
// preview of the orientation left as it is shows the steps as the window lists them, a new
// bedding dip alone leaves their geographic directions where they were, and the core-plate
// strike against true north is the stored one plus the declination.
TEST_F(OrientationEditTest, ANewDeclinationIsNotAddedAgainByTheEditor) {
  const float plate = w->thisSample().plateStr;
  const double newMagDec = 5.0;
  ASSERT_TRUE(site->changeMagDec(newMagDec));
  ASSERT_TRUE(w);
  ASSERT_EQ(w->thisSample().magdec, newMagDec);
  std::vector<myVector> listed;
  for (long long n = 1; n < w->thisSample().numSteps; ++n)
    listed.push_back(
        testsupport::dir(w->thisSample().measure[n]->geoDec, w->thisSample().measure[n]->geoInc));
  // The file gives directions to 0.1 degree; recomputed from such a core direction and rounded
  // to 0.1 degree again, a direction of the file comes back within this.
  const double rounding = 0.2;
  auto expectListed = [&](const Sample& s, const char* where) {
    ASSERT_EQ(static_cast<std::size_t>(s.numSteps - 1), listed.size()) << where;
    for (long long n = 1; n < s.numSteps; ++n)
      EXPECT_LT(testsupport::angleBetween(
                    testsupport::dir(s.measure[n]->geoDec, s.measure[n]->geoInc), listed[n - 1]),
                rounding)
          << where << ": " << s.measure[n]->id;
  };

  runner = [&](StrikeDipWindow& editor) {
    expectListed(editor.newsample, "the preview of the unchanged orientation");
    type(editor, 2, "10");
    editor.SaveButton_Action();
    return int(QDialog::Accepted);
  };
  edit();
  EXPECT_EQ(w->thisSample().bedDip, 10.0);
  expectListed(w->thisSample(), "after a new bedding dip alone");
  EXPECT_EQ(w->thisSample().plateStr, plate);
  const QStringList info = w->InfoText()->text().split('\n');
  ASSERT_EQ(info.size(), 4);
  const QString trueNorth =
      QString::fromStdString("Core plate strike TN " +
                             NumberText::format(static_cast<double>(plate) + newMagDec, "-###.#"));
  EXPECT_TRUE(info[1].startsWith(trueNorth)) << info[1].toStdString();
}

}  // namespace
}  // namespace specimentest
