#pragma once
// The CIT specimen file: one specimen per file, a header line (name and comment), an
// orientation line (level, core-plate and bedding orientation, volume) and one fixed-column
// step line per step.

#include "core/IoPorts.h"

#include <filesystem>
#include <string>

class Sample;

namespace CitFile {

// Reads the specimen of the file into sample (its magdec set by the caller first). False when
// the file does not exist (silently; error is set when it exists but cannot be read) or holds
// no step line (after the message "No data for sample " and the file's name).
bool load(Sample& sample, const std::filesystem::path& file, const IoPorts& ports,
          std::string* error = nullptr);

// Writes the specimen into the file, keeping the previous version as the file's "-old" file;
// on failure false with the reason in error.
bool saveCIT(const Sample& sample, const std::filesystem::path& file, const IoPorts& ports,
             std::string& error);

}  // namespace CitFile
