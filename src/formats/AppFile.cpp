// The APP file: all the specimens of a site in one text file. A site line, then for each
// specimen a header line (name, level, core-plate and bedding orientation, volume) followed by
// its step lines (identifier, geographic and tilt-corrected directions, moment), in fixed
// columns. Columns 1-13 of every line name the specimen it belongs to.

#include "formats/AppFile.h"

#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/Prompter.h"
#include "core/Sample.h"
#include "core/ScreenText.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "formats/FiniteFields.h"
#include "formats/LabFileText.h"
#include "formats/PatchedSpecimenFile.h"

#include <exception>
#include <optional>

namespace fs = std::filesystem;

namespace {

using FixedColumns::mid;
using PatchedSpecimenFile::Patch;

std::string trimRightWhite(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return std::string(text.substr(0, end));
}

// A line carries the key of a specimen when its name columns, blanks removed, equal the name
// with blanks removed, ignoring case. A name of nothing but blanks is no specimen's.
bool carriesKey(const std::string& line, const std::string& compactName) {
  if (compactName.empty()) return false;
  return Utilities::sameText(Utilities::compactSpaces(trimRightWhite(mid(line, 1, 13))),
                             compactName);
}

double field(std::string_view line, long long first, long long width) {
  return FixedColumns::blankFreeNumber(line, first, width);
}

std::string headerField(double value) {
  return Utilities::makeSpaces(LabFileText::fitDecimals(value, 5), 5, true);
}

std::string stepField(double value) {
  return Utilities::makeSpaces(LabFileText::fitDecimals(value, 6), 6, true);
}

// Patches the specimen's header and step lines in the file's lines.
Patch patchLines(const Sample& sample, std::vector<std::string>& lines, std::string& problem) {
  const std::string wanted = Utilities::compactSpaces(sample.fullname);
  size_t i = 0;
  while (i < lines.size() && lines[i].empty()) ++i;
  ++i;  // the site line is never the specimen's
  while (i < lines.size() && !carriesKey(lines[i], wanted)) ++i;
  if (i >= lines.size()) return Patch::NotInFile;

  std::string& header = lines[i];
  double strikeField = static_cast<double>(sample.plateStr) - 90;
  if (strikeField < 0) strikeField += 360;
  double dipDirection = 90 + sample.bedStr;
  if (dipDirection > 360) dipDirection -= 360;
  LabFileText::patchColumns(header, 29, 5, headerField(strikeField));
  LabFileText::patchColumns(header, 23, 5, headerField(90 - static_cast<double>(sample.plateDip)));
  LabFileText::patchColumns(header, 35, 5, headerField(sample.bedDip));
  LabFileText::patchColumns(header, 41, 5, headerField(dipDirection));

  // Each step line takes the first step not yet written that carries its identifier, so that
  // steps cut or pasted in memory never put one step's directions beside another's identifier
  // and moment; repeated identifiers (two NRM) pair up in order. Lines without a step stay as
  // they are. The run is the one the reader reads: empty lines inside it do not end it.
  const long long last = sample.heldUpTo(sample.numSteps - 1);
  std::vector<bool> used(static_cast<size_t>(last + 1), false);
  for (++i; i < lines.size() && (lines[i].empty() || carriesKey(lines[i], wanted)); ++i) {
    std::string& line = lines[i];
    if (line.empty()) continue;
    const std::string id = LabFileText::trim(mid(line, 15, 6));
    const demagStep* step = nullptr;
    for (long long n = 1; n <= last && !step; ++n) {
      if (used[static_cast<size_t>(n)] || !sample.measure[static_cast<size_t>(n)]) continue;
      if (!Utilities::sameText(LabFileText::trim(sample.measure[static_cast<size_t>(n)]->id), id))
        continue;
      used[static_cast<size_t>(n)] = true;
      step = sample.measure[static_cast<size_t>(n)].get();
    }
    if (!step) continue;
    problem =
        FiniteFields::ofStep(FiniteFields::problem({{"geographic declination", step->geoDec},
                                                    {"geographic inclination", step->geoInc},
                                                    {"tilt-corrected declination", step->strDec},
                                                    {"tilt-corrected inclination", step->strInc}}),
                             *step);
    if (!problem.empty()) return Patch::Refused;
    LabFileText::patchColumns(line, 21, 6, stepField(step->geoDec));
    LabFileText::patchColumns(line, 27, 6, stepField(step->geoInc));
    LabFileText::patchColumns(line, 33, 6, stepField(step->strDec));
    LabFileText::patchColumns(line, 39, 6, stepField(step->strInc));
  }
  return Patch::Done;
}

}  // namespace

namespace AppFile {

bool loadAPP(Sample& sample, const fs::path& file, const std::string& name, const IoPorts& ports,
             std::string* error) {
  if (error) error->clear();
  if (file.empty()) return false;
  const std::string wanted = Utilities::compactSpaces(name);

  long long n = 0;
  try {
    // An absent file (or a folder of that name) is nothing to read, and nothing to tell.
    std::optional<TextInputStream> opened = TextInputStream::openIfFile(file);
    if (!opened) return false;
    TextInputStream& stream = *opened;
    // The first line is the site's, whatever its name columns hold (a locality named like one
    // of its specimens): the writer never takes it for a specimen's either.
    Utilities::InputTextDataLine(&stream);
    std::string line = Utilities::InputTextDataLine(&stream);
    while (!line.empty() && !carriesKey(line, wanted)) line = Utilities::InputTextDataLine(&stream);

    if (!line.empty()) {
      sample.fullname = trimRightWhite(mid(line, 1, 13));
      sample.comment = line.size() > 14 ? FixedColumns::from(line, 14) : std::string(14, ' ');
      sample.stratLevel = static_cast<float>(field(line, 15, 7));
      sample.plateDip = static_cast<float>(90 - field(line, 23, 5));
      sample.plateStr = static_cast<float>(field(line, 29, 5) + 90);
      if (sample.plateStr > 360)
        sample.plateStr = static_cast<float>(static_cast<double>(sample.plateStr) - 360);
      sample.bedDip = field(line, 35, 5);
      sample.bedStr = field(line, 41, 5) - 90;
      if (sample.bedStr < 0 && sample.bedDip != 0) sample.bedStr += 360;
      sample.volume = static_cast<float>(field(line, 46, 3));
      sample.measure.assign(1, nullptr);
      sample.numSteps = 0;

      // The specimen's steps are the lines that follow with the same key; the first line of
      // another key (or of blanks) ends them.
      for (line = Utilities::InputTextDataLine(&stream); !line.empty() && carriesKey(line, wanted);
           line = Utilities::InputTextDataLine(&stream)) {
        auto step = std::make_shared<demagStep>();
        step->id = mid(line, 15, 6);
        step->geoDec = field(line, 21, 6);
        step->geoInc = field(line, 27, 6);
        step->strDec = field(line, 33, 6);
        step->strInc = field(line, 39, 6);
        step->moment = field(line, 46, 8);
        // Blank tilt-corrected columns hold no direction: it is made from the geographic one
        // and the bedding, as for a CIT step.
        if (FixedColumns::blank(line, 33, 12)) {
          myVector tilt = sample.geo2tilt(step->geoDec, step->geoInc, sample.magdec, true);
          step->strDec = Utilities::decRound(tilt.declination());
          step->strInc = Utilities::decRound(tilt.inclination());
        }
        myVector core =
            sample.core2geo(step->geoDec, step->geoInc, static_cast<double>(sample.plateStr),
                            static_cast<double>(sample.plateDip), sample.magdec, true);
        step->coreDec = Utilities::decRound(core.declination());
        step->coreInc = Utilities::decRound(core.inclination());
        step->rebuildText();
        step->On = 1;
        sample.measure.push_back(std::move(step));
        ++n;
      }
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }

  if (n == 0) {
    ports.prompter.message("No data for sample " + ScreenText::fromFileText(name));
    return false;
  }
  sample.numSteps = n + 1;
  sample.measure.push_back(sample.addOrigin());
  return true;
}

bool SaveAPP(const Sample& sample, const fs::path& file, const IoPorts& ports, std::string& error) {
  return PatchedSpecimenFile::save(sample, file, ports, error, patchLines);
}

}  // namespace AppFile
