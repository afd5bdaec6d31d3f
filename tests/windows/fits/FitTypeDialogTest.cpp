// The fit-type dialog: how it is prepared for a new fit of the fit list (setLimits) and for a
// current fit (setCurrentLimits), and the rules that keep the origin boxes in line with the
// type and the number of points.

#include "windows/fits/LSQtype.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

// What the user sees of the dialog's choices.
struct State {
  long long numSteps;
  std::string type;  // typeChosen
  bool planeEnabled, circleEnabled;
  bool incl, inclEnabled;
  bool fix, fixEnabled;
  bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& os, const State& s) {
  return os << "{numSteps " << s.numSteps << ", type " << s.type << ", plane " << s.planeEnabled
            << ", circle " << s.circleEnabled << ", incl " << s.incl << "/" << s.inclEnabled
            << ", fix " << s.fix << "/" << s.fixEnabled << "}";
}

State stateOf(const LSQtype& d) {
  return {d.numSteps,
          d.typeChosen().toStdString(),
          d.PlaneButton()->isEnabled(),
          d.CircleButton()->isEnabled(),
          d.InclOriginBox()->isChecked(),
          d.InclOriginBox()->isEnabled(),
          d.FixOriginBox()->isChecked(),
          d.FixOriginBox()->isEnabled()};
}

// A click as the user gives it: a disabled button takes none.
void click(QAbstractButton* button) {
  button->click();
}

}  // namespace

// Building the dialog runs no rule: Line selected, "Include origin" unchecked and free, "Force
// through origin" unchecked and locked, nothing chosen yet.
TEST(FitTypeDialog, ANewDialogHoldsTheLayoutsStates) {
  LSQtype d;
  EXPECT_EQ(d.windowTitle(), "Fit type");
  EXPECT_EQ(stateOf(d), (State{0, "L", true, true, false, true, false, false}));
  EXPECT_FALSE(d.doLSQ);
  EXPECT_TRUE(d.WeightedCheckBox()->isEnabled());
}

// setLimits: the count without the origin is what the rules count; a single point allows only
// a line, with the origin included and "Force through origin" offered; otherwise "Include
// origin" follows whether the origin step is selected. The title names the count given.
TEST(FitTypeDialog, SetLimitsPreparesANewFit) {
  struct Case {
    long long count;
    bool originSelected;
    State expected;
  };
  const Case cases[] = {
      {1, false, {1, "L", false, false, true, true, false, true}},
      // The origin is the only selected step.
      {1, true, {0, "L", false, false, true, true, false, true}},
      {2, true, {1, "L", true, true, true, true, false, true}},
      {2, false, {2, "L", true, true, false, true, false, false}},
      {0, false, {0, "L", true, true, false, true, false, false}},
  };
  for (const Case& c : cases) {
    LSQtype d;
    d.setLimits(c.count, "BR04a", c.originSelected);
    EXPECT_EQ(stateOf(d), c.expected) << c.count << " " << c.originSelected;
    EXPECT_EQ(d.TitleText()->text(), QString("Fit selected %1 points of BR04a").arg(c.count));
    // The list computes unweighted fits: the box does not offer what is not done.
    EXPECT_FALSE(d.WeightedCheckBox()->isChecked());
    EXPECT_FALSE(d.WeightedCheckBox()->isEnabled());
  }
}

// Rules 1 and 2: a type needing more points than there are locks "Include origin" checked; a
// type with enough points unlocks it, keeping its value. A click on the selected button runs
// its rule again.
TEST(FitTypeDialog, TypeButtonsLockTheOriginWithTooFewPoints) {
  {
    LSQtype d;
    d.setLimits(2, "BR04a", true);  // one point besides the origin
    click(d.PlaneButton());
    EXPECT_EQ(stateOf(d), (State{1, "P", true, true, true, false, false, true}));
    click(d.LineButton());
    EXPECT_EQ(stateOf(d), (State{1, "L", true, true, true, false, false, true})) << "1 < 2";
  }
  {
    LSQtype d;
    d.setLimits(2, "BR04a", false);
    click(d.PlaneButton());
    EXPECT_EQ(stateOf(d), (State{2, "P", true, true, true, false, false, true}));
    click(d.LineButton());
    EXPECT_EQ(stateOf(d), (State{2, "L", true, true, true, true, false, true}));
  }
  {
    // No points: Line clicked while already selected locks the origin too.
    LSQtype d;
    d.setLimits(0, "BR04a", false);
    click(d.LineButton());
    EXPECT_EQ(stateOf(d), (State{0, "L", true, true, true, false, false, true}));
  }
}

// Rule 3 and 4: Circle checks and locks both boxes; a line or plane with enough points then
// unlocks "Include origin" only; unchecking it unchecks and locks "Force through origin",
// checking it again unlocks it.
TEST(FitTypeDialog, CircleAndTheIncludeOriginRule) {
  LSQtype d;
  d.setLimits(5, "BR04a", false);
  click(d.CircleButton());
  EXPECT_EQ(stateOf(d), (State{5, "C", true, true, true, false, true, false}));
  click(d.PlaneButton());
  EXPECT_EQ(stateOf(d), (State{5, "P", true, true, true, true, true, false}));
  click(d.InclOriginBox());
  EXPECT_EQ(stateOf(d), (State{5, "P", true, true, false, true, false, false}));
  click(d.InclOriginBox());
  EXPECT_EQ(stateOf(d), (State{5, "P", true, true, true, true, false, true}));
  click(d.FixOriginBox());
  EXPECT_TRUE(d.fixOriginChosen());
  click(d.InclOriginBox());
  EXPECT_FALSE(d.fixOriginChosen()) << "unchecking the origin always unchecks the anchor";
}

// setCurrentLimits: the type letter in any case selects its button (another letter leaves
// Line), a circle locks both boxes, then the flags are set in order, the include flag through
// its rule; the rules never lock for lack of points, and the title has no count.
TEST(FitTypeDialog, SetCurrentLimitsTable) {
  struct Case {
    const char* type;
    bool incl, fix;
    State expected;
  };
  const Case cases[] = {
      {"L", true, true, {10, "L", true, true, true, true, true, true}},
      {"l", false, false, {10, "L", true, true, false, true, false, false}},
      {"P", true, false, {10, "P", true, true, true, true, false, true}},
      {"p", false, true, {10, "P", true, true, false, true, true, false}},
      {"", true, false, {10, "L", true, true, true, true, false, true}},
      {"", false, false, {10, "L", true, true, false, true, false, false}},
      {"C", true, true, {10, "C", true, true, true, false, true, false}},
      {"c", false, true, {10, "C", true, true, false, false, true, false}},
      {"C", false, false, {10, "C", true, true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    LSQtype d;
    d.setCurrentLimits(c.type, "BR04a", c.incl, c.fix, true);
    EXPECT_EQ(stateOf(d), c.expected) << c.type << " " << c.incl << " " << c.fix;
    EXPECT_TRUE(d.WeightedCheckBox()->isChecked());
    EXPECT_EQ(d.TitleText()->text(), "Fit selected points of BR04a");
    // Enough points always: Plane after this leaves "Include origin" free.
    click(d.PlaneButton());
    EXPECT_TRUE(d.InclOriginBox()->isEnabled()) << c.type;
  }
}

// OK answers doLSQ true; Cancel, Escape and the close box false. Each hides the dialog.
TEST(FitTypeDialog, OkAndCancel) {
  auto d = std::make_unique<LSQtype>();
  d->show();
  click(d->OKButton());
  EXPECT_TRUE(d->doLSQ);
  EXPECT_FALSE(d->isVisible());
  d->show();
  click(d->CancelButton());
  EXPECT_FALSE(d->doLSQ);
  for (int way = 0; way < 2; ++way) {
    d->doLSQ = true;
    d->show();
    if (way == 0)
      QTest::keyClick(d.get(), Qt::Key_Escape);
    else
      d->close();
    EXPECT_FALSE(d->doLSQ) << way;
    EXPECT_FALSE(d->isVisible()) << way;
  }
}

// No type button selected: no type chosen.
TEST(FitTypeDialog, NoTypeSelectedChoosesNone) {
  LSQtype d;
  for (QRadioButton* b : {d.LineButton(), d.PlaneButton(), d.CircleButton()}) {
    b->setAutoExclusive(false);
    b->setChecked(false);
  }
  EXPECT_EQ(d.typeChosen(), "");
}
