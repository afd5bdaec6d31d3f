#pragma once
// The small dialog that asks for the delimiter of a delimited text file when it cannot be told
// from the file: "Delimiter in file:", a field that takes any text (a typed Tab included), OK
// and Cancel. There is one for the whole run (shared()); it keeps its text between showings,
// so a later import offers the delimiter typed before, with OK ready.
//
// A showing goes through Modal::run; afterwards `delimiter` holds the answer of that showing:
// the field's text exactly as typed after OK, the empty text after Cancel, Escape or the close
// box.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class DelimiterWindow : public QDialog {
  Q_OBJECT

 public:
  explicit DelimiterWindow(QWidget* parent = nullptr);
  ~DelimiterWindow() override;

  // The run's one delimiter dialog, made on the first request.
  static DelimiterWindow* shared();

  // Shows the dialog modally over the given window (none: on its own) and answers
  // `delimiter`. The dialog belongs to that window only while it is shown.
  std::string ask(QWidget* over);

  // The answer of the last showing, as bytes of the file's text (Latin-1; a character outside
  // Latin-1 as UTF-8); empty until the first answer.
  std::string delimiter;

  QLabel* StaticText1() const { return label_; }
  QLineEdit* EditField1() const { return field_; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* PushButton2() const { return cancel_; }

  void EditField1_TextChange();
  void OKButton_Action();
  void PushButton2_Action();

  // Escape and the close box answer as Cancel does.
  void reject() override;

 private:
  QLabel* label_;
  QLineEdit* field_;
  QPushButton* ok_;
  QPushButton* cancel_;
};
