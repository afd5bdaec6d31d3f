#include "formats/SpecimenShift.h"

#include "core/Angles.h"
#include "core/OrientationRevision.h"
#include "core/Sample.h"
#include "core/demagStep.h"
#include "formats/CitFile.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"
#include "support/VectorHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;
using testsupport::angleBetween;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

class SpecimenShiftTest : public ::testing::Test {
 protected:
  IoPorts ports() { return IoPorts{prompter, fileOps}; }
  TempDir dir;
  PrompterFake prompter;
  FileOpsFake fileOps{dir / "Trash"};
  std::string error;
};

Sample loaded(const fs::path& file, double magdec) {
  Sample s;
  s.magdec = magdec;
  PrompterFake prompter;
  FileOps fileOps;
  EXPECT_TRUE(CitFile::load(s, file, IoPorts{prompter, fileOps})) << file;
  return s;
}

}  // namespace

TEST_F(SpecimenShiftTest, ARealSpecimenIsRewrittenWithItsStepsTurned) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path file = dir / "PI47-1a";
  fs::copy_file(testsupport::testDataDir() / "cit" / "PI47" / "PI47-1a", file);
  const std::string before = readFile(file);
  const Sample old = loaded(file, 0.0);

  EXPECT_EQ(SpecimenShift::shiftSpecimenFile(file, 0.0, 300.0, ports(), error),
            SpecimenShift::Outcome::Shifted)
      << error;
  // The previous version stays beside it.
  EXPECT_EQ(readFile(dir / "PI47-1a-old"), before);

  const Sample now = loaded(file, 300.0);
  ASSERT_EQ(now.numSteps, old.numSteps);
  // The strikes are relative to magnetic north, which the change does not move.
  EXPECT_EQ(now.plateStr, old.plateStr);
  EXPECT_EQ(now.bedStr, old.bedStr);
  for (long long n = 1; n < now.numSteps; ++n) {
    const demagStep& a = *old.measure[static_cast<size_t>(n)];
    const demagStep& b = *now.measure[static_cast<size_t>(n)];
    EXPECT_NEAR(b.geoDec, Utilities::azimuth(a.geoDec + 300.0), 0.05) << a.id;
    EXPECT_NEAR(b.strDec, Utilities::azimuth(a.strDec + 300.0), 0.05) << a.id;
    EXPECT_EQ(b.geoInc, a.geoInc) << a.id;
    EXPECT_EQ(b.coreDec, a.coreDec) << a.id;
  }
}

// Every transform adds the specimen's declination to the stored strikes of the core plate and
// the bedding. After a change of declination each step's stored geographic and tilt-corrected
// directions are therefore what its core direction gives through those transforms with the new
// declination, as closely as the laboratory's file had them with the old one.
TEST_F(SpecimenShiftTest, ShiftedStepsAreTheTransformsOfTheirCoreDirectionsWithTheNewDeclination) {
  VELLACOR_REQUIRE_TESTDATA();
  struct Case {
    const char* rule;
    OrientationRevision::Orientation bedding;  // given to the copy before the change
  } cases[] = {
      {"the specimen as the laboratory wrote it (a flat bed)", {}},
      {"a tilted bed, whose strike the tilt correction also turns by the declination",
       {"30", "10", "", ""}},
  };
  const double oldMagDec = 0.0;
  const double newMagDec = 5.0;
  // The files give directions to 0.1 degree; a transform of a core direction so rounded lands
  // within this of the geographic direction written beside it.
  const double rounding = 0.2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const fs::path file = dir / "BL9001-1";
    fs::copy_file(testsupport::testDataDir() / "cit" / "bl9-1" / "BL9001-1", file,
                  fs::copy_options::overwrite_existing);
    if (!c.bedding.bedDip.empty()) {
      const Sample revised = OrientationRevision::ReviseData(
          loaded(file, oldMagDec), c.bedding, OrientationRevision::StartingFrame::Core, false);
      ASSERT_TRUE(CitFile::saveCIT(revised, file, ports(), error)) << error;
    }
    const Sample before = loaded(file, oldMagDec);

    ASSERT_EQ(SpecimenShift::shiftSpecimenFile(file, oldMagDec, newMagDec, ports(), error),
              SpecimenShift::Outcome::Shifted)
        << error;
    const Sample after = loaded(file, newMagDec);
    ASSERT_EQ(after.numSteps, before.numSteps);
    EXPECT_EQ(after.plateStr, before.plateStr);
    EXPECT_EQ(after.bedStr, before.bedStr);
    EXPECT_EQ(after.bedDip, before.bedDip);

    // How far a step's stored directions lie from the transforms of its core direction.
    struct Misfit {
      double geographic, tilted;
    };
    auto misfit = [](const Sample& s, const demagStep& st) {
      const myVector geo = s.core2geo(st.coreDec, st.coreInc, false);
      const myVector tilted = s.geo2tilt(geo.declination(), geo.inclination(), true);
      return Misfit{angleBetween(geo, testsupport::dir(st.geoDec, st.geoInc)),
                    angleBetween(tilted, testsupport::dir(st.strDec, st.strInc))};
    };
    for (long long n = 1; n < after.numSteps; ++n) {
      const demagStep& st = *after.measure[static_cast<size_t>(n)];
      SCOPED_TRACE(st.id);
      const Misfit was = misfit(before, *before.measure[static_cast<size_t>(n)]);
      const Misfit now = misfit(after, st);
      EXPECT_LT(now.geographic, rounding);
      EXPECT_LT(now.tilted, rounding);
      EXPECT_NEAR(now.geographic, was.geographic, 1e-3);
      EXPECT_NEAR(now.tilted, was.tilted, 1e-3);
    }
  }
}

TEST_F(SpecimenShiftTest, BlankColumnsAreCompletedWithTheDeclinationBeforeTheChange) {
  // A step line that gives only its geographic direction: the reader completes the others
  // with the site's declination, which must be the one they were measured with.
  const fs::path file = dir / "S1";
  writeFile(file,
            "S1            \r\n    0.0  30.0  60.0  40.0  25.0     1\r\n"
            "NRM    120.0  35.0            2.50E-03   1.0\r\n");
  const Sample withOld = loaded(file, 15.0);
  const Sample withNone = loaded(file, 0.0);
  ASSERT_NE(withOld.measure[1]->strDec, withNone.measure[1]->strDec);

  ASSERT_EQ(SpecimenShift::shiftSpecimenFile(file, 15.0, 25.0, ports(), error),
            SpecimenShift::Outcome::Shifted)
      << error;
  const Sample now = loaded(file, 25.0);
  EXPECT_NEAR(now.measure[1]->geoDec, 130.0, 1e-9);
  EXPECT_NEAR(now.measure[1]->strDec, Utilities::azimuth(withOld.measure[1]->strDec + 10.0), 0.05);
  EXPECT_NEAR(now.measure[1]->coreDec, withOld.measure[1]->coreDec, 0.05);
}

TEST_F(SpecimenShiftTest, AFileWithoutStepsOrNoFileIsLeftAlone) {
  const fs::path file = dir / "EMPTY";
  const std::string bytes = "EMPTY         \r\n    0.0  30.0  60.0  40.0  25.0     1\r\n";
  writeFile(file, bytes);
  EXPECT_EQ(SpecimenShift::shiftSpecimenFile(file, 0.0, 10.0, ports(), error),
            SpecimenShift::Outcome::LeftAlone);
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(readFile(file), bytes);
  EXPECT_FALSE(fs::exists(dir / "EMPTY-old"));

  EXPECT_EQ(SpecimenShift::shiftSpecimenFile(dir / "GONE", 0.0, 10.0, ports(), error),
            SpecimenShift::Outcome::LeftAlone);
  EXPECT_FALSE(fs::exists(dir / "GONE"));
}

TEST_F(SpecimenShiftTest, ARefusedWriteFailsWithTheFileUnchanged) {
  const fs::path file = dir / "S1";
  const std::string bytes =
      "S1            \r\n    0.0  30.0  60.0  40.0  25.0     1\r\nNRM    120.0  35.0\r\n";
  writeFile(file, bytes);
  fileOps.failing = {"copy"};
  EXPECT_EQ(SpecimenShift::shiftSpecimenFile(file, 0.0, 10.0, ports(), error),
            SpecimenShift::Outcome::Failed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(readFile(file), bytes);
}

TEST_F(SpecimenShiftTest, AFolderIsNoSpecimenFile) {
  fs::create_directory(dir / "FOLDER");
  // A folder is no specimen file: there is nothing to shift.
  EXPECT_EQ(SpecimenShift::shiftSpecimenFile(dir / "FOLDER", 0.0, 10.0, ports(), error),
            SpecimenShift::Outcome::LeftAlone);
}
