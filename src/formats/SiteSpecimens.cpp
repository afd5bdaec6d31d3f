/*
 * Reads a site's specimens with the reader for the site's kind and builds on that read. hasData
 * checks that a specimen file exists before a CIT or 2G read. LoadSampleFromFile puts the site's
 * declination into the sample before reading and the list level after it. meanstrikedip gathers
 * the beddings of the leading rows and averages them. Only meanstrikedip changes the site, writing
 * its mean bedding and changed flag.
 */
#include "formats/SiteSpecimens.h"

#include "core/MeanBedding.h"
#include "core/Sample.h"
#include "core/Site.h"
#include "formats/AppFile.h"
#include "formats/CitFile.h"
#include "formats/GilFile.h"
#include "formats/JraFile.h"
#include "formats/TwoGBinaryFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace SiteSpecimens {

bool read(const Site& site, const std::string& name, Sample& sample, const IoPorts& ports,
          std::string* error) {
  switch (site.siteType) {
    case Site::kAPP:
      return AppFile::loadAPP(sample, site.siteFile, name, ports, error);
    case Site::kJRA:
      return JraFile::loadMultiJRA(sample, site.siteFile, name, ports, error);
    case Site::kGIL:
      return GilFile::loadGIL(sample, site.siteFile, name, ports, error);
    case Site::k2G:
      // 2G and CIT specimens each have a file of their own, found through itemOf; the other kinds
      // pass the site's one file and let the reader search it for the name.
      return TwoGBinaryFile::load2Gbinary(sample, site.itemOf(name), ports, error);
    default:
      // Every other code, CIT included, goes to the CIT reader.
      return CitFile::load(sample, site.itemOf(name), ports, error);
  }
}

bool hasData(const Site& site, const std::string& name) {
  // Kinds kept in a single laboratory file have nothing to check here, so the reader decides.
  if (!site.oneFilePerSpecimen()) return true;
  const std::filesystem::path item = site.itemOf(name);
  std::error_code ec;
  // The error_code overloads turn a failed check into false instead of an exception; an empty item
  // is rejected first.
  return !item.empty() && std::filesystem::exists(item, ec) &&
         !std::filesystem::is_directory(item, ec);
}

void takeListLevel(const Site& site, long long siteType, std::string_view name, Sample& sample) {
  if (siteType == Site::k2G || siteType == Site::kJRA || siteType == Site::kGIL)
    sample.stratLevel = static_cast<float>(site.StratLevelOf(name));
}

std::unique_ptr<Sample> LoadSampleFromFile(const Site& site, const std::string& name,
                                           const IoPorts& ports, std::string* error) {
  if (error) error->clear();
  switch (site.siteType) {
    case Site::kCIT:
    case Site::kAPP:
    case Site::kJRA:
    case Site::k2G:
    case Site::kGIL:
      break;
    default:
      return nullptr;
  }
  // A missing file returns null with error still empty from the clear above.
  if (!hasData(site, name)) return nullptr;
  auto sample = std::make_unique<Sample>();
  // Read as the specimen's window reads it, so that the export gives the directions the
  // window shows; a 2G file carries its own declination.
  if (site.siteType != Site::k2G) sample->magdec = site.magdec;
  // On failure the error holds whatever the reader set.
  if (!read(site, name, *sample, ports, error)) return nullptr;
  takeListLevel(site, site.siteType, name, *sample);
  return sample;
}

void meanstrikedip(Site& site, long long count, const IoPorts& ports) {
  // The count is clamped to the number of rows; zero or a negative count leaves beds empty.
  const long long n = std::min<long long>(count, static_cast<long long>(site.rows.size()));
  std::vector<Bedding> beds;
  for (long long k = 0; k < n; ++k) {
    Sample sample;
    // Whatever bedding the record holds afterwards counts, read or not.
    read(site, site.rows[static_cast<std::size_t>(k)].name, sample, ports);
    beds.push_back({sample.bedStr, sample.bedDip});
  }
  const std::optional<Bedding> mean = meanBedding(beds);
  // When there is no mean, isChanged is left untouched.
  if (!mean) {
    site.MeanStr = Site::kMissing;
    site.MeanDip = Site::kMissing;
    return;
  }
  site.MeanStr = mean->strike;
  site.MeanDip = mean->dip;
  site.isChanged = true;
}

}  // namespace SiteSpecimens
