#include "core/LSQStep.h"

#include "core/Angles.h"
#include "core/ArcLimits.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/Prompter.h"
#include "core/Sample.h"
#include "core/TextCompare.h"
#include "core/demagStep.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr long long kLineWidth = 60;  // a line without arc columns
constexpr long long kArcWidth = 7;    // each arc column

// A value under "-###.0", right-aligned in its columns (a longer text loses its front).
std::string field(double value, long long width) {
  return FixedColumns::rightAlign(NumberText::format(value, "-###.0"), width);
}

// The four arc columns, 61-88.
std::string arcColumns(double geoStart, double geoEnd, double strStart, double strEnd) {
  return field(geoStart, kArcWidth) + field(geoEnd, kArcWidth) + field(strStart, kArcWidth) +
         field(strEnd, kArcWidth);
}

// The numeric value of some columns.
double number(std::string_view line, long long first, long long width) {
  return NumberText::val(FixedColumns::mid(line, first, width));
}

// A count read from columns: a value outside any sensible count reads as 0 rather than
// overflowing the conversion.
long long count(double value) {
  if (!(std::fabs(value) < 1e15)) return 0;
  return static_cast<long long>(value);
}

bool sameLetter(const std::string& type, char letter) {
  return Utilities::sameText(type, std::string_view(&letter, 1));
}

}  // namespace

bool LSQStep::philimits(const Sample& specimen) {
  if (sameLetter(FitType, 'L') || sameLetter(FitType, 'D')) return false;
  myVector geoPole;
  geoPole.load(geoDec, geoInc);
  myVector strPole;
  strPole.load(strDec, strInc);

  // The angle of a step's direction: its nearest point on the pole's circle, measured there.
  auto angle = [this](const myVector& v, const myVector& pole) {
    return g2phi(v.unit().closestPoint(pole), pole);
  };
  auto hasDirection = [](const myVector& v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0 && std::isfinite(length);
  };

  // The selected measured steps in step order; the origin step (the last) is never one. A step
  // without a direction (zero moment) has no place on the circle and is passed over.
  std::vector<double> geoPath;
  std::vector<double> strPath;
  const long long last =
      std::min(specimen.numSteps - 1, static_cast<long long>(specimen.measure.size()) - 1);
  for (long long i = 1; i <= last; ++i) {
    const demagStep* s = specimen.measure[static_cast<size_t>(i)].get();
    if (!s || s->On != 2) continue;
    const myVector geo = s->geoComponents();
    const myVector str = s->strComponents();
    if (!hasDirection(geo) || !hasDirection(str)) continue;
    geoPath.push_back(angle(geo, geoPole));
    strPath.push_back(angle(str, strPole));
  }
  if (geoPath.empty()) return false;

  const Utilities::ArcLimits geo = Utilities::arcOfPath(geoPath);
  const Utilities::ArcLimits str = Utilities::arcOfPath(strPath);
  for (double v : {geo.start, geo.end, str.start, str.end})
    if (!std::isfinite(v)) return false;
  geoPhiStart = geo.start;
  geoPhiEnd = geo.end;
  strPhiStart = str.start;
  strPhiEnd = str.end;
  return true;
}

double LSQStep::g2phi(const myVector& point, const myVector& pole) const {
  return Utilities::g2phi(point, pole);
}

void LSQStep::copy(const LSQStep& source) {
  *this = source;
}

std::string LSQStep::StepCodeValues::text() const {
  return Sample::stepCode(steps) + Sample::stepLetter(ownLetter);
}

std::string LSQStep::LineValues::text() const {
  std::string t = FixedColumns::leftAlign(sample, 14);
  t += FitType;
  t += "  ";
  t += FitID;
  t += ' ';
  t += field(geoDec, 5);
  t += ' ';
  t += field(geoInc, 5);
  t += ' ';
  t += field(strDec, 5);
  t += ' ';
  t += field(strInc, 5);
  t += ' ';
  t += FixedColumns::leftAlign(Steps, 7);
  t += FixedColumns::rightAlign(NumberText::str(numSteps), 2);
  t += ' ';
  t += field(MAD, 5);
  // Exact tests: a limit that is 0 means the arc is not known.
  if (geoPhiEnd != 0.0 && geoPhiStart != 0.0) {
    // A long identifier pushes the fields right; the arc columns still start at column 61.
    t = FixedColumns::leftAlign(t, kLineWidth);
    t += arcColumns(geoPhiStart, geoPhiEnd, strPhiStart, strPhiEnd);
  }
  return t;
}

void LSQStep::rebuildText() {
  text.formatLater({sample, FitType, FitID, Steps, geoDec, geoInc, strDec, strInc, MAD, numSteps,
                    geoPhiStart, geoPhiEnd, strPhiStart, strPhiEnd});
}

void LSQStep::appendArcColumns() {
  text = FixedColumns::leftAlign(text, kLineWidth) +
         arcColumns(geoPhiStart, geoPhiEnd, strPhiStart, strPhiEnd);
}

LSQStep LSQStep::fromLine(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  LSQStep f;
  f.text = std::string(line.substr(0, 88));
  // The name's 14 columns as written; a shorter name leaves its blanks there.
  f.sample = FixedColumns::leftAlign(FixedColumns::midView(line, 1, 14), 14);
  f.FitType = FixedColumns::mid(line, 15, 1);
  f.FitID = FixedColumns::mid(line, 18, 3);
  // Each direction is read with the blank in front of it.
  f.geoDec = number(line, 21, 6);
  f.geoInc = number(line, 27, 6);
  f.strDec = number(line, 33, 6);
  f.strInc = number(line, 39, 6);
  f.Steps = FixedColumns::mid(line, 46, 7);
  f.numSteps = count(number(line, 53, 4));
  f.MAD = number(line, 57, 4);
  f.On = 1;
  if ((sameLetter(f.FitType, 'P') || sameLetter(f.FitType, 'C')) && line.size() >= 72) {
    f.geoPhiStart = number(line, 61, kArcWidth);
    f.geoPhiEnd = number(line, 68, kArcWidth);
    f.strPhiStart = number(line, 75, kArcWidth);
    f.strPhiEnd = number(line, 82, kArcWidth);
  }
  return f;
}

myVector LSQStep::VGP(double siteLatitude, double siteLongitude, double declination,
                      double inclination) const {
  myVector p;
  p.makeVGP(siteLatitude, siteLongitude, declination, inclination);
  return p;
}

myVector LSQStep::geoVGP(double siteLatitude, double siteLongitude) const {
  return VGP(siteLatitude, siteLongitude, geoDec, geoInc);
}

myVector LSQStep::strVGP(double siteLatitude, double siteLongitude) const {
  return VGP(siteLatitude, siteLongitude, strDec, strInc);
}

void LSQStep::Reverse(bool ask, Prompter& prompter) {
  if (ask && sameLetter(FitType, 'L')) {
    // The prompter has one text; the explanation follows the question after a blank line.
    const Prompter::Answer a =
        prompter.ask("Really reverse a line fit?\n\nLine fits have a polarity from the data",
                     "Reverse", "Cancel", "");
    if (a == Prompter::Answer::Cancel) return;
  }
  // Only values above 360 come down, so 180 turns into 360, not 0.
  geoDec = Utilities::detail::wrapTurns(geoDec + 180.0, 360.0);
  geoInc = -geoInc;
  strDec = Utilities::detail::wrapTurns(strDec + 180.0, 360.0);
  strInc = -strInc;
  rebuildText();
}
