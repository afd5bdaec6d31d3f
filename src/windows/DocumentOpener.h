#pragma once
// The one entry of documents (App::OpenAFile, the command line, the desktop's open-document
// event): what a file is, and the window that shows it. A name ending in ".SAM" (case
// ignored) is a site file; any other file is not opened. Also the windows' side of the
// application's openers of laboratory files (App::OpenAppFile and the others).

#include "app/App.h"

#include <QString>

namespace DocumentOpener {

// How a site window that is open already is treated: brought forward (Plain), or left as it
// is, hidden or not, when the site is opened for one of its specimens or one of its steps.
enum class OpenMode { Plain, Specimen, Step };

// Opens the document of the file; true when it is open at the end.
bool open(const QString& path);

// Opens the site of a site file: the open site window of that name (whatever its folder), or
// a new window that reads the file. Then, given a specimen name, that specimen's window. True
// when the site (and the specimen) are open at the end.
bool openSite(const QString& siteFile, const QString& specimenName = {},
              OpenMode mode = OpenMode::Plain);

// Makes a new site window and reads the laboratory file into it with the kind's reader; the
// reader's result. What the application's openers of laboratory files call when no open site
// window shows the file's site.
bool readLabSite(App::LabSite kind, const QString& path);

// Makes open() the application's document opener and readLabSite() its reader of laboratory
// files opened as a site, and registers the windows that a specimen's list window opens.
void install(App& app);

}  // namespace DocumentOpener
