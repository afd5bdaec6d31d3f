/*
 * Tests for JJ0Components, which turns up to three entered directions (azimuth, plunge and whether
 * they are geographic) into a basis of components for each specimen. A test first defines the
 * count and entries with a function that takes tilt-corrected directions to geographic ones. It
 * then calls buildComponentMatrix, and later rebuildComps with another specimen's bedding. Only
 * after that do coefficients, normalPart and panes give results. The build can lower the count
 * when the components turn out parallel, coplanar or impossible to invert. The dialog tests check
 * refusedField, which finds the first entry text out of range.
 */
#include "stats/JJ0Components.h"

#include "core/TiltAndPoles.h"
#include "support/VectorHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using testsupport::dir;
using testsupport::expectNear;
using testsupport::vec;
using Entry = JJ0Components::Entry;
using Field = JJ0Components::Field;

namespace {

// The inverse bedding correction of a specimen with this bedding (strike against magnetic
// north, the declination added), as the sample list window gives it.
JJ0Components::ToGeographic bedding(double strike, double dip, double declination = 0.0) {
  // The lambda captures the bedding by value, so the returned function stays valid after bedding
  // returns. Each call converts one direction with that fixed bedding.
  return [=](double dec, double inc) {
    return Utilities::geo2tiltConvert(dec, inc, strike, dip, declination, false);
  };
}

const JJ0Components::ToGeographic kFlat = bedding(0, 0);

// Only defines the components; every test still has to call buildComponentMatrix before the basis,
// coefficients or panes mean anything.
JJ0Components defined(long long count, std::array<Entry, 3> entries,
                      const JJ0Components::ToGeographic& toGeo = kFlat) {
  JJ0Components c;
  c.define(count, entries, toGeo);
  return c;
}

// Builds a1·c1 + a2·c2 + a3·c3, so the tests can check that coefficients recovers (a1, a2, a3).
myVector combination(double a1, const myVector& c1, double a2, const myVector& c2, double a3,
                     const myVector& c3) {
  return c1.times(a1).plus(c2.times(a2)).plus(c3.times(a3));
}

TEST(JJ0Components, TwoGeographicComponentsAndTheirNormal) {
  // With a count of 2 the default third entry is never read; the third component is made from the
  // first two.
  JJ0Components c = defined(2, {Entry{30, 20, true}, Entry{120, 10, true}, Entry{}});
  JJ0Components::Build b = c.buildComponentMatrix();
  ASSERT_TRUE(b.built);
  EXPECT_EQ(b.numComponents, 2);
  EXPECT_EQ(b.message, "");
  // The third is their normal as a unit vector (their cross product is 0.9982348 long).
  expectNear(c.comp3, vec(-0.2101103, -0.3097265, 0.9254166).times(1 / 0.9982348), 1e-7);
  EXPECT_NEAR(c.comp3.length(), 1.0, 1e-15);

  // The first component goes to panel2 and the second to panel1, with the normal in the main pane.
  // The separators split the height into thirds.
  auto p = c.panes();
  EXPECT_EQ(p.panel2.compLabel, "30. 20. Geo");
  EXPECT_EQ(p.panel1.compLabel, "120. 10. Geo");
  // Labels print one decimal, and whole values end in a bare point, as in "30.".
  EXPECT_EQ(p.main.compLabel, "235.8 68. Geo");
  EXPECT_EQ(p.panel2.componentNumber, 1);
  EXPECT_EQ(p.panel1.componentNumber, 2);
  EXPECT_EQ(p.main.componentNumber, 3);
  EXPECT_DOUBLE_EQ(p.Separator1Percent, 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(p.Separator2Percent, 1.0 / 3.0);

  // The inverse undoes the basis: each coefficient is the share of its component.
  auto a = c.coefficients(combination(2, c.comp1, 1, c.comp2, 0.5, c.comp3));
  EXPECT_NEAR(a[0], 2.0, 1e-12);
  EXPECT_NEAR(a[1], 1.0, 1e-12);
  EXPECT_NEAR(a[2], 0.5, 1e-12);
}

TEST(JJ0Components, ThreeComponentsAreUsedAsEntered) {
  // Three entries are taken as they stand, with no normal computed, so comp3 is the third entry
  // itself.
  JJ0Components c = defined(3, {Entry{0, 0, true}, Entry{90, 0, true}, Entry{45, 60, true}});
  ASSERT_TRUE(c.buildComponentMatrix().built);
  EXPECT_EQ(c.numComponents, 3);
  expectNear(c.comp3, dir(45, 60), 1e-12);
  auto a = c.coefficients(combination(-1, c.comp1, 3, c.comp2, 2, c.comp3));
  EXPECT_NEAR(a[0], -1.0, 1e-12);
  EXPECT_NEAR(a[1], 3.0, 1e-12);
  EXPECT_NEAR(a[2], 2.0, 1e-12);
  EXPECT_EQ(c.panes().main.compLabel, "45. 60. Geo");
}

TEST(JJ0Components, OneComponentNorthIsTheNaturalFrame) {
  // North gives east as comp2 and down as comp3, so the matrix is the identity. Its rows and
  // columns are read from 1 to 3.
  JJ0Components c = defined(1, {Entry{0, 0, true}, Entry{}, Entry{}});
  ASSERT_TRUE(c.buildComponentMatrix().built);
  expectNear(c.comp2, vec(0, 1, 0), 1e-8);  // east
  expectNear(c.comp3, vec(0, 0, 1), 1e-8);  // north x east = down
  for (int r = 1; r <= 3; ++r)
    for (int col = 1; col <= 3; ++col)
      EXPECT_NEAR(c.JJ0CompMat->emat[r][col], r == col ? 1.0 : 0.0, 1e-8) << r << col;
}

TEST(JJ0Components, OneComponentGivesItsCoefficientAndTheNormalPart) {
  JJ0Components c = defined(1, {Entry{300, 0, true}, Entry{}, Entry{}});
  ASSERT_TRUE(c.buildComponentMatrix().built);
  // comp2 is loaded at declination 390, which is 30.
  EXPECT_NEAR(c.comp2.declination(), 30.0, 1e-5);
  EXPECT_NEAR(c.comp2.inclination(), 0.0, 1e-5);

  myVector step = vec(1, 2, 3);
  // (1, 2, 3) against dir(300, 0) = (0.5, −0.866, 0) gives 0.5 − 1.732 = −1.232. The normal part
  // is sqrt(14 − 1.232²) ≈ 3.533.
  EXPECT_NEAR(c.coefficients(step)[0], -1.2320509, 1e-6);
  EXPECT_NEAR(c.normalPart(step), 3.5329945, 1e-6);
  // A step along the component has no normal part, never a NaN from rounding.
  EXPECT_EQ(c.normalPart(c.comp1.times(3)), 0.0);

  auto p = c.panes();
  // With one component, the main pane shows the part normal to it, numbered −1, and panel1 takes
  // half the height.
  EXPECT_EQ(p.panel1.componentNumber, 1);
  EXPECT_EQ(p.main.componentNumber, -1);
  EXPECT_FALSE(p.panel2.inUse);
  EXPECT_DOUBLE_EQ(p.Separator1Percent, 0.5);
  EXPECT_DOUBLE_EQ(p.Separator2Percent, 0.0);
}

TEST(JJ0Components, LabelsShowTheDirectionBroughtIntoRange) {
  struct Case {
    double azimuth, plunge;
    const char* label;
  } cases[] = {{-30, 20, "330. 20. Geo"},
               {-30, -100, "150. -80. Geo"},
               {400, 10, "40. 10. Geo"},
               {12.34, -5.06, "12.3 -5.1 Geo"}};
  for (const auto& k : cases) {
    JJ0Components c = defined(1, {Entry{k.azimuth, k.plunge, true}, Entry{}, Entry{}});
    ASSERT_TRUE(c.buildComponentMatrix().built);
    auto p = c.panes();
    EXPECT_EQ(p.panel1.compLabel, k.label) << k.azimuth << " " << k.plunge;
    // In the one-component layout the main label is the component's label prefixed with "Normal ".
    EXPECT_EQ(p.main.compLabel, std::string("Normal ") + k.label);
  }
}

TEST(JJ0Components, ATiltCorrectedEntryFollowsTheBeddingOfEachSpecimen) {
  // A false flag marks a tilt-corrected entry. A dip of 30 takes 90/20 to the geographic 90/50,
  // but the label keeps the entered values and "Tilt".
  JJ0Components c = defined(1, {Entry{90, 20, false}, Entry{}, Entry{}}, bedding(0, 30));
  ASSERT_TRUE(c.buildComponentMatrix().built);
  EXPECT_NEAR(c.comp1.declination(), 90.0, 1e-6);
  EXPECT_NEAR(c.comp1.inclination(), 50.0, 1e-6);
  EXPECT_EQ(c.panes().panel1.compLabel, "90. 20. Tilt");

  // The next specimen lies flat: the same entry is the same direction there.
  ASSERT_TRUE(c.rebuildComps(bedding(0, 0)).built);
  EXPECT_NEAR(c.comp1.declination(), 90.0, 1e-6);
  EXPECT_NEAR(c.comp1.inclination(), 20.0, 1e-6);
  EXPECT_EQ(c.panes().panel1.compLabel, "90. 20. Tilt");
}

TEST(JJ0Components, AGeographicEntryKeepsItsVectorWhateverTheBedding) {
  JJ0Components c = defined(1, {Entry{90, 20, true}, Entry{}, Entry{}}, bedding(0, 30));
  c.buildComponentMatrix();
  // A geographic entry never goes through the bedding function, so even a steep bed leaves it
  // exactly at 90/20.
  ASSERT_TRUE(c.rebuildComps(bedding(40, 70)).built);
  expectNear(c.comp1, dir(90, 20), 1e-12);
}

TEST(JJ0Components, TheNormalOfTwoTiltCorrectedComponentsIsGeographic) {
  // Both entries are tilt-corrected, but the normal is taken from their geographic vectors, so it
  // is labelled "Geo" and changes from one specimen to the next.
  JJ0Components c =
      defined(2, {Entry{90, 20, false}, Entry{200, 10, false}, Entry{}}, bedding(0, 30));
  ASSERT_TRUE(c.buildComponentMatrix().built);
  auto p = c.panes();
  EXPECT_EQ(p.panel2.compLabel.substr(p.panel2.compLabel.size() - 5), " Tilt");
  EXPECT_EQ(p.panel1.compLabel.substr(p.panel1.compLabel.size() - 5), " Tilt");
  EXPECT_EQ(p.main.compLabel.substr(p.main.compLabel.size() - 4), " Geo");
  // The normal is of the geographic vectors, and follows them to the next specimen.
  EXPECT_EQ(p.main.compLabel, JJ0Components::directionText(c.comp1.cross(c.comp2)) + " Geo");
  ASSERT_TRUE(c.rebuildComps(bedding(0, 0)).built);
  EXPECT_EQ(c.panes().main.compLabel,
            JJ0Components::directionText(dir(90, 20).cross(dir(200, 10))) + " Geo");
}

// With two components the third is their normal as a unit vector, whatever their angle: its
// coefficient is the moment along the normal, and the basis is the one the user gets by giving
// that normal as a third component. Only the third coefficient depends on the normal's length,
// so the first two are those of three components either way.
TEST(JJ0Components, TheNormalOfTwoComponentsShowsTheMomentAlongIt) {
  struct Case {
    const char* rule;
    double azimuth1, azimuth2;  // two horizontal components
    myVector step;
    double alongNormal;
  } cases[] = {
      {"30 degrees apart, straight down", 0, 30, vec(0, 0, 2e-3), 2e-3},
      {"30 degrees apart, a smaller step straight down", 0, 30, vec(0, 0, 1e-3), 1e-3},
      {"10 degrees apart, straight down", 0, 10, vec(0, 0, 2e-3), 2e-3},
      {"150 degrees apart, straight down", 0, 150, vec(0, 0, 2e-3), 2e-3},
      {"30 degrees apart, a step with a horizontal part", 0, 30, vec(1e-3, 2e-3, 2e-3), 2e-3},
      {"the other order: the normal points up", 30, 0, vec(0, 0, 2e-3), -2e-3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rule);
    const Entry first{k.azimuth1, 0, true}, second{k.azimuth2, 0, true};
    JJ0Components two = defined(2, {first, second, Entry{}});
    ASSERT_EQ(two.buildComponentMatrix().numComponents, 2);
    EXPECT_NEAR(two.comp3.length(), 1.0, 1e-15);
    EXPECT_NEAR(two.comp3source.length(), 1.0, 1e-15);
    const auto a = two.coefficients(k.step);
    // For two horizontal components the unit normal points down, so the third coefficient is the
    // step's vertical part. Swapping the order turns the cross product, and with it the sign,
    // around.
    EXPECT_NEAR(a[2], k.alongNormal, 1e-15);

    const myVector normal = two.comp1.cross(two.comp2);
    JJ0Components three =
        defined(3, {first, second, Entry{normal.declination(), normal.inclination(), true}});
    ASSERT_EQ(three.buildComponentMatrix().numComponents, 3);
    // The normal typed as a direction goes through the degree constant, which tilts it by
    // about 1e-8.
    const auto b = three.coefficients(k.step);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-10) << "coefficient " << i + 1;
  }
}

TEST(JJ0Components, ParallelComponentsDropToOneWithOneMessage) {
  struct Case {
    Entry first, second;
  } cases[] = {
      {{45, 30, true}, {45, 30, true}},
      // Opposite directions: the degree constant leaves their cross product at 1.8e-8.
      {{0, 0, true}, {180, 0, true}},
      {{10, -20, true}, {190, 20, true}},
  };
  for (const auto& k : cases) {
    // Equal and opposite directions are both treated as identical. The build still succeeds, but
    // with one component and a message.
    JJ0Components c = defined(2, {k.first, k.second, Entry{}});
    JJ0Components::Build b = c.buildComponentMatrix();
    EXPECT_TRUE(b.built);
    EXPECT_EQ(b.numComponents, 1) << k.second.azimuth;
    EXPECT_EQ(c.numComponents, 1);
    EXPECT_EQ(b.message, "Components are identical; dropping to 1 component");
    // The basis and the panes are those of one component.
    expectNear(c.comp2, dir(c.comp1.declination() + 90, 0), 1e-12);
    auto p = c.panes();
    EXPECT_FALSE(p.panel2.inUse);
    EXPECT_EQ(p.main.componentNumber, -1);
    EXPECT_DOUBLE_EQ(p.Separator2Percent, 0.0);
    // The count stays lowered: the next reload says nothing more.
    JJ0Components::Build again = c.rebuildComps(kFlat);
    EXPECT_EQ(again.numComponents, 1);
    EXPECT_EQ(again.message, "");
  }
}

TEST(JJ0Components, NearlyParallelComponentsBeyondTheToleranceBothRemain) {
  // Directions 0.001 degrees apart are outside the tolerance for parallel, so both stay and no
  // message is given.
  JJ0Components c = defined(2, {Entry{0, 0, true}, Entry{0.001, 0, true}, Entry{}});
  JJ0Components::Build b = c.buildComponentMatrix();
  EXPECT_TRUE(b.built);
  EXPECT_EQ(b.numComponents, 2);
  EXPECT_EQ(b.message, "");
}

TEST(JJ0Components, ThreeComponentsInOnePlaneLoseTheThirdSilently) {
  // 0/45, 180/45 and the vertical all lie in the north–south vertical plane. The third is dropped
  // without a message, and the layout is that of two components.
  JJ0Components c =
      defined(3, {Entry{0, 45, true}, Entry{180, 45, true}, Entry{0, 90, false}}, bedding(0, 0));
  JJ0Components::Build b = c.buildComponentMatrix();
  EXPECT_TRUE(b.built);
  EXPECT_EQ(b.numComponents, 2);
  EXPECT_EQ(b.message, "");
  // Laid out as two components: the third is their normal, geographic.
  expectNear(c.comp3, c.comp1.cross(c.comp2).unit(), 1e-15);
  expectNear(c.comp3source, c.comp1.cross(c.comp2).unit(), 1e-15);
  EXPECT_TRUE(c.comp3Geo);
  EXPECT_EQ(c.panes().main.compLabel, JJ0Components::directionText(c.comp3) + " Geo");
}

TEST(JJ0Components, ComponentsThatBecomeIdenticalOnAnotherSpecimenDropThen) {
  // On a flat bed the geographic 90/50 and the tilt-corrected 90/20 differ, so two components are
  // built.
  JJ0Components c = defined(2, {Entry{90, 50, true}, Entry{90, 20, false}, Entry{}}, bedding(0, 0));
  JJ0Components::Build first = c.buildComponentMatrix();
  EXPECT_EQ(first.numComponents, 2);
  // At a dip of 30 the tilt-corrected (90, 20) is the geographic (90, 50).
  JJ0Components::Build next = c.rebuildComps(bedding(0, 30));
  EXPECT_EQ(next.numComponents, 1);
  EXPECT_EQ(next.message, "Components are identical; dropping to 1 component");
  EXPECT_FALSE(c.panes().panel2.inUse);
}

TEST(JJ0Components, ABasisThatCannotBeInvertedLosesComponentsDownToNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A bedding function that returns NaN makes every tilt-corrected component NaN. The count falls
  // to 0, yet built stays true, and the main pane shows the total.
  JJ0Components c = defined(3, {Entry{0, 0, false}, Entry{90, 0, false}, Entry{0, 90, false}},
                            [nan](double, double) { return vec(nan, nan, nan); });
  JJ0Components::Build b = c.buildComponentMatrix();
  EXPECT_TRUE(b.built);
  EXPECT_EQ(b.numComponents, 0);
  EXPECT_EQ(c.panes().main.compLabel, "Total");
}

TEST(JJ0Components, NoComponentStoresAZeroMatrixAndReloadsChangeNothing) {
  // A count of 0 ignores the entries. The matrix is stored as all zeros and comp1 stays the zero
  // vector, even after a rebuild with a bedding.
  JJ0Components c = defined(0, {Entry{45, 45, false}, Entry{}, Entry{}});
  JJ0Components::Build b = c.buildComponentMatrix();
  EXPECT_TRUE(b.built);
  EXPECT_EQ(b.numComponents, 0);
  ASSERT_TRUE(c.JJ0CompMat.has_value());
  for (const auto& row : c.JJ0CompMat->emat)
    for (double e : row) EXPECT_EQ(e, 0.0);
  // No component was taken from the entries.
  expectNear(c.comp1, vec(0, 0, 0), 0);
  EXPECT_TRUE(c.rebuildComps(bedding(0, 30)).built);
  expectNear(c.comp1, vec(0, 0, 0), 0);
  auto p = c.panes();
  EXPECT_EQ(p.main.componentNumber, 0);
  EXPECT_EQ(p.main.compLabel, "Total");
  EXPECT_FALSE(p.panel1.inUse);
}

TEST(JJ0Components, ACountOutsideItsRangeBuildsNothing) {
  // Only counts from 0 to 3 are accepted. −1 and 4 leave no matrix, return built false and give
  // the error message.
  for (long long count : {-1LL, 4LL}) {
    JJ0Components c;
    c.numComponents = count;
    JJ0Components::Build b = c.buildComponentMatrix();
    EXPECT_FALSE(b.built);
    EXPECT_FALSE(c.JJ0CompMat.has_value());
    EXPECT_EQ(b.message, "Error building component matrix for J/J0 components");
  }
}

TEST(JJ0ComponentDialog, AzimuthAndPlungeLimitsAreInclusive) {
  using Texts = std::array<JJ0Components::FieldTexts, 3>;
  struct Case {
    const char* azimuth;
    const char* plunge;
    Field refused;
  } cases[] = {
      {"360", "180", Field::None},     {"-360", "-180", Field::None},
      {"0", "120", Field::None},       {"12abc", "0", Field::None},
      {"abc", "", Field::None},        {"361", "0", Field::Azimuth1},
      {"-361", "0", Field::Azimuth1},  {"0", "181", Field::Plunge1},
      {"0", "-181", Field::Plunge1},   {"1e999", "0", Field::Azimuth1},
      {"0", "-1e999", Field::Plunge1}, {"361", "181", Field::Azimuth1},
  };
  // refusedField(count, texts) returns the first field out of range. Azimuths are refused beyond
  // ±360 and plunges beyond ±180, with the limits themselves accepted. Text that does not parse,
  // such as "abc" or "", is not refused. "1e999" is refused as out of range, and when both fields
  // fail the azimuth is reported.
  for (const auto& k : cases)
    EXPECT_EQ(JJ0Components::refusedField(1, Texts{{{k.azimuth, k.plunge}, {}, {}}}), k.refused)
        << k.azimuth << " / " << k.plunge;
}

TEST(JJ0ComponentDialog, TheFirstFailingRowInUseTakesTheFocus) {
  using Texts = std::array<JJ0Components::FieldTexts, 3>;
  // Rows are checked in order up to the count, azimuth before plunge within a row. Here row 2's
  // plunge of 200 is found before row 3's azimuth of 400.
  Texts texts{{{"0", "0"}, {"0", "200"}, {"400", "0"}}};
  EXPECT_EQ(JJ0Components::refusedField(3, texts), Field::Plunge2);
  EXPECT_EQ(JJ0Components::refusedField(2, texts), Field::Plunge2);
  // Rows the count leaves disabled are not checked.
  EXPECT_EQ(JJ0Components::refusedField(1, texts), Field::None);
  EXPECT_EQ(JJ0Components::refusedField(0, texts), Field::None);
  // Row 1 now fails, so it is reported before row 2.
  texts[0].plunge = "-500";
  EXPECT_EQ(JJ0Components::refusedField(3, texts), Field::Plunge1);
  texts[1] = {"-999", "0"};
  texts[0] = {"0", "0"};
  // Row 2's azimuth of −999 is checked before its plunge.
  EXPECT_EQ(JJ0Components::refusedField(3, texts), Field::Azimuth2);
  texts[1] = {"0", "0"};
  // With rows 1 and 2 valid, row 3's azimuth of 400 is the first failure.
  EXPECT_EQ(JJ0Components::refusedField(3, texts), Field::Azimuth3);
}

}  // namespace
