#pragma once
// Saving one specimen into a file that holds many (APP, JRA): the file's lines are read as they
// stand, the specimen's columns are patched in place, and the lines are saved back the way every
// specimen file is saved, every character outside the patched columns unchanged. Each format
// knows its own lines; what goes round them is here.

#include "core/IoPorts.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class Sample;

namespace PatchedSpecimenFile {

enum class Patch {
  Done,       // the specimen's lines are patched
  NotInFile,  // no line of the file is the specimen's
  Refused,    // a value cannot be written; problem tells which
};

// Patches the specimen's columns in the file's lines (every line, without its ending).
using Patcher = std::function<Patch(const Sample& sample, std::vector<std::string>& lines,
                                    std::string& problem)>;

// Saves the specimen by patching the lines of its file. False when the file is not given or
// does not exist in its folder (silently); after the message "Could not save sample <name>: it
// is not in <file name>." when the patcher does not find it; with the reason in error when the
// path is a folder or its folder does not exist, when the core-plate or bedding orientation is
// not finite or the patcher refuses a value ("Could not save "<file>": <problem>. Nothing was
// written."), or when the file cannot be read or saved. Nothing is written unless the patcher
// patched every line it had to.
bool save(const Sample& sample, const std::filesystem::path& file, const IoPorts& ports,
          std::string& error, const Patcher& patch);

}  // namespace PatchedSpecimenFile
