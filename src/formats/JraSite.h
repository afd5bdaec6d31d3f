#pragma once
// A multi-specimen JRA file opened as a site: every line names its specimen in its first ten
// columns, the lines of one specimen anywhere in the file. The locality comes from the file's
// "info" companion (X.JRAinfo beside X.JRA) where there is one.

#include "core/IoPorts.h"
#include "core/Site.h"

#include <filesystem>
#include <string>

namespace JraSite {

// Fills the site anew from the JRA file: a JRA site whose data file is the file, in its
// folder; one row per specimen, at the place of its first line, named by that line's first ten
// columns right-trimmed (case ignored when lines are matched; a blank name starts no
// specimen), level "0"; the mean bedding of the specimens; the site's name from siteNameOf;
// unchanged. With an info file its line 1 is the locality text, and lines 2, 3 and 4 that begin
// with a number set the latitude, longitude and magnetic declination; without one the latitude
// and longitude are missing (-999). infoRead (when given) tells whether an info file was read.
// False, with the reason naming the file in error, when there is no file or the data or info
// file cannot be read; the site then holds what was read before.
bool LoadJRAsiteFromFile(Site& site, const std::filesystem::path& file, const IoPorts& ports,
                         std::string* error = nullptr, bool* infoRead = nullptr);

// The info companion of a JRA file: the file's whole name followed by "info", beside it.
std::filesystem::path infoFileOf(const std::filesystem::path& file);

// The name of the site a JRA file gives, and so of its site file: "X.JRA" gives "X.SAM"; a
// name without ".JRA" gets ".SAM" appended, so that saving never writes over the data file.
std::string siteNameOf(const std::filesystem::path& file);

}  // namespace JraSite
