// Changing the fits of a fit list: a new fit appended or put in place of an earlier one of its
// specimen, fits deleted with the later ones renumbered, and the rows rebuilt; the rows keep
// agreeing with the fits' states and the fit plots reload.

#include "windows/fits/FitListTestSupport.h"
#include "windows/fits/FitPlotFakes.h"

#include "windows/fits/FitListModel.h"

#include <QFont>
#include <QHeaderView>

using namespace fittest;
using Answer = Prompter::Answer;

namespace {

// Builds a fit whose text line is regenerated by rebuildText after every field is set, so the file
// that listOf writes from f.text carries these values. The geographic declination of 10.0 is the
// value later checks read as "left unchanged". The MAD argument lets a test give each fit its own
// sort key.
LSQStep fitOf(const std::string& sample, const std::string& type = "L",
              const std::string& id = "A1 ", double mad = 1.5) {
  LSQStep f;
  f.sample = sample;
  f.FitType = type;
  f.FitID = id;
  f.geoDec = 10.0;
  f.geoInc = 20.0;
  f.strDec = 11.0;
  f.strInc = 21.0;
  f.Steps = "A-C";
  f.numSteps = 3;
  f.MAD = mad;
  f.rebuildText();
  return f;
}

// A new fit as the fit computation hands it over: selected.
LSQStep newFit(const std::string& sample, const std::string& type = "L",
               const std::string& id = "A1 ") {
  // Starts from an earlier-style fit of the same specimen, type and identifier, so it matches one
  // made by fitOf with the same arguments.
  LSQStep f = fitOf(sample, type, id);
  // 300.0 marks the new fit: wherever a check finds geoDec 300.0, the new fit's values reached
  // that fit number.
  f.geoDec = 300.0;
  f.rebuildText();
  // State 2 is the selected state, the one the case tables treat as "new (selected)"; 0 is hidden
  // and 1 shown.
  f.On = 2;
  return f;
}

class LSQListEditTest : public FitListTest {
 protected:
  // Writes one file line per fit's text, opens a list window on that file, and hooks fake plots
  // into the window's two plot fields. The plots are held in QPointer members so a test can tell,
  // through gone(eq), whether the window deleted its plot.
  LSQListWindow* listOf(const std::vector<LSQStep>& fits) {
    std::vector<std::string> lines;
    for (const LSQStep& f : fits) lines.push_back(f.text);
    LSQListWindow* w = openList(writeFits(lines));
    eq = new FakeEQPlot(w);
    strat = new FakeStratPlot(w);
    w->LSQEQareaWind = eq.data();
    w->myLSQStratWindow = strat.data();
    return w;
  }
  // Sets fit i+1 to states[i] in order. The plot records are then cleared, so later checks count
  // only the loads made by the action under test.
  void setStates(LSQListWindow& w, const std::vector<long long>& states) {
    for (std::size_t i = 0; i < states.size(); ++i)
      w.changeState(static_cast<long long>(i) + 1, states[i], false);
    eq->calls.clear();
    strat->loads = 0;
  }
  // The specimen names of fits 1, 2, ... without the blanks the file adds.
  static std::vector<std::string> samples(const LSQListWindow& w) {
    std::vector<std::string> out;
    for (long long n = 1; n <= w.numLSQ(); ++n) {
      std::string name = w.LSQmeasure().fit(n).sample;
      // find_last_not_of gives the last non-blank position; adding 1 erases the trailing blanks.
      // An all-blank name gives npos, which wraps to 0 when 1 is added, so the whole name is
      // erased.
      name.erase(name.find_last_not_of(' ') + 1);
      out.push_back(name);
    }
    return out;
  }
  static bool rowSelected(const LSQListWindow& w, long long fit) {
    // Goes through rowOf because sorting moves rows: the fit number is mapped to its current row
    // before the selection model is asked about column 0.
    return w.LSQlist()->selectionModel()->isSelected(w.rows()->index(w.rows()->rowOf(fit), 0));
  }
  static bool rowItalic(const LSQListWindow& w, long long fit) {
    // Italic is read from the font role of column 1, which is how a row shows a hidden fit.
    return w.rows()->index(w.rows()->rowOf(fit), 1).data(Qt::FontRole).value<QFont>().italic();
  }

  QPointer<FakeEQPlot> eq;
  QPointer<FakeStratPlot> strat;
};

}  // namespace

// ---- Adding ----

TEST_F(LSQListEditTest, ANewFitIsAppendedOrMatchesByItsSpecimenTypeAndIdentifier) {
  // Each case starts a fresh list from the earlier fits and adds one new fit. questions holds the
  // prompts expected: empty when no earlier fit matches, and one "matches one existing fit" prompt
  // otherwise.
  struct Case {
    std::vector<LSQStep> earlier;
    LSQStep added;
    std::vector<std::string> questions;
    const char* rule;
  } cases[] = {
      {{}, newFit("BR04a"), {}, "an empty list takes the fit as fit 1 without a question"},
      {{fitOf("BR04a")}, newFit("BR04b"), {}, "another specimen does not match"},
      {{fitOf("BR04a")}, newFit("BR04a", "P"), {}, "another type does not match"},
      {{fitOf("BR04a")}, newFit("BR04a", "L", "A2 "), {}, "another identifier does not match"},
      {{fitOf("BR04a")},
       newFit("br04A", "l", "a1 "),
       {"New fit matches one existing fit.  Replace that fit or append the new fit?"},
       "letter case does not count"},
      {{fitOf("BR04a")},
       newFit("BR04a"),
       {"New fit matches one existing fit.  Replace that fit or append the new fit?"},
       "a fit read from the file (its name in the file's 14 columns, blanks after it) matches "
       "the specimen's whole name"},
      {{fitOf("LONGSPECIMEN12")},
       newFit("LONGSPECIMEN12"),
       {"New fit matches one existing fit.  Replace that fit or append the new fit?"},
       "a name of 14 characters comes back from the file whole and matches"},
      {{fitOf("LONGSPECIMEN1")},
       newFit("LONGSPECIMEN12"),
       {},
       "the fourteenth character counts: another specimen does not match"},
      {{fitOf("LONGSPECIMEN123")},
       newFit("LONGSPECIMEN1234"),
       {"New fit matches one existing fit.  Replace that fit or append the new fit?"},
       "only the 14 characters that the file keeps are compared"},
      {{fitOf("BR 04a")}, newFit("BR04a"), {}, "inner blanks count"},
  };
  // Every case is answered "Append", so in every case the new fit ends up as the last fit, whether
  // or not it matched.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QPointer<LSQListWindow> w = listOf(c.earlier);
    scripted.questions.clear();
    scripted.captions.clear();
    // The answer is consumed only if a question is actually asked.
    scripted.answers = {Answer::OK};  // "Append"
    EXPECT_TRUE(w->addRowCheck(c.added));
    EXPECT_EQ(scripted.questions, c.questions);
    // The caption is checked only when a question was expected, since no dialog exists otherwise.
    if (!c.questions.empty()) {
      EXPECT_EQ(scripted.captions, std::vector<std::string>{"Append/Cancel/Replace"});
    }
    // Appended either way, as the last fit and row.
    const long long n = static_cast<long long>(c.earlier.size()) + 1;
    ASSERT_EQ(w->numLSQ(), n);
    EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(n).geoDec, 300.0);
    // The list is unsorted here, so fit n sits in row n-1. For example, one earlier fit puts the
    // new fit at row 1, showing "2".
    EXPECT_EQ(cell(*w, static_cast<int>(n) - 1, 0), QString::number(n));
    EXPECT_TRUE(w->hasChanged);
    w->hasChanged = false;
    w->close();
  }
}

TEST_F(LSQListEditTest, ReplaceOverwritesTheLastMatchingFitInItsRow) {
  // Fits 2, 5 and 7 are BR04a's A1 lines.
  std::vector<LSQStep> fits;
  // Fit i gets MAD i, so MAD order equals fit-number order. Fits 2, 5 and 7 share specimen, type
  // and identifier, which gives three matches.
  for (int i = 1; i <= 8; ++i)
    fits.push_back(i == 2 || i == 5 || i == 7 ? fitOf("BR04a", "L", "A1 ", i)
                                              : fitOf("X" + std::to_string(i), "L", "A1 ", i));
  QPointer<LSQListWindow> w = listOf(fits);
  // Column 6 is MAD. Sorting it highest first puts fit 8 (MAD 8) in row 0 and fit 7 (MAD 7) in row
  // 1.
  w->sortList(6, true);  // by MAD, highest first: fit 8 at the top
  const int row7 = w->rows()->rowOf(7);
  ASSERT_EQ(row7, 1);
  // Keeps the number column as it reads after sorting, so the check after the replace can show
  // that no row moved.
  const std::vector<QString> numbers = column(*w, 0);

  // In this prompt No stands for "Replace".
  scripted.answers = {Answer::No};  // "Replace"
  EXPECT_TRUE(w->addRowCheck(newFit("BR04a")));
  EXPECT_EQ(
      scripted.questions,
      std::vector<std::string>{
          "New fit matches 3 previous fits.Replace last matching fit, or just append new fit?"});
  EXPECT_EQ(w->numLSQ(), 8);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(7).geoDec, 300.0);
  // MAD 7 becomes 1.5, the newFit default, so the whole fit was overwritten, not just its
  // direction.
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(7).MAD, 1.5);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(2).geoDec, 10.0);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(5).geoDec, 10.0);
  // The row keeps its place and number and shows the new values.
  EXPECT_EQ(column(*w, 0), numbers);
  // The first six characters of column 4 hold the geographic declination, right-aligned.
  EXPECT_EQ(cell(*w, row7, 4).left(6), " 300.0");
  EXPECT_EQ(cell(*w, row7, 6), "1.5");
  EXPECT_TRUE(w->hasChanged);
  EXPECT_TRUE(w->isModified());
  // The plots reload with every fit.
  EXPECT_EQ(eq->calls, std::vector<std::string>{"load 8"});
  EXPECT_EQ(strat->loads, 1);
}

TEST_F(LSQListEditTest, CancellingTheQuestionChangesNothing) {
  QPointer<LSQListWindow> w = listOf({fitOf("BR04a")});
  scripted.answers = {Answer::Cancel};
  // addRowCheck returns false only when the question is cancelled. Nothing is written, marked or
  // sent to a plot.
  EXPECT_FALSE(w->addRowCheck(newFit("BR04a")));
  EXPECT_EQ(w->numLSQ(), 1);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(1).geoDec, 10.0);
  EXPECT_FALSE(w->hasChanged);
  EXPECT_FALSE(w->isModified());
  EXPECT_TRUE(eq->calls.empty());
}

TEST_F(LSQListEditTest, AReplacedRowTakesTheStyleOfTheStateItsFitTook) {
  struct Case {
    long long before;
    long long given;
    bool selected;
    bool italic;
    const char* rule;
  } cases[] = {
      {0, 2, true, false, "a hidden fit replaced by a new (selected) fit: selected and plain"},
      {2, 0, false, true, "a selected fit replaced by a hidden one: deselected and italic"},
      {1, 1, false, false, "shown stays shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QPointer<LSQListWindow> w = listOf({fitOf("S1"), fitOf("BR04a"), fitOf("S3")});
    // Fit 1 is selected and fit 3 shown around the fit under test, so any spill-over onto
    // neighbouring rows would be seen.
    setStates(*w, {2, c.before, 1});
    LSQStep given = newFit("BR04a");
    given.On = c.given;
    scripted.answers = {Answer::No};
    ASSERT_TRUE(w->addRowCheck(given));
    EXPECT_EQ(w->LSQmeasure().fit(2).On, c.given);
    EXPECT_EQ(rowSelected(*w, 2), c.selected);
    EXPECT_EQ(rowItalic(*w, 2), c.italic);
    // Other rows are left as they were.
    EXPECT_TRUE(rowSelected(*w, 1));
    EXPECT_EQ(w->LSQmeasure().fit(1).On, 2);
    // Whether or not Qt reports the row's new selection, the states stay.
    w->LSQlist_Change();
    EXPECT_EQ(w->LSQmeasure().fit(2).On, c.given);
    w->hasChanged = false;
    w->close();
  }
}

TEST_F(LSQListEditTest, TheArcCellFollowsTheReplacingFit) {
  LSQStep plane = fitOf("BR04b", "P", "B1 ");
  plane.geoPhiStart = 45.2;
  plane.geoPhiEnd = 12.3;
  plane.strPhiStart = 50.1;
  plane.strPhiEnd = 17.8;
  plane.rebuildText();
  QPointer<LSQListWindow> w = listOf({plane});
  // Column 7 shows the four arc limits, each six characters wide and followed by a blank.
  ASSERT_EQ(cell(*w, 0, 7), "  45.2   12.3   50.1   17.8 ");

  struct Case {
    double geoStart, geoEnd, strStart, strEnd;
    QString arc;
    const char* rule;
  } cases[] = {
      {10, 200, 15, 190, "  10.0  200.0   15.0  190.0 ",
       "four limits, six characters and a blank each"},
      {0, 0, 15, 190, "", "geographic limits both 0: no arc, whatever the tilt-corrected ones"},
      {-123.4, 5, 0, 0, "-123.4    5.0     .0     .0 ", "a negative limit fills its six"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    LSQStep replacing = newFit("BR04b", "P", "B1 ");
    replacing.geoPhiStart = c.geoStart;
    replacing.geoPhiEnd = c.geoEnd;
    replacing.strPhiStart = c.strStart;
    replacing.strPhiEnd = c.strEnd;
    replacing.rebuildText();
    // replaceRow takes the fit number directly and asks no question, so the same row is rewritten
    // on every pass.
    w->replaceRow(replacing, 1);
    EXPECT_EQ(cell(*w, 0, 7), c.arc);
  }
}

TEST_F(LSQListEditTest, AFitPlotThatCannotTakeTheFitsIsClosedAndForgotten) {
  QPointer<LSQListWindow> w = listOf({fitOf("BR04a"), fitOf("S2")});
  // A fake plot with refuseLoad set makes its load fail, which drives the window's failure path.
  eq->refuseLoad = true;
  scripted.answers = {Answer::No};
  ASSERT_TRUE(w->addRowCheck(newFit("BR04a")));
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"Trouble putting data to EQarea window; closing"});
  EXPECT_TRUE(gone(eq));
  // After closing the plot, the window clears its pointer to it, so later reloads do not reach the
  // deleted plot.
  EXPECT_FALSE(w->LSQEQareaWind);
  // The stratigraphic plot still reloads, the list is still marked, and the list stays.
  EXPECT_EQ(strat->loads, 1);
  EXPECT_TRUE(w->hasChanged);
  EXPECT_FALSE(gone(w));
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(1).geoDec, 300.0);
}

TEST_F(LSQListEditTest, ReplacingAFitByItselfRewritesItsRowAndReloads) {
  QPointer<LSQListWindow> w = listOf({fitOf("S1"), fitOf("S2")});
  // Edits fit 2 in place through a reference. Until replaceRow runs, the row still shows the old
  // value, as the next check confirms.
  LSQStep& fit = w->LSQmeasure().fit(2);
  fit.geoDec = 250.0;
  fit.rebuildText();
  ASSERT_EQ(cell(*w, 1, 4).left(6), "  10.0");
  w->replaceRow(fit, 2);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(2).geoDec, 250.0);
  EXPECT_EQ(cell(*w, 1, 4).left(6), " 250.0");
  EXPECT_EQ(eq->calls, std::vector<std::string>{"load 2"});
  EXPECT_EQ(strat->loads, 1);
  EXPECT_TRUE(w->hasChanged);
  // A number outside the list changes nothing.
  w->hasChanged = false;
  eq->calls.clear();
  // The list has two fits, so number 3 is out of range: no fit is added, and neither the changed
  // flag nor a plot is touched.
  w->replaceRow(fitOf("S9"), 3);
  EXPECT_EQ(w->numLSQ(), 2);
  EXPECT_FALSE(w->hasChanged);
  EXPECT_TRUE(eq->calls.empty());
}

// ---- Deleting ----

TEST_F(LSQListEditTest, DeletingSelectedFitsRenumbersTheRestWithTheirRowsInPlace) {
  QPointer<LSQListWindow> w =
      listOf({fitOf("S1"), fitOf("S2"), fitOf("S3"), fitOf("S4"), fitOf("S5")});
  // Column 1 is the specimen name. Sorting it descending puts S5 in row 0 and S1 in row 4.
  w->sortList(1, true);  // S5 ... S1
  // Fits 2 and 4 are selected and fit 3 is hidden, so the delete removes S2 and S4 and keeps the
  // hidden S3.
  setStates(*w, {1, 2, 0, 2, 1});
  scripted.answers = {Answer::OK};
  // The routed command goes to the window in front, so this list is brought forward before
  // "EditClear" is sent.
  WindowRegistry::instance().bringToFront(w);
  app->routeCommand("EditClear");
  EXPECT_EQ(scripted.questions, std::vector<std::string>{"Really delete 2 LSQ fits?"});
  EXPECT_EQ(scripted.captions, std::vector<std::string>{"OK/Cancel"});
  ASSERT_EQ(w->numLSQ(), 3);
  EXPECT_EQ(samples(*w), (std::vector<std::string>{"S1", "S3", "S5"}));
  // The rows keep their order on screen and show the new numbers.
  EXPECT_EQ(column(*w, 1), (std::vector<QString>{"S5", "S3", "S1"}));
  // The remaining fits are renumbered 1 to 3 in file order (S1, S3, S5). The rows keep their
  // descending screen order, so they read 3, 2, 1.
  EXPECT_EQ(column(*w, 0), (std::vector<QString>{"3", "2", "1"}));
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(w->rows()->fitNumberAt(row), 3 - row) << "each row names its fit";
  // The hidden fit is kept, and its row still shows it so.
  EXPECT_EQ(w->LSQmeasure().fit(2).On, 0);
  EXPECT_TRUE(rowItalic(*w, 2));
  EXPECT_TRUE(w->hasChanged);
  EXPECT_TRUE(w->isModified());
  EXPECT_EQ(eq->calls, std::vector<std::string>{"load 3"});
  EXPECT_EQ(strat->loads, 1);
}

TEST_F(LSQListEditTest, DeletingAsksOrRefusesAndCancelKeepsEveryFit) {
  struct Case {
    std::vector<long long> states;
    Answer answer;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    long long left;
    const char* rule;
  } cases[] = {
      {{1, 0, 1}, Answer::OK, {}, {"Nothing to delete."}, 3, "no selected fit: nothing asked"},
      {{1, 2, 1},
       Answer::OK,
       {"Really delete 1 LSQ fits?"},
       {},
       2,
       "one selected fit: the question keeps its plural"},
      {{2, 2, 0}, Answer::Cancel, {"Really delete 2 LSQ fits?"}, {}, 3, "Cancel deletes nothing"},
      {{0, 2, 2}, Answer::OK, {"Really delete 2 LSQ fits?"}, {}, 1, "a hidden fit stays"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QPointer<LSQListWindow> w = listOf({fitOf("S1"), fitOf("S2"), fitOf("S3")});
    setStates(*w, c.states);
    scripted.questions.clear();
    scripted.messages.clear();
    scripted.answers = {c.answer};
    w->deleteSelected();
    EXPECT_EQ(scripted.questions, c.questions);
    EXPECT_EQ(scripted.messages, c.messages);
    EXPECT_EQ(w->numLSQ(), c.left);
    EXPECT_EQ(w->LSQlist()->model()->rowCount(), c.left);
    // The list counts as changed, and the plots reload, only when a fit was actually removed.
    EXPECT_EQ(w->hasChanged, c.left != 3);
    EXPECT_EQ(w->isModified(), c.left != 3);
    EXPECT_EQ(eq->calls.empty(), c.left == 3) << "the plot reloads only after a deletion";
    w->hasChanged = false;
    w->close();
  }
}

TEST_F(LSQListEditTest, DeletingEveryFitLeavesAnEmptyListAndAnEmptyPlot) {
  QPointer<LSQListWindow> w = listOf({fitOf("S1"), fitOf("S2")});
  setStates(*w, {2, 2});
  scripted.answers = {Answer::OK};
  w->deleteSelected();
  EXPECT_EQ(w->numLSQ(), 0);
  EXPECT_EQ(w->LSQlist()->model()->rowCount(), 0);
  // Even with no fits left, the plot is loaded once, with 0 fits.
  EXPECT_EQ(eq->calls, std::vector<std::string>{"load 0"});
}

TEST_F(LSQListEditTest, APlotThatCannotTakeTheRemainingFitsIsClosed) {
  QPointer<LSQListWindow> w = listOf({fitOf("S1"), fitOf("S2")});
  setStates(*w, {2, 1});
  // The plot refuses the load that follows the deletion. It is closed with a message, while the
  // stratigraphic plot still reloads once.
  eq->refuseLoad = true;
  scripted.answers = {Answer::OK};
  w->deleteSelected();
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"Trouble putting data to EQarea window; closing"});
  EXPECT_TRUE(gone(eq));
  EXPECT_EQ(strat->loads, 1);
}

TEST_F(LSQListEditTest, DeletingTheLastFitRenumbersNoRow) {
  QPointer<LSQListWindow> w = listOf({fitOf("S1"), fitOf("S2"), fitOf("S3")});
  // Sorting by name descending puts S3 in row 0. Deleting fit 3 removes that row, and the S2 and
  // S1 rows keep their numbers.
  w->sortList(1, true);
  w->deleteLSQ(3);
  EXPECT_EQ(column(*w, 0), (std::vector<QString>{"2", "1"}));
  EXPECT_EQ(column(*w, 1), (std::vector<QString>{"S2", "S1"}));
  // Deleting changes no state and tells no plot by itself.
  EXPECT_TRUE(eq->calls.empty());
  // deleteLSQ must leave the reordering flag cleared when it returns.
  EXPECT_FALSE(w->reordering);
}

// ---- Rebuilding ----

TEST_F(LSQListEditTest, RefreshPutsRowsInFitOrderStyledByTheFitsStates) {
  QPointer<LSQListWindow> w =
      listOf({fitOf("S1", "L", "A1 ", 3), fitOf("S2", "L", "A1 ", 1), fitOf("S3", "L", "A1 ", 2)});
  WindowRegistry::instance().bringToFront(w);
  w->sortList(6, false);  // by MAD: S2, S3, S1
  setStates(*w, {2, 0, 2});
  // Fit 2 is changed behind the rows' back. Only the rebuild brings the 99.0 into row 1.
  w->LSQmeasure().fit(2).geoDec = 99.0;
  w->LSQmeasure().fit(2).rebuildText();
  w->hasChanged = false;
  w->refresh();
  EXPECT_EQ(column(*w, 0), (std::vector<QString>{"1", "2", "3"}));
  EXPECT_EQ(cell(*w, 1, 4).left(6), "  99.0");
  EXPECT_FALSE(w->LSQlist()->header()->isSortIndicatorShown()) << "no longer sorted";
  // The states stay, and the rows show them.
  EXPECT_EQ(w->LSQmeasure().fit(1).On, 2);
  EXPECT_EQ(w->LSQmeasure().fit(2).On, 0);
  // Fits 1 and 3 are selected, and after the rebuild they sit in rows 0 and 2.
  EXPECT_EQ(selectedRows(*w), (std::vector<int>{0, 2}));
  EXPECT_TRUE(rowItalic(*w, 2));
  EXPECT_FALSE(rowItalic(*w, 1));
  // Hide Unselected now sees the selected fits.
  scripted.messages.clear();
  w->hideUnselected();
  // An empty message list here shows that hideUnselected found the selected fits the rebuild kept.
  EXPECT_TRUE(scripted.messages.empty());
  // Rebuilding writes nothing and changes nothing to save.
  EXPECT_FALSE(w->hasChanged);
  EXPECT_EQ(eq->calls.front(), "load 3");
  // One load comes from the rebuild and one from hideUnselected.
  EXPECT_EQ(strat->loads, 2) << "the rebuild, then the end of the hiding run";
}

TEST_F(LSQListEditTest, RefreshOfAnEmptyListStillReloadsThePlots) {
  QPointer<LSQListWindow> w = listOf({});
  // The list has no rows, yet the rebuild still loads both plots, with 0 fits.
  w->refresh();
  EXPECT_EQ(w->LSQlist()->model()->rowCount(), 0);
  EXPECT_EQ(eq->calls, std::vector<std::string>{"load 0"});
  EXPECT_EQ(strat->loads, 1);
}
