#include "core/ArcLimits.h"
#include "stats/LSQFit.h"

#include "core/Angles.h"
#include "core/LSQStep.h"
#include "core/Sample.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Utilities::arcOfPath;
using Utilities::kDegToRad;

namespace {

struct ArcCase {
  const char* what;
  std::vector<double> degrees;  // path angles in step order
  double start, end;
};

// The arc cases as angles along the circle, in step order.
const ArcCase kArcCases[] = {
    {"one step", {25}, 25, 205},
    {"one step on the upper side", {-100}, -100, 80},
    {"steadily increasing", {-30, -10, 0, 15, 40}, 40, 150},
    {"steadily decreasing", {40, 15, 0, -10, -30}, -30, 220},
    {"a step behind the first", {-30, -50, 40}, 40, 130},
    {"a step beyond the last", {-30, 60, 40}, 60, 150},
    {"through 180 increasing", {170, -170}, -170, 350},
    {"the long way is never taken", {-170, 170}, 170, 10},
    {"widenings build on each other", {0, -20, -40, 60, 10}, 60, 140},
    {"steps inside the arc change nothing", {-30, 5, 20, 40}, 40, 150},
};

std::vector<double> radians(const std::vector<double>& degrees) {
  std::vector<double> r;
  for (double d : degrees) r.push_back(d * kDegToRad);
  return r;
}

// A specimen whose measured steps lie at the given angles along the circle of the pole, with
// moments that fall along the path, and the fit record of that plane.
struct OnCircle {
  Sample specimen;
  LSQStep fit;
};

OnCircle onCircle(const std::vector<double>& degrees, double poleDec, double poleInc) {
  OnCircle c;
  c.fit.FitType = "P";
  c.fit.geoDec = c.fit.strDec = poleDec;
  c.fit.geoInc = c.fit.strInc = poleInc;
  myVector pole;
  pole.load(poleDec, poleInc);
  double moment = 10;
  for (double d : degrees) {
    const myVector p = Utilities::phi2g(d * kDegToRad, pole);
    auto step = std::make_shared<demagStep>();
    step->geoDec = step->strDec = p.declination();
    step->geoInc = step->strInc = p.inclination();
    step->moment = moment;
    moment *= 0.8;
    step->On = 2;
    c.specimen.measure.push_back(step);
  }
  c.specimen.measure.push_back(c.specimen.addOrigin());
  c.specimen.numSteps = static_cast<long long>(c.specimen.measure.size()) - 1;
  return c;
}

}  // namespace

TEST(ArcOfPath, Cases) {
  for (const auto& c : kArcCases) {
    const std::vector<double> path = radians(c.degrees);
    const Utilities::ArcLimits a = arcOfPath(path);
    EXPECT_NEAR(a.start, c.start, 1e-9) << c.what;
    EXPECT_NEAR(a.end, c.end, 1e-9) << c.what;
  }
}

TEST(Philimits, StepsAlongTheCircleOfAPlane) {
  // A pole pointing up, one pointing down (same circle, same angles), a steep one.
  const std::pair<double, double> poles[] = {{357.1, -44.8}, {177.1, 44.8}, {80, -85}};
  for (const auto& c : kArcCases) {
    for (auto [dec, inc] : poles) {
      OnCircle oc = onCircle(c.degrees, dec, inc);
      ASSERT_TRUE(oc.fit.philimits(oc.specimen)) << c.what;
      EXPECT_NEAR(oc.fit.geoPhiStart, c.start, 1e-5) << c.what << " " << dec;
      EXPECT_NEAR(oc.fit.geoPhiEnd, c.end, 1e-5) << c.what << " " << dec;
      EXPECT_NEAR(oc.fit.strPhiStart, c.start, 1e-5) << c.what << " " << dec;
      EXPECT_NEAR(oc.fit.strPhiEnd, c.end, 1e-5) << c.what << " " << dec;
    }
  }
}

TEST(Philimits, StepsOffTheCircleCountAtTheirNearestPoint) {
  OnCircle oc = onCircle({-30, 0, 40}, 20, -60);
  myVector pole;
  pole.load(20, -60);
  // Lift the middle step off the plane towards the pole; its nearest point stays at 0.
  myVector onPlane = Utilities::phi2g(0, pole);
  myVector off = onPlane.plus(pole.times(0.4));
  oc.specimen.measure[2]->geoDec = off.declination();
  oc.specimen.measure[2]->geoInc = off.inclination();
  // And move the first step well off it, beyond the last step's side.
  myVector first = Utilities::phi2g(60 * kDegToRad, pole).plus(pole.times(-0.7));
  oc.specimen.measure[3]->geoDec = first.declination();
  oc.specimen.measure[3]->geoInc = first.inclination();
  ASSERT_TRUE(oc.fit.philimits(oc.specimen));
  EXPECT_NEAR(oc.fit.geoPhiStart, 60, 1e-5);
  EXPECT_NEAR(oc.fit.geoPhiEnd, 150, 1e-5);
  EXPECT_NEAR(oc.fit.strPhiStart, 40, 1e-5);  // the other frame is untouched
}

TEST(Philimits, WhichStepsCount) {
  // Only selected measured steps; the origin never, whatever its state; zero-moment steps
  // have no place on the circle and are passed over.
  OnCircle oc = onCircle({-30, 10, 40, 80, -60}, 120, -30);
  oc.specimen.measure[4]->On = 1;      // 80 not selected
  oc.specimen.measure[5]->moment = 0;  // -60 has no direction
  oc.specimen.measure[6]->On = 2;      // the origin selected
  ASSERT_TRUE(oc.fit.philimits(oc.specimen));
  EXPECT_NEAR(oc.fit.geoPhiStart, 40, 1e-5);
  EXPECT_NEAR(oc.fit.geoPhiEnd, 150, 1e-5);
}

TEST(Philimits, NothingChangesWithoutAnArc) {
  struct Case {
    const char* type;
    bool selected;
  } cases[] = {{"L", true}, {"l", true}, {"D", true}, {"d", true}, {"P", false}, {"C", false}};
  for (const auto& c : cases) {
    OnCircle oc = onCircle({-30, 40}, 10, -20);
    oc.fit.FitType = c.type;
    oc.fit.geoPhiStart = 1;
    oc.fit.geoPhiEnd = 2;
    oc.fit.strPhiStart = 3;
    oc.fit.strPhiEnd = 4;
    if (!c.selected) {
      for (long long i = 1; i < oc.specimen.numSteps; ++i) oc.specimen.measure[i]->On = 1;
      oc.specimen.measure.back()->On = 2;  // a selected origin alone is no selection
    }
    EXPECT_FALSE(oc.fit.philimits(oc.specimen)) << c.type;
    EXPECT_EQ(oc.fit.geoPhiStart, 1);
    EXPECT_EQ(oc.fit.geoPhiEnd, 2);
    EXPECT_EQ(oc.fit.strPhiStart, 3);
    EXPECT_EQ(oc.fit.strPhiEnd, 4);
  }
  // Only zero-moment steps selected: no step with a direction.
  OnCircle zero = onCircle({-30, 40}, 10, -20);
  for (long long i = 1; i < zero.specimen.numSteps; ++i) zero.specimen.measure[i]->moment = 0;
  EXPECT_FALSE(zero.fit.philimits(zero.specimen));
  EXPECT_EQ(zero.fit.geoPhiEnd, 0);
  // A broken record: numSteps beyond what it holds, and an empty slot.
  OnCircle broken = onCircle({-30, 10, 40}, 10, -20);
  broken.specimen.numSteps = 50;
  broken.specimen.measure[2] = nullptr;
  ASSERT_TRUE(broken.fit.philimits(broken.specimen));
  // Every held step counts now, the former origin too, which has no direction.
  EXPECT_NEAR(broken.fit.geoPhiStart, 40, 1e-5);
}

TEST(Philimits, FitFromTheFittingAndItsArc) {
  // A plane fitted to steps along a circle gives that circle back with its arc.
  OnCircle oc = onCircle({-80, -50, -20, 10, 35}, 300, -40);
  const auto fit = Utilities::calculateLSQfit(oc.specimen, "P", false, true);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(fit->MAD, 0, 1e-4);
  LSQStep f = *fit;
  ASSERT_TRUE(f.philimits(oc.specimen));
  EXPECT_NEAR(f.geoPhiStart, 35, 1e-4);
  EXPECT_NEAR(f.geoPhiEnd, 100, 1e-4);
}

TEST(FitG2phi, EdgesOfTheAngle) {
  LSQStep f;
  myVector pole;
  pole.load(30, -50);
  // A point on the horizon is exactly 0 or pi.
  const myVector p0 = Utilities::phi2g(0, pole);
  myVector horizon;
  horizon.load(p0.x, p0.y, 0);
  EXPECT_EQ(f.g2phi(horizon, pole), 0.0);
  EXPECT_EQ(f.g2phi(horizon.times(-1), pole), Utilities::kPi);
  // A point with no component along the reference is exactly +-pi/2.
  myVector across;
  across.load(pole.x, pole.y, 0.3);
  EXPECT_EQ(f.g2phi(across, pole), Utilities::kPi / 2);
  across.z = -0.3;
  EXPECT_EQ(f.g2phi(across, pole), -Utilities::kPi / 2);
  // The record's angle is the shared one, for every kind of pole.
  const std::pair<double, double> poles[] = {{30, -50}, {200, 70}, {45, 0}, {0, -90}};
  for (auto [dec, inc] : poles) {
    myVector p;
    p.load(dec, inc);
    for (double phi = -3.0; phi <= 3.0; phi += 0.5) {
      const myVector v = Utilities::phi2g(phi, p);
      EXPECT_EQ(f.g2phi(v, p), Utilities::g2phi(v, p));
      EXPECT_NEAR(f.g2phi(v, p), phi, 1e-7) << dec << " " << inc;
    }
  }
}
