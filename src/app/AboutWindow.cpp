/*
 * Keeps at most one shared about window alive and shows the product's controls on a white
 * background, sized to fit their texts. shared() creates the window when none is open, and the
 * window registers itself with WindowRegistry. A press followed by a release on the window closes
 * it. An accepted close drops the window from the registry and from the shared pointer before
 * WA_DeleteOnClose deletes it.
 */
#include "app/AboutWindow.h"

#include "app/ProductInfo.h"
#include "app/WindowRegistry.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {
// Cleared when the window closes, so that the next use makes a new one even before the closed
// window is deleted.
QPointer<AboutWindow>& sharedWindow() {
  static QPointer<AboutWindow> window;
  return window;
}
}  // namespace

AboutWindow* AboutWindow::shared() {
  QPointer<AboutWindow>& about = sharedWindow();
  // A null pointer, never set or cleared by closeEvent, makes a new window; otherwise the open one
  // is returned.
  if (!about) about = new AboutWindow;
  return about;
}

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("About Vellacor");
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  ProductInfo::buildControls(this, QPoint(0, 0), false);
  fitTexts();
  WindowRegistry::instance().add(this);
}

void AboutWindow::fitTexts() {
  // fitControls starts from the 487 by 280 design size and returns the size the laid-out texts
  // need.
  resize(ProductInfo::fitControls(this, QPoint(0, 0), QSize(487, 280)));
}

AboutWindow::~AboutWindow() {
  WindowRegistry::instance().remove(this);
}

void AboutWindow::mousePressEvent(QMouseEvent* event) {
  MouseOn = true;
  event->accept();
}

void AboutWindow::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // A release with no earlier press on this window leaves it open.
  if (MouseOn) close();
}

void AboutWindow::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  // A refused close keeps the window registered and shared.
  if (!event->isAccepted()) return;
  WindowRegistry::instance().remove(this);
  if (sharedWindow() == this) sharedWindow() = nullptr;
}
