#include "formats/SpecimenSave.h"

#include "core/FileOps.h"

#include <cerrno>
#include <exception>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path withSuffix(const fs::path& file, const char* suffix) {
  fs::path name = file.filename();
  name += suffix;
  return file.parent_path() / name;
}

std::string quoted(const fs::path& p) {
  return "\"" + p.string() + "\"";
}

// Makes the "-old" file from the data file, which stays where it is: a second name of it, or a
// copy where the disk has no such names. A copy that fails half-way is removed, since an "-old"
// file, once there, is never made again.
bool keepPreviousVersion(const fs::path& dataFile, const fs::path& old, FileOps& ops,
                         std::string& reason) {
  if (ops.linkFile(dataFile, old, reason)) return true;
  reason.clear();
  if (ops.copyFile(dataFile, old, reason)) return true;
  std::string ignored;
  if (ops.exists(old)) ops.removeFile(old, ignored);
  return false;
}

bool saveSteps(const fs::path& dataFile, const WorkingCopyWriter& write, FileOps& ops,
               std::string& error) {
  const fs::path working = workingCopyOf(dataFile);
  const fs::path old = oldVersionOf(dataFile);
  std::string reason;

  if (ops.exists(working)) {
    std::string trashReason;
    // Without a trash the stale working copy is deleted instead, and nothing else is.
    if (!ops.moveToTrash(working, trashReason) && !ops.removeFile(working, reason)) {
      error = "Could not remove the old working copy " + quoted(working) + ": " + reason;
      return false;
    }
  }

  const bool hadData = ops.exists(dataFile);
  if (hadData && !ops.copyFile(dataFile, working, reason)) {
    error = "Could not copy " + quoted(dataFile) + " to " + quoted(working) + ": " + reason;
    return false;
  }

  reason.clear();
  if (!write(working, reason)) {
    error = "Could not write " + quoted(working) + ": " + reason;
    return false;
  }

  if (hadData && !ops.exists(old) && !keepPreviousVersion(dataFile, old, ops, reason)) {
    error = "Could not keep the previous version of " + quoted(dataFile) + " as " + quoted(old) +
            ": " + reason + ". The file is unchanged; the new version is in " + quoted(working) +
            ".";
    return false;
  }

  // The rename replaces the data file in one step: it holds either version, never neither.
  if (!ops.renameFile(working, dataFile, reason)) {
    error = "Could not rename " + quoted(working) + " to " + quoted(dataFile) + ": " + reason +
            ". The file is unchanged; the new version is in " + quoted(working) + ".";
    return false;
  }
  return true;
}

}  // namespace

std::string unsavablePath(const fs::path& dataFile) {
  std::error_code ec;
  if (fs::is_directory(dataFile, ec)) return quoted(dataFile) + " is a folder.";
  const fs::path folder = dataFile.parent_path();
  if (folder.empty()) return {};
  if (!fs::exists(folder, ec)) return "The folder " + quoted(folder) + " does not exist.";
  if (!fs::is_directory(folder, ec)) return quoted(folder) + " is not a folder.";
  return {};
}

fs::path workingCopyOf(const fs::path& dataFile) {
  return withSuffix(dataFile, "copy");
}
fs::path oldVersionOf(const fs::path& dataFile) {
  return withSuffix(dataFile, "-old");
}

bool saveSpecimenFile(const fs::path& dataFile, const WorkingCopyWriter& write, FileOps& ops,
                      std::string& error) {
  error.clear();
  if (dataFile.empty() || !dataFile.has_filename()) {
    error = "No file to save to.";
    return false;
  }
  if (error = unsavablePath(dataFile); !error.empty()) return false;
  try {
    return saveSteps(dataFile, write, ops, error);
  } catch (const std::exception& e) {
    error = std::string("Could not save ") + quoted(dataFile) + ": " + e.what();
  } catch (...) {
    error = "Could not save " + quoted(dataFile) + ".";
  }
  return false;
}

bool writeTextLines(const fs::path& file, const std::vector<std::string>& lines,
                    std::string& error) {
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = std::generic_category().message(errno ? errno : EIO);
    return false;
  }
  for (std::string line : lines) {
    // A line ending inside a field (a comment typed over several lines) would split the line
    // and shift every later line of the file out of its place.
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.put('\n');
  }
  out.close();
  if (!out) {
    error = std::generic_category().message(errno ? errno : EIO);
    return false;
  }
  return true;
}
