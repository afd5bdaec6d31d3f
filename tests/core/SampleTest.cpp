/*
 * Tests the Sample specimen record: its step list, the core-to-geographic and tilt transforms, the
 * deep copy, the letter codes of step selections, and the per-step export lines. The helpers keep
 * the layout the record uses: slot 0 of measure is null, measured steps follow from index 1, and
 * the origin step comes last and is counted in numSteps. Selection tests drive each step's On
 * state: 0 hides a step, 1 shows it and 2 selects it. The export tests share one fixture with a
 * specimen of three measured steps and separate site values.
 */
#include "core/Sample.h"

#include "support/FieldWalk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A specimen with n measured steps (all shown) and its origin step.
Sample specimenWithSteps(long long n) {
  // Step i gets id "AF 10i", declination 10i, inclination 5i and moment 1/i. The values differ per
  // step, so the export lines show which step each line came from.
  Sample s;
  for (long long i = 1; i <= n; ++i) {
    auto step = std::make_shared<demagStep>();
    step->id = "AF " + std::to_string(i * 10);
    step->On = 1;
    step->geoDec = 10.0 * static_cast<double>(i);
    step->geoInc = 5.0 * static_cast<double>(i);
    step->moment = 1.0 / static_cast<double>(i);
    // Called after the fields are set, so the step's text is rebuilt from the final values.
    step->rebuildText();
    s.measure.push_back(step);
  }
  // addOrigin only builds the origin step, so it has to be appended here by hand.
  s.measure.push_back(s.addOrigin());
  // The count includes the origin. With n = 2, numSteps is 3 and measure holds 4 slots, slot 0
  // being null.
  s.numSteps = n + 1;
  return s;
}

// A specimen of exactly n steps in all (numSteps n), every one shown.
Sample specimenOfSize(long long n) {
  // One slot goes to the origin. specimenOfSize(12) has measured steps 1 to 11, and step 12 is the
  // origin.
  return specimenWithSteps(n - 1);
}

std::vector<long long> states(const Sample& s) {
  std::vector<long long> out;
  // Lists the On state of steps 1 to numSteps, skipping the null slot 0.
  for (long long i = 1; i <= s.numSteps; ++i) out.push_back(s.measure[i]->On);
  return out;
}

void select(Sample& s, std::initializer_list<long long> steps) {
  // State 2 is the one that selection() reads as selected.
  for (long long i : steps) s.measure[i]->On = 2;
}

// Checks the length as well, because every transform must return a unit vector.
void expectDirection(const myVector& v, double dec, double inc, double tol = 0.01) {
  EXPECT_NEAR(v.declination(), dec, tol);
  EXPECT_NEAR(v.inclination(), inc, tol);
  EXPECT_NEAR(v.length(), 1.0, 1e-9);
}

TEST(Sample, NewRecordHasOnlyIndexZero) {
  Sample s;
  EXPECT_EQ(s.numSteps, 0);
  ASSERT_EQ(s.measure.size(), 1u);
  // Slot 0 is held empty so that steps are indexed from 1.
  EXPECT_EQ(s.measure[0], nullptr);
  EXPECT_TRUE(s.fullname.empty());
  EXPECT_EQ(s.plateStr, 0.0f);
}

TEST(Sample, AddOriginBuildsButDoesNotAppend) {
  Sample s = specimenWithSteps(2);
  auto origin = s.addOrigin();
  // The record is unchanged: numSteps stays 3 and measure stays 4 slots, as the helper left them.
  EXPECT_EQ(s.numSteps, 3);
  EXPECT_EQ(s.measure.size(), 4u);
  EXPECT_EQ(origin->id, "ORIGIN");
  EXPECT_EQ(origin->text, "Origin");
  EXPECT_EQ(origin->On, 1);
  EXPECT_EQ(origin->moment, 0.0);
  EXPECT_EQ(origin->geoDec, 0.0);
}

TEST(SampleTransforms, CoreToGeographicWorkedValues) {
  Sample s;
  // With plate strike 90, dip 0 and no declination, the turn is 90 + 0 - 90 = 0, so the direction
  // stays at 45, 0.
  expectDirection(s.core2geo(45, 0, 90, 0, 0, false), 45, 0);
  // A pure turn of 20 + 15 - 90 = -55 degrees, kept within 0 to 360.
  expectDirection(s.core2geo(350, 10, 20, 0, 15, false), 295, 10);
  expectDirection(s.core2geo(10, 20, 30, 40, 5, false), 314.96, -19.44);
  // With the flag true the same plate values take the result of the line above back to 10, 20.
  expectDirection(s.core2geo(314.96, -19.44, 30, 40, 5, true), 10, 20);
}

TEST(SampleTransforms, CoreAxesGoWhereThePlateSays) {
  Sample s;
  const double str = 30, dip = 40, dec = 5;
  // The core x axis goes to azimuth 30 + 5 - 90 + 360 = 305 and points 40 degrees up. The core y
  // axis lies flat along 35. The core z axis ends at azimuth 305 with inclination 90 - 40 = 50.
  expectDirection(s.core2geo(0, 0, str, dip, dec, false), str + dec - 90 + 360, -dip);
  expectDirection(s.core2geo(90, 0, str, dip, dec, false), str + dec, 0);
  expectDirection(s.core2geo(0, 90, str, dip, dec, false), str + dec - 90 + 360, 90 - dip);
}

TEST(SampleTransforms, GeographicToCoreUndoesCoreToGeographic) {
  Sample s;
  for (double str : {0.0, 82.3, 180.0, 300.0})
    for (double dip : {0.0, 30.0, 65.0, 90.0})
      for (double dec : {0.0, -12.0, 15.0}) {
        // The grid includes the edge dips 0 and 90 and a negative declination. Each forward turn
        // must be undone to within 1e-4 degrees.
        myVector g = s.core2geo(123.0, -35.0, str, dip, dec, false);
        myVector c = s.core2geo(g.declination(), g.inclination(), str, dip, dec, true);
        expectDirection(c, 123.0, -35.0, 1e-4);
      }
}

TEST(SampleTransforms, TiltCorrection) {
  Sample s;
  s.bedStr = 0;
  s.bedDip = 30;
  // The bedding strikes 0 and dips 30. Untilting with flag true takes 90, 30 to the horizontal,
  // and flag false tilts 90, 0 back up to 90, 30. The third argument is a declination of 0.
  expectDirection(s.geo2tilt(90, 30, 0, true), 90, 0, 1e-4);
  expectDirection(s.geo2tilt(90, 0, 0, false), 90, 30, 1e-4);
  s.bedDip = 0;
  s.bedStr = 77;
  // Flat bedding leaves any direction where it was, whatever its strike.
  expectDirection(s.geo2tilt(213, -41, 10, true), 213, -41, 1e-4);
}

TEST(SampleTransforms, ShortFormsUseTheRecordsOwnValues) {
  Sample s;
  s.plateStr = 82.3f;
  s.plateDip = 65.0f;
  s.bedStr = 120;
  s.bedDip = 25;
  s.magdec = 14.5;
  for (bool flag : {false, true}) {
    // The short forms must equal the long forms fed with the record's plate values and magdec. The
    // float plate fields are widened to double first. The results are compared exactly, not within
    // a tolerance.
    myVector a = s.core2geo(200, 10, flag);
    myVector b = s.core2geo(200, 10, static_cast<double>(s.plateStr),
                            static_cast<double>(s.plateDip), s.magdec, flag);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    myVector c = s.geo2tilt(200, 10, flag);
    myVector d = s.geo2tilt(200, 10, s.magdec, flag);
    EXPECT_EQ(c.x, d.x);
    EXPECT_EQ(c.y, d.y);
    EXPECT_EQ(c.z, d.z);
  }
  // The declination turns the bedding strike: without it the result differs.
  myVector withDec = s.geo2tilt(200, 10, true);
  myVector withoutDec = s.geo2tilt(200, 10, 0, true);
  // A dot product of unit vectors below 1 - 1e-7 means the two directions differ by a nonzero
  // angle.
  EXPECT_LT(withDec.dot(withoutDec), 1.0 - 1e-7);
}

TEST(Sample, CopyIsIndependent) {
  Sample src = specimenWithSteps(3);
  src.fullname = "AB12";
  src.comment = "red sandstone";
  src.plateStr = 82.3f;
  src.plateDip = 65.0f;
  src.bedStr = 10;
  src.bedDip = 20;
  src.volume = 11;
  src.stratLevel = -3.5f;
  src.magdec = 14;
  src.foldstr = 1;
  src.folddip = 2;
  src.mass = 3;
  int window = 0;
  // Only the pointer is carried over: the copy must hold the same address.
  src.EQWindID = &window;
  src.measure[2]->On = 2;
  src.measure[2]->J = 99;

  Sample dst;
  // Different starting values in dst show that copy overwrites these fields.
  dst.foldstr = 7;
  dst.mass = 8;
  dst.copy(src);
  EXPECT_EQ(dst.fullname, "AB12");
  EXPECT_EQ(dst.comment, "red sandstone");
  EXPECT_EQ(dst.plateStr, 82.3f);
  EXPECT_EQ(dst.plateDip, 65.0f);
  EXPECT_EQ(dst.bedStr, 10);
  EXPECT_EQ(dst.bedDip, 20);
  EXPECT_EQ(dst.volume, 11.0f);
  EXPECT_EQ(dst.stratLevel, -3.5f);
  EXPECT_EQ(dst.magdec, 14);
  EXPECT_EQ(dst.EQWindID, &window);
  // The 2G fold axis and mass too: an edited copy is written back whole.
  EXPECT_EQ(dst.foldstr, 1);
  EXPECT_EQ(dst.folddip, 2);
  EXPECT_EQ(dst.mass, 3);
  ASSERT_EQ(dst.numSteps, 4);
  ASSERT_EQ(dst.measure.size(), 5u);
  EXPECT_EQ(dst.measure[0], nullptr);
  for (long long i = 1; i <= 4; ++i) {
    // The steps are copied deeply: the pointers differ, but text and state are equal.
    EXPECT_NE(dst.measure[i], src.measure[i]);
    EXPECT_EQ(dst.measure[i]->text, src.measure[i]->text);
    EXPECT_EQ(dst.measure[i]->On, src.measure[i]->On);
  }
  EXPECT_EQ(dst.measure[4]->id, "ORIGIN");
  EXPECT_EQ(dst.measure[2]->J, 99);  // the instrument's readings with the rest of the step

  // An edit to a copied step must not reach the source.
  dst.measure[1]->geoDec = 999;
  EXPECT_NE(src.measure[1]->geoDec, 999);

  // Copying onto itself must neither empty nor rebuild the step list, so the edit made above
  // survives.
  dst.copy(dst);  // copying onto itself keeps the steps
  EXPECT_EQ(dst.measure.size(), 5u);
  EXPECT_EQ(dst.measure[1]->geoDec, 999);
}

// A copy of a specimen is the whole specimen, each of its steps whole and its own: the
// orientation editor hands back a copy that the writers write field by field. The fields are
// walked without naming them, so that a field added later is covered too.
TEST(Sample, CopyTakesEveryFieldOfTheSpecimenAndOfItsSteps) {
  auto steps = [](int seed) {
    // Used as the handler for the step list when a record is filled. It resets the list to its
    // null slot 0, then adds three steps filled from seed + 1000n. Source and target steps
    // therefore differ in every field.
    return [seed](std::vector<std::shared_ptr<demagStep>>& measure) {
      measure.assign(1, nullptr);
      for (int n = 1; n <= 3; ++n) {
        auto step = std::make_shared<demagStep>();
        fieldwalk::fill(*step, seed + 1000 * n, [](auto&) {});
        measure.push_back(std::move(step));
      }
    };
  };
  Sample src;
  fieldwalk::fill(src, 100, steps(100));
  // Set after filling so that the count matches the three steps held.
  src.numSteps = 3;
  Sample dst;
  fieldwalk::fill(dst, 200, steps(200));
  dst.numSteps = 2;

  // compare(false) first proves that every field differs, so the equality checked after the copy
  // means something. Step lists are compared step by step, because their pointers must differ even
  // after the copy.
  auto compare = [](bool same) {
    return [same](std::size_t k, const auto& a, const auto& b) {
      using F = std::remove_cvref_t<decltype(a)>;
      if constexpr (std::is_same_v<F, std::vector<std::shared_ptr<demagStep>>>) {
        ASSERT_EQ(a.size(), 4u);
        ASSERT_EQ(b.size(), 4u);
        for (std::size_t n = 1; n < a.size(); ++n) {
          EXPECT_NE(a[n], b[n]) << "step " << n << " must not be shared";
          fieldwalk::forEachField(*a[n], *b[n], [&](std::size_t j, const auto& x, const auto& y) {
            if (same)
              EXPECT_EQ(x, y) << "step " << n << ", field " << j;
            else
              EXPECT_NE(x, y) << "step " << n << ", field " << j;
          });
        }
      } else if (same) {
        EXPECT_EQ(a, b) << "field " << k;
      } else {
        EXPECT_NE(a, b) << "field " << k << " must differ before the copy";
      }
    };
  };
  // Before the copy every field must differ; after it every field must match.
  fieldwalk::forEachField(src, dst, compare(false));
  dst.copy(src);
  fieldwalk::forEachField(src, dst, compare(true));
}

TEST(Sample, CopyOfARecordThatHoldsFewerStepsThanItsCount) {
  Sample broken;
  broken.numSteps = 3;  // as a failed read may leave it
  Sample dst;
  // The source has numSteps 3 but holds only the null slot. The copy must still come out with 4
  // slots and non-null steps 1 to 3.
  dst.copy(broken);
  EXPECT_EQ(dst.numSteps, 3);
  ASSERT_EQ(dst.measure.size(), 4u);
  for (long long i = 1; i <= 3; ++i) ASSERT_NE(dst.measure[i], nullptr);
}

TEST(StepLetters, LettersAndTheirSteps) {
  // A to Z are steps 1 to 26 and a to z are 27 to 52. The letters then go on through the following
  // characters, for example 53 is '{' and 56 is '~'. Step 0 gives an empty string.
  EXPECT_EQ(Sample::stepLetter(1), "A");
  EXPECT_EQ(Sample::stepLetter(26), "Z");
  EXPECT_EQ(Sample::stepLetter(27), "a");
  EXPECT_EQ(Sample::stepLetter(52), "z");
  EXPECT_EQ(Sample::stepLetter(53), "{");
  EXPECT_EQ(Sample::stepLetter(56), "~");
  EXPECT_EQ(Sample::stepLetter(0), "");
  // Each step from 1 to 185 has one character, and stepOfLetter maps it back to that step.
  for (long long n = 1; n <= 185; ++n) {
    ASSERT_EQ(Sample::stepLetter(n).size(), 1u) << n;
    EXPECT_EQ(Sample::stepOfLetter(Sample::stepLetter(n)[0]), n);
  }
  EXPECT_EQ(Sample::stepLetter(186), "");  // no single-byte character left
  // stepOfLetter also answers for characters that stepLetter never produces, and gives a
  // non-positive value for a digit.
  EXPECT_EQ(Sample::stepOfLetter('['), 21);
  EXPECT_EQ(Sample::stepOfLetter('`'), 26);
  EXPECT_LE(Sample::stepOfLetter('5'), 0);
}

TEST(StepSelection, CodesOfSelections) {
  struct Case {
    long long numSteps;
    std::vector<long long> selected;
    const char* code;
  } cases[] = {
      {12, {1, 2, 3, 5, 6, 9}, "A-CEFI"},
      {30, {27, 28}, "ab"},
      {30, {26, 27, 28}, "Z-b"},
      {12, {12}, "L"},
      {12, {}, ""},
      {12, {1, 3, 5}, "ACE"},
      {12, {1, 2}, "AB"},
      {12, {10, 11, 12}, "J-L"},
      {12, {1, 2, 4, 5, 6, 7, 11, 12}, "ABD-GKL"},
  };
  // A run of three or more selected steps becomes first-hyphen-last, and runs of two are spelled
  // out. For example, 1,2,3,5,6,9 gives "A-C", "E", "F", "I", that is "A-CEFI". Runs cross the
  // Z-to-a border: 26 to 28 gives "Z-b".
  for (const auto& c : cases) {
    Sample s = specimenOfSize(c.numSteps);
    for (long long n : c.selected) s.measure[n]->On = 2;
    Sample::Selection sel = s.selection();
    EXPECT_EQ(sel.code, c.code);
    EXPECT_EQ(sel.steps, c.selected) << c.code;
    EXPECT_EQ(s.numberSelected(), static_cast<long long>(c.selected.size())) << c.code;
  }
}

TEST(StepSelection, AllFiftyThreeSteps) {
  Sample s = specimenOfSize(53);
  for (long long n = 1; n <= 53; ++n) s.measure[n]->On = 2;
  // Step 53 is '{', so all 53 steps make one run.
  EXPECT_EQ(s.selection().code, "A-{");
  EXPECT_EQ(s.numberSelected(), 53);
}

TEST(StepSelection, HiddenStepsBreakRuns) {
  Sample s = specimenOfSize(6);
  select(s, {1, 2, 3});
  // Step 2 is hidden after being selected, so steps 1 and 3 no longer form a run.
  s.measure[2]->On = 0;
  EXPECT_EQ(s.selection().code, "AC");
}

TEST(StepSelection, ApplyingCodes) {
  // Any step still at K was not touched by the code.
  const long long K = 7;  // a state the code must leave alone
  struct Case {
    const char* code;
    long long numSteps;
    bool result;
    std::vector<long long> after;
  } cases[] = {
      {"A-C", 6, true, {2, 2, 2, K, K, K}},
      {"BD", 5, true, {1, 2, 1, 2, K}},
      {"C-", 8, true, {1, 1, 2, 2, 2, 2, 2, 2}},
      {"ACEGIK-", 15, false, {2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 2, 2, 2, 2}},
      {"A-C    ", 6, true, {2, 2, 2, K, K, K}},
      {"F", 4, false, {K, K, K, K}},
      {"AZ", 10, false, {2, K, K, K, K, K, K, K, K, K}},
      {"", 3, true, {K, K, K}},
      {" A", 3, true, {K, K, K}},
      {"A-CEFI", 10, true, {2, 2, 2, 1, 2, 2, 1, 1, 2, K}},
      {"B C", 4, true, {1, 2, K, K}},
      {"A-", 3, true, {2, 2, 2}},
      {"ACE-GI", 9, true, {2, 1, 2, 1, 2, 2, 2, 1, 2}},
  };
  // Each letter selects its step, and the steps passed over before it are set to 1. Steps after
  // the last letter keep their state, unless a trailing hyphen selects up to the last step. A
  // space ends the code ("B C" leaves C alone), and an empty or space-led code changes nothing. A
  // letter beyond numSteps gives false, as "F" does with 4 steps.
  for (const auto& c : cases) {
    Sample s = specimenOfSize(c.numSteps);
    for (long long i = 1; i <= c.numSteps; ++i) s.measure[i]->On = K;
    EXPECT_EQ(s.selectFromString(c.code), c.result) << '"' << c.code << '"';
    EXPECT_EQ(states(s), c.after) << '"' << c.code << '"';
  }
}

TEST(StepSelection, ARoundTripRestoresTheSelection) {
  Sample s = specimenOfSize(60);
  select(s, {1, 2, 3, 5, 6, 9, 26, 27, 28, 40, 53, 54, 55, 60});
  Sample::Selection sel = s.selection();
  Sample t = specimenOfSize(60);
  // The steps cross both the Z-to-a border and step 53, so letters past 'z' take part in the round
  // trip.
  EXPECT_TRUE(t.selectFromString(sel.code));
  EXPECT_EQ(t.selection().code, sel.code);
  EXPECT_EQ(t.selection().steps, sel.steps);
}

TEST(StepSelection, HiddenStepBeforeTheLastLetterIsShownAgain) {
  Sample s = specimenOfSize(5);
  s.measure[2]->On = 0;
  s.measure[5]->On = 0;
  // Step 2 lies before the last letter, C, and is shown again as 1. Step 5 lies after it and stays
  // hidden.
  EXPECT_TRUE(s.selectFromString("AC"));
  EXPECT_EQ(states(s), (std::vector<long long>{2, 1, 2, 1, 0}));
}

TEST(StepSelection, CodesOutOfOrderStopAtTheLastStep) {
  // Letters that do not ascend, digits and doubled hyphens are never met by the walk.
  for (const char* code : {"CA", "5", "A--C", "-A", "C-A", "BB"}) {
    Sample s = specimenOfSize(6);
    // Each of these codes gives false, and the step list keeps its 7 slots.
    EXPECT_FALSE(s.selectFromString(code)) << code;
    EXPECT_EQ(s.measure.size(), 7u);
  }
}

TEST(StepSelection, CountsTheOriginStep) {
  Sample s = specimenOfSize(4);
  // Step 4 is the origin, and it is counted and coded like any other step.
  select(s, {1, 4});
  EXPECT_EQ(s.numberSelected(), 2);
  EXPECT_EQ(s.selection().code, "AD");
}

TEST(StepSelection, ToleratesARecordThatHoldsFewerSteps) {
  Sample s = specimenOfSize(3);
  // The count claims 10 steps while only 3 are held. Selection skips the missing slots, and a
  // letter beyond the held steps fails.
  s.numSteps = 10;
  select(s, {2});
  EXPECT_EQ(s.selection().code, "B");
  EXPECT_EQ(s.numberSelected(), 1);
  EXPECT_TRUE(s.selectFromString("C"));
  EXPECT_FALSE(s.selectFromString("E"));
}

class SampleExport : public ::testing::Test {
 protected:
  void SetUp() override {
    s = specimenWithSteps(3);
    // The name holds a comma and a space, and the comment a comma, so the tests can see how
    // delimiters are replaced.
    s.fullname = "AB,12 x";
    s.comment = "red, fine sandstone";
    s.bedStr = 100;
    s.bedDip = 12.5;
    s.plateStr = 82.5f;
    s.plateDip = 65.0f;
    s.stratLevel = -1.5f;
    s.volume = 11.0f;
    s.magdec = 3;  // the record's own declination is not the one exported
    site.LocalityName = "Boring Lava";
    site.latitude = 45.5;
    site.longitude = -122;
    // The site's declination, not the record's 3, is the one added to the strikes.
    site.magdec = 10;
  }
  Sample s;
  SiteValues site;
};

TEST_F(SampleExport, OneLinePerMeasuredStep) {
  // One line per measured step, three here, and none for the origin. Every field is followed by
  // the delimiter, including the last. The comma in the name becomes an underscore because the
  // delimiter is a comma.
  auto lines = s.exportLines({"fullname", "geoDec", "geoInc"}, ",", site);
  EXPECT_EQ(lines, (std::vector<std::string>{"AB_12 x,10,5,", "AB_12 x,20,10,", "AB_12 x,30,15,"}));
  // Specimen values come first whatever the order of the names.
  EXPECT_EQ(s.exportLines({"geoDec", "FULLNAME"}, ",", site)[0], "AB_12 x,10,");
}

TEST_F(SampleExport, SpecimenValuesAloneMakeOneLine) {
  // Names match whatever their case ("BEDDIP"). bedStr 100 + 10 = 110 and plateStr 82.5 + 10 =
  // 92.5. numSteps is 4 because it counts the origin, and 65 is written without a decimal.
  auto lines = s.exportLines({"bedStr", "BEDDIP", "plateStr", "plateDip", "stratLevel", "volume",
                              "numSteps", "LocalityName", "latitude", "longitude", "magdec"},
                             "\t", site);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "110\t12.5\t92.5\t65\t-1.5\t11\t4\tBoring Lava\t45.5\t-122\t10\t");
}

TEST_F(SampleExport, SinglePrecisionFieldsKeepTheirOwnDigits) {
  // 16.1, 12.3, 0.7 and 323.1 are not exact in single precision: widened to double they would
  // show digits the file never held. The core-plate strike is written with the site's
  // declination added to its own digits.
  s.plateDip = 16.1f;
  s.stratLevel = 12.3f;
  s.volume = 0.7f;
  s.plateStr = 323.1f;
  struct Case {
    const char* rule;
    double magdec;
    const char* line;
  } cases[] = {
      {"no declination", 0, "16.1,12.3,0.7,323.1,"},
      {"a whole declination", 10, "16.1,12.3,0.7,333.1,"},
      {"a declination with decimals of its own", -2.25, "16.1,12.3,0.7,320.85,"},
  };
  // For example, 323.1 - 2.25 gives 320.85, with no trailing float digits.
  for (const Case& c : cases) {
    site.magdec = c.magdec;
    auto lines = s.exportLines({"plateDip", "stratLevel", "volume", "plateStr"}, ",", site);
    EXPECT_EQ(lines, std::vector<std::string>{c.line}) << c.rule;
  }
}

TEST_F(SampleExport, CommentAndNameAreCleaned) {
  // In the comment the delimiter becomes a space with a comma ("red  fine"), but an underscore
  // with a space. In the name it becomes an underscore with either.
  EXPECT_EQ(s.exportLines({"comment"}, ",", site)[0], "red  fine sandstone,");
  EXPECT_EQ(s.exportLines({"comment", "fullname"}, " ", site)[0], "red,_fine_sandstone AB,12_x ");
  // An empty delimiter replaces nothing.
  EXPECT_EQ(s.exportLines({"fullname", "comment"}, "", site)[0], "AB,12 xred, fine sandstone");
}

// A 2G file's comment field is padded with NULs, and may hold bytes of an older, longer
// comment after the first of them: the export writes the comment as it reads, up to that first
// NUL, and no NUL goes into a line. The record keeps the whole field.
TEST_F(SampleExport, TheCommentEndsAtItsFirstNul) {
  using namespace std::string_literals;
  struct Case {
    const char* rule;
    std::string comment;
    const char* delimiter;
    const char* line;
  } cases[] = {
      {"NUL padding ends the text", "red sandstone"s + std::string(43, '\0'), "\t",
       "red sandstone\t"},
      {"the bytes after the first NUL are no part of it",
       "outside of Tonala  fol granite\0r coast\0  dike  2006\0"
       "006\0"s,
       "\t", "outside of Tonala  fol granite\t"},
      {"a field of NULs alone is an empty comment", std::string(56, '\0'), ",", ","},
      {"the text before the NUL is cleaned as any comment", "a b,c\0d e"s, " ", "a_b,c "},
      {"a comment without NUL is whole", "red, fine sandstone", ",", "red  fine sandstone,"},
  };
  // The same fixture record is reused, so each case replaces the whole comment before exporting.
  for (const Case& c : cases) {
    s.comment = c.comment;
    const std::vector<std::string> lines = s.exportLines({"comment"}, c.delimiter, site);
    ASSERT_EQ(lines.size(), 1u) << c.rule;
    EXPECT_EQ(lines[0], c.line) << c.rule;
    EXPECT_EQ(lines[0].find('\0'), std::string::npos) << c.rule;
    EXPECT_EQ(s.comment, c.comment) << c.rule << ": the record keeps its bytes for a save";
  }
}

TEST_F(SampleExport, TheDelimiterInTheLocalityNameBecomesAnUnderscore) {
  // Left in, the delimiter would split the locality into two fields and shift every later column.
  site.LocalityName = "Lago Verde.SAM";
  // A dot is kept because only the delimiter is replaced. With a tab delimiter the comma in the
  // name stays.
  EXPECT_EQ(s.exportLines({"LocalityName", "latitude"}, " ", site)[0], "Lago_Verde.SAM 45.5 ");
  site.LocalityName = "Lago, Verde";
  EXPECT_EQ(s.exportLines({"LocalityName"}, ",", site)[0], "Lago_ Verde,");
  EXPECT_EQ(s.exportLines({"LocalityName"}, "\t", site)[0], "Lago, Verde\t");
}

TEST_F(SampleExport, UnknownNamesMakeEmptyStepLines) {
  // An unknown name still yields one line per step, left empty without even a delimiter.
  auto lines = s.exportLines({"nonsense"}, ",", site);
  EXPECT_EQ(lines, (std::vector<std::string>{"", "", ""}));
}

TEST_F(SampleExport, NoMeasuredStepGivesNoStepLine) {
  // With only the origin there are no step lines. A specimen field alone still makes one line, and
  // numSteps is 1.
  Sample empty = specimenWithSteps(0);
  EXPECT_TRUE(empty.exportLines({"geoDec"}, ",", site).empty());
  EXPECT_EQ(empty.exportLines({"numSteps"}, ",", site), std::vector<std::string>{"1,"});
}

}  // namespace
