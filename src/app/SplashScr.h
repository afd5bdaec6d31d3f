#pragma once
// The splash window: the product's name, version, credits, links and citation in a plain box
// centred on the screen. It hides itself once, 1.5 s after it was created, and stays among the
// open windows (hidden, titled "Splash") for the rest of the run.

#include <QTimer>
#include <QWidget>

class SplashScr : public QWidget {
  Q_OBJECT

 public:
  // The shared splash window, created (and shown) when none exists.
  static SplashScr* shared();

  explicit SplashScr(QWidget* parent = nullptr);
  ~SplashScr() override;

  QTimer* Timer1() const { return timer_; }

  // Lays the texts out for the fonts they have (done once when the window is made): the box
  // grows where they need more room than the design gives, and stays centred on the screen.
  void fitTexts();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Timer1_Action();

  QTimer* timer_;
};
