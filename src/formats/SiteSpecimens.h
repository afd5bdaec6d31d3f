#pragma once
// The specimens of a site read with the reader of the site's kind, and the site's mean bedding
// formed from their beddings.

#include "core/IoPorts.h"

#include <memory>
#include <string>
#include <string_view>

class Sample;
class Site;

namespace SiteSpecimens {

// Reads the named specimen into the sample: CIT and 2G specimens from the file of that name in
// the site's folder, APP, JRA and GIL specimens out of the site's laboratory file. False when
// the reader fails (its messages go through the ports; error is set when a file exists but
// cannot be read); what the reader left in the sample stays there.
bool read(const Site& site, const std::string& name, Sample& sample, const IoPorts& ports,
          std::string* error = nullptr);

// True when the named specimen's data can be looked for: on CIT and 2G sites the item of that
// name in the site's folder exists and is no folder; on the other kinds always (their reader
// looks for the name in the site's file).
bool hasData(const Site& site, const std::string& name);

// Gives a specimen read with the reader of the kind of site the level of its row in the site's
// list, when specimens of that kind take it from there: 2G, JRA and GIL files give none that
// their readers take; CIT and APP specimens keep their files' own. The name is the row's (on a
// 2G site the name of the specimen's file). The specimen's window and the site's export both
// take the level here, so that the two never differ.
void takeListLevel(const Site& site, long long siteType, std::string_view name, Sample& sample);

// A specimen of the site read afresh without a window, for the site's export, as its window
// reads it: CIT, APP, JRA and GIL specimens with the site's magnetic declination, 2G ones with
// their file's own; 2G, JRA and GIL specimens with the level of their row in the site list.
// Null without a message when a CIT or 2G file is missing or a folder; null when the reader
// fails (its own messages go through the ports; error, when given, is set as the reader sets
// it: why a file that is there cannot be read) and for every other kind of site.
std::unique_ptr<Sample> LoadSampleFromFile(const Site& site, const std::string& name,
                                           const IoPorts& ports, std::string* error = nullptr);

// Sets the site's mean bedding from the beddings of the specimens of its first count rows,
// each as its reader leaves it (a specimen that cannot be read counts as a flat bed), and marks
// the site changed. With no row to read (count 0 or less), or poles that cancel, the mean bedding
// is missing (-999 for both) and the site's changed state stays as it was.
void meanstrikedip(Site& site, long long count, const IoPorts& ports);

}  // namespace SiteSpecimens
