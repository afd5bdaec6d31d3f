/*
 * Gives every laboratory-file site reader the same frame around its format's line reading. The
 * site is reset, the file is checked for refusal, the lines are read, and the mean bedding is
 * computed. Any exception from opening or reading becomes a message in error and a false return.
 */
#include "formats/LabSiteFile.h"

#include "core/TextInputStream.h"
#include "formats/SiteReadProblem.h"
#include "formats/SiteSpecimens.h"

#include <exception>

namespace LabSiteFile {

bool read(Site& site, long long type, std::string_view kind, const std::filesystem::path& file,
          const std::string& name, const IoPorts& ports, std::string* error,
          const LineReader& readLines) {
  if (error) error->clear();
  site = Site{};
  site.siteType = type;
  site.numSamples = 0;
  if (std::string refused = SiteReadProblem::refusal(kind, file); !refused.empty()) {
    if (error) *error = refused;
    return false;
  }

  try {
    TextInputStream in = TextInputStream::openFile(file);
    site.siteFolder = file.parent_path();
    site.MeanStr = Site::kMissing;
    site.MeanDip = Site::kMissing;
    readLines(site, in);
  } catch (const std::exception& e) {
    if (error) *error = SiteReadProblem::message(kind, file, SiteReadProblem::reasonOf(e));
    return false;
  }

  site.siteFile = file;
  // Runs only after a read that did not throw, using the specimen count that readLines left in
  // numSamples.
  SiteSpecimens::meanstrikedip(site, site.numSamples, ports);
  site.LocalityName = name;
  return true;
}

}  // namespace LabSiteFile
