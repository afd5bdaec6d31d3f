// The export field dialog: one dialog for the run whose boxes, order of ticking and delimiter
// carry over between exports, its layout on this desktop's font, and how its showings end.
#include "ExportDialogScript.h"
#include "core/ExportFields.h"
#include "support/WidgetInk.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using exporttest::click;
using exporttest::exportDialog;
using exporttest::pressCancel;
using exporttest::saveAs;
using exporttest::tickAndExport;

namespace {

// Each test starts and ends with no shared export dialog, so the boxes, ticking order, delimiter
// and chosen file left by another test never reach it; the prompter and the temporary directory
// live for one test.
class ExportDialog : public ::testing::Test {
 protected:
  // Dropping in SetUp as well covers a dialog left by code that ran before this fixture, because
  // ExportSample::shared() keeps handing out one instance until it is deleted.
  void SetUp() override { exporttest::dropSharedExportDialog(); }
  void TearDown() override { exporttest::dropSharedExportDialog(); }

  // Boxes come in index order from 0 to kFieldBoxes - 1, as fieldBox numbers them; index 0 is the
  // Bedding Dip box.
  static std::vector<FieldCheckBox*> boxes(const ExportSample& d) {
    std::vector<FieldCheckBox*> out;
    for (int i = 0; i < ExportSample::kFieldBoxes; ++i) out.push_back(d.fieldBox(i));
    return out;
  }
  // Only direct children of the group count, since parentWidget is compared with the group itself;
  // the keys are fieldName values, not captions.
  static std::set<std::string> keysIn(const ExportSample& d, const QGroupBox* group) {
    std::set<std::string> keys;
    for (FieldCheckBox* b : boxes(d))
      if (b->parentWidget() == group) keys.insert(b->fieldName.toStdString());
    return keys;
  }
  // A showing that ends with a chosen file, so that later showings have an answer to clear.
  void exportOnceTo(const fs::path& file) {
    // The two actions answer the modal runs in order: the export dialog ticks nothing and presses
    // Export, then the save-file dialog takes the file.
    dialogtest::ScriptedRuns runs{{tickAndExport({}), saveAs(file)}};
    // ask returns true here because the showing ends with a chosen file; the cancelling tests
    // below see false.
    ASSERT_TRUE(ExportSample::shared()->ask(nullptr));
  }

  dialogtest::ScopedPrompter prompter;
  testsupport::TempDir dir;
};

TEST_F(ExportDialog, IsOneDialogForTheRunBuiltWithNothingChosen) {
  ExportSample* d = ExportSample::shared();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(ExportSample::shared(), d) << "later requests give the same dialog";
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->windowTitle(), "Export Sample");
  EXPECT_EQ(d->size(), QSize(498, 348));
  EXPECT_EQ(d->StaticText1()->text(), "Select Fields for Export:");
  EXPECT_EQ(d->GroupBox1()->title(), "Sample Fields");
  EXPECT_EQ(d->GroupBox2()->title(), "Demag Step Fields");
  EXPECT_EQ(d->GroupBox3()->title(), "Locality Fields");
  EXPECT_EQ(d->StaticText2()->text(), "Delimiter:");
  for (FieldCheckBox* b : boxes(*d)) {
    EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
    EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
  }
  EXPECT_TRUE(d->fieldColl.empty());
  EXPECT_TRUE(d->outputFile.empty());
  QComboBox* popup = d->PopupMenu1();
  ASSERT_EQ(popup->count(), 3);
  EXPECT_EQ(popup->itemText(0), "Tab");
  EXPECT_EQ(popup->itemText(1), "Space");
  EXPECT_EQ(popup->itemText(2), "Comma");
  EXPECT_EQ(popup->currentIndex(), 0);
  EXPECT_EQ(d->ExportButton()->text(), "Export...");
  EXPECT_TRUE(d->ExportButton()->isDefault()) << "Return exports";
  EXPECT_EQ(d->CancelButton()->text(), "Cancel");
  // Tab order: Export, Cancel, the delimiter, then the sample fields from Bedding Dip on.
  EXPECT_EQ(d->ExportButton()->nextInFocusChain(), d->CancelButton());
  EXPECT_EQ(d->CancelButton()->nextInFocusChain(), d->PopupMenu1());
  EXPECT_EQ(exporttest::boxCaptioned(*d, "Bedding Dip"), d->fieldBox(0));

  // Deleting the instance directly, not through dropSharedExportDialog, checks that shared() still
  // returns a dialog once the instance is gone.
  delete d;
  ExportSample* fresh = ExportSample::shared();
  EXPECT_NE(fresh, nullptr) << "a new one is made once none exists";
}

TEST_F(ExportDialog, EveryOfferedFieldHasOneBoxInTheGroupOfItsKind) {
  const ExportSample& d = *ExportSample::shared();
  std::set<std::string> offered, offeredSteps;
  // Only fields marked offered count; step fields are also gathered by their group, so that the
  // step group can be checked on its own.
  for (const ExportFields::Field& f : ExportFields::all()) {
    if (!f.offered) continue;
    offered.insert(std::string(f.key));
    if (f.group == ExportFields::Group::Step) offeredSteps.insert(std::string(f.key));
  }
  std::set<std::string> keys;
  for (FieldCheckBox* b : boxes(d)) keys.insert(b->fieldName.toStdString());
  // Keys go into a set, so a key on two boxes counts once; the size of 22 and the equality with
  // the offered keys together tie the boxes to the offered fields one to one.
  EXPECT_EQ(keys.size(), 22u) << "no key has two boxes";
  EXPECT_EQ(keys, offered) << "the boxes are exactly the offered fields";
  EXPECT_EQ(keysIn(d, d.GroupBox2()), offeredSteps) << "step fields stand in the step group";
  const std::set<std::string> locality{"LocalityName", "latitude", "longitude", "magdec"};
  EXPECT_EQ(keysIn(d, d.GroupBox3()), locality) << "values of the site in the locality group";
  // The sample group is checked only by its count of 9 keys, the other two groups by their exact
  // keys.
  EXPECT_EQ(keysIn(d, d.GroupBox1()).size(), 9u) << "the specimen's own values";

  // Each caption names the field its box exports.
  const std::map<QString, std::string> captions{{"Sample Name", "Sample_Name"},
                                                {"Latitude", "Latitude"},
                                                {"Moment", "Moment"},
                                                {"Demag Level", "Demag_Level"},
                                                {"Bedding Dip", "Bedding_Dip"},
                                                {"Geogr. Declination", "Geogr._Declination"},
                                                {"Core M Declination", "Core_Declination"},
                                                {"Volume (or mass)", "Volume/Mass"},
                                                {"Locality name", "Locality_Name"},
                                                {"Number of Steps", "Number_of_Demag_Steps"}};
  // Caption, key and heading are tied through ExportFields::find on the box's key: the Latitude
  // box has the key latitude, as the ticking test shows, and the heading Latitude, while Core M
  // Declination exports as Core_Declination.
  for (const auto& [caption, heading] : captions) {
    FieldCheckBox* b = exporttest::boxCaptioned(d, caption);
    ASSERT_NE(b, nullptr);
    const ExportFields::Field* f = ExportFields::find(b->fieldName.toStdString());
    ASSERT_NE(f, nullptr) << caption.toStdString();
    EXPECT_EQ(f->heading, heading) << caption.toStdString();
  }
}

TEST_F(ExportDialog, CaptionsAreWholeAndNothingOverlaps) {
  ExportSample& d = *ExportSample::shared();
  // The dialog is shown and exposed so that geometries and size hints come from this desktop's
  // style and font.
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  const std::vector<FieldCheckBox*> all = boxes(d);
  for (FieldCheckBox* b : all) {
    const std::string name = b->text().toStdString();
    EXPECT_EQ(b->height(), 20) << name;
    // A width below the size hint would draw the caption cut off.
    EXPECT_GE(b->width(), b->sizeHint().width()) << "caption cut: " << name;
    // Inside its group, below the group's title.
    auto* group = qobject_cast<QGroupBox*>(b->parentWidget());
    ASSERT_NE(group, nullptr) << name;
    // The option carries the group's state and title, so the style's subControlRect gives the
    // title rectangle in the group's own coordinates.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    // A box's geometry is in its parent's coordinates, so it is compared with the group's
    // rectangle placed at (0, 0).
    EXPECT_TRUE(QRect(QPoint(0, 0), group->size()).contains(b->geometry())) << name;
    EXPECT_EQ(testsupport::sharedInk(b, group, title), 0) << name << " under the title";
    for (FieldCheckBox* other : all) {
      if (other == b || other->parentWidget() != b->parentWidget()) continue;
      EXPECT_FALSE(b->geometry().intersects(other->geometry()))
          << name << " / " << other->text().toStdString();
    }
  }
  // The groups are listed top to bottom: locality, then sample, then step; each bottom must lie
  // above the next group's top.
  const QGroupBox* groups[] = {d.GroupBox3(), d.GroupBox1(), d.GroupBox2()};
  for (int i = 0; i + 1 < 3; ++i)
    EXPECT_LT(groups[i]->geometry().bottom(), groups[i + 1]->geometry().top());
  // The heading may reach up to 3 pixels into the locality group's top edge, no further.
  EXPECT_LT(d.StaticText1()->geometry().bottom(), d.GroupBox3()->geometry().top() + 4);
  EXPECT_GE(d.StaticText1()->width(), d.StaticText1()->sizeHint().width());
  // The bottom row lies below the step group, each text whole, nothing on another.
  QWidget* row[] = {d.StaticText2(), d.PopupMenu1(), d.CancelButton(), d.ExportButton()};
  for (int i = 0; i < 4; ++i) {
    // QRect::bottom() is top + height - 1, so a y greater than it shares no pixel row with the
    // step group.
    EXPECT_GT(row[i]->y(), d.GroupBox2()->geometry().bottom());
    EXPECT_LE(row[i]->geometry().right(), d.width());
    EXPECT_LE(row[i]->geometry().bottom(), d.height());
    if (i + 1 < 4) {
      EXPECT_LT(row[i]->geometry().right(), row[i + 1]->x());
    }
  }
  EXPECT_GE(d.StaticText2()->width(), d.StaticText2()->sizeHint().width());
  for (QPushButton* b : {d.CancelButton(), d.ExportButton()})
    EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 4);
  const QFontMetrics popupFont = d.PopupMenu1()->fontMetrics();
  // Every item, not only the current one, must fit with 20 pixels to spare within the combo box.
  for (int i = 0; i < d.PopupMenu1()->count(); ++i)
    EXPECT_LT(popupFont.horizontalAdvance(d.PopupMenu1()->itemText(i)),
              d.PopupMenu1()->width() - 20);
  d.hide();
}

TEST_F(ExportDialog, ResizingStretchesTheGroupsAndKeepsTheButtonsAtTheirEdges) {
  ExportSample& d = *ExportSample::shared();
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Box 9 is sampled: the boxes keep their places inside their groups when the dialog grows.
  const QRect box = d.fieldBox(9)->geometry();
  const int popupLeft = d.PopupMenu1()->x();
  // The dialog grows by 100 in width and 50 in height from 498 by 348.
  d.resize(598, 398);
  // The groups follow the width, so 562 here means 462 at the width of 498.
  EXPECT_EQ(d.GroupBox3()->width(), 562) << "the groups follow the width";
  EXPECT_EQ(d.GroupBox1()->size(), QSize(562, 98)) << "the sample group keeps its height";
  // The step group takes all 50 extra pixels of height, 151 now against 101 before, while the
  // sample group keeps its 98.
  EXPECT_EQ(d.GroupBox2()->size(), QSize(562, 151)) << "the step group follows the height too";
  EXPECT_EQ(d.fieldBox(9)->geometry(), box) << "the boxes keep their places";
  // Anchored to the bottom, the delimiter popup moves down by the 50 pixels of height and keeps
  // its x.
  EXPECT_EQ(d.PopupMenu1()->pos(), QPoint(popupLeft, 360)) << "bottom and left edges";
  // At a width of 498 the Export button sits at x 368 and is 75 wide, so right() is 442 and the
  // gap to the dialog's right edge is 56; that gap must still be 56 at 598.
  EXPECT_EQ(d.width() - d.ExportButton()->geometry().right(), 498 - (368 + 75 - 1));
  // Cancel's y of 310 left 38 pixels to the bottom at a height of 348; after the resize it must
  // sit at 360.
  EXPECT_EQ(d.height() - d.CancelButton()->y(), 348 - 310) << "bottom and right edges";
  d.hide();
}

TEST_F(ExportDialog, TheFieldsAreTheBoxesInTheOrderOfTheirLastTicking) {
  ExportSample& d = *ExportSample::shared();
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  using Keys = std::vector<std::string>;
  click(d, "Latitude");
  click(d, "Moment");
  click(d, "Sample Name");
  // fieldColl holds field keys, not captions, in the order the boxes were ticked.
  EXPECT_EQ(d.fieldColl, (Keys{"latitude", "moment", "fullname"})) << "ticking appends";
  click(d, "Moment");
  EXPECT_EQ(d.fieldColl, (Keys{"latitude", "fullname"})) << "unticking removes";
  click(d, "Moment");
  // Unticking removes a key from wherever it stood, and ticking it again appends it at the end
  // instead of restoring its old place.
  EXPECT_EQ(d.fieldColl, (Keys{"latitude", "fullname", "moment"})) << "ticking again: last";
  for (const char* c : {"Latitude", "Sample Name", "Moment"}) click(d, c);
  EXPECT_TRUE(d.fieldColl.empty()) << "every box unticked";
  // Boxes ticked by code are not the user's choice and change nothing.
  d.fieldBox(0)->setChecked(true);
  EXPECT_TRUE(d.fieldColl.empty());
  d.hide();
}

TEST_F(ExportDialog, ExportAsksForTheFileAndHidesOnceOneIsChosen) {
  ExportSample& d = *ExportSample::shared();
  const fs::path file = dir / "site.txt";
  QString proposed;
  bool savesAFile = false;
  // The second action looks at the save-file dialog before answering it through saveAs.
  dialogtest::ScriptedRuns runs{{tickAndExport({"Latitude"}, 2), [&](QDialog& s) {
                                   auto* save = qobject_cast<QFileDialog*>(&s);
                                   ASSERT_NE(save, nullptr);
                                   savesAFile = save->acceptMode() == QFileDialog::AcceptSave;
                                   proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                                   saveAs(file)(s);
                                 }}};
  EXPECT_TRUE(d.ask(nullptr));
  // runs() counts the answered modal runs: the export dialog and the save-file dialog.
  EXPECT_EQ(runs.runs(), 2u);
  EXPECT_TRUE(savesAFile);
  EXPECT_EQ(proposed, "Export File");
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.outputFile, file);
  EXPECT_EQ(d.fieldColl, std::vector<std::string>{"latitude"});
  // Row 2, Comma, gives ","; row 1, Space, gives " ", as the cancelling test shows.
  EXPECT_EQ(d.delimiter(), ",");
  EXPECT_FALSE(fs::exists(file)) << "the dialog writes nothing";
}

TEST_F(ExportDialog, ACancelledSaveDialogKeepsTheDialogShown) {
  ExportSample& d = *ExportSample::shared();
  bool shownAfterCancel = false;
  dialogtest::ScriptedRuns runs{{[&](QDialog& dialog) {
                                   ExportSample& w = exportDialog(dialog);
                                   // The click runs the save-file dialog as a nested modal run,
                                   // which cancelSave answers; once it returns, the export dialog
                                   // must still be shown with no file, and Cancel then ends the
                                   // showing.
                                   QTest::mouseClick(w.ExportButton(), Qt::LeftButton);
                                   shownAfterCancel = w.isVisible() && w.outputFile.empty();
                                   QTest::mouseClick(w.CancelButton(), Qt::LeftButton);
                                 },
                                 exporttest::cancelSave()}};
  EXPECT_FALSE(d.ask(nullptr));
  EXPECT_EQ(runs.runs(), 2u);
  EXPECT_TRUE(shownAfterCancel);
  EXPECT_TRUE(d.outputFile.empty());
}

TEST_F(ExportDialog, EveryWayOfCancellingEndsWithoutAFileAndKeepsTheChoices) {
  struct Case {
    const char* rule;
    dialogtest::ScriptedRuns::Action end;
  };
  const Case cases[] = {
      {"the Cancel button", pressCancel()},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"the close box", [](QDialog& d) { d.close(); }},
  };
  ExportSample* d = ExportSample::shared();
  {
    // One export is completed first, with Space chosen and Moment then Comment ticked, so that
    // each cancelling showing has a file to clear and choices to keep.
    dialogtest::ScriptedRuns runs{{tickAndExport({"Moment", "Comment"}, 1), saveAs(dir / "a")}};
    ASSERT_TRUE(d->ask(nullptr));
  }
  for (const Case& c : cases) {
    // Each case gets its own ScriptedRuns with a single action, since no save-file dialog opens
    // when the dialog is cancelled.
    dialogtest::ScriptedRuns runs{{c.end}};
    EXPECT_FALSE(d->ask(nullptr)) << c.rule;
    EXPECT_TRUE(d->outputFile.empty()) << c.rule << ": an earlier showing's file is gone";
    EXPECT_EQ(ExportSample::shared(), d) << c.rule << ": only hidden, never closed";
    EXPECT_FALSE(d->isVisible()) << c.rule;
    EXPECT_EQ(d->fieldColl, (std::vector<std::string>{"moment", "comment"})) << c.rule;
    EXPECT_EQ(d->delimiter(), " ") << c.rule;
  }
}

TEST_F(ExportDialog, ReturnExportsAndNoBoxStillAsksForAFile) {
  ExportSample& d = *ExportSample::shared();
  // Return reaches Export because Export is the default button, as the first test checks; with no
  // box ticked the save-file dialog still opens.
  dialogtest::ScriptedRuns runs{
      {[](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }, saveAs(dir / "b")}};
  EXPECT_TRUE(d.ask(nullptr));
  EXPECT_EQ(d.outputFile, dir / "b");
  EXPECT_TRUE(d.fieldColl.empty());
}

TEST_F(ExportDialog, TheNextShowingFindsTheBoxesAndTheDelimiterAsLeft) {
  ExportSample& d = *ExportSample::shared();
  // A file is chosen first, so the third showing can show that outputFile is empty when a showing
  // starts, while the boxes and the delimiter stay as they were left.
  exportOnceTo(dir / "first");
  {
    dialogtest::ScriptedRuns runs{
        {tickAndExport({"Latitude", "Demag Type"}, 2), saveAs(dir / "x")}};
    ASSERT_TRUE(d.ask(nullptr));
  }
  std::vector<std::string> seen;
  int row = -1;
  dialogtest::ScriptedRuns runs{{[&](QDialog& dialog) {
                                   ExportSample& w = exportDialog(dialog);
                                   seen = w.fieldColl;
                                   row = w.PopupMenu1()->currentIndex();
                                   EXPECT_TRUE(
                                       exporttest::boxCaptioned(w, "Latitude")->isChecked());
                                   EXPECT_TRUE(w.outputFile.empty()) << "no file before Export";
                                   QTest::mouseClick(w.ExportButton(), Qt::LeftButton);
                                 },
                                 saveAs(dir / "y")}};
  ASSERT_TRUE(d.ask(nullptr));
  // The keys keep their ticking order across showings; the first export ticked nothing, so only
  // these two appear.
  EXPECT_EQ(seen, (std::vector<std::string>{"latitude", "DemagType"}));
  EXPECT_EQ(row, 2);
}

TEST_F(ExportDialog, BelongsToTheExportingWindowOnlyWhileShown) {
  ExportSample& d = *ExportSample::shared();
  // over is a plain top-level widget owned by the test and deleted below.
  auto* over = new QWidget;
  QWidget* parentWhileShown = nullptr;
  dialogtest::ScriptedRuns runs{{[&](QDialog& dialog) {
    parentWhileShown = dialog.parentWidget();
    pressCancel()(dialog);
  }}};
  d.ask(over);
  EXPECT_EQ(parentWhileShown, over);
  // Once ask returns the dialog has no parent, so deleting over, which in Qt deletes its children,
  // leaves the shared dialog alive.
  EXPECT_EQ(d.parentWidget(), nullptr);
  delete over;
  EXPECT_EQ(ExportSample::shared(), &d) << "the window's going takes the dialog with it no more";
}

}  // namespace
