/*
 * Builds the splash from the shared product controls, sizes and centres it once, then hides it
 * from a single-shot timer; a guarded shared pointer lets shared() reuse it until it closes, when
 * closeEvent clears it.
 */
#include "app/SplashScr.h"

#include "app/ProductInfo.h"
#include "app/WindowRegistry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {
QPointer<SplashScr>& sharedWindow() {
  static QPointer<SplashScr> window;
  return window;
}
}  // namespace

SplashScr* SplashScr::shared() {
  QPointer<SplashScr>& splash = sharedWindow();
  // Hiding does not close the window, so the pointer stays set and later calls return the hidden
  // splash without showing it.
  if (!splash) {
    splash = new SplashScr;
    splash->show();
  }
  return splash;
}

SplashScr::SplashScr(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Splash");
  // Every control stands 4 points left of and 8 points above its place in the about window.
  ProductInfo::buildControls(this, QPoint(-4, -8), true);
  fitTexts();

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setSingleShot(true);
  timer_->setInterval(1500);
  connect(timer_, &QTimer::timeout, this, &SplashScr::Timer1_Action);
  timer_->start();
  WindowRegistry::instance().add(this);
}

SplashScr::~SplashScr() {
  WindowRegistry::instance().remove(this);
}

void SplashScr::fitTexts() {
  // Uses the same offset as buildControls so the measured places match the built ones; when no
  // text grows, the window is exactly 504 by 272.
  setFixedSize(ProductInfo::fitControls(this, QPoint(-4, -8), QSize(504, 272)));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->geometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void SplashScr::Timer1_Action() {
  hide();
}

void SplashScr::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!event->isAccepted()) return;
  WindowRegistry::instance().remove(this);
  if (sharedWindow() == this) sharedWindow() = nullptr;
}
