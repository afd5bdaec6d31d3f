#pragma once
// A GIL file opened as a site: each specimen's header line is exactly 120 characters long and
// names the specimen in its last 22; the first line, whatever its length, also gives the site's
// latitude, longitude and magnetic declination.

#include "core/IoPorts.h"
#include "core/Site.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace GilSite {

// The length of a specimen's header line, without its line end.
constexpr std::size_t kHeaderLength = 120;

// Fills the site anew from the GIL file: a GIL site whose data file is the file, in its
// folder; latitude, longitude and declination from columns 30-35, 37-43 and 46-49 of the first
// line; one row for the first line and for every later line of exactly 120 characters, named
// by the line's last 22 characters without trailing blanks, with the six level columns 83-88
// as they stand; the mean bedding of the specimens; the site's name from siteNameOf;
// unchanged. Empty lines count as lines. False, with the reason naming the file in error, when
// there is no file or it cannot be read; the site then holds what was read before.
bool LoadGILsiteFromFile(Site& site, const std::filesystem::path& file, const IoPorts& ports,
                         std::string* error = nullptr);

// The name of the site a GIL file gives, and so of its site file: "X.GIL" gives "X.SAM"; a
// name without ".GIL" gets ".SAM" appended, so that saving never writes over the GIL file.
std::string siteNameOf(const std::filesystem::path& file);

}  // namespace GilSite
