// Fields whose text goes into a file take only what Latin-1 can hold: a character it cannot
// hold is refused as it is typed (a beep, the field as it was), every other one is taken.

#include "app/ShellTestSupport.h"
#include "dialogs/NewMeanDirectionWindow.h"
#include "dialogs/SaveMeanWindow.h"
#include "dialogs/TabTextField.h"
#include "windows/Latin1Text.h"
#include "windows/fits/LSQapproveWindow.h"
#include "windows/means/MeansListWindow.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace shelltest;

namespace {

QString textOf(QWidget* field) {
  if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
  return static_cast<QPlainTextEdit*>(field)->toPlainText();
}

void startWith(QWidget* field, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(field)) {
    line->setText(text);
    return;
  }
  auto* edit = static_cast<QPlainTextEdit*>(field);
  edit->setPlainText(text);
  edit->moveCursor(QTextCursor::End);
}

// What an input method hands the field when the user has composed the text.
void commitText(QWidget* field, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(field, &event);
}

class Latin1Fields : public ShellTest {
 public:
  // Keeps what a field lives in until the test ends.
  template <typename W>
  W* keep(W* window) {
    kept.emplace_back(window);
    window->show();
    return window;
  }

 protected:
  std::vector<std::unique_ptr<QWidget>> kept;
};

struct FieldCase {
  const char* rule;
  std::function<QWidget*(Latin1Fields&)> field;
};

TEST_F(Latin1Fields, FieldsForFileTextRefuseWhatLatin1CannotHold) {
  QPointer<MeansListWindow> means = new MeansListWindow;  // the save dialog's target
  const FieldCase cases[] = {
      {"a one-line field with the rule",
       [](Latin1Fields& t) {
         auto* f = t.keep(new QLineEdit);
         Latin1Text::refuseOthersIn(f);
         return f;
       }},
      {"a many-line field with the rule",
       [](Latin1Fields& t) {
         auto* f = t.keep(new QPlainTextEdit);
         Latin1Text::refuseOthersIn(f);
         return f;
       }},
      {"the delimiter field", [](Latin1Fields& t) { return t.keep(new TabTextField); }},
      {"the new mean's comment",
       [](Latin1Fields& t) { return t.keep(new NewMeanDirectionWindow)->CommentEF(); }},
      {"the new mean's ID",
       [](Latin1Fields& t) { return t.keep(new NewMeanDirectionWindow)->IDEditField(); }},
      {"the saved mean's comment",
       [](Latin1Fields& t) { return t.keep(new SaveMeanWindow)->CommentEditField(); }},
      {"the saved mean's ID",
       [](Latin1Fields& t) { return t.keep(new SaveMeanWindow)->IDEditField(); }},
      {"the new fit's ID",
       [](Latin1Fields& t) { return t.keep(new LSQapproveWindow)->LSQIDField(); }},
  };
  for (const FieldCase& c : cases) {
    QWidget* field = c.field(*this);
    startWith(field, "a");
    const int before = prompter.beeps;
    typeText(field, QString::fromUtf8("\u20AC"));  // the euro sign
    typeText(field, QString::fromUtf8("\u03A9"));  // omega
    commitText(field, QString::fromUtf8("\u03A9"));
    EXPECT_EQ(textOf(field), "a") << c.rule << ": refused, the field as it was";
    EXPECT_EQ(prompter.beeps - before, 3) << c.rule << ": each refusal beeps";
    typeText(field, QString::fromUtf8("\u00E9"));
    commitText(field, QString::fromUtf8("\u00B0"));
    EXPECT_EQ(textOf(field), QString::fromUtf8("a\u00E9\u00B0")) << c.rule << ": taken";
    EXPECT_EQ(prompter.beeps - before, 3) << c.rule << ": Latin-1 is taken without a beep";
  }
}

TEST_F(Latin1Fields, AFieldThatTakesNoTypingDoesNotBeep) {
  auto* field = keep(new QLineEdit("a"));
  Latin1Text::refuseOthersIn(field);
  field->setReadOnly(true);
  typeText(field, QString::fromUtf8("\u03A9"));
  EXPECT_EQ(field->text(), "a");
  EXPECT_EQ(prompter.beeps, 0);
}

}  // namespace
