#include "app/VellWindow.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowRegistry.h"

#include <QCloseEvent>
#include <QMenuBar>

VellWindow::VellWindow(QWidget* parent) : QMainWindow(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  MainMenuBar::instance().populate(menuBar());
  WindowRegistry::instance().add(this);
}

VellWindow::~VellWindow() {
  WindowRegistry::instance().remove(this);
}

void VellWindow::setTitle(const QString& title) {
  title_ = title;
  updateShownTitle();
}

void VellWindow::setModified(bool modified) {
  modified_ = modified;
  updateShownTitle();
}

void VellWindow::updateShownTitle() {
  // Qt takes "[*]" in a title for its own placeholder; doubled, it shows as written.
  QString shown = title_;
  shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  setWindowTitle(modified_ ? shown + "*" : shown);
}

void VellWindow::showRaised() {
  // A minimised window counts as shown, so show() alone leaves it off the screen, and one
  // hidden while minimised would be shown minimised again.
  if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
}

void VellWindow::showInFront() {
  showRaised();
  activateWindow();
}

void VellWindow::AddMenuHandler(const QString& name, MenuHandlers::Handler handler) {
  handlers_.bind(name, std::move(handler));
}

void VellWindow::AddMenuHandler(const QString& name, MenuHandlers::IndexedHandler handler) {
  handlers_.bindIndexed(name, std::move(handler));
}

void VellWindow::closeEvent(QCloseEvent* event) {
  App* app = App::instance();
  if (Event_CancelClose(app && app->quitting)) {
    event->ignore();
    return;
  }
  event->accept();
  WindowRegistry::instance().remove(this);
}
