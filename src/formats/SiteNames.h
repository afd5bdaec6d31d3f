#pragma once
// The names a site takes from its laboratory files: the site file named after a data file, and
// the fit file named after the site. Letters are compared without regard to case.

#include <string>
#include <string_view>

namespace SiteNames {

// True when the name ends in the text, case ignored.
bool endsWithText(std::string_view name, std::string_view end);

// The name with the first occurrence of extension (case ignored) replaced by replacement; a
// name without it gets replacement appended, so that the new name never is the name itself.
std::string replaceExtension(std::string_view name, std::string_view extension,
                             std::string_view replacement);

// The site file (.SAM) named after a laboratory data file: "X.APP" gives "X.SAM" for the
// extension ".APP"; a name without the extension gets ".SAM" appended, so that saving the site
// never writes over its data file.
std::string siteFileNameOf(std::string_view dataFileName, std::string_view extension);

// The fit file (.LSQ) of a site: its name with ".SAM" replaced by ".LSQ", or ".LSQ" appended
// when the name has no ".SAM", so that the fit file is never the site's own file.
std::string fitFileName(std::string_view siteName);

}  // namespace SiteNames
