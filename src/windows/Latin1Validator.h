#pragma once
// The rule of a one-line field whose text goes into a file, at the one point where the field
// takes text: every insertion, however it comes (typing, an input method, a paste, a drop, the
// middle click's paste of the selection), is judged. A text holding a character that Latin-1
// cannot hold is refused: a beep, and the field stays as it was. The field's own validator, if
// it had one, still judges what Latin-1 holds.

#include <QPointer>
#include <QValidator>

class QLineEdit;

class Latin1Validator : public QValidator {
 public:
  // Becomes the field's validator, in front of the one it had.
  explicit Latin1Validator(QLineEdit* field);

  State validate(QString& input, int& position) const override;
  void fixup(QString& input) const override;

 private:
  QPointer<const QValidator> own_;
  // The last text judged held a character Latin-1 cannot hold: the field's refusal that follows
  // is this rule's, and beeps. Refusals of the field's own (its length, its own validator) stay
  // as they were.
  mutable bool refused_ = false;
};
