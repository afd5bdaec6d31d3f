#pragma once
// File > "Export..." of the site window and of the sample list window: the shared export
// dialog asks for the fields, the delimiter and the file, and DelimitedExport writes them. A
// site's export writes every specimen of its list, read afresh from the site's files, and first
// moves an earlier file of the chosen name to the trash; a specimen's export writes the window's
// one specimen and replaces an earlier file. A file that cannot be written is reported in a
// message box, and so, in one message after the site's file is written, is every specimen whose
// data are there but could not be read.

#include <filesystem>

class QWidget;
class Sample;
class Site;
struct SiteValues;

namespace SpecimenDataExport {

// The site window's command, the dialog shown over that window, its save dialog starting in the
// site's folder. True when the file was written and closed; false when the dialog was
// cancelled or the file could not be written.
bool exportSite(const Site& site, QWidget* over);

// The sample list window's command for its specimen, with the locality values of the
// specimen's site, the dialog shown over that window, its save dialog starting in the folder
// given: the specimen's own. Results as for exportSite.
bool exportSpecimen(const Sample& sample, const SiteValues& site, QWidget* over,
                    const std::filesystem::path& folder);

}  // namespace SpecimenDataExport
