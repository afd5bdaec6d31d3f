#pragma once
// An APP file opened as a site: its first line gives the locality and the site's coordinates,
// each run of lines with the same name columns one specimen with its level.

#include "core/IoPorts.h"
#include "core/Site.h"

#include <filesystem>
#include <string>

namespace AppSite {

// Fills the site anew from the APP file: an APP site whose data file is the file, in its
// folder; locality text (columns 6-17 of the first line, untrimmed), latitude, longitude and
// magnetic declination from the first line; one row per specimen (name right-trimmed, the
// seven level columns 15-21 as they stand); the mean bedding of the specimens, which marks
// the site changed when there is one; the site's name from siteNameOf. Lines whose name
// columns are blank belong to no specimen. False, with the reason naming the file in error,
// when there is no file or it cannot be read; the site then holds what was read before.
bool LoadAppSiteFromFile(Site& site, const std::filesystem::path& file, const IoPorts& ports,
                         std::string* error = nullptr);

// The name of the site an APP file gives, and so of its site file: "X.APP" gives "X.SAM"; a
// name without ".APP" gets ".SAM" appended, so that saving never writes over the data file.
std::string siteNameOf(const std::filesystem::path& file);

}  // namespace AppSite
