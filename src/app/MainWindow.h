#pragma once
// The small window that carries the menu bar while no document window is visible, so that the
// application's commands stay within reach. It is not one of the system's windows: the
// finders and the menu routing do not see it. Closing it is File > Quit.

#include <QMainWindow>

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Lets the next close through (the application is quitting).
  void allowClose() { closeAllowed_ = true; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool closeAllowed_ = false;
};
