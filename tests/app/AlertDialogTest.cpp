/*
 * Tests the alert dialog and the Qt prompter that asks through it. A test sets the fixture's modal
 * hook with modal.set, and the hook is handed each box in place of the user. It can read the box
 * and click its buttons, and it returns the box's result. The test then reads the answer from
 * hitOK and hitNoButton, from the returned Prompter::Answer, or from the text the hook saw. Cases
 * cover the layout defaults, the answers given by mouse and keyboard, how line breaks are handled,
 * the shared instance's lifetime, UTF-8 text, which window owns a box, and whether a long message
 * fits above the buttons.
 */
#include "ShellTestSupport.h"

#include "app/AlertDialog.h"
#include "app/AskingWindow.h"
#include "app/ProgressWindow.h"
#include "app/QtPrompter.h"
#include "core/ScreenText.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <optional>

using namespace shelltest;

namespace {

// An empty subclass, so these tests get their own suite name while ShellTest supplies app and
// modal.
class AlertDialogTest : public ShellTest {};

TEST_F(AlertDialogTest, StartsWithItsLayoutDefaults) {
  AlertDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Message");
  // 424 by 115 is the layout's size; AlertMessageFits expects it again for a message short enough
  // to fit.
  EXPECT_EQ(dialog.size(), QSize(424, 115));
  EXPECT_EQ(dialog.OKButton()->text(), "OK");
  EXPECT_EQ(dialog.PushButton1()->text(), "Cancel");
  EXPECT_EQ(dialog.PushButton2()->text(), "No");
  EXPECT_TRUE(dialog.OKButton()->isDefault());
  // The third button starts hidden; a test that needs it shows it, as AlertAnswers does.
  EXPECT_TRUE(dialog.PushButton2()->isHidden());
  EXPECT_FALSE(dialog.hitOK);
  EXPECT_FALSE(dialog.hitNoButton);
  EXPECT_TRUE(dialog.MessageText()->wordWrap());
  // The buttons on one line: third at the left, cancel in the middle, default at the right.
  EXPECT_LT(dialog.PushButton2()->x(), dialog.PushButton1()->x());
  EXPECT_LT(dialog.PushButton1()->x(), dialog.OKButton()->x());
}

// One parametrised case: the button to click, and the two flags it must leave behind.
struct ButtonCase {
  const char* what;
  int button;  // 0 OK, 1 cancel, 2 third
  bool hitOK;
  bool hitNoButton;
};

class AlertAnswers : public AlertDialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(AlertAnswers, EachButtonGivesItsAnswerAndHides) {
  AlertDialog dialog;
  // The third button is shown first, so that the "third" case clicks a visible button.
  dialog.PushButton2()->show();
  dialog.show();
  QPushButton* buttons[] = {dialog.OKButton(), dialog.PushButton1(), dialog.PushButton2()};
  QTest::mouseClick(buttons[GetParam().button], Qt::LeftButton);
  EXPECT_EQ(dialog.hitOK, GetParam().hitOK) << GetParam().what;
  EXPECT_EQ(dialog.hitNoButton, GetParam().hitNoButton) << GetParam().what;
  // Every answer hides the dialog, and cancel is one of them.
  EXPECT_FALSE(dialog.isVisible());
}

// Cancel leaves both flags false. Only the third button sets hitNoButton, so a false hitOK alone
// does not tell cancel from the third answer.
INSTANTIATE_TEST_SUITE_P(Buttons, AlertAnswers,
                         ::testing::Values(ButtonCase{"default", 0, true, false},
                                           ButtonCase{"cancel", 1, false, false},
                                           ButtonCase{"third", 2, false, true}));

// Return goes to the default button and Escape to cancel, while focus is on another button and
// after the captions are renamed.
TEST_F(AlertDialogTest, ReturnIsTheDefaultAndEscapeTheCancelWhateverTheCaptions) {
  AlertDialog dialog;
  dialog.OKButton()->setText("Save");
  dialog.PushButton1()->setText("Discard");
  dialog.show();
  // Focus sits on the cancel button, so Return setting hitOK shows that the focused button is not
  // the one pressed.
  dialog.PushButton1()->setFocus();
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.hitOK);
  EXPECT_FALSE(dialog.isVisible());

  AlertDialog other;
  other.show();
  QTest::keyClick(&other, Qt::Key_Escape);
  EXPECT_FALSE(other.hitOK);
  EXPECT_FALSE(other.hitNoButton);
  EXPECT_FALSE(other.isVisible());
}

TEST_F(AlertDialogTest, LinesOfTheMessageShowAsLines) {
  AlertDialog dialog;
  // \r, \r\n and \n each become a single \n, so the \r\n pair gives one break, not two.
  dialog.setMessage("first\rsecond\r\nthird\nfourth");
  EXPECT_EQ(dialog.MessageText()->text(), "first\nsecond\nthird\nfourth");
}

// shared() hands back the same pointer until the dialog is closed. After that it gives a new
// dialog with default captions and a hidden third button, so one caller's changes do not carry
// over to the next.
TEST_F(AlertDialogTest, TheSharedDialogIsNewAfterItWasClosed) {
  AlertDialog* first = AlertDialog::shared();
  EXPECT_EQ(AlertDialog::shared(), first);
  first->OKButton()->setText("Append");
  first->PushButton2()->show();
  first->close();
  AlertDialog* second = AlertDialog::shared();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->OKButton()->text(), "OK");
  EXPECT_TRUE(second->PushButton2()->isHidden());
  second->close();
}

// do_alert asks through the shared dialog with only OK and Cancel. The hook clicks OK on the first
// question and Cancel on the second, so the calls give true and then false.
TEST_F(AlertDialogTest, DoAlertAsksWithOKAndCancel) {
  QStringList seen;
  modal.set([&](QDialog& d) {
    auto& dialog = static_cast<AlertDialog&>(d);
    seen.append(dialog.MessageText()->text() + "|" + dialog.OKButton()->text() + "|" +
                dialog.PushButton1()->text() + "|" +
                (dialog.PushButton2()->isHidden() ? "two" : "three"));
    // seen has just been appended to, so its size is 1 exactly on the first question.
    QTest::mouseClick(seen.size() == 1 ? dialog.OKButton() : dialog.PushButton1(), Qt::LeftButton);
    return dialog.result();
  });
  EXPECT_TRUE(app->do_alert("OK to use 'S.SAM' as .SAM?"));
  // Another caller re-captions the shared dialog and closes it: the next question is plain.
  AlertDialog* shared = AlertDialog::shared();
  shared->OKButton()->setText("Load");
  shared->PushButton1()->setText("Leave Out");
  shared->PushButton2()->show();
  shared->close();
  EXPECT_FALSE(app->do_alert("again?"));
  EXPECT_EQ(seen,
            (QStringList{"OK to use 'S.SAM' as .SAM?|OK|Cancel|two", "again?|OK|Cancel|two"}));
  // Neither question leaves a window listed once it is answered.
  EXPECT_TRUE(app->AllWindowNames().isEmpty());
}

TEST_F(AlertDialogTest, PrompterAsksThroughTheDialog) {
  QtPrompter qtPrompter;
  QStringList captions;
  // Index into the buttons array that the hook clicks, set before each ask.
  int press = 0;
  modal.set([&](QDialog& d) {
    auto& dialog = static_cast<AlertDialog&>(d);
    captions.append(dialog.OKButton()->text() + "/" + dialog.PushButton1()->text() + "/" +
                    (dialog.PushButton2()->isHidden() ? "-" : dialog.PushButton2()->text()));
    QPushButton* buttons[] = {dialog.OKButton(), dialog.PushButton1(), dialog.PushButton2()};
    QTest::mouseClick(buttons[press], Qt::LeftButton);
    return dialog.result();
  });
  using A = Prompter::Answer;
  press = 0;
  EXPECT_EQ(qtPrompter.ask("Save changes?", "Save", "Cancel", "No"), A::OK);
  press = 1;
  EXPECT_EQ(qtPrompter.ask("Save changes?", "Save", "Cancel", "No"), A::Cancel);
  press = 2;
  EXPECT_EQ(qtPrompter.ask("Save changes?", "Save", "Cancel", "No"), A::No);
  press = 1;
  // An empty third caption keeps the third button hidden, which the hook records as "-".
  EXPECT_EQ(qtPrompter.ask("Cut steps?", "Cut", "Cancel", ""), A::Cancel);
  EXPECT_EQ(captions,
            (QStringList{"Save/Cancel/No", "Save/Cancel/No", "Save/Cancel/No", "Cut/Cancel/-"}));
  // A dialog ended without a button is the cancel answer.
  modal.set([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_EQ(qtPrompter.ask("?", "OK", "Cancel", "No"), A::Cancel);
}

// message() shows a QMessageBox, not the alert dialog. If the box were anything else the cast
// would be null, text would stay empty and the check would fail.
TEST_F(AlertDialogTest, PrompterMessageIsAPlainMessageBox) {
  QtPrompter qtPrompter;
  QString text;
  modal.set([&](QDialog& d) {
    auto* box = qobject_cast<QMessageBox*>(&d);
    if (box) text = box->text();
    return int(QDialog::Accepted);
  });
  // The bytes are taken as UTF-8, and the bare \r becomes a newline in the box text.
  qtPrompter.message(
      "File \xC3\x85"
      "1 cannot be found\rsecond line");
  EXPECT_EQ(text, QString::fromUtf8("File \u00C51 cannot be found\nsecond line"));
  // With this hook in place, askBedding still reports ok as false.
  EXPECT_EQ(qtPrompter.askBedding("A1", "/x/y.JRA").ok, false);
}

// Messages are UTF-8: file names come as the file system spells them, and file text (Latin-1
// bytes) comes converted; both show whole, in the message box and in a question alike.
TEST_F(AlertDialogTest, PrompterTextsAreUtf8) {
  // Each case pairs the bytes given to the prompter with the text the box must show; rule names
  // the case in failure output.
  struct Case {
    const char* rule;
    std::string text;
    QString shown;
  } cases[] = {
      {"a file name with a Latin-1 letter", "Cannot read Gr\xC3\xA8s-1.sam",
       QString::fromUtf8("Cannot read Gr\u00E8s-1.sam")},
      {"a file name beyond Latin-1", "Cannot read \xCE\xA9-1.sam",
       QString::fromUtf8("Cannot read \u03A9-1.sam")},
      {"a specimen's name from a file, converted",
       "No data for sample " + ScreenText::fromFileText("Gr\xE8s"),
       QString::fromUtf8("No data for sample Gr\u00E8s")},
  };
  QtPrompter qtPrompter;
  QString text;
  // The hook reads the text from either kind of box, so one hook serves both message and ask.
  // Returning Rejected makes ask answer Cancel.
  modal.set([&](QDialog& d) {
    if (auto* box = qobject_cast<QMessageBox*>(&d)) text = box->text();
    if (auto* alert = qobject_cast<AlertDialog*>(&d)) text = alert->MessageText()->text();
    return int(QDialog::Rejected);
  });
  for (const Case& c : cases) {
    qtPrompter.message(c.text);
    EXPECT_EQ(text, c.shown) << c.rule << " (message)";
    qtPrompter.ask(c.text, "OK", "Cancel", "");
    EXPECT_EQ(text, c.shown) << c.rule << " (question)";
  }
}

// Every box is a child of a shown window of the program, so that the window manager keeps it
// above that window: a window shown after the box cannot cover it. The message box, the
// question and the shared alert follow one rule.
TEST_F(AlertDialogTest, EveryBoxBelongsToTheAskingWindow) {
  QtPrompter qtPrompter;
  std::vector<BoxSeen> seen;
  // noteBoxes records, for each box, its parent, whether that parent is set as transient parent,
  // and whether the parent is shown.
  modal.set(noteBoxes(seen));
  enum Owner { kNone, kA, kB, kProgress };
  struct Case {
    const char* rule;
    bool aShown, bShown;
    bool aToFront;  // a activated after b was shown
    Owner asker;
    bool progress;  // a file is being read
    Owner owner;
  } cases[] = {
      {"without an asker: the window shown last", true, true, false, kNone, false, kB},
      {"without an asker: the window activated last", true, true, true, kNone, false, kA},
      {"the window that says it asks, though another is in front", true, true, false, kA, false,
       kA},
      {"an asker not on the screen gives way to the front window", false, true, false, kA, false,
       kB},
      {"while a file is read: the progress window", true, true, false, kNone, true, kProgress},
      {"no window on the screen: none", false, false, false, kNone, false, kNone},
  };
  for (const Case& c : cases) {
    // QPointer turns null if the window is already gone, and deleting a null pointer at the end of
    // the loop does nothing.
    QPointer<FakeWindow> a = new FakeWindow;
    QPointer<FakeWindow> b = new FakeWindow;
    if (c.aShown) a->show();
    if (c.bShown) b->show();
    if (c.aToFront) WindowRegistry::instance().bringToFront(a);
    QPointer<ProgressWindow> progress = c.progress ? ProgressWindow::shared() : nullptr;
    std::optional<AskingWindow> asking;
    // While the optional holds an AskingWindow for a, a counts as the asker. asking.reset() ends
    // this before the next case.
    if (c.asker == kA) asking.emplace(a);
    // Indexed by Owner, so the array's order must match the enum's: kNone, kA, kB, kProgress.
    QWidget* const owners[] = {nullptr, a, b, progress};
    QWidget* owner = owners[c.owner];

    seen.clear();
    qtPrompter.message("a message");
    qtPrompter.ask("a question?", "OK", "Cancel", "");
    app->do_alert("an alert?");
    // One box for each of message, ask and do_alert.
    ASSERT_EQ(seen.size(), 3u) << c.rule;
    for (const BoxSeen& box : seen) {
      EXPECT_EQ(box.parent.data(), owner) << c.rule << ": " << box.text.toStdString();
      // The transient parent is set exactly when there is an owner, and that owner is shown.
      EXPECT_EQ(box.transientForParent, owner != nullptr)
          << c.rule << ": " << box.text.toStdString();
      EXPECT_EQ(box.parentShown, owner != nullptr) << c.rule << ": " << box.text.toStdString();
    }
    asking.reset();
    if (progress) progress->close();
    delete a.data();
    delete b.data();
  }
}

// A box is its window's child: a window that goes while its box is up takes the box with it,
// and the question counts as cancelled.
TEST_F(AlertDialogTest, AWindowThatGoesWhileItsBoxIsUpTakesTheBoxWithIt) {
  QtPrompter qtPrompter;
  int boxes = 0;
  modal.set([&](QDialog& dialog) {
    ++boxes;
    // The hook deletes the box's parent while the box is up. Being a child, the box goes with it,
    // and the Rejected result stands for the vanished answer.
    delete dialog.parentWidget();
    return int(QDialog::Rejected);
  });
  // Each call makes a new shown window that nothing keeps. It becomes the front window that owns
  // the next box, and the hook deletes it.
  const auto asking = [] {
    auto* w = new FakeWindow;
    w->show();
    return w;
  };
  asking();
  qtPrompter.message("a message");
  asking();
  EXPECT_EQ(qtPrompter.ask("a question?", "OK", "Cancel", "No"), Prompter::Answer::Cancel);
  asking();
  EXPECT_FALSE(app->do_alert("an alert?"));
  EXPECT_EQ(boxes, 3);
  // The asking windows and their boxes are all gone from the registry.
  EXPECT_TRUE(WindowRegistry::instance().windows().isEmpty()) << "no box is left behind";
}

}  // namespace

// ---- The whole message ----

struct MessageCase {
  const char* question;  // who asks
  const char* message;
  // True only for a message that fits the layout's box with no change in the dialog's size.
  bool keepsLayoutSize;
};

// GoogleTest prints a parameter through this, so a failure shows only the question's name.
void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.question;
}

class AlertMessageFits : public AlertDialogTest,
                         public ::testing::WithParamInterface<MessageCase> {};

// Shown, the dialog holds its whole message, in the font it is drawn in: the box is as tall as
// the wrapped lines and as wide as the widest word, and the buttons stand below it inside the
// dialog. A message that fits the layout's box leaves the layout's size alone.
TEST_P(AlertMessageFits, EveryLineShowsAboveTheButtons) {
  const MessageCase& c = GetParam();
  AlertDialog dialog;
  dialog.setMessage(c.message);
  dialog.PushButton2()->show();
  dialog.show();
  const QLabel* box = dialog.MessageText();
  // Measured in the label's own font, because the widths must match what is drawn.
  const QFontMetrics metrics(box->font());
  int widest = 0;
  // Wrapping cannot break inside a word, so the widest word sets the least width the label may
  // have.
  for (const QString& word : box->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  EXPECT_GE(box->width(), widest) << c.question;
  // heightForWidth at the label's actual width gives the height of the wrapped lines.
  EXPECT_GE(box->height(), box->heightForWidth(box->width())) << c.question;
  EXPECT_TRUE(dialog.rect().contains(box->geometry())) << c.question;
  for (const QPushButton* b : {dialog.OKButton(), dialog.PushButton1(), dialog.PushButton2()}) {
    EXPECT_GT(b->y(), box->geometry().bottom()) << c.question << ": " << b->text().toStdString();
    EXPECT_TRUE(dialog.rect().contains(b->geometry())) << c.question;
  }
  if (c.keepsLayoutSize) {
    EXPECT_EQ(dialog.size(), QSize(424, 115)) << c.question;
  }
}

// Only the short save question keeps 424 by 115. The others must make the dialog grow, and the
// cut-steps message also carries a \r line break.
INSTANTIATE_TEST_SUITE_P(
    Questions, AlertMessageFits,
    ::testing::Values(
        MessageCase{"save a specimen", "Save changes to PI47-1a?", true},
        MessageCase{"change of declination",
                    "This modification will PERMANENTLY change the declination for all samples "
                    "and all Least Squares Fits files.  Proceed?",
                    false},
        MessageCase{"cut steps",
                    "Warning: This will mess up IDs used in any existing least-squares fits for "
                    "this sample\rCut 185 steps?",
                    false},
        MessageCase{"a fit that matches earlier ones",
                    "New fit matches 12 previous fits.Replace last matching fit, or just append "
                    "new fit?",
                    false},
        MessageCase{"a site file with a long name",
                    "OK to use "
                    "'/home/palaeomag/field-season-2015/thermal-demagnetisation/PI47-.sam' as "
                    ".SAM?",
                    false}));
