// The fit list window: reading a fit file into fits and rows, repairing plane and circle fits
// without arc limits, writing the list back with its backup, sorting, adding rows, the menus,
// and closing (the save question, hiding while the fit plot is open).

#include "windows/fits/FitListTestSupport.h"

#include "core/Sample.h"
#include "formats/CitFile.h"
#include "stats/LSQFit.h"
#include "support/EvenAdvances.h"
#include "support/PrompterFake.h"
#include "windows/fits/FitListModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTest>

using namespace fittest;
using namespace shelltest;
using Answer = Prompter::Answer;
using testsupport::readFile;
using testsupport::unevenCharacters;

namespace {

const std::string kRecalculated = " plane or circle fits had their arc limits recalculated.";

// A plane fit of a real CIT specimen's steps C to H, as the fit computation makes it: a 60
// column line without arc limits. Empty when the specimen cannot be read.
std::string planeFitOf(const fs::path& specimenFile) {
  Sample specimen;
  PrompterFake silent;
  FileOps ops;
  if (!CitFile::load(specimen, specimenFile, IoPorts{silent, ops})) return {};
  if (!specimen.selectFromString("C-H")) return {};
  std::optional<LSQStep> fit = Utilities::calculateLSQfit(specimen, "P", false, false);
  return fit ? fit->text : std::string();
}

LSQStep lineFit(const std::string& sample, const std::string& id = "A1 ") {
  LSQStep f;
  f.sample = sample;
  f.FitType = "L";
  f.FitID = id;
  f.geoDec = 10.0;
  f.geoInc = 20.0;
  f.strDec = 11.0;
  f.strInc = 21.0;
  f.Steps = "A-C";
  f.numSteps = 3;
  f.MAD = 1.5;
  f.symbol = 4;
  f.rebuildText();
  return f;
}

class LSQListWindowTest : public FitListTest {};

}  // namespace

// ---- Reading ----

TEST_F(LSQListWindowTest, ReadsLineAndPlaneFitsIntoFieldsAndRows) {
  QPointer<LSQListWindow> w = openList(writeFits({kLineFit, kPlaneFit}));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->title(), toQString(dir.path().filename()) + ":SITE.LSQ");
  EXPECT_EQ(w->lsqFileName(), "SITE.LSQ");
  EXPECT_EQ(app->FindLSQListWindow("site.lsq"), w.data());
  // Read as it stands: unchanged, nothing asked or told, the progress window gone.
  EXPECT_FALSE(w->hasChanged);
  EXPECT_FALSE(w->isModified());
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_TRUE(scripted.questions.empty());
  EXPECT_FALSE(progressShown());

  ASSERT_EQ(w->numLSQ(), 2);
  const LSQStep& line = w->LSQmeasure().fit(1);
  EXPECT_EQ(line.sample, "BR04a         ");
  EXPECT_EQ(line.FitID, "A1 ");
  EXPECT_DOUBLE_EQ(line.geoDec, 123.4);
  EXPECT_DOUBLE_EQ(line.strInc, -40.0);
  EXPECT_EQ(line.numSteps, 6);
  EXPECT_EQ(line.On, 1);
  EXPECT_EQ(line.symbol, 0);
  const LSQStep& plane = w->LSQmeasure().fit(2);
  EXPECT_DOUBLE_EQ(plane.geoPhiEnd, -100.5);
  EXPECT_DOUBLE_EQ(plane.strPhiEnd, 250.2);
  EXPECT_EQ(plane.symbol, 1);

  const std::vector<QString> first = {"1", "BR04a", "L", "A1 ", " 123.4 -45.7 130.0 -40.0 C-H    ",
                                      "6", "2.3",   ""};
  const std::vector<QString> second = {"2",
                                       "BR04b",
                                       "P",
                                       "B  ",
                                       " 210.0  12.5 215.2   8.0 D-K    ",
                                       "8",
                                       "4.1",
                                       "  12.3 -100.5   15.0  250.2 "};
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(cell(*w, 0, c), first[static_cast<std::size_t>(c)]) << "column " << c;
    EXPECT_EQ(cell(*w, 1, c), second[static_cast<std::size_t>(c)]) << "column " << c;
  }
  EXPECT_EQ(w->LSQlist()->model()->headerData(4, Qt::Horizontal).toString(), "Measurement");
  // Nothing is selected after reading, and no column is the sort column.
  EXPECT_TRUE(selectedRows(*w).empty());
  EXPECT_FALSE(w->LSQlist()->header()->isSortIndicatorShown());

  // Written back byte for byte (with the writer's own line ends).
  ASSERT_TRUE(w->SaveFile());
  EXPECT_EQ(readFile(dir / "SITE.LSQ"), kLineFit + "\n" + kPlaneFit + "\n");
}

TEST_F(LSQListWindowTest, WhileReadingTheListIsHiddenAndTheProgressWindowCountsLines) {
  // A plane line without arcs whose specimen is missing: its question comes on the third line.
  const std::string missing = "NOFILE        P  gc1  90.0  -1.0  90.0  -1.0 A-C     3   2.0";
  QPointer<LSQListWindow> w = new LSQListWindow;
  bool listVisible = true;
  QString progressText;
  scripted.onAsk = [&] {
    listVisible = w->isVisible();
    if (ProgressWindow* p = ProgressWindow::shared()) progressText = p->MessageText()->text();
  };
  scripted.answers = {Answer::OK};
  ASSERT_TRUE(w->LoadLSQFromFile(toQString(writeFits({kLineFit, kPlaneFit, missing}))));
  EXPECT_FALSE(listVisible);
  EXPECT_EQ(progressText, "Loading line 2...");
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(progressShown());
}

TEST_F(LSQListWindowTest, RepairsAShortPlaneLineOfARealCitSpecimen) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = copyTestSite("PI47");
  const std::string plane = planeFitOf(folder / "PI47-1a");
  ASSERT_EQ(plane.size(), 60u);
  writeFits({kLineFit, plane}, "PI47-.LSQ", folder);
  QPointer<SiteWindow> site = openSite(folder / "PI47-.sam");
  scripted.messages.clear();

  ASSERT_TRUE(site->OpenLSQWindow());
  QPointer<LSQListWindow> w = qobject_cast<LSQListWindow*>(site->LSQwindow.data());
  ASSERT_TRUE(w);
  EXPECT_EQ(scripted.messages, std::vector<std::string>{"1" + kRecalculated});
  EXPECT_TRUE(scripted.questions.empty());
  // The repaired list differs from its file: it is marked, and File > Save is offered.
  EXPECT_TRUE(w->hasChanged);
  EXPECT_TRUE(w->isModified());
  w->activateWindow();
  WindowRegistry::instance().bringToFront(w);
  EXPECT_TRUE(saveEnabled());
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save");

  const LSQStep& repaired = w->LSQmeasure().fit(2);
  EXPECT_EQ(repaired.text.size(), 88u);
  EXPECT_EQ(repaired.text.substr(0, 60), plane);
  EXPECT_NE(repaired.geoPhiStart, 0.0);
  EXPECT_EQ(cell(*w, 1, 7).size(), 28);
  // The site gives its level and position; the line fit's specimen is not listed (level 0).
  EXPECT_TRUE(w->LSQmeasure().hasSite);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().latitude, 48.7);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().longitude, -87.0);

  ASSERT_TRUE(w->SaveFile());
  EXPECT_FALSE(w->isModified());
  EXPECT_EQ(readFile(folder / "PI47-.LSQ"), kLineFit + "\n" + repaired.text + "\n");
}

TEST_F(LSQListWindowTest, AFitWhoseSpecimenIsMissingIsLoadedOrLeftOut) {
  const std::string missing = "NOFILE        P  gc1  90.0  -1.0  90.0  -1.0 A-C     3   2.0";
  {
    SCOPED_TRACE("Load");
    scripted.answers = {Answer::OK};
    QPointer<LSQListWindow> w = openList(writeFits({kLineFit, missing}));
    ASSERT_EQ(scripted.captions, std::vector<std::string>{"Load/Leave Out"});
    EXPECT_NE(scripted.questions[0].find("Sample file unloadable for " + missing),
              std::string::npos);
    ASSERT_EQ(w->numLSQ(), 2);
    EXPECT_EQ(w->LSQmeasure().fit(2).text, missing);
    EXPECT_EQ(cell(*w, 1, 7), "");
    EXPECT_FALSE(w->isModified());
    w->close();
  }
  scripted.questions.clear();
  scripted.captions.clear();
  {
    SCOPED_TRACE("Leave Out");
    scripted.answers = {Answer::Cancel};
    QPointer<LSQListWindow> w = openList(writeFits({kLineFit, missing}));
    EXPECT_EQ(scripted.messages, (std::vector<std::string>{kLeftOut, "0" + kRecalculated}));
    ASSERT_EQ(w->numLSQ(), 1);
    EXPECT_EQ(column(*w, 1), std::vector<QString>{"BR04a"});
    // Saving would drop the fit for good: the list asks to be saved.
    EXPECT_TRUE(w->hasChanged);
    EXPECT_TRUE(w->isModified());
  }
}

// The reader asks through the prompter while the progress window is up: its question is a box
// of the progress window, though another window was in front when the reading began.
TEST_F(LSQListWindowTest, TheReadersQuestionIsABoxOfTheProgressWindow) {
  const std::string missing = "NOFILE        P  gc1  90.0  -1.0  90.0  -1.0 A-C     3   2.0";
  auto* before = new FakeWindow;
  before->show();
  ScopedDesktopPrompter desktop;
  std::vector<BoxSeen> seen;
  modal.set(noteBoxes(seen));
  QPointer<LSQListWindow> w = openList(writeFits({kLineFit, missing}));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->numLSQ(), 2) << "the question was answered Load";
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].text.startsWith("Cannot recover arc bounds")) << seen[0].text.toStdString();
  EXPECT_EQ(seen[0].parentClass, "ProgressWindow");
  EXPECT_TRUE(seen[0].parentShown);
  EXPECT_TRUE(seen[0].transientForParent);
  delete before;
}

TEST_F(LSQListWindowTest, AFileThatCannotBeReadClosesTheListAndSaysWhy) {
  struct Case {
    std::function<fs::path()> make;
    const char* rule;
  } cases[] = {
      {[&] { return dir / "GONE.LSQ"; }, "a missing file"},
      {[&] {
         fs::create_directories(dir / "FOLDER.LSQ");
         return dir / "FOLDER.LSQ";
       },
       "a folder"},
  };
  for (const Case& c : cases) {
    scripted.messages.clear();
    QPointer<LSQListWindow> w = new LSQListWindow;
    EXPECT_FALSE(w->LoadLSQFromFile(toQString(c.make()))) << c.rule;
    ASSERT_EQ(scripted.messages.size(), 1u) << c.rule;
    EXPECT_EQ(scripted.messages[0].rfind("Cannot read ", 0), 0u) << scripted.messages[0];
    EXPECT_FALSE(progressShown()) << c.rule;
    EXPECT_TRUE(gone(w)) << c.rule;
  }
  // No file at all: closed without a word.
  scripted.messages.clear();
  QPointer<LSQListWindow> w = new LSQListWindow;
  EXPECT_FALSE(w->LoadLSQFromFile(QString()));
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_TRUE(gone(w));
}

TEST_F(LSQListWindowTest, BinaryNoiseReadsWithoutHarm) {
  std::string noise;
  for (int i = 0; i < 4096; ++i) noise.push_back(static_cast<char>((i * 7919 + 13) % 256));
  testsupport::writeFile(dir / "NOISE.LSQ", noise);
  QPointer<LSQListWindow> w = new LSQListWindow;
  ASSERT_TRUE(w->LoadLSQFromFile(toQString(dir / "NOISE.LSQ")));
  // Every row names its own fit.
  for (int r = 0; r < w->LSQlist()->model()->rowCount(); ++r)
    EXPECT_EQ(cell(*w, r, 0), QString::number(r + 1));
  EXPECT_EQ(w->LSQlist()->model()->rowCount(), w->numLSQ());
}

// ---- Writing ----

// The file a save replaces stays beside the list as its one backup; the older backup goes to
// the trash.
TEST_F(LSQListWindowTest, SavingTwiceKeepsTheFirstSaveAsBackupAndTrashesTheOriginal) {
  const fs::path file = writeFits({kLineFit});
  const std::string original = readFile(file);
  QPointer<LSQListWindow> w = openList(file);
  w->addRow(lineFit("N1"));
  ASSERT_TRUE(w->SaveFile());
  const std::string firstSave = readFile(file);
  EXPECT_EQ(readFile(dir / "SITEtmp.LST"), original);
  w->addRow(lineFit("N2"));
  ASSERT_TRUE(w->SaveFile());
  EXPECT_EQ(readFile(dir / "SITEtmp.LST"), firstSave);
  EXPECT_EQ(readFile(trash / "Trash" / "SITEtmp.LST"), original);
  EXPECT_EQ(testsupport::splitLines(readFile(file)).size(), 3u);
  EXPECT_FALSE(w->hasChanged);
  EXPECT_FALSE(w->isModified());
}

TEST_F(LSQListWindowTest, EveryFileFaultLeavesAReadableFitFileAndAMarkedList) {
  struct Case {
    const char* failing;
    int linesBeforeFailing;
    const char* rule;
  } cases[] = {
      {"trash", 0, "the old backup cannot go to the trash nor be deleted"},
      {"rename", 0, "the file cannot take the backup name"},
      {"create", 0, "the new file cannot be made"},
      {"write", 1, "a line cannot be written"},
      {"close", 0, "the written file cannot be closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const fs::path file = writeFits({kLineFit, kPlaneFit});
    testsupport::writeFile(dir / "SITEtmp.LST", "older backup\n");
    QPointer<LSQListWindow> w = openList(file);
    w->addRow(lineFit("N1"));
    scripted.messages.clear();
    fileOps.failing = {c.failing};
    if (std::string(c.failing) == "trash") fileOps.failing.insert("remove");
    fileOps.writeLinesBeforeFailing = c.linesBeforeFailing;
    EXPECT_FALSE(w->SaveFile());
    fileOps.failing.clear();
    EXPECT_EQ(scripted.messages.size(), 1u);
    EXPECT_TRUE(w->hasChanged);
    EXPECT_TRUE(w->isModified());
    // What the file holds is a whole list, which opens again.
    EXPECT_EQ(readFile(file), kLineFit + "\r" + kPlaneFit + "\r");
    // A later save goes through and keeps the file's own name.
    ASSERT_TRUE(w->SaveFile());
    EXPECT_EQ(testsupport::splitLines(readFile(file)).size(), 3u);
    EXPECT_EQ(w->lsqFileName(), "SITE.LSQ");
    w->hasChanged = false;
    w->close();
    fs::remove(dir / "SITEtmp.LST");
  }
}

TEST_F(LSQListWindowTest, AFileDeletedFromOutsideIsWrittenAnewWithoutTouchingTheBackup) {
  const fs::path file = writeFits({kLineFit});
  testsupport::writeFile(dir / "SITEtmp.LST", "earlier backup\n");
  QPointer<LSQListWindow> w = openList(file);
  fs::remove(file);
  ASSERT_TRUE(w->SaveFile());
  EXPECT_EQ(readFile(file), kLineFit + "\n");
  EXPECT_EQ(readFile(dir / "SITEtmp.LST"), "earlier backup\n");
}

TEST_F(LSQListWindowTest, FileSaveWritesTheListAndIsOfferedOnlyWithChanges) {
  const fs::path file = writeFits({kLineFit});
  QPointer<LSQListWindow> w = openList(file);
  WindowRegistry::instance().bringToFront(w);
  EXPECT_FALSE(saveEnabled());
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), QString::fromUtf8("Save As\u2026"));
  // The list itself is in front: Window > Least Squares List has nothing to bring forward.
  EXPECT_FALSE(MenuItems::WindowLSQList()->isEnabled());

  w->addRow(lineFit("N1"));
  EXPECT_TRUE(saveEnabled());
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save");
  app->routeCommand("FileSaveAs");
  EXPECT_FALSE(w->hasChanged);
  EXPECT_FALSE(saveEnabled());
  EXPECT_EQ(testsupport::splitLines(readFile(file)).size(), 2u);
}

// ---- Rows ----

TEST_F(LSQListWindowTest, AnAddedFitTakesTheNextNumberAtTheEndAndIsTheOnlySelectedRow) {
  QPointer<LSQListWindow> w = openList(writeFits({kPlaneFit, kLineFit}));
  w->sortList(2, false);  // "L" before "P"
  ASSERT_EQ(column(*w, 0), (std::vector<QString>{"2", "1"}));
  w->LSQlist()->selectAll();

  LSQStep plane = lineFit("N3");
  plane.FitType = "P";
  plane.symbol = 5;
  plane.rebuildText();
  w->addRow(plane);
  w->addRow(lineFit("N4"));
  // The rows are not sorted again; each new row names its fit.
  EXPECT_EQ(column(*w, 0), (std::vector<QString>{"2", "1", "3", "4"}));
  EXPECT_EQ(column(*w, 1), (std::vector<QString>{"BR04a", "BR04b", "N3", "N4"}));
  EXPECT_EQ(selectedRows(*w), std::vector<int>{3});
  // A plane takes the filled circle; a line keeps its symbol.
  EXPECT_EQ(w->LSQmeasure().fit(3).symbol, 1);
  EXPECT_EQ(w->LSQmeasure().fit(4).symbol, 4);
  EXPECT_TRUE(w->hasChanged);
  EXPECT_TRUE(w->isModified());
}

TEST_F(LSQListWindowTest, RefreshRebuildsRowsFromFitsChangedInPlace) {
  QPointer<LSQListWindow> w = openList(writeFits({kLineFit, kPlaneFit}));
  w->sortList(1, true);
  LSQStep& fit = w->LSQmeasure().fit(1);
  fit.geoDec = 200.0;
  fit.rebuildText();
  // Until rebuilt, a row shows what it was built from.
  EXPECT_EQ(cell(*w, 1, 4).left(6), " 123.4");
  w->refresh();
  // Rebuilt in fit order: fit 1's row comes first again.
  EXPECT_EQ(cell(*w, 0, 0), "1");
  EXPECT_EQ(cell(*w, 0, 4).left(6), " 200.0");
}

TEST_F(LSQListWindowTest, HeadingClicksSortNumberedSpecimensByNumberAscendingThenDescending) {
  auto fit = [](const std::string& name) {
    LSQStep f = lineFit(name);
    return f.text;
  };
  QPointer<LSQListWindow> w = openList(writeFits({fit("ABC3"), fit("ABC12"), fit("ABC7")}));
  QHeaderView* header = w->LSQlist()->header();
  const QPoint sampleHeading(header->sectionViewportPosition(1) + 5, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sampleHeading);
  EXPECT_EQ(column(*w, 1), (std::vector<QString>{"ABC3", "ABC7", "ABC12"}));
  // The rows moved, the fits did not.
  EXPECT_EQ(column(*w, 0), (std::vector<QString>{"1", "3", "2"}));
  EXPECT_EQ(w->LSQmeasure().fit(2).sample.substr(0, 5), "ABC12");
  EXPECT_TRUE(header->isSortIndicatorShown());
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sampleHeading);
  EXPECT_EQ(column(*w, 1), (std::vector<QString>{"ABC12", "ABC7", "ABC3"}));
  // Sorting changes nothing that the file holds.
  EXPECT_FALSE(w->hasChanged);
}

TEST_F(LSQListWindowTest, NamesWithDifferentPrefixesSortAsText) {
  QPointer<LSQListWindow> w = openList(writeFits({lineFit("AB3").text, lineFit("AB12").text}));
  w->LSQlist_SortColumn(1);
  EXPECT_EQ(column(*w, 1), (std::vector<QString>{"AB12", "AB3"}));
}

TEST_F(LSQListWindowTest, SortingKeepsTheSelectionOnItsFits) {
  QPointer<LSQListWindow> w =
      openList(writeFits({lineFit("ABC3").text, lineFit("ABC12").text, lineFit("ABC7").text}));
  // Select the row of fit 2 (ABC12).
  w->LSQlist()->selectionModel()->select(
      w->LSQlist()->model()->index(1, 0),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  w->sortList(1, false);
  ASSERT_EQ(selectedRows(*w), std::vector<int>{2});
  EXPECT_EQ(w->rows()->fitNumberAt(2), 2);
}

// ---- Layout ----

TEST_F(LSQListWindowTest, EveryColumnShowsItsWholeTextInTheFixedFont) {
  QPointer<LSQListWindow> w = openList(writeFits({kLineFit, kPlaneFit}));
  const QFontMetrics metrics(w->LSQlist()->font());
  // Columns are as wide as their characters: every character a fit's text can hold advances as
  // far as a digit in the font shown.
  EXPECT_EQ(unevenCharacters(w->LSQlist()->font()).toStdString(), "");
  QHeaderView* header = w->LSQlist()->header();
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(header->sectionResizeMode(c), QHeaderView::Fixed) << c;
    const QString heading = w->LSQlist()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_GT(header->sectionSize(c), QFontMetrics(header->font()).horizontalAdvance(heading)) << c;
    for (int r = 0; r < 2; ++r)
      EXPECT_GT(header->sectionSize(c), metrics.horizontalAdvance(cell(*w, r, c))) << r << c;
  }
  // The whole row fits the window.
  EXPECT_GE(w->LSQlist()->viewport()->width(), header->length());
}

// ---- Closing ----

TEST_F(LSQListWindowTest, AnUnchangedListClosesAtOnceAndClearsItsSiteOnly) {
  QPointer<SiteWindow> site = openSite(writeSite("SITE.SAM", {"BR04a"}));
  QPointer<SiteWindow> other = openSite(writeSite("OTHER.SAM", {"X1"}));
  QPointer<LSQListWindow> w = openList(writeFits({kLineFit}), site);
  site->LSQwindow = w.data();
  other->LSQwindow = new shelltest::FakeWindow(WindowKind::LSQList, "OTHER.LSQ");
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(scripted.questions.empty());
  EXPECT_TRUE(site->LSQwindow.isNull());
  EXPECT_FALSE(other->LSQwindow.isNull());
  EXPECT_TRUE(gone(w));
}

TEST_F(LSQListWindowTest, TheSaveQuestionWritesOrDropsTheChanges) {
  const fs::path file = writeFits({kLineFit});
  const std::string original = readFile(file);
  {
    SCOPED_TRACE("OK");
    QPointer<LSQListWindow> w = openList(file);
    w->addRow(lineFit("N1"));
    scripted.answers = {Answer::OK};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(scripted.questions, std::vector<std::string>{"Save changes to SITE.LSQ?"});
    EXPECT_EQ(scripted.captions, std::vector<std::string>{"OK/No"});
    EXPECT_EQ(testsupport::splitLines(readFile(file)).size(), 2u);
    EXPECT_EQ(readFile(dir / "SITEtmp.LST"), original);
    EXPECT_TRUE(gone(w));
  }
  scripted.questions.clear();
  {
    SCOPED_TRACE("No");
    const std::string before = readFile(file);
    QPointer<LSQListWindow> w = openList(file);
    w->addRow(lineFit("N2"));
    scripted.answers = {Answer::Cancel};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(scripted.questions.size(), 1u);
    EXPECT_EQ(readFile(file), before);
    EXPECT_TRUE(gone(w));
  }
}

TEST_F(LSQListWindowTest, AListWhoseSaveOnCloseFailsStaysOpenWithItsChanges) {
  const fs::path file = writeFits({kLineFit});
  QPointer<LSQListWindow> w = openList(file);
  w->addRow(lineFit("N1"));
  fileOps.failing = {"create"};
  scripted.answers = {Answer::OK};
  EXPECT_FALSE(w->close());
  fileOps.failing.clear();
  EXPECT_FALSE(gone(w));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->hasChanged);
  EXPECT_TRUE(w->isModified());
  EXPECT_EQ(w->numLSQ(), 2);
  ASSERT_EQ(scripted.messages.size(), 1u);
  // The file is the list as it was before.
  EXPECT_EQ(readFile(file), kLineFit + "\r");
  // Asked again, the save goes through and the list closes.
  scripted.answers = {Answer::OK};
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(testsupport::splitLines(readFile(file)).size(), 2u);
}

TEST_F(LSQListWindowTest, WhileItsFitPlotIsOpenTheListHidesUntilTheLastDependantGoes) {
  QPointer<LSQListWindow> w = openList(writeFits({kLineFit}));
  auto* plot = new shelltest::FakeWindow(WindowKind::LSQEQPlot, "plot");
  auto* strat = new shelltest::FakeWindow(WindowKind::LSQStrat, "strat");
  w->LSQEQareaWind = plot;
  w->myLSQStratWindow = strat;
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(scripted.questions.empty());
  EXPECT_FALSE(gone(w));
  EXPECT_FALSE(w->isVisible());
  // The plot goes: the stratigraphic window still holds the hidden list.
  w->windowGone("lsqeqarea");
  EXPECT_FALSE(gone(w));
  w->windowGone("LSQStratWindow");
  EXPECT_TRUE(gone(w));
}

TEST_F(LSQListWindowTest, TheStratigraphicWindowAloneDoesNotKeepTheListOpen) {
  QPointer<LSQListWindow> w = openList(writeFits({kLineFit}));
  w->myLSQStratWindow = new shelltest::FakeWindow(WindowKind::LSQStrat, "strat");
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(gone(w));
}

TEST_F(LSQListWindowTest, HidingAfterTheQuestionKeepsTheFitsAndAsksNoMore) {
  QPointer<LSQListWindow> w = openList(writeFits({kLineFit}));
  w->LSQEQareaWind = new shelltest::FakeWindow(WindowKind::LSQEQPlot, "plot");
  w->addRow(lineFit("N1"));
  scripted.answers = {Answer::Cancel};  // "No"
  EXPECT_FALSE(w->close());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->numLSQ(), 2);
  EXPECT_FALSE(w->hasChanged);
  // The plot goes last: the hidden list closes without another question.
  w->windowGone("LSQEQarea");
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(scripted.questions.size(), 1u);
}

namespace {

// An App whose quit can be started by another road than File > Quit, and which keeps the test
// running when the quit is through.
class QuitApp : public App {
 public:
  using App::quitApplication;

 protected:
  void exitEventLoop() override {}
};

class LSQListQuitTest : public FitListTest {
 protected:
  void SetUp() override {
    FitListTest::SetUp();
    // The application's own commands, File > Quit among them.
    app->EarlyStartup();
  }
  std::unique_ptr<App> makeApp() override { return std::make_unique<QuitApp>(); }
};

}  // namespace

TEST_F(LSQListQuitTest, AnyQuitClosesTheListInsteadOfHidingIt) {
  for (bool throughFileQuit : {true, false}) {
    SCOPED_TRACE(throughFileQuit ? "File > Quit" : "another road");
    app->quitting = false;
    QPointer<LSQListWindow> w = openList(writeFits({kLineFit}));
    QPointer<VellWindow> plot = new shelltest::FakeWindow(WindowKind::LSQEQPlot, "plot");
    w->LSQEQareaWind = plot;
    if (throughFileQuit)
      app->routeCommand("FileQuit");
    else
      static_cast<QuitApp*>(app.get())->quitApplication();
    EXPECT_TRUE(app->quitting);
    EXPECT_TRUE(gone(w));
  }
}
