// Choosing steps in the list: typed letters and runs of letters, the mouse with and without
// Ctrl, the contextual menu and Select All.

#include "windows/specimen/SampleListTestSupport.h"

#include "app/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <functional>

namespace specimentest {
namespace {

using States = std::vector<long long>;

class StepSelectionTest : public SampleListTest {
 protected:
  // A specimen of this many measured steps, all shown, plus the origin step.
  SampleListWindow* specimen(int measured) {
    SiteWindow* site = open(citSite("Site", {{"S1", citSpecimen("S1", errors(measured))}}));
    SampleListWindow* w = openSpecimen(site, "S1");
    EXPECT_TRUE(w);
    return w;
  }
  static void type(SampleListWindow* w, const QString& keys) {
    QTest::keyClicks(w->DemagList(), keys);
  }
  static QPoint centreOf(SampleListWindow* w, int row) {
    return w->DemagList()->visualRect(w->rows()->index(row, 0)).center();
  }
  static void click(SampleListWindow* w, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(w->DemagList()->viewport(), Qt::LeftButton, modifiers, centreOf(w, row));
  }
  // The item of the contextual menu of a click on the row; empty when no menu shows.
  static QString menuItem(SampleListWindow* w, QPoint at) {
    QMenu menu;
    if (!w->DemagList_ConstructContextualMenu(menu, at.x(), at.y())) return {};
    EXPECT_EQ(menu.actions().size(), 1);
    return menu.actions().value(0)->text();
  }
  static void choose(SampleListWindow* w, int row) {
    QMenu menu;
    const QPoint at = centreOf(w, row);
    ASSERT_TRUE(w->DemagList_ConstructContextualMenu(menu, at.x(), at.y()));
    EXPECT_TRUE(w->DemagList_ContextualMenuAction(menu.actions().value(0)));
  }
};

// A typed letter toggles its step between selected and shown; the other steps keep their
// states, so letters add steps to the selection one at a time.
TEST_F(StepSelectionTest, ALetterTogglesItsStep) {
  SampleListWindow* w = specimen(5);
  ASSERT_TRUE(w);
  type(w, "C");
  EXPECT_EQ(states(w), (States{1, 1, 2, 1, 1, 1}));
  type(w, "A");
  EXPECT_EQ(states(w), (States{2, 1, 2, 1, 1, 1}));
  // The list does not search its rows by letter: C stays selected beside A.
  EXPECT_EQ(selectedRows(w), (std::vector<int>{0, 2}));
  type(w, "A");
  EXPECT_EQ(states(w), (States{1, 1, 2, 1, 1, 1}));
  EXPECT_EQ(selectedRows(w), (std::vector<int>{2}));
  EXPECT_TRUE(events.events.empty());
}

// The letter of a hidden step selects it: visible again, its row selected, no longer italic.
TEST_F(StepSelectionTest, ALetterSelectsAHiddenStep) {
  SampleListWindow* w = specimen(5);
  ASSERT_TRUE(w);
  w->changeState(2, 0);
  ASSERT_TRUE(italic(w, 1));
  type(w, "B");
  EXPECT_EQ(on(w, 2), 2);
  EXPECT_TRUE(selected(w, 1));
  EXPECT_FALSE(italic(w, 1));
}

// A run gives every visible step after its first letter, up to its last, the state the first
// letter gave its own step: all selected, or all shown; hidden steps in it stay hidden.
TEST_F(StepSelectionTest, ARunGivesItsStepsTheStateOfItsFirstLetter) {
  struct Case {
    const char* name;
    long long firstState;  // of step 1 before the run
    long long thirdState;  // of step 3 before the run
    States after;
  };
  const std::vector<Case> cases = {
      {"selects a run", 1, 1, {2, 2, 2, 2, 1, 1}},
      {"skips a hidden step", 1, 0, {2, 2, 0, 2, 1, 1}},
      {"takes a run out of the selection", 2, 2, {1, 1, 1, 1, 1, 1}},
      {"leaves a hidden step hidden when deselecting", 2, 0, {1, 1, 0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SampleListWindow* w = specimen(5);
    ASSERT_TRUE(w);
    w->changeState(1, c.firstState);
    w->changeState(3, c.thirdState);
    if (c.firstState == 2) w->changeState(4, 2);
    type(w, "A-D");
    EXPECT_EQ(states(w), c.after);
    EXPECT_EQ(w->continueKey(), "");
    EXPECT_EQ(w->continueState(), -1);
    for (int r = 0; r < 6; ++r) {
      EXPECT_EQ(selected(w, r), c.after[static_cast<std::size_t>(r)] == 2) << r;
      EXPECT_EQ(italic(w, r), c.after[static_cast<std::size_t>(r)] == 0) << r;
    }
    shelltest::closeAllWindows();
  }
}

// A run that ends before it starts is refused and stays pending, so that another letter can
// still end it.
TEST_F(StepSelectionTest, ARunEndingBeforeItStartsWaitsForAnotherEnd) {
  SampleListWindow* w = specimen(7);
  ASSERT_TRUE(w);
  type(w, "D-B");
  EXPECT_EQ(events.events,
            (std::vector<std::string>{"beep", "End of range must be after beginning"}));
  EXPECT_EQ(states(w), (States{1, 1, 1, 2, 1, 1, 1, 1}));
  type(w, "F");
  EXPECT_EQ(states(w), (States{1, 1, 1, 2, 2, 2, 1, 1}));
}

// A hyphen needs a letter before it: first thing in a new window, and right after a run.
TEST_F(StepSelectionTest, AHyphenWithoutALetterBeforeItIsRefused) {
  SampleListWindow* w = specimen(5);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->DemagList_KeyDown("-"));
  type(w, "A-C");
  EXPECT_FALSE(w->DemagList_KeyDown("-"));
  const std::vector<std::string> refusal = {"beep", "Please start a selection with a step ID"};
  EXPECT_EQ(events.events,
            (std::vector<std::string>{refusal[0], refusal[1], refusal[0], refusal[1]}));
  EXPECT_EQ(states(w), (States{2, 2, 2, 1, 1, 1}));
  // An accepted hyphen is the one key the handler consumes.
  EXPECT_FALSE(w->DemagList_KeyDown("E"));
  EXPECT_TRUE(w->DemagList_KeyDown("-"));
  EXPECT_EQ(w->firstKey(), "E");
  EXPECT_EQ(w->continueKey(), "-");
}

// A second hyphen of a pending run is taken and changes nothing: the run still ends at the
// next letter.
TEST_F(StepSelectionTest, ASecondHyphenOfAPendingRunChangesNothing) {
  SampleListWindow* w = specimen(5);
  ASSERT_TRUE(w);
  type(w, "A--D");
  EXPECT_EQ(states(w), (States{2, 2, 2, 2, 1, 1}));
  EXPECT_TRUE(events.events.empty());
  type(w, "E-");
  EXPECT_TRUE(w->DemagList_KeyDown("-"));
  EXPECT_EQ(w->firstKey(), "E");
  EXPECT_EQ(w->continueKey(), "-");
}

// On a specimen of 11 measured steps and the origin: a letter beyond the steps is refused with
// its character and code; L is the origin step; a run may end beyond the last step.
TEST_F(StepSelectionTest, LettersBeyondTheStepsAndRunsToTheEnd) {
  SampleListWindow* w = specimen(11);
  ASSERT_TRUE(w);
  type(w, "z");
  EXPECT_EQ(events.events,
            (std::vector<std::string>{"beep", "No such step z(asc122) in this sample"}));
  EXPECT_EQ(states(w), States(12, 1));
  type(w, "L");
  EXPECT_EQ(on(w, 12), 2);
  type(w, "L");
  EXPECT_EQ(states(w), States(12, 1));
  type(w, "A-z");
  EXPECT_EQ(states(w), States(12, 2));
  // "@" names no step.
  events.events.clear();
  EXPECT_FALSE(w->DemagList_KeyDown("@"));
  EXPECT_EQ(events.events,
            (std::vector<std::string>{"beep", "No such step @(asc64) in this sample"}));
}

// Keys that name no step go to the list and change no state here: digits, blanks, Return,
// Tab and the characters between Z and a.
TEST_F(StepSelectionTest, KeysThatNameNoStepGoToTheList) {
  SampleListWindow* w = specimen(5);
  ASSERT_TRUE(w);
  click(w, 1);
  for (const char* key : {"5", " ", "\r", "\t", "[", "\\", "]", "^", "_", "`"}) {
    EXPECT_FALSE(w->DemagList_KeyDown(key)) << key;
    EXPECT_EQ(states(w), (States{1, 2, 1, 1, 1, 1})) << key;
  }
  type(w, "[`");
  QTest::keyClick(w->DemagList(), Qt::Key_Tab);
  EXPECT_EQ(states(w), (States{1, 2, 1, 1, 1, 1}));
  EXPECT_TRUE(events.events.empty());
  // The list's own keys move its selection, and the states follow the rows.
  QTest::keyClick(w->DemagList(), Qt::Key_Down);
  EXPECT_EQ(states(w), (States{1, 1, 2, 1, 1, 1}));
}

// A click leaves its row the only one selected: the steps that were selected become shown and
// the clicked one selected, each change told to the dependants once.
TEST_F(StepSelectionTest, AClickSelectsItsStepAlone) {
  registerRecordingDependants();
  SampleListWindow* w = specimen(5);
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->OpenOrthoWindow());
  w->changeState(1, 2);
  w->changeState(2, 2);
  log.clear();
  click(w, 3);
  EXPECT_EQ(states(w), (States{1, 1, 1, 2, 1, 1}));
  EXPECT_EQ(selectedRows(w), (std::vector<int>{3}));
  EXPECT_EQ(log, (std::vector<std::string>{"Ortho 1=1", "Ortho 2=1", "Ortho 4=2"}));
  // With Ctrl a click adds its row to the selection.
  log.clear();
  click(w, 0, Qt::ControlModifier);
  EXPECT_EQ(states(w), (States{2, 1, 1, 2, 1, 1}));
  EXPECT_EQ(log, (std::vector<std::string>{"Ortho 1=2"}));
}

// A click selects a hidden step's row but leaves the step hidden and grey; with Ctrl held the
// step is shown and its row let go.
TEST_F(StepSelectionTest, AHiddenStepNeedsCtrlToBeShownByTheMouse) {
  SampleListWindow* w = specimen(5);
  ASSERT_TRUE(w);
  w->changeState(3, 0);
  click(w, 2);
  EXPECT_TRUE(selected(w, 2));
  EXPECT_EQ(on(w, 3), 0);
  EXPECT_TRUE(italic(w, 2));
  const QImage picture = w->DemagList()->viewport()->grab().toImage();
  const QRect cell = w->DemagList()->visualRect(w->rows()->index(2, 0));
  EXPECT_EQ(picture.pixelColor(cell.right() - 3, cell.center().y()), QColor(0x70, 0x70, 0x70));

  click(w, 1);
  click(w, 2, Qt::ControlModifier);
  EXPECT_EQ(on(w, 3), 1);
  EXPECT_FALSE(selected(w, 2));
  EXPECT_FALSE(italic(w, 2));
  EXPECT_EQ(states(w), (States{1, 2, 1, 1, 1, 1}));
}

// The contextual menu: none below the last row; "Show" on a hidden row, "Hide" on a shown or
// selected one.
TEST_F(StepSelectionTest, TheContextualMenuNamesWhatItWouldDo) {
  SampleListWindow* w = specimen(3);
  ASSERT_TRUE(w);
  w->changeState(1, 0);
  w->changeState(2, 2);
  EXPECT_EQ(menuItem(w, centreOf(w, 0)), "Show");
  EXPECT_EQ(menuItem(w, centreOf(w, 1)), "Hide");
  EXPECT_EQ(menuItem(w, centreOf(w, 2)), "Hide");
  const QRect last = w->DemagList()->visualRect(w->rows()->index(3, 0));
  EXPECT_EQ(menuItem(w, QPoint(last.center().x(), last.bottom() + 5)), "");
}

// "Show" shows the hidden steps among the selected rows and lets their rows go; with none
// hidden it changes nothing.
TEST_F(StepSelectionTest, ContextualShowShowsTheSelectedHiddenSteps) {
  SampleListWindow* w = specimen(4);
  ASSERT_TRUE(w);
  w->changeState(2, 0);
  click(w, 1);
  ASSERT_EQ(on(w, 2), 0);
  choose(w, 1);
  EXPECT_EQ(on(w, 2), 1);
  EXPECT_FALSE(selected(w, 1));
  EXPECT_FALSE(italic(w, 1));
  click(w, 2);
  const States before = states(w);
  QMenu menu;
  QAction* show = menu.addAction("Show");
  EXPECT_TRUE(w->DemagList_ContextualMenuAction(show));
  EXPECT_EQ(states(w), before);
}

// "Hide" hides the selected steps unless that would leave no visible step.
TEST_F(StepSelectionTest, ContextualHideKeepsAVisibleStep) {
  SampleListWindow* w = specimen(4);
  ASSERT_TRUE(w);
  w->_SelectAll_Action();
  choose(w, 0);
  EXPECT_EQ(events.events, std::vector<std::string>{"Must keep at least one point visible"});
  EXPECT_EQ(states(w), States(5, 2));
  // One unselected visible step left: every selected step goes.
  w->changeState(3, 1);
  choose(w, 0);
  EXPECT_EQ(states(w), (States{0, 0, 1, 0, 0}));
  EXPECT_TRUE(selectedRows(w).empty());
  EXPECT_TRUE(italic(w, 0));
}

// Sample > Hide Unselected keeps the selected steps visible and hides the rest; it refuses
// with "Must keep at least one point visible" whenever no step is selected, which would hide
// every step, also while a plain click has selected a hidden step's row (the step stays hidden
// and unselected). The refusal changes no state and tells no dependant.
TEST_F(StepSelectionTest, HideUnselectedNeverHidesEveryStep) {
  registerRecordingDependants();
  struct Case {
    const char* rule;
    std::function<void(SampleListWindow*)> select;
    bool refused;
    States after;
  };
  const Case cases[] = {
      {"only a hidden step's row selected", [](SampleListWindow* w) { click(w, 2); }, true,
       States{1, 1, 0, 1, 1}},
      {"the rows of a hidden step and a selected one",
       [](SampleListWindow* w) {
         click(w, 1);
         click(w, 2, Qt::ShiftModifier);
       },
       false, States{0, 2, 0, 0, 0}},
      {"a selected step and no row of a hidden one", [](SampleListWindow* w) { type(w, "D"); },
       false, States{0, 0, 0, 2, 0}},
  };
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // Each case in a site of its own: S1 of four steps and the origin.
    SiteWindow* site =
        open(citSite("Site" + std::to_string(++folder), {{"S1", citSpecimen("S1", errors(4))}}));
    SampleListWindow* w = openSpecimen(site, "S1");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->OpenOrthoWindow());
    w->changeState(3, 0);
    c.select(w);
    ASSERT_EQ(on(w, 3), 0);
    log.clear();
    events.events.clear();
    WindowRegistry::instance().bringToFront(w);
    app->EnableMenuItems();
    ASSERT_TRUE(MenuItems::SampleHideUnselected()->isEnabled());
    app->routeCommand("SampleHideUnselected");
    EXPECT_EQ(states(w), c.after);
    if (c.refused) {
      EXPECT_EQ(events.events, std::vector<std::string>{"Must keep at least one point visible"});
      EXPECT_TRUE(log.empty());
    } else {
      EXPECT_TRUE(events.events.empty());
    }
  }
}

// Select All selects every step, hidden ones and the origin included, and tells the dependants
// once per step; the typed selection keeps its place.
TEST_F(StepSelectionTest, SelectAllSelectsEveryStep) {
  registerRecordingDependants();
  SampleListWindow* w = specimen(3);
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->OpenEQareaWindow());
  w->changeState(2, 0);
  type(w, "C");
  log.clear();
  WindowRegistry::instance().bringToFront(w);
  app->routeCommand("SelectAll");
  EXPECT_EQ(states(w), States(4, 2));
  EXPECT_EQ(selectedRows(w), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(italic(w, 1));
  EXPECT_EQ(log,
            (std::vector<std::string>{"EQarea 1=2", "EQarea 2=2", "EQarea 3=2", "EQarea 4=2"}));
  EXPECT_EQ(w->continueKey(), "C");
}

}  // namespace
}  // namespace specimentest
