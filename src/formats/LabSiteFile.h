#pragma once
// A laboratory data file of many specimens (APP, GIL) opened as a site: what every such reader
// does round the lines its format reads.

#include "core/IoPorts.h"
#include "core/Site.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class TextInputStream;

namespace LabSiteFile {

// Reads the format's lines of the opened file into the site: its locality and coordinates where
// the file gives them, and one row per specimen, counted in numSamples. Throws when the file
// cannot be read.
using LineReader = std::function<void(Site& site, TextInputStream& in)>;

// Fills the site anew from the file: a site of the type whose folder is the file's, the lines
// read by readLines, then the site's data file, the mean bedding of its specimens (which marks
// the site changed when there is one) and the name. False, with the reason naming the kind of
// file and the file in error, when there is no file or it cannot be read.
bool read(Site& site, long long type, std::string_view kind, const std::filesystem::path& file,
          const std::string& name, const IoPorts& ports, std::string* error,
          const LineReader& readLines);

}  // namespace LabSiteFile
