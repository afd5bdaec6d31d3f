/*
 * Tests TwoGBinaryFile::load2Gbinary against real 2G data files and against bytes built with the
 * twog fixtures. For real files, walk() finds the header block offset B and each step record
 * independently of the reader, and the resulting Sample is compared field by field with those raw
 * bytes. Built files pin down the header conversions (orientation, bedding, mass flag), the
 * skipping of counted blocks and step indices, identifier cleanup and the file-name rule. The last
 * group cuts, flips and randomises bytes, checking that the load fails with a reason exactly when
 * no step was read. It also checks that step counts stay bounded and that the reader itself never
 * prompts.
 */
#include "core/NumberText.h"
#include "core/Sample.h"
#include "core/TextLines.h"
#include "formats/TwoGBinaryFile.h"
#include "formats/TwoGFixtures.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace twog;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Shared fixture: each test writes into its own temporary directory, and prompter gathers any
// message the reader might show, which tests expect to stay empty.
class TwoGReader : public ::testing::Test {
 protected:
  TempDir dir;
  PrompterFake prompter;
  FileOpsFake fileOps;

  // Reads bytes written to a file of the given name into a new record. A file that is there
  // but gives no step says why; one that reads has nothing to say.
  Sample read(const std::string& bytes, bool expected = true, const std::string& name = "S1.DAT") {
    const fs::path p = dir / name;
    writeFile(p, bytes);
    Sample s;
    std::string error;
    // expected is both the return value wanted and whether error must be empty.
    EXPECT_EQ(TwoGBinaryFile::load2Gbinary(s, p, {prompter, fileOps}, &error), expected);
    EXPECT_EQ(error.empty(), expected) << error;
    return s;
  }
};

// Parses width bytes at offset at as text with NumberText::val, giving the value the reader should
// derive from the same bytes.
double num(const std::string& b, std::size_t at, std::size_t width) {
  return NumberText::val(b.substr(at, width));
}

// ---- Real files -------------------------------------------------------------------------

TEST_F(TwoGReader, EveryRealFileReadsWithItsHeaderAndEveryStep) {
  VELLACOR_REQUIRE_TESTDATA();
  const auto files = realFiles();
  // The test data set is expected to hold exactly 11 real files.
  ASSERT_EQ(files.size(), 11u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string b = readFile(file);
    const Walk w = walk(b);
    Sample s;
    std::string error;
    ASSERT_TRUE(TwoGBinaryFile::load2Gbinary(s, file, {prompter, fileOps}, &error)) << error;
    EXPECT_TRUE(prompter.messages.empty());

    // The laboratory's step count agrees with the entries in these files, whose indices are
    // two or three bytes long.
    const long long steps = wordAt(b, w.stepCountAt);
    // Each entry is one step. numSteps counts the appended ORIGIN as well, and measure also holds
    // a null slot 0, so 22 entries give numSteps 23 and 24 slots.
    ASSERT_EQ(static_cast<long long>(w.records.size()), steps);
    ASSERT_EQ(s.numSteps, steps + 1);
    ASSERT_EQ(static_cast<long long>(s.measure.size()), steps + 2);
    EXPECT_EQ(s.measure[0], nullptr);
    EXPECT_EQ(s.measure.back()->id, "ORIGIN");

    EXPECT_EQ(s.fullname, file.stem().string());
    EXPECT_EQ(s.comment, b.substr(w.B + kComment, 56));
    EXPECT_EQ(s.volume, 10.0f);
    EXPECT_EQ(s.mass, 0.0);
    EXPECT_EQ(s.magdec, num(b, w.B + kDeclination, 5));
    EXPECT_EQ(s.foldstr, num(b, w.B + kFoldStrike, 5));
    EXPECT_EQ(s.folddip, num(b, w.B + kFoldDip, 4));
    // The plate strike is azimuth + 90, wrapped only when above 360: an azimuth of 349 gives 439,
    // hence 79, while 270 stays at 360.
    float strike = static_cast<float>(num(b, w.B + kAzimuth, 5) + 90);
    if (strike > 360) strike -= 360;
    EXPECT_EQ(s.plateStr, strike);
    // The plate dip is 90 minus the core dip, so 41 gives 49.
    EXPECT_EQ(s.plateDip, static_cast<float>(90 - num(b, w.B + kCoreDip, 4)));
    // The bed strike is the dip direction - 90, wrapped only when negative: 81 gives 351, and 0
    // gives 270.
    double bedStrike = num(b, w.B + kDipDirection, 5) - 90;
    if (bedStrike < 0) bedStrike += 360;
    // Only the upright conversion is checked here, so every real file must carry a zero overturned
    // flag.
    ASSERT_EQ(longAt(b, w.B + kOverturned), 0);
    EXPECT_EQ(s.bedStr, bedStrike);
    EXPECT_EQ(s.bedDip, num(b, w.B + kBedDip, 4));

    for (std::size_t k = 0; k < w.records.size(); ++k) {
      SCOPED_TRACE(k + 1);
      const std::size_t r = w.records[k];
      // measure[0] is null, so record k is step k + 1.
      const demagStep& st = *s.measure[k + 1];
      // The identifier is the record's first 8 bytes with NULs removed, whereas time keeps all 18
      // raw bytes.
      EXPECT_EQ(st.id, Utilities::stripNulls(b.substr(r + kRecId, 8)));
      EXPECT_EQ(st.coreDec, num(b, r + kRecCoreDec, 6));
      EXPECT_EQ(st.strInc, num(b, r + kRecStrInc, 6));
      EXPECT_EQ(st.moment, num(b, r + kRecMoment, 10));
      EXPECT_EQ(st.DATmomentZ, num(b, r + kRecMomentZ, 11));
      EXPECT_EQ(st.DATnz, num(b, r + kRecNz, 3));
      EXPECT_EQ(st.signalholder, num(b, r + kRecHolder, 8));
      EXPECT_EQ(st.time, b.substr(r + kRecTime, 18));
      EXPECT_EQ(st.On, 1);
      // Rebuilding the text from the parsed fields must give the text the reader stored, so its
      // text and its numbers agree.
      demagStep rebuilt = st;
      rebuilt.rebuildText();
      EXPECT_EQ(st.text, rebuilt.text);
      EXPECT_FALSE(st.text.empty());
    }
  }
}

TEST_F(TwoGReader, KodamaSpecimenHoldsWhatItsBytesSay) {
  VELLACOR_REQUIRE_TESTDATA();
  Sample s;
  ASSERT_TRUE(TwoGBinaryFile::load2Gbinary(s, realFile("Kodama/165A.dat"), {prompter, fileOps}));
  EXPECT_EQ(s.fullname, "165A");
  // This file's comment field is 56 NUL bytes, which the reader keeps as they are.
  EXPECT_EQ(s.comment, std::string(56, '\0'));
  EXPECT_EQ(s.plateStr, 79.0f);  // azimuth 349
  EXPECT_EQ(s.plateDip, 49.0f);  // dip 41
  EXPECT_EQ(s.bedStr, 351.0);    // dip direction 81
  EXPECT_EQ(s.bedDip, 54.0);
  EXPECT_EQ(s.numSteps, 23);

  const demagStep& nrm = *s.measure[1];
  EXPECT_EQ(nrm.id, "NRM");
  EXPECT_DOUBLE_EQ(nrm.coreDec, 58.4);
  EXPECT_DOUBLE_EQ(nrm.coreInc, 27.3);
  EXPECT_DOUBLE_EQ(nrm.geoDec, 38.2);
  EXPECT_DOUBLE_EQ(nrm.geoInc, -2.9);
  EXPECT_DOUBLE_EQ(nrm.strDec, 20.9);
  EXPECT_DOUBLE_EQ(nrm.strInc, -38.5);
  EXPECT_DOUBLE_EQ(nrm.moment, 5.741e-05);
  // J matches the moment divided by the volume of 10: 5.741e-05 / 10 = 5.741e-06.
  EXPECT_DOUBLE_EQ(nrm.J, 5.741e-06);
  EXPECT_DOUBLE_EQ(nrm.DATmomentX, 2.675e-05);
  EXPECT_DOUBLE_EQ(nrm.stdErrX, 8.907e-07);
  EXPECT_EQ(nrm.DATnx, 4);
  EXPECT_DOUBLE_EQ(nrm.DATpercentX, 3.6);
  EXPECT_DOUBLE_EQ(nrm.DATmomentY, 4.341e-05);
  EXPECT_DOUBLE_EQ(nrm.stdErrY, 4.697e-07);
  EXPECT_DOUBLE_EQ(nrm.DATpercentY, 1.1);
  EXPECT_DOUBLE_EQ(nrm.DATmomentZ, 2.637e-05);
  EXPECT_DOUBLE_EQ(nrm.stdErrZ, 6.340e-07);
  EXPECT_DOUBLE_EQ(nrm.DATpercentZ, 2.4);
  EXPECT_DOUBLE_EQ(nrm.signalnoise, 48);
  EXPECT_DOUBLE_EQ(nrm.signaldrift, 96);
  EXPECT_DOUBLE_EQ(nrm.signalholder, 410);
  // Seventeen characters plus one NUL make up the 18-byte time field.
  EXPECT_EQ(nrm.time, "May 31 2018 13:23\0"s);
  EXPECT_EQ(s.measure[2]->id, "100C");
  EXPECT_DOUBLE_EQ(s.measure[2]->coreDec, 60.0);
  // The tenth entry and later carry a three-byte index; the reader stays in step with them.
  EXPECT_FALSE(s.measure[22]->id.empty());
  EXPECT_NE(s.measure[22]->moment, 0.0);
}

TEST_F(TwoGReader, RealHeaderQuirksReadAsTheirLeadingNumber) {
  VELLACOR_REQUIRE_TESTDATA();
  // "4\0" followed by a left-over "4": the azimuth is 4, not 44.
  Sample mn;
  ASSERT_TRUE(TwoGBinaryFile::load2Gbinary(mn, realFile("mn1/mn017-1b.dat"), {prompter, fileOps}));
  // An azimuth read as 4 gives 4 + 90 = 94.
  EXPECT_EQ(mn.plateStr, 94.0f);
  EXPECT_EQ(mn.magdec, -0.9);
  EXPECT_EQ(mn.bedStr, 224.0);
  // A dip direction of "0\0" + "0" reads as 0, which turns into a strike of 270.
  Sample ton;
  ASSERT_TRUE(
      TwoGBinaryFile::load2Gbinary(ton, realFile("Molina/ton1ab.dat"), {prompter, fileOps}));
  EXPECT_EQ(ton.bedStr, 270.0);
  EXPECT_EQ(ton.plateStr, 238.0f);
  EXPECT_EQ(ton.magdec, 7.0);
  EXPECT_EQ(ton.measure[1]->id, "0.0mT");
  // The 56-byte comment keeps its embedded NULs and the leftover bytes after them exactly as
  // stored.
  EXPECT_EQ(ton.comment,
            "outside of Tonala  fol granite\0r coast\0  dike  2006\0"
            "006\0"s);
  Sample single;
  ASSERT_TRUE(
      TwoGBinaryFile::load2Gbinary(single, realFile("Kodama/70C.dat"), {prompter, fileOps}));
  // One entry plus the appended origin gives 2.
  EXPECT_EQ(single.numSteps, 2);
}

// The orientation a real file's header gives, with its values replaced.
TEST_F(TwoGReader, ConvertsTheOrientationOfARealHeader) {
  VELLACOR_REQUIRE_TESTDATA();
  std::string b = readFile(realFile("Kodama/165A.dat"));
  const Walk w = walk(b);
  // Each replaced value is written into its fixed-width header field, and the overturned flag is
  // set to 1.
  setField(b, w.B + kAzimuth, "300", 5);
  setField(b, w.B + kCoreDip, "30", 4);
  setField(b, w.B + kDipDirection, "45", 5);
  setField(b, w.B + kBedDip, "20", 4);
  b.replace(w.B + kOverturned, 4, LittleEndian::longBytes(1));
  Sample s = read(b);
  // Azimuth 300 + 90 = 390 wraps to 30; core dip 30 gives a plate dip of 60; dip direction 45 - 90
  // = -45 wraps to 315, which overturning turns into 135, with a bed dip of 180 - 20 = 160.
  EXPECT_EQ(s.plateStr, 30.0f);
  EXPECT_EQ(s.plateDip, 60.0f);
  EXPECT_EQ(s.bedStr, 135.0);
  EXPECT_EQ(s.bedDip, 160.0);
  EXPECT_EQ(s.numSteps, 23);
}

// ---- Header fields -----------------------------------------------------------------------

struct OrientationCase {
  // The four text fields are written into the header as given; the last four members are the
  // expected Sample values.
  const char* azimuth;
  const char* coreDip;
  const char* dipDirection;
  const char* dip;
  std::int32_t overturned;
  float plateStr, plateDip;
  double bedStr, bedDip;
};

TEST_F(TwoGReader, OrientationAndBeddingConversions) {
  // An overturned flag adds 180 to the bed strike and makes the bed dip 180 - dip (315/20 becomes
  // 135/160, and 30/60 becomes 210/120). Text that holds no number reads as 0, which gives
  // 90/90/270/0.
  const OrientationCase cases[] = {
      {"300", "30", "45", "20", 0, 30, 60, 315, 20},
      {"300", "30", "45", "20", 1, 30, 60, 135, 160},
      {"300", "30", "45", "20", -7, 30, 60, 135, 160},  // any non-zero flag
      {"270", "0", "90", "0", 0, 360, 90, 0, 0},        // 360 stays; 0 is not 360
      {"0", "90", "0", "10", 0, 90, 0, 270, 10},
      {"235.5", "12.5", "120", "60", 1, 325.5f, 77.5f, 210, 120},
      {"235.5", "12.5", "120", "60", 0, 325.5f, 77.5f, 30, 60},
      {"", "", "", "", 0, 90, 90, 270, 0},  // empty fields read as 0
      {"abc", "x1", "-", ".", 0, 90, 90, 270, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.azimuth) + " " + c.coreDip + " " + c.dipDirection + " " + c.dip +
                 " flag " + std::to_string(c.overturned));
    Header h;
    h.azimuth = c.azimuth;
    h.coreDip = c.coreDip;
    h.dipDirection = c.dipDirection;
    h.bedDip = c.dip;
    h.overturned = c.overturned;
    // One NRM entry after the header makes the load succeed, so the orientation can be read back.
    Sample s = read(h.bytes() + simpleEntry(1, "NRM"));
    // The plate fields are floats and are compared exactly against float literals.
    EXPECT_EQ(s.plateStr, c.plateStr);
    EXPECT_EQ(s.plateDip, c.plateDip);
    EXPECT_DOUBLE_EQ(s.bedStr, c.bedStr);
    EXPECT_DOUBLE_EQ(s.bedDip, c.bedDip);
  }
}

TEST_F(TwoGReader, VolumeOrMassFollowsTheMassFlag) {
  Header h;
  h.volume = "24.5";
  h.massFlag = 0;
  // A mass flag of 0 makes the header's volume field the mass, and the volume is left at 10.
  Sample byMass = read(h.bytes() + simpleEntry(1, "NRM"));
  EXPECT_DOUBLE_EQ(byMass.mass, 24.5);
  EXPECT_FLOAT_EQ(byMass.volume, 10.0f);

  h.massFlag = 1;
  Sample byVolume = read(h.bytes() + simpleEntry(1, "NRM"));
  EXPECT_EQ(byVolume.volume, 24.5f);
  EXPECT_EQ(byVolume.mass, 0.0);

  // The mass has passed through the single-precision field.
  h.volume = "0.1";
  h.massFlag = 0;
  Sample tenth = read(h.bytes() + simpleEntry(1, "NRM"));
  // The value passes through a float, so 0.1 comes back as the double nearest 0.1f rather than
  // 0.1.
  EXPECT_EQ(tenth.mass, static_cast<double>(0.1f));
}

TEST_F(TwoGReader, FoldDeclinationAndCommentAsStored) {
  Header h;
  h.foldStrike = "123.4";
  h.foldDip = "-5";
  h.declination = "-12.5";
  h.comment = std::string(20, 'c');
  Sample s = read(h.bytes() + simpleEntry(1, "NRM"));
  EXPECT_DOUBLE_EQ(s.foldstr, 123.4);
  EXPECT_DOUBLE_EQ(s.folddip, -5);
  EXPECT_DOUBLE_EQ(s.magdec, -12.5);
  // The comment is always 56 bytes: the 20 given characters followed by 36 NULs.
  EXPECT_EQ(s.comment, std::string(20, 'c') + std::string(36, '\0'));
}

TEST_F(TwoGReader, CountedBlocksOfAnyLengthAreSkipped) {
  struct Case {
    std::string block1, block2;
  };
  // The cases are two empty blocks, short blocks, and a 1000-byte block followed by a one-byte
  // block.
  const Case cases[] = {{"", ""}, {"abc", "defgh"}, {std::string(1000, 'x'), "\x01"s}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block1.size());
    Header h;
    h.block1 = c.block1;
    h.block2 = c.block2;
    h.declination = "7.5";
    const std::string header = h.bytes();
    // The counted blocks add exactly their own lengths to a 142-byte header.
    ASSERT_EQ(header.size(), 142 + c.block1.size() + c.block2.size());
    if (c.block1.size() == 3 && c.block2.size() == 5) {
      // With blocks of 3 and 5 bytes, the declination field moves by those 8 bytes to offset 145,
      // padded with NULs.
      EXPECT_EQ(header.substr(145, 5), "7.5\0\0"s);
    }
    Sample s = read(header + simpleEntry(1, "NRM") + simpleEntry(2, "AF 20"));
    EXPECT_DOUBLE_EQ(s.magdec, 7.5);
    // Two entries plus the origin give 3.
    EXPECT_EQ(s.numSteps, 3);
    EXPECT_EQ(s.measure[2]->id, "AF 20");
  }
}

TEST_F(TwoGReader, FullnameIsTheFileNameWithoutItsFirstDat) {
  // The first ".dat" is removed in any case and wherever it occurs, so "a.DaT.txt" gives "a.txt"
  // and "S.DAT.DAT" gives "S.DAT".
  const std::pair<const char*, const char*> cases[] = {
      {"HB12.DAT", "HB12"},   {"HB12.dat", "HB12"},   {"S12", "S12"},
      {"S.DAT.DAT", "S.DAT"}, {"a.DaT.txt", "a.txt"}, {"Copy1.DAT", "Copy1"},
  };
  const std::string bytes = smallFile(1);
  for (const auto& [file, name] : cases) {
    SCOPED_TRACE(file);
    EXPECT_EQ(read(bytes, true, file).fullname, name);
  }
}

// ---- Steps --------------------------------------------------------------------------------

TEST_F(TwoGReader, StepsFollowInFileOrderWithTheOriginLast) {
  // smallFile(3) gives three steps whose core declinations are 1, 2 and 3.
  Sample s = read(smallFile(3));
  ASSERT_EQ(s.numSteps, 4);
  // The five slots are: null slot 0, three steps, then ORIGIN.
  ASSERT_EQ(s.measure.size(), 5u);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(s.measure[static_cast<std::size_t>(n)]->coreDec, n);
    EXPECT_EQ(s.measure[static_cast<std::size_t>(n)]->On, 1);
  }
  EXPECT_EQ(s.measure[1]->id, "NRM");
  EXPECT_EQ(s.measure[3]->id, "AF 30");
  EXPECT_EQ(s.measure[4]->id, "ORIGIN");
  // The 18-byte time keeps its two trailing NULs.
  EXPECT_EQ(s.measure[1]->time, "Jun 1 2020 10:00\0\0"s);
}

TEST_F(TwoGReader, TheStepCountWordIsNotConsulted) {
  Header h;
  // The header claims 10 steps while only 3 entries follow; the reader counts the entries it
  // actually finds.
  h.stepCount = 10;
  std::string b = h.bytes();
  for (int n = 1; n <= 3; ++n) b += simpleEntry(n, "T");
  EXPECT_EQ(read(b).numSteps, 4);
}

TEST_F(TwoGReader, StepIndexIsSkippedByItsStoredLength) {
  Header h;
  // The indices are counted strings of 2, 3, 0 and 15 bytes; each is skipped by its stored length
  // so that the record after it lines up.
  std::string b = h.bytes() + entry("1\0"s, {"A", "1"}) + entry("10\0"s, {"B", "2"}) +
                  entry(""s, {"C", "3"}) + entry("index of seven\0"s, {"D", "4"});
  Sample s = read(b);
  ASSERT_EQ(s.numSteps, 5);
  EXPECT_EQ(s.measure[2]->id, "B");
  EXPECT_EQ(s.measure[3]->coreDec, 3);
  EXPECT_EQ(s.measure[4]->id, "D");
}

TEST_F(TwoGReader, IdentifierLosesNulsAndTrailingBlanks) {
  // A NUL inside the 8 bytes becomes a blank, trailing NULs and blanks are dropped, and all NULs
  // give an empty id.
  const std::pair<std::string, std::string> cases[] = {
      {"NRM\0\0\0\0\0"s, "NRM"}, {"AF 10   "s, "AF 10"}, {"A\0B"s, "A B"},
      {"12345678"s, "12345678"}, {"\0\0\0\0"s, ""},
  };
  for (const auto& [stored, id] : cases) {
    SCOPED_TRACE(id);
    Sample s = read(Header{}.bytes() + entry("1\0"s, {stored}));
    EXPECT_EQ(s.measure[1]->id, id);
  }
}

TEST_F(TwoGReader, NumberAsWideAsItsFieldStillReads) {
  Header h;
  // Fields filled to their full width have no terminating NUL, yet must still read; 235.5 + 90 =
  // 325.5.
  h.azimuth = "235.5";  // five bytes, no NUL
  Sample s =
      read(h.bytes() + entry("1\0"s, {"NRM", "-123.4", "12.345", "", "", "", "", "-1.234e-05"}));
  EXPECT_EQ(s.plateStr, 325.5f);
  EXPECT_DOUBLE_EQ(s.measure[1]->coreDec, -123.4);
  EXPECT_DOUBLE_EQ(s.measure[1]->coreInc, 12.345);
  EXPECT_DOUBLE_EQ(s.measure[1]->moment, -1.234e-05);
}

// ---- Short and hostile files ---------------------------------------------------------------

TEST_F(TwoGReader, AHeaderWithoutStepsGivesFalseAndNoOrigin) {
  Header h;
  h.declination = "3";
  // A header alone reads as false and leaves only slot 0 with no origin, while the header fields
  // already read stay in the Sample.
  Sample s = read(h.bytes(), false);
  EXPECT_EQ(s.numSteps, 0);
  EXPECT_EQ(s.measure.size(), 1u);
  EXPECT_DOUBLE_EQ(s.magdec, 3);  // the header fields read stay
  EXPECT_TRUE(prompter.messages.empty());
}

// A file that is there but gives no step tells why, in words the user can act on; the reader
// itself asks and tells nothing.
TEST_F(TwoGReader, AFileWithoutStepsSaysWhy) {
  const std::string header = Header{}.bytes();
  std::string noise;
  // The noise is 4096 bytes from a fixed formula, so the case can be repeated.
  for (int k = 0; k < 4096; ++k) noise += static_cast<char>((k * 7919 + 13) % 256);
  const struct {
    const char* rule;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"an empty file", "", "the file is empty."},
      {"a header cut short", header.substr(0, header.size() - 1),
       "the file ends inside its header (cut short, or no 2G data file)."},
      {"counted blocks longer than the file", LittleEndian::wordBytes(0xffff) + "abc",
       "the file ends inside its header (cut short, or no 2G data file)."},
      {"bytes of no 2G file", noise,
       "the file ends inside its header (cut short, or no 2G data file)."},
      {"a whole header and no entry", header, "the file holds no step."},
  };
  for (const auto& c : cases) {
    const fs::path p = dir / "bad.DAT";
    writeFile(p, c.bytes);
    Sample s;
    std::string error;
    EXPECT_FALSE(TwoGBinaryFile::load2Gbinary(s, p, {prompter, fileOps}, &error)) << c.rule;
    EXPECT_EQ(error, c.reason) << c.rule;
  }
  // No case may show a message; the reason reaches the caller only through error.
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TwoGReader, EmptyAndMissingFiles) {
  Sample empty = read("", false);
  EXPECT_EQ(empty.numSteps, 0);
  Sample missing;
  std::string error;
  // A missing file fails with an empty error, and a directory fails with slot 0 as the only slot.
  EXPECT_FALSE(
      TwoGBinaryFile::load2Gbinary(missing, dir / "nothing.DAT", {prompter, fileOps}, &error));
  EXPECT_EQ(error, "");
  EXPECT_FALSE(TwoGBinaryFile::load2Gbinary(missing, dir.path(), {prompter, fileOps}, &error));
  EXPECT_EQ(missing.measure.size(), 1u);
}

// Cuts a real file at every length from `from` to `to`: false while the file ends in its
// header, otherwise one step per entry begun, the last one keeping what it holds.
void expectTruncationsRead(const std::string& full, std::size_t from, std::size_t to,
                           const fs::path& p) {
  // begun counts the entries that start before the cut, so a cut at length len has read exactly
  // that many steps.
  const Walk w = walk(full);
  PrompterFake prompter;
  FileOpsFake fileOps;
  for (std::size_t len = from; len <= to; ++len) {
    SCOPED_TRACE(len);
    writeFile(p, full.substr(0, len));
    Sample s;
    std::string error;
    const bool ok = TwoGBinaryFile::load2Gbinary(s, p, {prompter, fileOps}, &error);
    // A cut that leaves no step is reported, with why.
    EXPECT_EQ(error.empty(), ok) << error;
    const long long begun =
        std::count_if(w.entries.begin(), w.entries.end(), [len](std::size_t e) { return e < len; });
    ASSERT_EQ(ok, begun > 0);
    if (!ok) {
      EXPECT_EQ(s.numSteps, 0);
      continue;
    }
    ASSERT_EQ(s.numSteps, begun + 1);
    ASSERT_EQ(static_cast<long long>(s.measure.size()), begun + 2);
    // A step cut inside its record keeps the fields read; the later ones read as 0.
    const std::size_t rec = w.records[static_cast<std::size_t>(begun - 1)];
    const demagStep& last = *s.measure[static_cast<std::size_t>(begun)];
    // The moment is checked only when its 10 bytes are wholly inside the cut or wholly past it; a
    // cut partway through it is left unchecked.
    if (len >= rec + kRecMoment + 10) {
      EXPECT_EQ(last.moment, num(full, rec + kRecMoment, 10));
    } else if (len <= rec + kRecMoment) {
      EXPECT_EQ(last.moment, 0.0);
    }
    if (len <= rec) {
      EXPECT_EQ(last.id, "");
    }
    if (len >= rec + kRecTime + 18) {
      EXPECT_EQ(last.time.size(), 18u);
    }
  }
}

TEST_F(TwoGReader, EveryTruncationOfARealFileReads) {
  VELLACOR_REQUIRE_TESTDATA();
  const std::string single = readFile(realFile("Kodama/70C.dat"));
  expectTruncationsRead(single, 0, single.size(), dir / "cut.DAT");
  // Around the tenth entry of a longer file, where the stored index grows to three bytes.
  const std::string longer = readFile(realFile("Kodama/165A.dat"));
  const Walk w = walk(longer);
  ASSERT_GE(w.entries.size(), 12u);
  // The cuts run from the start of the ninth entry to the start of the twelfth, across the tenth
  // entry, where the index becomes three bytes long.
  expectTruncationsRead(longer, w.entries[8], w.entries[11], dir / "cut.DAT");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TwoGReader, ByteFlipsAndNoiseNeverBreakTheReader) {
  VELLACOR_REQUIRE_TESTDATA();
  // A fixed seed makes the flipped positions and values the same on every run.
  std::mt19937 rng(20240611);
  const fs::path p = dir / "noisy.DAT";
  for (const fs::path& file : realFiles()) {
    const std::string original = readFile(file);
    std::uniform_int_distribution<std::size_t> at(0, original.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 60; ++round) {
      std::string b = original;
      // Rounds flip from 1 to 12 bytes, cycling, over 60 rounds per file.
      const int flips = 1 + round % 12;
      for (int k = 0; k < flips; ++k) b[at(rng)] = static_cast<char>(byte(rng));
      writeFile(p, b);
      Sample s;
      std::string error;
      const bool ok = TwoGBinaryFile::load2Gbinary(s, p, {prompter, fileOps}, &error);
      EXPECT_EQ(error.empty(), ok) << error;
      // No entry takes fewer than four bytes, so the steps are bounded by the file's length.
      EXPECT_LE(s.numSteps, static_cast<long long>(b.size() / 4 + 2));
      if (ok) {
        // With slot 0 and the origin, a successful read has one slot more than numSteps.
        EXPECT_EQ(static_cast<long long>(s.measure.size()), s.numSteps + 1);
        EXPECT_EQ(s.measure.back()->id, "ORIGIN");
      }
    }
  }
  std::uniform_int_distribution<int> byte(0, 255);
  // The random buffers have sizes around the 142-byte header and larger; only that the call
  // returns is checked.
  for (std::size_t size : {1u, 2u, 3u, 141u, 142u, 143u, 500u, 5000u}) {
    std::string b(size, '\0');
    for (char& c : b) c = static_cast<char>(byte(rng));
    writeFile(p, b);
    Sample s;
    TwoGBinaryFile::load2Gbinary(s, p, {prompter, fileOps});
  }
}

TEST_F(TwoGReader, HugeLengthsAndHostileNumbersAreHarmless) {
  // Counted blocks and a step index that claim more than the file holds.
  std::string b = LittleEndian::wordBytes(0xffff) + "abc";
  Sample s1 = read(b, false);
  EXPECT_EQ(s1.numSteps, 0);

  Header h;
  // A whole header followed by an index that claims 65535 bytes still begins one entry, giving an
  // empty id and numSteps 2.
  std::string one = h.bytes() + LittleEndian::wordBytes(0xffff) + "xyz";
  Sample s2 = read(one);
  EXPECT_EQ(s2.numSteps, 2);
  EXPECT_EQ(s2.measure[1]->id, "");

  // Numbers that overflow or are not numbers.
  Sample s3 = read(
      h.bytes() + entry("1\0"s, {"X", "9e999", "-9e999", "nan", "inf", "1e-999", "0x1F", "9e999"}));
  EXPECT_EQ(s3.measure[1]->geoInc, 0.0);
  EXPECT_EQ(s3.measure[1]->strInc, 0.0);
  EXPECT_FALSE(s3.measure[1]->text.empty());

  // Every byte 0xFF: lengths of 65535 everywhere.
  Sample s4 = read(std::string(400, '\xff'), false);
  EXPECT_EQ(s4.numSteps, 0);
}

}  // namespace
