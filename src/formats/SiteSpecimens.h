#pragma once
// The specimens of a site read with the reader of the site's kind, and the site's mean bedding
// formed from their beddings.

#include "core/IoPorts.h"

#include <string>

class Sample;
class Site;

namespace SiteSpecimens {

// Reads the named specimen into the sample: CIT and 2G specimens from the file of that name in
// the site's folder, APP, JRA and GIL specimens out of the site's laboratory file. False when
// the reader fails (its messages go through the ports; error is set when a file exists but
// cannot be read); what the reader left in the sample stays there.
bool read(const Site& site, const std::string& name, Sample& sample, const IoPorts& ports,
          std::string* error = nullptr);

// Sets the site's mean bedding from the beddings of the specimens of its first count rows,
// each as its reader leaves it (a specimen that cannot be read counts as a flat bed), and marks
// the site changed. With no row to read (count 0 or less), or poles that cancel, the mean bedding
// is missing (-999 for both) and the site's changed state stays as it was.
void meanstrikedip(Site& site, long long count, const IoPorts& ports);

}  // namespace SiteSpecimens
