// The delimiter dialog: asked for by the column-mapping dialog when a file's delimiter cannot
// be told, shared by every import of the run, driven through its field and buttons.
#include "DialogTestSupport.h"
#include "dialogs/DelimitTextWindow.h"
#include "dialogs/DelimiterWindow.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using dialogtest::ScriptedRuns;

namespace {

// Every test begins and ends with no shared delimiter dialog, so field text or an answer left by
// one test never reaches the next. The prompter records messages, and the temporary directory
// holds the header files the test writes.
class DelimiterDialog : public ::testing::Test {
 protected:
  // The dialog is also dropped before the test, so a dialog built by earlier code cannot carry its
  // field text into this one.
  void SetUp() override { dialogtest::dropSharedDelimiterWindow(); }
  void TearDown() override { dialogtest::dropSharedDelimiterWindow(); }

  // A one-line file: its delimiter cannot be told, so the dialog is asked.
  fs::path headerOnly(const std::string& header) {
    // The counter gives each call its own file, such as header1.txt and then header2.txt, so a
    // loop over cases never reloads an earlier file.
    const fs::path p = dir / ("header" + std::to_string(++files) + ".txt");
    testsupport::writeFile(p, header + "\n");
    return p;
  }

  // This gets the delimiter dialog back from the QDialog that a scripted run is given. The
  // expectation reports a run that was for some other dialog.
  static DelimiterWindow& sheet(QDialog& d) {
    auto* w = qobject_cast<DelimiterWindow*>(&d);
    EXPECT_NE(w, nullptr) << "the delimiter dialog runs";
    return *w;
  }
  // Types the text into the field, as keys, and presses OK.
  static ScriptedRuns::Action typeAndOK(const QString& text) {
    // The text is captured by value because the action runs later, inside a modal run started by
    // loadFile or ask. The field is cleared first, so text the shared dialog kept from an earlier
    // answer is not put in front of the typed text.
    return [text](QDialog& d) {
      DelimiterWindow& w = sheet(d);
      w.EditField1()->clear();
      QTest::keyClicks(w.EditField1(), text);
      QTest::mouseClick(w.OKButton(), Qt::LeftButton);
    };
  }

  dialogtest::ScopedPrompter prompter;
  testsupport::TempDir dir;
  // This counts the header files written so far in this test. Only headerOnly changes it.
  int files = 0;
};

// This gathers the caption of each mapping row in row order, for example "1: Sample".
std::vector<QString> captions(const DelimitTextWindow& d) {
  std::vector<QString> out;
  for (int i = 0; i < d.rowCount(); ++i) out.push_back(d.FieldText(i)->text());
  return out;
}

TEST_F(DelimiterDialog, IsOneDialogForTheRunBuiltEmptyWithOKDisabled) {
  DelimiterWindow* w = DelimiterWindow::shared();
  ASSERT_NE(w, nullptr);
  // shared() keeps handing out the same instance until that instance is deleted.
  EXPECT_EQ(DelimiterWindow::shared(), w) << "later requests give the same dialog";
  EXPECT_EQ(w->windowTitle(), "Delimeter");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->StaticText1()->text(), "Delimiter in file:");
  EXPECT_TRUE(w->EditField1()->text().isEmpty());
  EXPECT_FALSE(w->OKButton()->isEnabled()) << "nothing typed, nothing to answer";
  EXPECT_TRUE(w->OKButton()->isDefault());
  EXPECT_TRUE(w->PushButton2()->isEnabled());
  EXPECT_EQ(w->PushButton2()->text(), "Cancel");
  EXPECT_TRUE(w->delimiter.empty());
  // Tab order: the field, OK, Cancel.
  EXPECT_EQ(w->EditField1()->nextInFocusChain(), w->OKButton());
  EXPECT_EQ(w->OKButton()->nextInFocusChain(), w->PushButton2());
  // The caption is whole and clear of the field; the field and buttons keep their rows.
  EXPECT_GE(w->StaticText1()->width(), w->StaticText1()->sizeHint().width());
  EXPECT_LE(w->StaticText1()->geometry().right(), w->EditField1()->x());
  // These are fixed pixel positions of the built layout, so a layout change must update them.
  EXPECT_EQ(w->EditField1()->geometry().top(), 18);
  EXPECT_EQ(w->EditField1()->height(), 22);
  EXPECT_EQ(w->OKButton()->y(), 59);
  EXPECT_EQ(w->PushButton2()->geometry(), QRect(29, 59, 69, 20));
  EXPECT_LE(w->OKButton()->geometry().right(), w->width());

  // Once the shared dialog is deleted, shared() builds a new one. Its empty field shows that
  // nothing of the old dialog is reused.
  delete w;
  DelimiterWindow* fresh = DelimiterWindow::shared();
  EXPECT_NE(fresh, nullptr) << "a new one is made once none exists";
  EXPECT_TRUE(fresh->EditField1()->text().isEmpty());
}

TEST_F(DelimiterDialog, OKIsEnabledExactlyWhileTheFieldHoldsACharacter) {
  DelimiterWindow* w = DelimiterWindow::shared();
  QLineEdit* field = w->EditField1();
  // Typed keys and setText both change the field's text, and OK follows that text: ";" enables it,
  // Backspace disables it, and a single blank enables it again.
  QTest::keyClicks(field, ";");
  EXPECT_TRUE(w->OKButton()->isEnabled()) << "one typed character";
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_FALSE(w->OKButton()->isEnabled()) << "typed and deleted again";
  QTest::keyClick(field, Qt::Key_Space);
  EXPECT_TRUE(w->OKButton()->isEnabled()) << "a single blank is an answer";
  field->setText(QString());
  EXPECT_FALSE(w->OKButton()->isEnabled()) << "text set by code counts as well";
  field->setText("abc");
  EXPECT_TRUE(w->OKButton()->isEnabled());
}

TEST_F(DelimiterDialog, ReturnAnswersOnlyOnceTheFieldHoldsText) {
  DelimiterWindow* w = DelimiterWindow::shared();
  // The dialog is shown directly rather than through a modal run, so Return goes to the default OK
  // button. While OK is disabled, Return leaves the dialog up and the delimiter empty.
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  QTest::keyClick(w->EditField1(), Qt::Key_Return);
  EXPECT_TRUE(w->isVisible()) << "OK is disabled: Return does nothing";
  EXPECT_TRUE(w->delimiter.empty());
  QTest::keyClicks(w->EditField1(), "|");
  QTest::keyClick(w->EditField1(), Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->delimiter, "|");
}

TEST_F(DelimiterDialog, ATypedTabStaysInTheFieldAndIsTheAnswer) {
  // The window must be active, with focus in the field, for the key to arrive there. Tab is then
  // inserted as text instead of moving the focus, which is how a tab delimiter can be typed.
  ScriptedRuns runs({[](QDialog& d) {
    DelimiterWindow& w = sheet(d);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.EditField1()->setFocus();
    QTest::keyClick(w.EditField1(), Qt::Key_Tab);
    EXPECT_EQ(w.EditField1()->text(), "\t");
    EXPECT_EQ(QApplication::focusWidget(), w.EditField1()) << "Tab does not move the focus on";
    EXPECT_TRUE(w.OKButton()->isEnabled());
    QTest::keyClick(w.EditField1(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.EditField1()->text(), "\t") << "Shift+Tab is no text";
    QTest::mouseClick(w.OKButton(), Qt::LeftButton);
  }});
  DelimitTextWindow d;
  // A single header line leaves the delimiter undecided, so loadFile asks. The typed tab then
  // splits "Sample\tDec\tInc" into three rows.
  ASSERT_TRUE(d.loadFile(headerOnly("Sample\tDec\tInc")));
  EXPECT_EQ(runs.titles, std::vector<QString>{"Delimeter"});
  EXPECT_EQ(d.delim, "\t");
  EXPECT_EQ(captions(d), (std::vector<QString>{"1: Sample", "2: Dec", "3: Inc"}));
}

TEST_F(DelimiterDialog, ATypedDelimiterIsUsedWholeAndUntrimmed) {
  const struct {
    const char* rule;
    QString typed;
    std::string header;
    std::vector<QString> rows;
  } cases[] = {
      {"a semicolon and a blank", "; ", "x; y;z; w", {"1: x", "2: y;z", "3: w"}},
      {"a single blank", " ", "Sample Dec", {"1: Sample", "2: Dec"}},
      {"several characters", "::", "a::b:c", {"1: a", "2: b:c"}},
      {"a delimiter the header lacks", ",", "Sample Dec", {"1: Sample Dec"}},
  };
  // "; " splits only where a semicolon is followed by a blank, so "y;z" stays one field. A
  // delimiter the header lacks gives one row holding the whole line.
  for (const auto& c : cases) {
    ScriptedRuns runs({typeAndOK(c.typed)});
    DelimitTextWindow d;
    // The shared dialog is reused across cases, which is why typeAndOK clears the field before
    // typing.
    ASSERT_TRUE(d.loadFile(headerOnly(c.header))) << c.rule;
    EXPECT_EQ(d.delim, c.typed.toStdString()) << c.rule;
    EXPECT_EQ(captions(d), c.rows) << c.rule;
    // numFields matches the row count, for example 3 for "x; y;z; w".
    EXPECT_EQ(d.numFields, static_cast<long long>(c.rows.size())) << c.rule;
  }
}

// The answer is the bytes the field's text stands for in a file read as Latin-1; a text that
// Latin-1 cannot hold (pasted: typing refuses it) is never turned into "?", another delimiter.
TEST_F(DelimiterDialog, TheAnswerIsTheFileBytesOfTheText) {
  const struct {
    const char* rule;
    QString text;
    std::string answer;
  } cases[] = {
      {"ASCII stands for itself", ";", ";"},
      {"a Latin-1 character is its one byte", QString::fromUtf8("\u00A7"), "\xA7"},
      {"a text beyond Latin-1 keeps every character", QString::fromUtf8("\u00A7\u2016"),
       "\xC2\xA7\xE2\x80\x96"},
  };
  // Clicking OK on the shared dialog, with no modal run, still sets delimiter from the field's
  // current text.
  DelimiterWindow* w = DelimiterWindow::shared();
  for (const auto& c : cases) {
    w->EditField1()->setText(c.text);
    QTest::mouseClick(w->OKButton(), Qt::LeftButton);
    EXPECT_EQ(w->delimiter, c.answer) << c.rule;
  }
}

TEST_F(DelimiterDialog, ALaterImportOffersTheTextTypedBeforeWithOKReady) {
  {
    ScriptedRuns runs({typeAndOK("|")});
    DelimitTextWindow first;
    ASSERT_TRUE(first.loadFile(headerOnly("a|b")));
  }
  ScriptedRuns runs({[](QDialog& d) {
    DelimiterWindow& w = sheet(d);
    // The shared dialog keeps its field text between imports, so this showing opens with "|" and
    // OK already enabled. Pressing OK alone answers.
    EXPECT_EQ(w.EditField1()->text(), "|");
    EXPECT_TRUE(w.OKButton()->isEnabled());
    QTest::mouseClick(w.OKButton(), Qt::LeftButton);
  }});
  DelimitTextWindow second;
  ASSERT_TRUE(second.loadFile(headerOnly("c|d|e")));
  EXPECT_EQ(second.delim, "|");
  EXPECT_EQ(second.numFields, 3);
}

TEST_F(DelimiterDialog, CancelEscapeAndTheCloseBoxEndTheImportWithNothingRead) {
  const struct {
    const char* how;
    ScriptedRuns::Action answer;
  } ways[] = {
      {"Cancel", [](QDialog& d) { QTest::mouseClick(sheet(d).PushButton2(), Qt::LeftButton); }},
      {"Escape", [](QDialog& d) { QTest::keyClick(sheet(d).EditField1(), Qt::Key_Escape); }},
      {"close box", [](QDialog& d) { d.close(); }},
  };
  for (const auto& way : ways) {
    DelimiterWindow* w = DelimiterWindow::shared();
    // Before each way, both delimiter and the field hold earlier values. Cancelling must clear the
    // first and keep the second.
    w->delimiter = ";";  // an earlier answer does not carry over
    w->EditField1()->setText("x");
    {
      ScriptedRuns runs({way.answer});
      DelimitTextWindow d;
      EXPECT_FALSE(d.loadFile(headerOnly("a;b;c"))) << way.how;
      EXPECT_TRUE(d.delim.empty()) << way.how;
      EXPECT_EQ(d.numFields, 0) << way.how;
      // With no delimiter, no field rows are built, so only the label caption is left.
      EXPECT_EQ(captions(d), std::vector<QString>{"Label:"}) << way.how << ": no row is built";
      EXPECT_FALSE(d.mappings.has_value()) << way.how;
    }
    EXPECT_TRUE(w->delimiter.empty()) << way.how;
    EXPECT_EQ(w->EditField1()->text(), "x") << way.how << ": the field keeps its text";
    EXPECT_FALSE(w->isVisible()) << way.how;

    // The site's import ends there: the mapping dialog never shows.
    ScriptedRuns runs({way.answer});
    const DelimitTextWindow::Import result =
        DelimitTextWindow::LoadTextSiteFromFile(headerOnly("a;b"), nullptr);
    EXPECT_FALSE(result.ok) << way.how;
    EXPECT_FALSE(result.mappings.has_value()) << way.how;
    EXPECT_EQ(runs.titles, std::vector<QString>{"Delimeter"}) << way.how;
  }
  // The recording prompter must have got no message from any of the three ways.
  EXPECT_TRUE(prompter.messages.empty()) << "a cancelled import tells nothing";
}

TEST_F(DelimiterDialog, EachShowingAnswersForItself) {
  // The two scripted actions answer the two ask calls in order.
  ScriptedRuns runs({typeAndOK("#"), [](QDialog& d) {
                       QTest::mouseClick(sheet(d).PushButton2(), Qt::LeftButton);
                     }});
  DelimiterWindow* w = DelimiterWindow::shared();
  EXPECT_EQ(w->ask(nullptr), "#");
  // ask returns the answer of this showing alone. Cancel gives an empty answer even though the
  // previous showing answered "#" and the field still holds it.
  EXPECT_EQ(w->ask(nullptr), "") << "Cancel after an earlier OK";
  EXPECT_EQ(w->EditField1()->text(), "#");
}

TEST_F(DelimiterDialog, IsShownOverTheAskingWindowButOutlivesIt) {
  auto owner = std::make_unique<QWidget>();
  QWidget* parentSeen = nullptr;
  ScriptedRuns runs({[&parentSeen](QDialog& d) {
    parentSeen = d.parentWidget();
    QTest::mouseClick(sheet(d).PushButton2(), Qt::LeftButton);
  }});
  // A QPointer becomes null if its dialog is deleted, so it shows whether deleting the owner took
  // the dialog with it.
  QPointer<DelimiterWindow> w = DelimiterWindow::shared();
  w->ask(owner.get());
  EXPECT_EQ(parentSeen, owner.get());
  owner.reset();
  ASSERT_FALSE(w.isNull()) << "the dialog lives on for the rest of the run";
  // After ask returns, the dialog has no parent. That is why deleting the owner leaves it alive
  // and shared() still returns it.
  EXPECT_EQ(w->parentWidget(), nullptr);
  EXPECT_EQ(DelimiterWindow::shared(), w.data());
}

}  // namespace
