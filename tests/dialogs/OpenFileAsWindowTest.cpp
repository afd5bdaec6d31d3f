// The open-as dialog: which choices it offers in its two forms, when OK answers, what its
// answers leave in `ok`, and its layout on this desktop's font.
#include "dialogs/OpenFileAsWindow.h"

#include "app/ShellTestSupport.h"  // readable QStrings in failures
#include "support/WidgetInk.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The six choices that a click may turn on, and the greyed seventh.
std::vector<QRadioButton*> choices(const OpenFileAsWindow& d) {
  // The six enabled choices in a fixed order. The tests click them in this order, so after each
  // click exactly one earlier or current choice has been on.
  return {d.SampleButton(), d.MeansButton(), d.SAMButton(),
          d.AppButton(),    d.JRAbutton(),   d.TextSiteButton()};
}

// All seven radio buttons, with the greyed one last. The counting and overlap checks need every
// button, including the one a click cannot turn on.
std::vector<QRadioButton*> radios(const OpenFileAsWindow& d) {
  std::vector<QRadioButton*> all = choices(d);
  all.push_back(d.TextSampleButton());
  return all;
}

int checkedCount(const OpenFileAsWindow& d) {
  int n = 0;
  // isChecked converts to 0 or 1, so n is the number of buttons that are on. It is 0 on a new
  // dialog and at most 1 while the buttons form one group.
  for (QRadioButton* b : radios(d)) n += b->isChecked();
  return n;
}

class OpenAsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = std::make_unique<OpenFileAsWindow>();
    dialog->show();
    // Clicks and key presses are delivered only to an exposed window. If the window never appears,
    // the ASSERT ends the test before any input is sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }
  void click(QAbstractButton* b) {
    // The click lands 8 pixels in from the left edge at mid-height. That point is inside any
    // button wider than 8 pixels, whatever the length of its caption.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }

  std::unique_ptr<OpenFileAsWindow> dialog;
};

TEST_F(OpenAsDialog, ANewDialogHasNoChoiceAndOKWaitsForOne) {
  EXPECT_EQ(dialog->windowTitle(), "Input file Type...");
  EXPECT_EQ(dialog->StaticText1()->text(), "Use this file as a:");
  EXPECT_EQ(checkedCount(*dialog), 0) << "no choice is on";
  EXPECT_FALSE(dialog->OKButton()->isEnabled());
  EXPECT_TRUE(dialog->CancelButton()->isEnabled());
  EXPECT_FALSE(dialog->ok);
  // Return presses only an enabled default button.
  QTest::keyClick(dialog.get(), Qt::Key_Return);
  EXPECT_TRUE(dialog->isVisible()) << "Return does nothing while OK is disabled";
  EXPECT_FALSE(dialog->ok);
  // OK answers only once a choice is on, whoever calls it.
  dialog->OKButton_Action();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->ok);
}

TEST_F(OpenAsDialog, EachChoiceIsOnAloneAndOKStaysEnabledAcrossChoices) {
  for (QRadioButton* b : choices(*dialog)) {
    click(b);
    EXPECT_TRUE(b->isChecked()) << b->text().toStdString();
    EXPECT_EQ(checkedCount(*dialog), 1) << b->text().toStdString() << ": one group";
    EXPECT_TRUE(dialog->OKButton()->isEnabled()) << b->text().toStdString();
  }
}

TEST_F(OpenAsDialog, TheOneSampleTextChoiceIsGreyedAndCannotBeTurnedOn) {
  QRadioButton* greyed = dialog->TextSampleButton();
  EXPECT_EQ(greyed->text(), "Delimited text (one sample)");
  EXPECT_TRUE(greyed->isVisible()) << "the full form shows it";
  EXPECT_FALSE(greyed->isEnabled());
  click(greyed);
  EXPECT_FALSE(greyed->isChecked());
  EXPECT_FALSE(dialog->OKButton()->isEnabled()) << "a click on it answers nothing";
}

// Each row runs on a fresh dialog on the stack, so a choice or answer from one row cannot carry
// into the next. The fixture's dialog is not used here.
TEST_F(OpenAsDialog, TheAnswersHideTheDialogAndSetOk) {
  struct Answer {
    const char* rule;
    bool choose;
    std::function<void(OpenFileAsWindow&)> answer;
    bool ok;
  };
  const std::vector<Answer> answers = {
      {"OK after a choice", true,
       [](OpenFileAsWindow& d) { QTest::mouseClick(d.OKButton(), Qt::LeftButton); }, true},
      {"Return after a choice presses OK", true,
       [](OpenFileAsWindow& d) { QTest::keyClick(&d, Qt::Key_Return); }, true},
      {"Cancel after a choice", true,
       [](OpenFileAsWindow& d) { QTest::mouseClick(d.CancelButton(), Qt::LeftButton); }, false},
      {"Escape", false, [](OpenFileAsWindow& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
      {"Escape after a choice", true,
       [](OpenFileAsWindow& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
      {"the close box after a choice", true, [](OpenFileAsWindow& d) { d.close(); }, false},
  };
  for (const Answer& a : answers) {
    OpenFileAsWindow d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    if (a.choose) click(d.JRAbutton());
    a.answer(d);
    EXPECT_FALSE(d.isVisible()) << a.rule;
    EXPECT_EQ(d.ok, a.ok) << a.rule;
    // The choice stays checked even after Cancel, Escape or the close box. So the opener can read
    // the choice and must look at `ok` to tell an accepted answer from a cancelled one.
    if (a.choose) {
      EXPECT_TRUE(d.JRAbutton()->isChecked()) << a.rule << ": the choice stays for the opener";
    }
  }
}

// Hiding the other buttons must not shrink the window. The height stays at the design's 282 in
// both forms.
TEST_F(OpenAsDialog, TheSpecimenFormOffersThreeChoicesAndKeepsItsSize) {
  const QSize full = dialog->size();
  dialog->hideForSpecimen();
  for (QRadioButton* b : {dialog->AppButton(), dialog->JRAbutton(), dialog->TextSiteButton(),
                          dialog->TextSampleButton()})
    EXPECT_FALSE(b->isVisible()) << b->text().toStdString() << " is hidden";
  for (QRadioButton* b : {dialog->SampleButton(), dialog->MeansButton(), dialog->SAMButton()})
    EXPECT_TRUE(b->isVisible()) << b->text().toStdString() << " stays";
  EXPECT_TRUE(dialog->OKButton()->isVisible());
  EXPECT_TRUE(dialog->CancelButton()->isVisible());
  EXPECT_EQ(dialog->size(), full);
  EXPECT_EQ(dialog->height(), 282);
}

TEST_F(OpenAsDialog, LaidOutAsDesignedWhereTheFontAllows) {
  // The design's size and places; wider only where a caption needs it.
  EXPECT_GE(dialog->width(), 225);
  EXPECT_EQ(dialog->height(), 282);
  const struct {
    QWidget* control;
    QPoint at;
  } places[] = {{dialog->StaticText1(), {34, 13}},     {dialog->SampleButton(), {63, 40}},
                {dialog->MeansButton(), {63, 67}},     {dialog->SAMButton(), {63, 93}},
                {dialog->AppButton(), {63, 121}},      {dialog->JRAbutton(), {63, 148}},
                {dialog->TextSiteButton(), {63, 175}}, {dialog->TextSampleButton(), {63, 210}},
                {dialog->CancelButton(), {29, 249}}};
  for (const auto& p : places)
    EXPECT_EQ(p.control->pos(), p.at) << p.control->objectName().toStdString();
  // OK keeps the design's distance to the right edge.
  EXPECT_EQ(dialog->width() - dialog->OKButton()->geometry().right() - 1, 225 - 138 - 69);
  EXPECT_EQ(dialog->OKButton()->y(), 249);
}

TEST_F(OpenAsDialog, CaptionsAreWholeAndNoChoiceOverlapsAnother) {
  const std::vector<QRadioButton*> all = radios(*dialog);
  // Starting j at i + 1 compares each pair only once. With seven buttons that is 21 pairs.
  for (std::size_t i = 0; i < all.size(); ++i) {
    QRadioButton* b = all[i];
    // A button narrower than its size hint would clip its caption.
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    EXPECT_LE(b->geometry().right(), dialog->width() - 1) << b->text().toStdString();
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_EQ(testsupport::sharedInk(b, all[j]), 0)
          << b->text().toStdString() << " / " << all[j]->text().toStdString();
    // Every choice, the greyed one included, must end above the push buttons' row.
    EXPECT_LE(b->geometry().bottom(), dialog->CancelButton()->y()) << b->text().toStdString();
  }
  const QLabel* label = dialog->StaticText1();
  EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), dialog->width())
      << "the label's text fits inside the dialog";
}

TEST_F(OpenAsDialog, ResizedThePushButtonsKeepTheirEdges) {
  const QRect ok = dialog->OKButton()->geometry();
  const QRect cancel = dialog->CancelButton()->geometry();
  const QPoint sam = dialog->SAMButton()->pos();
  const QSize before = dialog->size();
  // Growing the window by 40 by 30 moves OK with the bottom-right corner and Cancel with the
  // bottom edge only. The choices keep their positions.
  dialog->resize(before + QSize(40, 30));
  EXPECT_EQ(dialog->OKButton()->geometry(), ok.translated(40, 30)) << "bottom and right";
  EXPECT_EQ(dialog->CancelButton()->geometry(), cancel.translated(0, 30)) << "bottom and left";
  EXPECT_EQ(dialog->SAMButton()->pos(), sam) << "the choices stay";
}

}  // namespace
