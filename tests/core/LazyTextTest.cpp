/*
 * Checks LazyText, a string that can hold a value to be formatted later. formatLater stores the
 * value, the first read calls its text() and keeps the result, and assignment or clear drops a
 * waiting value unformatted. A copy carries the waiting value and formats it on its own. demagStep
 * and LSQStep text and LSQStep Steps use it, and the tests check that a delayed line equals the
 * one formatted at once even when fields change in between.
 */
#include "core/LSQStep.h"
#include "core/LazyText.h"
#include "core/Sample.h"
#include "core/demagStep.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Values that count how often their text is made.
struct Counted {
  std::string value;
  // Points at a counter owned by the test, so copies of the value still count into one place.
  int* made;
  std::string text() const {
    ++*made;
    return "<" + value + ">";
  }
};

TEST(LazyText, FormatsOnlyWhenFirstReadAndOnlyOnce) {
  int made = 0;
  LazyText<Counted> t;
  t.formatLater({"a", &made});
  EXPECT_TRUE(t.isPending());
  EXPECT_EQ(made, 0) << "asking for the text formats nothing yet";
  // size() is itself a read, so the count of 1 checked afterwards shows that the first read
  // formats and later ones reuse the text.
  EXPECT_EQ(t.size(), 3u);
  EXPECT_EQ(t, "<a>");
  EXPECT_EQ(t.str(), "<a>");
  EXPECT_EQ(made, 1) << "every later read takes the text made by the first";
  EXPECT_FALSE(t.isPending());
}

TEST(LazyText, ACopyOfAWaitingTextMakesTheSameTextOnItsOwn) {
  int made = 0;
  LazyText<Counted> original;
  original.formatLater({"b", &made});
  // The copy keeps its own waiting value, so each side formats once and the counter reaches 2.
  LazyText<Counted> copy = original;
  EXPECT_EQ(made, 0);
  EXPECT_EQ(copy, "<b>");
  EXPECT_TRUE(original.isPending()) << "reading the copy leaves the original waiting";
  EXPECT_EQ(original, "<b>");
  EXPECT_EQ(made, 2);
}

TEST(LazyText, AnAssignedOrClearedTextReplacesTheWaitingOne) {
  int made = 0;
  LazyText<Counted> t;
  t.formatLater({"c", &made});
  // Assigning a plain string drops the waiting value unformatted.
  t = "typed";
  EXPECT_EQ(t, "typed");
  t.formatLater({"d", &made});
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(made, 0) << "a text replaced before it is read is never made";
}

TEST(LazyText, ReadsAsAString) {
  int made = 0;
  LazyText<Counted> t;
  t.formatLater({"xyz", &made});
  // Binding to const std::string& forces the text, and substr, find, [], concatenation, streaming
  // and iteration all work on the result.
  const std::string& s = t;
  EXPECT_EQ(s, "<xyz>");
  EXPECT_EQ(t.substr(1, 3), "xyz");
  EXPECT_EQ(t.find('z'), 3u);
  EXPECT_EQ(t[0], '<');
  EXPECT_EQ("line " + t, "line <xyz>");
  EXPECT_EQ(t + "!", "<xyz>!");
  std::ostringstream out;
  out << t;
  EXPECT_EQ(out.str(), "<xyz>");
  EXPECT_EQ(std::string(t.begin(), t.end()), "<xyz>");
}

demagStep measuredStep() {
  demagStep s;
  s.id = "TT 250";
  s.geoDec = 351.26;
  s.geoInc = -12.05;
  s.strDec = 0.04;
  s.strInc = 43.95;
  s.moment = 5.92e-7;
  s.errs = 12.34;
  s.coreDec = 180.05;
  s.coreInc = -89.99;
  s.stdErrX = 3.4e-6;
  s.stdErrY = 0.0;
  s.stdErrZ = 1.234567e-4;
  return s;
}

// A step line made on its first read is the line that formatting at once gives, whatever
// happens to the step's fields between the two: the line keeps the values it was asked for.
TEST(StepLineOnFirstRead, IsTheLineOfTheValuesWhenItWasAskedFor) {
  demagStep atOnce = measuredStep();
  atOnce.rebuildText();
  const std::string expected = atOnce.text;  // read straight away

  demagStep later = measuredStep();
  later.rebuildText();
  // rebuildText only stores the values, so the field changes below cannot reach the line.
  EXPECT_TRUE(later.text.isPending());
  later.geoDec = 12.0;
  later.moment = 1.0;
  later.id = "CHANGED";
  EXPECT_EQ(later.text, expected);
  // A step line is 84 characters.
  EXPECT_EQ(expected.size(), 84u);
}

TEST(StepLineOnFirstRead, TravelsWithACopyOfTheStep) {
  demagStep source = measuredStep();
  source.rebuildText();
  demagStep copy;
  // The copy takes over the waiting text rather than formatting it.
  copy.copy(&source);
  EXPECT_TRUE(copy.text.isPending());
  EXPECT_EQ(copy.text, source.text);
  Sample s;
  // A Sample keeps an entry at index 0, so the pushed step becomes step 1.
  s.measure.push_back(std::make_shared<demagStep>(measuredStep()));
  s.measure[1]->rebuildText();
  s.numSteps = 1;
  Sample t;
  t.copy(s);
  EXPECT_EQ(t.measure[1]->text, s.measure[1]->text);
}

TEST(StepLineOnFirstRead, ReadsBackIntoTheSameFields) {
  demagStep s = measuredStep();
  s.rebuildText();
  demagStep back;
  // std::string(s.text) forces the line, and back then holds plain text for rebuildStep to parse.
  // The geographic declination comes back at the written precision, 351.3.
  back.text = std::string(s.text);
  back.rebuildStep();
  EXPECT_EQ(back.id, "TT 250");
  EXPECT_DOUBLE_EQ(back.geoDec, 351.3);
  EXPECT_DOUBLE_EQ(back.moment, 5.92e-7);
  EXPECT_DOUBLE_EQ(back.stdErrZ, 12.34567 * 0.00001);
}

LSQStep planeFit() {
  LSQStep f;
  f.sample = "PB12-3A";
  f.FitType = "P";
  f.FitID = "gc1";
  f.Steps = "C-EHL";
  f.geoDec = 352.44;
  f.geoInc = 45.0;
  f.strDec = -5.06;
  f.strInc = 360.0;
  f.MAD = 4.25;
  f.numSteps = 6;
  f.geoPhiStart = -40.0;
  f.geoPhiEnd = 150.04;
  f.strPhiStart = 0.0;
  f.strPhiEnd = 220.0;
  return f;
}

TEST(FitLineOnFirstRead, IsTheLineOfTheValuesWhenItWasAskedFor) {
  LSQStep atOnce = planeFit();
  atOnce.rebuildText();
  const std::string expected = atOnce.text;

  LSQStep later = planeFit();
  later.rebuildText();
  EXPECT_TRUE(later.text.isPending());
  later.Steps = "A";
  later.geoPhiEnd = 0.0;  // would drop the arc columns from a line made now
  later.sample = "OTHER";
  EXPECT_EQ(later.text, expected);
  EXPECT_EQ(expected.size(), 88u);
  // Read back, the steps keep their 7 columns, blanks included.
  EXPECT_EQ(LSQStep::fromLine(expected).Steps, "C-EHL  ");
}

TEST(StepCodeOnFirstRead, IsTheCodeOfTheSelectionWithTheOwnLetterBehind) {
  // Steps 1-3, 5, 6 and 27 selected; the origin (step 30) joins the code on its own.
  LSQStep f;
  // Steps 1-3 give "A-C", 5 and 6 give "EF", and 27 gives "a". The origin at 30 adds "d".
  f.Steps.formatLater({{1, 2, 3, 5, 6, 27}, 30});
  EXPECT_TRUE(f.Steps.isPending());
  Sample s;
  for (int i = 1; i <= 30; ++i) {
    auto step = std::make_shared<demagStep>();
    // On 2 marks the same steps selected in the Sample, so its selection code must match the
    // delayed one.
    step->On = (i <= 3 || i == 5 || i == 6 || i == 27) ? 2 : 1;
    s.measure.push_back(step);
  }
  s.numSteps = 30;
  EXPECT_EQ(f.Steps, s.selection().code + Sample::stepLetter(30));
  EXPECT_EQ(f.Steps, "A-CEFad");
}

TEST(StepCode, RunsNeighboursAndSingleSteps) {
  struct Case {
    std::vector<long long> steps;
    const char* code;
    const char* rule;
  } cases[] = {
      {{}, "", "no step, no code"},
      {{4}, "D", "a single step is its letter"},
      {{1, 2}, "AB", "two neighbours stay two letters"},
      {{1, 2, 3}, "A-C", "three or more in a row join with a dash"},
      {{1, 3, 5, 6, 7, 9}, "ACE-GI", "runs and single steps in order"},
      {{25, 26, 27, 28}, "Y-b", "a run crosses from capitals to small letters"},
      {{184, 185, 186, 187}, "\xfe-", "steps beyond the last letter add no letter"},
  };
  // Step numbers map to letters: 1 to 26 are capitals, and 27 onwards are small letters.
  for (const Case& c : cases) EXPECT_EQ(Sample::stepCode(c.steps), c.code) << c.rule;
}

}  // namespace
