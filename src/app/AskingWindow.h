#pragma once
// The window a message box, alert or question belongs to. Every box is made the child of a shown
// window of the program, so that the window manager keeps it above that window: without one a
// box is transient for no window of ours, and a window shown after it can cover it.
//
// A window that asks in its own name says so for the time it asks by keeping an AskingWindow
// alive. Otherwise the box belongs to the modal dialog under way, else the program's front
// window (a window comes to the front as it is shown: the progress window while a file is
// read), else the desktop's active window; to none while no window of the program is shown.

#include <QPointer>
#include <QWidget>

class AskingWindow {
 public:
  explicit AskingWindow(QWidget* window);
  ~AskingWindow();
  AskingWindow(const AskingWindow&) = delete;
  AskingWindow& operator=(const AskingWindow&) = delete;

  // The shown window that a box made now belongs to, or nullptr; never the box itself.
  static QWidget* current(const QWidget* box = nullptr);

 private:
  QPointer<QWidget> window_;
  AskingWindow* outer_;
};
