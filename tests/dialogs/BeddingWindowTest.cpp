// The "Strike and Dip" question of the multi-specimen reader: its controls, its answers to
// the reader, the line its Save records beside the data file (and the next reading finds),
// and a Save that cannot write.

#include "app/AppPorts.h"
#include "app/AskingWindow.h"
#include "app/ModalRun.h"
#include "app/QtPrompter.h"
#include "canvas/EditNumberField.h"
#include "core/FixedColumns.h"
#include "core/Sample.h"
#include "dialogs/BeddingWindow.h"
#include "formats/JraFile.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

// Tests the bedding dialog by letting the multi-specimen JRA reader ask it through a desktop
// prompter, with every modal run replaced by a fixture function that counts the question, shows
// the window, plays a scripted answer and returns a result taken from the window's ok flag. A Save
// appends a line to the companion strike file beside the data file, and a later reading of the
// same specimen takes its bedding from that line without asking. Other tests build the window
// directly to check its labels, focus order, disabled Save, help message, failed write and layout.
// The PrintTo overload lets googletest print QString values in failure messages as quoted text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {

// A JRA line of a specimen whose file gives no bedding: name 1-10, identifier 11-18,
// components 19-36, exponent 37-40, core azimuth 41-45, core dip 46-48, bedding 49-57.
std::string jraLine(const std::string& name, const std::string& id, const std::string& x) {
  using FixedColumns::leftAlign;
  using FixedColumns::rightAlign;
  // The ten widths sum to 57 characters; for jraLine("AB12", "NRM", "2") the name is padded to 10,
  // the identifier to 8, and the component 2 is right-aligned in 6.
  return leftAlign(name, 10) + leftAlign(id, 8) + rightAlign(x, 6) + rightAlign("1", 6) +
         rightAlign("0", 6) + rightAlign("0", 4) + rightAlign("180", 5) + rightAlign("0", 3) +
         rightAlign("90", 4) + rightAlign("0", 5);
}

class BeddingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Messages and beeps raised by the dialog go to the fake, which tests read through
    // prompter.messages.
    setPrompter(&prompter);
    // Every modal run in a test comes here instead of an event loop: a dialog that is not a
    // BeddingWindow fails the expectation and is rejected, as is any question while answer is
    // empty, which lets a test prove that no question was needed.
    Modal::setRunner([this](QDialog& d) {
      ++questions;
      auto* w = qobject_cast<BeddingWindow*>(&d);
      EXPECT_NE(w, nullptr) << d.windowTitle().toStdString();
      if (!w || !answer) return int(QDialog::Rejected);
      w->show();  // as its modal run would
      // The result comes from ok after the answer, not from any dialog result code.
      answer(*w);
      w->hide();
      return w->ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    // The reader's bedding question reaches this dialog only through this asker; a QtPrompter
    // without it declines, as WithoutTheDialogInstalledTheQuestionIsDeclined checks.
    qtPrompter.setBeddingAsker(&BeddingWindow::askBedding);
  }
  void TearDown() override {
    // Clearing the runner and the prompter keeps later tests from calling into this fixture's
    // members after they are destroyed.
    Modal::setRunner({});
    setPrompter(nullptr);
  }
  // The data file holds the specimens, none with bedding.
  void writeData(const std::vector<std::string>& names) {
    std::string text;
    // Every specimen gets the NRM identifier and component 2, one line each.
    for (const std::string& n : names) text += jraLine(n, "NRM", "2") + "\n";
    writeFile(data, text);
  }
  // Reads the specimen as the program does: the reader asks the desktop prompter, whose
  // bedding question is this dialog.
  Sample read(const std::string& name) {
    Sample s;
    // The reader asks qtPrompter and uses the fake file operations; a failed load is reported with
    // the specimen name and the unfilled Sample is returned.
    EXPECT_TRUE(JraFile::loadMultiJRA(s, data, name, {qtPrompter, ops})) << name;
    return s;
  }
  // Builds an answer that types both entries and clicks the button picked by a pointer to its
  // getter; the values are captured by copy, so the answer outlives the call. keyClicks appends,
  // so this relies on empty boxes, as a new window has.
  static std::function<void(BeddingWindow&)> typeAnd(QString strike, QString dip,
                                                     QPushButton* (BeddingWindow::*button)()
                                                         const) {
    return [=](BeddingWindow& w) {
      QTest::keyClicks(w.StrikeBox(), strike);
      QTest::keyClicks(w.DipBox(), dip);
      QTest::mouseClick((w.*button)(), Qt::LeftButton);
    };
  }

  testsupport::TempDir dir;
  fs::path data = dir / "SITE1.JRA";
  fs::path companion = dir / "SITE1.JRAstrike";
  PrompterFake prompter;  // messages and beeps of the dialog
  QtPrompter qtPrompter;  // what the reader asks
  FileOpsFake ops;
  std::function<void(BeddingWindow&)> answer;
  int questions = 0;
};

TEST_F(BeddingWindowTest, ItsControlsAndTheirOrder) {
  BeddingWindow w;
  EXPECT_EQ(w.windowTitle(), "Strike and Dip");
  EXPECT_FALSE(w.ok);
  EXPECT_TRUE(w.sourcefile.empty());
  EXPECT_EQ(w.sitetext()->text(), "samplename");
  EXPECT_EQ(w.StrikeBox()->text(), "");
  EXPECT_EQ(w.DipBox()->text(), "");
  EXPECT_EQ(w.OkButton()->text(), "OK");
  EXPECT_EQ(w.CancelButton()->text(), "Cancel");
  EXPECT_EQ(w.SaveButton()->text(), "Save");
  EXPECT_EQ(w.RHrule()->text(), "Help?");
  QStringList texts;
  for (QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
  for (const char* t :
       {"Strike:", "Dip:", "Enter Bedding Strike and Dip for Sample:", "Right-Hand Rule",
        "0-360 degrees", "-90 -90 degrees", "*Cancel will default to 0 degrees for strike and dip"})
    EXPECT_TRUE(texts.contains(t)) << t;
  // Focus runs strike, dip, OK, Cancel, Save, Help?.
  QWidget* expected[] = {w.DipBox(), w.OkButton(), w.CancelButton(), w.SaveButton(), w.RHrule()};
  // The walk skips widgets that take no focus, such as the labels, so only the controls are
  // compared in order.
  QWidget* at = w.StrikeBox();
  for (QWidget* next : expected) {
    at = at->nextInFocusChain();
    while (at->focusPolicy() == Qt::NoFocus) at = at->nextInFocusChain();
    EXPECT_EQ(at, next);
  }
  // No button is default or auto-default, so Return in an entry presses nothing, as
  // ReturnPressesNoButton checks.
  for (QPushButton* b : {w.OkButton(), w.CancelButton(), w.SaveButton(), w.RHrule()}) {
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
  }
  w.UpdateText("AB12");
  EXPECT_EQ(w.sitetext()->text(), "AB12");
}

TEST_F(BeddingWindowTest, SaveRecordsTheAnswerAndTheNextReadingAsksNothing) {
  writeData({"AB12", "CD34"});
  // Save both adopts the entries and appends the name, strike and dip, each pair separated by two
  // spaces.
  answer = typeAnd("123.5", "45", &BeddingWindow::SaveButton);
  const Sample first = read("AB12");
  EXPECT_EQ(questions, 1);
  EXPECT_DOUBLE_EQ(first.bedStr, 123.5);
  EXPECT_DOUBLE_EQ(first.bedDip, 45);
  EXPECT_EQ(readFile(companion), "AB12  123.5  45\n");

  // With no answer any question would be rejected and leave the bedding 0, 0, so the unchanged
  // count and the same values show the bedding came from the strike file.
  answer = nullptr;
  // The lower-case name still finds the line recorded for AB12.
  const Sample again = read("ab12");
  EXPECT_EQ(questions, 1);
  EXPECT_DOUBLE_EQ(again.bedStr, 123.5);
  EXPECT_DOUBLE_EQ(again.bedDip, 45);
  // Equal stratigraphic declinations show the recorded bedding is applied to the measurement as
  // the typed one was.
  EXPECT_DOUBLE_EQ(again.measure[1]->strDec, first.measure[1]->strDec);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BeddingWindowTest, WhatEachAnswerGivesTheReaderAndTheStrikeFile) {
  struct Case {
    const char* rule;
    std::function<void(BeddingWindow&)> answer;
    double bedStr, bedDip;
    const char* recorded;  // the strike file afterwards; nullptr: no file
  } cases[] = {
      {"OK adopts the entries for this reading only",
       typeAnd("200", "15", &BeddingWindow::OkButton), 200, 15, nullptr},
      {"OK with both entries empty gives 0, 0", typeAnd("", "", &BeddingWindow::OkButton), 0, 0,
       nullptr},
      {"Save with both entries empty records the name and four blanks",
       typeAnd("", "", &BeddingWindow::SaveButton), 0, 0, "AB12    \n"},
      {"Cancel leaves the bedding 0, 0", typeAnd("200", "15", &BeddingWindow::CancelButton), 0, 0,
       nullptr},
      {"the close box leaves the bedding 0, 0",
       [](BeddingWindow& w) {
         QTest::keyClicks(w.StrikeBox(), "200");
         w.close();
       },
       0, 0, nullptr},
  };
  // Removing the strike file and rewriting the data before each case stops a Save in one case from
  // answering the next reading.
  for (const Case& c : cases) {
    fs::remove(companion);
    writeData({"AB12"});
    answer = c.answer;
    const Sample s = read("AB12");
    EXPECT_DOUBLE_EQ(s.bedStr, c.bedStr) << c.rule;
    EXPECT_DOUBLE_EQ(s.bedDip, c.bedDip) << c.rule;
    // The four blanks of an empty Save are the two two-space separators around two empty entries.
    if (c.recorded)
      EXPECT_EQ(readFile(companion), c.recorded) << c.rule;
    else
      EXPECT_FALSE(fs::exists(companion)) << c.rule;
  }
}

// The reader's question is a box of the window that asks, which the window manager keeps it
// above.
TEST_F(BeddingWindowTest, TheQuestionIsABoxOfTheAskingWindow) {
  // The reading window is shown so it has a native window handle for the transient-parent check.
  QWidget reading;
  reading.show();
  // The AskingWindow lives to the end of the test, naming reading as the window that asks while
  // the reader runs.
  const AskingWindow asking(&reading);
  QWidget* parent = nullptr;
  bool transient = false;
  answer = [&](BeddingWindow& w) {
    parent = w.parentWidget();
    transient = w.windowHandle()->transientParent() == reading.windowHandle();
    QTest::mouseClick(w.CancelButton(), Qt::LeftButton);
  };
  writeData({"AB12"});
  read("AB12");
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(parent, &reading);
  EXPECT_TRUE(transient);
}

TEST_F(BeddingWindowTest, SavesForTheSameNameAreAppendedInOrder) {
  answer = typeAnd("10", "5", &BeddingWindow::SaveButton);
  // Called directly, askBedding still goes through the fixture's runner and its scripted answer.
  EXPECT_TRUE(BeddingWindow::askBedding("AB12", data.string()).ok);
  answer = typeAnd("20", "6", &BeddingWindow::SaveButton);
  const Prompter::Bedding second = BeddingWindow::askBedding("AB12", data.string());
  EXPECT_TRUE(second.ok);
  EXPECT_EQ(second.strike, "20");
  EXPECT_EQ(second.dip, "6");
  // The second Save appends below the first rather than replacing it; both lines stay, in order.
  EXPECT_EQ(readFile(companion), "AB12  10  5\nAB12  20  6\n");
}

TEST_F(BeddingWindowTest, SavedNamesOfAnyLengthReadBack) {
  // The names fill 3, 6 and all 10 characters of the name column.
  struct Case {
    std::string name;
    const char *strike, *dip;
    double bedStr, bedDip;
  } cases[] = {
      {"A12", "123.5", "45", 123.5, 45},
      {"AB1234", "7", "12", 7, 12},
      {"AB12345678", "355.25", "8.5", 355.25, 8.5},
  };
  for (const Case& c : cases) {
    fs::remove(companion);
    writeData({c.name});
    // The count is reset per case so the expected 1 covers only this name's two readings.
    questions = 0;
    answer = typeAnd(c.strike, c.dip, &BeddingWindow::SaveButton);
    read(c.name);
    answer = nullptr;
    const Sample back = read(c.name);
    EXPECT_EQ(questions, 1) << c.name;
    EXPECT_DOUBLE_EQ(back.bedStr, c.bedStr) << c.name;
    EXPECT_DOUBLE_EQ(back.bedDip, c.bedDip) << c.name;
  }
}

TEST_F(BeddingWindowTest, ASaveThatCannotWriteSaysWhyAndKeepsTheEntries) {
  fs::create_directory(companion);  // cannot be opened for appending
  BeddingWindow w;
  w.UpdateText("AB12");
  w.sourcefile = data;
  w.show();
  QTest::keyClicks(w.StrikeBox(), "123.5");
  QTest::keyClicks(w.DipBox(), "45");
  QTest::mouseClick(w.SaveButton(), Qt::LeftButton);
  ASSERT_EQ(prompter.messages.size(), 1u);
  // rfind from position 0 finds the text only at the start, so this checks the message begins with
  // the file name and a colon; the next check demands a reason after it.
  EXPECT_EQ(prompter.messages[0].rfind("Could not write SITE1.JRAstrike: ", 0), 0u)
      << prompter.messages[0];
  EXPECT_GT(prompter.messages[0].size(), std::string("Could not write SITE1.JRAstrike: ").size());
  // A failed Save keeps the window open with ok unset and both entries as typed.
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.StrikeBox()->text(), "123.5");
  EXPECT_EQ(w.DipBox()->text(), "45");
  // OK still takes the entries.
  QTest::mouseClick(w.OkButton(), Qt::LeftButton);
  EXPECT_TRUE(w.ok);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(BeddingWindowTest, WithoutADataFileThereIsNoSave) {
  BeddingWindow w;
  // Save is enabled as built and is disabled only once the window shows with an empty sourcefile.
  EXPECT_TRUE(w.SaveButton()->isEnabled());
  w.show();
  EXPECT_FALSE(w.SaveButton()->isEnabled());
  // Asked anyway, Save acts as Cancel and writes nothing.
  QTest::keyClicks(w.StrikeBox(), "10");
  // The action is called directly because a disabled button ignores a click.
  w.SaveButton_Action();
  EXPECT_FALSE(w.ok);
  EXPECT_FALSE(w.isVisible());
  // The temporary folder stays empty: no strike file is made.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(BeddingWindowTest, ANameNeverGivenIsWrittenAsTheLabelStands) {
  // Without UpdateText the name label keeps samplename, and with both entries empty the line is
  // that text and four blanks.
  BeddingWindow w;
  w.sourcefile = data;
  // Save works here without the window ever being shown.
  w.SaveButton_Action();
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(readFile(companion), "samplename    \n");
}

TEST_F(BeddingWindowTest, HelpExplainsTheRuleAndChangesNothing) {
  BeddingWindow w;
  w.show();
  QTest::keyClicks(w.StrikeBox(), "15");
  QTest::mouseClick(w.RHrule(), Qt::LeftButton);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0],
            "Downdip direction is 90\xC2\xB0 clockwise from the strike azimuth");
  // Help leaves the window open, ok unset and the typed strike in place.
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.StrikeBox()->text(), "15");
}

TEST_F(BeddingWindowTest, ReturnPressesNoButton) {
  BeddingWindow w;
  w.sourcefile = data;
  w.show();
  QTest::keyClicks(w.StrikeBox(), "15");
  // Return in the strike box and then on the focused OK button leave the window open, ok unset and
  // no strike file.
  QTest::keyClick(w.StrikeBox(), Qt::Key_Return);
  w.OkButton()->setFocus();
  QTest::keyClick(w.OkButton(), Qt::Key_Return);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.ok);
  EXPECT_FALSE(fs::exists(companion));
}

TEST_F(BeddingWindowTest, WithoutTheDialogInstalledTheQuestionIsDeclined) {
  // This prompter never had setBeddingAsker called, so it answers without any modal run, leaving
  // questions at 0.
  QtPrompter plain;
  EXPECT_FALSE(plain.askBedding("AB12", data.string()).ok);
  EXPECT_EQ(questions, 0);
}

TEST_F(BeddingWindowTest, LooksRightOnARealName) {
  BeddingWindow w;
  w.UpdateText("BL9001-1");
  w.sourcefile = data;
  w.show();
  QTest::keyClicks(w.StrikeBox(), "123.5");
  QTest::keyClicks(w.DipBox(), "45");
  // processEvents lets the shown window finish its layout before sizes are compared.
  QCoreApplication::processEvents();
  // Every text whole, and the controls clear of each other.
  for (QLabel* l : w.findChildren<QLabel*>())
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
  // Only visible direct children of the window are collected, and each pair is compared once.
  QList<QWidget*> controls;
  for (QWidget* c : w.findChildren<QWidget*>())
    if (c->isVisible() && c->parentWidget() == &w) controls << c;
  for (int i = 0; i < controls.size(); ++i)
    for (int j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->metaObject()->className() << " / "
          << controls[j]->metaObject()->className();
  // The picture is saved in a dialogs folder under the test program's folder, which mkpath makes
  // if missing.
  const QString out = QCoreApplication::applicationDirPath() + "/dialogs";
  QDir().mkpath(out);
  EXPECT_TRUE(w.grab().save(out + "/bedding_dialog.png"));
}

}  // namespace
