#include "formats/CitFile.h"
#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"

#include "core/Prompter.h"
#include "core/Sample.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "formats/FiniteFields.h"
#include "formats/SpecimenSave.h"

#include <exception>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;

namespace {

using FixedColumns::mid;
using FixedColumns::midView;

// The last column of a step line's fields as the writer lays them out.
constexpr long long kLastColumn = 84;

double field(std::string_view line, long long first, long long width) {
  return FixedColumns::blankFreeNumber(line, first, width);
}

// Missing columns of a short line read as blanks.
bool blankAt(std::string_view line, long long column) {
  const std::string_view c = midView(line, column, 1);
  return c.empty() || c[0] == ' ';
}

bool allBlank(std::string_view line, long long first, long long width) {
  const std::string_view columns = midView(line, first, width);
  return columns.size() == static_cast<size_t>(width) &&
         columns.find_first_not_of(' ') == std::string_view::npos;
}

// A moment written with a three-digit exponent ("5.92e-007"): it takes one column more than
// the layout gives it and pushes every later field of its line one column right.
bool isThreeDigitExponent(std::string_view s) {
  size_t e = s.find_last_of("eE");
  if (e == std::string_view::npos || e == 0) return false;
  size_t i = e + 1;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (s.size() - i != 3) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// The same for the moment's columns, blanks inside them left out.
bool hasThreeDigitExponent(std::string_view momentColumns) {
  char kept[16];
  if (momentColumns.size() > sizeof kept)
    return isThreeDigitExponent(Utilities::compactSpaces(momentColumns));
  size_t n = 0;
  for (char c : momentColumns)
    if (c != ' ') kept[n++] = c;
  return isThreeDigitExponent(std::string_view(kept, n));
}

// A field of the orientation line. The level is read from all of columns 1-7; the five other
// fields are read from their whole six columns, so that files whose later fields are five
// columns wide (the digit before the point falls into the previous field's last column) read
// whole as well as the files this writer writes.
struct Orientation {
  double level, plateStr, plateDip, bedStr, bedDip, volume;
};

Orientation readOrientation(std::string_view line) {
  return {field(line, 1, 7),  field(line, 8, 6),  field(line, 14, 6),
          field(line, 20, 6), field(line, 26, 6), field(line, 32, 6)};
}

std::string orientationLine(const Sample& s) {
  using FixedColumns::rightAlign;
  using NumberText::format;
  // The level keeps its sign: a negative level is a common datum.
  return rightAlign(format(s.stratLevel, "-####.0"), 7) +
         rightAlign(format(s.plateStr, "###.0"), 6) + rightAlign(format(s.plateDip, "###.0"), 6) +
         rightAlign(format(s.bedStr, "###.0"), 6) + rightAlign(format(s.bedDip, "###.0"), 6) +
         rightAlign(format(s.volume, "##"), 6);
}

// Why the specimen cannot be written: the first value of the file that is not finite.
std::string unwritable(const Sample& s) {
  std::string problem =
      FiniteFields::problem({{"level", static_cast<double>(s.stratLevel)},
                             {"core-plate strike", static_cast<double>(s.plateStr)},
                             {"core-plate dip", static_cast<double>(s.plateDip)},
                             {"bedding strike", s.bedStr},
                             {"bedding dip", s.bedDip},
                             {"volume", static_cast<double>(s.volume)}});
  const long long last = s.heldUpTo(s.numSteps - 1);
  for (long long n = 1; n <= last && problem.empty(); ++n)
    if (s.measure[static_cast<size_t>(n)])
      problem = FiniteFields::stepLineProblem(*s.measure[static_cast<size_t>(n)]);
  return problem;
}

}  // namespace

namespace CitFile {

bool load(Sample& sample, const fs::path& file, const IoPorts& ports, std::string* error) {
  if (error) error->clear();
  if (file.empty()) return false;
  const std::string fileName = file.filename().string();

  try {
    // An absent file (or a folder of that name) is no specimen, and nothing to tell.
    std::optional<TextInputStream> opened = TextInputStream::openIfFile(file);
    if (!opened) return false;
    TextInputStream& stream = *opened;
    const std::string_view header = stream.nextDataLine();
    const std::string_view orientation = stream.nextDataLine();

    std::string name = mid(header, 1, 14);
    sample.fullname = Utilities::sameText(name, fileName) ? std::move(name) : fileName;
    sample.comment = header.size() > 14 ? FixedColumns::from(header, 14) : std::string(14, ' ');
    sample.headerName = FixedColumns::leftAlign(mid(header, 1, 13), 13);
    sample.headerNameOf = sample.fullname;
    Orientation o = readOrientation(orientation);
    sample.stratLevel = static_cast<float>(o.level);
    sample.plateStr = static_cast<float>(o.plateStr);
    sample.plateDip = static_cast<float>(o.plateDip);
    sample.bedStr = o.bedStr;
    sample.bedDip = o.bedDip;
    sample.volume = static_cast<float>(o.volume);

    sample.measure.assign(1, nullptr);
    // Every line left is a step. The list has room for them and the origin step from the start;
    // the steps, and the values their lines wait on, are made in one allocation each, every step
    // shared on its own. (An array's control block is made apart: one made with the array would
    // take a whole element's room.)
    const std::size_t lines = stream.dataLinesLeft();
    sample.measure.reserve(lines + 2);
    std::shared_ptr<demagStep[]> steps;
    std::shared_ptr<demagStep::LineValues[]> lineValues;
    if (lines > 0) {
      steps.reset(new demagStep[lines]());
      lineValues.reset(new demagStep::LineValues[lines]());
    }
    long long i = 1;
    while (!stream.atEnd()) {
      const std::string_view line = stream.nextDataLine();
      if (line.empty()) continue;
      const std::shared_ptr<demagStep> step(steps, &steps[static_cast<std::size_t>(i - 1)]);
      step->id = mid(line, 1, 6);
      step->geoDec = field(line, 7, 6);
      step->geoInc = field(line, 13, 6);
      step->strDec = field(line, 19, 6);
      step->strInc = field(line, 25, 6);
      // The moment takes ten columns when its tenth is written and the next one is blank.
      long long shift = 0;
      if (!blankAt(line, 40) && blankAt(line, 41)) {
        step->moment = field(line, 31, 10);
        if (hasThreeDigitExponent(midView(line, 31, 10))) {
          shift = 1;
          step->errs = field(line, 41, 6);
        } else {
          step->errs = field(line, 41, 5);
        }
      } else {
        step->moment = field(line, 31, 9);
        step->errs = field(line, 40, 6);
      }
      step->coreDec = field(line, 46 + shift, 6);
      step->coreInc = field(line, 52 + shift, 6);
      step->stdErrX = field(line, 58 + shift, 9) * 0.00001;
      step->stdErrY = field(line, 67 + shift, 9) * 0.00001;
      step->stdErrZ = field(line, 76 + shift, 9) * 0.00001;
      // Past the last field, wherever the moment has put it, the laboratory's own text.
      step->trailer = FixedColumns::from(line, kLastColumn + shift + 1);

      if (allBlank(line, 19, 6) && allBlank(line, 25, 6)) {
        myVector v = sample.geo2tilt(step->geoDec, step->geoInc, sample.magdec, true);
        step->strDec = Utilities::decRound(v.declination());
        step->strInc = Utilities::decRound(v.inclination());
      }
      if (static_cast<long long>(line.size()) <= 52 + shift ||
          (allBlank(line, 46 + shift, 6) && allBlank(line, 52 + shift, 6))) {
        myVector v =
            sample.core2geo(step->geoDec, step->geoInc, static_cast<double>(sample.plateStr),
                            static_cast<double>(sample.plateDip), sample.magdec, true);
        step->coreDec = Utilities::decRound(v.declination());
        step->coreInc = Utilities::decRound(v.inclination());
      }
      // The line is made from the values as read, when something first reads it.
      step->rebuildText({lineValues, &lineValues[static_cast<std::size_t>(i - 1)]});
      step->On = 1;
      sample.measure.push_back(step);
      ++i;
    }
    sample.numSteps = i;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }

  if (sample.numSteps == 1) {
    ports.prompter.message("No data for sample " + fileName);
    return false;
  }
  sample.measure.push_back(sample.addOrigin());
  return true;
}

bool saveCIT(const Sample& sample, const fs::path& file, const IoPorts& ports, std::string& error) {
  if (const std::string problem = unwritable(sample); !problem.empty()) {
    error = "Could not save \"" + file.string() + "\": " + problem + ". Nothing was written.";
    return false;
  }
  return saveSpecimenFile(
      file,
      [&sample](const fs::path& workingCopy, std::string& reason) {
        std::vector<std::string> lines;
        const bool nameAsRead =
            !sample.headerName.empty() && sample.headerNameOf == sample.fullname;
        lines.push_back(
            (nameAsRead ? sample.headerName : FixedColumns::leftAlign(sample.fullname, 13)) +
            sample.comment);
        lines.push_back(orientationLine(sample));
        const long long last = sample.heldUpTo(sample.numSteps - 1);
        for (long long n = 1; n <= last; ++n)
          if (const demagStep* step = sample.measure[n].get())
            lines.push_back(step->text + step->trailer);
        return writeTextLines(workingCopy, lines, reason);
      },
      ports.fileOps, error);
}

}  // namespace CitFile
