#pragma once
// The GIL file: every specimen of a site, each a 120-character header line followed by its
// step lines. Read only.

#include "core/IoPorts.h"

#include <filesystem>
#include <string>

class Sample;

namespace GilFile {

// Reads the named specimen of the file into sample (its magdec set by the caller first).
// False when the file does not exist (silently; error is set when it exists but cannot be read)
// or holds no step of the specimen (after the message "No data for sample " and the name).
bool loadGIL(Sample& sample, const std::filesystem::path& file, const std::string& name,
             const IoPorts& ports, std::string* error = nullptr);

}  // namespace GilFile
