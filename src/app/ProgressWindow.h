#pragma once
// The window that tells the user a long file load is under way: a progress bar (busy
// indicator when its maximum is 0) and one line of message. Its user fills it in, refreshes
// it after each change (repaint) and closes it when done; each load gets a fresh window.

#include <QDialog>

class QLabel;
class QProgressBar;

class ProgressWindow : public QDialog {
  Q_OBJECT

 public:
  // The shared progress window, created and shown when none is open; deleted once closed.
  static ProgressWindow* shared();

  explicit ProgressWindow(QWidget* parent = nullptr);
  ~ProgressWindow() override;

  QProgressBar* ProgressBar1() const { return bar_; }
  QLabel* MessageText() const { return message_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QProgressBar* bar_;
  QLabel* message_;
};
