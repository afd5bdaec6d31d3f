#include "app/VellWindow.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowPlacement.h"
#include "app/WindowRegistry.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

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

void VellWindow::keepOnScreen() {
  const QScreen* shownOn = screen();
  if (!shownOn || isMaximized() || isFullScreen()) return;
  const QRect frame = frameGeometry();
  const QRect wanted = WindowPlacement::inside(frame, shownOn->availableGeometry());
  if (wanted == frame) return;
  if (wanted.size() != frame.size()) {
    // The frame's borders and title bar keep their sizes: the content gives up the difference.
    resize(size() - (frame.size() - wanted.size()));
  }
  // A window's position is that of its frame.
  move(wanted.topLeft());
}

void VellWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window the platform shows again (restored after minimising) stays where the user left it.
  if (event->spontaneous()) return;
  placing_ = true;
  if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
}

void VellWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (event->spontaneous()) placeOnceShown(true);
}

bool VellWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle()) placeOnceShown(false);
  return QMainWindow::eventFilter(watched, event);
}

void VellWindow::placeOnceShown(bool placedByPlatform) {
  if (!placing_ || !windowHandle() || !windowHandle()->isExposed()) return;
  // The platform has placed the window once it has framed it or moved it; until then its
  // frame and position are not yet known.
  if (!placedByPlatform && frameGeometry() == geometry()) return;
  placing_ = false;
  keepOnScreen();
}
