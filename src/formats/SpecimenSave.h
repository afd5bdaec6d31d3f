#pragma once
// Saving a specimen data file so that its previous version is kept. Every specimen writer
// (CIT, 2G, APP, JRA) goes through saveSpecimenFile:
//   1. a working copy left by an earlier save (the file's name + "copy") goes to the trash, or
//      is deleted when there is no trash;
//   2. the data file is copied to the working copy, and the writer writes the new version into
//      the working copy;
//   3. when the file has no "-old" version yet, the data file's content becomes one, as a second
//      name of the data file (or a copy where the disk has no such names) so that the data file
//      itself never leaves its path; an existing "-old" file keeps the version from before the
//      first save;
//   4. the working copy is renamed over the data file, which replaces it in one step.
// The new content takes the data file's name only once it has been written completely, and a
// failure at any step leaves the data file readable at its path, with its previous content or
// the new one. All file operations go through the FileOps port the caller hands in.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class FileOps;

// Writes the new version into the given working copy; false with the reason in error.
using WorkingCopyWriter =
    std::function<bool(const std::filesystem::path& workingCopy, std::string& error)>;

// The names beside a data file.
std::filesystem::path workingCopyOf(const std::filesystem::path& dataFile);
std::filesystem::path oldVersionOf(const std::filesystem::path& dataFile);

// Why no data file can be saved under this path: it is a folder, or its folder does not exist;
// "" when nothing stands in the way (the file itself need not exist).
std::string unsavablePath(const std::filesystem::path& dataFile);

// Saves as above. False, with a readable reason in error, when a step fails; no exception
// passes to the caller. A failure leaves the data file as it was.
bool saveSpecimenFile(const std::filesystem::path& dataFile, const WorkingCopyWriter& write,
                      FileOps& ops, std::string& error);

// Replaces the file's content with the lines, each ended by "\n"; a line ending inside a line
// is written as a blank. False with the reason in error when the file cannot be written.
bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    std::string& error);
