#include "windows/DocumentOpener.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "windows/site/SiteWindow.h"
#include "windows/specimen/EQ_Plot_Window.h"
#include "windows/specimen/Zij_Plot_Window.h"

#include <QFileInfo>
#include <QPointer>

#include <new>

namespace DocumentOpener {

namespace {

// The name's last characters, whatever they are (no dot needed), upper-cased, are the end.
bool endsWith(const QString& name, const QString& end) {
  return name.right(end.size()).toUpper() == end;
}

}  // namespace

bool open(const QString& path) {
  if (path.isEmpty()) return false;
  const QString name = QFileInfo(path).fileName();
  if (endsWith(name, ".SAM")) return openSite(path, {}, OpenMode::Plain);
  return false;
}

bool openSite(const QString& siteFile, const QString& specimenName, OpenMode mode) {
  App* app = App::instance();
  const QString name = QFileInfo(siteFile).fileName();
  QPointer<VellWindow> window = app ? app->FindSiteWindow(name) : nullptr;
  bool result = false;
  if (window) {
    if (mode == OpenMode::Plain) {
      window->show();
      window->raise();
      window->activateWindow();
    }
    result = true;
  } else {
    SiteWindow* site = nullptr;
    try {
      site = new SiteWindow;
    } catch (const std::bad_alloc&) {
      thePrompter().message("Couldn't create new site window--too many windows or memory low");
      return false;
    }
    window = site;
    result = site->LoadSiteFromFile(siteFile);
  }
  if (result && !specimenName.isEmpty()) {
    auto* site = qobject_cast<SiteWindow*>(window.data());
    result = site && site->OpenSampleWindow(specimenName) != nullptr;
  }
  return result;
}

bool readLabSite(App::LabSite kind, const QString& path) {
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
  }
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

}  // namespace DocumentOpener
