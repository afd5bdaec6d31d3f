/*
 * Exercises calculateLSQfit, which fits a line, plane or great circle to the selected steps of a
 * specimen and returns an optional LSQStep. The tests check fitted directions, MAD, point counts,
 * step codes and the fixed-column text line against worked values. Small helpers build a Sample
 * from north, east and down vectors in both frames, with the origin appended as the last step, and
 * select steps by setting On to 2. The three flags after the fit type are, in order, include the
 * origin, anchor to it, and weight the points. Later groups cover weights, degenerate and broken
 * records, a random sweep for non-finite output, and a round trip of real site files through
 * fromLine and selectFromString.
 */
#include "stats/LSQFit.h"

#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "formats/CitFile.h"

#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using Utilities::calculateLSQfit;

namespace {

// One moment vector as north, east and down components, loaded into myVector in that order.
struct V {
  double n, e, d;
};

// A step whose moment vector is v in geographic and s in tilt-corrected coordinates.
std::shared_ptr<demagStep> stepOf(const V& v, const V& s) {
  // Builds one step; it starts unselected with On 1, and a zero vector leaves moment 0 and the
  // direction fields untouched, which later tests use as a step with no direction.
  auto step = std::make_shared<demagStep>();
  myVector g;
  g.load(v.n, v.e, v.d);
  myVector t;
  t.load(s.n, s.e, s.d);
  // The moment length comes from the geographic vector only, so a tilt-corrected vector
  // contributes just its direction.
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
  // The origin is appended after the measured steps, so with n measured steps the tests address
  // them as 1 to n and the origin as step numSteps, which is n+1.
  Sample s;
  s.fullname = "TS01-2A";
  s.stratLevel = 12.5f;
  for (size_t i = 0; i < geo.size(); ++i)
    s.measure.push_back(stepOf(geo[i], str.empty() ? geo[i] : str[i]));
  s.measure.push_back(s.addOrigin());
  s.numSteps = static_cast<long long>(geo.size()) + 1;
  return s;
}

// Indices are step numbers as the fit code counts them; step numSteps is the origin.
void select(Sample& s, std::initializer_list<long long> steps) {
  for (long long i : steps) s.measure[static_cast<size_t>(i)]->On = 2;
}

// Selects steps 1 to numSteps-1, which is every measured step but not the origin.
void selectAllMeasured(Sample& s) {
  for (long long i = 1; i < s.numSteps; ++i) s.measure[static_cast<size_t>(i)]->On = 2;
}

// A copy of the specimen whose two frames both hold one frame of the original.
Sample oneFrame(const Sample& s, bool tiltCorrected) {
  // Overwrites steps 1 to numSteps, the origin included, so that fitting the copy gives the fit of
  // that one frame, for comparison with the two-frame fit.
  Sample c;
  c.copy(s);
  for (long long i = 1; i <= c.numSteps; ++i) {
    demagStep& st = *c.measure[static_cast<size_t>(i)];
    if (tiltCorrected) {
      st.geoDec = st.strDec;
      st.geoInc = st.strInc;
    } else {
      st.strDec = st.geoDec;
      st.strInc = st.geoInc;
    }
  }
  return c;
}

// A value as the fit file shows it.
std::string shown(double v) {
  // Uses the one-decimal pattern of the fit line, so that expected values can be compared as
  // strings.
  return NumberText::format(v, "-###.0");
}

// The pole's axis: the downward-pointing end turned upward.
std::pair<double, double> upwardAxis(double dec, double inc) {
  // A pole and its antipode describe the same plane; turning a downward pole up lets either
  // reported end be compared, e.g. (177.1, 44.8) becomes (357.1, -44.8).
  if (inc > 0) return {Utilities::detail::wrapTurns(dec + 180, 360), -inc};
  return {dec, inc};
}

// Four points zigzagging in the horizontal plane (down is 0), so every line fit here has
// inclination 0; each point lies one unit further north than the next.
const std::vector<V> kLinePoints{{3, 1, 0}, {2, -1, 0}, {1, 1, 0}, {0, -1, 0}};
// Four points close to the plane where down equals north, whose upward pole lies near declination
// 0 and inclination -45; the small down offsets make the MAD a few degrees.
const std::vector<V> kPlanePoints{{1, 0, 1.1}, {0, 1, 0}, {-1, 0, -0.9}, {0, -1, 0.1}};

// Every fitted angle and the MAD must be finite, and the text line must carry no printed nan or
// inf.
void expectFinite(const LSQStep& f) {
  for (double v : {f.geoDec, f.geoInc, f.strDec, f.strInc, f.MAD}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(f.text.find("nan"), std::string::npos);
  EXPECT_EQ(f.text.find("inf"), std::string::npos);
}

}  // namespace

// Including the origin adds a fifth point and the letter E to the code, while anchoring keeps four
// points but forces the line through the origin, turning the declination from 38.0 to 10.9.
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
  // Each case builds a fresh specimen, so no selection or result carries over between cases.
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

// P fits a plane to the points and C fits a great circle to their directions; the lower-case c
// case also checks that FitType echoes the type as given.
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
    // Both frames hold the same points here, so each must give the same upward axis.
    for (auto [dec, inc] : {std::pair{fit->geoDec, fit->geoInc}, {fit->strDec, fit->strInc}}) {
      const auto axis = upwardAxis(dec, inc);
      EXPECT_EQ(shown(axis.first), "357.1") << c.type << c.anchor;
      EXPECT_EQ(shown(axis.second), c.poleInc) << c.type << c.anchor;
    }
    EXPECT_EQ(fit->FitType, c.type);
    EXPECT_EQ(fit->numSteps, 4);
  }
}

// Shows the full fixed-column line of a new line fit and the defaults of the record: a blank
// three-character FitID, On 2, zero errs and symbol, zero arc limits and the specimen's
// stratigraphic level.
TEST(LSQFitExamples, TheLineOfANewFit) {
  Sample s = specimen(kLinePoints);
  selectAllMeasured(s);
  const auto fit = calculateLSQfit(s, "L", false, false);
  ASSERT_TRUE(fit);
  // Name, type, blank id, geographic and tilt-corrected declination and inclination, step code,
  // point count and MAD.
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
// A fit made and never shown or saved formats nothing; once read, its step code and line are
// what formatting them at once would have given.
TEST(LSQFitExamples, TheTextsOfAFitAreMadeWhenFirstRead) {
  Sample s = specimen(kLinePoints);
  selectAllMeasured(s);
  for (const bool inclOrigin : {false, true}) {
    const auto fit = calculateLSQfit(s, "L", inclOrigin, false);
    ASSERT_TRUE(fit);
    // isPending shows that neither string has been formatted when the fit is returned.
    EXPECT_TRUE(fit->Steps.isPending());
    EXPECT_TRUE(fit->text.isPending());
    LSQStep atOnce = *fit;
    // The expected code is the selection's code with the origin's letter appended when the origin
    // was included, e.g. A-D plus E.
    atOnce.Steps = s.selection().code + (inclOrigin ? Sample::stepLetter(s.numSteps) : "");
    atOnce.rebuildText();
    EXPECT_EQ(fit->Steps, std::string(atOnce.Steps));
    EXPECT_EQ(fit->text, std::string(atOnce.text));
  }
}

// Computes the angle independently: the pole is turned upward, the strike is the horizontal
// direction perpendicular to it, the down-dip direction is pole cross strike flipped to point
// down, and atan2 of the components along down-dip and strike gives degrees.
double angleOnCircle(const V& v, double poleDec, double poleInc) {
  myVector p;
  p.load(poleDec, poleInc);
  // z is the down component, so a positive z marks the downward end of the pole.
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

// A plane fit starts with a 60-character line; once philimits sets the arc and a FitID is given,
// rebuildText adds a seven-character start and end column for each frame, 28 in all, making 88.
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
  // The arc ends opposite the third point, about -88 + 180 = 92.
  const double end = angleOnCircle(kPlanePoints[2], axis.first, axis.second) + 180;
  // A tolerance of 3 degrees allows for the independent computation of the angle.
  EXPECT_NEAR(start, 4, 3);
  EXPECT_NEAR(end, 92, 3);
  const std::string arc =
      FixedColumns::rightAlign(shown(start), 7) + FixedColumns::rightAlign(shown(end), 7);
  EXPECT_EQ(fit->text, "TS01-2A       P  gc " + dirs + " A-D     4   5.5" + arc + arc);
  // Read back, the limits come from columns 61-88.
  const LSQStep back = LSQStep::fromLine(fit->text);
  EXPECT_NEAR(back.geoPhiStart, start, 0.05);
  EXPECT_NEAR(back.strPhiEnd, end, 0.05);
}

namespace {

// Eleven or more measured steps in arbitrary but distinct directions along a decaying path.
Sample longSpecimen(int measured) {
  // The north and down components decrease steadily, while the i%3 and i%4 terms keep successive
  // points distinct and off a single line.
  std::vector<V> pts;
  for (int i = 0; i < measured; ++i)
    pts.push_back({10.0 - 0.3 * i + 0.05 * (i % 3), 2.0 + 0.1 * (i % 4), 4.0 - 0.2 * i});
  return specimen(pts);
}

}  // namespace

// Steps C, D, E and H are selected. When anchored, the origin is never a point; an included origin
// shows in the code only when unanchored; a selected origin always shows; selected and included
// together count once.
TEST(LSQFitPoints, OriginAddedOrDroppedAndTheStepCode) {
  // Eleven measured steps: the origin is step 12, letter L.
  struct Case {
    bool inclOrigin, anchor, originSelected;
    const char* code;
    long long n;
  } cases[] = {
      {true, false, false, "C-EHL", 5}, {false, true, false, "C-EH", 4},
      {false, false, false, "C-EH", 4}, {true, true, false, "C-EH", 4},
      {false, true, true, "C-EHL", 4},  {false, false, true, "C-EHL", 5},
      {true, false, true, "C-EHL", 5},
  };
  for (const auto& c : cases) {
    Sample s = longSpecimen(11);
    select(s, {3, 4, 5, 8});
    if (c.originSelected) select(s, {12});
    const auto fit = calculateLSQfit(s, "L", c.inclOrigin, c.anchor);
    ASSERT_TRUE(fit) << c.code;
    EXPECT_EQ(fit->Steps, c.code) << c.inclOrigin << c.anchor << c.originSelected;
    EXPECT_EQ(fit->numSteps, c.n) << c.inclOrigin << c.anchor << c.originSelected;
  }
}

// With thirty steps the letters run past Z into lower case, so step 28 is b and the origin at 31
// is e, written on its own after the run b-d.
TEST(LSQFitPoints, AddedOriginIsALetterOfItsOwn) {
  // Thirty measured steps: the origin is step 31, letter e; never joined to a run.
  Sample s = longSpecimen(30);
  select(s, {28, 29, 30});
  const auto fit = calculateLSQfit(s, "L", true, false);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->Steps, "b-de");
  EXPECT_EQ(fit->numSteps, 4);
  // The origin has no error angle, so weighting changes nothing.
  for (int i = 28; i <= 30; ++i) s.measure[i]->errs = 2.0 + i;
  const auto weighted = calculateLSQfit(s, "L", true, false, true);
  ASSERT_TRUE(weighted);
  EXPECT_EQ(weighted->text, fit->text);
  EXPECT_EQ(weighted->geoDec, fit->geoDec);
  EXPECT_EQ(weighted->MAD, fit->MAD);
}

// An anchored fit already passes through the origin, so also including it must give the same text
// and MAD for every type.
TEST(LSQFitPoints, AnchorWithOriginAddedIsTheAnchoredFit) {
  Sample s = longSpecimen(11);
  select(s, {2, 5, 6, 9});
  for (const char* type : {"L", "P", "C"}) {
    const auto a = calculateLSQfit(s, type, false, true);
    const auto b = calculateLSQfit(s, type, true, true);
    ASSERT_TRUE(a && b) << type;
    EXPECT_EQ(a->text, b->text) << type;
    EXPECT_EQ(a->MAD, b->MAD) << type;
  }
}

// No fit is expected from any of these: no step, the origin (step 12) alone, or step 4 with the
// origin included, anchored or not.
TEST(LSQFitPoints, TooFewSteps) {
  struct Case {
    std::initializer_list<long long> selected;
    bool inclOrigin, anchor;
  } cases[] = {
      {{}, false, false}, {{}, true, true},   {{12}, false, false},
      {{12}, true, true}, {{4}, true, false}, {{4}, true, true},
  };
  for (const auto& c : cases) {
    for (const char* type : {"L", "P", "C"}) {
      Sample s = longSpecimen(11);
      select(s, c.selected);
      EXPECT_FALSE(calculateLSQfit(s, type, c.inclOrigin, c.anchor))
          << type << c.selected.size() << c.inclOrigin << c.anchor;
    }
  }
}

// An anchored line through one step points along that step with zero MAD; the code is B.
TEST(LSQFitLines, OneAnchoredStepGivesItsOwnDirection) {
  Sample s = specimen({{1, 2, 3}, {-4, 1, 2}, {2, 2, -1}});
  select(s, {2});
  const auto fit = calculateLSQfit(s, "L", false, true);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(fit->geoDec, s.measure[2]->geoDec, 1e-9);
  EXPECT_NEAR(fit->geoInc, s.measure[2]->geoInc, 1e-9);
  EXPECT_NEAR(fit->MAD, 0, 1e-6);
  EXPECT_EQ(fit->numSteps, 1);
  EXPECT_EQ(fit->Steps, "B");
}

// A free line through two steps runs from the second to the first: (5,1,1) minus (2,3,0.5) is
// (3,-2,0.5).
TEST(LSQFitLines, TwoFreeStepsPointFromTheSecondToTheFirst) {
  Sample s = specimen({{5, 1, 1}, {2, 3, 0.5}, {7, 7, 7}});
  select(s, {1, 2});
  const auto fit = calculateLSQfit(s, "L", false, false);
  ASSERT_TRUE(fit);
  myVector d;
  d.load(3, -2, 0.5);  // first minus second
  EXPECT_NEAR(fit->geoDec, d.declination(), 1e-9);
  EXPECT_NEAR(fit->geoInc, d.inclination(), 1e-9);
  EXPECT_NEAR(fit->MAD, 0, 1e-6);
}

// Straight down or up must give an inclination of exactly plus or minus 90, compared with
// EXPECT_EQ.
TEST(LSQFitLines, VerticalDirectionsAreExactlyPlusOrMinus90) {
  for (double down : {1.0, -1.0}) {
    Sample s = specimen({{0, 0, 3 * down}, {0, 0, 2 * down}, {0, 0, down}});
    selectAllMeasured(s);
    const auto fit = calculateLSQfit(s, "L", false, true);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->geoInc, 90 * down);
    EXPECT_EQ(fit->strInc, 90 * down);
  }
}

// The map to (-e, n, d) turns each point 90 degrees about the vertical, so the declination moves
// from 38.0 to 128.0 while the scatter, and with it the MAD, stays the same.
TEST(LSQFitLines, EachFrameIsFittedInItsOwnComponents) {
  // The tilt-corrected points are the geographic ones turned 90 degrees about the vertical.
  std::vector<V> geo = kLinePoints;
  std::vector<V> str;
  for (const V& v : geo) str.push_back({-v.e, v.n, v.d});
  Sample s = specimen(geo, str);
  selectAllMeasured(s);
  const auto fit = calculateLSQfit(s, "L", false, false);
  ASSERT_TRUE(fit);
  EXPECT_EQ(shown(fit->geoDec), "38.0");
  EXPECT_EQ(shown(fit->strDec), "128.0");
  EXPECT_EQ(shown(fit->MAD), "31.4");
}

// The reported MAD is the larger frame's, here the tilt-corrected one whose fourth point is moved
// off the line, while each direction matches the fit made from its frame alone.
TEST(LSQFitLines, MadIsTheLargerOfTheFrames) {
  std::vector<V> str = kLinePoints;
  str[3] = {0.5, 1.5, 0.5};  // scattered more in the tilt-corrected frame
  Sample both = specimen(kLinePoints, str);
  selectAllMeasured(both);
  const Sample g = oneFrame(both, false);
  const Sample t = oneFrame(both, true);
  const auto fit = calculateLSQfit(both, "L", false, false);
  const auto gFit = calculateLSQfit(g, "L", false, false);
  const auto tFit = calculateLSQfit(t, "L", false, false);
  ASSERT_TRUE(fit && gFit && tFit);
  EXPECT_GT(tFit->MAD, gFit->MAD + 1);
  EXPECT_EQ(fit->MAD, tFit->MAD);
  EXPECT_EQ(fit->geoDec, gFit->geoDec);
  EXPECT_EQ(fit->strDec, tFit->strDec);
  EXPECT_EQ(fit->strInc, tFit->strInc);
}

// errs holds each step's error angle; one step with errs 0 makes the weighted fit equal the plain
// one, while with all eight given the weights change the MAD.
TEST(LSQFitWeights, AStepWithoutErrorAngleLeavesTheFitUnweighted) {
  Sample s = longSpecimen(8);
  selectAllMeasured(s);
  for (int i = 1; i <= 8; ++i) s.measure[i]->errs = 1.0 + i * i;
  const auto weighted = calculateLSQfit(s, "L", false, false, true);
  s.measure[5]->errs = 0;
  const auto dropped = calculateLSQfit(s, "L", false, false, true);
  const auto plain = calculateLSQfit(s, "L", false, false);
  ASSERT_TRUE(weighted && dropped && plain);
  EXPECT_EQ(dropped->text, plain->text);
  EXPECT_EQ(dropped->MAD, plain->MAD);
  EXPECT_NE(weighted->MAD, plain->MAD);
}

// Anchored through two steps, the line leans towards the one with the tiny error angle: north
// (declination near 0) or east (declination near 90).
TEST(LSQFitWeights, HeavyPointsPullTheLine) {
  // Anchored: the line runs towards the point of far greater weight.
  Sample s = specimen({{1, 0, 0}, {0, 1, 0}});
  selectAllMeasured(s);
  s.measure[1]->errs = 0.01;
  s.measure[2]->errs = 50;
  const auto fit = calculateLSQfit(s, "L", false, true, true);
  ASSERT_TRUE(fit);
  EXPECT_LT(fit->geoDec, 1);
  s.measure[1]->errs = 50;
  s.measure[2]->errs = 0.01;
  const auto other = calculateLSQfit(s, "L", false, true, true);
  ASSERT_TRUE(other);
  EXPECT_GT(other->geoDec, 89);
}

// When stdErrX, stdErrY and stdErrZ are all nonzero they set the weights and errs is ignored, so
// fits a and b agree; zeroing one lets the error angles count again.
TEST(LSQFitWeights, StandardErrorsDecideWhenAllThreeAreGiven) {
  Sample s = longSpecimen(6);
  selectAllMeasured(s);
  for (int i = 1; i <= 6; ++i) {
    s.measure[i]->errs = 3;
    s.measure[i]->stdErrX = 0.01 * i;
    s.measure[i]->stdErrY = 0.02;
    s.measure[i]->stdErrZ = 0.03 / i;
  }
  const auto a = calculateLSQfit(s, "P", false, false, true);
  for (int i = 1; i <= 6; ++i) s.measure[i]->errs = 0.5 + 7 * i;
  const auto b = calculateLSQfit(s, "P", false, false, true);
  // Incomplete standard errors bring the error angle back.
  s.measure[3]->stdErrZ = 0;
  const auto c = calculateLSQfit(s, "P", false, false, true);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->text, b->text);
  EXPECT_EQ(a->MAD, b->MAD);
  EXPECT_NE(c->MAD, b->MAD);
}

// Great-circle fits use directions only, so rescaling moments changes nothing; equal error angles
// weigh alike, leaving the MAD as unweighted.
TEST(LSQFitCircles, DirectionsAloneCount) {
  Sample s = specimen(kPlanePoints);
  selectAllMeasured(s);
  const auto fit = calculateLSQfit(s, "C", false, false);
  // Longer or shorter moments along the same directions change nothing, weighted or not.
  Sample scaled = specimen(kPlanePoints);
  selectAllMeasured(scaled);
  scaled.measure[1]->moment *= 7.5;
  scaled.measure[3]->moment *= 0.02;
  const auto same = calculateLSQfit(scaled, "C", false, false);
  ASSERT_TRUE(fit && same);
  EXPECT_NEAR(same->geoDec, fit->geoDec, 1e-9);
  EXPECT_NEAR(same->geoInc, fit->geoInc, 1e-9);
  EXPECT_NEAR(same->MAD, fit->MAD, 1e-9);
  for (int i = 1; i <= 4; ++i) {
    s.measure[i]->errs = 2;
    scaled.measure[i]->errs = 2;
  }
  const auto w1 = calculateLSQfit(s, "C", false, false, true);
  const auto w2 = calculateLSQfit(scaled, "C", false, false, true);
  ASSERT_TRUE(w1 && w2);
  EXPECT_NEAR(w1->MAD, fit->MAD, 1e-9);  // equal error angles weigh alike
  EXPECT_NEAR(w2->MAD, fit->MAD, 1e-9);
  // The centre is never removed: a free plane of these points is another fit.
  const auto plane = calculateLSQfit(scaled, "P", false, false);
  ASSERT_TRUE(plane);
  EXPECT_NE(shown(plane->MAD), shown(fit->MAD));
}

// Points on the horizontal plane down = 2: free, the pole is vertical with zero MAD; anchored, no
// plane through the origin fits them.
TEST(LSQFitPlanes, AnchoredThroughTheOriginFreeThroughTheCentre) {
  // Points on the plane z = 2 (not through the origin), scattered along it.
  std::vector<V> pts{{1, 0, 2}, {0, 1, 2}, {-1, 0.5, 2}, {0.3, -1, 2}, {2, 2, 2}};
  Sample s = specimen(pts);
  selectAllMeasured(s);
  const auto free = calculateLSQfit(s, "P", false, false);
  const auto anchored = calculateLSQfit(s, "P", false, true);
  ASSERT_TRUE(free && anchored);
  EXPECT_NEAR(std::fabs(free->geoInc), 90, 1e-6);  // the plane z = 2 itself
  EXPECT_NEAR(free->MAD, 0, 1e-4);
  EXPECT_GT(anchored->MAD, 10);  // no plane through the origin holds them
}

TEST(LSQFitPlanes, MadWhereAFrameHasNoPlane) {
  // Collinear points (along north) leave lambda2 exactly 0 in their frame.
  const std::vector<V> line{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  const std::vector<V> plane{{1, 0, 0.1}, {0, 2, 0}, {-3, 0, -0.2}, {0, -1, 0.3}};
  Sample bothLines = specimen(line);
  selectAllMeasured(bothLines);
  const auto none = calculateLSQfit(bothLines, "P", false, false);
  ASSERT_TRUE(none);
  // 90 is the largest MAD; the sweep below bounds every MAD to 0 to 90.
  EXPECT_EQ(none->MAD, 90);
  expectFinite(*none);

  // With no plane in one frame, the MAD is the other frame's.
  Sample geoLine = specimen(line, plane);
  selectAllMeasured(geoLine);
  const auto a = calculateLSQfit(geoLine, "P", false, false);
  const auto aPlane = calculateLSQfit(oneFrame(geoLine, true), "P", false, false);
  Sample strLine = specimen(plane, line);
  selectAllMeasured(strLine);
  const auto b = calculateLSQfit(strLine, "P", false, false);
  const auto bPlane = calculateLSQfit(oneFrame(strLine, false), "P", false, false);
  ASSERT_TRUE(a && aPlane && b && bPlane);
  ASSERT_LT(aPlane->MAD, 45);
  ASSERT_LT(bPlane->MAD, 45);
  EXPECT_EQ(a->MAD, aPlane->MAD);
  EXPECT_EQ(b->MAD, bPlane->MAD);
}

// Each case is expected to give no fit, e.g. an origin added to a circle, which has no direction.
TEST(LSQFitDegenerate, PointSetsThatDefineNoFit) {
  struct Case {
    const char* what;
    std::vector<V> pts;
    const char* type;
    bool inclOrigin, anchor, selectOrigin;
  } cases[] = {
      {"free line through one step", {{1, 2, 3}, {2, 2, 2}}, "L", false, false, false},
      {"free line through equal steps",
       {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
       "L",
       false,
       false,
       false},
      {"free line through two equal steps",
       {{0.1, 0.7, 0.3}, {0.1, 0.7, 0.3}},
       "L",
       false,
       false,
       false},
      {"anchored line through zero steps", {{0, 0, 0}, {0, 0, 0}}, "L", false, true, false},
      {"plane of zero steps", {{0, 0, 0}, {0, 0, 0}}, "P", false, false, false},
      {"circle with the origin added", {{1, 0, 0}, {0, 1, 0}}, "C", true, false, false},
      {"circle with the origin selected", {{1, 0, 0}, {0, 1, 0}}, "C", false, false, true},
      {"circle with a zero step", {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}}, "C", false, true, false},
  };
  for (const auto& c : cases) {
    Sample s = specimen(c.pts);
    // The first case needs a single selected step; the rest select every measured step.
    if (std::string(c.what) == "free line through one step")
      select(s, {1});
    else
      selectAllMeasured(s);
    if (c.selectOrigin) select(s, {s.numSteps});
    EXPECT_FALSE(calculateLSQfit(s, c.type, c.inclOrigin, c.anchor)) << c.what;
  }
}

// As the test name marks it, the zero step's weight from its error angle is infinite, so only the
// weighted anchored fit fails; full standard errors give it a finite weight.
TEST(LSQFitDegenerate, InfiniteWeight) {
  Sample s = specimen({{1, 0, 0}, {0, 0, 0}, {0, 1, 1}});
  selectAllMeasured(s);
  for (int i = 1; i <= 3; ++i) s.measure[i]->errs = 2;
  EXPECT_TRUE(calculateLSQfit(s, "L", false, true, false));
  EXPECT_FALSE(calculateLSQfit(s, "L", false, true, true));
  // With complete standard errors the zero step has a finite weight.
  for (int i = 1; i <= 3; ++i) {
    s.measure[i]->stdErrX = s.measure[i]->stdErrY = s.measure[i]->stdErrZ = 0.1;
  }
  EXPECT_TRUE(calculateLSQfit(s, "L", false, true, true));
}

TEST(LSQFitDegenerate, NoFitEverCarriesANaN) {
  // A fixed seed makes the random sweep repeat exactly on every run.
  std::mt19937 gen(12345);
  std::uniform_real_distribution<double> coord(-2, 2);
  std::uniform_int_distribution<int> pick(0, 9);
  const double specials[] = {0, 1e-300, 1e300, 1e-160, 1e160, -0.0};
  int fits = 0;
  for (int trial = 0; trial < 600; ++trial) {
    std::vector<V> pts;
    // pick % 6 gives 0 to 5, so each specimen has 1 to 6 measured steps.
    const int n = 1 + pick(gen) % 6;
    for (int i = 0; i < n; ++i) {
      V v{coord(gen), coord(gen), coord(gen)};
      // pick(gen) == 0 has a one-in-ten chance: a zero point or a repeat of the previous one.
      if (pick(gen) == 0) v = {0, 0, 0};
      if (pick(gen) == 0) v = pts.empty() ? v : pts.back();
      pts.push_back(v);
    }
    Sample s = specimen(pts);
    for (int i = 1; i < s.numSteps; ++i) {
      auto& st = *s.measure[i];
      st.On = pick(gen) < 7 ? 2 : 1;
      st.errs = pick(gen) < 2 ? 0 : coord(gen) + 2;
      // Overwrites the moment but keeps the directions, giving tiny, huge, zero or negative-zero
      // lengths.
      if (pick(gen) == 0) st.moment = specials[pick(gen) % 6];
      if (pick(gen) < 3) st.stdErrX = st.stdErrY = st.stdErrZ = std::fabs(coord(gen));
    }
    if (pick(gen) == 0) s.measure.back()->On = 2;
    for (const char* type : {"L", "P", "C"}) {
      // Bit 1 includes the origin, bit 2 anchors, bit 4 weights: all eight combinations.
      for (int flags = 0; flags < 8; ++flags) {
        const auto fit = calculateLSQfit(s, type, flags & 1, flags & 2, flags & 4);
        if (!fit) continue;
        ++fits;
        expectFinite(*fit);
        EXPECT_GE(fit->MAD, 0);
        EXPECT_LE(fit->MAD, 90);
      }
    }
  }
  // At least 1000 fits must succeed, so the sweep is not passed by returning no fit.
  EXPECT_GT(fits, 1000);
}

TEST(LSQFitDegenerate, BrokenSpecimenRecords) {
  // A record left by a failed read: fewer steps than numSteps says, and empty slots.
  Sample s = specimen(kLinePoints);
  selectAllMeasured(s);
  // numSteps now points past the end, yet including the origin still gives the complete result
  // 27.5 and A-DE.
  s.measure.pop_back();  // the origin step is gone
  const auto withOrigin = calculateLSQfit(s, "L", true, false);
  ASSERT_TRUE(withOrigin);
  EXPECT_EQ(shown(withOrigin->geoDec), "27.5");
  EXPECT_EQ(withOrigin->Steps, "A-DE");
  // An empty slot is passed over, leaving 3 points.
  s.measure[2] = nullptr;
  const auto holed = calculateLSQfit(s, "L", false, false);
  ASSERT_TRUE(holed);
  EXPECT_EQ(holed->numSteps, 3);
  Sample empty;
  EXPECT_FALSE(calculateLSQfit(empty, "L", true, true));
  // A count of 40 with no steps held must still give no fit.
  empty.numSteps = 40;
  EXPECT_FALSE(calculateLSQfit(empty, "P", true, false));
}

TEST(LSQFitRealFiles, FitsOfEverySpecimenOfASite) {
  VELLACOR_REQUIRE_TESTDATA();
  namespace fs = std::filesystem;
  PrompterFake prompter;
  FileOpsFake fileOps;
  int specimens = 0;
  // Loads every file of the PI47 site except the .sam file; exactly 9 must load.
  for (const auto& entry : fs::directory_iterator(testsupport::testDataDir() / "cit" / "PI47")) {
    if (entry.path().extension() == ".sam") continue;
    Sample s;
    ASSERT_TRUE(CitFile::load(s, entry.path(), {prompter, fileOps})) << entry.path();
    ASSERT_GE(s.numSteps, 5);
    ++specimens;
    // Selects steps 2 to numSteps-1, leaving step 1 and the origin unselected.
    for (long long i = 2; i < s.numSteps; ++i) s.measure[i]->On = 2;
    for (const char* type : {"L", "P", "C"}) {
      for (int flags = 0; flags < 8; ++flags) {
        SCOPED_TRACE(entry.path().filename().string() + " " + type + std::to_string(flags));
        auto fit = calculateLSQfit(s, type, flags & 1, flags & 2, flags & 4);
        // An included origin without anchoring must fail a circle fit, as the origin has no
        // direction.
        if (std::string(type) == "C" && (flags & 1) && !(flags & 2)) {
          EXPECT_FALSE(fit);  // the added origin has no direction for a circle
          continue;
        }
        ASSERT_TRUE(fit);
        expectFinite(*fit);
        EXPECT_EQ(fit->sample, s.fullname);
        // A positive dot product of the direction with first minus last shows the free line points
        // towards the first point.
        if (std::string(type) == "L" && !(flags & 2)) {
          // A free line points from its last point towards its first.
          const demagStep& first = *s.measure[2];
          // The last point is the origin when it is included.
          const demagStep& last = (flags & 1) ? *s.measure[s.numSteps] : *s.measure[s.numSteps - 1];
          myVector d;
          d.load(fit->geoDec, fit->geoInc);
          EXPECT_GT(d.x * (first.GeoNorth() - last.GeoNorth()) +
                        d.y * (first.GeoEast() - last.GeoEast()) +
                        d.z * (first.geoDown() - last.geoDown()),
                    0);
        }
        // Planes and circles get arc limits first, so the round trip also covers the arc columns.
        if (std::string(type) != "L") {
          ASSERT_TRUE(fit->philimits(s));
        }
        fit->rebuildText();
        // Read back from its line, the fit keeps its values to the line's decimal, and its
        // step code selects its steps again.
        const LSQStep back = LSQStep::fromLine(fit->text);
        EXPECT_NEAR(back.geoInc, fit->geoInc, 0.05);
        EXPECT_NEAR(back.strInc, fit->strInc, 0.05);
        EXPECT_NEAR(back.MAD, fit->MAD, 0.05);
        EXPECT_NEAR(back.geoPhiEnd, fit->geoPhiEnd, 0.05);
        EXPECT_EQ(back.numSteps, fit->numSteps);
        Sample again;
        again.copy(s);
        for (long long i = 1; i <= again.numSteps; ++i) again.measure[i]->On = 1;
        // Only step codes shorter than seven characters are selected again and checked against the
        // point count.
        if (back.Steps.size() < 7) {
          ASSERT_TRUE(again.selectFromString(back.Steps));
          EXPECT_EQ(again.numberSelected(), fit->numSteps);
        }
      }
    }
  }
  EXPECT_EQ(specimens, 9);
}
