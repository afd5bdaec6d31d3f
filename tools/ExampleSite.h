#pragma once
// The example site that ships with Vellacor: six thermally demagnetised specimens of a tilted
// bed, each carrying a present-day overprint and an older reversed component, with measurement
// noise from a fixed seed, stratigraphic levels, bedding and the site's mean bedding. It is
// written through the program's own writers, so the files are what the program itself writes.

#include "core/IoPorts.h"

#include <filesystem>
#include <string>

namespace ExampleSite {

// The name of the example's .SAM file.
inline constexpr const char* kSiteFileName = "redbeds.SAM";

// Writes the site file and the specimen files into the folder, which is created when missing
// and must hold none of the site's files yet (so that no earlier version is kept beside them).
// False with the reason in error.
bool write(const std::filesystem::path& folder, const IoPorts& ports, std::string& error);

}  // namespace ExampleSite
