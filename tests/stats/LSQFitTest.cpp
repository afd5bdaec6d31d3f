#include "stats/LSQFit.h"

#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/Sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using Utilities::calculateLSQfit;

namespace {

struct V {
  double n, e, d;
};

// A step whose moment vector is v in geographic and s in tilt-corrected coordinates.
std::shared_ptr<demagStep> stepOf(const V& v, const V& s) {
  auto step = std::make_shared<demagStep>();
  myVector g;
  g.load(v.n, v.e, v.d);
  myVector t;
  t.load(s.n, s.e, s.d);
  step->moment = g.length();
  if (step->moment > 0) {
    step->geoDec = g.declination();
    step->geoInc = g.inclination();
    step->strDec = t.declination();
    step->strInc = t.inclination();
  }
  step->On = 1;
  return step;
}

// A specimen of measured steps (tilt-corrected as geographic unless given) and its origin.
Sample specimen(const std::vector<V>& geo, const std::vector<V>& str = {}) {
  Sample s;
  s.fullname = "TS01-2A";
  s.stratLevel = 12.5f;
  for (size_t i = 0; i < geo.size(); ++i)
    s.measure.push_back(stepOf(geo[i], str.empty() ? geo[i] : str[i]));
  s.measure.push_back(s.addOrigin());
  s.numSteps = static_cast<long long>(geo.size()) + 1;
  return s;
}

void select(Sample& s, std::initializer_list<long long> steps) {
  for (long long i : steps) s.measure[static_cast<size_t>(i)]->On = 2;
}

void selectAllMeasured(Sample& s) {
  for (long long i = 1; i < s.numSteps; ++i) s.measure[static_cast<size_t>(i)]->On = 2;
}

// A value as the fit file shows it.
std::string shown(double v) {
  return NumberText::format(v, "-###.0");
}

// The pole's axis: the downward-pointing end turned upward.
std::pair<double, double> upwardAxis(double dec, double inc) {
  if (inc > 0) return {Utilities::detail::wrapTurns(dec + 180, 360), -inc};
  return {dec, inc};
}

const std::vector<V> kLinePoints{{3, 1, 0}, {2, -1, 0}, {1, 1, 0}, {0, -1, 0}};
const std::vector<V> kPlanePoints{{1, 0, 1.1}, {0, 1, 0}, {-1, 0, -0.9}, {0, -1, 0.1}};

void expectFinite(const LSQStep& f) {
  for (double v : {f.geoDec, f.geoInc, f.strDec, f.strInc, f.MAD}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(f.text.find("nan"), std::string::npos);
  EXPECT_EQ(f.text.find("inf"), std::string::npos);
}

}  // namespace

TEST(LSQFitExamples, Lines) {
  struct Case {
    bool inclOrigin, anchor;
    const char *dec, *mad;
    long long n;
  } cases[] = {
      {false, false, "38.0", "31.4", 4},
      {false, true, "10.9", "26.6", 4},
      {true, false, "27.5", "31.6", 5},
  };
  for (const auto& c : cases) {
    Sample s = specimen(kLinePoints);
    selectAllMeasured(s);
    const auto fit = calculateLSQfit(s, "L", c.inclOrigin, c.anchor);
    ASSERT_TRUE(fit) << c.dec;
    EXPECT_EQ(shown(fit->geoDec), c.dec);
    EXPECT_EQ(shown(fit->strDec), c.dec);
    EXPECT_NEAR(fit->geoInc, 0, 1e-9);
    EXPECT_NEAR(fit->strInc, 0, 1e-9);
    EXPECT_EQ(shown(fit->MAD), c.mad);
    EXPECT_EQ(fit->numSteps, c.n);
    EXPECT_EQ(fit->Steps, c.inclOrigin ? "A-DE" : "A-D");
  }
}

TEST(LSQFitExamples, PlanesAndCircle) {
  struct Case {
    const char* type;
    bool anchor;
    const char *mad, *poleInc;
  } cases[] = {
      {"P", true, "5.5", "-44.8"},
      {"P", false, "1.8", "-44.9"},
      {"C", false, "5.0", "-45.0"},
      {"c", true, "5.0", "-45.0"},
  };
  for (const auto& c : cases) {
    Sample s = specimen(kPlanePoints);
    selectAllMeasured(s);
    const auto fit = calculateLSQfit(s, c.type, false, c.anchor);
    ASSERT_TRUE(fit) << c.type << c.anchor;
    EXPECT_EQ(shown(fit->MAD), c.mad) << c.type << c.anchor;
    for (auto [dec, inc] : {std::pair{fit->geoDec, fit->geoInc}, {fit->strDec, fit->strInc}}) {
      const auto axis = upwardAxis(dec, inc);
      EXPECT_EQ(shown(axis.first), "357.1") << c.type << c.anchor;
      EXPECT_EQ(shown(axis.second), c.poleInc) << c.type << c.anchor;
    }
    EXPECT_EQ(fit->FitType, c.type);
    EXPECT_EQ(fit->numSteps, 4);
  }
}

TEST(LSQFitExamples, TheLineOfANewFit) {
  Sample s = specimen(kLinePoints);
  selectAllMeasured(s);
  const auto fit = calculateLSQfit(s, "L", false, false);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->text, "TS01-2A       L       38.0    .0  38.0    .0 A-D     4  31.4");
  EXPECT_EQ(fit->sample, "TS01-2A");
  EXPECT_EQ(fit->FitID, "   ");
  EXPECT_EQ(fit->On, 2);
  EXPECT_EQ(fit->errs, 0);
  EXPECT_EQ(fit->symbol, 0);
  EXPECT_EQ(fit->geoPhiStart, 0);
  EXPECT_EQ(fit->geoPhiEnd, 0);
  EXPECT_EQ(fit->strPhiStart, 0);
  EXPECT_EQ(fit->strPhiEnd, 0);
  EXPECT_EQ(fit->stratLevel, 12.5);
}

// The great-circle angle of a direction, found without the fit code's formula: the angle in the
// plane of the pole from its strike direction (the horizontal reference) towards the
// down-dip side.
double angleOnCircle(const V& v, double poleDec, double poleInc) {
  myVector p;
  p.load(poleDec, poleInc);
  if (p.z > 0) p = p.times(-1);
  myVector strike;
  strike.load(p.y, -p.x, 0);
  strike = strike.unit();
  myVector downDip = p.cross(strike);
  if (downDip.z < 0) downDip = downDip.times(-1);
  myVector u;
  u.load(v.n, v.e, v.d);
  return std::atan2(u.dot(downDip), u.dot(strike)) * 180 / 3.141592635;
}

TEST(LSQFitExamples, PlaneFitWithItsArcLimitsInItsLine) {
  Sample s = specimen(kPlanePoints);
  selectAllMeasured(s);
  auto fit = calculateLSQfit(s, "P", false, true);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->text.size(), 60u);
  ASSERT_TRUE(fit->philimits(s));
  fit->FitID = "gc ";  // named as the fit dialogs name it: padded to three characters
  fit->rebuildText();
  ASSERT_EQ(fit->text.size(), 88u);
  const auto axis = upwardAxis(fit->geoDec, fit->geoInc);
  std::string dirs;
  for (double v : {fit->geoDec, fit->geoInc, fit->strDec, fit->strInc})
    dirs += " " + FixedColumns::rightAlign(shown(v), 5);
  // The path runs about 92, -177, -88 and 4 degrees: against increasing angle from its first
  // step to its last, the middle steps widening it back to -88. So the arc starts at the last
  // step and ends opposite the third.
  const double start = angleOnCircle(kPlanePoints[3], axis.first, axis.second);
  const double end = angleOnCircle(kPlanePoints[2], axis.first, axis.second) + 180;
  EXPECT_NEAR(start, 4, 3);
  EXPECT_NEAR(end, 92, 3);
  const std::string arc = FixedColumns::rightAlign(shown(start), 7) +
                          FixedColumns::rightAlign(shown(end), 7);
  EXPECT_EQ(fit->text, "TS01-2A       P  gc " + dirs + " A-D     4   5.5" + arc + arc);
  // Read back, the limits come from columns 61-88.
  const LSQStep back = LSQStep::fromLine(fit->text);
  EXPECT_NEAR(back.geoPhiStart, start, 0.05);
  EXPECT_NEAR(back.strPhiEnd, end, 0.05);
}
