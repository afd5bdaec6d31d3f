// The multi-specimen JRA file: one line per specimen and step, with the specimen's name, the
// step's identifier, the three components of the magnetisation in the core frame with a
// shared power-of-ten exponent, and the orientation of the core plate and of the bedding. The
// directions are derived from the components each time a specimen is read. Several number
// windows reach into the next field; a blank ends the number in front of it.

#include "formats/JraFile.h"

#include "core/Angles.h"
#include "core/FileOps.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/Prompter.h"
#include "core/Sample.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "formats/BeddingCompanion.h"
#include "formats/FieldNumberText.h"
#include "formats/LabFileText.h"
#include "formats/SpecimenSave.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using FixedColumns::mid;

// 180 divided by the system's pi (3.141592635), as the directions of this format were made.
constexpr double kRadToDeg = 57.2957798521195;

// Columns 1-10 without trailing blanks equal the name as given, ignoring case. An empty name
// is no specimen's.
bool isSpecimenLine(const std::string& line, const std::string& name) {
  return !name.empty() && Utilities::sameText(LabFileText::trimRight(mid(line, 1, 10)), name);
}

// The number at the start of the window, blanks kept (a blank ends the number).
double window(const std::string& line, long long first, long long width) {
  return NumberText::val(mid(line, first, width));
}

struct CoreReading {
  double dec = 0.0;
  double inc = 0.0;
  double moment = 0.0;
};

// Direction and moment of the components (north, east, down). A vertical magnetisation gets
// declination 0; no magnetisation at all, or components beyond the range of numbers, give no
// direction and no moment.
CoreReading coreReading(double x, double y, double z) {
  CoreReading r;
  const double m = std::sqrt(x * x + y * y + z * z);
  if (!std::isfinite(m) || m == 0) return r;
  r.moment = 11 * m / 1000;
  if (x != 0 || y != 0) {
    double dec = std::atan(y / x) * kRadToDeg;
    if (dec < 0) dec += 180;
    if (y < 0) dec += 180;
    if (y == 0 && x < 0) dec = 180;
    r.dec = dec;
  }
  r.inc = std::asin(std::clamp(z / m, -1.0, 1.0)) * kRadToDeg;
  return r;
}

bool existingFile(const fs::path& file) {
  std::error_code ec;
  return !file.empty() && fs::exists(file, ec) && !fs::is_directory(file, ec);
}

// A copy of the data file named "scratch" beside it, made before each read. A file of that
// name is never replaced: it may be one of the user's own.
void makeScratchCopy(const fs::path& file, FileOps& ops) {
  const fs::path scratch = file.parent_path() / "scratch";
  if (ops.exists(scratch)) return;
  std::string ignored;
  ops.copyFile(file, scratch, ignored);
}

// The bedding of a specimen whose line carries none: the companion file's line for it, or the
// user's answer (the question itself records an answer the user keeps). A declined question
// leaves the bedding 0, 0.
void lookUpBedding(Sample& s, const fs::path& file, const IoPorts& ports) {
  const fs::path companion = BeddingCompanion::companionOf(file);
  if (std::optional<BeddingCompanion::Entry> entry =
          BeddingCompanion::find(companion, s.fullname)) {
    s.bedStr = NumberText::val(entry->strike);
    s.bedDip = NumberText::val(entry->dip);
    return;
  }
  const Prompter::Bedding answer = ports.prompter.askBedding(s.fullname, file.string());
  if (!answer.ok) return;
  s.bedStr = NumberText::val(answer.strike);
  s.bedDip = NumberText::val(answer.dip);
}

std::string jraField(const std::string& text, double value, long long width) {
  return Utilities::makeSpaces(LabFileText::fitWhole(text, value, width), 5, false);
}

}  // namespace

namespace JraFile {

bool loadMultiJRA(Sample& sample, const fs::path& file, const std::string& name,
                  const IoPorts& ports, std::string* error) {
  if (error) error->clear();
  if (!existingFile(file)) return false;
  sample.fullname = name;
  makeScratchCopy(file, ports.fileOps);

  long long n = 0;
  try {
    TextInputStream stream = TextInputStream::openFile(file);
    sample.measure.assign(1, nullptr);
    for (std::string line = Utilities::InputTextDataLine(&stream); !line.empty();
         line = Utilities::InputTextDataLine(&stream)) {
      if (!isSpecimenLine(line, name)) continue;

      if (n == 0) {
        double strike = window(line, 41, 5) - 90;
        if (strike < 0) strike += 360;
        sample.plateStr = static_cast<float>(strike);
        sample.plateDip = static_cast<float>(window(line, 46, 5));
        sample.bedStr = window(line, 49, 5) - 90;
        if (sample.bedStr == -90)
          sample.bedStr = 0;
        else if (sample.bedStr < 0)
          sample.bedStr += 360;
        sample.bedDip = window(line, 53, 5);
        if (sample.bedStr == 0 && sample.bedDip == 0) lookUpBedding(sample, file, ports);
      }

      auto step = std::make_shared<demagStep>();
      step->id = Utilities::compactSpaces(mid(line, 11, 9));
      const double scale = std::pow(10.0, window(line, 37, 4));
      CoreReading core = coreReading(window(line, 19, 6) * scale, window(line, 25, 6) * scale,
                                     window(line, 31, 6) * scale);
      step->coreDec = core.dec;
      step->coreInc = core.inc;
      step->moment = core.moment;
      myVector geo =
          sample.core2geo(step->coreDec, step->coreInc, static_cast<double>(sample.plateStr),
                          static_cast<double>(sample.plateDip), sample.magdec, false);
      step->geoDec = Utilities::decRound(geo.declination());
      step->geoInc = Utilities::decRound(geo.inclination());
      // Both 0 is the file's "no bedding"; any other bedding tilts, a strike of 0 included.
      if (sample.bedStr != 0 || sample.bedDip != 0) {
        myVector tilt = sample.geo2tilt(step->geoDec, step->geoInc, sample.magdec, true);
        step->strDec = Utilities::decRound(tilt.declination());
        step->strInc = Utilities::decRound(tilt.inclination());
      }
      step->On = 1;
      step->rebuildText();
      sample.measure.push_back(std::move(step));
      ++n;
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }

  sample.numSteps = n;
  sample.volume = 11;
  if (n == 0) {
    ports.prompter.message("No data for sample " + name);
    return false;
  }
  sample.measure.push_back(sample.addOrigin());
  sample.numSteps = n + 1;
  return true;
}

bool SaveJRA(const Sample& sample, const fs::path& file, const IoPorts& ports, std::string& error) {
  error.clear();
  if (!existingFile(file)) return false;

  std::vector<std::string> lines;
  try {
    lines = LabFileText::readRawLines(file);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }

  auto first = std::find_if(lines.begin(), lines.end(), [&sample](const std::string& l) {
    return isSpecimenLine(l, sample.fullname);
  });
  if (first == lines.end()) {
    ports.prompter.message("Could not save sample " + sample.fullname + ": it is not in " +
                           file.filename().string() + ".");
    return false;
  }

  // The windows overlap: the core dip keeps columns 46-48 and the dip direction 49-52, and a
  // blank must end each before the next field begins. A value too long for that is written in
  // whole degrees.
  std::string& line = *first;
  double azimuth = FieldNumberText::widened(sample.plateStr) + 90;
  if (azimuth > 360) azimuth -= 360;
  double dipDirection = sample.bedStr + 90;
  if (dipDirection > 360) dipDirection -= 360;
  LabFileText::patchColumns(
      line, 46, 5,
      jraField(NumberText::str(sample.plateDip), static_cast<double>(sample.plateDip), 2));
  LabFileText::patchColumns(line, 41, 5, jraField(NumberText::str(azimuth), azimuth, 5));
  LabFileText::patchColumns(line, 49, 5, jraField(NumberText::str(dipDirection), dipDirection, 3));
  LabFileText::patchColumns(line, 53, 5,
                            jraField(NumberText::str(sample.bedDip), sample.bedDip, 5));

  return saveSpecimenFile(
      file,
      [&lines](const fs::path& workingCopy, std::string& reason) {
        return writeTextLines(workingCopy, lines, reason);
      },
      ports.fileOps, error);
}

}  // namespace JraFile
