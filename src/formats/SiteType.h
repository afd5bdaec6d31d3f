#pragma once
// Which kind of site data a folder holds, told from the names of its items and, where the
// folder has exactly one site file, from that file's first line.

#include <filesystem>

namespace SiteType {

// The answer for a folder whose kind of data cannot be told.
constexpr long long kNotDeterminable = -999;

// The site type code (Site::kCIT, kAPP, kJRA, k2G) of the folder the item is, or of the folder
// that holds it. A lone .SAM file decides by its first non-empty line (a tag, or a locality of
// four or more characters for a CIT site); a .SAM file that cannot be read decides nothing.
// Then a file item's own extension (.APP, .DAT, .JRA) decides, then the counts of those items
// when only one kind is present. GIL data are never recognised. Reads at most the first few
// characters of one file.
long long siteType(const std::filesystem::path& item);

}  // namespace SiteType
