#include "plot/DipoleMarker.h"

#include "core/TiltAndPoles.h"

#include <cmath>

namespace DipoleMarker {

namespace {

constexpr double kMissing = -999.0;

Marker drawn(Kind kind, const myVector& v) {
  Marker m;
  m.kind = kind;
  m.direction = v;
  m.declination = v.declination();
  m.inclination = v.inclination();
  return m;
}

}  // namespace

Marker place(const SiteValues& site, bool tiltView) {
  // A missing latitude would otherwise pass for one of -999 degrees and draw a false dipole.
  if (site.latitude == kMissing) return {};
  const myVector field = Utilities::BuildPDF(site.latitude, 0);
  if (!tiltView) return drawn(Kind::Untilted, field);
  const double strike = site.MeanStr, dip = site.MeanDip;
  const bool numbers = !std::isnan(strike) && !std::isnan(dip);
  if (numbers && strike != kMissing && dip != kMissing) {
    return drawn(Kind::Tilted, Utilities::geo2tiltConvert(field.declination(), field.inclination(),
                                                          strike, dip, site.magdec, true));
  }
  if (strike == kMissing || dip == kMissing) return {Kind::NeedsMeanBedding, {}, 0, 0};
  // A bedding that is not a number, and neither value missing.
  return {Kind::Unusable, {}, 0, 0};
}

}  // namespace DipoleMarker
