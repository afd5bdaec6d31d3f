#include "stats/MeanDeviationAndPoles.h"

#include "core/Angles.h"
#include "core/FitList.h"
#include "core/TiltAndPoles.h"
#include "core/myVector.h"

#include <algorithm>
#include <cmath>

using Utilities::kDegToRad;

namespace {

// The angle in degrees between two directions, from the cosine term by term. Rounding can put
// the cosine of two equal directions a hair above 1: it counts as 1.
double angleBetween(double dm, double im, double df, double iF) {
  dm *= kDegToRad;
  im *= kDegToRad;
  df *= kDegToRad;
  iF *= kDegToRad;
  const double c = std::cos(im) * std::cos(dm) * std::cos(iF) * std::cos(df) +
                   std::cos(im) * std::sin(dm) * std::cos(iF) * std::sin(df) +
                   std::sin(im) * std::sin(iF);
  return std::acos(std::clamp(c, -1.0, 1.0)) / kDegToRad;
}

// Colatitude p (radians, 0 to pi) of the pole of a direction with this inclination (degrees),
// from tan I = 2 / tan p; the same rule as the pole position itself uses.
double colatitude(double inclination) {
  const double i = inclination * kDegToRad;
  const double t = std::tan(i);
  double p = (t == 0.0) ? Utilities::kHalfPi : std::atan(2.0 / t);
  if (p < 0.0 && i > 0.0) p = 0.0;
  if (p > 0.0 && i < 0.0) p = Utilities::kPi;
  if (p < 0.0) p += Utilities::kPi;
  return p;
}

}  // namespace

namespace MeanStats {

bool stdev(meanDirection& mean, const FitList& list) {
  long long n = 0;
  double sg = 0.0;
  double ss = 0.0;
  for (long long k = 1; k <= list.numLSQ(); ++k) {
    const LSQStep& f = list.fit(k);
    if (f.On != 2) continue;
    const double tg = angleBetween(mean.GeoDeclination, mean.GeoInclination, f.geoDec, f.geoInc);
    const double ts = angleBetween(mean.StrDeclination, mean.StrInclination, f.strDec, f.strInc);
    sg += tg * tg;
    ss += ts * ts;
    ++n;
  }
  if (n < 2) {
    mean.geostdev = 0.0;
    mean.strstdev = 0.0;
  } else {
    const double f = 1.0 / static_cast<double>(n - 1);
    mean.geostdev = std::sqrt(sg * f);
    mean.strstdev = std::sqrt(ss * f);
  }
  return true;
}

void VGPFromDirection(meanDirection& mean, double declination, double inclination,
                      CoordinateFrame frame) {
  myVector pole;
  pole.makeVGP(mean.latitude, mean.longitude, declination, inclination);
  mean.VGPLatitude = pole.inclination();
  mean.VGPLongitude = pole.declination();

  const double p = colatitude(inclination);
  const double alpha = frame == CoordinateFrame::Geographic ? mean.Geo_a95 : mean.Str_a95;
  if (alpha == 0.0) {
    mean.VGP_A95 = -999.0;
    return;
  }
  const double dp = 0.5 * alpha * (1.0 + 3.0 * std::cos(p) * std::cos(p));
  const double dm = (std::sin(p) / std::cos(inclination * kDegToRad)) * alpha;
  const double a95 = std::sqrt(dp * dm);
  // Only an inclination outside -90 .. 90 can make the product negative: no A95 then.
  mean.VGP_A95 = std::isfinite(a95) ? a95 : -999.0;
}

void DirectionFromVGP(meanDirection& mean, double siteLatitude, double siteLongitude) {
  const myVector d =
      Utilities::PoleDirection(mean.VGPLatitude, mean.VGPLongitude, siteLatitude, siteLongitude);
  mean.GeoDeclination = mean.StrDeclination = d.declination();
  mean.GeoInclination = mean.StrInclination = d.inclination();

  const double t = std::tan(mean.GeoInclination * kDegToRad);
  const double p = (t == 0.0) ? Utilities::kHalfPi : std::atan(2.0 / t);
  const double c2 = std::cos(p) * std::cos(p);
  const double alpha = mean.VGP_A95 == -999.0 ? 0.0 : (2.0 * mean.VGP_A95) / (1.0 + 3.0 * c2);
  mean.Geo_a95 = mean.Geo_a95_2 = alpha;
  mean.Str_a95 = mean.Str_a95_2 = alpha;
  mean.Geo_a95_azimuth = mean.Str_a95_azimuth = 0.0;
}

}  // namespace MeanStats
