#pragma once
// The application object: start-up, the application-wide state (page setup, quitting flag),
// the seven application-level menu commands, the routing of menu commands and the enabling
// pass, the window finders and the shared yes-or-no question. There is one for the run,
// reached through App::instance(). It is a QObject beside the QApplication, not a subclass,
// so that tests can make and drop one inside their own QApplication.
//
// Start-up: construct it, call EarlyStartup() before the event loop, then deliver Event_Open()
// once from the loop, and Event_OpenDocument() for each file handed over by the desktop.

#include "app/MenuHandlers.h"

#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>

class MainWindow;
class QDialog;
class QPrinter;
class VellWindow;

class App : public QObject {
  Q_OBJECT

 public:
  App();
  ~App() override;

  // The one application object; nullptr while there is none.
  static App* instance();

  // "Vellacor 3.1.1 b2": what the splash and about windows show.
  static QString LongVersion();

  // The printer page setup of the run; invalid (empty) until a page setup is confirmed.
  QPageLayout PageSettings;
  // Set by File > Quit: windows that otherwise hide when closed then close.
  bool quitting = false;

  // ---- Start-up ----

  // Registers the file types, gives the application its menu bar and main window and binds
  // the seven application-level commands.
  void EarlyStartup();
  // The application's Open event: splash, quitting flag, global preferences. No document
  // window opens by itself. (The Bingham tables and the end-of-line string are constants that
  // need no start-up.)
  void Event_Open();
  // A file handed over by the desktop; opened as File > Open opens a file.
  void Event_OpenDocument(const QString& path);
  // The application never vetoes a quit; each window decides in its close hook.
  bool Event_CancelClose() const { return false; }
  // Fills the global preferences from "Vellacor Preferences" in the preferences folder, or
  // leaves the defaults when the file is absent or cannot be read.
  virtual void LoadPrefs();
  // Sets the global preferences to their defaults.
  void SetDefaultColors();
  // The folder of the global preferences file: the user's configuration folder for the
  // application unless another was set (tests).
  std::filesystem::path preferencesFolder() const;
  void setPreferencesFolder(const std::filesystem::path& folder);
  // Creates the preferences folder when it is missing; false when that fails.
  bool makePreferencesFolder() const;

  // ---- Menu commands ----

  void AddMenuHandler(const QString& name, MenuHandlers::Handler handler);
  void AddMenuHandler(const QString& name, MenuHandlers::IndexedHandler handler);
  const MenuHandlers& menuHandlers() const { return handlers_; }

  // The route of a chosen item: the front window's handler, then the application's, then the
  // item's own action (the quit item quits; Close closes the window that was in front, through
  // its own close rules). An enabling pass follows.
  void routeCommand(const QString& name, int index = -1);
  // The enabling pass: every item is reset (an auto-enabled item stays enabled only where the
  // front window or the application binds its name, and Close while any window is in front;
  // captions go back to the bar's own, check marks go), then the front window's hook and the
  // application's Event_EnableMenuItems enable what they answer. Windows call it when their
  // state changes what they answer.
  void EnableMenuItems();
  virtual void Event_EnableMenuItems();

  // The front window: the frontmost visible system window when it is a VellWindow.
  VellWindow* frontWindow() const;

  bool FileOpen_Action();
  bool FilePageSetup_Action();
  bool FileQuit_Action();
  bool FileNewMeans_Action();
  bool EditPreferences_Action();
  bool AppleAboutVellacor_Action();
  bool quickguide_Action();

  // ---- Hand-over to the windows that open documents, means lists and preferences ----
  // Until one is installed, its command stays disabled.

  using DocumentOpener = std::function<bool(const QString& path)>;
  // Opens the document of a file; true when it is open at the end.
  void setDocumentOpener(DocumentOpener opener) { documentOpener_ = std::move(opener); }
  // Opens a new, empty means list window.
  void setMeansListFactory(std::function<void()> factory) { meansList_ = std::move(factory); }
  // Creates a new preferences dialog; the application runs it modally and then closes and
  // deletes it.
  void setPreferencesDialogFactory(std::function<QDialog*()> factory) {
    preferencesDialog_ = std::move(factory);
  }
  // The one entry of documents: false for an empty path or while no opener is installed.
  bool OpenAFile(const QString& path);

  // ---- Laboratory files opened as a site ----

  // The files that hold a whole site: laboratory files (a 2G .DAT file stands for its
  // folder) and delimited text, whose site keeps only its column mapping.
  enum class LabSite { APP, JRA, TwoG, GIL, Text };
  // Makes a new site window and hands the file to its reader of the kind; the reader's result.
  // Throws std::bad_alloc when no window can be made.
  using LabSiteReader = std::function<bool(LabSite kind, const QString& path)>;
  void setLabSiteReader(LabSiteReader reader) { labSiteReader_ = std::move(reader); }

  // Each opens its file as a site: an open site window of the file itself, or of the site file
  // that the file's reader names in the file's folder (X.APP, X.JRA, X.GIL: X.SAM; a .DAT
  // file: the common start of its folder's .DAT names + ".SAM"), the same file with links
  // resolved, comes forward and nothing is read; otherwise a new site window reads the file.
  // True when the site is open at the end; false for an empty path, while no reader is
  // installed, when no window can be made (after saying so) or when the reader fails (it tells
  // why). A delimited-text site stays "Untitled", so each opening
  // of a text file asks for its column mapping in a new window.
  bool OpenAppFile(const QString& path);
  bool OpenJRAfile(const QString& path);
  bool Open2GBinarySite(const QString& path);
  bool OpenGILfile(const QString& path);
  bool OpenTextSiteFile(const QString& path);

  // The kind of site data of a folder, or of the folder holding a file: a site type code
  // (0 CIT, 1 APP, 2 JRA, 4 2G folder) or -999 when it cannot be told. Never 5 (GIL).
  static long long siteType(const QString& item);

  // ---- Questions, finders, printing ----

  // Asks through the shared alert dialog with "OK" and "Cancel"; true for OK.
  bool do_alert(const QString& message);

  VellWindow* FindSiteWindow(const QString& name) const;
  VellWindow* FindLSQListWindow(const QString& fileName) const;
  QList<VellWindow*> FindLSQEQareaWindows() const;
  QList<VellWindow*> FindMeansWindows() const;
  QStringList AllWindowNames() const;

  // What every print command does before it prints: the page setup dialog when no page setup
  // was made yet in this run (nothing is printed when it is cancelled), else the kept page
  // setup; then the print dialog. True when the printer is ready to print.
  bool setUpPrinter(QPrinter& printer, QWidget* parent);

  // Asks every system window, front to back, to close; false when one refuses.
  bool closeAllWindows();

  MainWindow* mainWindow() const;

 protected:
  // The steps of start-up, in their order.
  virtual void InitFileTypes();
  virtual void NewAppInstance();
  virtual void ApplicationAddMenuHandlers();
  virtual void showSplash();
  // The quit item's own action: closes every window and ends the run, unless a window
  // refuses to close.
  void quitApplication();
  // Ends the event loop once every window has closed.
  virtual void exitEventLoop();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void windowsChanged();
  void updateMainWindow();
  bool openLabSite(LabSite kind, const QString& path);

  MenuHandlers handlers_;
  QPointer<MainWindow> mainWindow_;
  std::filesystem::path preferencesFolder_;
  DocumentOpener documentOpener_;
  LabSiteReader labSiteReader_;
  std::function<void()> meansList_;
  std::function<QDialog*()> preferencesDialog_;
  bool opened_ = false;
  bool quitInProgress_ = false;
  bool enabling_ = false;
};
