#pragma once
// The multi-specimen JRA file: one line per specimen and step, with the magnetisation's
// components in the core frame and the orientation of the core plate and of the bedding.

#include "core/IoPorts.h"

#include <filesystem>
#include <string>

class Sample;

namespace JraFile {

// Reads the named specimen of the file into sample (its magdec set by the caller first),
// after copying the file to "scratch" beside it when no file of that name exists. A bedding
// that neither the specimen's line nor the bedding companion file gives is asked for through
// the prompter, once per read (the question's "Save" records the answer in the companion file,
// where the next read finds it). False when the file does not exist (silently; error is set
// when it exists but cannot be read) or holds no step of the specimen (after the message
// "No data for sample " and the name).
bool loadMultiJRA(Sample& sample, const std::filesystem::path& file, const std::string& name,
                  const IoPorts& ports, std::string* error = nullptr);

// Patches the specimen's orientation into every line of the specimen in the file it was read
// from, every other character unchanged, and keeps the previous version as the file's "-old"
// file. Each value is written where its reader's window takes it back alone, in whole degrees
// when only that fits; a bedding dip direction that would read as 0 ("no bedding") is written
// as 360. False when the file does not exist in its folder (silently), when the specimen is
// not in it (after a message; nothing is written), or with the reason in error when the path is
// a folder or its folder does not exist, when a value is not finite or does not fit its columns
// even in whole degrees (nothing is written), or when the file cannot be read or saved.
bool SaveJRA(const Sample& sample, const std::filesystem::path& file, const IoPorts& ports,
             std::string& error);

}  // namespace JraFile
