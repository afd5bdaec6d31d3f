#include "core/DeclinationShift.h"

#include "core/FixedColumns.h"
#include "core/LSQStep.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "core/demagStep.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ShiftCase {
  double declination;
  double difference;
  double shifted;
  const char* rule;
};

// Each shifted declination is brought into 0-360 by one correction of 360 at most.
const ShiftCase kShifts[] = {
    {350.0, 20.0, 10.0, "past 360 comes down once"},
    {5.0, -10.0, 355.0, "below 0 goes up once"},
    {340.0, 20.0, 360.0, "exactly 360 stays 360"},
    {350.0, 400.0, 390.0, "brought back once only"},
    {120.0, 0.0, 120.0, "no change leaves the value"},
    {0.0, -0.5, 359.5, "a small step below 0"},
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

TEST(DeclinationShift, ShiftedDeclinationIsBroughtIntoRangeOnce) {
  for (const ShiftCase& c : kShifts)
    EXPECT_DOUBLE_EQ(DeclinationShift::shiftedDeclination(c.declination, c.difference), c.shifted)
        << c.rule;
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
