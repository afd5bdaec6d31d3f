/*
 * Routes a file to the window that shows it. open() collects the names in the file's folder and
 * lets OpenDecision::decide choose an action, with adopt and openAs as the questions it may ask.
 * carryOut then performs that action, and open() turns any std::exception into a message. openSite
 * reuses the site window of that exact file or makes a new one, then opens a specimen if one is
 * named. The specimen and means-file openers live in function-local statics that the setters
 * replace and the openers read.
 */
#include "windows/DocumentOpener.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/ModalRun.h"
#include "app/QtPaths.h"
#include "app/WindowLookups.h"
#include "dialogs/OpenFileAsWindow.h"
#include "windows/Latin1Text.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/site/SiteWindow.h"
#include "windows/specimen/EQ_Plot_Window.h"
#include "windows/specimen/Zij_Plot_Window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace DocumentOpener {

namespace {

using OpenDecision::Action;
using OpenDecision::Choice;
using OpenDecision::Form;

// Built on first use and empty until setSpecimenOpener fills it; openSite falls back to
// SiteWindow::OpenSampleWindow while it is empty.
SpecimenOpener& specimenOpener() {
  static SpecimenOpener opener;
  return opener;
}

// While it is empty, openAs disables the means button and carryOut returns false for MeansList.
MeansFileOpener& meansFileOpener() {
  static MeansFileOpener opener;
  return opener;
}

// The names of the folder's items, files and folders alike, in name order.
std::vector<std::string> folderItems(const QString& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // An unreadable folder stops at the first error with the names read so far, possibly none, and
  // reports nothing.
  for (fs::directory_iterator it(toPath(folder), ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Names as the file system spells them, back from the bytes the decision works on.
QString fromNameBytes(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// The file name as the prompter shows it.
std::string shownName(const QString& path) {
  return Latin1Text::forMessage(QFileInfo(path).fileName());
}

bool adopt(const std::string& siteFile) {
  App* app = App::instance();
  // Without an App instance no question is asked, and the answer is no.
  return app && app->do_alert(fromNameBytes(OpenDecision::adoptQuestion(siteFile)));
}

// A new open-as dialog for each question, closed before anything is opened.
Choice openAs(Form form) {
  auto dialog = std::make_unique<OpenFileAsWindow>();
  if (form == Form::Reduced) dialog->hideForSpecimen();
  // No choice that does nothing: means files wait for their list.
  if (!meansFileOpener()) dialog->MeansButton()->setEnabled(false);
  Modal::run(*dialog);
  // Stays Cancel when the dialog is dismissed or no listed button is checked.
  Choice choice = Choice::Cancel;
  if (dialog->ok) {
    const std::vector<std::pair<QRadioButton*, Choice>> reduced = {
        {dialog->MeansButton(), Choice::Means},
        {dialog->SampleButton(), Choice::Sample},
        {dialog->SAMButton(), Choice::SAM}};
    const std::vector<std::pair<QRadioButton*, Choice>> full = {
        {dialog->AppButton(), Choice::App},
        {dialog->JRAbutton(), Choice::JRA},
        {dialog->TextSiteButton(), Choice::TextSite}};
    // The first checked button wins, and the reduced buttons are tried first. The full set is read
    // only for Form::Full, whose buttons the dialog shows.
    for (const auto& [button, answer] : reduced)
      if (choice == Choice::Cancel && button->isChecked()) choice = answer;
    if (form == Form::Full)
      for (const auto& [button, answer] : full)
        if (choice == Choice::Cancel && button->isChecked()) choice = answer;
  }
  // The dialog is closed before carryOut opens anything, and unique_ptr deletes it on return.
  dialog->close();
  return choice;
}

bool openFitList(const QString& path) {
  // Every opening makes a further list, even of a file that a list shows already.
  auto* list = new LSQListWindow;
  return list->LoadLSQFromFile(path);
}

// Carries the decision out for the file at path.
bool carryOut(const OpenDecision::Decision& d, const QString& path) {
  // May be null; every App-based action then returns false.
  App* app = App::instance();
  const QString folder = QFileInfo(path).path();
  switch (d.action) {
    case Action::Nothing:
      return false;
    case Action::Site:
      // The decision names a site file beside the chosen file, so its name is joined to that
      // file's folder.
      return openSite(QDir(folder).filePath(fromNameBytes(d.siteFile)), fromNameBytes(d.specimen),
                      d.mode);
    case Action::FitList:
      return openFitList(path);
    case Action::MeansList:
      return meansFileOpener() && meansFileOpener()(path);
    case Action::AppSite:
      return app && app->OpenAppFile(path);
    case Action::JraSite:
      return app && app->OpenJRAfile(path);
    case Action::TwoGSite:
      return app && app->Open2GBinarySite(path);
    case Action::GilSite:
      return app && app->OpenGILfile(path);
    case Action::TextSite:
      return app && app->OpenTextSiteFile(path);
    case Action::SampleWithoutSite:
      thePrompter().message(
          "A sample file opens from its site: open the site's .SAM file, or keep the sample "
          "beside exactly one .SAM file");
      return false;
  }
  // Reached only for an action value outside the enum.
  return false;
}

}  // namespace

bool open(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  const OpenDecision::Decision decision =
      OpenDecision::decide(toPath(info.fileName()).string(), folderItems(info.path()),
                           OpenDecision::Questions{adopt, openAs});
  // What a reader throws ends here, told, and never reaches the event loop.
  const QString readFile = decision.action == Action::Site
                               ? QDir(info.path()).filePath(fromNameBytes(decision.siteFile))
                               : path;
  try {
    return carryOut(decision, path);
  } catch (const std::exception& e) {
    thePrompter().message("Cannot read " + shownName(readFile) + ": " + e.what());
    return false;
  }
}

bool openSite(const QString& siteFile, const QString& specimenName, OpenMode mode) {
  // The site window of this very file; a site file of the same name in another folder is
  // another site.
  QPointer<VellWindow> window = Utilities::findWindowOfFile(WindowKind::Site, siteFile);
  bool result = false;
  if (window) {
    // Other modes leave a found window where it stands but still count it as open.
    if (mode == OpenMode::Plain) {
      window->showInFront();
    }
    result = true;
  } else {
    SiteWindow* site = nullptr;
    try {
      // Only allocation failure is caught; the message tells the user, and no window exists.
      site = new SiteWindow;
    } catch (const std::bad_alloc&) {
      thePrompter().message("Couldn't create new site window--too many windows or memory low");
      return false;
    }
    window = site;
    result = site->LoadSiteFromFile(siteFile);
  }
  // The specimen step needs an open site; if that step fails the whole call is false, even when
  // the site window already existed.
  if (result && !specimenName.isEmpty()) {
    auto* site = qobject_cast<SiteWindow*>(window.data());
    const SpecimenOpener& opener = specimenOpener();
    // A set opener succeeds when it returns a non-null window; a window that is not a SiteWindow
    // gives false.
    result = site && (opener ? opener(*site, specimenName) : site->OpenSampleWindow(specimenName));
  }
  return result;
}

bool readLabSite(App::LabSite kind, const QString& path) {
  // Each call makes a new window and returns the reader's result unchanged.
  auto* site = new SiteWindow;
  switch (kind) {
    case App::LabSite::APP:
      return site->LoadAppSiteFromFile(path);
    case App::LabSite::JRA:
      return site->LoadJRAsiteFromFile(path);
    case App::LabSite::TwoG:
      return site->Load2GSite(path);
    case App::LabSite::GIL:
      return site->LoadGILsiteFromFile(path);
    case App::LabSite::Text:
      return site->LoadTextSiteFromFile(path);
  }
  // Reached only for a kind outside the enum; the unused window is closed.
  site->close();
  return false;
}

void install(App& app) {
  app.setDocumentOpener([](const QString& path) { return open(path); });
  app.setLabSiteReader(
      [](App::LabSite kind, const QString& path) { return readLabSite(kind, path); });
  // The specimen's plots that its list window opens.
  EQ_Plot_Window::registerWindow();
  Zij_Plot_Window::registerWindow();
}

void setSpecimenOpener(SpecimenOpener opener) {
  specimenOpener() = std::move(opener);
}

void setMeansFileOpener(MeansFileOpener opener) {
  meansFileOpener() = std::move(opener);
}

}  // namespace DocumentOpener
