/*
 * Checks the example site generator and the committed "redbeds" example against each other.
 * Regenerating must reproduce every committed file byte for byte, and writing over a folder that
 * already holds the site must fail. The committed files must load with no prompter message and
 * save back unchanged. The fixture sends all reads and writes through one IoPorts, built from a
 * fake prompter and fake file ops, whose messages each test inspects. The read test also checks
 * what the example is built to show: five or six specimens, distinct levels, two components in
 * each specimen, and exactly one step whose error angle exceeds 30.
 */
#include "ExampleSite.h"

#include "core/Sample.h"
#include "core/Site.h"
#include "formats/CitFile.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "formats/SamFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

fs::path committedExample() {
  return fs::path(VELLACOR_EXAMPLES_DIR) / "redbeds";
}

// Directory iteration order is unspecified, so the names are sorted to let two folders be compared
// as plain vectors.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A step's moment as a vector in geographic coordinates.
myVector momentOf(const Sample& s, long long n) {
  const demagStep& step = *s.measure[static_cast<std::size_t>(n)];
  myVector v;
  v.load(step.geoDec, step.geoInc);
  return v.times(step.moment);
}

// Rounding can push the cosine just past 1 for nearly parallel vectors (for example 1.0000000002),
// and acos would then give NaN; the clamp keeps it in [-1, 1].
double angleBetween(const myVector& a, const myVector& b) {
  const double c = a.dot(b) / (a.length() * b.length());
  return std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / 3.14159265358979;
}

class ExampleSiteTest : public ::testing::Test {
 protected:
  PrompterFake prompter;
  FileOpsFake ops;
  IoPorts ports{prompter, ops};
  std::string error;
};

TEST_F(ExampleSiteTest, RegeneratingGivesTheCommittedFilesByteForByte) {
  TempDir dir;
  const fs::path folder = dir / "redbeds";
  ASSERT_TRUE(ExampleSite::write(folder, ports, error)) << error;
  EXPECT_TRUE(prompter.messages.empty());
  const std::vector<std::string> names = filesIn(folder);
  // Comparing the name lists first makes a missing or extra file fail on its own, before the
  // per-file byte comparison.
  ASSERT_EQ(names, filesIn(committedExample()));
  for (const std::string& name : names)
    EXPECT_EQ(readFile(folder / name), readFile(committedExample() / name)) << name;
}

TEST_F(ExampleSiteTest, TheGeneratorKeepsNoEarlierVersion) {
  TempDir dir;
  ASSERT_TRUE(ExampleSite::write(dir.path(), ports, error)) << error;
  // Over a folder that holds the site, it refuses rather than leave "-old" files beside it.
  EXPECT_FALSE(ExampleSite::write(dir.path(), ports, error));
  // The refusal has to name the site file that is already there.
  EXPECT_NE(error.find(ExampleSite::kSiteFileName), std::string::npos) << error;
}

TEST_F(ExampleSiteTest, ReadsWithoutAMessageAndWritesBackByteForByte) {
  TempDir dir;
  // The test works on a copy because it saves every file back over itself.
  fs::copy(committedExample(), dir.path());
  const fs::path samFile = dir / ExampleSite::kSiteFileName;
  Site site;
  ASSERT_TRUE(SamFile::LoadSiteFromFile(site, samFile, ports, &error)) << error;
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_FALSE(site.isChanged);
  EXPECT_EQ(site.siteType, Site::kCIT);
  EXPECT_TRUE(site.hasMeanBedding());
  ASSERT_GE(site.rows.size(), 5u);
  ASSERT_LE(site.rows.size(), 6u);

  int largeErrorAngles = 0;
  std::vector<std::string> levels;
  for (const Site::Row& row : site.rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(row.missing);
    EXPECT_FALSE(row.level.empty());
    levels.push_back(row.level);
    const std::string original = readFile(dir / row.name);
    Sample s;
    s.magdec = site.magdec;
    ASSERT_TRUE(CitFile::load(s, dir / row.name, ports, &error)) << error;
    // The level stored in each CIT file must agree with the level the site file gives that
    // specimen.
    EXPECT_FLOAT_EQ(s.stratLevel, static_cast<float>(site.StratLevelOf(row.name)));
    // Two components: what the first heating removes lies far from what is left near the end.
    const myVector removed = momentOf(s, 1).minus(momentOf(s, 2));
    // The loop below visits indices 1 to numSteps - 1, so this is the step before the last one it
    // checks.
    const myVector left = momentOf(s, s.numSteps - 2);
    EXPECT_GT(angleBetween(removed, left), 60.0);
    for (long long n = 1; n < s.numSteps; ++n)
      if (s.measure[static_cast<std::size_t>(n)]->errs > 30) ++largeErrorAngles;

    ASSERT_TRUE(CitFile::saveCIT(s, dir / row.name, ports, error)) << error;
    EXPECT_EQ(readFile(dir / row.name), original);
  }
  // This counts across all specimens together: exactly one step in the whole example has an error
  // angle above 30.
  EXPECT_EQ(largeErrorAngles, 1);
  // Levels differ from specimen to specimen.
  std::sort(levels.begin(), levels.end());
  // After sorting, std::unique returns end() only when no two neighbours are equal, that is when
  // no level repeats.
  EXPECT_EQ(std::unique(levels.begin(), levels.end()), levels.end());
  EXPECT_TRUE(prompter.messages.empty());

  const std::string original = readFile(samFile);
  // WriteSAM writes to the site's own file, so the result is compared with the bytes read before
  // the load.
  ASSERT_TRUE(SamFile::WriteSAM(site, ports, error)) << error;
  EXPECT_EQ(readFile(samFile), original);
}

}  // namespace
