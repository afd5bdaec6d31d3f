#pragma once
// The site file (.SAM): a type tag (older files have none), the locality line, a fixed-column
// line of latitude, longitude, magnetic declination and mean bedding, then one line per
// specimen with its name and stratigraphic level.

#include "core/IoPorts.h"
#include "core/Site.h"

#include <filesystem>
#include <string>
#include <vector>

namespace SamFile {

// Reads the site file into the site: the kind of site and where its specimens' data lie, the
// locality, coordinates and mean bedding, and one row per specimen line: on a CIT or 2G site
// the name ends at the line's first blank, on an APP, JRA or GIL site (whose names may hold
// blanks) it is the whole name field the writer wrote. A level missing from a specimen's line
// is taken from the specimen's own text file where there is one (not from binary 2G files),
// which marks the site changed; a missing mean bedding is computed from the specimens, which
// the user is told. False, with the reason in error and the site unchanged, when there is no
// file or it cannot be read.
bool LoadSiteFromFile(Site& site, const std::filesystem::path& file, const IoPorts& ports,
                      std::string* error = nullptr);

// Writes the site file into the site's folder: over its .SAM file when that still exists,
// otherwise under the site's LocalityName. An existing file of that name is kept as the file's
// "-old" file (an older one is deleted), and the new content takes the name only once it has
// been written whole. Never writes over an APP, JRA or GIL site's data file, nor moves a folder
// of the file's name aside. On success the site's SAMFile is the file written and the site is
// unchanged; on failure false with the message for the user in error, and the site and its
// files as they were.
bool WriteSAM(Site& site, const IoPorts& ports, std::string& error);

// The lines WriteSAM writes.
std::vector<std::string> lines(const Site& site);

// The tag of the first line for a site type code ("CIT", "APP", "JRA", "2G", "GIL").
std::string typeTag(long long siteType);

}  // namespace SamFile
