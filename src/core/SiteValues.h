#pragma once
// What the export of a specimen needs of its site: the locality as the site file gives it and
// the site's magnetic declination.

#include <string>

struct SiteValues {
  std::string LocalityName;
  double latitude = 0.0;   // degrees
  double longitude = 0.0;  // degrees
  double magdec = 0.0;     // the site's magnetic declination, degrees
};
