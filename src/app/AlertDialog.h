#pragma once
// The system's small modal question box: an information icon, a message of a few lines and up
// to three buttons. A caller sets the message and captions, shows the third button when it
// offers three answers, runs the dialog modally, reads hitOK and hitNoButton and closes it.
//
// shared() is the one shared dialog, made afresh after it has been closed; a caller may also
// create a private dialog for one question.
//
// The dialog has its layout's size while the message fits the message box; a longer message,
// measured in the font it is shown in, makes the box and the dialog taller (and wider, for a
// word longer than the box is wide) when the dialog is shown, the buttons kept below it.

#include <QDialog>

class QLabel;
class QPushButton;

class AlertDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AlertDialog(QWidget* parent = nullptr);
  ~AlertDialog() override;

  // The shared dialog, created when none is open; deleted once it has been closed.
  static AlertDialog* shared();

  // True when the dialog was ended with the default button.
  bool hitOK = false;
  // True when the dialog was ended with the third button.
  bool hitNoButton = false;

  QWidget* Canvas1() const { return canvas_; }
  QLabel* MessageText() const { return message_; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* PushButton1() const { return cancel_; }
  QPushButton* PushButton2() const { return no_; }

  // Sets the message; line breaks may be CR (the in-memory end of line), LF or CRLF.
  void setMessage(const QString& text);

  // Escape and the close box act as the cancel button.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The layout's sizes, grown to the whole message.
  void fitMessage();
  void OKButton_Action();
  void PushButton1_Action();
  void PushButton2_Action();

  QWidget* canvas_;
  QLabel* message_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* no_;
  bool sharedOne_ = false;
};
