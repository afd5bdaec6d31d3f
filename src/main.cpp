// Vellacor: analysis of palaeomagnetic demagnetisation data.
#include "app/App.h"
#include "app/AppPorts.h"
#include "app/QtFileOps.h"
#include "app/QtPrompter.h"
#include "canvas/CanvasPorts.h"
#include "dialogs/BeddingWindow.h"
#include "dialogs/PrefsWindow.h"
#include "windows/DocumentOpener.h"
#include "windows/fits/CurrentFitWindow.h"
#include "windows/fits/LSQStratWindow.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"
#include "windows/means/MeansListWindow.h"
#include "windows/specimen/JJ0Window.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  QApplication::setApplicationName("Vellacor");
  // The application ends with File > Quit, not when its last window closes: windows hide.
  QApplication::setQuitOnLastWindowClosed(false);

  // The desktop's ports, installed where the Qt side hands them out: the application's
  // holder, and the canvases' own (a canvas may not reach the application).
  QtPrompter prompter;
  // The bedding question of the multi-specimen reader is a dialog of the layer above the
  // prompter's.
  prompter.setBeddingAsker(&BeddingWindow::askBedding);
  setPrompter(&prompter);
  setCanvasPrompter(&prompter);
  QtFileOps fileOps;
  setFileOps(&fileOps);

  App app;
  app.EarlyStartup();
  DocumentOpener::install(app);
  LSQStratWindow::install();
  LSQ_EQ_Plot_Window::install();
  // File > New Means and the means files of File > Open.
  MeansListWindow::install(app);
  // Edit > Preferences: a new dialog over the window the user last worked in.
  app.setPreferencesDialogFactory([] { return new PrefsWindow; });
  JJ0Window::registerFactory();
  CurrentFitWindow::registerWindow();

  // Files named on the command line are the desktop's open-document requests.
  const QStringList files = QApplication::arguments().mid(1);
  QTimer::singleShot(0, &app, [&app, files] {
    app.Event_Open();
    for (const QString& file : files) app.Event_OpenDocument(file);
  });
  int code = qtApp.exec();
  setPrompter(nullptr);
  setCanvasPrompter(nullptr);
  setFileOps(nullptr);
  return code;
}
