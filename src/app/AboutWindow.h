#pragma once
// The about window: the splash window's content in an ordinary white window titled "About
// Vellacor", shown modally by the About command. A click on its background closes it; the
// link labels open their addresses and the citation can be selected, neither closing it.

#include <QDialog>

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // The shared about window, created when none is open; deleted once closed.
  static AboutWindow* shared();

  explicit AboutWindow(QWidget* parent = nullptr);
  ~AboutWindow() override;

  // Lays the texts out for the fonts they have (done once when the window is made): the window
  // grows where they need more room than the design gives.
  void fitTexts();

  // Set by a press on the window itself; the release then closes the window.
  bool MouseOn = false;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};
