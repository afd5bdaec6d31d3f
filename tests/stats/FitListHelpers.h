#pragma once
// Building fit lists for the statistics tests.

#include "core/FitList.h"
#include "core/LSQStep.h"
#include "core/RandomSource.h"
#include "core/meanDirection.h"
#include "stats/CombinedMean.h"
#include "stats/FisherMean.h"
#include "support/VectorHelpers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace testsupport {

struct FitValues {
  double geoDec, geoInc, strDec, strInc;
  long long On = 2;
  const char* type = "L";
};

inline LSQStep makeFit(const FitValues& s) {
  LSQStep f;
  f.geoDec = s.geoDec;
  f.geoInc = s.geoInc;
  f.strDec = s.strDec;
  f.strInc = s.strInc;
  f.On = s.On;
  f.FitType = s.type;
  return f;
}

inline FitList makeList(std::initializer_list<FitValues> values) {
  FitList list;
  for (const FitValues& s : values) list.append(makeFit(s));
  return list;
}

// Selected line fits with the same direction in both frames.
inline FitList sameInBothFrames(std::initializer_list<std::pair<double, double>> directions) {
  FitList list;
  for (const auto& [d, i] : directions) list.append(makeFit({d, i, d, i}));
  return list;
}

// Ten selected lines about 20/55 on one cone, at evenly spaced azimuths, so that their mean is
// 20/55 and their resultant 9.8138 long, and one reversed line `observed` degrees from the
// antipode of that mean; the same in both frames.
inline FitList tenAndOneReversed(double observed) {
  FitList list;
  auto add = [&list](const myVector& v) {
    list.append(makeFit({v.declination(), v.inclination(), v.declination(), v.inclination()}));
  };
  const myVector mean = dir(20, 55);
  const double spread = std::acos(0.98138) / Utilities::kDegToRad;
  for (int k = 0; k < 10; ++k) add(atAngleFrom(mean, spread, 36.0 * k));
  add(-atAngleFrom(mean, observed, 250.0));
  return list;
}

// A direction drawn from the Fisher distribution of precision kappa about an axis: the angle
// from the axis by the inverse of its distribution, cos = 1 + ln(1 - u (1 - e^(-2 kappa))) /
// kappa, the azimuth about it uniform. Two draws of the source.
inline myVector fisherAbout(const myVector& axis, double kappa, RandomSource& random) {
  const double u = random.next();
  const double azimuth = 360.0 * random.next();
  const double c = 1.0 + std::log(1.0 - u * (1.0 - std::exp(-2.0 * kappa))) / kappa;
  const double angle = std::acos(std::clamp(c, -1.0, 1.0)) / Utilities::kDegToRad;
  return atAngleFrom(axis, angle, azimuth);
}

// The Fisher means of a fit list, of every kind the fit plot offers.
enum class FisherKind { Fisher, Hemisphere, LinePlane, LineArc, HemispLinePlane, HemispLineArc };

// The mean of the kind, into m; false where the statistic gives none.
inline bool fisherMeanOf(FisherKind kind, meanDirection& m, const FitList& fits) {
  switch (kind) {
    case FisherKind::Fisher:
      return MeanStats::fisher(m, fits);
    case FisherKind::Hemisphere:
      return MeanStats::fisherHemi(m, fits);
    default: {
      const bool hemisphere =
          kind == FisherKind::HemispLinePlane || kind == FisherKind::HemispLineArc;
      const bool arcs = kind == FisherKind::LineArc || kind == FisherKind::HemispLineArc;
      return MeanStats::fishLinePl(m, fits, hemisphere, arcs);
    }
  }
}

}  // namespace testsupport
