#pragma once
// Building fit lists for the statistics tests.

#include "core/FitList.h"
#include "core/LSQStep.h"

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

}  // namespace testsupport
