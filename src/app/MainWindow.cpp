/*
 * Builds its bar from the shared menu actions and refuses every close until allowClose() is
 * called, sending the attempt to FileQuit instead.
 */
#include "app/MainWindow.h"

#include "app/App.h"
#include "app/MainMenuBar.h"

#include <QCloseEvent>
#include <QMenuBar>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle("Vellacor");
  MainMenuBar::instance().populate(menuBar());
  setCentralWidget(new QWidget(this));
  resize(480, 60);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closeAllowed_) {
    event->accept();
    return;
  }
  event->ignore();
  // Without an App instance, the close is still refused.
  if (App* app = App::instance()) app->routeCommand("FileQuit");
}
