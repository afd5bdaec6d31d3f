/*
 * Checks the two writers of TwoGBinaryFile, save2G and save2Gnew. Each test places real laboratory
 * files or fixture-built files in a temporary folder, reads them with load2Gbinary, changes the
 * Sample and saves over the same path. It then inspects the raw bytes through the fixture's walk
 * offsets and reads the file back. save2G rebuilds the file from the record, carrying over the
 * bytes the record does not model and writing one entry per step; save2Gnew rewrites only the step
 * count, the orientation and bedding fields and six direction fields per record, keeping the
 * file's length and every other byte. Both keep the earlier file under a "-old" name unless one
 * already exists, leave no "copy" file behind, and on refusal leave the file as it was, reporting
 * through the error string or through one prompter message.
 */
#include "core/NumberText.h"
#include "core/Sample.h"
#include "formats/TwoGBinaryFile.h"
#include "formats/TwoGFixtures.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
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

// Each test gets a fresh temporary folder, a prompter fake that records its messages and a
// file-operations fake whose trash is the folder's Trash subfolder. The error string is shared by
// every save in a test, so each check of it must follow the call that set it.
class TwoGWriter : public ::testing::Test {
 protected:
  TempDir dir;
  PrompterFake prompter;
  FileOpsFake ops{dir / "Trash"};
  std::string error;

  // The default name S1.DAT is the one the not-finite test relies on when it checks that no
  // S1.DAT-old or S1.DATcopy appeared.
  fs::path place(const std::string& bytes, const std::string& name = "S1.DAT") {
    const fs::path p = dir / name;
    writeFile(p, bytes);
    return p;
  }
  // Copies a real file into the temporary folder, so that saves only ever overwrite the copy and
  // never the test data.
  fs::path placeReal(const std::string& relative, const std::string& name) {
    return place(readFile(realFile(relative)), name);
  }
  // A failed load is recorded with EXPECT rather than ASSERT, so the test goes on with a default
  // Sample and prints the reader's reason.
  Sample load(const fs::path& p) {
    Sample s;
    std::string why;
    EXPECT_TRUE(TwoGBinaryFile::load2Gbinary(s, p, {prompter, ops}, &why)) << why;
    return s;
  }
};

// Every field that a save and a read carry, compared between two records.
void expectSameSpecimen(const Sample& a, const Sample& b) {
  EXPECT_EQ(a.fullname, b.fullname);
  EXPECT_EQ(a.comment, b.comment);
  EXPECT_EQ(a.plateStr, b.plateStr);
  EXPECT_EQ(a.plateDip, b.plateDip);
  // The bedding is compared within 1e-9 and not exactly, unlike the neighbouring fields.
  EXPECT_NEAR(a.bedStr, b.bedStr, 1e-9);
  EXPECT_NEAR(a.bedDip, b.bedDip, 1e-9);
  EXPECT_EQ(a.volume, b.volume);
  EXPECT_EQ(a.foldstr, b.foldstr);
  EXPECT_EQ(a.folddip, b.folddip);
  EXPECT_EQ(a.magdec, b.magdec);
  // This is an ASSERT because the loop below indexes both records by a's count and would run past
  // b's steps on a mismatch.
  ASSERT_EQ(a.numSteps, b.numSteps);
  // Slot 0 holds no step (OnlyTheOriginLeavesAHeaderAlone puts a nullptr there), and the loop
  // stops before index numSteps, which is the slot the origin takes in that test.
  for (long long n = 1; n < a.numSteps; ++n) {
    SCOPED_TRACE(n);
    const demagStep& x = *a.measure[static_cast<std::size_t>(n)];
    const demagStep& y = *b.measure[static_cast<std::size_t>(n)];
    EXPECT_EQ(x.id, y.id);
    // Each double field of a step is reached through a pointer to member and compared with
    // EXPECT_DOUBLE_EQ. A new field that the writer carries must be added to this list to be
    // checked.
    for (auto f : {&demagStep::coreDec,     &demagStep::coreInc,     &demagStep::geoDec,
                   &demagStep::geoInc,      &demagStep::strDec,      &demagStep::strInc,
                   &demagStep::moment,      &demagStep::J,           &demagStep::DATmomentX,
                   &demagStep::stdErrX,     &demagStep::DATnx,       &demagStep::DATpercentX,
                   &demagStep::DATmomentY,  &demagStep::stdErrY,     &demagStep::DATny,
                   &demagStep::DATpercentY, &demagStep::DATmomentZ,  &demagStep::stdErrZ,
                   &demagStep::DATnz,       &demagStep::DATpercentZ, &demagStep::signalnoise,
                   &demagStep::signaldrift, &demagStep::signalholder})
      EXPECT_DOUBLE_EQ(x.*f, y.*f);
    EXPECT_EQ(x.time, y.time);
    EXPECT_EQ(x.text, y.text);
  }
}

// ---- save2G ---------------------------------------------------------------------------------

TEST_F(TwoGWriter, EveryRealFileSavesAndReadsBackTheSame) {
  VELLACOR_REQUIRE_TESTDATA();
  for (const fs::path& file : realFiles()) {
    SCOPED_TRACE(file.string());
    const fs::path p = place(readFile(file), file.filename().string());
    const Sample before = load(p);
    // Saves over the copy it was just read from, so the second load reads what save2G wrote, not
    // the laboratory's bytes.
    ASSERT_TRUE(TwoGBinaryFile::save2G(before, p, {prompter, ops}, error)) << error;
    expectSameSpecimen(load(p), before);
  }
  // No real file may make a load or a save raise a prompter message.
  EXPECT_TRUE(prompter.messages.empty());
}

// The laboratory's own software reads the step index as the text it writes ("1\0", "10\0"),
// so a saved file keeps every entry's index length and index bytes as the laboratory wrote them
// (the entries of mn001-1a.dat run past the tenth, where the index grows to three bytes).
TEST_F(TwoGWriter, EveryEntryKeepsTheLaboratorysIndex) {
  VELLACOR_REQUIRE_TESTDATA();
  for (const fs::path& file : realFiles()) {
    SCOPED_TRACE(file.string());
    const std::string original = readFile(file);
    const fs::path p = place(original, file.filename().string());
    ASSERT_TRUE(TwoGBinaryFile::save2G(load(p), p, {prompter, ops}, error)) << error;
    const std::string saved = readFile(p);
    // Each walk entry offset points at the entry's two-byte length word, and the index bytes
    // follow it.
    const Walk before = walk(original);
    const Walk after = walk(saved);
    ASSERT_EQ(after.entries.size(), before.entries.size());
    for (std::size_t k = 0; k < before.entries.size(); ++k) {
      SCOPED_TRACE(k + 1);
      const std::size_t length = wordAt(original, before.entries[k]);
      EXPECT_EQ(wordAt(saved, after.entries[k]), length);
      EXPECT_EQ(saved.substr(after.entries[k] + 2, length),
                original.substr(before.entries[k] + 2, length));
    }
    // With every index kept at its length, the saved file must come out exactly as long as the
    // laboratory's.
    EXPECT_EQ(saved.size(), original.size());
  }
}

TEST_F(TwoGWriter, AChangedSpecimenReadsBackAsChanged) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path p = placeReal("Kodama/165A.dat", "165A.DAT");
  Sample s = load(p);
  s.comment = "re-measured";
  s.plateStr = 30;
  s.plateDip = 60;
  s.bedStr = 315;
  s.bedDip = 20;
  s.volume = 8.5f;
  s.foldstr = 12.5;
  s.folddip = 3;
  s.magdec = -4.5;
  // A step in the middle of the record, so that both earlier and later entries are rewritten
  // around it.
  demagStep& st = *s.measure[3];
  st.id = "AF 55";
  st.coreDec = 123.4;
  st.geoInc = -45.6;
  st.moment = 1.234e-05;
  st.DATmomentY = -9.876e-06;
  st.DATny = 7;
  st.DATpercentY = 12.5;
  st.signaldrift = 33;
  // The time text is 16 characters plus two NULs, which fill the 18 bytes of the record's time
  // field, so it reads back equal.
  st.time = "Jan 2 2024 09:15\0\0"s;
  // expectSameSpecimen also compares the step's text, so the text is rebuilt from the changed
  // fields before the save.
  st.rebuildText();
  // Cut the last two steps: the origin moves down.
  s.measure.erase(s.measure.end() - 3, s.measure.end() - 1);
  s.numSteps -= 2;
  ASSERT_EQ(s.measure.back()->id, "ORIGIN");

  ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
  Sample back = load(p);
  Sample expected = s;
  expected.comment.resize(56, '\0');  // the field is NUL-padded to its width
  expectSameSpecimen(back, expected);
  EXPECT_EQ(back.numSteps, 21);
}

TEST_F(TwoGWriter, BytesTheRecordDoesNotModelAreCarriedOver) {
  VELLACOR_REQUIRE_TESTDATA();
  const std::string old = readFile(realFile("Molina/ton29db.dat"));
  // Make the carried bytes distinctive: blocks, words A and B, field D and the flag.
  std::string b = old;
  const Walk w = walk(b);
  // Byte 2 is the first byte of block 1, which follows the two-byte L1 word. Word A then sits at 2
  // + l1, and word B sits in the two bytes before w.B.
  b[2] = 'Q';
  b.replace(2 + w.l1, 2, "\x34\x12"s);
  b.replace(w.B - 2, 2, "\x78\x56"s);
  b.replace(w.B + kFieldD, 18, "field D \x01\x02\x03 bytes!"s);
  // -3 is neither 0 nor 1, so only a byte-for-byte carry can keep it.
  b.replace(w.B + kOverturned, 4, LittleEndian::longBytes(-3));
  b.replace(w.B + kLongC, 4, LittleEndian::longBytes(99));
  b.replace(w.B + kMassFlag, 4, LittleEndian::longBytes(1));
  // Every record's field E is spoiled, so the check below shows that the writer sets it rather
  // than carrying it over.
  for (std::size_t r : w.records) b.replace(r + kRecFieldE, 3, "QQQ");
  const fs::path p = place(b, "ton29db.dat");
  const Sample s = load(p);
  ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;

  const std::string n = readFile(p);
  const Walk nw = walk(n);
  ASSERT_EQ(nw.B, w.B);
  // 4 + l1 bytes cover the L1 word, block 1 and word A.
  EXPECT_EQ(n.substr(0, 4 + w.l1), b.substr(0, 4 + w.l1));                // L1, block 1, word A
  // The span starts after word A and covers the L2 word, block 2 and word B.
  EXPECT_EQ(n.substr(6 + w.l1, w.l2 + 4), b.substr(6 + w.l1, w.l2 + 4));  // L2, block 2, B
  EXPECT_EQ(n.substr(w.B + kFieldD, 18), b.substr(w.B + kFieldD, 18));
  EXPECT_EQ(longAt(n, w.B + kOverturned), -3);
  // What the writer sets itself.
  EXPECT_EQ(wordAt(n, nw.stepCountAt), 27);
  EXPECT_EQ(n.substr(w.B + kName, 9), "ton29db.D");
  EXPECT_EQ(longAt(n, w.B + kMassFlag), 1);
  // 99 is replaced by 0, so this long is written by the writer rather than carried over.
  EXPECT_EQ(longAt(n, w.B + kLongC), 0);
  ASSERT_EQ(nw.records.size(), 27u);
  for (std::size_t k = 0; k < nw.records.size(); ++k) {
    SCOPED_TRACE(k);
    // The index as the laboratory writes it: decimal text ended by a NUL, after its length.
    const std::size_t e = nw.entries[k];
    // Entry 1 has the two-byte index "1\0", and entry 10 has the three-byte "10\0".
    const std::string index = std::to_string(k + 1) + '\0';
    EXPECT_EQ(wordAt(n, e), index.size());
    EXPECT_EQ(n.substr(e + 2, index.size()), index);
    EXPECT_EQ(n.substr(e, 2 + index.size()), b.substr(w.entries[k], 2 + index.size()));
    // An entry is 2 + index + 2 + 205 bytes: 211 for indices "1\0" to "9\0" and 212 from entry 10
    // on. The expected size therefore adds 18 for entries 10 to 27.
    EXPECT_EQ(wordAt(n, e + 2 + index.size()), 205);
    // Field E is set by the writer, while the time field below is carried over byte for byte.
    EXPECT_EQ(n.substr(nw.records[k] + kRecFieldE, 3), "+z\0"s);
    EXPECT_EQ(n.substr(nw.records[k] + kRecTime, 18), b.substr(w.records[k] + kRecTime, 18));
  }
  // Entries 10 on carry a three-byte index, as in the laboratory's file.
  EXPECT_EQ(n.size(), w.B + kFixedHeader + 27 * 211 + 18);
  // The carried-over file and the saved one have the same length.
  EXPECT_EQ(n.size(), b.size());
  // The laboratory's version is kept.
  EXPECT_EQ(readFile(dir / "ton29db.dat-old"), b);
  // The working copy made during the save is gone afterwards.
  EXPECT_FALSE(fs::exists(dir / "ton29db.datcopy"));
  // The overturned flag is honoured when the bedding goes back.
  Sample again = load(p);
  EXPECT_EQ(again.bedStr, s.bedStr);
  EXPECT_EQ(again.bedDip, s.bedDip);
}

TEST_F(TwoGWriter, CuttingStepsShortensTheFile) {
  // The fixture's steps are told apart by coreDec: the checks at the end show steps 4 and 5
  // landing in slots 2 and 3 with those values.
  const fs::path p = place(smallFile(5));
  Sample s = load(p);
  s.measure.erase(s.measure.begin() + 2, s.measure.begin() + 4);  // steps 2 and 3
  // The written step count is numSteps minus one, so 4 gives the 3 checked below.
  s.numSteps = 4;
  ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
  const std::string n = readFile(p);
  const Walk w = walk(n);
  EXPECT_EQ(wordAt(n, w.stepCountAt), 3);
  ASSERT_EQ(w.entries.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_EQ(n.substr(w.entries[k], 4), "\x02\x00"s + std::to_string(k + 1) + '\0');
  // Three entries of 211 bytes each, since every index is two bytes long.
  EXPECT_EQ(n.size(), w.B + kFixedHeader + 3 * 211);
  Sample back = load(p);
  EXPECT_EQ(back.measure[2]->coreDec, 4);
  EXPECT_EQ(back.measure[3]->coreDec, 5);
}

TEST_F(TwoGWriter, OnlyTheOriginLeavesAHeaderAlone) {
  const fs::path p = place(smallFile(2));
  Sample s = load(p);
  auto origin = s.measure.back();
  // Slot 0 stays empty, and the origin is the only step.
  s.measure = {nullptr, origin};
  s.numSteps = 1;
  ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
  const std::string n = readFile(p);
  EXPECT_EQ(n.size(), walk(n).B + kFixedHeader);
  // The step count is 0 because numSteps is 1.
  EXPECT_EQ(wordAt(n, walk(n).stepCountAt), 0);
  Sample back;
  // The reader refuses a file that holds no step entries, although the writer produces one.
  EXPECT_FALSE(TwoGBinaryFile::load2Gbinary(back, p, {prompter, ops}));
}

// One header case: the change applied to a loaded sample, and the text expected at offset bytes
// past walk's B, over width bytes.
struct HeaderTextCase {
  const char* what;
  std::function<void(Sample&)> change;
  std::size_t offset, width;
  std::string text;
};

TEST_F(TwoGWriter, HeaderFieldTexts) {
  // Worked values. Plate strike 30 gives "300" and 120 gives "30", which is strike + 270 modulo
  // 360. Dip 60 gives "30", which is 90 − dip. 25 / 2.45 = 10.204... is cut to five bytes as
  // "10.20", and -12.35 is cut to "-12.3" rather than rounded. 1.5e-05 keeps its exponent as
  // "1e-5".
  const HeaderTextCase cases[] = {
      {"plate strike 30", [](Sample& s) { s.plateStr = 30; }, kAzimuth, 5, "300\0\0"s},
      {"plate strike 120", [](Sample& s) { s.plateStr = 120; }, kAzimuth, 5, "30\0\0\0"s},
      {"plate dip 60", [](Sample& s) { s.plateDip = 60; }, kCoreDip, 4, "30\0\0"s},
      {"volume 10", [](Sample& s) { s.volume = 10; }, kVolume, 5, "10\0\0\0"s},
      {"volume cut", [](Sample& s) { s.volume = 25 / 2.45f; }, kVolume, 5, "10.20"s},
      {"tiny volume keeps its magnitude", [](Sample& s) { s.volume = 1.5e-05f; }, kVolume, 5,
       "1e-5\0"s},
      {"six-character name", [](Sample& s) { s.fullname = "ABCDEF"; }, kName, 9, "ABCDEF.DA"s},
      {"long name", [](Sample& s) { s.fullname = "ABCDEFGHIJ"; }, kName, 9, "ABCDEFGHI"s},
      {"declination cut", [](Sample& s) { s.magdec = -12.35; }, kDeclination, 5, "-12.3"s},
      {"fold", [](Sample& s) { s.foldstr = 235.5; }, kFoldStrike, 5, "235.5"s},
      {"comment", [](Sample& s) { s.comment = "hello"; }, kComment, 56,
       "hello" + std::string(51, '\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh file, so the bytes checked reflect only its own change.
    const fs::path p = place(smallFile(1), "H.DAT");
    Sample s = load(p);
    c.change(s);
    ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
    const std::string n = readFile(p);
    EXPECT_EQ(n.substr(walk(n).B + c.offset, c.width), c.text);
  }
}

// Decimal orientation and volume of an unchanged specimen are written back with the texts they
// were read from. The plate fields and the volume are single precision and the file's fields
// are cut, not rounded: the float's noise (41.3 held as 41.29999...) or the last bit of a
// subtraction (90 - 89.7) must not cost the last digit.
TEST_F(TwoGWriter, DecimalOrientationAndVolumeSurviveAnUnchangedSave) {
  struct Case {
    std::string azimuth, coreDip, volume, dipDirection, bedDip;
    std::int32_t overturned;
  };
  // The cases mix both overturned flags and decimals that a float cannot hold exactly, such as
  // 41.3 and 0.3.
  const Case cases[] = {
      {"10.7", "41.3", "10.7", "45.3", "20.3", 0}, {"5.3", "0.3", "8.3", "90.1", "0.3", 1},
      {"350.7", "89.9", "0.7", "0.7", "89.9", 1},  {"100.1", "12.7", "1.1", "270.3", "45.1", 0},
      {"0.1", "45.1", "99.9", "359.9", "0.1", 0},  {"271.3", "30.3", "12.3", "180.7", "10.7", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.azimuth + " " + c.coreDip + " " + c.volume + " " + c.dipDirection + " " +
                 c.bedDip + " flag " + std::to_string(c.overturned));
    Header h;
    h.azimuth = c.azimuth;
    h.coreDip = c.coreDip;
    h.volume = c.volume;
    h.dipDirection = c.dipDirection;
    h.bedDip = c.bedDip;
    h.overturned = c.overturned;
    // The same header goes through each writer, and both must return the texts unchanged.
    for (bool orientationOnly : {false, true}) {
      SCOPED_TRACE(orientationOnly ? "save2Gnew" : "save2G");
      const fs::path p = place(smallFile(2, h), "P.DAT");
      // Removes the -old left by the previous round, so each round saves into a folder holding
      // only the placed file.
      fs::remove(dir / "P.DAT-old");
      const Sample s = load(p);
      ASSERT_TRUE(orientationOnly ? TwoGBinaryFile::save2Gnew(s, p, {prompter, ops}, error)
                                  : TwoGBinaryFile::save2G(s, p, {prompter, ops}, error))
          << error;
      const std::string n = readFile(p);
      const std::size_t B = walk(n).B;
      EXPECT_EQ(n.substr(B + kAzimuth, 5), nulField(c.azimuth, 5));
      EXPECT_EQ(n.substr(B + kCoreDip, 4), nulField(c.coreDip, 4));
      EXPECT_EQ(n.substr(B + kVolume, 5), nulField(c.volume, 5));
      EXPECT_EQ(n.substr(B + kDipDirection, 5), nulField(c.dipDirection, 5));
      EXPECT_EQ(n.substr(B + kBedDip, 4), nulField(c.bedDip, 4));
      // The values read back equal the ones read before the save, so no digit was lost in either
      // direction.
      const Sample back = load(p);
      EXPECT_EQ(back.plateStr, s.plateStr);
      EXPECT_EQ(back.plateDip, s.plateDip);
      EXPECT_EQ(back.volume, s.volume);
      EXPECT_EQ(back.bedStr, s.bedStr);
      EXPECT_EQ(back.bedDip, s.bedDip);
    }
  }
}

// A value from 1e-4 to about 1e-3 has a plain text ("0.0001") that a field of four or five
// bytes would cut to "0.000", which reads as 0: it must keep its magnitude, and a saved file
// saved again must come out the same.
TEST_F(TwoGWriter, SmallValuesKeepTheirMagnitudeThroughRepeatedSaves) {
  Header h;
  h.foldStrike = "1e-04";  // 9.8e-05 once saved
  h.foldDip = "5e-4";
  h.declination = "0.001";
  const fs::path p = place(smallFile(1, h));
  const Sample read = load(p);
  // Checks that the reader turns "1e-04" into exactly the double 0.0001 before anything is saved.
  ASSERT_EQ(read.foldstr, 0.0001);
  ASSERT_TRUE(TwoGBinaryFile::save2G(read, p, {prompter, ops}, error)) << error;
  const std::string once = readFile(p);
  const Sample back = load(p);
  EXPECT_EQ(back.foldstr, 0.0001);
  EXPECT_EQ(back.folddip, 0.0005);
  EXPECT_EQ(back.magdec, 0.001);
  ASSERT_TRUE(TwoGBinaryFile::save2G(back, p, {prompter, ops}, error)) << error;
  // A second save of the reread record is byte-identical to the first, so the written texts are
  // stable over repeated saves.
  EXPECT_EQ(readFile(p), once);
}

// A field that overflows ("1e999") reads as infinity, which no text of the file can hold
// ("INF" reads back as 0): the save is refused, naming the value, and nothing is written.
TEST_F(TwoGWriter, AValueThatIsNotFiniteIsNeverWritten) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* named;
    bool orientationOnly;  // save2Gnew writes only the orientation and the directions
    std::function<void(Sample&)> spoil;
  } cases[] = {
      {"the volume is infinite", false, [&](Sample& s) { s.volume = static_cast<float>(inf); }},
      {"the core-plate strike is not a number", true,
       [&](Sample& s) { s.plateStr = static_cast<float>(nan); }},
      {"the core-plate dip is infinite", true,
       [&](Sample& s) { s.plateDip = static_cast<float>(-inf); }},
      {"the bedding strike is infinite", true, [&](Sample& s) { s.bedStr = inf; }},
      {"the bedding dip is not a number", true, [&](Sample& s) { s.bedDip = nan; }},
      {"the fold dip is infinite", false, [&](Sample& s) { s.folddip = inf; }},
      {"the declination is not a number", false, [&](Sample& s) { s.magdec = nan; }},
      {"the core declination is infinite at step AF 20", true,
       [&](Sample& s) { s.measure[2]->coreDec = inf; }},
      {"the tilt-corrected inclination is not a number at step NRM", true,
       [&](Sample& s) { s.measure[1]->strInc = nan; }},
      {"the moment is infinite at step NRM", false, [&](Sample& s) { s.measure[1]->moment = inf; }},
      {"the J is not a number at step NRM", false, [&](Sample& s) { s.measure[1]->J = nan; }},
      {"the Y standard error is infinite at step AF 20", false,
       [&](Sample& s) { s.measure[2]->stdErrY = inf; }},
      {"the Z percent is infinite at step NRM", false,
       [&](Sample& s) { s.measure[1]->DATpercentZ = -inf; }},
      {"the holder is not a number at step NRM", false,
       [&](Sample& s) { s.measure[1]->signalholder = nan; }},
  };
  for (const auto& c : cases) {
    for (bool orientationOnly : {false, true}) {
      // Cases marked orientationOnly run through both writers, and the rest through save2G only,
      // since save2Gnew does not write their fields.
      if (orientationOnly && !c.orientationOnly) continue;
      SCOPED_TRACE(std::string(c.named) + (orientationOnly ? " (save2Gnew)" : " (save2G)"));
      // Each run gets a fresh copy of the bytes, so a refusal can be checked against exactly what
      // was placed.
      const std::string bytes = smallFile(2);
      const fs::path p = place(bytes);
      Sample s = load(p);
      c.spoil(s);
      EXPECT_FALSE(orientationOnly ? TwoGBinaryFile::save2Gnew(s, p, {prompter, ops}, error)
                                   : TwoGBinaryFile::save2G(s, p, {prompter, ops}, error));
      // The message must contain the case's phrase, including the step id for step fields: in the
      // two-step fixture, slot 1 is NRM and slot 2 is AF 20.
      EXPECT_NE(error.find(c.named), std::string::npos) << error;
      EXPECT_EQ(readFile(p), bytes);
      // No -old or working copy may be made for a refused save.
      EXPECT_FALSE(fs::exists(dir / "S1.DAT-old"));
      EXPECT_FALSE(fs::exists(dir / "S1.DATcopy"));
    }
  }

  // As read from a file whose fold strike overflows.
  Header h;
  // "1e999" overflows a double, so the reader yields infinity for the fold strike.
  h.foldStrike = "1e999";
  const std::string bytes = smallFile(1, h);
  const fs::path p = place(bytes);
  const Sample s = load(p);
  ASSERT_TRUE(std::isinf(s.foldstr));
  EXPECT_FALSE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error));
  EXPECT_NE(error.find("the fold strike is infinite"), std::string::npos) << error;
  EXPECT_EQ(readFile(p), bytes);
}

TEST_F(TwoGWriter, APathThatIsNoFileSaysWhy) {
  const fs::path folder = dir / "F.DAT";
  fs::create_directories(folder);
  const fs::path p = place(smallFile(1));
  const Sample s = load(p);
  struct Case {
    fs::path path;
    const char* names;
    const char* says;
  } cases[] = {{folder, "F.DAT\"", "is a folder"},
               {dir / "gone" / "S1.DAT", "gone\"", "does not exist"}};
  for (const auto& c : cases) {
    for (bool orientationOnly : {false, true}) {
      SCOPED_TRACE(c.path.string() + (orientationOnly ? " (save2Gnew)" : " (save2G)"));
      EXPECT_FALSE(orientationOnly ? TwoGBinaryFile::save2Gnew(s, c.path, {prompter, ops}, error)
                                   : TwoGBinaryFile::save2G(s, c.path, {prompter, ops}, error));
      EXPECT_NE(error.find(c.says), std::string::npos) << error;
      EXPECT_NE(error.find(c.names), std::string::npos) << error;
    }
  }
  // Neither writer may create anything inside the folder or make the missing parent, and both
  // report through the error string, never the prompter.
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_FALSE(fs::exists(dir / "gone"));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TwoGWriter, AMassBecomesAVolume) {
  Header h;
  h.volume = "24.5";
  // Flag 0 marks 24.5 as a mass. The expected volume text "10" equals 24.5 / 2.45, the same
  // divisor as the volume-cut case.
  h.massFlag = 0;
  const fs::path p = place(smallFile(1, h));
  Sample s = load(p);
  ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
  const std::string n = readFile(p);
  EXPECT_EQ(longAt(n, walk(n).B + kMassFlag), 1);
  EXPECT_EQ(n.substr(walk(n).B + kVolume, 5), "10\0\0\0"s);
}

// A bedding case: the file's overturned flag, the strike and dip set on the sample, and the
// dip-direction and dip texts expected in the header.
struct BeddingCase {
  std::int32_t flag;
  double bedStr, bedDip;
  std::string dipDirection, dip;
};

TEST_F(TwoGWriter, BeddingGoesBackThroughTheFilesFlag) {
  // With flag 0 the dip direction is strike + 90, so 315 gives 45 and 270 gives "360" rather than
  // 0. With flag 1 it is strike + 270 and the dip is 180 − dip, so 135 and 160 give 45 and 20, and
  // 210 and 120 give 120 and 60.
  const BeddingCase cases[] = {
      {0, 315, 20, "45\0\0\0"s, "20\0\0"s}, {1, 135, 160, "45\0\0\0"s, "20\0\0"s},
      {1, 210, 120, "120\0\0"s, "60\0\0"s}, {0, 30, 60, "120\0\0"s, "60\0\0"s},
      {0, 0, 10, "90\0\0\0"s, "10\0\0"s},   {0, 270, 10, "360\0\0"s, "10\0\0"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bedStr) + " flag " + std::to_string(c.flag));
    Header h;
    h.overturned = c.flag;
    const fs::path p = place(smallFile(1, h), "B.DAT");
    Sample s = load(p);
    s.bedStr = c.bedStr;
    s.bedDip = c.bedDip;
    ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
    const std::string n = readFile(p);
    const std::size_t B = walk(n).B;
    EXPECT_EQ(n.substr(B + kDipDirection, 5), c.dipDirection);
    EXPECT_EQ(n.substr(B + kBedDip, 4), c.dip);
    // The flag is kept as the file had it, and the written texts follow from it.
    EXPECT_EQ(longAt(n, B + kOverturned), c.flag);
    Sample back = load(p);
    EXPECT_DOUBLE_EQ(back.bedStr, c.bedStr);
    EXPECT_DOUBLE_EQ(back.bedDip, c.bedDip);
  }
}

TEST_F(TwoGWriter, StepRecordTexts) {
  const fs::path p = place(smallFile(1));
  Sample s = load(p);
  // Slot 1 is the only step of the one-step fixture, so its record is records[0].
  demagStep& st = *s.measure[1];
  st.id = "AF 100 mT";
  st.coreDec = 245;
  st.coreInc = -12.46;
  st.geoDec = -0.04;
  st.moment = 1.2346e-05;
  st.J = -410;
  st.DATmomentX = 1.5e-300;
  st.stdErrX = -1.2346e-100;
  st.DATnx = 4;
  st.DATpercentX = 3.6;
  st.signalnoise = 1.5e-05;
  st.time = "T";
  ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
  const std::string n = readFile(p);
  const std::size_t r = walk(n).records[0];
  // The id is cut to its eight bytes.
  EXPECT_EQ(n.substr(r + kRecId, 8), "AF 100 m");
  // Declination 245 is written with one decimal as "245.0". Inclination -12.46 is rounded to
  // "-12.5", and -0.04 keeps its sign with no leading zero as "-.0".
  EXPECT_EQ(n.substr(r + kRecCoreDec, 6), "245.0\0"s);
  EXPECT_EQ(n.substr(r + kRecCoreInc, 6), "-12.5\0"s);
  EXPECT_EQ(n.substr(r + kRecGeoDec, 6), "-.0\0\0\0"s);
  // The moment keeps four significant digits, "1.235e-5", and J -410 becomes "-4.1e+2".
  EXPECT_EQ(n.substr(r + kRecMoment, 10), "1.235e-5\0\0"s);
  EXPECT_EQ(n.substr(r + kRecJ, 10), "-4.1e+2\0\0\0"s);
  EXPECT_EQ(n.substr(r + kRecNx, 3), "4\0\0"s);
  EXPECT_EQ(n.substr(r + kRecPercentX, 8), "3.6\0\0\0\0\0"s);
  // The eight-byte noise field holds "1.5e-05" with a two-digit exponent.
  EXPECT_EQ(n.substr(r + kRecNoise, 8), "1.5e-05\0"s);
  EXPECT_EQ(n.substr(r + kRecFieldE, 3), "+z\0"s);
  EXPECT_EQ(n.substr(r + kRecTime, 18), "T" + std::string(17, '\0'));
  Sample back = load(p);
  // An exponent too long for its field keeps its magnitude.
  EXPECT_DOUBLE_EQ(back.measure[1]->DATmomentX, 1.5e-300);
  // -1.2346e-100 fills all ten bytes as "-1.23e-100".
  EXPECT_EQ(n.substr(r + kRecStdErrX, 10), "-1.23e-100"s);
  // The moment reads back as the four written digits, 1.235e-05, not the 1.2346e-05 that was set.
  EXPECT_DOUBLE_EQ(back.measure[1]->moment, 1.235e-05);
}

TEST_F(TwoGWriter, APastedStepWithoutInstrumentFieldsTakesItsFullEntry) {
  const fs::path p = place(smallFile(1));
  Sample s = load(p);
  // A step with only an id and a geographic declination, and every instrument field left at its
  // default.
  auto pasted = std::make_shared<demagStep>();
  pasted->id = "AF 80";
  pasted->geoDec = 10;
  pasted->rebuildText();
  // Inserted before the last slot, so the origin stays last.
  s.measure.insert(s.measure.end() - 1, pasted);
  ++s.numSteps;
  ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
  const std::string n = readFile(p);
  const Walk w = walk(n);
  ASSERT_EQ(w.records.size(), 2u);
  // The pasted step's entry runs to the end of the file and still takes the full 211 bytes.
  EXPECT_EQ(n.size(), w.entries[1] + 211);
  // Its time field is all NULs, since the step has no time text.
  EXPECT_EQ(n.substr(w.records[1] + kRecTime, 18), std::string(18, '\0'));
  Sample back = load(p);
  EXPECT_EQ(back.measure[2]->id, "AF 80");
  EXPECT_EQ(back.measure[2]->DATnx, 0);
  EXPECT_EQ(back.measure[2]->signalholder, 0);
  EXPECT_EQ(back.measure[2]->geoDec, 10);
}

TEST_F(TwoGWriter, PreviousVersionsAndWorkingCopies) {
  const std::string v0 = smallFile(2);
  const fs::path p = place(v0, "Copy1.DAT");
  // A stale working copy is already present before the first save.
  writeFile(dir / "Copy1.DATcopy", "stale");
  Sample s = load(p);
  s.comment = "first";
  ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
  EXPECT_EQ(readFile(dir / "Copy1.DAT-old"), v0);
  // The save moves the stale copy into the fake's trash rather than overwriting it.
  EXPECT_EQ(readFile(dir / "Trash" / "Copy1.DATcopy"), "stale");
  EXPECT_FALSE(fs::exists(dir / "Copy1.DATcopy"));
  const std::string v1 = readFile(p);
  s.comment = "second";
  ASSERT_TRUE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error)) << error;
  EXPECT_EQ(readFile(dir / "Copy1.DAT-old"), v0);  // kept from before the first save
  EXPECT_NE(readFile(p), v1);
  EXPECT_EQ(load(p).comment.substr(0, 6), "second");
}

TEST_F(TwoGWriter, AFileShorterThanItsHeaderIsLeftAsItWas) {
  VELLACOR_REQUIRE_TESTDATA();
  // Only the first 100 bytes of the real file are placed, which is shorter than its header.
  const std::string cut = readFile(realFile("Kodama/165A.dat")).substr(0, 100);
  const fs::path p = place(cut, "165A.DAT");
  Sample s;
  s.fullname = "165A";
  s.numSteps = 0;
  EXPECT_FALSE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error));
  EXPECT_EQ(error, "");  // the message was the report
  // Counted blocks of 3 and 2 bytes: the comment ends at 111, the file at 100.
  EXPECT_EQ(prompter.messages, std::vector<std::string>{"MISMATCH in at 100 and out at 111"});
  EXPECT_EQ(readFile(p), cut);
  EXPECT_FALSE(fs::exists(dir / "165A.DATcopy"));
  EXPECT_FALSE(fs::exists(dir / "165A.DAT-old"));
  // The fake records no copy or move, so the save stopped before touching the file system.
  EXPECT_TRUE(ops.calls.empty());
}

TEST_F(TwoGWriter, MismatchAtEveryShortHeaderLength) {
  const std::string full = smallFile(1);
  // headerEnd is where the first step entry would begin.
  const std::size_t headerEnd = walk(full).B + kFixedHeader;
  for (std::size_t len = 0; len < headerEnd; ++len) {
    SCOPED_TRACE(len);
    prompter.messages.clear();
    const fs::path p = place(full.substr(0, len), "M.DAT");
    Sample s;
    // numSteps 1 means the record holds only the origin, so only the header is at stake.
    s.numSteps = 1;
    EXPECT_FALSE(TwoGBinaryFile::save2G(s, p, {prompter, ops}, error));
    ASSERT_EQ(prompter.messages.size(), 1u);
    // rfind at position 0 checks the message's prefix, including the length at which the input
    // ended. The "out at" figure is not pinned.
    EXPECT_EQ(
        prompter.messages[0].rfind("MISMATCH in at " + std::to_string(len) + " and out at ", 0), 0u)
        << prompter.messages[0];
    EXPECT_EQ(readFile(p), full.substr(0, len));
  }
  EXPECT_FALSE(fs::exists(dir / "M.DATcopy"));
  EXPECT_FALSE(fs::exists(dir / "M.DAT-old"));
}

TEST_F(TwoGWriter, FailuresOfTheFileSystemAreReported) {
  Sample s;
  // A missing source file fails with an error, and save2G must not create it.
  EXPECT_FALSE(TwoGBinaryFile::save2G(s, dir / "absent.DAT", {prompter, ops}, error));
  EXPECT_NE(error, "");
  EXPECT_FALSE(fs::exists(dir / "absent.DAT"));

  const fs::path p = place(smallFile(1));
  Sample t = load(p);
  // The fake fails every copy and reports disk full. The original stays intact and no prompter
  // message is raised.
  ops.failing.insert("copy");
  EXPECT_FALSE(TwoGBinaryFile::save2G(t, p, {prompter, ops}, error));
  EXPECT_NE(error.find("disk full"), std::string::npos);
  EXPECT_EQ(readFile(p), smallFile(1));
  EXPECT_TRUE(prompter.messages.empty());
}

// ---- save2Gnew ------------------------------------------------------------------------------

// Offsets and widths of every field that save2Gnew writes.
std::vector<std::pair<std::size_t, std::size_t>> rewrittenFields(const std::string& b) {
  const Walk w = walk(b);
  // The step count word, the four orientation and bedding texts of the header and, below, the
  // direction texts of every record.
  std::vector<std::pair<std::size_t, std::size_t>> f = {{w.stepCountAt, 2},
                                                        {w.B + kAzimuth, 5},
                                                        {w.B + kCoreDip, 4},
                                                        {w.B + kDipDirection, 5},
                                                        {w.B + kBedDip, 4}};
  // Six consecutive six-byte texts per record, starting at kRecCoreDec.
  for (std::size_t r : w.records)
    for (std::size_t k = 0; k < 6; ++k) f.push_back({r + kRecCoreDec + 6 * k, 6});
  return f;
}

std::string withoutRewrittenFields(std::string b) {
  // Masks each rewritten field with '#', so that two files compare equal exactly when they differ
  // only inside those fields.
  for (auto [at, width] : rewrittenFields(b)) b.replace(at, width, std::string(width, '#'));
  return b;
}

TEST_F(TwoGWriter, NewOrientationRewritesOnlyItsFields) {
  VELLACOR_REQUIRE_TESTDATA();
  for (const fs::path& file : realFiles()) {
    SCOPED_TRACE(file.string());
    const std::string old = readFile(file);
    const fs::path p = place(old, file.filename().string());
    Sample revised = load(p);
    // Changes fields that save2Gnew writes (plate, directions) alongside ones it must leave alone
    // (comment, volume, declination, moment).
    revised.plateStr = 30;
    revised.plateDip = 60;
    revised.comment = "not written";
    revised.volume = 99;
    revised.magdec = 45;
    for (long long n = 1; n < revised.numSteps; ++n) {
      demagStep& st = *revised.measure[static_cast<std::size_t>(n)];
      st.geoDec = 100 + static_cast<double>(n);
      st.strInc = -12.345;
      st.moment = 1;
    }
    Sample empty;
    ASSERT_TRUE(TwoGBinaryFile::save2Gnew(revised, p, {prompter, ops}, error)) << error;
    const std::string n = readFile(p);
    // An in-place rewrite keeps the file's length.
    ASSERT_EQ(n.size(), old.size());
    EXPECT_EQ(withoutRewrittenFields(n), withoutRewrittenFields(old));
    const Walk w = walk(n);
    EXPECT_EQ(n.substr(w.B + kAzimuth, 5), "300\0\0"s);
    EXPECT_EQ(n.substr(w.B + kCoreDip, 4), "30\0\0"s);
    // -12.345 is cut to six bytes, "-12.34", and step 1's geographic declination 101 is written as
    // "101".
    EXPECT_EQ(n.substr(w.records[0] + kRecStrInc, 6), "-12.34"s);
    EXPECT_EQ(n.substr(w.records[0] + kRecGeoDec, 6), "101\0\0\0"s);
    // The file as it was before the save is kept under the "-old" name.
    EXPECT_EQ(readFile(fs::path(p.string() + "-old")), old);

    Sample back = load(p);
    EXPECT_EQ(back.plateStr, 30.0f);
    EXPECT_EQ(back.plateDip, 60.0f);
    // The comment and declination read back equal those of the file kept under -old, so neither
    // was written.
    EXPECT_EQ(back.comment, load(fs::path(p.string() + "-old")).comment);
    EXPECT_EQ(back.magdec, load(fs::path(p.string() + "-old")).magdec);
    const std::size_t last = static_cast<std::size_t>(back.numSteps - 1);
    EXPECT_DOUBLE_EQ(back.measure[last]->geoDec, 100 + static_cast<double>(last));
    EXPECT_DOUBLE_EQ(back.measure[last]->strInc, -12.34);
    // The moment set to 1 was not written.
    EXPECT_NE(back.measure[last]->moment, 1.0);
  }
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TwoGWriter, NewOrientationDirectionTexts) {
  struct Case {
    double value;
    std::string text;
  };
  // Six bytes: -12.345 and 123.456 are cut, not rounded. 1.5e-05 fits as "1.5e-5", while -1.5e-05
  // would need seven bytes and becomes "-2e-5".
  const Case cases[] = {
      {-12.345, "-12.34"}, {7, "7\0\0\0\0\0"s},    {123.456, "123.45"}, {245, "245\0\0\0"s},
      {1.5e-05, "1.5e-5"}, {-1.5e-05, "-2e-5\0"s}, {0, "0\0\0\0\0\0"s}, {0.5, "0.5\0\0\0"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const fs::path p = place(smallFile(1), "D.DAT");
    Sample revised = load(p);
    revised.measure[1]->coreInc = c.value;
    ASSERT_TRUE(TwoGBinaryFile::save2Gnew(revised, p, {prompter, ops}, error)) << error;
    const std::string n = readFile(p);
    EXPECT_EQ(n.substr(walk(n).records[0] + kRecCoreInc, 6), c.text);
    // The value read back is the written one, never one of another magnitude.
    const double back = load(p).measure[1]->coreInc;
    // Zero has no ratio, so its only check is the written text.
    if (c.value != 0) {
      // The 0.34 margin admits -2e-5 / -1.5e-5 = 1.333..., but not a text that lost its exponent.
      EXPECT_NEAR(back / c.value, 1.0, 0.34);
    }
  }
}

TEST_F(TwoGWriter, NewOrientationBeddingKeepsTheFlag) {
  const BeddingCase cases[] = {
      {1, 135, 160, "45\0\0\0"s, "20\0\0"s},
      {0, 315, 20, "45\0\0\0"s, "20\0\0"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    Header h;
    h.overturned = c.flag;
    const fs::path p = place(smallFile(2, h), "O.DAT");
    Sample revised = load(p);
    revised.bedStr = c.bedStr;
    revised.bedDip = c.bedDip;
    ASSERT_TRUE(TwoGBinaryFile::save2Gnew(revised, p, {prompter, ops}, error)) << error;
    const std::string n = readFile(p);
    const std::size_t B = walk(n).B;
    EXPECT_EQ(n.substr(B + kDipDirection, 5), c.dipDirection);
    EXPECT_EQ(n.substr(B + kBedDip, 4), c.dip);
    // save2Gnew keeps the file's flag and writes the bedding through it, as save2G does.
    EXPECT_EQ(longAt(n, B + kOverturned), c.flag);
    Sample back = load(p);
    EXPECT_DOUBLE_EQ(back.bedStr, c.bedStr);
    EXPECT_DOUBLE_EQ(back.bedDip, c.bedDip);
  }
}

TEST_F(TwoGWriter, NewOrientationIsTheSameFromAnyRecord) {
  const fs::path a = place(smallFile(3), "A.DAT");
  const fs::path b = place(smallFile(3), "B.DAT");
  Sample revised = load(a);
  revised.plateStr = 200;
  revised.measure[2]->coreDec = 77.7;
  ASSERT_TRUE(TwoGBinaryFile::save2Gnew(revised, a, {prompter, ops}, error)) << error;
  Sample other = load(b);
  other.plateStr = 1;
  // The same revised record is saved into two identical files, and their resulting bytes must be
  // equal.
  ASSERT_TRUE(TwoGBinaryFile::save2Gnew(revised, b, {prompter, ops}, error)) << error;
  EXPECT_EQ(readFile(a), readFile(b));
}

TEST_F(TwoGWriter, NewOrientationKeepsAnEarlierOldFileAndItsName) {
  const fs::path p = place(smallFile(1), "Copy1.DAT");
  writeFile(dir / "Copy1.DAT-old", "older");
  Sample revised = load(p);
  revised.plateDip = 10;
  ASSERT_TRUE(TwoGBinaryFile::save2Gnew(revised, p, {prompter, ops}, error)) << error;
  // An existing -old file is left as it was, not replaced by the file being saved.
  EXPECT_EQ(readFile(dir / "Copy1.DAT-old"), "older");
  EXPECT_EQ(load(p).plateDip, 10.0f);
  EXPECT_FALSE(fs::exists(dir / "Copy1.DATcopy"));
}

TEST_F(TwoGWriter, NewOrientationRefusesStepsThatDoNotPair) {
  const std::string old = smallFile(3);
  const fs::path p = place(old, "R.DAT");
  Sample revised = load(p);
  // Removing slot 3 leaves numSteps 3, so the record has 2 steps against the file's 3.
  revised.measure.erase(revised.measure.begin() + 3);  // one step fewer than the file holds
  revised.numSteps = 3;
  EXPECT_FALSE(TwoGBinaryFile::save2Gnew(revised, p, {prompter, ops}, error));
  // The refusal is reported through the prompter, and the error string stays empty.
  EXPECT_EQ(error, "");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0],
            "The orientation of R.DAT was not saved: the file holds 3 steps and the specimen 2.");

  // A record that claims more steps than it holds.
  Sample hollow = load(p);
  // Only slot 0 and the first step remain, while numSteps stays 4.
  hollow.measure.resize(2);
  EXPECT_FALSE(TwoGBinaryFile::save2Gnew(hollow, p, {prompter, ops}, error));

  EXPECT_EQ(readFile(p), old);
  EXPECT_FALSE(fs::exists(dir / "R.DATcopy"));
  EXPECT_FALSE(fs::exists(dir / "R.DAT-old"));
  // Neither refusal wrote the file or asked the fake for any file operation.
  EXPECT_TRUE(ops.calls.empty());
}

TEST_F(TwoGWriter, NewOrientationRefusesAShortFile) {
  const std::string full = smallFile(2);
  const Walk w = walk(full);
  Sample revised = load(place(full, "T.DAT"));
  // Cuts at 0 and one byte short of the header end report the header. Cuts one byte into the
  // second entry and one byte short of the full file report a step entry.
  const std::pair<std::size_t, const char*> cuts[] = {
      {0, "the file ends inside its header."},
      {w.B + kFixedHeader - 1, "the file ends inside its header."},
      {w.entries[1] + 1, "the file ends inside a step entry."},
      {full.size() - 1, "the file ends inside a step entry."},
  };
  for (const auto& [len, why] : cuts) {
    SCOPED_TRACE(len);
    prompter.messages.clear();
    const fs::path p = place(full.substr(0, len), "T.DAT");
    EXPECT_FALSE(TwoGBinaryFile::save2Gnew(revised, p, {prompter, ops}, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(
        prompter.messages,
        std::vector<std::string>{"The orientation of T.DAT was not saved: " + std::string(why)});
    EXPECT_EQ(readFile(p), full.substr(0, len));
  }
  // A missing file is reported through the error string, not the prompter.
  EXPECT_FALSE(TwoGBinaryFile::save2Gnew(revised, dir / "absent.DAT", {prompter, ops}, error));
  EXPECT_NE(error, "");
}

TEST_F(TwoGWriter, NewOrientationOnHostileFilesNeverBreaks) {
  VELLACOR_REQUIRE_TESTDATA();
  const std::string full = readFile(realFile("Kodama/70C.dat"));
  const fs::path p = dir / "H.DAT";
  Sample revised = load(place(full, "H.DAT"));
  // Every prefix of the real file, from empty up to the whole: only the full length may be saved.
  for (std::size_t len = 0; len <= full.size(); ++len) {
    writeFile(p, full.substr(0, len));
    const bool ok = TwoGBinaryFile::save2Gnew(revised, p, {prompter, ops}, error);
    EXPECT_EQ(ok, len == full.size()) << len;
  }
}

TEST_F(TwoGWriter, BothWritersSurviveCorruptedFiles) {
  VELLACOR_REQUIRE_TESTDATA();
  const std::string original = readFile(realFile("Molina/ton1ab.dat"));
  const Sample revised = load(place(original, "F.DAT"));
  // The fixed seed makes every round's corruption the same on each run.
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::size_t> at(0, original.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 150; ++round) {
    std::string b = original;
    // Round r overwrites r % 6 + 1 bytes, so between 1 and 6 bytes per round.
    for (int k = 0; k <= round % 6; ++k) b[at(rng)] = static_cast<char>(byte(rng));
    // Each writer gets its own file per round, so neither reads the other's output.
    const fs::path p = place(b, "F" + std::to_string(round) + ".DAT");
    // Whether or not they write, they leave either the file as it was or a readable new one.
    if (TwoGBinaryFile::save2Gnew(revised, p, {prompter, ops}, error)) {
      // A save2Gnew that succeeds keeps the file's length.
      EXPECT_EQ(readFile(p).size(), b.size());
    } else {
      EXPECT_EQ(readFile(p), b);
    }
    const fs::path q = place(b, "G" + std::to_string(round) + ".DAT");
    if (TwoGBinaryFile::save2G(revised, q, {prompter, ops}, error)) {
      Sample back;
      // A save2G that succeeds leaves a file the reader accepts.
      EXPECT_TRUE(TwoGBinaryFile::load2Gbinary(back, q, {prompter, ops}));
    } else {
      EXPECT_EQ(readFile(q), b);
    }
  }
}

}  // namespace
