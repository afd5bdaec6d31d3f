// The five small controls of the dialogs.
#include "CanvasTestSupport.h"
#include "canvas/ColorButton.h"
#include "canvas/DoubleClickPlacard.h"
#include "canvas/EditNumberField.h"
#include "canvas/FieldCheckBox.h"
#include "canvas/SelectableText.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTest>

#include <optional>
#include <vector>

using canvastest::hasColourAt;
using canvastest::ManualClock;

namespace {

// Traces one pair plus an extra click on a 30-tick interval. The first click at (10,10) is an
// ordinary release. The second, 10 ticks later and 2 and 3 pixels off, is a double click; since
// the handler returns true, MouseUp is not raised. The third, 20 ticks after the first, still
// pairs with (10,10) because lastUpX stays 10. The fourth, 25 ticks after the first but 30 pixels
// away, raises neither and replaces the reference. Every press reaches MouseDown, giving four
// downs.
TEST(DoubleClickPlacard, FirstClickOfAPairStaysTheReference) {
  ManualClock clock;
  DoubleClickPlacard placard;
  placard.DoubleClickTime = 30;
  int doubles = 0, ups = 0, downs = 0;
  placard.on.DoubleClick = [&](std::int64_t, std::int64_t) {
    ++doubles;
    return true;
  };
  placard.on.MouseUp = [&](std::int64_t, std::int64_t) { ++ups; };
  placard.on.MouseDown = [&](std::int64_t, std::int64_t) { ++downs; };
  auto click = [&](int x, int y) {
    EXPECT_TRUE(placard.Event_MouseDown(x, y));
    placard.Event_MouseUp(x, y);
  };
  click(10, 10);
  EXPECT_EQ(ups, 1);
  clock.now += 10;
  click(12, 13);
  EXPECT_EQ(doubles, 1);
  clock.now += 10;
  click(8, 12);  // still near the first click and within its interval
  EXPECT_EQ(doubles, 2);
  EXPECT_EQ(placard.lastUpX, 10);
  // A quick click far away raises nothing and becomes the reference.
  clock.now += 5;
  click(40, 10);
  EXPECT_EQ(doubles, 2);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(placard.lastUpX, 40);
  EXPECT_EQ(downs, 4);
}

// The system interval is read in milliseconds and kept in sixtieths of a second: 1000 ms * 60 /
// 1000 = 60 ticks.
TEST(DoubleClickPlacard, ReadsTheSystemIntervalWhenMade) {
  QApplication::styleHints()->setMouseDoubleClickInterval(1000);
  DoubleClickPlacard placard;
  EXPECT_EQ(placard.DoubleClickTime, 60);
}

// Replaces the colour dialog with a scripted answer and records what the button asked with, so the
// press logic can be tested without a modal window.
class ScriptedColorButton : public ColorButton {
 public:
  std::optional<QColor> answer;
  QString prompt;
  QColor offered;

 protected:
  // An empty answer acts as a cancel: it returns false and leaves the colour untouched. A set
  // answer is written back through the reference.
  bool chooseColor(const QString& p, QColor& color) override {
    prompt = p;
    offered = color;
    if (!answer) return false;
    color = *answer;
    return true;
  }
};

TEST(ColorButton, ChoosingAndCancelling) {
  ScriptedColorButton button;
  button.myColor = QColor(10, 20, 30);
  int changes = 0;
  button.on.ColorChanged = [&] { ++changes; };
  // No answer is set yet, so this press is cancelled, but the prompt and the starting colour are
  // still recorded.
  button.Event_MouseDown(1, 1);  // cancelled
  EXPECT_EQ(button.prompt, "Select a color");
  EXPECT_EQ(button.offered, QColor(10, 20, 30));
  EXPECT_EQ(changes, 0);
  button.answer = QColor(200, 100, 0);
  button.Event_MouseDown(1, 1);
  EXPECT_EQ(button.myColor, QColor(200, 100, 0));
  EXPECT_EQ(changes, 1);
}

// The installed picker answers every button: a cancel changes nothing, an accepted colour,
// even the one shown, is taken and raised; the picker starts at the swatch's colour.
TEST(ColorButton, InstalledPickerAnswersThePress) {
  // Each case gives the picker's answer, the colour expected afterwards and the number of
  // ColorChanged signals expected.
  struct Case {
    const char* rule;
    std::optional<QColor> answer;
    QColor after;
    int changes;
  } cases[] = {
      {"a cancel leaves the colour and raises nothing", std::nullopt, QColor(10, 20, 30), 0},
      {"an accepted colour is taken and raised", QColor(1, 2, 3), QColor(1, 2, 3), 1},
      {"the unchanged colour accepted is raised too", QColor(10, 20, 30), QColor(10, 20, 30), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QColor started;
    QString prompt;
    // Installed fresh for each case because the lambda captures this iteration's locals and the
    // case's answer.
    ColorButton::setPicker([&](const QColor& start, const QString& p, QWidget*) {
      started = start;
      prompt = p;
      return c.answer;
    });
    ColorButton button;
    button.myColor = QColor(10, 20, 30);
    int changes = 0;
    button.on.ColorChanged = [&] { ++changes; };
    QTest::mouseClick(&button, Qt::LeftButton);
    // Cleared before the checks so the picker, which refers to locals of this iteration, does not
    // stay installed past the loop body.
    ColorButton::setPicker({});
    EXPECT_EQ(started, QColor(10, 20, 30));
    EXPECT_EQ(prompt, "Select a color");
    EXPECT_EQ(button.myColor, c.after);
    EXPECT_EQ(changes, c.changes);
  }
}

// On a 20 by 10 button the frame runs from (0,0) to (18,8), so column 19 and row 9 keep the white
// background.
TEST(ColorButton, SwatchAndFrameStopOnePixelShort) {
  ColorButton button;
  button.resize(20, 10);
  button.myColor = QColor(0, 128, 0);
  QImage img(20, 10, QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter g(&img);
  button.Event_Paint(g);
  g.end();
  EXPECT_TRUE(hasColourAt(img, 5, 5, QColor(0, 128, 0)));
  EXPECT_TRUE(hasColourAt(img, 0, 0, QColor(0, 0, 0)));
  EXPECT_TRUE(hasColourAt(img, 18, 8, QColor(0, 0, 0)));
  EXPECT_TRUE(hasColourAt(img, 19, 5, QColor(255, 255, 255)));
  EXPECT_TRUE(hasColourAt(img, 5, 9, QColor(255, 255, 255)));
}

// Digits, '-', '.' and the control codes 8, 9, 13, 28 and 31 are taken. Letters, '+', ',', space,
// 27, 127, 20 and 233 are refused.
TEST(EditNumberField, KeysItTakesAndRefuses) {
  struct Case {
    int code;
    bool refused;
  } cases[] = {{'0', false}, {'9', false}, {'-', false}, {'.', false}, {8, false},  {9, false},
               {13, false},  {28, false},  {31, false},  {'e', true},  {'+', true}, {',', true},
               {' ', true},  {27, true},   {127, true},  {20, true},   {233, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(EditNumberField::refusesKeyCode(c.code), c.refused);
  }
  EditNumberField field;
  // A key with no text is not refused, so navigation keys keep working.
  EXPECT_FALSE(field.Event_KeyDown(QString()));  // keys without text: arrows and the like
  // 'a', 'e', '+' and space are dropped one by one. The rest goes in even though "12.-3." is not a
  // number.
  QTest::keyClicks(&field, "12a.-e+3 .");
  EXPECT_EQ(field.text(), "12.-3.");  // the field does not judge the result
  QTest::keyClick(&field, Qt::Key_Backspace);
  EXPECT_EQ(field.text(), "12.-3");
}

// The chords that edit a field, as Qt's tests type them (the letter) and as X11 types them (a
// control character, Ctrl+V being code 22): both pass, whatever the rule says of their text.
TEST(EditNumberField, CommandChordsPassWhateverTheirKeyText) {
  struct Form {
    const char* how;
    bool controlCharacter;
  } forms[] = {{"letter text", false}, {"control-character text", true}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.how);
    EditNumberField field;
    QClipboard* clipboard = QApplication::clipboard();
    auto chord = [&](Qt::Key key) {
      if (!form.controlCharacter) {
        QTest::keyClick(&field, key, Qt::ControlModifier);
        return;
      }
      // Builds the control character for a letter key: Key_A gives 1 and Key_C gives 3.
      const QString text(QChar(char16_t(key - Qt::Key_A + 1)));
      QTest::sendKeyEvent(QTest::Click, &field, key, text, Qt::ControlModifier);
    };
    clipboard->setText("12.5");
    chord(Qt::Key_V);
    EXPECT_EQ(field.text(), "12.5") << "Ctrl+V pastes";
    // The chords run in sequence and each depends on the state the previous one left: the pasted
    // text is selected, then copied, then cut, then restored.
    chord(Qt::Key_A);
    EXPECT_EQ(field.selectedText(), "12.5") << "Ctrl+A selects the whole text";
    clipboard->clear();
    chord(Qt::Key_C);
    EXPECT_EQ(clipboard->text(), "12.5") << "Ctrl+C copies the selection";
    clipboard->clear();
    chord(Qt::Key_X);
    EXPECT_EQ(field.text(), "") << "Ctrl+X cuts the selection";
    EXPECT_EQ(clipboard->text(), "12.5") << "Ctrl+X puts it on the clipboard";
    chord(Qt::Key_Z);
    EXPECT_EQ(field.text(), "12.5") << "Ctrl+Z undoes the cut";
  }
}

// Only typed keys are judged: a pasted text goes in as it stands, and a character typed with
// Ctrl and Alt together (AltGr on some keyboards) is a typed character.
TEST(EditNumberField, PastedTextIsNotJudgedButAltGrCharactersAre) {
  EditNumberField field;
  QApplication::clipboard()->setText("abc");
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.text(), "abc");
  field.clear();
  // The euro sign is outside the accepted characters, so when it comes as typed text it is refused
  // and the field stays empty.
  QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_E, QString(QChar(0x20AC)),
                      Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(field.text(), "");
}

// A window that records the keys its fields pass on.
class KeyRecorder : public QWidget {
 public:
  std::vector<int> keys;

 protected:
  // Only key presses that the child field ignores propagate up to this parent.
  void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
};

TEST(EditNumberField, RefusedKeysStillReachTheDialog) {
  KeyRecorder dialog;
  auto* field = new EditNumberField(&dialog);
  // Escape and 'E' are refused by the field and travel on to the dialog. '5' is taken and is not
  // passed on.
  QTest::keyClick(field, Qt::Key_Escape);
  QTest::keyClick(field, Qt::Key_E);
  QTest::keyClick(field, Qt::Key_5);
  EXPECT_EQ(field->text(), "5");
  EXPECT_EQ(dialog.keys, (std::vector<int>{Qt::Key_Escape, Qt::Key_E}));
}

// Each press flips selected, paints the attached widget's Window colour with FGColor when selected
// and BGColor otherwise, and raises Changed. The press itself returns false.
TEST(SelectableText, PressesToggleTheSelectionAndItsFill) {
  SelectableText label;
  QWidget rect;
  label.attachRect(&rect);
  EXPECT_EQ(label.BGColor, QColor(255, 255, 255));
  EXPECT_EQ(label.FGColor, QApplication::palette().color(QPalette::Highlight));
  int changes = 0;
  label.on.Changed = [&] { ++changes; };
  EXPECT_FALSE(label.Event_MouseDown(1, 1));
  EXPECT_TRUE(label.selected);
  EXPECT_EQ(rect.palette().color(QPalette::Window), label.FGColor);
  label.Event_MouseDown(1, 1);
  EXPECT_FALSE(label.selected);
  EXPECT_EQ(rect.palette().color(QPalette::Window), label.BGColor);
  EXPECT_EQ(changes, 2);
  // Without its rectangle a press still toggles and tells.
  SelectableText bare;
  // With no rectangle attached there is nothing to recolour, yet the selection still toggles.
  bare.Event_MouseDown(1, 1);
  EXPECT_TRUE(bare.selected);
}

// The field name is kept alongside the check state; setting the check state does not alter it.
TEST(FieldCheckBox, CarriesItsFieldName) {
  FieldCheckBox box("Geographic declination");
  box.fieldName = "geoDec";
  box.setChecked(true);
  EXPECT_EQ(box.fieldName, "geoDec");
  EXPECT_TRUE(box.isChecked());
}

}  // namespace
