/*
 * Opens a GIL file as a site through the shared site reader, which is given readSpecimens to fill
 * the rows from the open stream. The first line supplies the site's coordinates and the first row;
 * every later line exactly kHeaderLength long adds a row, and step lines of any other length are
 * passed over.
 */
#include "formats/GilSite.h"

#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/TextInputStream.h"
#include "formats/LabFileText.h"
#include "formats/LabSiteFile.h"
#include "formats/SiteNames.h"

namespace fs = std::filesystem;

namespace GilSite {

namespace {

using FixedColumns::mid;

constexpr const char* kKind = "GIL file";
constexpr std::size_t kNameWidth = 22;

Site::Row rowOf(const std::string& line) {
  // A line of 22 characters or fewer is taken whole as the name; on a 120-character header the
  // name is columns 99-120.
  const std::string name = line.size() <= kNameWidth ? line : line.substr(line.size() - kNameWidth);
  return {LabFileText::trimRight(name), mid(line, 83, 6), false};
}

void readCoordinates(Site& site, const std::string& first) {
  site.latitude = NumberText::val(mid(first, 30, 6));
  site.longitude = NumberText::val(mid(first, 37, 7));
  site.magdec = NumberText::val(mid(first, 46, 4));
}

void readSpecimens(Site& site, TextInputStream& in) {
  // The first line is taken as a header whatever its length, so the site always starts with one
  // row and numSamples 1.
  const std::string first = in.readLine();
  readCoordinates(site, first);
  site.rows.push_back(rowOf(first));
  site.numSamples = 1;
  while (!in.atEnd()) {
    const std::string line = in.readLine();
    // Step lines, and empty lines, are skipped because they are never exactly 120 long.
    if (line.size() != kHeaderLength) continue;
    site.rows.push_back(rowOf(line));
    ++site.numSamples;
  }
}

}  // namespace

std::string siteNameOf(const fs::path& file) {
  return SiteNames::siteFileNameOf(file.filename().string(), ".GIL");
}

bool LoadGILsiteFromFile(Site& site, const fs::path& file, const IoPorts& ports,
                         std::string* error) {
  if (!LabSiteFile::read(site, Site::kGIL, kKind, file, siteNameOf(file), ports, error,
                         readSpecimens))
    return false;
  // A GIL site opens unchanged, whatever its mean bedding.
  site.isChanged = false;
  return true;
}

}  // namespace GilSite
