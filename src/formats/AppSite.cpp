#include "formats/AppSite.h"

#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "formats/LabSiteFile.h"
#include "formats/SiteNames.h"

namespace fs = std::filesystem;

namespace AppSite {

namespace {

using FixedColumns::mid;

constexpr const char* kKind = "APP file";

// The specimen key: the name columns of every line of a specimen.
std::string keyOf(const std::string& line) {
  return mid(line, 1, 13);
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The name as the APP specimen reader matches it: without trailing blanks or tabs.
std::string nameOf(std::string_view key) {
  const std::size_t end = key.find_last_not_of(" \t");
  return end == std::string_view::npos ? std::string() : std::string(key.substr(0, end + 1));
}

void readLocality(Site& site, const std::string& first) {
  site.SiteInfo = mid(first, 6, 12);
  site.latitude = NumberText::val(mid(first, 18, 5));
  site.longitude = NumberText::val(mid(first, 23, 6));
  site.magdec = NumberText::val(mid(first, 30, 5));
}

// One row per run of consecutive lines with the same key; a key that comes back after another
// specimen's lines starts a further row. A line with a blank key belongs to no specimen, as the
// specimen reader has it, and is passed over.
void readSpecimens(Site& site, TextInputStream& in) {
  std::string line = Utilities::InputTextDataLine(&in);
  while (!line.empty()) {
    const std::string key = keyOf(line);
    if (isBlank(key)) {
      line = Utilities::InputTextDataLine(&in);
      continue;
    }
    // The level field the specimen reader converts, so that the list shows it whole.
    site.rows.push_back({nameOf(key), mid(line, 15, 7), false});
    ++site.numSamples;
    do {
      line = Utilities::InputTextDataLine(&in);
    } while (!line.empty() && (isBlank(keyOf(line)) || Utilities::sameText(keyOf(line), key)));
  }
}

}  // namespace

std::string siteNameOf(const fs::path& file) {
  return SiteNames::siteFileNameOf(file.filename().string(), ".APP");
}

bool LoadAppSiteFromFile(Site& site, const fs::path& file, const IoPorts& ports,
                         std::string* error) {
  return LabSiteFile::read(site, Site::kAPP, kKind, file, siteNameOf(file), ports, error,
                           [](Site& s, TextInputStream& in) {
                             readLocality(s, Utilities::InputTextDataLine(&in));
                             readSpecimens(s, in);
                           });
}

}  // namespace AppSite
