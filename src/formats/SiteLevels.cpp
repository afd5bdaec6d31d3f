#include "formats/SiteLevels.h"

#include "core/Sample.h"
#include "core/Site.h"
#include "formats/SiteSpecimens.h"

namespace SiteLevels {

Collection LoadSite(const Site& site, const IoPorts& ports) {
  Collection c;
  c.numSamples = static_cast<long long>(site.rows.size());
  switch (site.siteType) {
    case Site::kCIT:
    case Site::kAPP:
    case Site::kJRA:
    case Site::k2G:
    case Site::kGIL:
      break;
    default:
      return c;
  }
  for (const Site::Row& row : site.rows) {
    // The CIT reader itself passes silently over a missing file or a folder: looking first
    // would only cost two more look-ups of the path.
    if (site.siteType != Site::kCIT && !SiteSpecimens::hasData(site, row.name)) continue;
    Sample specimen;
    if (site.siteType != Site::k2G) specimen.magdec = site.magdec;
    if (!SiteSpecimens::read(site, row.name, specimen, ports)) continue;
    LevelFiling::fileSpecimen(c.Steps, specimen, row.name);
  }
  return c;
}

}  // namespace SiteLevels
