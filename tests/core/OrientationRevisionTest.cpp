/*
 * Checks the revision of a specimen's orientation. ReviseData takes a Sample, typed entries for
 * bed strike, bed dip, plate strike and plate dip, a starting frame and whether strikes are typed
 * against true north, and returns a revised copy. Each measured step keeps its direction in the
 * starting frame while the other two frames are recomputed from it, and revisedRows writes one
 * lettered line per step. orientationTexts and switchReference turn stored or typed values into
 * entry texts, adding or taking off the declination on strikes only, and entryRefused decides
 * which typed texts are turned away.
 */
#include "core/OrientationRevision.h"

#include "core/Angles.h"
#include "core/NumberText.h"
#include "core/TiltAndPoles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using OrientationRevision::EntryField;
using OrientationRevision::Orientation;
using OrientationRevision::StartingFrame;

namespace {

// One measured step with its directions in all three frames, and its line.
std::shared_ptr<demagStep> step(const std::string& id, double coreDec, double coreInc,
                                double geoDec = 0, double geoInc = 0, double strDec = 0,
                                double strInc = 0) {
  // Sets every field that a revised line shows, gives all three frames, and rebuilds the step's
  // text from them.
  auto s = std::make_shared<demagStep>();
  s->id = id;
  s->coreDec = coreDec;
  s->coreInc = coreInc;
  s->geoDec = geoDec;
  s->geoInc = geoInc;
  s->strDec = strDec;
  s->strInc = strInc;
  s->moment = 3.456e-5;
  s->errs = 2.3;
  s->On = 1;
  s->rebuildText();
  return s;
}

// The specimen of the worked row: core plate 30/40, magdec 5, bedding 0/30, one step "AF 10".
Sample afTen() {
  // measure already holds an entry at index 0, so the step lands at index 1 and the origin after
  // it; numSteps counts both.
  Sample s;
  s.fullname = "BL9001-1";
  s.plateStr = 30.0f;
  s.plateDip = 40.0f;
  s.bedStr = 0.0;
  s.bedDip = 30.0;
  s.magdec = 5.0;
  s.measure.push_back(step("AF 10", 10.04, 20.04));
  s.measure.push_back(s.addOrigin());
  s.numSteps = 2;
  return s;
}

// Entries that leave every stored value as it is.
const Orientation kKeep{};

// The first measured step, at index 1.
const demagStep& first(const Sample& s) {
  return *s.measure[1];
}

TEST(OrientationRevision, FromTheCoreGivesTheWorkedRowAndKeepsTheCore) {
  // With no entries nothing moves: core 10.04/20.04 through plate 30/40 and declination 5 gives
  // geographic 315.0/-19.4, and bedding 0/30 then gives 312.4/4.2, each to a tenth.
  Sample revised = OrientationRevision::ReviseData(afTen(), kKeep, StartingFrame::Core, false);
  const demagStep& s = first(revised);
  EXPECT_DOUBLE_EQ(s.geoDec, 315.0);
  EXPECT_DOUBLE_EQ(s.geoInc, -19.4);
  EXPECT_DOUBLE_EQ(s.strDec, 312.4);
  EXPECT_DOUBLE_EQ(s.strInc, 4.2);
  // The starting frame keeps its full precision; only the line shows it to a tenth.
  EXPECT_DOUBLE_EQ(s.coreDec, 10.04);
  EXPECT_DOUBLE_EQ(s.coreInc, 20.04);
  // The row: letter, id, geographic and tilt-corrected declination and inclination, the moment as
  // 3.46E-05, errs, then the core to a tenth.
  ASSERT_EQ(
      OrientationRevision::revisedRows(revised),
      std::vector<std::string>{"A AF 10  315.0 -19.4 312.4   4.2 3.46E-05   2.3  10.0  20.0 "});
}

TEST(OrientationRevision, FromTiltCorrectedRecoversGeographicThenCoreFromTheRoundedValues) {
  Sample s = afTen();
  // Only the tilt-corrected direction is given; the core and geographic ones are zero.
  s.measure[1] = step("AF 10", 0, 0, 0, 0, 312.4, 4.2);
  Sample revised = OrientationRevision::ReviseData(s, kKeep, StartingFrame::TiltCorrected, false);
  const demagStep& r = first(revised);
  EXPECT_DOUBLE_EQ(r.geoDec, 315.0);
  EXPECT_DOUBLE_EQ(r.geoInc, -19.4);
  // The core, rebuilt from the rounded geographic 315.0/-19.4, comes out as 10.0/20.0.
  EXPECT_DOUBLE_EQ(r.coreDec, 10.0);
  EXPECT_DOUBLE_EQ(r.coreInc, 20.0);
  EXPECT_DOUBLE_EQ(r.strDec, 312.4);
  EXPECT_DOUBLE_EQ(r.strInc, 4.2);
}

TEST(OrientationRevision, FromGeographicAPlateChangeMovesOnlyTheCore) {
  Sample s = afTen();
  s.measure[1] = step("AF 10", 10.0, 20.0, 315.0, -19.4, 312.4, 4.2);
  // Plate 60/10 replaces 30/40; the bedding 0/30 and declination 5 stay as stored.
  Orientation entries;
  entries.plateStrike = "60";
  entries.plateDip = "10";
  Sample revised = OrientationRevision::ReviseData(s, entries, StartingFrame::Geographic, false);
  const demagStep& r = first(revised);
  EXPECT_DOUBLE_EQ(r.geoDec, 315.0);
  EXPECT_DOUBLE_EQ(r.geoInc, -19.4);
  // The expected tilt-corrected direction is recomputed from the kept geographic one with the
  // stored bedding and declination, then rounded with decRound.
  myVector tilt = Utilities::geo2tiltConvert(315.0, -19.4, 0, 30, 5, true);
  EXPECT_DOUBLE_EQ(r.strDec, Utilities::decRound(tilt.declination()));
  EXPECT_DOUBLE_EQ(r.strInc, Utilities::decRound(tilt.inclination()));
  // The new core direction goes back to the same geographic one through the new plate.
  myVector back = revised.core2geo(r.coreDec, r.coreInc, 60, 10, 5, false);
  EXPECT_NEAR(back.declination(), 315.0, 0.1);
  EXPECT_NEAR(back.inclination(), -19.4, 0.1);
  EXPECT_GT(std::abs(r.coreDec - 10.0), 1.0);
}

TEST(OrientationRevision, FromTheCoreABeddingChangeMovesOnlyTheTiltCorrected) {
  Orientation entries;
  // A bedding change moves only the tilt-corrected direction; the geographic one comes from the
  // core through the plate and declination.
  entries.bedStrike = "90";
  entries.bedDip = "45";
  Sample revised = OrientationRevision::ReviseData(afTen(), entries, StartingFrame::Core, false);
  const demagStep& r = first(revised);
  EXPECT_DOUBLE_EQ(r.geoDec, 315.0);
  EXPECT_DOUBLE_EQ(r.geoInc, -19.4);
  myVector tilt = Utilities::geo2tiltConvert(315.0, -19.4, 90, 45, 5, true);
  EXPECT_DOUBLE_EQ(r.strDec, Utilities::decRound(tilt.declination()));
  EXPECT_DOUBLE_EQ(r.strInc, Utilities::decRound(tilt.inclination()));
}

TEST(OrientationRevision, ABedDipOfZeroMakesTiltCorrectedEqualGeographic) {
  Orientation entries;
  // Only the bed dip is typed; the other entries are empty and keep the stored values.
  entries.bedDip = "0";
  Sample revised = OrientationRevision::ReviseData(afTen(), entries, StartingFrame::Core, false);
  EXPECT_EQ(revised.bedDip, 0.0);
  EXPECT_DOUBLE_EQ(first(revised).strDec, first(revised).geoDec);
  EXPECT_DOUBLE_EQ(first(revised).strInc, first(revised).geoInc);
}

TEST(OrientationRevision, StrikesTypedAgainstTrueNorthLoseTheDeclination) {
  Sample s = afTen();
  s.magdec = 15.0;
  // Against true north the declination 15 is taken off each typed strike: 5 - 15 = -10 and 100 -
  // 15 = 85; otherwise the typed strikes stand as typed.
  struct Case {
    bool trueNorth;
    double bedStr;
    float plateStr;
  } cases[] = {{true, -10.0, 85.0f}, {false, 5.0, 100.0f}};
  for (const auto& c : cases) {
    // Entries in the order bed strike, bed dip, plate strike, plate dip.
    Orientation entries{"5", "12", "100", "33"};
    Sample revised = OrientationRevision::ReviseData(s, entries, StartingFrame::Core, c.trueNorth);
    EXPECT_EQ(revised.bedStr, c.bedStr) << c.trueNorth;
    EXPECT_EQ(revised.plateStr, c.plateStr) << c.trueNorth;
    // Dips are never shifted.
    EXPECT_EQ(revised.bedDip, 12.0);
    EXPECT_EQ(revised.plateDip, 33.0f);
  }
}

TEST(OrientationRevision, EmptyEntriesKeepTheStoredValuesEvenAgainstTrueNorth) {
  Sample s = afTen();
  s.bedStr = 120;
  s.magdec = 15;
  // Empty entries take the stored values as they are, without the declination shift.
  Sample revised = OrientationRevision::ReviseData(s, kKeep, StartingFrame::Core, true);
  EXPECT_EQ(revised.bedStr, 120.0);
  EXPECT_EQ(revised.bedDip, 30.0);
  EXPECT_EQ(revised.plateStr, 30.0f);
  EXPECT_EQ(revised.plateDip, 40.0f);
}

TEST(OrientationRevision, AnEntryThatIsNotANumberCountsAsZeroNotAsEmpty) {
  // None of these texts holds a number, so each reads as 0, and an entry that is not empty
  // replaces the stored value even then.
  for (const char* text : {"-", ".", " ", "abc"}) {
    Orientation entries{text, text, text, text};
    Sample revised = OrientationRevision::ReviseData(afTen(), entries, StartingFrame::Core, false);
    EXPECT_EQ(revised.bedStr, 0.0) << text;
    EXPECT_EQ(revised.bedDip, 0.0) << text;
    EXPECT_EQ(revised.plateStr, 0.0f) << text;
    EXPECT_EQ(revised.plateDip, 0.0f) << text;
  }
}

TEST(OrientationRevision, ValuesOutsideTheirRangesAreUsedAsTheyStand) {
  // Strike 400, dip 120, plate strike -30 and plate dip 95 are stored as given, with no wrapping
  // or clamping.
  Orientation entries{"400", "120", "-30", "95"};
  Sample revised = OrientationRevision::ReviseData(afTen(), entries, StartingFrame::Core, false);
  EXPECT_EQ(revised.bedStr, 400.0);
  EXPECT_EQ(revised.bedDip, 120.0);
  EXPECT_EQ(revised.plateStr, -30.0f);
  EXPECT_EQ(revised.plateDip, 95.0f);
}

// ReviseData returns a copy with steps of its own, so the given Sample keeps its orientation and
// its step texts.
TEST(OrientationRevision, TheGivenSpecimenStaysAsItWasAndSharesNoStep) {
  Sample s = afTen();
  const std::string before = first(s).text;
  Orientation entries{"90", "45", "10", "10"};
  Sample revised = OrientationRevision::ReviseData(s, entries, StartingFrame::Core, true);
  EXPECT_EQ(first(s).text, before);
  EXPECT_EQ(s.bedStr, 0.0);
  EXPECT_EQ(s.plateStr, 30.0f);
  EXPECT_NE(revised.measure[1].get(), s.measure[1].get());
  EXPECT_EQ(revised.fullname, "BL9001-1");
}

TEST(OrientationRevision, EveryMeasuredStepIsRevisedHiddenOnesTooButNotTheOrigin) {
  Sample s;
  s.plateStr = 30;
  s.plateDip = 40;
  s.bedDip = 30;
  s.magdec = 5;
  // 27 steps, one more than the 26 capital letters, so the row letters run A to Z and then a.
  for (int i = 1; i <= 27; ++i) {
    s.measure.push_back(step("TT " + std::to_string(100 + i), 10.04, 20.04));
    s.measure.back()->On = i % 3;  // hidden, shown and selected alike
  }
  auto origin = s.addOrigin();
  origin->geoDec = 123.0;  // a value a recomputation would overwrite
  s.measure.push_back(origin);
  // numSteps counts the 27 steps and the origin.
  s.numSteps = 28;

  Sample revised = OrientationRevision::ReviseData(s, kKeep, StartingFrame::Core, false);
  auto rows = OrientationRevision::revisedRows(revised);
  ASSERT_EQ(rows.size(), 27u);
  EXPECT_EQ(rows[0].substr(0, 2), "A ");
  EXPECT_EQ(rows[25].substr(0, 2), "Z ");
  EXPECT_EQ(rows[26].substr(0, 2), "a ");
  // All 27 steps, whatever their On value, are recomputed to geographic 315.0.
  for (long long i = 1; i <= 27; ++i) EXPECT_DOUBLE_EQ(revised.measure[i]->geoDec, 315.0) << i;
  // The origin is skipped, so its geographic 123 and its text stay as they were.
  EXPECT_EQ(revised.measure[28]->geoDec, 123.0);
  EXPECT_EQ(revised.measure[28]->text, "Origin");
}

// A specimen with only its origin revises to no rows and keeps its step count.
TEST(OrientationRevision, OnlyTheOriginGivesNoRows) {
  Sample s;
  s.measure.push_back(s.addOrigin());
  s.numSteps = 1;
  Sample revised = OrientationRevision::ReviseData(s, kKeep, StartingFrame::Core, false);
  EXPECT_TRUE(OrientationRevision::revisedRows(revised).empty());
  EXPECT_EQ(revised.numSteps, 1);
}

// Against true north the declination is added to the strikes, 120 + 12 = 132 and 45 + 12 = 57,
// while the dips stay as stored.
TEST(OrientationTexts, StrikesFollowTheReferenceDipsDoNot) {
  Sample s;
  s.bedStr = 120;
  s.bedDip = 30;
  s.plateStr = 45;
  s.plateDip = 60;
  s.magdec = 12;
  EXPECT_EQ(OrientationRevision::orientationTexts(s, false),
            (Orientation{"120", "30", "45", "60"}));
  EXPECT_EQ(OrientationRevision::orientationTexts(s, true), (Orientation{"132", "30", "57", "60"}));
  // No strike is wrapped into 0 to 360.
  s.bedStr = 350;
  s.magdec = 15;
  // 350 + 15 = 365 stays as written.
  EXPECT_EQ(OrientationRevision::orientationTexts(s, true).bedStrike, "365");
}

// Plate values are floats, and their texts use single-precision digits: 45.1f gives "45.1", and
// with 12 added, "57.1".
TEST(OrientationTexts, PlateValuesKeepTheirSinglePrecisionDigits) {
  Sample s;
  s.plateStr = 45.1f;
  s.plateDip = 12.3f;
  s.magdec = 12;
  EXPECT_EQ(OrientationRevision::orientationTexts(s, false).plateStrike, "45.1");
  EXPECT_EQ(OrientationRevision::orientationTexts(s, true).plateStrike, "57.1");
  EXPECT_EQ(OrientationRevision::orientationTexts(s, true).plateDip, "12.3");
}

// Values that str would shorten are written so that val gives back the very double.
TEST(OrientationTexts, EveryNumberReadsBackAsTheStoredValue) {
  Sample s;
  s.bedStr = 0.1 + 0.2;
  s.bedDip = 1.0 / 3.0;
  auto texts = OrientationRevision::orientationTexts(s, false);
  EXPECT_EQ(NumberText::val(texts.bedStrike), s.bedStr);
  EXPECT_EQ(NumberText::val(texts.bedDip), s.bedDip);
}

TEST(OrientationSwitch, ThereAndBackGivesTheSameStrikes) {
  Sample s;
  s.bedStr = 120;
  s.plateStr = 45;
  s.magdec = 10;
  Orientation typed{"355", "30", "45.1", "60"};
  // switchReference shifts the typed strike texts by the declination, 355 + 10 = 365 and 45.1 + 10
  // = 55.1, and switching back takes it off again to give the typed texts.
  Orientation toTrue = OrientationRevision::switchReference(typed, s, true);
  EXPECT_EQ(toTrue, (Orientation{"365", "30", "55.1", "60"}));
  EXPECT_EQ(OrientationRevision::switchReference(toTrue, s, false), typed);
}

TEST(OrientationSwitch, EmptiedStrikesAreRefilledEmptiedDipsNot) {
  Sample s;
  s.bedStr = 120;
  s.bedDip = 30;
  s.plateStr = 45;
  s.plateDip = 60;
  s.magdec = 12;
  // Empty strikes are filled from the stored strikes, shifted when switching to true north (120 +
  // 12 = 132); empty dips stay empty.
  Orientation emptied{"", "", "", ""};
  EXPECT_EQ(OrientationRevision::switchReference(emptied, s, true),
            (Orientation{"132", "", "57", ""}));
  EXPECT_EQ(OrientationRevision::switchReference(emptied, s, false),
            (Orientation{"120", "", "45", ""}));
}

TEST(OrientationSwitch, AStrikeOfOnlyASignBecomesTheDeclination) {
  Sample s;
  s.magdec = 12;
  // A lone '-' reads as 0, so each strike becomes 0 + 12 or 0 - 12.
  Orientation minus{"-", "30", "-", "60"};
  EXPECT_EQ(OrientationRevision::switchReference(minus, s, true),
            (Orientation{"12", "30", "12", "60"}));
  EXPECT_EQ(OrientationRevision::switchReference(minus, s, false),
            (Orientation{"-12", "30", "-12", "60"}));
}

TEST(OrientationSwitch, WithoutADeclinationOnlyTheTextFormChanges) {
  Sample s;
  // With a declination of 0 the strikes are still read and rewritten, "12.50" as "12.5" and "7abc"
  // as "7", while the dips stay as typed.
  Orientation typed{"12.50", "3", "7abc", "4"};
  EXPECT_EQ(OrientationRevision::switchReference(typed, s, true),
            (Orientation{"12.5", "3", "7", "4"}));
}

TEST(OrientationEntries, ANumberReadingAsInfinityIsRefusedInEveryField) {
  for (auto field :
       {EntryField::BedStrike, EntryField::BedDip, EntryField::PlateStrike, EntryField::PlateDip}) {
    // An infinity is refused in every field whatever the third argument, while an empty entry
    // never is.
    EXPECT_TRUE(OrientationRevision::entryRefused(field, "1e999", false));
    EXPECT_TRUE(OrientationRevision::entryRefused(field, "-1e999", true));
    EXPECT_FALSE(OrientationRevision::entryRefused(field, "45", false));
    EXPECT_FALSE(OrientationRevision::entryRefused(field, "", false));
  }
  // The plate is held at single precision: beyond it a number is an infinity as well.
  EXPECT_TRUE(OrientationRevision::entryRefused(EntryField::PlateStrike, "1e39", false));
  // 1e39 exceeds the largest float but not the largest double, so only the plate refuses it.
  EXPECT_FALSE(OrientationRevision::entryRefused(EntryField::BedStrike, "1e39", false));
}

TEST(OrientationEntries, AJraPlateDipMustFitItsTwoColumns) {
  struct Case {
    const char* text;
    bool refused;
  } cases[] = {{"100", true},  {"99.5", true}, {"-10", true}, {"-9.5", true},
               {"150", true},  {"99", false},  {"-9", false}, {"99.4", false},
               {"9.5", false}, {"0", false},   {"-", false},  {"", false}};
  // With the third argument true, the plate dip must fit two columns as a whole number: 99.4
  // passes but 99.5 does not, and 9.5 passes but -9.5 does not, as if rounded half away from zero
  // into -9 to 99; a lone '-' reads 0 and passes.
  for (const auto& c : cases)
    EXPECT_EQ(OrientationRevision::entryRefused(EntryField::PlateDip, c.text, true), c.refused)
        << c.text;
  // Other specimens and the other fields have no such limit.
  EXPECT_FALSE(OrientationRevision::entryRefused(EntryField::PlateDip, "100", false));
  EXPECT_FALSE(OrientationRevision::entryRefused(EntryField::BedDip, "100", true));
  EXPECT_FALSE(OrientationRevision::entryRefused(EntryField::PlateStrike, "300", true));
}

}  // namespace
