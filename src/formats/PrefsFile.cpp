/*
 * Reads and writes the preferences file through one table that pairs each key with a VellPrefs
 * member and how its value is written. lines walks the table in order to make "key,value" text,
 * and Save puts that text into a temporary file that is then renamed over the real one. Load
 * resets the record to defaults and hands each non-empty line to applyLine, which splits on
 * commas, parses the numbers and stores them through the first table entry whose key matches.
 */
#include "formats/PrefsFile.h"

#include "core/FileOps.h"
#include "core/NumberText.h"
#include "core/Prompter.h"
#include "core/TextCompare.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

namespace fs = std::filesystem;

namespace PrefsFile {

namespace {

// Tilt has no member pointer; its entry is handled by name through PDFtilt.
enum class Kind { Colour, Integer, Real, Tilt };

// Each kind uses exactly one of the three member pointers and leaves the others null; a Tilt entry
// uses none.
struct Field {
  const char* key;
  Kind kind;
  RGBColor VellPrefs::*colour = nullptr;
  long long VellPrefs::*integer = nullptr;
  double VellPrefs::*real = nullptr;
};

constexpr Field colourField(const char* key, RGBColor VellPrefs::*m) {
  return {key, Kind::Colour, m, nullptr, nullptr};
}
constexpr Field integerField(const char* key, long long VellPrefs::*m) {
  return {key, Kind::Integer, nullptr, m, nullptr};
}
constexpr Field realField(const char* key, double VellPrefs::*m) {
  return {key, Kind::Real, nullptr, nullptr, m};
}

// File order. Three keys differ in letter case from their preference's name; they are
// written as the file has always had them.
const Field fields[] = {
    colourField("OrthoInclVisColor", &VellPrefs::OrthoInclVisColor),
    colourField("OrthoInclSelColor", &VellPrefs::OrthoInclSelColor),
    colourField("OrthoDeclVisColor", &VellPrefs::OrthoDeclVisColor),
    colourField("OrthoDeclSelColor", &VellPrefs::OrthoDeclSelColor),
    colourField("ZijInclLineColor", &VellPrefs::ZijInclLineColor),
    colourField("ZijDeclLineColor", &VellPrefs::ZijDeclLineColor),
    colourField("ZijBackColor", &VellPrefs::ZijBackColor),
    colourField("ZijTickColor", &VellPrefs::ZijTickColor),
    colourField("UHVisColor", &VellPrefs::UHVisColor),
    colourField("UHSelColor", &VellPrefs::UHSelColor),
    colourField("LHVisColor", &VellPrefs::LHVisColor),
    colourField("LHSelColor", &VellPrefs::LHSelColor),
    colourField("EQTickColor", &VellPrefs::EQTickColor),
    colourField("EQBackColor", &VellPrefs::EQBackColor),
    colourField("EQCircColor", &VellPrefs::EQCircColor),
    colourField("EQUHLineColor", &VellPrefs::EQUHLineColor),
    colourField("EQLHLineColor", &VellPrefs::EQLHLineColor),
    colourField("JJ0LineColor", &VellPrefs::JJ0LineColor),
    colourField("JJ0VisColor", &VellPrefs::JJ0VisColor),
    colourField("JJ0SelColor", &VellPrefs::JJ0SelColor),
    colourField("JJ0DerColor", &VellPrefs::JJ0DerColor),
    colourField("JJ0TickColor", &VellPrefs::JJ0TickColor),
    colourField("JJ0BackColor", &VellPrefs::JJ0BackColor),
    realField("MADThreshold", &VellPrefs::MADThreshold),
    integerField("LabelEQCopy", &VellPrefs::LabelEQCopy),
    integerField("LabelEQScreen", &VellPrefs::LabelEQScreen),
    integerField("LabelEQPrint", &VellPrefs::LabelEQPrint),
    integerField("LabelEQSizeCopy", &VellPrefs::LabelEQSizeCopy),
    integerField("LabelEQSizeScreen", &VellPrefs::LabelEQSizeScreen),
    integerField("LabelEQSizePrint", &VellPrefs::LabelEQSizePrint),
    realField("PointEQCopySize", &VellPrefs::PointEQCopySize),
    realField("PointEQScreenSize", &VellPrefs::PointEQScreenSize),
    realField("PointEQPrintSize", &VellPrefs::PointEQPrintSize),
    realField("OrthoCopyPointSize", &VellPrefs::OrthoCopyPointSize),
    realField("OrthoScreenPointSize", &VellPrefs::OrthoScreenPointSize),
    realField("OrthoPrintPointSize", &VellPrefs::OrthoPrintPointSize),
    integerField("OrthoCopyLabel", &VellPrefs::OrthoCopyLabel),
    integerField("OrthoPrintLabel", &VellPrefs::OrthoPrintLabel),
    integerField("OrthoScreenLabel", &VellPrefs::OrthoScreenLabel),
    integerField("OrthoCopyLabelSize", &VellPrefs::OrthoCopyLabelSize),
    integerField("OrthoPrintlabelSize", &VellPrefs::OrthoPrintLabelSize),
    integerField("OrthoScreenLabelSize", &VellPrefs::OrthoScreenLabelSize),
    colourField("PDFuhColor", &VellPrefs::PDFuhcolor),
    colourField("PDFlhColor", &VellPrefs::PDFlhcolor),
    {"PDFtilt", Kind::Tilt},
    integerField("PDFsymbol", &VellPrefs::PDFsymbol),
};

// A number of the file; a missing field reads as 0.
double number(const std::vector<std::string>& parts, size_t i) {
  // For example "ZijBackColor,12,34" has no fourth part, so its blue component reads as 0.
  if (i >= parts.size()) return 0;
  return realValue(parts[i]);
}

// Cut toward zero; values beyond the range of the type stand at its limit.
long long wholeNumber(double v) {
  v = std::trunc(v);
  // As a double the literal rounds to 2 to the 63rd, the first value past the maximum, so values
  // the cast could not hold stop here; within range 3.9 gives 3 and -3.9 gives -3.
  if (v >= 9223372036854775807.0) return std::numeric_limits<long long>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
  return static_cast<long long>(v);
}

// A component outside 0 to 255 stands at the nearer limit.
std::uint8_t component(double v) {
  // For example 300.7 cuts to 300 and stands at 255, and -4 stands at 0.
  long long n = wholeNumber(v);
  if (n < 0) return 0;
  if (n > 255) return 255;
  return static_cast<std::uint8_t>(n);
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty line gives one empty part, so
// the result is never empty.
std::vector<std::string> splitCommas(const std::string& line) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t comma = line.find(',', start);
    if (comma == std::string::npos) {
      parts.push_back(line.substr(start));
      return parts;
    }
    parts.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

std::string colourText(const RGBColor& c) {
  return NumberText::str(static_cast<int>(c.r)) + "," + NumberText::str(static_cast<int>(c.g)) +
         "," + NumberText::str(static_cast<int>(c.b));
}

}  // namespace

double realValue(std::string_view text) {
  // A value too large to be a number at all reads as 0.
  double v = NumberText::val(text);
  // isfinite also turns a NaN result into 0, so wholeNumber and component receive only finite
  // numbers from here.
  return std::isfinite(v) ? v : 0;
}

long long integerValue(std::string_view text) {
  return wholeNumber(realValue(text));
}

std::vector<std::string> lines(const VellPrefs& p) {
  std::vector<std::string> out;
  out.reserve(std::size(fields));
  for (const Field& f : fields) {
    std::string value;
    switch (f.kind) {
      case Kind::Colour:
        value = colourText(p.*f.colour);
        break;
      case Kind::Integer:
        value = NumberText::str(p.*f.integer);
        break;
      case Kind::Real:
        value = NumberText::str(p.*f.real);
        break;
      case Kind::Tilt:
        // Written as a sign so that applyLine's value > 0 test reads "+1" as true and "-1" as
        // false.
        value = p.PDFtilt ? "+1" : "-1";
        break;
    }
    out.push_back(std::string(f.key) + "," + value);
  }
  return out;
}

void applyLine(VellPrefs& p, const std::string& line) {
  std::vector<std::string> parts = splitCommas(line);
  // splitCommas always returns at least one part, so this index is in range even for a line
  // without commas.
  const std::string& key = parts[0];
  // The parse is chosen from the key text before the table lookup; every colour key in the table
  // contains "Color" and no other key does, so the choice agrees with the matched field's kind.
  bool colourKey = Utilities::foldedText(key).find("color") != std::string::npos;
  RGBColor colour;
  double value = 0;
  if (colourKey)
    colour = {component(number(parts, 1)), component(number(parts, 2)),
              component(number(parts, 3))};
  else
    value = number(parts, 1);

  for (const Field& f : fields) {
    // Keys compare without regard to letter case, so "OrthoPrintLabelSize" matches the table's
    // "OrthoPrintlabelSize".
    if (!Utilities::sameText(key, f.key)) continue;
    switch (f.kind) {
      case Kind::Colour:
        p.*f.colour = colour;
        break;
      case Kind::Integer:
        p.*f.integer = wholeNumber(value);
        break;
      case Kind::Real:
        p.*f.real = value;
        break;
      case Kind::Tilt:
        p.PDFtilt = value > 0;
        break;
    }
    // Only the first matching entry is set; a key found nowhere in the table leaves the record
    // untouched.
    return;
  }
}

bool Save(const VellPrefs& prefs, const fs::path& folder, const IoPorts& ports) {
  auto fail = [&ports] {
    ports.prompter.message("Problem saving preferences");
    return false;
  };
  std::error_code ec;
  // An error from is_directory lands in ec and reads as not a folder, so it fails here too.
  if (folder.empty() || !fs::is_directory(folder, ec)) return fail();

  const fs::path target = folder / fileName;
  const fs::path temporary = folder / (std::string(fileName) + ".new");
  {
    // Binary mode writes each '\n' unchanged, so every line ends in LF.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return fail();
    for (const std::string& line : lines(prefs)) out << line << '\n';
    // Closing flushes the buffer, so a write error shows in the check below instead of being lost
    // in the destructor.
    out.close();
    if (!out) {
      fs::remove(temporary, ec);
      return fail();
    }
  }
  std::string error;
  // The target is replaced only once the temporary file is complete; a failed rename removes the
  // temporary file and leaves the old one.
  if (!ports.fileOps.renameFile(temporary, target, error)) {
    fs::remove(temporary, ec);
    return fail();
  }
  return true;
}

bool Load(VellPrefs& prefs, const fs::path& file, const IoPorts& ports) {
  // Defaults come first, so keys absent from the file, and a missing file, leave default values.
  prefs.setDefault();
  std::error_code ec;
  // A file that does not exist, or whose existence cannot be checked, counts as success with
  // defaults.
  if (!fs::exists(file, ec)) return true;

  auto fail = [&ports] {
    ports.prompter.message("Problem loading preferences");
    return false;
  };
  if (fs::is_directory(file, ec)) return fail();
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail();

  // Lines end in LF, CRLF or CR (old files).
  std::string chunk;
  // getline splits at LF and the inner loop splits each chunk at CR, so a CRLF line "a\r" yields
  // "a" plus an empty piece, and a CR-only file arrives as one chunk holding every line.
  while (std::getline(in, chunk)) {
    size_t start = 0;
    // The <= lets the piece after a final CR be taken; it is then empty and skipped.
    while (start <= chunk.size()) {
      size_t cr = chunk.find('\r', start);
      std::string line =
          chunk.substr(start, cr == std::string::npos ? std::string::npos : cr - start);
      if (!line.empty()) applyLine(prefs, line);
      if (cr == std::string::npos) break;
      start = cr + 1;
    }
  }
  // Reaching end of file sets eof and fail but not bad, so only a real read error is reported.
  if (in.bad()) return fail();
  return true;
}

}  // namespace PrefsFile
