/*
 * Keeps one shared progress window through a guarded pointer: shared() creates and shows it on
 * demand, the constructor builds the bar and message and registers the window, and closeEvent
 * unregisters it and clears the pointer so the next load starts afresh.
 */
#include "app/ProgressWindow.h"

#include "app/SystemFont.h"
#include "app/WindowRegistry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace {
// Cleared when the window closes, so that the next use makes a new one even before the closed
// window is deleted.
QPointer<ProgressWindow>& sharedWindow() {
  static QPointer<ProgressWindow> window;
  return window;
}
}  // namespace

ProgressWindow* ProgressWindow::shared() {
  QPointer<ProgressWindow>& window = sharedWindow();
  // The QPointer reads null both after the window is deleted and after closeEvent cleared it, so
  // either case makes a new window here.
  if (!window) {
    window = new ProgressWindow;
    window->show();
  }
  return window;
}

ProgressWindow::ProgressWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Loading");
  // Application-modal, so other windows take no input while a load runs.
  setWindowModality(Qt::ApplicationModal);
  resize(495, 119);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);

  bar_ = new QProgressBar(this);
  bar_->setGeometry(62, 14, 346, 22);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);

  message_ = new QLabel("Loading...", this);
  message_->setGeometry(62, 56, 380, 20);
  message_->setFont(systemFont12(FontUnit::Points));
  message_->setTextFormat(Qt::PlainText);
  message_->setTextInteractionFlags(Qt::NoTextInteraction);
  QPalette palette = message_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  message_->setPalette(palette);
  WindowRegistry::instance().add(this);
}

ProgressWindow::~ProgressWindow() {
  WindowRegistry::instance().remove(this);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  // A close refused by a handler leaves the window registered and shared.
  if (!event->isAccepted()) return;
  WindowRegistry::instance().remove(this);
  if (sharedWindow() == this) sharedWindow() = nullptr;
}
