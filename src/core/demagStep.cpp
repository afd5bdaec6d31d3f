/*
 * Gives a demagnetisation step its derived values and moves it between numeric fields and its
 * fixed-column text line. The derived values are north, east and down components in the core,
 * geographic and stratigraphic frames, and a treatment type and level parsed from the identifier.
 * rebuildStep parses text into the fields. rebuildText packs the fields into a LineValues and
 * passes it to text.formatLater, so edited fields reach the text only after rebuildText runs.
 */
#include "core/demagStep.h"
#include "core/TextCompare.h"

#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/TextLines.h"
#include "core/TiltAndPoles.h"

#include <cmath>

namespace {

using Utilities::kDegToRad;

// Declination is clockwise from north and inclination is positive downward. For example, m=2,
// dec=90, inc=0 gives north about 0, east 2 and down 0.
double north(double m, double dec, double inc) {
  return m * std::cos(dec * kDegToRad) * std::cos(inc * kDegToRad);
}
double east(double m, double dec, double inc) {
  return m * std::cos(inc * kDegToRad) * std::sin(dec * kDegToRad);
}
double down(double m, double inc) {
  return m * std::sin(inc * kDegToRad);
}

// north, east and down together, with each product formed as above.
myVector components(double m, double dec, double inc) {
  const double d = dec * kDegToRad;
  const double i = inc * kDegToRad;
  const double cosD = std::cos(d);
  const double sinD = std::sin(d);
  const double cosI = std::cos(i);
  const double sinI = std::sin(i);
  return myVector{m * cosD * cosI, m * cosI * sinD, m * sinI};
}

// A number of a fixed-column field: the columns cut out, every blank removed.
double field(const std::string& line, long long first, long long width) {
  // Blanks are removed before parsing, so " -12.5" and "- 12.5" both become "-12.5". Columns count
  // from 1.
  return NumberText::val(Utilities::compactSpaces(FixedColumns::mid(line, first, width)));
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
// Letters and punctuation make up a treatment type; digits and blanks do not.
bool isTypeChar(char c) {
  return !isDigit(c) && c != ' ';
}

// The identifier without the run of type characters at its end.
std::string withoutTrailingType(const std::string& id) {
  // Scans back while type characters last: "350C" gives "350", and "AF20", which ends in a digit,
  // comes back whole. A trailing blank stops the scan at once.
  size_t end = id.size();
  while (end > 0 && isTypeChar(id[end - 1])) --end;
  return id.substr(0, end);
}

// A direction in the step line: one decimal, right-aligned in six columns.
std::string direction(double v) {
  // The width matches the six-column direction fields that rebuildStep cuts at columns 7, 13, 19,
  // 25, 46 and 52.
  return FixedColumns::rightAlign(NumberText::format(v, "-###.0"), 6);
}

// A standard error in line units (1e-5 of the moment's unit): six decimals, cut (not rounded)
// to eight characters, right-aligned in nine columns.
std::string standardError(double v) {
  // Scaled by 100000 here, and rebuildStep multiplies by 0.00001 on reading back. For example,
  // 0.0001234 gives 12.34, formatted as "12.340000" and then cut to "12.34000".
  std::string s = NumberText::format(v * 100000, "#.000000").substr(0, 8);
  return FixedColumns::rightAlign(s, 9);
}

}  // namespace

double demagStep::coreNorth() const {
  return north(moment, coreDec, coreInc);
}
double demagStep::coreEast() const {
  return east(moment, coreDec, coreInc);
}
double demagStep::coreDown() const {
  return down(moment, coreInc);
}
double demagStep::GeoNorth() const {
  return north(moment, geoDec, geoInc);
}
double demagStep::GeoEast() const {
  return east(moment, geoDec, geoInc);
}
double demagStep::geoDown() const {
  return down(moment, geoInc);
}
double demagStep::strNorth() const {
  return north(moment, strDec, strInc);
}
double demagStep::strEast() const {
  return east(moment, strDec, strInc);
}
double demagStep::strDown() const {
  return down(moment, strInc);
}

myVector demagStep::coreComponents() const {
  return components(moment, coreDec, coreInc);
}
myVector demagStep::geoComponents() const {
  return components(moment, geoDec, geoInc);
}
myVector demagStep::strComponents() const {
  return components(moment, strDec, strInc);
}

void demagStep::copy(const demagStep* source) {
  if (!source || source == this) return;
  // Every field at once, so that none can be left behind: an orientation edit works on a copy
  // that the 2G writer then writes whole.
  *this = *source;
}

// A leading type comes before the digits: "AF20" gives "AF". Otherwise the type is whatever
// follows the number: "350C" gives "C", and "20" gives "".
std::string demagStep::DemagType() const {
  if (!id.empty() && isTypeChar(id[0])) {
    size_t end = 0;
    while (end < id.size() && isTypeChar(id[end])) ++end;
    return id.substr(0, end);
  }
  return id.substr(withoutTrailingType(id).size());
}

// The level is the number after a leading type or before a trailing type. "AF20" gives val("20")
// and "350C" gives val("350"). An empty identifier, or one with no digit, gives 0.
double demagStep::DemagLevel() const {
  if (id.empty()) return 0.0;
  if (!isDigit(id[0])) {
    size_t first = 0;
    while (first < id.size() && !isDigit(id[first])) ++first;
    if (first == id.size()) return 0.0;
    return NumberText::val(std::string_view(id).substr(first));
  }
  return NumberText::val(withoutTrailingType(id));
}

std::string demagStep::exportLine(const std::vector<std::string>& names,
                                  const std::string& delimiter) const {
  std::string line;
  // Names match with case ignored and come out in the given order. An unknown name adds nothing,
  // not even a delimiter. Every value is followed by the delimiter, including the last, so
  // {"id","x","moment"} with "," gives "<id>,<moment>,".
  for (const std::string& name : names) {
    std::string value;
    if (Utilities::sameText(name, "coreDec"))
      value = NumberText::str(coreDec);
    else if (Utilities::sameText(name, "coreInc"))
      value = NumberText::str(coreInc);
    else if (Utilities::sameText(name, "coreNorth"))
      value = NumberText::str(coreNorth());
    else if (Utilities::sameText(name, "coreEast"))
      value = NumberText::str(coreEast());
    else if (Utilities::sameText(name, "coreDown"))
      value = NumberText::str(coreDown());
    else if (Utilities::sameText(name, "errs"))
      value = NumberText::str(errs);
    else if (Utilities::sameText(name, "geoDec"))
      value = NumberText::str(geoDec);
    else if (Utilities::sameText(name, "geoInc"))
      value = NumberText::str(geoInc);
    else if (Utilities::sameText(name, "geoNorth"))
      value = NumberText::str(GeoNorth());
    else if (Utilities::sameText(name, "geoEast"))
      value = NumberText::str(GeoEast());
    else if (Utilities::sameText(name, "geoDown"))
      value = NumberText::str(geoDown());
    else if (Utilities::sameText(name, "id"))
      value = id;
    else if (Utilities::sameText(name, "moment"))
      value = NumberText::str(moment);
    else if (Utilities::sameText(name, "strDec"))
      value = NumberText::str(strDec);
    else if (Utilities::sameText(name, "strInc"))
      value = NumberText::str(strInc);
    else if (Utilities::sameText(name, "strNorth"))
      value = NumberText::str(strNorth());
    else if (Utilities::sameText(name, "strEast"))
      value = NumberText::str(strEast());
    else if (Utilities::sameText(name, "strDown"))
      value = NumberText::str(strDown());
    else if (Utilities::sameText(name, "DemagLevel"))
      value = NumberText::str(DemagLevel());
    else if (Utilities::sameText(name, "DemagType"))
      value = DemagType();
    else
      continue;
    line += value;
    line += delimiter;
  }
  return line;
}

std::string demagStep::LineValues::text() const {
  // With each part at its width, the parts join without separators: id in columns 1-6, four
  // directions in sixes from column 7, moment in 31-39, errs in 40-45, core direction in 46-57,
  // and the three errors in 58-84.
  std::string line = FixedColumns::leftAlign(id, 6);
  line += direction(geoDec);
  line += direction(geoInc);
  line += direction(strDec);
  line += direction(strInc);
  line += FixedColumns::rightAlign(NumberText::format(moment, "#.00E+00"), 9);
  line += FixedColumns::rightAlign(NumberText::format(errs, "###.0"), 6);
  line += direction(coreDec);
  line += direction(coreInc);
  line += standardError(stdErrX);
  line += standardError(stdErrY);
  line += standardError(stdErrZ);
  return line;
}

void demagStep::rebuildText() {
  // Builds a new LineValues, so this call leaves any snapshot already handed to text untouched.
  rebuildText(std::make_shared<LineValues>());
}

void demagStep::rebuildText(std::shared_ptr<LineValues> place) {
  *place = {id,   geoDec,  geoInc,  strDec,  strInc,  moment,
            errs, coreDec, coreInc, stdErrX, stdErrY, stdErrZ};
  text.formatLater(std::shared_ptr<const LineValues>(std::move(place)));
}

void demagStep::cuttext() {
  rebuildText();
}

void demagStep::rebuildStep() {
  // Reverses LineValues::text. The id keeps its blanks, and the three errors return from line
  // units through the factor 0.00001.
  id = FixedColumns::mid(text, 1, 6);
  geoDec = field(text, 7, 6);
  geoInc = field(text, 13, 6);
  strDec = field(text, 19, 6);
  strInc = field(text, 25, 6);
  moment = field(text, 31, 10);
  errs = field(text, 41, 5);
  coreDec = field(text, 46, 6);
  coreInc = field(text, 52, 6);
  stdErrX = field(text, 58, 9) * 0.00001;
  stdErrY = field(text, 67, 9) * 0.00001;
  stdErrZ = field(text, 76, 9) * 0.00001;
}

myVector demagStep::geo2core(double strike, double dip) const {
  // Rotates the geographic direction backward by dip about the line at strike, with offset 0,
  // through geo2tiltConvert. The moment does not enter.
  return Utilities::geo2tiltConvert(geoDec, geoInc, strike, dip, 0.0, false);
}
