#pragma once
// The one entry of documents (App::OpenAFile: File > Open, the command line, the desktop's
// open-document event): what a file is (OpenDecision, asking the user where its name does
// not tell) and the window that shows it. Also the windows' side of the application's openers
// of files read as a site (App::OpenAppFile and the others).

#include "app/App.h"
#include "formats/OpenDecision.h"

#include <QString>

#include <functional>

class SiteWindow;
class VellWindow;

namespace DocumentOpener {

using OpenMode = OpenDecision::Mode;

// Opens the document of the file; true when it is open at the end. A reader's failure is told
// by the reader; anything a reader throws becomes "Cannot read " + the file's name + ": " + the
// reason, and false.
bool open(const QString& path);

// Opens the site of a site file: the open site window of that file (the same file, links
// resolved), or a new window that reads the file. Then, given a specimen name, that specimen's
// window. True when the site (and the specimen) are open at the end.
bool openSite(const QString& siteFile, const QString& specimenName = {},
              OpenMode mode = OpenMode::Plain);

// Makes a new site window and reads the file into it with the kind's reader; the reader's
// result. What the application's openers call when no open site window shows the file's site.
bool readLabSite(App::LabSite kind, const QString& path);

// Makes open() the application's document opener and readLabSite() its reader of files
// opened as a site, and registers the windows that a specimen's list window opens.
void install(App& app);

// What opening a file as a specimen asks of its site window: the window of the named
// specimen, or nullptr. SiteWindow::OpenSampleWindow unless another is set; an empty one
// restores it.
using SpecimenOpener = std::function<VellWindow*(SiteWindow& site, const QString& name)>;
void setSpecimenOpener(SpecimenOpener opener);

// Opens a means file in a new means list; true when it is open. "Means File" is offered in the
// open-as dialog only while one is set.
using MeansFileOpener = std::function<bool(const QString& path)>;
void setMeansFileOpener(MeansFileOpener opener);

}  // namespace DocumentOpener
