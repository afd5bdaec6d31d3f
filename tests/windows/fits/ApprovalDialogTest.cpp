// The approval dialog of a new fit: its text, the earlier fits of the specimen, identifier
// typing, inversion and its answers.

#include "windows/fits/FitListTestSupport.h"
#include "windows/fits/LSQapproveWindow.h"

#include "support/EvenAdvances.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace fittest;
using Answer = Prompter::Answer;

namespace {

const std::string kUsedBefore = "This id has been used before; type again to use anyway";

LSQStep newLine() {
  LSQStep f;
  f.sample = "BR04a";
  f.FitType = "L";
  f.FitID = "   ";
  f.numSteps = 4;
  f.Steps = "B-E";
  f.MAD = 3.21;
  f.geoDec = 0.0;
  f.geoInc = 35.0;
  f.strDec = 12.0;
  f.strInc = 30.0;
  f.On = 2;
  f.rebuildText();
  return f;
}

class ApprovalDialogTest : public FitListTest {
 protected:
  // The dialog loaded with the new fit and earlier fits read from fit lines.
  void load(const std::vector<std::string>& earlierLines) {
    for (const std::string& line : earlierLines) earlierFits.push_back(LSQStep::fromLine(line));
    std::vector<const LSQStep*> earlier;
    for (const LSQStep& f : earlierFits) earlier.push_back(&f);
    d.load(fit, earlier);
  }
  void type(const QString& keys) { QTest::keyClicks(d.LSQIDField(), keys); }
  QString cellText(int row, int column) const {
    return d.LSQlist()->topLevelItem(row)->text(column);
  }

  LSQStep fit = newLine();
  std::vector<LSQStep> earlierFits;
  LSQapproveWindow d;
};

}  // namespace

// Without earlier fits the list hides and its title says so; no identifier ever warns.
TEST_F(ApprovalDialogTest, WithoutEarlierFitsTheListHides) {
  load({});
  d.show();
  EXPECT_EQ(d.windowTitle(), "Approve LSQ");
  EXPECT_FALSE(d.LSQlist()->isVisible());
  EXPECT_EQ(d.OldFitTitle()->text(), "No previous fits for this sample");
  EXPECT_TRUE(d.OldFitTitle()->isVisible());
  EXPECT_EQ(d.NewFitText()->text().split('\n').value(0), "Least Squares Results for BR04a");
  type("   ");
  EXPECT_EQ(d.LSQIDField()->text(), "   ");
  EXPECT_TRUE(scripted.messages.empty());
}

// Each earlier fit is a row: its number in the list, specimen, type, identifier, the
// directions and step code of its line, the step count, the MAD as a plain number and the arc
// columns of its line.
TEST_F(ApprovalDialogTest, EarlierFitsAreListedWithTheirIdentifiers) {
  load({kLineFit, kPlaneFit});
  d.show();
  EXPECT_TRUE(d.LSQlist()->isVisible());
  EXPECT_EQ(d.OldFitTitle()->text(), "Previous fits for this sample:");
  ASSERT_EQ(d.LSQlist()->topLevelItemCount(), 2);
  EXPECT_EQ(d.ids, (std::vector<std::string>{"A1 ", "B  "}));
  const std::vector<QString> plane = {cellText(1, 0), cellText(1, 1), cellText(1, 2),
                                      cellText(1, 3), cellText(1, 4), cellText(1, 5),
                                      cellText(1, 6), cellText(1, 7)};
  EXPECT_EQ(plane[0], "2");
  EXPECT_EQ(plane[2], "P");
  EXPECT_EQ(plane[3], "B  ");
  EXPECT_EQ(plane[4], QString::fromStdString(kPlaneFit.substr(20, 32)));
  EXPECT_EQ(plane[5], "8");
  EXPECT_EQ(plane[6], "4.1");
  EXPECT_EQ(plane[7], QString::fromStdString(kPlaneFit.substr(60)));
  // A line fit has no arc columns.
  EXPECT_EQ(cellText(0, 7), "");
  // Columns are as wide as their characters, and the new fit's lines stand in fixed columns:
  // every character a fit's text can hold advances alike in both.
  EXPECT_EQ(testsupport::unevenCharacters(d.LSQlist()->font()).toStdString(), "");
  EXPECT_EQ(testsupport::unevenCharacters(d.NewFitText()->font()).toStdString(), "");
}

// With earlier identifiers AB1 and xyz: A, B, 1 warns and leaves AB; 1 again gives AB1; a
// fourth key beeps and changes nothing, also with the whole text selected; backspace passes.
TEST_F(ApprovalDialogTest, TypingAnEarlierIdentifierWarnsOnce) {
  LSQStep ab1 = newLine();
  ab1.FitID = "AB1";
  ab1.rebuildText();
  LSQStep xyz = newLine();
  xyz.FitID = "xyz";
  xyz.rebuildText();
  load({ab1.text.str(), xyz.text.str()});
  d.show();
  type("AB1");
  EXPECT_EQ(scripted.messages, std::vector<std::string>{kUsedBefore});
  EXPECT_EQ(d.LSQIDField()->text(), "AB");
  EXPECT_EQ(d.lastIDKey, "1");
  type("1");
  EXPECT_EQ(d.LSQIDField()->text(), "AB1");
  EXPECT_EQ(scripted.messages.size(), 1u);

  type("C");
  EXPECT_EQ(scripted.beeps, 1);
  d.LSQIDField()->selectAll();
  QTest::keyClick(d.LSQIDField(), Qt::Key_Right);
  EXPECT_EQ(scripted.beeps, 2) << "an arrow key is a typing key";
  d.LSQIDField()->selectAll();
  type("Q");
  EXPECT_EQ(d.LSQIDField()->text(), "AB1");
  EXPECT_EQ(scripted.beeps, 3);
  d.LSQIDField()->end(false);
  QTest::keyClick(d.LSQIDField(), Qt::Key_Backspace);
  EXPECT_EQ(d.LSQIDField()->text(), "AB");
  EXPECT_EQ(scripted.beeps, 3);

  // Case is ignored: x, y, Z warns too.
  d.LSQIDField()->clear();
  type("xyZ");
  EXPECT_EQ(scripted.messages.size(), 2u);
  EXPECT_EQ(d.LSQIDField()->text(), "xy");
}

// The candidate is the text followed by the key wherever the insertion point stands.
TEST_F(ApprovalDialogTest, TheCandidateIsTheTextFollowedByTheKey) {
  LSQStep ab1 = newLine();
  ab1.FitID = "AB1";
  ab1.rebuildText();
  load({ab1.text.str()});
  type("AB");
  d.LSQIDField()->setCursorPosition(0);
  type("1");
  EXPECT_EQ(scripted.messages, std::vector<std::string>{kUsedBefore});
  EXPECT_EQ(d.LSQIDField()->text(), "AB");
}

// Each click of Invert turns the fit itself (a line after the user agrees) and rewrites the
// text; two turns bring the directions back, a declination of 0 as 360.
TEST_F(ApprovalDialogTest, TwoInversionsTakeDeclinationZeroTo360) {
  load({});
  scripted.answers = {Answer::OK, Answer::OK};
  d.InvertBox()->click();
  EXPECT_TRUE(d.Reverse);
  EXPECT_DOUBLE_EQ(fit.geoDec, 180.0);
  EXPECT_DOUBLE_EQ(fit.geoInc, -35.0);
  EXPECT_TRUE(d.NewFitText()->text().contains("Geographic Declination = 180.0"));
  d.InvertBox()->click();
  EXPECT_FALSE(d.Reverse);
  EXPECT_EQ(scripted.questions.size(), 2u);
  EXPECT_DOUBLE_EQ(fit.geoDec, 360.0);
  EXPECT_DOUBLE_EQ(fit.geoInc, 35.0);
  EXPECT_DOUBLE_EQ(fit.strDec, 12.0);
  EXPECT_TRUE(d.NewFitText()->text().contains("Geographic Declination = 360.0"));
}

// Declining the question about a line leaves the fit as it was while the box shows ticked.
TEST_F(ApprovalDialogTest, ADeclinedLineInversionLeavesTheFit) {
  load({});
  scripted.answers = {Answer::Cancel};
  d.InvertBox()->click();
  EXPECT_TRUE(d.Reverse);
  EXPECT_TRUE(d.InvertBox()->isChecked());
  EXPECT_DOUBLE_EQ(fit.geoDec, 0.0);
}

// OK accepts; Cancel, Escape and the close box do not, also on a later showing; each hides
// the dialog and keeps what it holds.
TEST_F(ApprovalDialogTest, AnswersAndLaterShowings) {
  load({});
  d.show();
  type("Q1");
  d.OKButton()->click();
  EXPECT_TRUE(d.Accept);
  EXPECT_FALSE(d.isVisible());
  for (int way = 0; way < 3; ++way) {
    d.show();
    d.Accept = true;
    if (way == 0) d.CancelButton()->click();
    if (way == 1) QTest::keyClick(&d, Qt::Key_Escape);
    if (way == 2) d.close();
    EXPECT_FALSE(d.Accept) << way;
    EXPECT_FALSE(d.isVisible()) << way;
    EXPECT_EQ(d.LSQIDField()->text(), "Q1") << way;
  }
}
