#pragma once
// The APP file: all the specimens of a site in one text file, each a header line followed by
// its step lines, in fixed columns keyed by the specimen's name.

#include "core/IoPorts.h"

#include <filesystem>
#include <string>

class Sample;

namespace AppFile {

// Reads the named specimen of the file into sample (its magdec set by the caller first). A step
// whose tilt-corrected columns are blank gets the direction its geographic one has with the
// bedding.
// False when the file does not exist (silently; error is set when it exists but cannot be read)
// or holds no step of the specimen (after the message "No data for sample " and the name).
bool loadAPP(Sample& sample, const std::filesystem::path& file, const std::string& name,
             const IoPorts& ports, std::string* error = nullptr);

// Patches the specimen's orientation and its steps' directions into the file it was read from,
// every other character unchanged, and keeps the previous version as the file's "-old" file.
// False when the file does not exist in its folder (silently), when the specimen is not in it
// (after a message; nothing is written), or with the reason in error when the path is a folder
// or its folder does not exist, when a value to write is not finite (nothing is written), or
// when the file cannot be read or saved. The file's first line is the site's, never a
// specimen's, for the reader as for the writer.
bool SaveAPP(const Sample& sample, const std::filesystem::path& file, const IoPorts& ports,
             std::string& error);

}  // namespace AppFile
