// The fit list's states: rows selected by the user or the program, hidden fits italic on grey,
// Select All, Hide Unselected and Show All, the contextual menu, symbols, and what the two fit
// plots hear of every change.

#include "windows/fits/FitListTestSupport.h"
#include "windows/fits/FitPlotFakes.h"

#include "app/ModalRun.h"
#include "support/ModifierKeysFake.h"
#include "windows/fits/FitListModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTest>

using namespace fittest;
using Answer = Prompter::Answer;

namespace {

LSQStep fitOf(const std::string& sample, const std::string& type = "L",
              const std::string& id = "A1 ") {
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
  f.MAD = 1.5;
  if (type == "P" || type == "C") {
    // With its arc, so that the list reads it without looking for the specimen.
    f.geoPhiStart = 30.0;
    f.geoPhiEnd = 120.0;
    f.strPhiStart = 35.0;
    f.strPhiEnd = 125.0;
  }
  f.rebuildText();
  return f;
}

class LSQListStatesTest : public FitListTest {
 protected:
  void SetUp() override {
    FitListTest::SetUp();
    setModifierKeys(&keys);
  }
  void TearDown() override {
    setModifierKeys(nullptr);
    LSQEQPlotHooks::setMaker({});
    LSQStratHooks::setMaker({});
    FitListTest::TearDown();
  }

  // A list of line fits of the specimens S1, S2, ... read from a file, with both fit plots.
  LSQListWindow* listOf(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(fitOf("S" + std::to_string(i)).text);
    LSQListWindow* w = openList(writeFits(lines));
    attachPlots(w);
    return w;
  }
  void attachPlots(LSQListWindow* w) {
    eq = new FakeEQPlot(w);
    strat = new FakeStratPlot(w);
    w->LSQEQareaWind = eq.data();
    w->myLSQStratWindow = strat.data();
  }
  // Gives the fits their states, as the program does, and forgets what the plots heard.
  void setStates(LSQListWindow& w, const std::vector<long long>& states) {
    for (std::size_t i = 0; i < states.size(); ++i)
      w.changeState(static_cast<long long>(i) + 1, states[i], false);
    forget();
  }
  void forget() {
    if (eq) eq->calls.clear();
    if (strat) strat->loads = 0;
  }
  static std::vector<long long> states(const LSQListWindow& w) {
    std::vector<long long> out;
    for (long long n = 1; n <= w.numLSQ(); ++n) out.push_back(w.LSQmeasure().fit(n).On);
    return out;
  }
  // The fit numbers of the selected rows, ascending.
  static std::vector<long long> selectedFits(const LSQListWindow& w) {
    std::vector<long long> out;
    for (int row : selectedRows(w)) out.push_back(w.rows()->fitNumberAt(row));
    std::sort(out.begin(), out.end());
    return out;
  }
  static bool italic(const LSQListWindow& w, int row) {
    bool all = true;
    for (int c = 0; c < 8; ++c)
      all = all && w.LSQlist()->model()->index(row, c).data(Qt::FontRole).value<QFont>().italic();
    return all;
  }
  static QPoint rowPoint(const LSQListWindow& w, long long fit, int column = 1) {
    return w.LSQlist()->visualRect(w.rows()->index(w.rows()->rowOf(fit), column)).center();
  }
  static void click(LSQListWindow& w, long long fit, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(w.LSQlist()->viewport(), Qt::LeftButton, modifiers, rowPoint(w, fit));
  }
  // The list's rows in the order of the Num column read downwards, 3 2 1 ...: a row's place
  // never tells its fit.
  static void reverseRows(LSQListWindow& w) { w.sortList(0, true); }

  // The items of the contextual menu at a fit's row, through a right click.
  std::vector<QString> contextItemsAt(LSQListWindow& w, const QPoint& point,
                                      const QString& choose = {}) {
    std::vector<QString> items;
    modal.setMenu([&](QMenu& menu, const QPoint&) -> QAction* {
      QAction* chosen = nullptr;
      for (QAction* a : menu.actions()) {
        items.push_back(a->text());
        if (a->text() == choose) chosen = a;
      }
      return chosen;
    });
    // The button itself, then the menu request that the window system sends with it.
    QWidget* viewport = w.LSQlist()->viewport();
    QTest::mouseClick(viewport, Qt::RightButton, {}, point);
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
    QApplication::sendEvent(viewport, &request);
    modal.setMenu([](QMenu&, const QPoint&) -> QAction* {
      ADD_FAILURE() << "unexpected contextual menu";
      return nullptr;
    });
    return items;
  }

  ModifierKeysFake keys;
  QPointer<FakeEQPlot> eq;
  QPointer<FakeStratPlot> strat;
};

}  // namespace

// ---- The user's selection ----

TEST_F(LSQListStatesTest, AClickOnARowChangesItsFitAsTheStateTableSays) {
  struct Case {
    std::vector<long long> before;
    long long clicked;
    Qt::KeyboardModifiers modifiers;
    std::vector<long long> after;
    std::vector<long long> selected;
    std::vector<std::string> heard;  // what the equal-area plot hears, in order
    const char* rule;
  } cases[] = {
      {{2, 1, 1},
       2,
       {},
       {1, 2, 1},
       {2},
       // Rows are visited top to bottom: fit 2's row stands above fit 1's.
       {"sel 2=2", "sel 1=1", "finish"},
       "a shown fit's row selected: the fit is selected; the row selected before lets its fit "
       "go back to shown"},
      {{2, 1, 1},
       1,
       Qt::ControlModifier,
       {1, 1, 1},
       {},
       {"sel 1=1", "finish"},
       "a selected fit's row deselected: the fit is shown"},
      {{1, 0, 1},
       2,
       {},
       {1, 0, 1},
       {2},
       {"finish"},
       "a hidden fit's row selected: the fit stays hidden while its row is selected"},
      {{1, 0, 1},
       2,
       Qt::ControlModifier,
       {1, 1, 1},
       {},
       // The shown fit ends its own run before the selection's run ends.
       {"sel 2=1", "finish", "finish"},
       "a hidden fit's row selected with Control held: the fit is shown, its row deselected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QPointer<LSQListWindow> w = listOf(3);
    reverseRows(*w);
    setStates(*w, c.before);
    keys.held = c.modifiers;
    click(*w, c.clicked, c.modifiers);
    keys.held = Qt::NoModifier;
    EXPECT_EQ(states(*w), c.after);
    EXPECT_EQ(selectedFits(*w), c.selected);
    EXPECT_EQ(eq->calls, c.heard);
    // The stratigraphic plot reloads at each end of a run.
    EXPECT_EQ(strat->loads, eq->count("finish"));
    // A change of state is no unsaved change.
    EXPECT_FALSE(w->hasChanged);
    w->close();
  }
}

TEST_F(LSQListStatesTest, ControlIsReadWhenTheRowsChangeNotFromTheClick) {
  QPointer<LSQListWindow> w = listOf(2);
  setStates(*w, {1, 0});
  // The click carries no modifier, but Control is down while the list handles it.
  keys.held = Qt::ControlModifier;
  click(*w, 2);
  EXPECT_EQ(states(*w), (std::vector<long long>{1, 1}));
  EXPECT_TRUE(selectedFits(*w).empty());
}

TEST_F(LSQListStatesTest, ARunThatChangesNoStateStillEndsOnce) {
  QPointer<LSQListWindow> w = listOf(3);
  setStates(*w, {2, 0, 1});
  w->LSQlist_Change();
  EXPECT_EQ(states(*w), (std::vector<long long>{2, 0, 1}));
  EXPECT_EQ(eq->calls, std::vector<std::string>{"finish"});
  EXPECT_EQ(strat->loads, 1);
}

TEST_F(LSQListStatesTest, WhileReorderingASelectionChangeChangesNoState) {
  QPointer<LSQListWindow> w = listOf(3);
  setStates(*w, {2, 1, 0});
  w->reordering = true;
  w->LSQlist()->selectAll();
  w->LSQlist()->clearSelection();
  w->LSQlist_Change();
  w->reordering = false;
  EXPECT_EQ(states(*w), (std::vector<long long>{2, 1, 0}));
  EXPECT_TRUE(eq->calls.empty());
  EXPECT_EQ(strat->loads, 0);
}

// Whatever the program does to the states, each row agrees with its fit, so that a selection
// change that Qt reports for the program's own changes (or that comes after) changes nothing.
TEST_F(LSQListStatesTest, AfterEveryProgramChangeTheRowsAgreeWithTheFits) {
  struct Case {
    std::function<void(LSQListWindow&)> act;
    std::vector<long long> after;
    const char* rule;
  } cases[] = {
      {[](LSQListWindow& w) { w.changeState(2, 0, true); }, {2, 0, 1, 0}, "changeState hides"},
      {[](LSQListWindow& w) { w.changeState(4, 2, true); }, {2, 1, 1, 2}, "changeState selects"},
      {[](LSQListWindow& w) { w._selectAll_Action(); }, {2, 2, 2, 2}, "Select All"},
      {[](LSQListWindow& w) { w.hideUnselected(); }, {2, 0, 0, 0}, "Hide Unselected"},
      {[](LSQListWindow& w) { w.showAll(); }, {2, 1, 1, 1}, "Show All"},
      {[](LSQListWindow& w) { w.refresh(); }, {2, 1, 1, 0}, "refresh"},
      {[](LSQListWindow& w) { w.replaceRow(w.LSQmeasure().fit(1), 4); },
       {2, 1, 1, 2},
       "a hidden fit replaced by a selected one"},
      {[](LSQListWindow& w) {
         LSQStep shown = fitOf("NEW");
         shown.On = 1;
         w.addRow(shown);
       },
       {1, 1, 1, 0, 2},
       "an added shown fit: its row alone is selected and so is the fit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QPointer<LSQListWindow> w = listOf(4);
    reverseRows(*w);
    setStates(*w, {2, 1, 1, 0});
    c.act(*w);
    const std::vector<long long>& after = c.after;
    EXPECT_EQ(states(*w), after);
    for (int row = 0; row < w->rows()->rowCount(); ++row) {
      const long long n = w->rows()->fitNumberAt(row);
      const long long on = w->LSQmeasure().fit(n).On;
      EXPECT_EQ(w->LSQlist()->selectionModel()->isSelected(w->rows()->index(row, 0)), on == 2)
          << "fit " << n;
      EXPECT_EQ(italic(*w, row), on == 0) << "fit " << n;
    }
    w->LSQlist_Change();
    EXPECT_EQ(states(*w), after);
    w->hasChanged = false;
    w->close();
  }
}

TEST_F(LSQListStatesTest, ChangeStateFindsTheRowByItsNumberAndTellsThePlot) {
  QPointer<LSQListWindow> w = listOf(6);
  w->sortList(1, true);  // S6 ... S1
  const int row = w->rows()->rowOf(5);
  ASSERT_NE(row, 4);
  ASSERT_EQ(cell(*w, row, 0), "5");

  w->changeState(5, 0, false);
  EXPECT_TRUE(italic(*w, row));
  EXPECT_EQ(eq->calls, std::vector<std::string>{"sel 5=0"});
  for (int r = 0; r < 6; ++r) {
    if (r != row) {
      EXPECT_FALSE(italic(*w, r)) << r;
    }
  }

  // The same state again is shown and told again; with notify the run ends.
  w->changeState(5, 0, true);
  EXPECT_EQ(eq->calls, (std::vector<std::string>{"sel 5=0", "sel 5=0", "finish"}));
  EXPECT_EQ(strat->loads, 1);

  w->changeState(5, 2, false);
  EXPECT_FALSE(italic(*w, row));
  EXPECT_EQ(selectedRows(*w), std::vector<int>{row});
}

TEST_F(LSQListStatesTest, AHiddenFitsRowIsGreyEvenWhenSelectedAndItsTextItalic) {
  QPointer<LSQListWindow> w = listOf(3);
  setStates(*w, {2, 0, 1});
  click(*w, 2, Qt::ControlModifier);  // its row joins the selection; Control is not held
  ASSERT_EQ(selectedFits(*w), (std::vector<long long>{1, 2}));
  ASSERT_EQ(states(*w), (std::vector<long long>{2, 0, 1}));

  QTreeView* list = w->LSQlist();
  const QImage image = list->viewport()->grab().toImage();
  // The middle of each row's empty Arc cell.
  auto colourOf = [&](long long fit) {
    return QColor(image.pixel(rowPoint(*w, fit, 7))).rgb() & 0xFFFFFF;
  };
  EXPECT_EQ(colourOf(2), 0x707070u) << "hidden and selected";
  EXPECT_NE(colourOf(1), 0x707070u) << "selected";
  EXPECT_NE(colourOf(3), 0x707070u) << "shown";
  EXPECT_NE(colourOf(1), colourOf(3)) << "the selected row shows its selection";
  EXPECT_TRUE(italic(*w, w->rows()->rowOf(2)));
  EXPECT_FALSE(italic(*w, w->rows()->rowOf(1)));
}

// ---- Select All, Hide Unselected, Show All ----

TEST_F(LSQListStatesTest, SelectAllSelectsEveryFitHiddenOnesTooInOneRun) {
  QPointer<LSQListWindow> w = listOf(3);
  setStates(*w, {0, 1, 0});
  WindowRegistry::instance().bringToFront(w);
  app->routeCommand("SelectAll");
  EXPECT_EQ(states(*w), (std::vector<long long>{2, 2, 2}));
  EXPECT_EQ(selectedFits(*w), (std::vector<long long>{1, 2, 3}));
  EXPECT_EQ(eq->calls, (std::vector<std::string>{"sel 1=2", "sel 2=2", "sel 3=2", "finish"}));
  EXPECT_EQ(strat->loads, 1);
  EXPECT_FALSE(w->reordering);
}

// Select All selects the rows as one range, whatever their order and whatever was selected
// before: with a range for each row, every reading of the selection afterwards (each repaint of
// the headings among them) goes over all the ranges for every row, which a list of thousands
// of fits cannot afford.
TEST_F(LSQListStatesTest, SelectAllSelectsTheRowsAsOneRange) {
  QPointer<LSQListWindow> w = listOf(5);
  reverseRows(*w);
  setStates(*w, {1, 0, 2, 1, 2});
  w->_selectAll_Action();
  const QItemSelection selection = w->LSQlist()->selectionModel()->selection();
  ASSERT_EQ(selection.size(), 1);
  EXPECT_EQ(selection.front().height(), 5);
  EXPECT_EQ(selection.front().width(), w->rows()->columnCount());
  EXPECT_EQ(selectedFits(*w), (std::vector<long long>{1, 2, 3, 4, 5}));
  EXPECT_EQ(states(*w), (std::vector<long long>{2, 2, 2, 2, 2}));
}

TEST_F(LSQListStatesTest, HideUnselectedHidesEveryFitNotSelectedInOneRun) {
  struct Case {
    std::vector<long long> before;
    std::vector<long long> after;
    std::vector<std::string> heard;
    const char* rule;
  } cases[] = {
      {{2, 1, 0},
       {2, 0, 0},
       {"sel 2=0", "sel 3=0", "finish"},
       "shown fits are hidden, hidden ones hidden again"},
      {{2, 2, 2}, {2, 2, 2}, {"finish"}, "with every fit selected the run still ends"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QPointer<LSQListWindow> w = listOf(3);
    setStates(*w, c.before);
    WindowRegistry::instance().bringToFront(w);
    app->routeCommand("SampleHideUnselected");
    EXPECT_EQ(states(*w), c.after);
    EXPECT_EQ(eq->calls, c.heard);
    EXPECT_EQ(strat->loads, 1);
    EXPECT_TRUE(scripted.messages.empty());
    w->close();
  }
}

TEST_F(LSQListStatesTest, HideUnselectedWithNoRowSelectedRefusesAndChangesNothing) {
  QPointer<LSQListWindow> w = listOf(3);
  setStates(*w, {1, 0, 1});
  w->hideUnselected();
  EXPECT_EQ(scripted.messages, std::vector<std::string>{"Must keep at least one point visible"});
  EXPECT_EQ(states(*w), (std::vector<long long>{1, 0, 1}));
  EXPECT_TRUE(eq->calls.empty());
  EXPECT_EQ(strat->loads, 0);
}

TEST_F(LSQListStatesTest, ShowAllShowsHiddenFitsAndKeepsSelectedOnes) {
  QPointer<LSQListWindow> w = listOf(4);
  setStates(*w, {0, 2, 1, 0});
  WindowRegistry::instance().bringToFront(w);
  app->routeCommand("SampleShowAll");
  EXPECT_EQ(states(*w), (std::vector<long long>{1, 2, 1, 1}));
  EXPECT_EQ(selectedFits(*w), std::vector<long long>{2});
  EXPECT_EQ(eq->calls, (std::vector<std::string>{"sel 1=1", "sel 4=1", "finish"}));
  // With nothing hidden the run still ends.
  forget();
  w->showAll();
  EXPECT_EQ(eq->calls, std::vector<std::string>{"finish"});
  EXPECT_EQ(strat->loads, 1);
}

// ---- The contextual menu ----

TEST_F(LSQListStatesTest, TheContextualMenuNamesHideOrShowByTheClickedRowAndKeepsTheSelection) {
  QPointer<LSQListWindow> w = listOf(3);
  reverseRows(*w);
  setStates(*w, {2, 0, 1});
  struct Case {
    long long fit;
    std::vector<QString> items;
    const char* rule;
  } cases[] = {
      {2, {"Reverse", "Show"}, "a hidden fit's row"},
      {3, {"Reverse", "Hide"}, "a shown fit's row"},
      {1, {"Reverse", "Hide"}, "a selected fit's row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(contextItemsAt(*w, rowPoint(*w, c.fit)), c.items);
    EXPECT_EQ(w->contextRow, w->rows()->rowOf(c.fit));
    // A right click changes no selection and no state.
    EXPECT_EQ(selectedFits(*w), std::vector<long long>{1});
    EXPECT_EQ(states(*w), (std::vector<long long>{2, 0, 1}));
  }
  // Below the last row there is no menu.
  const QRect last = w->LSQlist()->visualRect(w->rows()->index(2, 1));
  ASSERT_LT(last.bottom() + 10, w->LSQlist()->viewport()->height());
  EXPECT_TRUE(contextItemsAt(*w, QPoint(last.center().x(), last.bottom() + 10)).empty());
}

TEST_F(LSQListStatesTest, ContextualHideAndShowActOnTheSelectedRows) {
  struct Case {
    std::vector<long long> before;
    std::vector<long long> selectedRowsOf;  // fits whose rows are selected
    const char* item;
    std::vector<long long> after;
    std::vector<std::string> messages;
    const char* rule;
  } cases[] = {
      {{2, 2, 0, 0},
       {1, 2},
       "Hide",
       {2, 2, 0, 0},
       {"Must keep at least one point visible"},
       "hiding every visible fit is refused"},
      {{2, 2, 1, 0},
       {1, 2, 4},
       "Hide",
       {0, 0, 1, 0},
       {},
       "with a visible fit left unselected the selected visible fits are hidden"},
      {{2, 0, 0, 1},
       {1, 2},
       "show",
       {2, 1, 0, 1},
       {},
       "only selected hidden fits are shown; a selected fit stays selected"},
      {{1, 1, 0, 0}, {}, "Show", {1, 1, 0, 0}, {}, "nothing selected, nothing shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QPointer<LSQListWindow> w = listOf(4);
    reverseRows(*w);
    setStates(*w, c.before);
    // Rows of hidden fits are selected as a plain click leaves them.
    for (long long n : c.selectedRowsOf) {
      const QModelIndex index = w->rows()->index(w->rows()->rowOf(n), 0);
      w->LSQlist()->selectionModel()->select(
          index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    ASSERT_EQ(states(*w), c.before);
    forget();
    scripted.messages.clear();
    w->LSQlist_ContextualMenuAction(c.item);
    EXPECT_EQ(states(*w), c.after);
    EXPECT_EQ(scripted.messages, c.messages);
    // Each fit changed ends its own run; hidden and shown rows end up deselected.
    long long changed = 0;
    for (std::size_t i = 0; i < c.after.size(); ++i) changed += c.after[i] != c.before[i];
    EXPECT_EQ(eq->count("finish"), changed);
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      if (c.after[i] == c.before[i]) continue;
      const int row = w->rows()->rowOf(static_cast<long long>(i) + 1);
      EXPECT_FALSE(w->LSQlist()->selectionModel()->isSelected(w->rows()->index(row, 0))) << i;
      EXPECT_EQ(italic(*w, row), c.after[i] == 0) << i;
    }
    w->close();
  }
}

TEST_F(LSQListStatesTest, ContextualReverseTurnsEachSelectedFitAndAsksForEachLine) {
  // Two lines and a plane; the plane is not asked about.
  std::vector<std::string> lines = {fitOf("S1").text, fitOf("S2", "P", "B1 ").text,
                                    fitOf("S3").text, fitOf("S4").text};
  QPointer<LSQListWindow> w = openList(writeFits(lines));
  attachPlots(w);
  setStates(*w, {2, 2, 2, 1});
  scripted.answers = {Answer::OK, Answer::Cancel};
  w->LSQlist_ContextualMenuAction("Reverse");
  EXPECT_EQ(scripted.questions.size(), 2u) << "once per line fit";
  auto dec = [&](long long n) { return w->LSQmeasure().fit(n).geoDec; };
  EXPECT_DOUBLE_EQ(dec(1), 190.0) << "confirmed";
  EXPECT_DOUBLE_EQ(dec(2), 190.0) << "a plane is not asked about";
  EXPECT_DOUBLE_EQ(dec(3), 10.0) << "declined";
  EXPECT_DOUBLE_EQ(dec(4), 10.0) << "not selected";
  EXPECT_EQ(cell(*w, w->rows()->rowOf(1), 4).left(6), " 190.0");
  // Every selected row is put back, declined or not: the plots reload each time.
  EXPECT_EQ(eq->count("load 4"), 3);
  EXPECT_EQ(strat->loads, 3);
  EXPECT_TRUE(w->hasChanged);
  EXPECT_EQ(selectedFits(*w), (std::vector<long long>{1, 2, 3}));

  // With no row selected nothing is reversed.
  w->LSQlist()->clearSelection();
  w->hasChanged = false;
  forget();
  w->LSQlist_ContextualMenuAction("Reverse");
  EXPECT_DOUBLE_EQ(dec(1), 190.0);
  EXPECT_FALSE(w->hasChanged);
  EXPECT_TRUE(eq->calls.empty());
}

// ---- Symbols ----

TEST_F(LSQListStatesTest, ChangeSymbolGivesTheShapeToSelectedFitsAndResetAllGoesByType) {
  std::vector<std::string> lines = {fitOf("S1").text, fitOf("S2", "P").text, fitOf("S3", "C").text,
                                    fitOf("S4", "D").text};
  QPointer<LSQListWindow> w = openList(writeFits(lines));
  attachPlots(w);
  setStates(*w, {2, 0, 2, 2});
  WindowRegistry::instance().bringToFront(w);
  auto symbols = [&] {
    std::vector<long long> out;
    for (long long n = 1; n <= 4; ++n) out.push_back(w->LSQmeasure().fit(n).symbol);
    return out;
  };
  ASSERT_EQ(symbols(), (std::vector<long long>{0, 1, 1, 1}));
  app->routeCommand("symbolmenu", 3);  // "star"
  EXPECT_EQ(symbols(), (std::vector<long long>{3, 1, 3, 3}));
  EXPECT_EQ(eq->calls, std::vector<std::string>{"colors"});
  app->routeCommand("symbolmenu", 8);  // "Reset all"
  EXPECT_EQ(symbols(), (std::vector<long long>{0, 1, 1, 3}));
  // With nothing selected no symbol changes, but the plot still redraws.
  setStates(*w, {1, 1, 0, 1});
  app->routeCommand("symbolmenu", 5);
  EXPECT_EQ(symbols(), (std::vector<long long>{0, 1, 1, 3}));
  EXPECT_EQ(eq->calls, std::vector<std::string>{"colors"});
  // Symbols are not in the file.
  EXPECT_FALSE(w->hasChanged);
}

// ---- Menus ----

TEST_F(LSQListStatesTest, TheListEnablesItsCommandsAndTheFitPlotsOnceTheyCanBeMade) {
  // A list in a folder of its own, which has no site to find.
  fs::create_directories(dir / "alone");
  QPointer<LSQListWindow> w = openList(writeFits({fitOf("S1").text}, "SITE.LSQ", dir / "alone"));
  ASSERT_FALSE(w->mySiteWindow());
  QPointer<SiteWindow> site = openSite(writeSite("SITE.SAM", {"S1"}));
  WindowRegistry::instance().bringToFront(w);
  app->EnableMenuItems();
  for (QAction* item :
       {MenuItems::SampleHideUnselected(), MenuItems::SampleShowAll(), MenuItems::EditClear(),
        MenuItems::Changesymbol(), MenuItems::symbolmenu(0), MenuItems::symbolmenu(8)})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  EXPECT_FALSE(MenuItems::WindowLSQEQarea()->isEnabled()) << "no fit plot can be made yet";
  EXPECT_FALSE(MenuItems::WindowLSQStrat()->isEnabled());

  LSQEQPlotHooks::setMaker([] { return new FakeEQPlot; });
  LSQStratHooks::setMaker([] { return new FakeStratPlot; });
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::WindowLSQEQarea()->isEnabled());
  EXPECT_FALSE(MenuItems::WindowLSQStrat()->isEnabled()) << "the list does not know its site";
  w->setMySiteWindow(site);
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::WindowLSQStrat()->isEnabled());
}

// Select All is offered unless the row most recently added to the list is its first: a list
// read with one fit, or a new list given its first fit, has it disabled.
TEST_F(LSQListStatesTest, SelectAllIsOfferedUnlessTheLastAddedRowIsTheFirst) {
  struct Case {
    const char* rule;
    int read;   // fits in the file
    int added;  // fits added after reading
    bool offered;
  } cases[] = {
      {"an empty list has added no row", 0, 0, true},
      {"one fit read: row 0 added last", 1, 0, false},
      {"two fits read: row 1 added last", 2, 0, true},
      {"a new list's first fit is row 0", 0, 1, false},
      {"a second fit added to a list of one", 1, 1, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (int i = 1; i <= c.read; ++i) lines.push_back(fitOf("S" + std::to_string(i)).text);
    QPointer<LSQListWindow> w = openList(writeFits(lines));
    for (int i = 1; i <= c.added; ++i) w->addRow(fitOf("N" + std::to_string(i)));
    WindowRegistry::instance().bringToFront(w);
    app->EnableMenuItems();
    EXPECT_EQ(MenuItems::SelectAll()->isEnabled(), c.offered) << c.rule;
    w->hasChanged = false;
    w->close();
  }
}

// ---- The fit plots ----

TEST_F(LSQListStatesTest, TheFitPlotsAreMadeOnceAndLoadedWithTheListsOwnFits) {
  QPointer<LSQListWindow> w = openList(writeFits({fitOf("S1").text, fitOf("S2").text}));
  EXPECT_FALSE(w->openLSQEQareaWindow()) << "no window can be made";
  EXPECT_FALSE(w->LSQEQareaWind);

  LSQEQPlotHooks::setMaker([] { return new FakeEQPlot; });
  LSQStratHooks::setMaker([] { return new FakeStratPlot; });
  WindowRegistry::instance().bringToFront(w);
  app->routeCommand("WindowLSQEQarea");
  QPointer<FakeEQPlot> plot = dynamic_cast<FakeEQPlot*>(w->LSQEQareaWind.data());
  ASSERT_TRUE(plot);
  EXPECT_EQ(plot->calls, std::vector<std::string>{"load 2"});
  ASSERT_EQ(plot->loaded.size(), 2u);
  EXPECT_EQ(plot->loaded[1].get(), &w->LSQmeasure().fit(2)) << "the records, not copies";
  // Asked again, the window comes forward without a reload.
  EXPECT_TRUE(w->openLSQEQareaWindow());
  EXPECT_EQ(plot->calls.size(), 1u);

  EXPECT_TRUE(w->openLSQStratWindow());
  QPointer<FakeStratPlot> stratPlot = dynamic_cast<FakeStratPlot*>(w->myLSQStratWindow.data());
  ASSERT_TRUE(stratPlot);
  EXPECT_EQ(stratPlot->loads, 1);
  EXPECT_TRUE(w->openLSQStratWindow());
  EXPECT_EQ(stratPlot->loads, 1);

  // A plot that cannot take the fits stays the list's.
  plot->close();
  LSQEQPlotHooks::setMaker([] {
    auto* refusing = new FakeEQPlot;
    refusing->refuseLoad = true;
    return refusing;
  });
  EXPECT_FALSE(w->openLSQEQareaWindow());
  EXPECT_TRUE(w->LSQEQareaWind);
}

TEST_F(LSQListStatesTest, AnEmptyListOpensItsPlotWithNoFits) {
  QPointer<LSQListWindow> w = openList(writeFits({}));
  LSQEQPlotHooks::setMaker([] { return new FakeEQPlot; });
  EXPECT_TRUE(w->openLSQEQareaWindow());
  EXPECT_EQ(dynamic_cast<FakeEQPlot*>(w->LSQEQareaWind.data())->calls,
            std::vector<std::string>{"load 0"});
}

TEST_F(LSQListStatesTest, AHiddenListClosesWhenItsLastPlotCloses) {
  QPointer<LSQListWindow> w = listOf(2);
  EXPECT_FALSE(w->close()) << "hidden while its equal-area plot is open";
  EXPECT_FALSE(w->isVisible());
  eq->close();
  EXPECT_FALSE(gone(w)) << "the stratigraphic plot is still open";
  EXPECT_FALSE(w->LSQEQareaWind);
  strat->close();
  EXPECT_TRUE(gone(w));
}

TEST_F(LSQListStatesTest, AVisibleListStaysOpenWhenItsPlotsClose) {
  QPointer<LSQListWindow> w = listOf(2);
  eq->close();
  strat->close();
  EXPECT_FALSE(gone(w));
  EXPECT_FALSE(w->LSQEQareaWind);
  EXPECT_FALSE(w->myLSQStratWindow);
}

TEST_F(LSQListStatesTest, AnAddedFitGoesToThePlotsAsTheListsOwnRecord) {
  QPointer<LSQListWindow> w = listOf(2);
  setStates(*w, {2, 1});
  LSQStep fit = fitOf("NEW");
  fit.On = 2;  // as the fit computation makes it
  w->addRow(fit);
  EXPECT_EQ(eq->added.get(), &w->LSQmeasure().fit(3));
  // The plots hear of the fit before the selection moves to it: the fit selected before
  // is shown again, the new one stays selected, and the run ends once.
  EXPECT_EQ(eq->calls, (std::vector<std::string>{"add", "sel 1=1", "finish"}));
  EXPECT_EQ(strat->loads, 2) << "once for the new fit, once for the end of the run";
  EXPECT_EQ(states(*w), (std::vector<long long>{1, 1, 2}));
  EXPECT_EQ(selectedFits(*w), std::vector<long long>{3});
}
