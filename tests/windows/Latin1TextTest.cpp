// Fields whose text goes into a file take only what Latin-1 can hold: a character it cannot
// hold is refused as it is typed, pasted (the paste key, the contextual menu, the middle click)
// or dropped (a beep, the field as it was), every other one is taken.

#include "app/ModalRun.h"
#include "app/ShellTestSupport.h"
#include "dialogs/NewMeanDirectionWindow.h"
#include "dialogs/SaveMeanWindow.h"
#include "dialogs/TabTextField.h"
#include "windows/Latin1PlainTextEdit.h"
#include "windows/Latin1Text.h"
#include "windows/fits/LSQapproveWindow.h"
#include "windows/means/MeansListWindow.h"
#include "windows/site/SiteWindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QTreeView>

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

// The insertion a middle click makes with the selection's text (the offscreen platform has no
// selection): a one-line field inserts the text, a many-line field takes the selection's data.
void insertAsTheMiddleClickDoes(QWidget* field, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(field)) {
    line->insert(text);
    return;
  }
  struct Reach : QPlainTextEdit {
    using QPlainTextEdit::insertFromMimeData;
  };
  QMimeData selection;
  selection.setText(text);
  (static_cast<QPlainTextEdit*>(field)->*&Reach::insertFromMimeData)(&selection);
}

// Where a field gets its drops and its contextual menu: a scrolling field through its viewport.
QWidget* pointedAt(QWidget* field) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(field)) return area->viewport();
  return field;
}

// A drag of the text comes in over the field and is let go; whether the field took the drop.
bool dropInto(QWidget* field, const QString& text, Qt::DropAction action) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(QPoint(2, 2), action, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pointedAt(field), &enter);
  QDropEvent drop(QPointF(2, 2), action, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pointedAt(field), &drop);
  return drop.isAccepted();
}

class Latin1Fields : public sitetest::SiteWindowTest {
 public:
  void SetUp() override {
    SiteWindowTest::SetUp();
    setPrompter(&prompter);
  }

  // Keeps what a field lives in until the test ends.
  template <typename W>
  W* keep(W* window) {
    kept.emplace_back(window);
    window->show();
    return window;
  }

  // A site window of one specimen, each of its own file; it closes with the test.
  SiteWindow* site() {
    const std::vector<std::string> lines = {"CIT", "Locality",
                                            " 44.2 238.7  15.5             32.3  24.3",
                                            "S1                       1.5     "};
    SiteWindow* w = open(writeSite("S" + std::to_string(++sites) + ".SAM", lines));
    w->show();
    return w;
  }

 protected:
  std::vector<std::unique_ptr<QWidget>> kept;
  int sites = 0;
};

struct FieldCase {
  const char* rule;
  std::function<QWidget*(Latin1Fields&)> field;
};

// Every kind of field whose text goes into a file.
std::vector<FieldCase> fileTextFields() {
  return {
      {"a one-line field with the rule",
       [](Latin1Fields& t) {
         auto* f = t.keep(new QLineEdit);
         Latin1Text::refuseOthersIn(f);
         return f;
       }},
      {"a many-line field for file text",
       [](Latin1Fields& t) { return t.keep(new Latin1PlainTextEdit); }},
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
      {"the site information",
       [](Latin1Fields& t) {
         SiteWindow* w = t.site();
         w->_EditSample_Action();  // the site's fields take typing while it is edited
         return w->SiteInfo();
       }},
      {"a level cell's editor",
       [](Latin1Fields& t) -> QWidget* {
         SiteWindow* w = t.site();
         w->_EditSample_Action();
         QTreeView* list = w->SiteList();
         const QModelIndex cell = list->model()->index(0, 1);
         list->setCurrentIndex(cell);
         list->edit(cell);
         for (QLineEdit* e : list->findChildren<QLineEdit*>())
           if (e->isVisible()) return e;
         ADD_FAILURE() << "no editor";
         return t.keep(new QLineEdit);
       }},
  };
}

TEST_F(Latin1Fields, FieldsForFileTextRefuseWhatLatin1CannotHold) {
  QPointer<MeansListWindow> means = new MeansListWindow;  // the save dialog's target
  for (const FieldCase& c : fileTextFields()) {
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

// Text that comes in whole is judged as typed text is, whichever way it comes: the paste key,
// the contextual menu's Paste, a drop or the middle click's paste of the selection. Refused,
// the field keeps its text and the program beeps; Latin-1 text is taken.
TEST_F(Latin1Fields, PastedOrDroppedTextIsJudgedAsTypedTextIs) {
  QPointer<MeansListWindow> means = new MeansListWindow;  // the save dialog's target
  shelltest::ScopedModalRunner modal;
  // The user chooses Paste in the contextual menu.
  modal.setMenu([](QMenu& menu, const QPoint&) -> QAction* {
    for (QAction* item : menu.actions()) {
      if (!item->text().startsWith("&Paste")) continue;
      EXPECT_TRUE(item->isEnabled());
      item->trigger();
      return item;
    }
    ADD_FAILURE() << "no Paste in the menu";
    return nullptr;
  });
  struct Way {
    const char* rule;
    std::function<void(QWidget*, const QString&)> bringIn;
    // A one-line field cuts what this way brings to the field's room before anything judges
    // it: a field with less room than the text has its own test.
    bool cutToRoom = false;
  };
  const Way ways[] = {
      {"the paste key",
       [](QWidget* field, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
       }},
      {"the contextual menu's Paste",
       [](QWidget* field, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         QWidget* target = pointedAt(field);
         QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                                   target->mapToGlobal(QPoint(2, 2)));
         QApplication::sendEvent(target, &request);
       }},
      {"a drop",
       [](QWidget* field, const QString& text) { dropInto(field, text, Qt::CopyAction); }},
      {"the middle click", insertAsTheMiddleClickDoes, true},
  };
  const QString refused = QString::fromUtf8("45\u00B0N\u20AC\u0142");
  const QString taken = QString::fromUtf8("45\u00B0N");
  for (const FieldCase& c : fileTextFields()) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(c.rule) + ", " + way.rule);
      QWidget* field = c.field(*this);
      const auto* line = qobject_cast<QLineEdit*>(field);
      if (way.cutToRoom && line && line->maxLength() <= refused.size()) continue;
      field->setFocus();
      startWith(field, "a");
      const int before = prompter.beeps;
      way.bringIn(field, refused);
      EXPECT_EQ(textOf(field), "a") << "refused, the field as it was";
      EXPECT_EQ(prompter.beeps - before, 1) << "the refusal beeps";
      startWith(field, "");
      way.bringIn(field, taken);
      // as far as a field of a few characters holds it
      EXPECT_EQ(textOf(field), line ? taken.left(line->maxLength()) : taken)
          << "Latin-1 text is taken";
      EXPECT_EQ(prompter.beeps - before, 1) << "without a beep";
    }
  }
}

// A drop the field refuses is not taken: the source of a moved text keeps it. A drop it takes
// is taken.
TEST_F(Latin1Fields, ARefusedDropLeavesTheSourceItsText) {
  QPointer<MeansListWindow> means = new MeansListWindow;  // the save dialog's target
  const auto dropMoving = [](QWidget* field, const QString& text) {
    return dropInto(field, text, Qt::MoveAction);
  };
  for (const FieldCase& c : fileTextFields()) {
    SCOPED_TRACE(c.rule);
    QWidget* field = c.field(*this);
    startWith(field, "a");
    EXPECT_FALSE(dropMoving(field, QString::fromUtf8("45\u00B0N\u20AC\u0142")))
        << "refused: the source keeps what was dragged";
    EXPECT_EQ(textOf(field), "a");
    EXPECT_TRUE(dropMoving(field, "b")) << "taken: the text moves";
  }
}

// A field of a few characters takes, of a middle-clicked text, what it has room for, and that
// is judged: a character Latin-1 cannot hold within it is refused with a beep; a start that
// fits and holds only Latin-1 is taken.
TEST_F(Latin1Fields, AShortFieldJudgesWhatItHasRoomForOfAMiddleClick) {
  QPointer<MeansListWindow> means = new MeansListWindow;  // the save dialog's target
  const QString fault = QString::fromUtf8("45\u00B0N\u20AC\u0142");
  int shortFields = 0;
  for (const FieldCase& c : fileTextFields()) {
    auto* field = qobject_cast<QLineEdit*>(c.field(*this));
    if (!field || field->maxLength() > fault.size()) continue;
    ++shortFields;
    SCOPED_TRACE(c.rule);
    field->setText("a");
    const int before = prompter.beeps;
    insertAsTheMiddleClickDoes(field, QString::fromUtf8("4\u20AC"));
    EXPECT_EQ(field->text(), "a") << "refused within its room, the field as it was";
    EXPECT_EQ(prompter.beeps - before, 1) << "the refusal beeps";
    insertAsTheMiddleClickDoes(field, fault);
    EXPECT_EQ(field->text(), "a" + fault.left(field->maxLength() - 1))
        << "what fits holds only Latin-1 and is taken";
    EXPECT_EQ(prompter.beeps - before, 1) << "without a beep";
  }
  EXPECT_EQ(shortFields, 2) << "the IDs of the new and of the saved mean";
}

// A field with rules of its own keeps them: what Latin-1 holds is then judged by the field's
// own rule, which refuses in its own way, without this rule's beep.
TEST_F(Latin1Fields, AFieldsOwnRulesStillApply) {
  struct Case {
    const char* rule;
    std::function<void(QLineEdit&)> giveOwnRule;
  };
  const Case cases[] = {
      {"its own validator takes no digit",
       [](QLineEdit& f) {
         f.setValidator(new QRegularExpressionValidator(QRegularExpression("\\D*"), &f));
       }},
      {"its input mask takes letters only", [](QLineEdit& f) { f.setInputMask("aaaaaa"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    auto* field = keep(new QLineEdit);
    c.giveOwnRule(*field);
    Latin1Text::refuseOthersIn(field);
    field->setText("a");
    field->setCursorPosition(1);
    const int before = prompter.beeps;
    insertAsTheMiddleClickDoes(field, "5");
    EXPECT_EQ(field->text(), "a") << "the field's own rule refuses";
    EXPECT_EQ(prompter.beeps - before, 0) << "in its own way";
    // a letter, no digit: the field's own rule alone would take it
    insertAsTheMiddleClickDoes(field, QString::fromUtf8("\u0142"));
    EXPECT_EQ(field->text(), "a") << "Latin-1 is judged as well";
    EXPECT_EQ(prompter.beeps - before, 1) << "with the beep";
    insertAsTheMiddleClickDoes(field, QString::fromUtf8("\u00E9"));
    EXPECT_EQ(field->text(), QString::fromUtf8("a\u00E9")) << "taken by both rules";
    EXPECT_EQ(prompter.beeps - before, 1);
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
