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
#include "core/ScreenText.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "formats/BeddingCompanion.h"
#include "formats/FieldNumberText.h"
#include "formats/LabFileText.h"
#include "formats/PatchedSpecimenFile.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using FixedColumns::mid;
using PatchedSpecimenFile::Patch;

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

// Columns 46-57: where each overlapping window begins and the last column its value may take
// (core dip, bedding dip direction, bedding dip).
constexpr long long kFirst[3] = {46, 49, 53};
constexpr long long kLast[3] = {48, 52, 57};

// A value of the orientation windows with its own text.
struct WindowValue {
  const char* name;
  double value;
  std::string text;
  // The reader takes a bedding dip direction of 0 for "no bedding": one whose text would read
  // as 0 is written as 360, the same direction.
  bool zeroIsNone = false;
};

// The value's text in whole degrees ("-0" and the like are 0).
std::string wholeDegrees(double value) {
  std::string t = NumberText::format(value, "-#");
  if (t.empty() || t == "-" || t == "-0") t = "0";
  return t;
}

// The text written for the value: its own, or in whole degrees.
std::string windowText(const WindowValue& v, bool rounded) {
  std::string text = rounded ? wholeDegrees(v.value) : v.text;
  if (v.zeroIsNone && NumberText::val(text) == 0) text = "360";
  return text;
}

// Columns 41-57 of each of the specimen's lines: the core azimuth in 41-45, then the core dip,
// the bedding dip direction and the bedding dip, each left-aligned in its window. The last
// three windows overlap (46-50, 49-53, 53-57) and their reader stops a number only at a blank,
// so each value starts where its window begins or, when the value before it reaches that far,
// one blank after it, and ends before the next window begins. Values are written whole when
// they fit so, otherwise in whole degrees, the fewest of them first; when even that does not
// fit, misfit names the value that does not.
bool orientationColumns(const WindowValue& azimuth, const WindowValue (&overlapping)[3],
                        std::string& columns, std::string& misfit) {
  std::string azimuthText = azimuth.text;
  if (azimuthText.size() > 5) azimuthText = wholeDegrees(azimuth.value);
  if (azimuthText.size() > 5) {
    misfit = azimuth.name;
    return false;
  }
  // Which values go in whole degrees, fewest first.
  constexpr int kRounded[8] = {0, 1, 2, 4, 3, 5, 6, 7};
  for (int rounded : kRounded) {
    std::string block(12, ' ');
    long long next = kFirst[0];
    int k = 0;
    for (; k < 3; ++k) {
      const WindowValue& v = overlapping[k];
      const std::string text = windowText(v, (rounded & (1 << k)) != 0);
      const long long start = std::max(next, kFirst[k]);
      const long long end = start + static_cast<long long>(text.size()) - 1;
      if (end > kLast[k]) break;
      block.replace(static_cast<size_t>(start - 46), text.size(), text);
      next = end + 2;
    }
    if (k == 3) {
      columns = Utilities::makeSpaces(azimuthText, 5, false) + block;
      return true;
    }
    if (rounded == 7) misfit = overlapping[k].name;
  }
  return false;
}

// Patches the orientation columns of every line of the specimen in the file's lines: the
// format carries the orientation on each line, and a reader that takes it line by line must
// find one orientation for the specimen.
Patch patchLines(const Sample& sample, std::vector<std::string>& lines, std::string& problem) {
  if (std::none_of(lines.begin(), lines.end(),
                   [&sample](const std::string& l) { return isSpecimenLine(l, sample.fullname); }))
    return Patch::NotInFile;

  double azimuth = FieldNumberText::widened(sample.plateStr) + 90;
  if (azimuth > 360) azimuth -= 360;
  // Taking 360 off leaves rounding error in the last digits of a strike just east of 270: the
  // azimuth of a single-precision strike keeps the strike's own precision, or its text would
  // not fit and be cut to the whole degree 0.
  azimuth = FieldNumberText::widened(static_cast<float>(azimuth));
  double dipDirection = sample.bedStr + 90;
  if (dipDirection > 360) dipDirection -= 360;
  const WindowValue core{"core azimuth", azimuth, NumberText::str(azimuth)};
  const WindowValue overlapping[3] = {
      {"core dip", static_cast<double>(sample.plateDip), NumberText::str(sample.plateDip)},
      // Rounded to the decimals its window holds: a direction just east of north is what is
      // left when 360 is taken off, rounding error in its last digits included.
      {"bedding dip direction", dipDirection,
       LabFileText::fitDecimals(dipDirection, kLast[1] - kFirst[1] + 1), true},
      {"bedding dip", sample.bedDip, NumberText::str(sample.bedDip)}};
  std::string columns;
  std::string misfit;
  if (!orientationColumns(core, overlapping, columns, misfit)) {
    double value = core.value;
    for (const WindowValue& v : overlapping)
      if (misfit == v.name) value = v.value;
    problem =
        "the " + misfit + " " + NumberText::str(value) + " does not fit its columns of the file";
    return Patch::Refused;
  }
  for (std::string& line : lines)
    if (isSpecimenLine(line, sample.fullname)) LabFileText::patchColumns(line, 41, 17, columns);
  return Patch::Done;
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
    ports.prompter.message("No data for sample " + ScreenText::fromFileText(name));
    return false;
  }
  sample.measure.push_back(sample.addOrigin());
  sample.numSteps = n + 1;
  return true;
}

bool SaveJRA(const Sample& sample, const fs::path& file, const IoPorts& ports, std::string& error) {
  return PatchedSpecimenFile::save(sample, file, ports, error, patchLines);
}

}  // namespace JraFile
