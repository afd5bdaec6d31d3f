/*
 * Tests how a site's specimens are read through the reader that the site's kind picks, both to
 * fill the site's mean bedding and to hand single specimens to the export. Helpers build small
 * CIT, GIL and JRA specimen texts in fixed columns inside a temporary folder. The fixture joins a
 * fake prompter and fake file operations into the ports that every reader receives. meanstrikedip
 * is checked against meanBedding applied to the same beddings. LoadSampleFromFile is checked
 * against read called with the site's declination.
 */
#include "formats/SiteSpecimens.h"
#include "formats/TwoGBinaryFile.h"

#include "core/FixedColumns.h"
#include "core/MeanBedding.h"
#include "core/Sample.h"
#include "core/Site.h"
#include "formats/SamFile.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using FixedColumns::leftAlign;
using FixedColumns::rightAlign;
using testsupport::joinLines;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Mean bedding angles come out of vector sums, so they are compared within a small margin rather
// than exactly.
constexpr double kTolerance = 1e-6;

// A CIT specimen file with the given bedding.
std::string citSpecimen(const std::string& name, const std::string& bedStr,
                        const std::string& bedDip) {
  // The bedding strike and dip are the fourth and fifth fields of the second line, each
  // right-aligned in six columns. Lines are joined with CR LF.
  return joinLines(
      {leftAlign(name, 13) + "bedding test",
       "    1.0 100.0  30.0" + rightAlign(bedStr, 6) + rightAlign(bedDip, 6) + "  10.0",
       "NRM    010.0  20.0 010.0  20.0 1.00E-04 001.0 010.0  20.0"},
      "\r\n");
}

// Columns are counted from 1, as in the layout comments, so column 16 starts replacing at index
// 15. The text overwrites the same number of characters, so the line keeps its length as long as
// the text fits.
void put(std::string& line, std::size_t column, const std::string& text) {
  line.replace(column - 1, text.size(), text);
}

// A GIL specimen's header line (key 16-21, bedding strike 53-57 and dip 59-63, name 99-120)
// and one step line.
std::vector<std::string> gilSpecimen(const std::string& key, const std::string& name,
                                     const std::string& bedStr, const std::string& bedDip) {
  // 120 blanks make the name field end exactly at the last column: 99 + 22 - 1 = 120.
  std::string header(120, ' ');
  put(header, 16, rightAlign(key, 6));
  put(header, 53, rightAlign(bedStr, 5));
  put(header, 59, rightAlign(bedDip, 5));
  put(header, 64, rightAlign("8", 4));
  put(header, 69, rightAlign("10", 5));
  put(header, 75, rightAlign("30", 5));
  put(header, 99, leftAlign(name, 22));
  std::string step(100, ' ');
  // The step line repeats the key in the same columns 16-21 as its header.
  put(step, 16, rightAlign(key, 6));
  put(step, 25, rightAlign("10", 6));
  put(step, 31, rightAlign("20", 6));
  put(step, 64, rightAlign("1.5E-4", 9));
  put(step, 78, leftAlign("NRM", 5));
  put(step, 93, leftAlign("10:00:00", 8));
  return {header, step};
}

// A JRA line (name 1-10, identifier 11-18, components, exponent, core azimuth 41-45 and dip
// 46-48, bedding dip direction 49-52 and dip 53-57).
std::string jraLine(const std::string& name, const std::string& dipDirection,
                    const std::string& bedDip) {
  // The widths add up to the columns in the comment above. 10 + 8 for the name and identifier,
  // then 6 + 6 + 6 + 4 for the components and exponent, reach column 40. The azimuth "45" then
  // fills 41-45, the dip 46-48, the dip direction 49-52 and the bedding dip 53-57.
  return leftAlign(name, 10) + leftAlign("NRM", 8) + rightAlign("1", 6) + rightAlign("0", 6) +
         rightAlign("0", 6) + rightAlign("0", 4) + rightAlign("45", 5) + rightAlign("10", 3) +
         rightAlign(dipDirection, 4) + rightAlign(bedDip, 5);
}

class SiteSpecimensTest : public ::testing::Test {
 protected:
  // Each name becomes a row whose specimen is a file of that name in the site folder. numSamples
  // follows the row count.
  Site citSite(const std::vector<std::string>& names) {
    Site s;
    s.siteType = Site::kCIT;
    s.siteFolder = dir.path();
    for (const std::string& name : names) s.rows.push_back({name, "", false});
    s.numSamples = static_cast<long long>(names.size());
    return s;
  }
  // Members are initialized in declaration order, so ports must come after the prompter and file
  // operations it refers to.
  TempDir dir;
  PrompterFake prompter;
  FileOpsFake ops;
  IoPorts ports{prompter, ops};
};

// Strikes 45 and 135, both dipping 30, average to a strike of 90. The result must also match
// meanBedding's own figure, and the site must be marked changed.
TEST_F(SiteSpecimensTest, MeanOfTheSpecimensBeddings) {
  writeFile(dir / "A", citSpecimen("A", "45.0", "30.0"));
  writeFile(dir / "B", citSpecimen("B", "135.0", "30.0"));
  Site site = citSite({"A", "B"});
  // The second argument is how many rows, from the top, are read.
  SiteSpecimens::meanstrikedip(site, 2, ports);
  const std::optional<Bedding> expected = meanBedding(std::vector<Bedding>{{45, 30}, {135, 30}});
  EXPECT_NEAR(site.MeanStr, expected->strike, kTolerance);
  EXPECT_NEAR(site.MeanDip, expected->dip, kTolerance);
  EXPECT_NEAR(site.MeanStr, 90.0, kTolerance);
  EXPECT_TRUE(site.isChanged);
}

TEST_F(SiteSpecimensTest, OnlyTheFirstCountRowsCount) {
  writeFile(dir / "A", citSpecimen("A", "30.0", "25.0"));
  writeFile(dir / "B", citSpecimen("B", "200.0", "60.0"));
  Site site = citSite({"A", "B"});
  // With a count of 1 only A is read, so the mean is A's own 30/25.
  SiteSpecimens::meanstrikedip(site, 1, ports);
  EXPECT_NEAR(site.MeanStr, 30.0, kTolerance);
  EXPECT_NEAR(site.MeanDip, 25.0, kTolerance);
  // A count beyond the list reads the list.
  SiteSpecimens::meanstrikedip(site, 5, ports);
  const std::optional<Bedding> both = meanBedding(std::vector<Bedding>{{30, 25}, {200, 60}});
  EXPECT_NEAR(site.MeanStr, both->strike, kTolerance);
}

TEST_F(SiteSpecimensTest, ASpecimenThatCannotBeReadCountsAsAFlatBed) {
  writeFile(dir / "A", citSpecimen("A", "90.0", "40.0"));
  Site site = citSite({"A", "MISSING", "../A"});
  // Neither "MISSING" nor "../A" is read from the site folder. Each enters the mean as strike 0
  // dip 0, which pulls the dip below A's 40.
  SiteSpecimens::meanstrikedip(site, 3, ports);
  const std::optional<Bedding> expected =
      meanBedding(std::vector<Bedding>{{90, 40}, {0, 0}, {0, 0}});
  EXPECT_NEAR(site.MeanStr, expected->strike, kTolerance);
  EXPECT_NEAR(site.MeanDip, expected->dip, kTolerance);
  EXPECT_LT(site.MeanDip, 40.0);
}

TEST_F(SiteSpecimensTest, NoSpecimenOrCancellingPolesLeaveTheBeddingMissing) {
  Site site = citSite({});
  site.MeanStr = 12;
  site.MeanDip = 3;
  // Both starting values of isChanged are tried, to show that a missing result leaves the flag as
  // it found it.
  for (bool changed : {false, true}) {
    site.isChanged = changed;
    SiteSpecimens::meanstrikedip(site, 0, ports);
    EXPECT_EQ(site.MeanStr, Site::kMissing);
    EXPECT_EQ(site.MeanDip, Site::kMissing);
    EXPECT_EQ(site.isChanged, changed);
  }
  // Vertical beds striking 10 and 190 have opposite poles that cancel, so no mean direction
  // exists. The bedding becomes kMissing and the site stays unchanged.
  writeFile(dir / "A", citSpecimen("A", "10.0", "90.0"));
  writeFile(dir / "B", citSpecimen("B", "190.0", "90.0"));
  site = citSite({"A", "B"});
  SiteSpecimens::meanstrikedip(site, 2, ports);
  EXPECT_EQ(site.MeanStr, Site::kMissing);
  EXPECT_EQ(site.MeanDip, Site::kMissing);
  EXPECT_FALSE(site.isChanged);
}

// Both GIL specimens lie in one site file and are found by name. The row "pine ridge 2" still
// finds "Pine Ridge 2", and dips 30 and 50 average to 40.
TEST_F(SiteSpecimensTest, MultiSpecimenSitesReadTheirLaboratoryFileByName) {
  std::vector<std::string> lines = gilSpecimen("1", "Pine Ridge 1", "90", "30");
  for (const std::string& l : gilSpecimen("2", "Pine Ridge 2", "90", "50")) lines.push_back(l);
  writeFile(dir / "SITE.GIL", joinLines(lines));
  Site site;
  site.siteType = Site::kGIL;
  site.siteFolder = dir.path();
  site.siteFile = dir / "SITE.GIL";
  site.rows = {{"Pine Ridge 1", "", false}, {"pine ridge 2", "", false}};
  SiteSpecimens::meanstrikedip(site, 2, ports);
  EXPECT_NEAR(site.MeanStr, 90.0, kTolerance);
  EXPECT_NEAR(site.MeanDip, 40.0, kTolerance);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SiteSpecimensTest, AJraSiteIsReadFromACopy) {
  // The JRA reader leaves a "scratch" copy beside the file it reads: it goes into the test's
  // folder, beside the copy.
  writeFile(dir / "SITE.JRA", joinLines({jraLine("S1", "120", "30"), jraLine("S2", "120", "50")}));
  // Both specimens have dip direction 120; their dips of 30 and 50 give the mean dip of 40.
  Site site;
  site.siteType = Site::kJRA;
  site.siteFolder = dir.path();
  site.siteFile = dir / "SITE.JRA";
  site.rows = {{"S1", "", false}, {"S2", "", false}};
  SiteSpecimens::meanstrikedip(site, 2, ports);
  EXPECT_NEAR(site.MeanStr, 30.0, kTolerance);  // dip direction 120 is strike 30
  EXPECT_NEAR(site.MeanDip, 40.0, kTolerance);
  EXPECT_TRUE(fs::exists(dir / "scratch"));
}

// The SAM file is tagged GIL and lists specimen P1. Loading it replaces the site's bedding with
// P1's 30/25, reports this once and marks the site changed.
TEST_F(SiteSpecimensTest, ASiteFileOfALaboratoryFileComputesItsBeddingFromIt) {
  std::vector<std::string> lines = gilSpecimen("1", "P1", "30", "25");
  writeFile(dir / "Site1.GIL", joinLines(lines));
  writeFile(dir / "Site1.SAM", joinLines({"GIL", "Pine Ridge", " 10.0  20.0   5.0", "P1"}));
  Site site;
  std::string error;
  // The ASSERT stops the test with the loader's error text when loading fails.
  ASSERT_TRUE(SamFile::LoadSiteFromFile(site, dir / "Site1.SAM", ports, &error)) << error;
  EXPECT_NEAR(site.MeanStr, 30.0, kTolerance);
  EXPECT_NEAR(site.MeanDip, 25.0, kTolerance);
  EXPECT_EQ(prompter.messages,
            std::vector<std::string>{"Calculated the mean bedding for the site"});
  EXPECT_TRUE(site.isChanged);
}

// read chooses the reader from siteType alone, so the same row name succeeds or fails with the
// kind.
TEST_F(SiteSpecimensTest, ReadPicksTheReaderOfTheSitesKind) {
  writeFile(dir / "A", citSpecimen("A", "45.0", "30.0"));
  Site site = citSite({"A"});
  Sample s;
  std::string error;
  ASSERT_TRUE(SiteSpecimens::read(site, "A", s, ports, &error)) << error;
  EXPECT_EQ(s.bedStr, 45.0);
  // The same name on an APP site is looked for in the site's APP file, which is not there.
  site.siteType = Site::kAPP;
  site.siteFile = dir / "SITE.APP";
  Sample t;
  EXPECT_FALSE(SiteSpecimens::read(site, "A", t, ports, &error));
}

// Each file of the copied folder becomes a row. The expected mean is built by loading every file
// directly with the 2G reader.
TEST_F(SiteSpecimensTest, A2GSiteReadsTheFileOfEachRow) {
  VELLACOR_REQUIRE_TESTDATA();
  fs::copy(testsupport::testDataDir() / "2g" / "mn1", dir.path());
  Site site;
  site.siteType = Site::k2G;
  site.siteFolder = dir.path();
  std::vector<Bedding> beds;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    site.rows.push_back({name, "", false});
    Sample s;
    ASSERT_TRUE(TwoGBinaryFile::load2Gbinary(s, entry.path(), ports)) << name;
    beds.push_back({s.bedStr, s.bedDip});
  }
  // Without any file the comparison below would prove nothing.
  ASSERT_FALSE(beds.empty());
  SiteSpecimens::meanstrikedip(site, static_cast<long long>(site.rows.size()), ports);
  const std::optional<Bedding> expected = meanBedding(beds);
  ASSERT_TRUE(expected);
  EXPECT_NEAR(site.MeanStr, expected->strike, kTolerance);
  EXPECT_NEAR(site.MeanDip, expected->dip, kTolerance);
  EXPECT_TRUE(prompter.messages.empty());
}

// An APP file of one specimen "S1" whose plate leaves core and geographic frames alike.
std::string appFile() {
  // After the header come the specimen's orientation line and one step line, both keyed by the
  // name padded to 13 columns.
  return joinLines({"     RED CLIFFS  45.5 123.4  -5.0",
                    leftAlign("S1", 13) + " " + rightAlign("0", 7) + " " + rightAlign("90", 5) +
                        " " + rightAlign("0", 5) + " " + rightAlign("0", 5) + " " +
                        rightAlign("90", 5) + rightAlign("11", 3),
                    leftAlign("S1", 13) + " " + leftAlign("NRM", 6) + rightAlign("100", 6) +
                        rightAlign("30", 6) + rightAlign("100", 6) + rightAlign("30", 6) + " " +
                        rightAlign("1E-03", 8)});
}

TEST_F(SiteSpecimensTest, LoadSampleFromFileForTheExport) {
  writeFile(dir / "A", citSpecimen("A", "45.0", "30.0"));
  fs::create_directory(dir / "FOLDER");
  Site site = citSite({"A", "MISSING", "FOLDER"});
  // LoadSampleFromFile returns an owned specimen, or null when nothing could be read.
  std::unique_ptr<Sample> a = SiteSpecimens::LoadSampleFromFile(site, "A", ports);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->bedStr, 45.0);
  // A missing file or a folder gives no specimen and no message.
  EXPECT_FALSE(SiteSpecimens::LoadSampleFromFile(site, "MISSING", ports));
  EXPECT_FALSE(SiteSpecimens::LoadSampleFromFile(site, "FOLDER", ports));
  EXPECT_TRUE(prompter.messages.empty());

  // An APP specimen is read with the site's declination, which turns its core direction back.
  writeFile(dir / "SITE.APP", appFile());
  site.siteType = Site::kAPP;
  site.siteFile = dir / "SITE.APP";
  // The declination is set on the site, and the returned specimen must carry the same value.
  site.magdec = 10;
  std::unique_ptr<Sample> app = SiteSpecimens::LoadSampleFromFile(site, "S1", ports);
  ASSERT_TRUE(app);
  EXPECT_EQ(app->magdec, 10);
  EXPECT_NEAR(app->measure[1]->coreDec, 90.0, 1e-9);

  // The export reads no specimen of a kind it does not know.
  site.siteType = 3;
  EXPECT_FALSE(SiteSpecimens::LoadSampleFromFile(site, "S1", ports));
}

// The export's specimen is the one its window shows: every kind of site but 2G (whose files
// carry their own) reads it with the site's declination, which the readers use to complete the
// directions a file leaves out.
TEST_F(SiteSpecimensTest, TheExportReadsWithTheSitesDeclinationAsTheWindowDoes) {
  // A CIT step without core columns, a JRA specimen given in core coordinates, a GIL one given
  // in geographic coordinates: each completes a frame with the declination.
  writeFile(dir / "C", joinLines({leftAlign("C", 13) + "declination test",
                                  "    1.0 100.0  30.0  45.0  20.0  10.0",
                                  "NRM    010.0  20.0 010.0  20.0 1.00E-04 001.0"},
                                 "\r\n"));
  writeFile(dir / "SITE.JRA", joinLines({jraLine("S1", "120", "30")}));
  writeFile(dir / "SITE.GIL", joinLines(gilSpecimen("1", "P1", "90", "30")));
  Site site = citSite({"C"});
  site.magdec = 10;
  // The CIT case keeps the site file pointed at SITE.GIL; its specimen is the file "C" in the site
  // folder.
  const std::vector<std::pair<long long, std::string>> cases = {
      {Site::kCIT, "C"}, {Site::kJRA, "S1"}, {Site::kGIL, "P1"}};
  for (const auto& [type, name] : cases) {
    site.siteType = type;
    site.siteFile = type == Site::kJRA ? dir / "SITE.JRA" : dir / "SITE.GIL";
    std::unique_ptr<Sample> exported = SiteSpecimens::LoadSampleFromFile(site, name, ports);
    ASSERT_TRUE(exported) << type;
    EXPECT_EQ(exported->magdec, 10) << type;
    // The same specimen read the window's way, and read with no declination.
    Sample windowWay;
    windowWay.magdec = 10;
    ASSERT_TRUE(SiteSpecimens::read(site, name, windowWay, ports)) << type;
    Sample undeclined;
    ASSERT_TRUE(SiteSpecimens::read(site, name, undeclined, ports)) << type;
    // The step text the export gives must equal the window's reading and differ from the
    // undeclined one, which shows the declination was applied.
    const demagStep& got = *exported->measure[1];
    const demagStep& want = *windowWay.measure[1];
    EXPECT_EQ(got.text, want.text) << type;
    EXPECT_NE(got.text, undeclined.measure[1]->text) << type;
  }
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SiteSpecimensTest, TheExportReadsA2GFileWithItsOwnDeclination) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path from = testsupport::testDataDir() / "2g" / "mn1" / "mn001-1a.dat";
  fs::copy_file(from, dir / "mn001-1a.dat");
  Site site = citSite({"mn001-1a.dat"});
  site.siteType = Site::k2G;
  // The site's declination is set to a value different from the file's own, so that the two can be
  // told apart.
  site.magdec = 123;
  Sample own;
  ASSERT_TRUE(TwoGBinaryFile::load2Gbinary(own, dir / "mn001-1a.dat", ports));
  // If the file itself held 123, the test could not tell whose declination the export used.
  ASSERT_NE(own.magdec, 123);
  std::unique_ptr<Sample> exported = SiteSpecimens::LoadSampleFromFile(site, "mn001-1a.dat", ports);
  ASSERT_TRUE(exported);
  EXPECT_EQ(exported->magdec, own.magdec);
  EXPECT_EQ(exported->measure[1]->text, own.measure[1]->text);
}

}  // namespace
