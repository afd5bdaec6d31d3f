#include "formats/GilSite.h"

#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/TextInputStream.h"
#include "formats/LabFileText.h"
#include "formats/SiteNames.h"
#include "formats/SiteReadProblem.h"
#include "formats/SiteSpecimens.h"

#include <exception>
#include <system_error>

namespace fs = std::filesystem;

namespace GilSite {

namespace {

using FixedColumns::mid;

constexpr const char* kKind = "GIL file";
constexpr std::size_t kNameWidth = 22;

Site::Row rowOf(const std::string& line) {
  const std::string name = line.size() <= kNameWidth ? line : line.substr(line.size() - kNameWidth);
  return {LabFileText::trimRight(name), mid(line, 83, 6), false};
}

void readCoordinates(Site& site, const std::string& first) {
  site.latitude = NumberText::val(mid(first, 30, 6));
  site.longitude = NumberText::val(mid(first, 37, 7));
  site.magdec = NumberText::val(mid(first, 46, 4));
}

void readSpecimens(Site& site, TextInputStream& in) {
  const std::string first = in.readLine();
  readCoordinates(site, first);
  site.rows.push_back(rowOf(first));
  site.numSamples = 1;
  while (!in.atEnd()) {
    const std::string line = in.readLine();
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
  if (error) error->clear();
  site = Site{};
  site.siteType = Site::kGIL;
  site.numSamples = 0;
  if (std::string refused = SiteReadProblem::refusal(kKind, file); !refused.empty()) {
    if (error) *error = refused;
    return false;
  }

  try {
    TextInputStream in = TextInputStream::openFile(file);
    site.siteFolder = file.parent_path();
    site.MeanStr = Site::kMissing;
    site.MeanDip = Site::kMissing;
    readSpecimens(site, in);
  } catch (const std::exception& e) {
    if (error) *error = SiteReadProblem::message(kKind, file, SiteReadProblem::reasonOf(e));
    return false;
  }

  site.siteFile = file;
  SiteSpecimens::meanstrikedip(site, site.numSamples, ports);
  site.LocalityName = siteNameOf(file);
  site.isChanged = false;
  return true;
}

}  // namespace GilSite
