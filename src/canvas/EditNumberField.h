#pragma once
// A one-line field for numbers: typed keys other than digits, "-" and "." are refused, while
// the editing and navigation keys pass. Chords with Ctrl (paste, cut, copy, undo, select all)
// type no character and pass whatever their key text. The field does not judge the text that
// results (a second point can be typed) and leaves pasted text alone.

#include <QLineEdit>

class QKeyEvent;

class EditNumberField : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // True refuses the key: judged by the code of the key text's first character, where keys
  // without text (arrows, function keys) count as code 0.
  virtual bool Event_KeyDown(const QString& key);

  // The rule on a character code: codes below 20 and 28 to 31 (the arrows) pass, as do the
  // digits, "-" and "."; every other code is refused.
  static bool refusesKeyCode(int c);

  // Whether the key is a command chord rather than a typed character: Ctrl (or the Meta key)
  // held without Alt, which together type characters on some keyboards.
  static bool isChord(const QKeyEvent& event);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
