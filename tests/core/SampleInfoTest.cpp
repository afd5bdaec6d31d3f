#include "core/SampleInfo.h"

#include "core/Sample.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kDeg = "\xB0";

Sample specimen(double declination) {
  Sample s;
  s.fullname = "PI47-1a";
  s.plateStr = 355.5f;
  s.plateDip = 16.5f;
  s.bedStr = 40.5;
  s.bedDip = 10.5;
  s.volume = 10.5f;
  s.magdec = declination;
  return s;
}

// From true north the strikes carry the specimen's declination and are not brought back into
// 0-360; dips, volume and declination read the same either way.
TEST(SampleInfoTest, TrueNorthAddsTheDeclinationToBothStrikes) {
  EXPECT_EQ(SampleInfo::lines(specimen(10), true),
            (std::vector<std::string>{"Sample PI47-1a",
                                      "Core plate strike TN 365.5" + kDeg + " dip 16.5" + kDeg,
                                      "Bedding strike TN 50.5" + kDeg + " dip 10.5" + kDeg,
                                      "Volume/Mass 10.5; Magn. Decl. 10.0"}));
}

TEST(SampleInfoTest, MagneticNorthShowsTheStrikesAsStored) {
  EXPECT_EQ(SampleInfo::lines(specimen(10), false),
            (std::vector<std::string>{"Sample PI47-1a",
                                      "Core plate strike MN 355.5" + kDeg + " dip 16.5" + kDeg,
                                      "Bedding strike MN 40.5" + kDeg + " dip 10.5" + kDeg,
                                      "Volume/Mass 10.5; Magn. Decl. 10.0"}));
}

// The masks: one optional decimal for angles and volume (the point stays, as everywhere), one
// decimal always for the declination, a minus sign only for negative values.
TEST(SampleInfoTest, MasksOfTheNumbers) {
  struct Case {
    double declination;
    float plateStr;
    std::string strikeLine;
    std::string declinationText;
  };
  const std::vector<Case> cases = {
      {-5.0, 3.0f, "Core plate strike TN -2." + kDeg + " dip 16.5" + kDeg, "-5.0"},
      {0.0, 120.04f, "Core plate strike TN 120." + kDeg + " dip 16.5" + kDeg, ".0"},
      {0.25, 120.0f, "Core plate strike TN 120.3" + kDeg + " dip 16.5" + kDeg, ".3"},
  };
  for (const Case& c : cases) {
    Sample s = specimen(c.declination);
    s.plateStr = c.plateStr;
    const std::vector<std::string> lines = SampleInfo::lines(s, true);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], c.strikeLine) << c.declination;
    EXPECT_EQ(lines[3], "Volume/Mass 10.5; Magn. Decl. " + c.declinationText) << c.declination;
  }
}

}  // namespace
