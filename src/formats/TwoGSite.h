#pragma once
// A folder of 2G binary .DAT files opened as a site: every .DAT file of the folder is one
// specimen, the site is named after the common start of their names, and the header of one
// file gives the site's magnetic declination.

#include "core/IoPorts.h"
#include "core/Site.h"

#include <filesystem>
#include <string>
#include <vector>

namespace TwoGSite {

// The names of the folder's items, other than folders, that end in "DAT" (case ignored), in
// name order (case ignored, then byte order). Empty when the folder cannot be listed.
std::vector<std::string> datFilesOf(const std::filesystem::path& folder);

// The common start of the names, taken in turn: the first name without its last four
// characters, then cut back, for each name that does not begin with it, to the longest start
// of at least four characters they share, or to its first three characters when they share
// none that long (a start of four characters or fewer loses one character for each such name,
// and an empty start is taken afresh from the next name).
std::string namePrefix(const std::vector<std::string>& names);

// The magnetic declination in the header of a 2G binary file. The walk through the header
// stops at the end of the file: a field beyond it reads 0. False, with the reason naming the
// file in error, when the file cannot be opened or read.
bool declinationOf(const std::filesystem::path& file, double& magdec, std::string& error);

// Fills the site anew from the folder of the file: a 2G site of that folder (its specimen
// files are the folder's; it has no data file of its own), one row per .DAT file in name order
// (the file's whole name, level "0"), named after the names' common start followed by ".SAM",
// the declination from the file's header (from the first listed .DAT file when the file's name
// does not end in "DAT", 0 when there is none), latitude and longitude missing (-999), the
// mean bedding of the specimens, and marked changed. False, with the reason naming the file in
// error, when there is no file, the folder cannot be listed or the header cannot be read; the
// site then holds what was read before (its rows and name).
bool Load2GSite(Site& site, const std::filesystem::path& file, const IoPorts& ports,
                std::string* error = nullptr);

// The name of the site Load2GSite gives for the file: the common start of the folder's .DAT
// file names followed by ".SAM".
std::string siteNameOf(const std::filesystem::path& file);

}  // namespace TwoGSite
