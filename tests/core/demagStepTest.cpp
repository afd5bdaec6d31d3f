#include "core/demagStep.h"

#include "support/FieldWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(DemagStep, NewStepIsEmpty) {
  demagStep s;
  EXPECT_TRUE(s.id.empty());
  EXPECT_TRUE(s.text.empty());
  EXPECT_EQ(s.On, 0);
  EXPECT_EQ(s.moment, 0.0);
  for (double c : {s.coreNorth(), s.coreEast(), s.coreDown(), s.GeoNorth(), s.GeoEast(),
                   s.geoDown(), s.strNorth(), s.strEast(), s.strDown()})
    EXPECT_EQ(c, 0.0);
}

TEST(DemagStep, TheComponentsOfAFrameAtOnceAreEachComponentToTheBit) {
  struct Case {
    double moment, dec, inc;
  } cases[] = {{1.0, 0.0, 0.0},         {2.5e-3, 176.4, 79.3}, {7.0, 359.96, -89.99},
               {0.0, 45.0, 45.0},       {-1.0, 720.5, 12.0},   {3.3e-9, -30.0, 91.0},
               {1e300, 123.456, -0.001}};
  for (const Case& c : cases) {
    demagStep s;
    s.moment = c.moment;
    s.coreDec = s.geoDec = s.strDec = c.dec;
    s.coreInc = s.geoInc = s.strInc = c.inc;
    const myVector core = s.coreComponents();
    const myVector geo = s.geoComponents();
    const myVector str = s.strComponents();
    EXPECT_EQ(core.x, s.coreNorth());
    EXPECT_EQ(core.y, s.coreEast());
    EXPECT_EQ(core.z, s.coreDown());
    EXPECT_EQ(geo.x, s.GeoNorth());
    EXPECT_EQ(geo.y, s.GeoEast());
    EXPECT_EQ(geo.z, s.geoDown());
    EXPECT_EQ(str.x, s.strNorth());
    EXPECT_EQ(str.y, s.strEast());
    EXPECT_EQ(str.z, s.strDown());
  }
}

TEST(DemagStep, ComponentsAreNorthEastDownOfEachFrame) {
  demagStep s;
  s.moment = 2;
  s.coreDec = 90;
  s.coreInc = 0;
  EXPECT_NEAR(s.coreNorth(), 0.0, 1e-7);
  EXPECT_NEAR(s.coreEast(), 2.0, 1e-12);
  EXPECT_NEAR(s.coreDown(), 0.0, 1e-12);
  s.coreInc = 90;
  EXPECT_NEAR(s.coreDown(), 2.0, 1e-12);
  EXPECT_NEAR(s.coreNorth(), 0.0, 1e-7);
  EXPECT_NEAR(s.coreEast(), 0.0, 1e-7);

  // Each frame reads its own pair of angles.
  s.geoDec = 180;
  s.geoInc = 0;
  s.strDec = 0;
  s.strInc = -30;
  EXPECT_NEAR(s.GeoNorth(), -2.0, 1e-7);
  EXPECT_NEAR(s.GeoEast(), 0.0, 1e-7);
  EXPECT_NEAR(s.geoDown(), 0.0, 1e-12);
  EXPECT_NEAR(s.strNorth(), 2.0 * std::cos(30 * 0.01745329242), 1e-12);
  EXPECT_NEAR(s.strEast(), 0.0, 1e-12);
  EXPECT_NEAR(s.strDown(), -1.0, 1e-7);
}

// A copy of a step is the whole step: the orientation editor hands back a copy that the 2G
// writer writes field by field, so an instrument reading left behind would be written as 0.
// The fields are walked without naming them, so that a field added later is covered too.
TEST(DemagStep, CopyTakesEveryField) {
  demagStep src;
  fieldwalk::fill(src, 100, [](auto&) {});
  demagStep dst;
  fieldwalk::fill(dst, 200, [](auto&) {});
  fieldwalk::forEachField(src, dst, [](std::size_t k, const auto& a, const auto& b) {
    EXPECT_NE(a, b) << "field " << k << " must differ before the copy";
  });

  dst.copy(&src);
  fieldwalk::forEachField(src, dst, [](std::size_t k, const auto& a, const auto& b) {
    EXPECT_EQ(a, b) << "field " << k;
  });
  // The instrument readings of a 2G step by name, as the fault lost them.
  EXPECT_EQ(dst.J, src.J);
  EXPECT_EQ(dst.DATmomentX, src.DATmomentX);
  EXPECT_EQ(dst.signaldrift, src.signaldrift);
  EXPECT_EQ(dst.time, src.time);
  EXPECT_EQ(dst.trailer, src.trailer);

  // No source: nothing changes.
  const std::string id = dst.id;
  const double moment = dst.moment;
  dst.copy(nullptr);
  EXPECT_EQ(dst.id, id);
  EXPECT_EQ(dst.moment, moment);
  // Onto itself: nothing changes either.
  dst.copy(&dst);
  EXPECT_EQ(dst.id, id);
}

TEST(DemagStep, TypeAndLevelOfIdentifiers) {
  struct Case {
    const char* id;
    const char* type;
    double level;
  } cases[] = {
      {"NRM", "NRM", 0},      {"NRM   ", "NRM", 0},  {"ORIGIN", "ORIGIN", 0},
      {"AF 10", "AF", 10},    {"TT250", "TT", 250},  {"AF12.5", "AF", 12.5},
      {"AF-5", "AF-", 5},     {"AF X 20", "AF", 20}, {"250C", "C", 250},
      {"250", "", 250},       {"250C ", "", 250},    {" 250C", "C", 250},
      {"A", "A", 0},          {"", "", 0},           {"AF    ", "AF", 0},
      {"TT 100", "TT", 100},  {"AF520 ", "AF", 520}, {"0.0mT", "mT", 0},
      {"12.5mT", "mT", 12.5}, {"   ", "", 0},
  };
  for (const auto& c : cases) {
    demagStep s;
    s.id = c.id;
    EXPECT_EQ(s.DemagType(), c.type) << '"' << c.id << '"';
    EXPECT_DOUBLE_EQ(s.DemagLevel(), c.level) << '"' << c.id << '"';
  }
}

TEST(DemagStep, Geo2coreWithoutDipIsTheGeographicDirection) {
  demagStep s;
  s.geoDec = 123.4;
  s.geoInc = -56.7;
  myVector v = s.geo2core(40, 0);
  EXPECT_NEAR(v.declination(), 123.4, 1e-5);
  EXPECT_NEAR(v.inclination(), -56.7, 1e-5);
  EXPECT_NEAR(v.length(), 1.0, 1e-12);
}

TEST(DemagStep, Geo2coreRestoresATilt) {
  // The down-dip line of a level bed goes down by the dip when the tilt is restored.
  demagStep s;
  s.geoDec = 90;
  s.geoInc = 0;
  myVector v = s.geo2core(0, 30);
  EXPECT_NEAR(v.declination(), 90, 1e-4);
  EXPECT_NEAR(v.inclination(), 30, 1e-4);
}

TEST(DemagStep, ExportLineWritesStepFieldsInOrder) {
  demagStep s;
  s.id = "AF 10";
  s.geoDec = 12.5;
  s.geoInc = -3;
  s.moment = 2;
  s.coreDec = 90;
  s.coreInc = 0;
  s.errs = 1.5;
  EXPECT_EQ(s.exportLine({"geoInc", "GEODEC", "fullname", "id", "DemagType", "demaglevel"}, ","),
            "-3,12.5,AF 10,AF,10,");
  EXPECT_EQ(s.exportLine({"moment", "errs", "unknown"}, "\t"), "2\t1.5\t");
  EXPECT_EQ(s.exportLine({"coreEast"}, ";"), "2;");
  EXPECT_EQ(s.exportLine({}, ","), "");
  EXPECT_EQ(s.exportLine({"geoDec", "geoDec"}, ","), "12.5,12.5,");
}

}  // namespace
