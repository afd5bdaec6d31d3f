// The GIL file: every specimen of a site, each as a 120-character header line (bedding, core
// orientation, name in its last 22 columns) followed by its step lines, which carry the
// specimen's key in the header's columns 16-21 and any length but 120. A step line gives the
// geographic direction; its moment, identifier and time are found from the end of the line.

#include "formats/GilFile.h"

#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/Prompter.h"
#include "core/Sample.h"
#include "core/ScreenText.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "formats/LabFileText.h"

#include <exception>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using FixedColumns::mid;

constexpr size_t kHeaderLength = 120;

double trimmedField(const std::string& line, long long first, long long width) {
  return NumberText::val(LabFileText::trim(mid(line, first, width)));
}

// The field of width columns that starts offset columns before the line's last one (L - offset);
// on a line too short for that it starts at the first column.
std::string fromEnd(const std::string& line, long long offset, long long width) {
  const long long first = static_cast<long long>(line.size()) - offset;
  return mid(line, first < 1 ? 1 : first, width);
}

std::string lastChars(const std::string& line, size_t count) {
  return line.size() <= count ? line : line.substr(line.size() - count);
}

// The specimen's name fills the header's last 22 columns. An empty name is no specimen's.
bool isHeaderOf(const std::string& line, const std::string& name) {
  return !name.empty() && Utilities::sameText(LabFileText::trimRight(lastChars(line, 22)), name);
}

std::string keyOf(const std::string& line) {
  return LabFileText::trim(mid(line, 16, 6));
}

}  // namespace

namespace GilFile {

bool loadGIL(Sample& sample, const fs::path& file, const std::string& name, const IoPorts& ports,
             std::string* error) {
  if (error) error->clear();
  if (file.empty()) return false;

  long long n = 0;
  try {
    // An absent file (or a folder of that name) is nothing to read, and nothing to tell.
    std::optional<TextInputStream> opened = TextInputStream::openIfFile(file);
    if (!opened) return false;
    TextInputStream& stream = *opened;
    std::string line = Utilities::InputTextDataLine(&stream);
    while (!line.empty() && !isHeaderOf(line, name)) line = Utilities::InputTextDataLine(&stream);

    if (!line.empty()) {
      sample.fullname = name;
      sample.comment = std::string(14, ' ');
      sample.bedStr = trimmedField(line, 53, 5);
      sample.bedDip = trimmedField(line, 59, 5);
      double strike = trimmedField(line, 69, 5) - 90;
      if (strike > 360)
        strike -= 360;
      else if (strike < 0)
        strike += 360;
      sample.plateStr = static_cast<float>(strike);
      sample.plateDip = static_cast<float>(trimmedField(line, 75, 5));
      sample.volume = 11;  // the file's volume column is not used
      sample.measure.assign(1, nullptr);
      const std::string key = keyOf(line);

      for (line = Utilities::InputTextDataLine(&stream);
           !line.empty() && line.size() != kHeaderLength && Utilities::sameText(keyOf(line), key);
           line = Utilities::InputTextDataLine(&stream)) {
        auto step = std::make_shared<demagStep>();
        step->time = lastChars(line, 8);
        step->id = fromEnd(line, 22, 5);
        step->geoDec = trimmedField(line, 25, 6);
        step->geoInc = trimmedField(line, 31, 6);
        step->moment = NumberText::val(LabFileText::trim(fromEnd(line, 36, 9)));
        myVector core =
            sample.core2geo(step->geoDec, step->geoInc, static_cast<double>(sample.plateStr),
                            static_cast<double>(sample.plateDip), sample.magdec, true);
        step->coreDec = Utilities::decRound(core.declination());
        step->coreInc = Utilities::decRound(core.inclination());
        myVector tilt = sample.geo2tilt(step->geoDec, step->geoInc, sample.magdec, true);
        step->strDec = Utilities::decRound(tilt.declination());
        step->strInc = Utilities::decRound(tilt.inclination());
        step->rebuildText();
        step->On = 1;
        sample.measure.push_back(std::move(step));
        ++n;
      }
      sample.numSteps = n + 1;
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }

  if (n == 0) {
    ports.prompter.message("No data for sample " + ScreenText::fromFileText(name));
    return false;
  }
  sample.measure.push_back(sample.addOrigin());
  return true;
}

}  // namespace GilFile
