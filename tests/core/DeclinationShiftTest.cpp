#include "core/DeclinationShift.h"

#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/LSQStep.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "core/demagStep.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

struct ShiftCase {
  double declination;
  double difference;
  double shifted;
  const char* rule;
};

// Each shifted declination is brought into 0-360, by as many turns as it takes.
const ShiftCase kShifts[] = {
    {350.0, 20.0, 10.0, "past 360 comes down once"},
    {5.0, -10.0, 355.0, "below 0 goes up once"},
    {340.0, 20.0, 360.0, "exactly 360 stays 360"},
    {350.0, 400.0, 30.0, "past two turns comes down twice"},
    {120.0, 0.0, 120.0, "no change leaves the value"},
    {0.0, -0.5, 359.5, "a small step below 0"},
};

struct TurnsCase {
  double declination;
  double difference;
  const char* rule;
};

const TurnsCase kTurns[] = {
    {215.0, 1539.5, "1555 typed for 15.5: four turns and more"},
    {212.0, -1539.5, "back by as much: below 0 by four turns and more"},
    {100.0, 600.0, "-300 to 300: more than one turn up"},
    {300.0, -600.0, "300 to -300: more than one turn down"},
    {10.0, -1000.0, "below 0 by almost three turns"},
    {0.0, 720.0, "two whole turns up end at 360"},
    {0.0, -720.0, "two whole turns down end at 0"},
    {360.0, 360.0, "360 and a turn end at 360"},
    {0.0, -360.0, "one whole turn down ends at 0"},
    {359.9, 720.2, "just past two turns"},
    {0.1, -720.2, "just short of two turns down"},
    {1394.5, -1539.5, "a declination left outside by an earlier change comes back"},
};

std::shared_ptr<demagStep> stepAt(const char* id, double geoDec, double strDec) {
  auto s = std::make_shared<demagStep>();
  s->id = id;
  s->geoDec = geoDec;
  s->geoInc = 35.0;
  s->strDec = strDec;
  s->strInc = 40.0;
  s->coreDec = 200.0;
  s->coreInc = 12.0;
  s->moment = 2.5e-3;
  s->On = 1;
  s->rebuildText();
  return s;
}

}  // namespace

TEST(DeclinationShift, ShiftedDeclinationIsBroughtIntoRange) {
  for (const ShiftCase& c : kShifts)
    EXPECT_DOUBLE_EQ(DeclinationShift::shiftedDeclination(c.declination, c.difference), c.shifted)
        << c.rule;
}

TEST(DeclinationShift, ADifferenceOfSeveralTurnsIsBroughtIntoRangeTurnByTurn) {
  for (const TurnsCase& c : kTurns) {
    const double shifted = DeclinationShift::shiftedDeclination(c.declination, c.difference);
    EXPECT_NEAR(shifted, testsupport::byWholeTurns(c.declination + c.difference), 1e-9) << c.rule;
    EXPECT_GE(shifted, 0.0) << c.rule;
    EXPECT_LE(shifted, 360.0) << c.rule;
  }
}

// Within one turn of the range the result is, to the last bit, what the one correction of
// Utilities::azimuth gives, as before.
TEST(DeclinationShift, WithinOneTurnOfTheRangeTheResultIsAzimuthsOwn) {
  for (double declination = 0.0; declination <= 360.0; declination += 7.3)
    for (double difference = -360.0; difference <= 360.0; difference += 11.7)
      EXPECT_EQ(DeclinationShift::shiftedDeclination(declination, difference),
                Utilities::azimuth(declination + difference))
          << declination << " " << difference;
  for (double sum : {-360.0, -1e-12, 0.0, 360.0, 360.0 + 1e-12, 720.0})
    EXPECT_EQ(DeclinationShift::shiftedDeclination(sum, 0.0), Utilities::azimuth(sum)) << sum;
}

// However large the difference, a finite sum lands in 0-360.
TEST(DeclinationShift, AnyFiniteSumLandsInRange) {
  for (double difference : {1e308, -1e308, 1e15 + 0.5, -3.6e10, 1e-300, -1e-300}) {
    const double shifted = DeclinationShift::shiftedDeclination(10.0, difference);
    EXPECT_GE(shifted, 0.0) << difference;
    EXPECT_LE(shifted, 360.0) << difference;
  }
}

TEST(DeclinationShift, ASiteDeclinationIsAFiniteNumberFromMinus360To360) {
  const struct {
    double value;
    bool taken;
    const char* rule;
  } cases[] = {
      {15.5, true, "an ordinary declination"},
      {0.0, true, "none"},
      {-360.0, true, "the lower end is in"},
      {360.0, true, "the upper end is in"},
      {360.05, false, "just above the range"},
      {-360.05, false, "just below the range"},
      {1555.0, false, "a point missed"},
      {1e308, false, "a huge number"},
      {std::numeric_limits<double>::infinity(), false, "infinity"},
      {-std::numeric_limits<double>::infinity(), false, "minus infinity"},
      {std::numeric_limits<double>::quiet_NaN(), false, "not a number"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DeclinationShift::isSiteDeclination(c.value), c.taken) << c.rule;
}

TEST(DeclinationShift, EveryStepOfASpecimenTurnsAndItsLineFollows) {
  for (const ShiftCase& c : kShifts) {
    Sample s;
    s.measure.push_back(stepAt("NRM", c.declination, c.declination));
    s.measure.push_back(stepAt("TT 100", 10.0, 20.0));
    s.measure.push_back(s.addOrigin());
    s.numSteps = 3;
    DeclinationShift::shiftSample(s, c.difference, 12.5);

    EXPECT_DOUBLE_EQ(s.measure[1]->geoDec, c.shifted) << c.rule;
    EXPECT_DOUBLE_EQ(s.measure[1]->strDec, c.shifted) << c.rule;
    // The line is the step's own, rebuilt: its declination columns read back the new value.
    EXPECT_EQ(NumberText::val(FixedColumns::mid(s.measure[1]->text, 7, 6)),
              NumberText::val(NumberText::format(c.shifted, "###.0")))
        << c.rule;
    EXPECT_EQ(s.magdec, 12.5);
  }
}

// The strikes are stored relative to magnetic north and every transform adds the declination
// to them: the change leaves them as they are, and only what was computed with the old
// declination turns.
TEST(DeclinationShift, OnlyTheStepDeclinationsChange) {
  Sample s;
  s.plateStr = 355.0f;
  s.plateDip = 60.0f;
  s.bedStr = 30.0;
  s.bedDip = 20.0;
  s.measure.push_back(stepAt("NRM", 100.0, 110.0));
  s.measure.push_back(s.addOrigin());
  s.numSteps = 2;
  DeclinationShift::shiftSample(s, 10.0, 4.0);

  EXPECT_EQ(s.plateStr, 355.0f);
  EXPECT_FLOAT_EQ(s.plateDip, 60.0f);
  EXPECT_EQ(s.bedStr, 30.0);
  EXPECT_EQ(s.bedDip, 20.0);
  const demagStep& nrm = *s.measure[1];
  EXPECT_DOUBLE_EQ(nrm.geoDec, 110.0);
  EXPECT_DOUBLE_EQ(nrm.strDec, 120.0);
  EXPECT_EQ(nrm.geoInc, 35.0);
  EXPECT_EQ(nrm.strInc, 40.0);
  EXPECT_EQ(nrm.coreDec, 200.0);
  EXPECT_EQ(nrm.coreInc, 12.0);
  // The origin step is a step like the others.
  EXPECT_DOUBLE_EQ(s.measure[2]->geoDec, 10.0);
}

TEST(DeclinationShift, ASpecimenHoldingFewerStepsThanItsCountIsShiftedAsFarAsItGoes) {
  Sample s;
  s.measure.push_back(stepAt("NRM", 100.0, 110.0));
  s.measure.push_back(nullptr);
  s.numSteps = 7;
  DeclinationShift::shiftSample(s, 5.0, 5.0);
  EXPECT_DOUBLE_EQ(s.measure[1]->geoDec, 105.0);
  EXPECT_EQ(s.magdec, 5.0);
}

TEST(DeclinationShift, AFitTurnsBothDeclinationsAndRebuildsItsLine) {
  for (const ShiftCase& c : kShifts) {
    LSQStep f;
    f.sample = "X1";
    f.FitType = "P";
    f.FitID = "gc ";
    f.geoDec = c.declination;
    f.geoInc = 10.0;
    f.strDec = c.declination;
    f.strInc = 5.0;
    f.Steps = "A-C";
    f.numSteps = 3;
    f.MAD = 1.0;
    f.geoPhiStart = 20.0;
    f.geoPhiEnd = 200.0;
    f.rebuildText();
    DeclinationShift::shiftFit(f, c.difference);

    EXPECT_DOUBLE_EQ(f.geoDec, c.shifted) << c.rule;
    EXPECT_DOUBLE_EQ(f.strDec, c.shifted) << c.rule;
    EXPECT_EQ(f.geoInc, 10.0);
    EXPECT_EQ(f.strInc, 5.0);
    // Arc limits are angles along the fit's own circle, not azimuths: they stay.
    EXPECT_EQ(f.geoPhiStart, 20.0);
    LSQStep expected = f;
    expected.rebuildText();
    EXPECT_EQ(f.text, expected.text) << c.rule;
    EXPECT_EQ(LSQStep::fromLine(f.text).geoDec,
              NumberText::val(NumberText::format(c.shifted, "-###.0")))
        << c.rule;
  }
}
