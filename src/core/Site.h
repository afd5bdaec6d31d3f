#pragma once
// One site (locality): its kind of laboratory data, the locality text and coordinates, the
// site's magnetic declination and mean bedding, and its specimens with their stratigraphic
// levels, in the order the site list shows them. Where the data lie: the site's folder, the
// laboratory file of a multi-specimen site and the .SAM file the site was read from.
// The locality name, latitude, longitude and declination are the SiteValues that a specimen's
// export takes.

#include "core/SiteValues.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Site : public SiteValues {
 public:
  // Site type codes, as the .SAM file's tag names them.
  static constexpr long long kCIT = 0;  // one CIT specimen file per specimen
  static constexpr long long kAPP = 1;  // one APP file for the site
  static constexpr long long kJRA = 2;  // one multi-specimen JRA file for the site
  static constexpr long long k2G = 4;   // one 2G binary file per specimen
  static constexpr long long kGIL = 5;  // one GIL file for the site
  // The marker of a missing mean bedding, latitude or longitude.
  static constexpr double kMissing = -999.0;

  // One specimen of the site list: its name (for 2G sites the name of its data file), its
  // stratigraphic level as text, and whether its file was missing when the site was read
  // (shown in italics).
  struct Row {
    std::string name;
    std::string level;
    bool missing = false;
  };

  long long siteType = kCIT;
  std::string SiteInfo;       // the locality text of the site file's locality line
  double MeanStr = kMissing;  // mean bedding strike and dip, degrees
  double MeanDip = kMissing;
  std::vector<Row> rows;             // in the order shown
  long long numSamples = 0;          // the number of rows the site's reader listed
  std::filesystem::path siteFolder;  // where specimen, fit and preferences files are looked for
  std::filesystem::path siteFile;    // an APP, JRA or GIL site's data file; else the .SAM
  std::filesystem::path SAMFile;     // the .SAM file read or last written; empty when none
  bool isChanged = false;            // differs from its .SAM file

  // True when the site holds one data file per specimen (CIT and 2G sites).
  bool oneFilePerSpecimen() const { return siteType == kCIT || siteType == k2G; }
  bool hasMeanBedding() const { return MeanStr != kMissing && MeanDip != kMissing; }

  // The item of the site's folder that a specimen name names; empty when the name names no
  // item of the folder (empty, "." or "..", or holding a path separator or a NUL), so that a
  // name taken from a file never reaches outside the site's folder.
  std::filesystem::path itemOf(std::string_view name) const;

  // The stratigraphic level of the first row named so (case ignored, trailing blanks ignored),
  // its level text read as a number; 0 when no row has the name. On a 2G site a name without
  // ".DAT" is looked up with it, since the list holds the names of the .DAT files.
  double StratLevelOf(std::string_view name) const;

  // The levels of the rows by name, taken once from the list as it stands: of() answers what
  // StratLevelOf answers for that list, without going through the rows, for a reader that asks
  // for the level of every one of many specimens.
  class LevelIndex {
   public:
    explicit LevelIndex(const Site& site);
    double of(std::string_view name) const;

   private:
    long long siteType_;
    std::unordered_map<std::string, double> levels_;  // by lookupKey, the first row's level
  };

  // The specimen after (forward) or before the named one in the list's order, wrapping around
  // at its ends; a name in no row counts as standing in the first row. NextSampleID gives the
  // name, for every kind of site; "" for an empty list.
  std::string NextSampleID(std::string_view current, bool forward) const;
  // For CIT and 2G sites, the file of the next (or previous) row whose file exists and is not a
  // folder, after at most one pass over the list (the current specimen's own file when no other
  // exists); empty for other kinds of site, an empty list, or when no listed file exists.
  std::filesystem::path nextSampleFile(const std::filesystem::path& current, bool forward) const;

  // The texts of the latitude, longitude and declination fields: plain numbers for editing,
  // otherwise with hemisphere letters and degree signs (UTF-8).
  struct CoordinateTexts {
    std::string latitude;
    std::string longitude;
    std::string magdec;
  };
  CoordinateTexts coordinateTexts(bool editing) const;

 private:
  // The index of the first row named so (case ignored), or 0 when none is.
  long long positionOf(std::string_view name) const;
};
