/*
 * Tests how a 2G site is formed from the folder of an opened file. They cover which .DAT names are
 * listed and in what order, how the site name is built from the names' common start, and how the
 * magnetic declination is read by walking the header's two length-prefixed blocks. Missing, cut
 * and hostile files are covered too. The fixture loads through Load2GSite with a fake prompter and
 * fake file operations, and the real-data tests copy laboratory folders into a temporary directory
 * and skip when no test data is present.
 */
#include "formats/TwoGSite.h"

#include "formats/HostileText.h"
#include "formats/TwoGFixtures.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

using namespace std::string_literals;

// A small 2G file whose header gives the declination.
std::string datFile(const std::string& declination, twog::Header h = {}) {
  h.declination = declination;
  // Two step entries follow the fixed header, so each file written by a test is a whole specimen;
  // only the declination differs between callers.
  return twog::smallFile(2, h);
}

std::vector<std::string> rowNames(const Site& site) {
  std::vector<std::string> out;
  for (const Site::Row& row : site.rows) out.push_back(row.name);
  return out;
}

// Each test gets a fresh temporary folder and an empty site; read leaves any failure text in
// error, which the assertions print.
class TwoGSiteTest : public ::testing::Test {
 protected:
  bool read(const fs::path& file) { return TwoGSite::Load2GSite(site, file, ports, &error); }
  TempDir dir;
  PrompterFake prompter;
  FileOpsFake ops;
  // ports is declared after prompter and ops, so both members are already constructed when it is
  // built from them.
  IoPorts ports{prompter, ops};
  Site site;
  std::string error;
};

// Opening one file lists every .DAT file of its folder, in name order, and passes over the text
// file. The count and the site name come from the whole list, not from the opened file alone.
TEST_F(TwoGSiteTest, EveryDatFileOfTheFolderIsASpecimen) {
  for (const char* name : {"ABC11.DAT", "ABC01.DAT", "ABC02.DAT"})
    writeFile(dir / name, datFile("0"));
  writeFile(dir / "notes.txt", "not a specimen");
  ASSERT_TRUE(read(dir / "ABC02.DAT")) << error;
  EXPECT_EQ(rowNames(site), (std::vector<std::string>{"ABC01.DAT", "ABC02.DAT", "ABC11.DAT"}));
  for (const Site::Row& row : site.rows) EXPECT_EQ(row.level, "0");
  EXPECT_EQ(site.numSamples, 3);
  // ABC01, ABC02 and ABC11 share only "ABC", so the name is ABC.SAM, as in the prefix rules below.
  EXPECT_EQ(site.LocalityName, "ABC.SAM");
  EXPECT_EQ(TwoGSite::siteNameOf(dir / "ABC02.DAT"), "ABC.SAM");
  EXPECT_EQ(site.siteType, Site::k2G);
  EXPECT_EQ(site.siteFolder, dir.path());
  EXPECT_TRUE(site.siteFile.empty());
  EXPECT_TRUE(site.SAMFile.empty());
  // Nothing in a 2G folder sets a position here, so both stay at the missing mark.
  EXPECT_EQ(site.latitude, Site::kMissing);
  EXPECT_EQ(site.longitude, Site::kMissing);
  EXPECT_TRUE(site.isChanged);
}

TEST_F(TwoGSiteTest, WhichItemsAreListed) {
  writeFile(dir / "a1.dat", datFile("0"));      // lower case: listed
  writeFile(dir / "a2DAT", datFile("0"));       // no point before DAT: listed
  // Writing into sub.DAT makes a folder of that name; only regular files whose names end in DAT,
  // in any case, are listed.
  writeFile(dir / "sub.DAT" / "x.DAT", "");     // a folder: passed over
  writeFile(dir / "a3.DATA", datFile("0"));     // ends otherwise: passed over
  writeFile(dir / "a4.dat.bak", datFile("0"));  // ends otherwise: passed over
  EXPECT_EQ(TwoGSite::datFilesOf(dir.path()), (std::vector<std::string>{"a1.dat", "a2DAT"}));
  // A folder that does not exist gives an empty list rather than a failure.
  EXPECT_TRUE(TwoGSite::datFilesOf(dir / "gone").empty());
}

TEST_F(TwoGSiteTest, TheListIsInNameOrderWhateverTheCase) {
  for (const char* name : {"b2.DAT", "B1.dat", "a3.DAT", "A3.DAT", "c.DAT"})
    writeFile(dir / name, datFile("0"));
  // Names compare without regard to case, and names that differ only in case still come in a fixed
  // order, the upper-case one first.
  EXPECT_EQ(TwoGSite::datFilesOf(dir.path()),
            (std::vector<std::string>{"A3.DAT", "a3.DAT", "B1.dat", "b2.DAT", "c.DAT"}));
}

// Under a Turkish locale the C library does not lower 'I' to 'i': the order must not change.
TEST_F(TwoGSiteTest, TheNameOrderIsTheSameUnderATurkishLocale) {
  testsupport::ScopedLocale turkish("tr_TR.UTF-8");
  if (!turkish.set()) GTEST_SKIP() << "tr_TR.UTF-8 is not generated here";
  for (const char* name : {"J1.DAT", "i2.DAT", "I1.DAT", "h1.DAT", "H2.DAT"})
    writeFile(dir / name, datFile("0"));
  // The expected order is the plain case-blind one, with I1 and i2 between the h names and J1, the
  // same as in the test above.
  EXPECT_EQ(TwoGSite::datFilesOf(dir.path()),
            (std::vector<std::string>{"h1.DAT", "H2.DAT", "I1.DAT", "i2.DAT", "J1.DAT"}));
}

// One naming rule: its text is printed on failure, the names are given in list order, and prefix
// is the expected start without ".SAM".
struct PrefixCase {
  const char* rule;
  std::vector<std::string> names;
  std::string prefix;
};

class TwoGSitePrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(TwoGSitePrefix, TheSiteIsNamedAfterTheCommonStart) {
  const PrefixCase& c = GetParam();
  EXPECT_EQ(TwoGSite::namePrefix(c.names), c.prefix) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TwoGSitePrefix,
    ::testing::Values(
        PrefixCase{"the first name without its last four characters seeds the start",
                   {"ABC01.DAT"},
                   "ABC01"},
        PrefixCase{"names that begin with the start keep it", {"ABC01.DAT", "abc01b.dat"}, "ABC01"},
        PrefixCase{"the start shrinks to the longest common start of four or more",
                   {"ABC01.DAT", "ABC02.DAT"},
                   "ABC0"},
        PrefixCase{"below four characters it is cut to three, shared or not",
                   {"ABC01.DAT", "ABC02.DAT", "ABC11.DAT"},
                   "ABC"},
        PrefixCase{
            "three characters that the names do not share", {"WXYZ1.DAT", "ABCD2.DAT"}, "WXY"},
        PrefixCase{"a start of four or fewer loses one character per name that lacks it",
                   {"WXYZ1.DAT", "ABCD2.DAT", "QQQQ.DAT", "RRRR.DAT"},
                   "W"},
        PrefixCase{"an empty start is taken afresh from the next name",
                   {"A.DAT", "B.DAT", "CDEFG.DAT"},
                   "CDEFG"},
        PrefixCase{
            "the last four characters go even without a point before DAT", {"abcdDAT"}, "abc"},
        PrefixCase{"case is ignored when names are compared", {"mn001.dat", "MN002.DAT"}, "mn00"},
        PrefixCase{
            "a name too short to compare does not share the start", {"ABCDE.DAT", "AB.DAT"}, "ABC"},
        PrefixCase{"no names, no start", {}, ""}));

TEST(TwoGSiteDeclination, TheHeaderWalkFindsTheDeclination) {
  TempDir dir;
  // A block1 of 300 bytes and a block2 of 17 put B at 10 + 300 + 17 = 327, so the declination
  // starts at byte 327 + 127 = 454. Only a walk that reads both lengths finds it.
  twog::Header h;
  h.block1 = std::string(300, 'x');
  h.block2 = std::string(17, 'y');
  writeFile(dir / "A.DAT", datFile("-12.5", h));
  double magdec = 99;
  std::string error;
  ASSERT_TRUE(TwoGSite::declinationOf(dir / "A.DAT", magdec, error)) << error;
  EXPECT_DOUBLE_EQ(magdec, -12.5);
  // The NUL bytes that pad the field end the number; a blank field is 0.
  writeFile(dir / "B.DAT", datFile("7\0\0\0\0"s));
  ASSERT_TRUE(TwoGSite::declinationOf(dir / "B.DAT", magdec, error)) << error;
  EXPECT_DOUBLE_EQ(magdec, 7.0);
  writeFile(dir / "C.DAT", datFile(""));
  ASSERT_TRUE(TwoGSite::declinationOf(dir / "C.DAT", magdec, error)) << error;
  EXPECT_EQ(magdec, 0.0);
}

// Every cut, from an empty file to the end of the five-byte "-12.5" field, is read without
// failing: the field simply ends where the file does.
TEST(TwoGSiteDeclination, AFileCutShortGivesWhatItHolds) {
  TempDir dir;
  const std::string whole = datFile("-12.5");
  const twog::Walk w = twog::walk(whole);
  const std::size_t field = w.B + twog::kDeclination;
  for (std::size_t cut = 0; cut <= field + 5; ++cut) {
    writeFile(dir / "A.DAT", whole.substr(0, cut));
    double magdec = 99;
    std::string error;
    ASSERT_TRUE(TwoGSite::declinationOf(dir / "A.DAT", magdec, error)) << cut << error;
    // A cut at field + 1 keeps only "-", which reads as 0. Cuts that keep "-1", "-12" or "-12."
    // give a value no greater than 0.
    if (cut <= field + 1)
      EXPECT_EQ(magdec, 0.0) << cut;  // nothing, or the sign alone
    else if (cut >= field + 5)
      EXPECT_DOUBLE_EQ(magdec, -12.5) << cut;
    else
      EXPECT_LE(magdec, 0.0) << cut;
  }
}

TEST(TwoGSiteDeclination, BlockLengthsBeyondTheFileStopAtItsEnd) {
  TempDir dir;
  std::string bytes = datFile("-12.5");
  // The first block length becomes 0xffff, 65535 bytes, far past the end of the file. The read
  // stops at the end and gives 0 rather than failing.
  bytes[0] = '\xff';
  bytes[1] = '\xff';
  writeFile(dir / "A.DAT", bytes);
  double magdec = 99;
  std::string error;
  ASSERT_TRUE(TwoGSite::declinationOf(dir / "A.DAT", magdec, error)) << error;
  EXPECT_EQ(magdec, 0.0);
  // A file that does not exist is a failure, and the message names the file.
  EXPECT_FALSE(TwoGSite::declinationOf(dir / "gone.DAT", magdec, error));
  EXPECT_NE(error.find("gone.DAT"), std::string::npos) << error;
  EXPECT_EQ(magdec, 0.0);
}

// Each load replaces magdec with the value in the header of the file it opens, not with the value
// of the first listed file.
TEST_F(TwoGSiteTest, TheDeclinationComesFromTheOpenedFileOnly) {
  writeFile(dir / "S1.DAT", datFile("5"));
  writeFile(dir / "S2.DAT", datFile("-8"));
  ASSERT_TRUE(read(dir / "S2.DAT")) << error;
  EXPECT_DOUBLE_EQ(site.magdec, -8.0);
  ASSERT_TRUE(read(dir / "S1.DAT")) << error;
  EXPECT_DOUBLE_EQ(site.magdec, 5.0);
}

// S.LSQ is not a .DAT file, so it is not counted. Because its header is not a 2G header, magdec
// comes from S1.DAT, which is first in name order though written second.
TEST_F(TwoGSiteTest, AFileOfAnotherKindTakesTheFirstListedDeclination) {
  writeFile(dir / "S2.DAT", datFile("-8"));
  writeFile(dir / "S1.DAT", datFile("5"));
  writeFile(dir / "S.LSQ", "fits, not a 2G header");
  ASSERT_TRUE(read(dir / "S.LSQ")) << error;
  EXPECT_DOUBLE_EQ(site.magdec, 5.0);
  EXPECT_EQ(site.numSamples, 2);
  // Without a .DAT file there is no declination to take.
  TempDir empty;
  writeFile(empty / "S.LSQ", "fits");
  // A folder with no .DAT file still loads, with no declination, no samples and no mean strike.
  ASSERT_TRUE(TwoGSite::Load2GSite(site, empty / "S.LSQ", ports, &error)) << error;
  EXPECT_EQ(site.magdec, 0.0);
  EXPECT_EQ(site.numSamples, 0);
  EXPECT_EQ(site.MeanStr, Site::kMissing);
}

TEST_F(TwoGSiteTest, FailuresAreReportedByNameAndKeepWhatWasRead) {
  EXPECT_FALSE(read({}));
  EXPECT_FALSE(error.empty());

  EXPECT_FALSE(read(dir / "gone" / "A.DAT"));
  EXPECT_NE(error.find("gone"), std::string::npos) << error;

  // The list and the name are set before the opened file's header is read.
  writeFile(dir / "ABCD1.DAT", datFile("1"));
  writeFile(dir / "ABCD2.DAT", datFile("2"));
  // ABCD3.DAT does not exist, yet the two files beside it have already set the count of 2 and the
  // name ABCD.SAM when the failure is reported.
  EXPECT_FALSE(read(dir / "ABCD3.DAT"));
  EXPECT_NE(error.find("ABCD3.DAT"), std::string::npos) << error;
  EXPECT_EQ(site.numSamples, 2);
  EXPECT_EQ(site.LocalityName, "ABCD.SAM");
  EXPECT_EQ(site.siteType, Site::k2G);
}

TEST_F(TwoGSiteTest, HostileFilesGiveASite) {
  const std::string valid = datFile("-12.5");
  std::vector<std::string> contents = {"", "\x01", std::string(4096, '\xff')};
  // Besides the empty, one-byte and all-0xff contents, four seeded noise files of 3000 bytes and
  // cuts of the valid file every 23 bytes are tried.
  for (unsigned seed = 1; seed <= 4; ++seed) contents.push_back(hostile::noise(seed, 3000));
  for (std::size_t cut = 1; cut < valid.size(); cut += 23) contents.push_back(valid.substr(0, cut));
  for (const std::string& bytes : contents) {
    TempDir folder;
    writeFile(folder / "H1.DAT", bytes);
    writeFile(folder / "H2.DAT", valid);
    // Whatever H1.DAT holds, the load succeeds with a finite declination, and both files are
    // counted.
    ASSERT_TRUE(TwoGSite::Load2GSite(site, folder / "H1.DAT", ports, &error)) << error;
    EXPECT_TRUE(std::isfinite(site.magdec));
    EXPECT_EQ(site.numSamples, 2);
  }
}

class TwoGSiteRealTest : public TwoGSiteTest {
 protected:
  void SetUp() override {
    if (testsupport::testDataDir().empty()) GTEST_SKIP() << "no testdata";
  }
  void copy(const std::string& folder) {
    // The whole laboratory folder is copied recursively, so the opened specimen has its real
    // neighbours around it.
    fs::copy(twog::realFile(folder), dir.path(), fs::copy_options::recursive);
  }
};

TEST_F(TwoGSiteRealTest, AnMn1SpecimenOpensItsFolderAsASite) {
  copy("mn1");
  ASSERT_TRUE(read(dir / "mn001-1a.dat")) << error;
  EXPECT_EQ(site.LocalityName, "mn0.SAM");
  EXPECT_EQ(site.numSamples, 6);
  EXPECT_EQ(rowNames(site).front(), "mn001-1a.dat");
  EXPECT_DOUBLE_EQ(site.magdec, -0.9);
  EXPECT_EQ(site.coordinateTexts(true).magdec, "-0.9");  // shown plain
  EXPECT_EQ(site.latitude, Site::kMissing);
  EXPECT_EQ(site.longitude, Site::kMissing);
  EXPECT_TRUE(site.isChanged);
  // The mean bedding is formed during the load, and no message reaches the prompter.
  EXPECT_NEAR(site.MeanStr, 233.88, 0.01);
  EXPECT_NEAR(site.MeanDip, 6.17, 0.01);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TwoGSiteRealTest, MolinaIsNamedAfterItsCommonStart) {
  copy("Molina");
  ASSERT_TRUE(read(dir / "ton1ab.dat")) << error;
  EXPECT_EQ(site.LocalityName, "ton.SAM");
  EXPECT_EQ(site.numSamples, 3);
  EXPECT_DOUBLE_EQ(site.magdec, 7.0);
}

TEST_F(TwoGSiteRealTest, TheNameOfKodamaDependsOnTheOrder) {
  copy("Kodama");
  // In folder order 165A.dat comes first and seeds "165A"; 70C.dat lacks that start, so one
  // character goes, leaving "165". Taken the other way round, the same two names give "70".
  EXPECT_EQ(TwoGSite::siteNameOf(dir / "70C.dat"), "165.SAM");
  EXPECT_EQ(TwoGSite::namePrefix({"70C.dat", "165A.dat"}) + ".SAM", "70.SAM");
}

TEST_F(TwoGSiteRealTest, ACutFileGivesNoDeclinationAndNothingBeyondItsEnd) {
  copy("mn1");
  const std::string whole = readFile(dir / "mn001-1a.dat");
  fs::remove(dir / "mn001-1a.dat");
  // Only the first 100 bytes are kept, which is too few to hold the declination. The load still
  // succeeds, and all six files stay counted.
  writeFile(dir / "mn001-1a.dat", whole.substr(0, 100));
  ASSERT_TRUE(read(dir / "mn001-1a.dat")) << error;
  EXPECT_EQ(site.magdec, 0.0);
  EXPECT_EQ(site.numSamples, 6);
}

TEST_F(TwoGSiteRealTest, AFitFileBesideTheSpecimensTakesTheFirstListedDeclination) {
  fs::copy(twog::realFile("mn1") / "mn001-1a.dat", dir / "mn001-1a.dat");
  fs::copy(twog::realFile("Molina") / "ton1ab.dat", dir / "ton1ab.dat");
  writeFile(dir / "X.LSQ", "");
  // mn001-1a.dat sorts before ton1ab.dat, so the fit file takes the mn1 declination of -0.9, not
  // Molina's 7.
  ASSERT_TRUE(read(dir / "X.LSQ")) << error;
  EXPECT_DOUBLE_EQ(site.magdec, -0.9);
  EXPECT_EQ(site.numSamples, 2);
}

}  // namespace
