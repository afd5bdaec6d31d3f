/*
 * Checks the path, the file and the sample's orientation before anything is read, then reads the
 * file's raw lines, hands them to the format's patcher and, only when the patcher reports Done,
 * saves the patched lines through saveSpecimenFile. Every return before that call writes nothing.
 */
#include "formats/PatchedSpecimenFile.h"

#include "core/FileOps.h"
#include "core/Prompter.h"
#include "core/Sample.h"
#include "core/ScreenText.h"
#include "formats/FiniteFields.h"
#include "formats/LabFileText.h"
#include "formats/SpecimenSave.h"

#include <exception>
#include <system_error>

namespace fs = std::filesystem;

namespace PatchedSpecimenFile {

namespace {

bool existingFile(const fs::path& file) {
  std::error_code ec;
  // A folder, or a path whose status cannot be read, counts as no file.
  return !file.empty() && fs::exists(file, ec) && !fs::is_directory(file, ec);
}

std::string refusal(const fs::path& file, const std::string& problem) {
  return "Could not save \"" + file.string() + "\": " + problem + ". Nothing was written.";
}

}  // namespace

bool save(const Sample& sample, const fs::path& file, const IoPorts& ports, std::string& error,
          const Patcher& patch) {
  error.clear();
  // An empty path and a missing file both return false with error left empty.
  if (file.empty()) return false;
  if (error = unsavablePath(file); !error.empty()) return false;
  if (!existingFile(file)) return false;
  // The plate values are cast to double so that all four are checked in one call, before the file
  // is read.
  if (std::string problem =
          FiniteFields::problem({{"core-plate strike", static_cast<double>(sample.plateStr)},
                                 {"core-plate dip", static_cast<double>(sample.plateDip)},
                                 {"bedding strike", sample.bedStr},
                                 {"bedding dip", sample.bedDip}});
      !problem.empty()) {
    error = refusal(file, problem);
    return false;
  }

  std::vector<std::string> lines;
  try {
    lines = LabFileText::readRawLines(file);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }

  std::string problem;
  switch (patch(sample, lines, problem)) {
    case Patch::Done:
      break;
    case Patch::NotInFile:
      // NotInFile is reported through the prompter, not in error, which stays empty.
      ports.prompter.message("Could not save sample " + ScreenText::fromFileText(sample.fullname) +
                             ": it is not in " + file.filename().string() + ".");
      return false;
    case Patch::Refused:
      error = refusal(file, problem);
      return false;
  }

  return saveSpecimenFile(
      file,
      [&lines](const fs::path& workingCopy, std::string& reason) {
        return writeTextLines(workingCopy, lines, reason);
      },
      ports.fileOps, error);
}

}  // namespace PatchedSpecimenFile
