/*
 * Builds related file names by replacing the first case-insensitive occurrence of one extension
 * with another, or appending the new one when there is none.
 */
#include "formats/SiteNames.h"

#include "core/TextCompare.h"

namespace SiteNames {

bool endsWithText(std::string_view name, std::string_view end) {
  return name.size() >= end.size() &&
         Utilities::sameText(name.substr(name.size() - end.size()), end);
}

std::string replaceExtension(std::string_view name, std::string_view extension,
                             std::string_view replacement) {
  if (!extension.empty()) {
    // Scans every start position, so "A.SAM.SAM" changes only its first ".SAM".
    for (std::size_t k = 0; k + extension.size() <= name.size(); ++k) {
      if (Utilities::sameText(name.substr(k, extension.size()), extension)) {
        return std::string(name.substr(0, k)) + std::string(replacement) +
               std::string(name.substr(k + extension.size()));
      }
    }
  }
  // An empty extension never matches and so appends: "X" with ".LSQ" gives "X.LSQ".
  return std::string(name) + std::string(replacement);
}

std::string siteFileNameOf(std::string_view dataFileName, std::string_view extension) {
  return replaceExtension(dataFileName, extension, ".SAM");
}

std::string fitFileName(std::string_view siteName) {
  return replaceExtension(siteName, ".SAM", ".LSQ");
}

}  // namespace SiteNames
