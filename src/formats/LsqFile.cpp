#include "formats/LsqFile.h"

#include "formats/CitFile.h"
#include "formats/SpecimenSave.h"

#include "core/DeclinationShift.h"
#include "core/FixedColumns.h"
#include "core/FolderItem.h"
#include "core/Globals.h"
#include "core/LSQStep.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "core/ScreenText.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "core/demagStep.h"
#include "formats/FiniteFields.h"

#include <exception>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace LsqFile {

namespace {

std::string quoted(const fs::path& p) {
  return "\"" + p.string() + "\"";
}

// The first value of the fit's line that is not finite, or "".
std::string lineProblem(const LSQStep& f) {
  std::string problem = FiniteFields::problem({{"geographic declination", f.geoDec},
                                               {"geographic inclination", f.geoInc},
                                               {"tilt-corrected declination", f.strDec},
                                               {"tilt-corrected inclination", f.strInc},
                                               {"MAD", f.MAD}});
  // The arc columns follow the first 60 only when the line has them.
  if (problem.empty() && f.text.size() > 60)
    problem = FiniteFields::problem({{"geographic arc start", f.geoPhiStart},
                                     {"geographic arc end", f.geoPhiEnd},
                                     {"tilt-corrected arc start", f.strPhiStart},
                                     {"tilt-corrected arc end", f.strPhiEnd}});
  if (problem.empty()) return problem;
  std::string name = f.sample;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return problem + " in the fit of " + name;
}

// Position of the first occurrence of the pattern, letter case ignored.
size_t findText(std::string_view text, std::string_view pattern) {
  if (pattern.size() > text.size()) return std::string_view::npos;
  for (size_t i = 0; i + pattern.size() <= text.size(); ++i)
    if (Utilities::sameText(text.substr(i, pattern.size()), pattern)) return i;
  return std::string_view::npos;
}

std::string replaceFirst(std::string_view text, size_t at, size_t length, std::string_view by) {
  return std::string(text.substr(0, at)) + std::string(by) + std::string(text.substr(at + length));
}

std::string_view withoutTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool planeOrCircle(const LSQStep& fit) {
  return Utilities::sameText(fit.FitType, "P") || Utilities::sameText(fit.FitType, "C");
}

// The specimen reader of the site's CIT files; the only place this unit reads a specimen.
bool loadSpecimen(Sample& specimen, const fs::path& file, const IoPorts& ports) {
  return CitFile::load(specimen, file, ports);
}

// Recalculates the arc limits of a plane or circle line read without them; the problem
// message when that cannot be done, "" when it was.
std::string recoverArcLimits(LSQStep& fit, const fs::path& folder, const IoPorts& ports) {
  Sample specimen;
  const fs::path file = folderItem(folder, Utilities::compactSpaces(fit.sample));
  if (file.empty() || !loadSpecimen(specimen, file, ports))
    return "Sample file unloadable for " + fit.text;
  if (!specimen.selectFromString(fit.Steps))
    return "Problem building arc limits from letter codes for " + fit.text;
  // The origin step never counts among a fit's steps.
  if (specimen.numSteps >= 1 &&
      specimen.numSteps < static_cast<long long>(specimen.measure.size()) &&
      specimen.measure[static_cast<size_t>(specimen.numSteps)])
    specimen.measure[static_cast<size_t>(specimen.numSteps)]->On = 1;
  if (std::string mismatch = pointsMismatch(fit, specimen); !mismatch.empty()) return mismatch;
  if (!fit.philimits(specimen)) return "Arc not recovered for " + fit.text;
  fit.appendArcColumns();
  return {};
}

// An obsolete file goes to the trash, or is deleted when there is none.
bool discard(const fs::path& file, FileOps& ops, std::string& reason) {
  std::string trashReason;
  return ops.moveToTrash(file, trashReason) || ops.removeFile(file, reason);
}

// Writes the lines to a file of their own through the port; a line ending inside a line would
// split it, so it goes as a blank.
bool writeLines(const fs::path& file, const std::vector<std::string>& lines, FileOps& ops,
                std::string& reason) {
  std::unique_ptr<FileOps::TextWriter> out = ops.createTextFile(file, reason);
  if (!out) return false;
  for (std::string line : lines) {
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    if (!out->writeLine(line, reason)) {
      std::string ignored;
      out->close(ignored);
      return false;
    }
  }
  return out->close(reason);
}

// Writes the lines to a file of their own; a half-written file does not stay.
bool writeOrRemove(const fs::path& file, const std::vector<std::string>& lines, FileOps& ops,
                   std::string& reason) {
  if (writeLines(file, lines, ops, reason)) return true;
  std::string ignored;
  if (ops.exists(file)) ops.removeFile(file, ignored);
  return false;
}

bool saveList(const std::vector<std::string>& lines, const fs::path& file, FileOps& ops,
              std::string& error) {
  // A folder of that name is no previous version to move aside.
  if (error = unsavablePath(file); !error.empty()) return false;
  std::string reason;
  if (!ops.exists(file)) {
    // The file has gone from the folder: there is nothing to keep, and the backup holds an
    // earlier version that nothing replaces.
    if (writeOrRemove(file, lines, ops, reason)) return true;
    error = "Could not write " + quoted(file) + ": " + reason;
    return false;
  }

  const fs::path backup = file.parent_path() / backupName(file.filename().string());
  if (ops.exists(backup) && !discard(backup, ops, reason)) {
    error = "Could not remove the old backup " + quoted(backup) + ": " + reason;
    return false;
  }
  if (!ops.renameFile(file, backup, reason)) {
    error = "Could not rename " + quoted(file) + " to " + quoted(backup) + ": " + reason;
    return false;
  }
  // The previous version stays under the backup name until the next save.
  if (writeOrRemove(file, lines, ops, reason)) return true;

  // A half-written list is what would open next: the previous version takes its name back.
  error = "Could not write " + quoted(file) + ": " + reason;
  if (!ops.renameFile(backup, file, reason))
    error += ". The previous version is in " + quoted(backup) + " (" + reason + ").";
  return false;
}

// The file's lines turned by a change of declination, written back as a save of the list
// writes them: the file before the change stays as the backup.
bool shiftFile(const fs::path& file, double difference, FileOps& ops, std::string& error) {
  std::vector<std::string> lines;
  {
    TextInputStream in = TextInputStream::openFile(file);
    while (!in.atEnd()) {
      const std::string line = Utilities::InputTextDataLine(&in);
      if (withoutTrailingBlanks(line).empty()) continue;
      lines.push_back(shiftLine(line, difference));
    }
  }
  return saveList(lines, file, ops, error);
}

}  // namespace

LoadResult LoadLSQFromFile(FitList& list, const fs::path& file, LoadHost& host,
                           const IoPorts& ports) {
  LoadResult result;
  if (file.empty()) return result;
  list.name = file.filename().string();
  const fs::path folder = file.parent_path();
  long long added = 0;
  try {
    TextInputStream in = TextInputStream::openFile(file);
    bool siteKnown = false;
    long long lineNumber = 0;
    while (!in.atEnd()) {
      const std::string line = Utilities::InputTextDataLine(&in);
      ++lineNumber;
      LSQStep fit = LSQStep::fromLine(line);
      // A line of blanks, or the empty text the line reader gives at the end, is no fit.
      if (!fit.text.empty()) {
        if (!siteKnown) siteKnown = host.mySAMwindow();
        if (siteKnown) {
          fit.stratLevel = host.StratLevelOf(Utilities::compactSpaces(fit.sample));
          list.hasSite = true;
          list.latitude = host.latitude();
          list.longitude = host.longitude();
        }
        fit.symbol = Utilities::sameText(fit.FitType, "L") ? 0 : 1;

        std::string problem;
        if (planeOrCircle(fit) && fit.text.size() < 72) {
          problem = recoverArcLimits(fit, folder, ports);
          if (problem.empty()) {
            ++result.recalculated;
            result.changed = true;
          }
        }
        if (problem.empty()) {
          list.append(fit);
          ++added;
        } else {
          const Prompter::Answer a = ports.prompter.ask(
              "Cannot recover arc bounds; will not be able to use this fit for Fisher Line+Plane" +
                  Utilities::eof_all + ScreenText::fromFileText(problem),
              "Load", "Leave Out", "");
          if (a == Prompter::Answer::OK) {
            list.append(fit);
            ++added;
          } else {
            ports.prompter.message(
                "Fit left out! If you save the .LSQ file, fit will be lost forever");
            result.changed = true;
          }
        }
      }
      host.progress("Loading line " + NumberText::str(lineNumber) + "...");
    }
  } catch (const std::exception& e) {
    result.error = e.what();
    return result;
  }
  // With no fit listed, a fit left out changes nothing that saving the list would write.
  if (added == 0) result.changed = false;
  if (result.changed)
    ports.prompter.message(NumberText::str(result.recalculated) +
                           " plane or circle fits had their arc limits recalculated.");
  result.ok = true;
  return result;
}

std::string pointsMismatch(const LSQStep& fit, const Sample& specimen) {
  const long long selected = specimen.numberSelected();
  const long long origin = specimen.numSteps;
  const bool originSelected = origin >= 1 && specimen.heldUpTo(origin) == origin &&
                              specimen.measure[static_cast<size_t>(origin)] &&
                              specimen.measure[static_cast<size_t>(origin)]->On == 2;
  if (selected == fit.numSteps || (originSelected && selected - 1 == fit.numSteps)) return {};
  return "Mismatch in number of points used for " + fit.text.str();
}

bool SaveFile(const FitList& list, const fs::path& file, const IoPorts& ports, std::string& error) {
  error.clear();
  if (file.empty() || !file.has_filename()) {
    error = "No file to save the fits to.";
    return false;
  }
  std::vector<std::string> lines;
  for (long long k = 1; k <= list.numLSQ(); ++k) {
    if (const std::string problem = lineProblem(list.fit(k)); !problem.empty()) {
      error = "Could not save " + quoted(file) + ": " + problem + ". Nothing was written.";
      return false;
    }
    lines.push_back(list.fit(k).text);
  }
  try {
    return saveList(lines, file, ports.fileOps, error);
  } catch (const std::exception& e) {
    error = "Could not save " + quoted(file) + ": " + e.what();
  }
  return false;
}

std::string backupName(std::string_view fitFileName) {
  const size_t at = findText(fitFileName, ".LSQ");
  if (at == std::string_view::npos) return std::string(fitFileName) + "tmp.LST";
  return replaceFirst(fitFileName, at, 4, "tmp.LST");
}

std::string fitFileName(std::string_view localityName) {
  const std::string_view ending =
      localityName.size() >= 3 ? localityName.substr(localityName.size() - 3) : localityName;
  if (Utilities::sameText(ending, "SAM")) {
    const size_t at = findText(localityName, ".SAM");
    if (at != std::string_view::npos) return replaceFirst(localityName, at, 4, ".LSQ");
  } else if (Utilities::sameText(ending, "APP")) {
    return replaceFirst(localityName, findText(localityName, "APP"), 3, "LSQ");
  }
  return std::string(localityName) + ".LSQ";
}

std::string shiftLine(std::string_view line, double difference) {
  using FixedColumns::from;
  using FixedColumns::leftAlign;
  using FixedColumns::mid;
  using FixedColumns::rightAlign;
  line = withoutTrailingBlanks(line);
  auto shifted = [&](long long first) {
    const double dec = NumberText::val(mid(line, first, 6));
    return NumberText::format(DeclinationShift::shiftedDeclination(dec, difference), "-###.0");
  };
  return leftAlign(mid(line, 1, 21), 21) + rightAlign(shifted(21), 5) +
         leftAlign(mid(line, 27, 6), 6) + rightAlign(shifted(33), 6) + from(line, 39);
}

bool shiftFitFile(const fs::path& file, double difference, const IoPorts& ports,
                  std::string& error) {
  error.clear();
  if (file.empty() || !file.has_filename() || !ports.fileOps.exists(file)) return true;
  try {
    return shiftFile(file, difference, ports.fileOps, error);
  } catch (const std::exception& e) {
    error = "Could not rewrite " + quoted(file) + ": " + e.what();
  }
  return false;
}

}  // namespace LsqFile
