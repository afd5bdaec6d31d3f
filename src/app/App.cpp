#include "app/App.h"

#include "app/AboutWindow.h"
#include "app/AlertDialog.h"
#include "app/AppPorts.h"
#include "app/AskingWindow.h"
#include "app/DesktopLinks.h"
#include "app/FileTypes.h"
#include "app/GlobalPrefs.h"
#include "app/MainMenuBar.h"
#include "app/MainWindow.h"
#include "app/MenuItems.h"
#include "app/ModalRun.h"
#include "app/PrintPort.h"
#include "app/ProductInfo.h"
#include "app/QtPaths.h"
#include "app/SplashScr.h"
#include "app/VellWindow.h"
#include "app/WindowLookups.h"
#include "app/WindowRegistry.h"
#include "formats/AppSite.h"
#include "formats/GilSite.h"
#include "formats/JraSite.h"
#include "formats/PrefsFile.h"
#include "formats/SiteType.h"
#include "formats/TwoGSite.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include <new>

namespace fs = std::filesystem;

namespace {
App* theApp = nullptr;
}

App::App() {
  theApp = this;
}

App::~App() {
  if (qApp) qApp->removeEventFilter(this);
  if (mainWindow_) delete mainWindow_;
  if (theApp == this) theApp = nullptr;
}

App* App::instance() {
  return theApp;
}

MainWindow* App::mainWindow() const {
  return mainWindow_;
}

QString App::LongVersion() {
  return ProductInfo::longVersion();
}

// ---- Start-up ----

void App::EarlyStartup() {
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
}

void App::InitFileTypes() {
  FileTypes::initialize();
  VellFileTypeGroup::initialize();
}

void App::NewAppInstance() {
  QCoreApplication::setApplicationVersion(ProductInfo::shortVersion());
  MainMenuBar& bar = MainMenuBar::instance();
  connect(&bar, &MainMenuBar::commandChosen, this,
          [this](const QString& name, int index) { routeCommand(name, index); });
  connect(&bar, &MainMenuBar::menuAboutToShow, this, &App::EnableMenuItems);
  connect(&WindowRegistry::instance(), &WindowRegistry::changed, this, &App::windowsChanged);
  if (!mainWindow_) mainWindow_ = new MainWindow;
  qApp->installEventFilter(this);
}

void App::ApplicationAddMenuHandlers() {
  AddMenuHandler("FileOpen", [this] { return FileOpen_Action(); });
  AddMenuHandler("FilePageSetup", [this] { return FilePageSetup_Action(); });
  AddMenuHandler("FileQuit", [this] { return FileQuit_Action(); });
  AddMenuHandler("FileNewMeans", [this] { return FileNewMeans_Action(); });
  AddMenuHandler("EditPreferences", [this] { return EditPreferences_Action(); });
  AddMenuHandler("AppleAboutVellacor", [this] { return AppleAboutVellacor_Action(); });
  AddMenuHandler("quickguide", [this] { return quickguide_Action(); });
}

void App::Event_Open() {
  showSplash();
  quitting = false;
  Utilities::globalPrefs = std::make_unique<VellPrefs>();
  LoadPrefs();
  opened_ = true;
  updateMainWindow();
  EnableMenuItems();
}

void App::showSplash() {
  SplashScr::shared();
}

void App::Event_OpenDocument(const QString& path) {
  OpenAFile(path);
}

void App::SetDefaultColors() {
  if (!Utilities::globalPrefs) Utilities::globalPrefs = std::make_unique<VellPrefs>();
  Utilities::globalPrefs->setDefault();
}

void App::LoadPrefs() {
  SetDefaultColors();
  const fs::path file = preferencesFolder() / PrefsFile::fileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  // Nothing of a partly read file stays.
  if (!PrefsFile::Load(*Utilities::globalPrefs, file, theIoPorts())) SetDefaultColors();
}

fs::path App::preferencesFolder() const {
  if (!preferencesFolder_.empty()) return preferencesFolder_;
  return toPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

void App::setPreferencesFolder(const fs::path& folder) {
  preferencesFolder_ = folder;
}

bool App::makePreferencesFolder() const {
  return QDir().mkpath(toQString(preferencesFolder()));
}

// ---- Menu commands ----

void App::AddMenuHandler(const QString& name, MenuHandlers::Handler handler) {
  handlers_.bind(name, std::move(handler));
}

void App::AddMenuHandler(const QString& name, MenuHandlers::IndexedHandler handler) {
  handlers_.bindIndexed(name, std::move(handler));
}

VellWindow* App::frontWindow() const {
  return qobject_cast<VellWindow*>(WindowRegistry::instance().frontWindow());
}

namespace {

// File > Close has an action of its own: it closes the front window, whatever its kind,
// through the window's own close rules, so it needs no handler of the window to be offered.
bool isCloseItem(const MainMenuBar::Item& item) {
  return item.name.compare(QLatin1String("FileClose"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void App::routeCommand(const QString& name, int index) {
  bool handled = false;
  const QPointer<VellWindow> front = frontWindow();
  if (front) {
    std::optional<bool> result = front->menuHandlers().call(name, index);
    handled = result.value_or(false);
  }
  if (!handled) handled = handlers_.call(name, index).value_or(false);
  if (!handled) {
    const MainMenuBar::Item* item = MainMenuBar::instance().findItem(name, index);
    if (item && item->kind == MenuItemKind::Quit) quitApplication();
    // A handler that closed its window already leaves nothing to close.
    if (item && isCloseItem(*item) && front && front->isVisible()) front->close();
  }
  EnableMenuItems();
}

void App::EnableMenuItems() {
  // A window's hook may show or hide windows, which asks for another pass.
  if (enabling_) return;
  enabling_ = true;
  VellWindow* front = frontWindow();
  for (const MainMenuBar::Item& item : MainMenuBar::instance().items()) {
    if (!item.action || item.isSeparator()) continue;
    const bool bound = (front && front->menuHandlers().has(item.name)) || handlers_.has(item.name);
    item.action->setEnabled(item.autoEnabled && (bound || (front && isCloseItem(item))));
    // Captions and check marks are the front window's: a window behind keeps none of its own.
    item.action->setText(item.caption);
    item.action->setChecked(false);
    item.action->setCheckable(false);
  }
  if (front) front->Event_EnableMenuItems();
  Event_EnableMenuItems();
  enabling_ = false;
}

void App::Event_EnableMenuItems() {
  // Open, New Means and Preferences stay disabled until the windows they open are there.
  MenuItems::FileOpen()->setEnabled(bool(documentOpener_));
  MenuItems::FileQuit()->setEnabled(true);
  MenuItems::FilePageSetup()->setEnabled(true);
  if (meansList_) MenuItems::FileNewMeans()->setEnabled(true);
  if (preferencesDialog_) MenuItems::EditPreferences()->setEnabled(true);
  MenuItems::AppleAboutVellacor()->setEnabled(true);
  MenuItems::quickguide()->setEnabled(true);
}

bool App::FileOpen_Action() {
  QFileDialog dialog(nullptr, "Open");
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The generic type "special/any": the dialog offers every file.
  dialog.setNameFilter("All files (*)");
  QString path;
  if (Modal::run(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    path = dialog.selectedFiles().first();
  return OpenAFile(path);
}

bool App::FilePageSetup_Action() {
  QPrinter printer(QPrinter::HighResolution);
  if (PageSettings.isValid()) printer.setPageLayout(PageSettings);
  if (thePrintPort().pageSetup(printer)) PageSettings = printer.pageLayout();
  return true;
}

bool App::FileQuit_Action() {
  quitting = true;
  return false;
}

bool App::FileNewMeans_Action() {
  if (!meansList_) return false;
  meansList_();
  return true;
}

bool App::EditPreferences_Action() {
  if (!preferencesDialog_) return false;
  QPointer<QDialog> dialog = preferencesDialog_();
  if (!dialog) return false;
  Modal::run(*dialog);
  if (dialog) {
    dialog->close();
    delete dialog;
  }
  return false;
}

bool App::AppleAboutVellacor_Action() {
  Modal::run(*AboutWindow::shared());
  return false;
}

bool App::quickguide_Action() {
  DesktopLinks::open(ProductInfo::quickGuideAddress());
  return false;
}

bool App::OpenAFile(const QString& path) {
  if (path.isEmpty() || !documentOpener_) return false;
  return documentOpener_(path);
}

// ---- Laboratory files opened as a site ----

namespace {

// The name under which the reader of the kind lists the site of the file.
QString siteNameOf(App::LabSite kind, const QString& path) {
  const fs::path file = toPath(path);
  switch (kind) {
    case App::LabSite::APP:
      return toQString(fs::path(AppSite::siteNameOf(file)));
    case App::LabSite::JRA:
      return toQString(fs::path(JraSite::siteNameOf(file)));
    case App::LabSite::TwoG:
      return toQString(fs::path(TwoGSite::siteNameOf(file)));
    case App::LabSite::GIL:
      return toQString(fs::path(GilSite::siteNameOf(file)));
    case App::LabSite::Text:
      // Its reader names no site.
      return {};
  }
  return {};
}

}  // namespace

bool App::openLabSite(LabSite kind, const QString& path) {
  if (path.isEmpty() || !labSiteReader_) return false;
  // The site window of this very file, or of the site file its reader names after it in the
  // same folder (a site read from this file before); another folder's namesake is another site.
  VellWindow* open = Utilities::findWindowOfFile(WindowKind::Site, path);
  // An empty name names no site file.
  const QString readerName = siteNameOf(kind, path);
  if (!open && !readerName.isEmpty())
    open =
        Utilities::findWindowOfFile(WindowKind::Site, QFileInfo(path).dir().filePath(readerName));
  if (open) {
    open->showInFront();
    return true;
  }
  try {
    return labSiteReader_(kind, path);
  } catch (const std::bad_alloc&) {
    thePrompter().message("Couldn't create new site window--too many windows or memory low");
    return false;
  }
}

bool App::OpenAppFile(const QString& path) {
  return openLabSite(LabSite::APP, path);
}

bool App::OpenJRAfile(const QString& path) {
  return openLabSite(LabSite::JRA, path);
}

bool App::Open2GBinarySite(const QString& path) {
  return openLabSite(LabSite::TwoG, path);
}

bool App::OpenGILfile(const QString& path) {
  return openLabSite(LabSite::GIL, path);
}

bool App::OpenTextSiteFile(const QString& path) {
  return openLabSite(LabSite::Text, path);
}

long long App::siteType(const QString& item) {
  return SiteType::siteType(toPath(item));
}

// ---- Questions, finders, printing ----

bool App::do_alert(const QString& message) {
  // Gone, with its window, if that window goes while it is up: the answer is then Cancel.
  QPointer<AlertDialog> dialog = AlertDialog::shared();
  // The shared dialog belongs to the window asking now, which need not be the last one's.
  QWidget* asker = AskingWindow::current(dialog);
  if (dialog->parentWidget() != asker) dialog->setParent(asker, dialog->windowFlags());
  dialog->setMessage(message);
  dialog->OKButton()->setText("OK");
  dialog->PushButton1()->setText("Cancel");
  dialog->PushButton2()->hide();
  dialog->hitOK = false;
  dialog->hitNoButton = false;
  dialog->setWindowModality(Qt::ApplicationModal);
  Modal::run(*dialog);
  if (!dialog) return false;
  const bool ok = dialog->hitOK;
  dialog->close();
  return ok;
}

namespace {

// Reads the window count afresh at every step, as windows may come and go meanwhile.
template <typename Visit>
void scanWindows(Visit visit) {
  WindowRegistry& registry = WindowRegistry::instance();
  for (int i = 0; i < registry.WindowCount(); ++i)
    if (!visit(registry.Window(i))) return;
}

VellWindow* asKind(QWidget* window, WindowKind kind) {
  auto* w = qobject_cast<VellWindow*>(window);
  return w && w->windowKind() == kind ? w : nullptr;
}

QString logicalTitle(QWidget* window) {
  if (auto* w = qobject_cast<VellWindow*>(window)) return w->title();
  return window->windowTitle();
}

}  // namespace

VellWindow* App::FindSiteWindow(const QString& name) const {
  VellWindow* found = nullptr;
  scanWindows([&](QWidget* window) {
    VellWindow* site = asKind(window, WindowKind::Site);
    if (site && site->localityName().compare(name, Qt::CaseInsensitive) == 0) found = site;
    return !found;
  });
  return found;
}

VellWindow* App::FindLSQListWindow(const QString& fileName) const {
  VellWindow* found = nullptr;
  scanWindows([&](QWidget* window) {
    VellWindow* list = asKind(window, WindowKind::LSQList);
    if (list && list->lsqFileName().compare(fileName, Qt::CaseInsensitive) == 0) found = list;
    return !found;
  });
  return found;
}

QList<VellWindow*> App::FindLSQEQareaWindows() const {
  QList<VellWindow*> found;
  scanWindows([&](QWidget* window) {
    if (VellWindow* w = asKind(window, WindowKind::LSQEQPlot)) found.append(w);
    return true;
  });
  return found;
}

QList<VellWindow*> App::FindMeansWindows() const {
  QList<VellWindow*> found;
  scanWindows([&](QWidget* window) {
    if (VellWindow* w = asKind(window, WindowKind::MeansList)) found.append(w);
    return true;
  });
  return found;
}

QStringList App::AllWindowNames() const {
  QStringList names;
  scanWindows([&](QWidget* window) {
    names.append(logicalTitle(window));
    return true;
  });
  return names;
}

bool App::setUpPrinter(QPrinter& printer, QWidget* parent) {
  if (!PageSettings.isValid()) {
    if (!thePrintPort().pageSetup(printer)) return false;
    PageSettings = printer.pageLayout();
  } else {
    printer.setPageLayout(PageSettings);
  }
  return thePrintPort().printDialog(printer, parent);
}

// ---- Quitting and the main window ----

bool App::closeAllWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : WindowRegistry::instance().windows()) windows.append(w);
  for (const QPointer<QWidget>& w : windows)
    if (w && !w->close()) return false;
  return true;
}

void App::quitApplication() {
  // Whatever road the quit took, the windows close now instead of hiding.
  quitting = true;
  quitInProgress_ = true;
  if (!closeAllWindows()) {
    // A window refused (its save question was cancelled): the run goes on as before.
    quitting = false;
    quitInProgress_ = false;
    updateMainWindow();
    return;
  }
  if (mainWindow_) {
    mainWindow_->allowClose();
    mainWindow_->close();
  }
  exitEventLoop();
}

void App::exitEventLoop() {
  QCoreApplication::quit();
}

void App::windowsChanged() {
  updateMainWindow();
  EnableMenuItems();
}

void App::updateMainWindow() {
  if (!mainWindow_ || !opened_ || quitInProgress_) return;
  bool documentShown = false;
  for (QWidget* w : WindowRegistry::instance().windows())
    if (qobject_cast<VellWindow*>(w) && w->isVisible()) documentShown = true;
  mainWindow_->setVisible(!documentShown);
}

bool App::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::FileOpen) {
    Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
    return true;
  }
  // Qt asks the focus widget about a key before it matches the key to a shortcut: bring the
  // items up to date then, so that a shortcut acts on what the front window enables now.
  if (event->type() == QEvent::ShortcutOverride) EnableMenuItems();
  return QObject::eventFilter(watched, event);
}
