#pragma once
// A site's specimens sorted into demagnetisation levels for the locality equal-area plot: every
// specimen of the site list read afresh from the site's files (its own records, shared with no
// window), its measured steps filed level by level.

#include "core/IoPorts.h"
#include "core/LevelFiling.h"

#include <string>

class Site;

namespace SiteLevels {

struct Collection {
  LevelFiling::Levels Steps{LocDemagLevel{}};  // element 0 empty; the levels from 1 on
  long long numSamples = 0;  // the rows of the site list, specimens not read included
};

// Reads every row's specimen with the reader of the site's kind and files its steps under the
// specimen's name (the row's text). CIT, APP, JRA and GIL specimens are read with the site's
// magnetic declination, 2G ones as their files give them. A missing CIT or 2G file or a failed
// read skips the specimen; the readers' own messages go through the ports.
Collection LoadSite(const Site& site, const IoPorts& ports);

}  // namespace SiteLevels
