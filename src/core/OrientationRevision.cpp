#include "core/OrientationRevision.h"

#include "core/Angles.h"
#include "core/NumberText.h"
#include "core/TiltAndPoles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OrientationRevision {

namespace {

// A value at the plate's single precision; beyond the float's range it is an infinity (the
// editor refuses such entries; a plain conversion would be undefined).
float toSingle(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// A direction rounded as the revised steps store it.
struct Rounded {
  double dec;
  double inc;
};

Rounded rounded(const myVector& v) {
  return {Utilities::decRound(v.declination()), Utilities::decRound(v.inclination())};
}

// A bedding strike: the entered number (less magdec when typed against true north), or the
// stored strike for an empty field.
double bedStrikeOf(const std::string& text, double stored, double magdec, bool trueNorth) {
  if (text.empty()) return stored;
  return NumberText::val(text) - (trueNorth ? magdec : 0.0);
}

}  // namespace

Sample ReviseData(const Sample& original, const Orientation& entries, StartingFrame from,
                  bool showTrueDirections) {
  Sample revised;
  revised.copy(original);
  const double D = original.magdec;

  revised.bedStr = bedStrikeOf(entries.bedStrike, original.bedStr, D, showTrueDirections);
  revised.bedDip = entries.bedDip.empty() ? original.bedDip : NumberText::val(entries.bedDip);
  // The difference is formed in double precision and then stored at the plate's precision.
  revised.plateStr =
      entries.plateStrike.empty()
          ? original.plateStr
          : toSingle(NumberText::val(entries.plateStrike) - (showTrueDirections ? D : 0.0));
  revised.plateDip =
      entries.plateDip.empty() ? original.plateDip : toSingle(NumberText::val(entries.plateDip));

  const double plateStr = static_cast<double>(revised.plateStr);
  const double plateDip = static_cast<double>(revised.plateDip);
  const long long last =
      std::min(revised.numSteps - 1, static_cast<long long>(revised.measure.size()) - 1);
  for (long long i = 1; i <= last; ++i) {
    demagStep* s = revised.measure[static_cast<size_t>(i)].get();
    if (!s) continue;
    switch (from) {
      case StartingFrame::Core: {
        Rounded geo =
            rounded(revised.core2geo(s->coreDec, s->coreInc, plateStr, plateDip, D, false));
        s->geoDec = geo.dec;
        s->geoInc = geo.inc;
        Rounded tilt = rounded(Utilities::geo2tiltConvert(s->geoDec, s->geoInc, revised.bedStr,
                                                          revised.bedDip, D, true));
        s->strDec = tilt.dec;
        s->strInc = tilt.inc;
        break;
      }
      case StartingFrame::Geographic: {
        Rounded core = rounded(revised.core2geo(s->geoDec, s->geoInc, plateStr, plateDip, D, true));
        s->coreDec = core.dec;
        s->coreInc = core.inc;
        Rounded tilt = rounded(Utilities::geo2tiltConvert(s->geoDec, s->geoInc, revised.bedStr,
                                                          revised.bedDip, D, true));
        s->strDec = tilt.dec;
        s->strInc = tilt.inc;
        break;
      }
      case StartingFrame::TiltCorrected: {
        Rounded geo = rounded(Utilities::geo2tiltConvert(s->strDec, s->strInc, revised.bedStr,
                                                         revised.bedDip, D, false));
        s->geoDec = geo.dec;
        s->geoInc = geo.inc;
        Rounded core = rounded(revised.core2geo(s->geoDec, s->geoInc, plateStr, plateDip, D, true));
        s->coreDec = core.dec;
        s->coreInc = core.inc;
        break;
      }
    }
    s->rebuildText();
  }
  return revised;
}

std::vector<std::string> revisedRows(const Sample& revised) {
  std::vector<std::string> rows;
  const long long last =
      std::min(revised.numSteps - 1, static_cast<long long>(revised.measure.size()) - 1);
  for (long long i = 1; i <= last; ++i) {
    const demagStep* s = revised.measure[static_cast<size_t>(i)].get();
    std::string line = s ? s->text.substr(0, 58) : std::string();
    rows.push_back(Sample::stepLetter(i) + " " + line);
  }
  return rows;
}

Orientation orientationTexts(const Sample& specimen, bool showTrueDirections) {
  const double shift = showTrueDirections ? specimen.magdec : 0.0;
  Orientation t;
  t.bedStrike = NumberText::exact(specimen.bedStr + shift);
  t.bedDip = NumberText::exact(specimen.bedDip);
  t.plateStrike = NumberText::str(toSingle(static_cast<double>(specimen.plateStr) + shift));
  t.plateDip = NumberText::str(specimen.plateDip);
  return t;
}

Orientation switchReference(const Orientation& entries, const Sample& specimen, bool toTrueNorth) {
  const double m = specimen.magdec;
  Orientation out = entries;
  if (toTrueNorth) {
    out.bedStrike = NumberText::exact(
        (entries.bedStrike.empty() ? specimen.bedStr : NumberText::val(entries.bedStrike)) + m);
    const double plate = entries.plateStrike.empty() ? static_cast<double>(specimen.plateStr)
                                                     : NumberText::val(entries.plateStrike);
    out.plateStrike = NumberText::str(toSingle(plate + m));
  } else {
    out.bedStrike = entries.bedStrike.empty()
                        ? NumberText::exact(specimen.bedStr)
                        : NumberText::exact(NumberText::val(entries.bedStrike) - m);
    out.plateStrike = entries.plateStrike.empty()
                          ? NumberText::str(specimen.plateStr)
                          : NumberText::str(toSingle(NumberText::val(entries.plateStrike) - m));
  }
  return out;
}

bool entryRefused(EntryField field, std::string_view text, bool jraSpecimen) {
  const double v = NumberText::val(text);
  if (std::isinf(v)) return true;
  const bool plate = field == EntryField::PlateStrike || field == EntryField::PlateDip;
  // The plate is stored at single precision, where a larger number is an infinity too.
  if (plate && std::isinf(toSingle(v))) return true;
  if (field == EntryField::PlateDip && jraSpecimen) {
    // The JRA writer keeps the plate dip's own text when it fits its two columns and writes
    // whole degrees otherwise; a dip whose whole degrees need three would run into the next
    // field.
    const float stored = toSingle(v);
    std::string written = NumberText::str(stored);
    if (written.size() > 2) written = NumberText::format(static_cast<double>(stored), "-#");
    return written.size() > 2;
  }
  return false;
}

}  // namespace OrientationRevision
