/*
 * Converts a mean direction record to and from three fixed-column text lines. A direction gives a
 * geographic line, a tilt-corrected line and a site line. A pole gives two copies of one pole line
 * plus a comment line. Writing pads each value to its exact width and blanks line endings in text
 * fields, and reading takes the same columns back. Names and method/geometry letters map through
 * codeOf and nameOf, while textCode keeps the letters as read.
 */
#include "formats/MeanText.h"

#include "core/FixedColumns.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"

#include <cmath>

using FixedColumns::leftAlign;
using FixedColumns::mid;
using Utilities::lowerAscii;
using Utilities::sameText;

namespace {

// The character in a column (1-based), or NUL beyond the end of the line.
char column(std::string_view line, long long col) {
  const std::string c = mid(line, col, 1);
  return c.empty() ? '\0' : c[0];
}

// A text field with every line ending made a blank, so that the lines cannot split.
std::string oneLine(std::string_view text) {
  std::string t(text);
  for (char& c : t) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return t;
}

// The largest value that a field of this width can hold.
std::string fullField(bool negative, long long width) {
  // Example: width 5 gives "-9999" for a negative value and "99999" otherwise.
  if (negative) return "-" + std::string(static_cast<std::size_t>(width - 1), '9');
  return std::string(static_cast<std::size_t>(width), '9');
}

// A number under its mask in exactly width columns, right-aligned. A text wider than the field
// keeps its first width characters when the whole part fits (decimals are lost, the value is
// kept); otherwise the field takes the largest value its width can show.
std::string numberField(double value, std::string_view mask, long long width) {
  if (std::isnan(value)) return std::string(static_cast<std::size_t>(width), ' ');
  if (std::isinf(value)) return fullField(value < 0.0, width);
  const std::string t = NumberText::format(value, mask);
  if (static_cast<long long>(t.size()) <= width) return FixedColumns::rightAlign(t, width);
  const std::size_t point = t.find('.');
  // Example: at width 5, "1234.56" has its point at 4 and becomes "1234."; "123456.0" has its
  // point at 6 and becomes "99999".
  if (point != std::string::npos && static_cast<long long>(point) <= width) {
    return t.substr(0, static_cast<std::size_t>(width));
  }
  return fullField(value < 0.0, width);
}

// The number that the columns begin with; a text that gives no finite number reads as 0.
double number(std::string_view line, long long first, long long width) {
  const double v = NumberText::val(mid(line, first, width));
  return std::isfinite(v) ? v : 0.0;
}

struct Code {
  char method;
  char geometry;
};

Code codeOf(std::string_view type) {
  // Several names share one code: Watson and every Non-Parametric name give W N. This table
  // therefore only maps names to codes, and reading back relies on nameOf.
  static const struct {
    const char* name;
    Code code;
  } kCodes[] = {
      {"Fisher", {'F', 'L'}},
      {"Fisher Hemisphere", {'H', 'L'}},
      {"Fisher Line+Arc", {'F', 'A'}},
      {"Fisher Line+Plane", {'F', 'M'}},
      {"Fisher Hemisp. Line+Arc", {'H', 'A'}},
      {"Fisher Hemisp. Line+Plane", {'H', 'M'}},
      {"Bingham", {'B', 'N'}},
      {"Bingham Line", {'B', 'L'}},
      {"Bingham Plane", {'B', 'P'}},
      {"Bingham Line + Plane", {'B', 'M'}},
      {"Bingham best as plane", {'B', 'P'}},
      {"Bingham best as line", {'B', 'L'}},
      {"Watson", {'W', 'N'}},
      {"Non-Parametric Line", {'W', 'N'}},
      {"Non-Parametric Plane", {'W', 'N'}},
      {"Non-Parametric Line + Plane", {'W', 'N'}},
      {"Non-Parametric best as line", {'W', 'N'}},
      {"Non-Parametric best as plane", {'W', 'N'}},
  };
  for (const auto& c : kCodes) {
    if (sameText(type, c.name)) return c.code;
  }
  return {'?', '?'};
}

// The statistic's name from the method and geometry letters of a direction record.
std::string nameOf(char method, char geometry) {
  // Lowering first lets upper- and lower-case letters in a file name the same statistic.
  method = lowerAscii(method);
  geometry = lowerAscii(geometry);
  std::string name;
  switch (method) {
    case 'f':
      name = "Fisher ";
      break;
    case 'h':
      // Example: h with l gives "Fisher Hemisphere", which the geometry switch leaves as it is; h
      // with a gives "Fisher Hemisp. Line+Arc".
      name = geometry == 'l' ? "Fisher Hemisphere" : "Fisher Hemisp. ";
      break;
    case 'b':
      name = "Bingham ";
      break;
    case 'w':
      name = "Non-parametric";
      break;
    default:
      name = "Unknown ";
  }
  switch (geometry) {
    case 'a':
      name += "Line+Arc";
      break;
    case 'm':
      name += "Line+Plane";
      break;
    case 'p':
      name += "Plane";
      break;
    // Line (l), none (n) and unknown letters add nothing, so for example "Fisher " keeps its
    // trailing blank.
    default:
      break;
  }
  return name;
}

struct FrameValues {
  double declination, inclination, a95, a95_2, azimuth, kappaMax, kappaMin, R;
};

// The code of a record read from text while its name is still the one read with it (several
// codes read as one name); otherwise the code of its name.
Code codeToWrite(const meanDirection& m) {
  const std::string read = oneLine(m.textCode);
  // Example: read "FxA" with type "Fisher Line+Arc" matches nameOf('F','A'), so F and A are
  // reused. Once the type is renamed, the table code is used instead.
  if (read.size() == 3 && m.type == nameOf(read[0], read[2])) return {read[0], read[2]};
  return codeOf(m.type);
}

std::string directionLine(const meanDirection& m, char frameLetter, const FrameValues& v) {
  const Code code = codeToWrite(m);
  // Only the first character of the source fits its single column (7). An empty source writes a
  // blank, which loadTextLines reads back as empty.
  const char source = m.sourceType.empty() ? ' ' : oneLine(m.sourceType.substr(0, 1))[0];
  std::string t = leftAlign(oneLine(m.localityAbbrev), 4);
  t += ' ';
  t += code.method;
  t += source;
  t += code.geometry;
  t += frameLetter;
  t += leftAlign(oneLine(m.userAbbrev), 3);
  t += ' ';
  // The 0.4 lets a count stored as 2.9999 still show as 3 whether the mask rounds or truncates,
  // while 3.0 stays 3.
  t += numberField(m.nUsed + 0.4, "###", 3);
  t += ' ';
  t += numberField(v.declination, "-###.0", 5);
  t += ' ';
  t += numberField(v.inclination, "-##.0", 5);
  t += ' ';
  t += numberField(v.a95, "###.00", 6);
  t += ' ';
  t += numberField(v.a95_2, "###.00", 6);
  t += ' ';
  t += numberField(v.azimuth, "-###.00", 6);
  t += ' ';
  t += numberField(v.kappaMax, "-###.0", 5);
  t += ' ';
  t += numberField(v.kappaMin, "-###.0", 5);
  // No blank precedes R, so it follows the kappaMin field directly in columns 62-66, where
  // loadTextLines reads it.
  t += numberField(v.R, "-###.0", 5);
  return t;
}

}  // namespace

namespace MeanText {

std::array<std::string, 3> lines(const meanDirection& m) {
  const std::string locality = leftAlign(oneLine(m.localityAbbrev), 4);
  // The pole line is returned twice to fill the three-line shape that direction records use.
  if (sameText(m.type, "pole")) {
    std::string pole = locality;
    pole += " Pole";
    pole += leftAlign(oneLine(m.userAbbrev), 3);
    // The five blanks bring the longitude to column 18, the column a direction's declination uses.
    pole += "     ";
    pole += numberField(m.VGPLongitude, "-###.0", 5);
    pole += ' ';
    pole += numberField(m.VGPLatitude, "-##.0", 5);
    pole += ' ';
    pole += numberField(m.VGP_A95, "###.00", 6);
    // The comment starts in column 6, which is where loadTextLines reads a pole's comment.
    return {pole, pole, locality + ' ' + oneLine(m.userComment)};
  }
  // Latitude takes columns 6-10 and longitude columns 12-17, and the comment begins at column 19.
  std::string site = locality;
  site += ' ';
  site += numberField(m.latitude, "-##.0", 5);
  site += ' ';
  site += numberField(m.longitude, "-###.0", 6);
  site += ' ';
  site += oneLine(m.userComment);
  return {directionLine(m, 'G',
                        {m.GeoDeclination, m.GeoInclination, m.Geo_a95, m.Geo_a95_2,
                         m.Geo_a95_azimuth, m.geoKappaMax, m.geoKappaMin, m.geo_R}),
          directionLine(m, 'T',
                        {m.StrDeclination, m.StrInclination, m.Str_a95, m.Str_a95_2,
                         m.Str_a95_azimuth, m.strKappaMax, m.strKappaMin, m.str_R}),
          site};
}

std::string textLines(const meanDirection& mean) {
  const std::array<std::string, 3> l = lines(mean);
  const std::string& eol = Utilities::eof_all;
  // No line ending follows the third line; loadTextLine splits on the same Utilities::eof_all.
  return l[0] + eol + l[1] + eol + l[2];
}

bool loadTextLine(meanDirection& mean, std::string_view text) {
  const std::string& eol = Utilities::eof_all;
  std::string_view part[3];
  // A text with fewer endings leaves the later parts empty, and anything after a third ending is
  // ignored.
  for (int k = 0; k < 3; ++k) {
    const std::size_t end = text.find(eol);
    part[k] = text.substr(0, end);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + eol.size());
  }
  return loadTextLines(mean, part[0], part[1], part[2]);
}

bool loadTextLines(meanDirection& mean, std::string_view line1, std::string_view line2,
                   std::string_view line3) {
  mean.localityAbbrev = mid(line1, 1, 4);

  // A pole line is recognised by "pol", in any case, in columns 6-8, before any code letters are
  // looked at.
  if (sameText(mid(line1, 6, 3), "pol")) {
    mean.type = "pole";
    mean.userAbbrev = mid(line1, 10, 4);
    mean.VGPLongitude = number(line1, 18, 5);
    mean.VGPLatitude = number(line1, 24, 5);
    mean.VGP_A95 = number(line1, 30, 6);
    mean.userComment = FixedColumns::from(line3, 6);
    return true;
  }

  // Column 9 holds the frame letter: the first line must be geographic (G) and the second
  // tilt-corrected (T).
  if (lowerAscii(column(line1, 9)) != 'g') return false;
  mean.userAbbrev = mid(line1, 10, 3);
  mean.nUsed = number(line1, 14, 3);
  mean.GeoDeclination = number(line1, 18, 5);
  mean.GeoInclination = number(line1, 24, 5);
  mean.Geo_a95 = number(line1, 30, 6);
  mean.Geo_a95_2 = number(line1, 37, 6);
  mean.Geo_a95_azimuth = number(line1, 44, 6);
  mean.geoKappaMax = number(line1, 51, 5);
  mean.geoKappaMin = number(line1, 57, 5);
  mean.geo_R = number(line1, 62, 5);

  // The second line must repeat the locality and user abbreviation, and the third the locality, so
  // lines from different records are not mixed.
  if (!sameText(mid(line2, 1, 4), mean.localityAbbrev) ||
      !sameText(mid(line2, 10, 3), mean.userAbbrev) || lowerAscii(column(line2, 9)) != 't') {
    return false;
  }
  mean.StrDeclination = number(line2, 18, 5);
  mean.StrInclination = number(line2, 24, 5);
  mean.Str_a95 = number(line2, 30, 6);
  mean.Str_a95_2 = number(line2, 37, 6);
  mean.Str_a95_azimuth = number(line2, 44, 6);
  mean.strKappaMax = number(line2, 51, 5);
  mean.strKappaMin = number(line2, 57, 5);
  mean.str_R = number(line2, 62, 5);

  if (!sameText(mid(line3, 1, 4), mean.localityAbbrev)) return false;
  mean.latitude = number(line3, 6, 5);
  mean.longitude = number(line3, 12, 6);
  mean.userComment = FixedColumns::from(line3, 19);

  // Set only after all three lines pass their checks; textCode keeps the letters so that
  // codeToWrite can write them back unchanged.
  mean.type = nameOf(column(line1, 6), column(line1, 8));
  mean.textCode = mid(line1, 6, 3);
  // A blank stands for a record that had no source letter.
  const char source = column(line1, 7);
  // NUL appears when the line is shorter than seven columns.
  mean.sourceType = (source == ' ' || source == '\0') ? std::string() : std::string(1, source);
  return true;
}

}  // namespace MeanText
