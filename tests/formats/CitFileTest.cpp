/*
 * Tests how CitFile reads and saves CIT specimen files. Each file holds a header line with name
 * and comment, an orientation line of six fixed-width fields, and one line per demagnetisation
 * step. Each test writes bytes into a temporary folder and loads them into a Sample through
 * CitFile::load, using a PrompterFake that records messages and a FileOpsFake for file operations.
 * It then checks the parsed fields, the step text, which stays pending until first read, and the
 * ORIGIN step placed after the last step read. Save tests call CitFile::saveCIT and read the
 * result back; the closing group runs the same checks on real laboratory files, guarded by
 * VELLACOR_REQUIRE_TESTDATA.
 */
#include "core/Angles.h"
#include "core/DeclinationShift.h"
#include "core/FixedColumns.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/OrientationRevision.h"
#include "core/Sample.h"
#include "core/StepClipboard.h"
#include "core/StepCut.h"
#include "formats/CitFile.h"
#include "formats/SpecimenShift.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Step lines as the laboratory writes them (columns as the step line lays them out).
const std::string kStep1 =
    "AF     176.4  79.3 176.4  79.3 6.43E-03 000.7 180.8  14.3 0.204429 0.794346 0.078829";
// Step id "AF 100"; ReadsHeaderOrientationAndSteps checks each of its fields and the 84-column
// line rebuilt from them.
const std::string kStep2 =
    "AF 100 180.3  67.6 180.3  67.6 4.85E-03 000.9 183.0  02.8 0.715582 0.787939 0.069758";
const std::string kStep3 =
    "AF 200 180.3  65.5 180.3  65.5 3.66E-03 001.5 183.3  00.7 0.305252 0.952056 0.052423";
// The first test reads this as level 12.5, core-plate strike 82.3, dip 65.0, bedding strike 30.0,
// dip 20.0 and volume 11, in fields of 7, 6, 6, 6, 6 and 6 columns.
const std::string kOrientation = "   12.5  82.3  65.0  30.0  20.0    11";

// CIT files from the laboratory end their lines with CR LF.
std::string joinLines(const std::vector<std::string>& lines, const std::string& ending = "\r\n") {
  // The default ending is CR LF; tests pass "\r" or "\n" where the line ending itself is under
  // test.
  return testsupport::joinLines(lines, ending);
}

// The whitespace-separated fields of a step line after its identifier: an independent reading
// of what the line says, whatever columns its fields stand in.
std::vector<double> tokensAfterId(const std::string& line) {
  // Skips the six id columns, so an id with blanks inside, such as "AF 100", is not split into
  // numbers.
  std::istringstream in(line.substr(6));
  std::vector<double> out;
  std::string t;
  while (out.size() < 11 && in >> t) out.push_back(NumberText::val(t));
  return out;
}

// The line a step's values give when it is formatted at once.
std::string lineAtOnce(const demagStep& st) {
  // Formats the twelve values afresh through LineValues, without the step's own text, so a test
  // can compare that text against an independent rendering of the same values.
  return demagStep::LineValues{st.id,   st.geoDec,  st.geoInc,  st.strDec,  st.strInc,  st.moment,
                               st.errs, st.coreDec, st.coreInc, st.stdErrX, st.stdErrY, st.stdErrZ}
      .text();
}

double angleBetween(const myVector& a, const myVector& b) {
  // Clamping keeps acos inside its domain when rounding pushes the dot product of two unit vectors
  // just past 1 or -1.
  double c = std::clamp(a.unit().dot(b.unit()), -1.0, 1.0);
  return std::acos(c) / Utilities::kDegToRad;
}

myVector direction(double dec, double inc) {
  myVector v;
  v.load(dec, inc);
  return v;
}

// Each test gets a fresh temporary folder, a prompter that records its messages, a file-operations
// fake and an error string for saveCIT to fill.
class CitFileTest : public ::testing::Test {
 protected:
  // Writing the same name again replaces the earlier bytes, which lets looping tests reuse the
  // name "S" in one folder.
  fs::path write(const std::string& name, const std::string& bytes) {
    fs::path p = dir / name;
    writeFile(p, bytes);
    return p;
  }
  TempDir dir;
  PrompterFake prompter;
  FileOpsFake fileOps;
  std::string error;
};

TEST_F(CitFileTest, ReadsHeaderOrientationAndSteps) {
  // The blank lines between step lines are skipped rather than read as steps, so three step lines
  // give three steps.
  fs::path f = write("AB12", joinLines({"AB12         red sandstone", kOrientation, "", kStep1, "",
                                        "", kStep2, kStep3}));
  Sample s;
  ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps}));
  EXPECT_EQ(s.fullname, "AB12");
  EXPECT_EQ(s.comment, "red sandstone");
  EXPECT_EQ(s.stratLevel, 12.5f);
  EXPECT_EQ(s.plateStr, 82.3f);
  EXPECT_EQ(s.plateDip, 65.0f);
  EXPECT_EQ(s.bedStr, 30.0);
  EXPECT_EQ(s.bedDip, 20.0);
  EXPECT_EQ(s.volume, 11.0f);
  // Three steps read plus the ORIGIN step make four; measure holds one more entry than numSteps
  // because index 0 is left empty.
  ASSERT_EQ(s.numSteps, 4);
  ASSERT_EQ(s.measure.size(), 5u);
  // Steps are numbered from 1, so measure[0] holds no step.
  EXPECT_EQ(s.measure[0], nullptr);
  for (long long i = 1; i <= 4; ++i) EXPECT_EQ(s.measure[i]->On, 1);
  EXPECT_EQ(s.measure[4]->id, "ORIGIN");
  EXPECT_TRUE(prompter.messages.empty());

  const demagStep& st = *s.measure[2];
  EXPECT_EQ(st.id, "AF 100");
  EXPECT_DOUBLE_EQ(st.geoDec, 180.3);
  EXPECT_DOUBLE_EQ(st.geoInc, 67.6);
  EXPECT_DOUBLE_EQ(st.strDec, 180.3);
  EXPECT_DOUBLE_EQ(st.strInc, 67.6);
  EXPECT_DOUBLE_EQ(st.moment, 4.85e-3);
  EXPECT_DOUBLE_EQ(st.errs, 0.9);
  EXPECT_DOUBLE_EQ(st.coreDec, 183.0);
  EXPECT_DOUBLE_EQ(st.coreInc, 2.8);
  // The standard errors are stored scaled by 1e-5: the file's 0.715582 becomes 7.15582e-6.
  EXPECT_DOUBLE_EQ(st.stdErrX, 0.715582 * 0.00001);
  EXPECT_DOUBLE_EQ(st.stdErrZ, 0.069758 * 0.00001);
  // The step line is rebuilt from the fields.
  EXPECT_EQ(st.text,
            "AF 100 180.3  67.6 180.3  67.6 4.85E-03    .9 183.0   2.8  .715582  .787939  .069758");
  // The id is the first six columns as they stand, so kStep1's blank energy keeps its trailing
  // blanks.
  EXPECT_EQ(s.measure[1]->id, "AF    ");
}

// The name comes from the header's spelling of the file name, here 14 characters long in one case;
// where the header's name columns differ, as in the PI47 case, the file's name is used. The
// comment starts at column 14 in each case, so a 14th name character reappears in it. A header of
// 13 or 14 characters leaves the default comment of 14 blanks.
TEST_F(CitFileTest, HeaderNameAndComment) {
  struct Case {
    const char* file;
    const char* header;
    const char* fullname;
    const char* comment;
  } cases[] = {
      {"AB12", "AB12         red sandstone", "AB12", "red sandstone"},
      {"AB12", "ab12", "ab12", "              "},            // the header's own spelling
      {"AB12", "AB12 12345678", "AB12", "              "},   // 13 characters
      {"AB12", "AB12 123456789", "AB12", "              "},  // 14 characters
      {"AB12", "AB12 123456789x", "AB12", "9x"},             // 15 characters
      {"PI47-1a", "PI47- 1a mag compass orientation", "PI47-1a", "compass orientation"},
      {"LONGNAME123456", "longname123456 comment", "longname123456", "6 comment"},
  };
  // Each case writes into its own folder because the file name differs from case to case.
  for (const auto& c : cases) {
    TempDir d;
    fs::path f = d / c.file;
    writeFile(f, joinLines({c.header, kOrientation, kStep1}));
    Sample s;
    ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps})) << c.header;
    EXPECT_EQ(s.fullname, c.fullname) << c.header;
    EXPECT_EQ(s.comment, c.comment) << c.header;
  }
}

// A save writes the header line back as it was read, whatever a laboratory put in the name's
// columns (PI47's files hold "PI47- 1a mag" there, the name being the file's); a renamed
// specimen gets its new name in those columns, the comment after it.
TEST_F(CitFileTest, HeaderComesBackAfterARewrite) {
  // The cases cover a header kept byte for byte, including one whose name columns differ from the
  // file name, a renamed specimen, and a header of the name alone.
  struct Case {
    const char* file;
    const char* header;
    const char* renamed;  // nullptr: saved under the name it was read with
    const char* saved;
  } cases[] = {
      {"AB12", "AB12         red sandstone", nullptr, "AB12         red sandstone"},
      {"PI47-2a", "PI47- 2a mag compass orientation (IGRF corrected)", nullptr,
       "PI47- 2a mag compass orientation (IGRF corrected)"},
      {"PI47-2a", "PI47- 2a mag compass orientation", "PI47-2b",
       "PI47-2b      compass orientation"},
      // A header without comment: the name's 13 columns and a comment of 14 blanks.
      {"AB12", "ab12", nullptr, "ab12                       "},
  };
  for (const auto& c : cases) {
    TempDir d;
    const fs::path f = d / c.file;
    writeFile(f, joinLines({c.header, kOrientation, kStep1}));
    Sample s;
    ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps})) << c.header;
    // Renaming changes only the Sample; the file keeps its old name and saveCIT writes over it.
    if (c.renamed) s.fullname = c.renamed;
    FileOpsFake ops;
    ASSERT_TRUE(CitFile::saveCIT(s, f, {prompter, ops}, error)) << error;
    const std::string saved = readFile(f);
    // Only the header line is compared, up to the first LF, which is the ending the saver writes.
    EXPECT_EQ(saved.substr(0, saved.find('\n')), c.saved) << c.header;
  }
}

// The orientation line is cut by column position, not by blanks, which lets fields run together
// and still be read.
TEST_F(CitFileTest, OrientationFields) {
  struct Case {
    const char* line;
    double level, plateStr, plateDip, bedStr, bedDip, volume;
  } cases[] = {
      {"   12.5  82.3  65.0  30.0  20.0    11", 12.5, 82.3, 65.0, 30.0, 20.0, 11},
      {"        180.0  90.0   0.0   0.0   1.0", 0, 180, 90, 0, 0, 1},
      // Fields five columns wide after the plate dip: each is still read whole.
      {"      0 323.1  16.0  0.0  0.0  1.0                  ", 0, 323.1, 16, 0, 0, 1},
      {"      0  82.3  65.0123.4 45.6  2.5", 0, 82.3, 65, 123.4, 45.6, 2.5},
      {"-1234.5 359.9  90.0 359.9  90.0999999", -1234.5, 359.9, 90, 359.9, 90, 999999},
      {"       ", 0, 0, 0, 0, 0, 0},  // (an empty line would be skipped)
  };
  for (const auto& c : cases) {
    fs::path f = write("S", joinLines({"S", c.line, kStep1}));
    Sample s;
    ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps})) << c.line;
    EXPECT_FLOAT_EQ(s.stratLevel, static_cast<float>(c.level)) << c.line;
    EXPECT_FLOAT_EQ(s.plateStr, static_cast<float>(c.plateStr)) << c.line;
    EXPECT_FLOAT_EQ(s.plateDip, static_cast<float>(c.plateDip)) << c.line;
    EXPECT_DOUBLE_EQ(s.bedStr, c.bedStr) << c.line;
    EXPECT_DOUBLE_EQ(s.bedDip, c.bedDip) << c.line;
    EXPECT_FLOAT_EQ(s.volume, static_cast<float>(c.volume)) << c.line;
  }
}

// The moment is written 9 or 10 columns wide, and a three-digit exponent adds one more column, so
// the fields after it sit at different columns from one file to another. The last case has no
// blank before the moment, so splitting on whitespace alone would run the tilt inclination and the
// moment together.
TEST_F(CitFileTest, MomentLayouts) {
  struct Case {
    const char* what;
    std::string line;
    double moment, errs, coreDec, coreInc, stdErrZ;
  } cases[] = {
      {"nine columns",
       "NRM    265.7 -02.7 265.7 -02.7 4.85E-03 000.9 183.0  02.8 0.715582 0.787939 0.069758",
       4.85e-3, 0.9, 183.0, 2.8, 0.069758e-5},
      {"ten columns, two-digit exponent",
       "NRM    265.7 -02.7 265.7 -02.7 1.234E-05 12.5 057.3 -84.9 0.000001 0.000002 0.000003",
       1.234e-5, 12.5, 57.3, -84.9, 0.000003e-5},
      {"three-digit exponent",
       "NRM    265.7 -02.7 265.7 -02.7 5.92e-007 000.4 057.3 -84.9 0.000001 0.000002 0.000003 "
       "mit pale 2013-02-26 09:13:30 ",
       5.92e-7, 0.4, 57.3, -84.9, 0.000003e-5},
      {"negative, three-digit exponent",
       "NRM    265.7 -02.7 265.7 -02.7-5.92E-007 010.4 357.3 084.9 0.000001 0.000002 0.000003",
       -5.92e-7, 10.4, 357.3, 84.9, 0.000003e-5},
      {"three-digit exponent, nine columns",
       "NRM    265.7 -02.7 265.7 -02.75.92e-007  00.4 057.3 -84.9 0.000001 0.000002 0.000003",
       5.92e-7, 0.4, 57.3, -84.9, 0.000003e-5},
  };
  for (const auto& c : cases) {
    fs::path f = write("S", joinLines({"S", kOrientation, c.line}));
    Sample s;
    ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps})) << c.what;
    const demagStep& st = *s.measure[1];
    EXPECT_DOUBLE_EQ(st.moment, c.moment) << c.what;
    EXPECT_DOUBLE_EQ(st.errs, c.errs) << c.what;
    EXPECT_DOUBLE_EQ(st.coreDec, c.coreDec) << c.what;
    EXPECT_DOUBLE_EQ(st.coreInc, c.coreInc) << c.what;
    EXPECT_DOUBLE_EQ(st.stdErrZ, c.stdErrZ) << c.what;
    // The geographic inclination comes before the moment, and each layout must still give -2.7 for
    // it.
    EXPECT_DOUBLE_EQ(st.geoInc, -2.7) << c.what;
    // Whatever the layout read, the step text is rebuilt to the writer's single 84-column layout.
    EXPECT_EQ(st.text.size(), 84u);
  }
}

// The laboratory writes its own text (operator, date and time) after the last field of a step
// line. A save writes the fields in their columns and puts that text back after them, as it
// stood: never a piece of a field, wherever the moment's width has moved the fields.
TEST_F(CitFileTest, TheTextAfterTheFieldsComesBackAfterASave) {
  // Kept as a separate string so one case can append a trailer to it and another can use it bare.
  const std::string threeDigitExponent =
      "NRM    265.7 -02.7 265.7 -02.7 5.92e-007 000.4 057.3 -84.9 0.000001 0.000002 0.000003";
  struct Case {
    const char* rule;
    std::string line;
    const char* after;
  } cases[] = {
      {"after a nine-column moment, from column 85", kStep1 + " verhooge 2010-03-16 12:35:19 ",
       " verhooge 2010-03-16 12:35:19 "},
      {"after a ten-column moment with a two-digit exponent, from column 85",
       "NRM    265.7 -02.7 265.7 -02.7 1.234E-05 12.5 057.3 -84.9 0.000001 0.000002 0.000003 "
       "mit pale",
       " mit pale"},
      {"after a three-digit exponent, one column further on",
       threeDigitExponent + " mit pale 2013-02-26 09:13:30 ", " mit pale 2013-02-26 09:13:30 "},
      {"text joined to the last field", kStep1 + "op", "op"},
      {"nothing after the fields", kStep1, ""},
      {"nothing after the fields a three-digit exponent moved", threeDigitExponent, ""},
      {"a line that ends inside its fields", kStep1.substr(0, 60), ""},
  };
  // Each case loads, checks the trailer, saves, and reloads from the same file "S", which write
  // replaces each time.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    const fs::path f = write("S", joinLines({"S", kOrientation, c.line}));
    Sample s;
    ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps}));
    // trailer holds the text from just after the eleventh field; it is empty when nothing follows
    // or when the line stops inside its fields.
    EXPECT_EQ(s.measure[1]->trailer, c.after);
    EXPECT_EQ(s.measure[1]->text.size(), 84u);
    ASSERT_TRUE(CitFile::saveCIT(s, f, {prompter, fileOps}, error)) << error;
    // Fields are written in the standard layout and the trailer is appended unchanged, so a moved
    // field never carries part of the trailer along with it.
    const std::string written = lineAtOnce(*s.measure[1]) + c.after;
    // The saved file ends its lines with LF alone, so lines[2] is the single step line after the
    // header and orientation.
    const std::vector<std::string> lines = testsupport::splitLines(readFile(f), '\n');
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], written);
    // What was written reads back to the same values and the same text after them.
    Sample back;
    ASSERT_TRUE(CitFile::load(back, f, {prompter, fileOps}));
    EXPECT_EQ(back.measure[1]->text, s.measure[1]->text);
    EXPECT_EQ(back.measure[1]->trailer, c.after);
  }
}

// Each way a specimen's file is written anew keeps the text after the fields of every step
// line, and a pasted step brings the text of its own line.
TEST_F(CitFileTest, EveryRewriteKeepsTheTextAfterTheFields) {
  // Keyed by the six id columns, so each written line can find its expected trailer whatever order
  // or subset of steps a rewrite leaves. The "AF 200" trailer has no final blank, so a writer that
  // pads or trims would fail.
  const std::map<std::string, std::string> after = {
      {"AF    ", " verhooge 2010-03-16 12:35:19 "},
      {"AF 100", " verhooge 2010-03-16 12:38:56 "},
      {"AF 200", " hargrave 2010-03-17 09:01:02"},
      {"TT 300", " pasted 2011-01-01 00:00:00 "},
  };
  // A step that is not in the file, so only a paste can bring its id and trailer into the
  // rewritten file.
  const std::string pasted =
      "TT 300 180.3  65.5 180.3  65.5 3.66E-03 001.5 183.3  00.7 0.305252 0.952056 0.052423" +
      after.at("TT 300");
  // Every case uses the fixture's fakes, so the cases can share one set of ports.
  const IoPorts ports{prompter, fileOps};
  struct Case {
    const char* rewrite;
    std::function<bool(Sample& read, const fs::path& file, std::string& error)> apply;
    std::size_t steps;  // written afterwards
  } cases[] = {
      {"cut and save",
       [&](Sample& s, const fs::path& file, std::string& e) {
         // Setting On to 2 marks the second step for StepCut::removeSelected; the case requires
         // that exactly one step is removed before saving.
         s.measure[2]->On = 2;
         return StepCut::removeSelected(s) == 1 && CitFile::saveCIT(s, file, ports, e);
       },
       2},
      {"orientation edit",
       [&](Sample& s, const fs::path& file, std::string& e) {
         // ReviseData returns a new Sample, and that Sample is saved, not s, so the trailers must
         // be carried into the revised copy.
         const Sample revised = OrientationRevision::ReviseData(
             s, {"", "30", "", ""}, OrientationRevision::StartingFrame::Core, false);
         return CitFile::saveCIT(revised, file, ports, e);
       },
       3},
      {"new declination, the specimen shown in its window",
       [&](Sample& s, const fs::path& file, std::string& e) {
         Sample shifted;
         // Shifts a copy, leaving the loaded Sample as it was.
         shifted.copy(s);
         DeclinationShift::shiftSample(shifted, 10.0, 10.0);
         return CitFile::saveCIT(shifted, file, ports, e);
       },
       3},
      {"new declination, the specimen in its file alone",
       [&](Sample&, const fs::path& file, std::string& e) {
         // Works from the file path alone, without the loaded Sample, and must report
         // Outcome::Shifted.
         return SpecimenShift::shiftSpecimenFile(file, 0.0, 10.0, ports, e) ==
                SpecimenShift::Outcome::Shifted;
       },
       3},
      {"paste and save",
       [&](Sample& s, const fs::path& file, std::string& e) {
         // The clipboard text ends with Utilities::eof_all, and paste must report one step added.
         return StepClipboard::paste(s, pasted + Utilities::eof_all, false) == 1 &&
                CitFile::saveCIT(s, file, ports, e);
       },
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rewrite);
    const fs::path f = write(
        "AB12", joinLines({"AB12         red sandstone", kOrientation, kStep1 + after.at("AF    "),
                           kStep2 + after.at("AF 100"), kStep3 + after.at("AF 200")}));
    Sample s;
    ASSERT_TRUE(CitFile::load(s, f, ports));
    ASSERT_TRUE(c.apply(s, f, error)) << error;
    const std::vector<std::string> lines = testsupport::splitLines(readFile(f), '\n');
    // Two lines for the header and orientation, plus the steps each rewrite leaves.
    ASSERT_EQ(lines.size(), 2 + c.steps);
    for (std::size_t k = 2; k < lines.size(); ++k) {
      SCOPED_TRACE(lines[k]);
      // Every written line must begin with a known id, which rules out a dropped or stray line
      // going unnoticed.
      ASSERT_TRUE(after.count(lines[k].substr(0, 6)));
      // The standard layout fills columns 1 to 84, so the trailer starts at column 85.
      EXPECT_EQ(FixedColumns::from(lines[k], 85), after.at(lines[k].substr(0, 6)));
    }
  }
}

// A blank tilt-corrected pair is computed from the geographic direction with the Sample's magnetic
// declination, and a blank core pair through core2geo. A filled pair is kept as read.
TEST_F(CitFileTest, BlankFramesAreComputedFromTheGeographicDirection) {
  const std::string blankTilt =
      "AF 100 180.3  67.6             4.85E-03 000.9 183.0  02.8 0.715582 0.787939 0.069758";
  const std::string blankCore =
      "AF 100 180.3  67.6 180.3  67.6 4.85E-03 000.9             0.715582 0.787939 0.069758";
  // Cut inside the core declination, so the whole core pair counts as missing and is computed as
  // it is for blankCore.
  const std::string short48 = kStep2.substr(0, 48);  // columns 46-48 hold digits
  fs::path f = write("S", joinLines({"S", kOrientation, blankTilt, blankCore, short48, kStep2}));

  // magdec is set before load, and load must use it and keep it.
  for (double magdec : {0.0, 10.0}) {
    Sample s;
    s.magdec = magdec;
    ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps}));
    ASSERT_EQ(s.numSteps, 5);
    myVector tilt = s.geo2tilt(180.3, 67.6, magdec, true);
    myVector core = s.core2geo(180.3, 67.6, true);
    EXPECT_DOUBLE_EQ(s.measure[1]->strDec, Utilities::decRound(tilt.declination()));
    EXPECT_DOUBLE_EQ(s.measure[1]->strInc, Utilities::decRound(tilt.inclination()));
    EXPECT_DOUBLE_EQ(s.measure[1]->coreDec, 183.0);  // present, kept
    EXPECT_DOUBLE_EQ(s.measure[2]->coreDec, Utilities::decRound(core.declination()));
    EXPECT_DOUBLE_EQ(s.measure[2]->coreInc, Utilities::decRound(core.inclination()));
    EXPECT_DOUBLE_EQ(s.measure[3]->coreDec, Utilities::decRound(core.declination()));
    EXPECT_DOUBLE_EQ(s.measure[3]->coreInc, Utilities::decRound(core.inclination()));
    EXPECT_DOUBLE_EQ(s.measure[4]->coreDec, 183.0);
    EXPECT_DOUBLE_EQ(s.measure[4]->coreInc, 2.8);
  }
  // Loading the same file with magdec 0 and 10 must give different computed frames, which shows
  // the declination reaches both computations.
  Sample without, with;
  with.magdec = 10;
  ASSERT_TRUE(CitFile::load(without, f, {prompter, fileOps}));
  ASSERT_TRUE(CitFile::load(with, f, {prompter, fileOps}));
  EXPECT_NE(without.measure[1]->strDec, with.measure[1]->strDec);
  EXPECT_NE(without.measure[2]->coreDec, with.measure[2]->coreDec);
}

// A line of blanks is not skipped as an empty line is; it becomes a step with a zero moment.
TEST_F(CitFileTest, ALineOfBlanksIsAStep) {
  fs::path f = write("S", joinLines({"S", kOrientation, kStep1, "   ", kStep2}));
  Sample s;
  ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps}));
  ASSERT_EQ(s.numSteps, 4);
  // The id is the three blanks as read and is not padded to six columns.
  EXPECT_EQ(s.measure[2]->id, "   ");
  EXPECT_EQ(s.measure[2]->moment, 0.0);
  // The step text is still rebuilt to the full 84 columns.
  EXPECT_EQ(s.measure[2]->text.size(), 84u);
}

// The four contents are: header and orientation only, header only, no bytes, and line endings
// alone. Each must give false, one message naming the file, and a Sample left with only the empty
// slot at index 0.
TEST_F(CitFileTest, NoStepLineMeansNoData) {
  for (const std::string& content :
       {joinLines({"S", kOrientation}), joinLines({"S"}), std::string(), std::string("\r\n\n\r")}) {
    PrompterFake p;
    fs::path f = write("S1", content);
    Sample s;
    EXPECT_FALSE(CitFile::load(s, f, {p, fileOps}));
    EXPECT_EQ(p.messages, std::vector<std::string>{"No data for sample S1"});
    EXPECT_EQ(s.numSteps, 1);
    EXPECT_EQ(s.measure.size(), 1u);
  }
}

// An absent file, an empty path and a folder all return false without any prompter message, and
// the Sample is not touched.
TEST_F(CitFileTest, MissingFileIsFalseAndSilent) {
  Sample s;
  s.fullname = "untouched";
  EXPECT_FALSE(CitFile::load(s, dir / "nothing", {prompter, fileOps}));
  EXPECT_FALSE(CitFile::load(s, fs::path(), {prompter, fileOps}));
  EXPECT_FALSE(CitFile::load(s, dir.path(), {prompter, fileOps}));  // a folder is no specimen file
  EXPECT_EQ(s.fullname, "untouched");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(CitFileTest, AnAbsentFileOrAFolderIsNoErrorToReport) {
  Sample s;
  for (const fs::path& p : {dir / "nothing", dir / "no" / "such", dir.path()}) {
    // "stale" is preset so the test sees load clear the error string rather than leave it.
    error = "stale";
    EXPECT_FALSE(CitFile::load(s, p, {prompter, fileOps}, &error)) << p;
    EXPECT_EQ(error, "") << p;
  }
  EXPECT_TRUE(prompter.messages.empty());
}

// The steps read are shared one by one: a step held elsewhere (a level of the locality window)
// keeps its values and its waiting line when its specimen is gone, and a step replaced in the
// list, or whose line is read, leaves the others as they were.
TEST_F(CitFileTest, EachStepReadLivesOnItsOwn) {
  // measure holds shared_ptr entries, so kept outlives the Sample that loaded it.
  std::shared_ptr<demagStep> kept;
  std::string keptLine;
  {
    Sample s;
    ASSERT_TRUE(CitFile::load(s, write("S", joinLines({"S", kOrientation, kStep1, kStep2, kStep3})),
                              {prompter, fileOps}));
    kept = s.measure[2];
    keptLine = lineAtOnce(*kept);
    // Replacing one slot with a fresh step must leave the neighbouring steps, their pending text
    // and the ORIGIN step unchanged.
    s.measure[1] = std::make_shared<demagStep>();
    EXPECT_EQ(s.measure[3]->text, lineAtOnce(*s.measure[3]));
    EXPECT_EQ(s.measure[3]->id, kStep3.substr(0, 6));
    EXPECT_EQ(s.measure[4]->id, "ORIGIN");
  }
  EXPECT_EQ(kept->id, kStep2.substr(0, 6));
  EXPECT_EQ(kept->On, 1);
  // keptLine was formatted from the values alone, so kept's own text has still not been formatted
  // even after its Sample is gone.
  EXPECT_TRUE(kept->text.isPending());
  EXPECT_EQ(kept->text, keptLine);
  // Assigning text replaces the pending line with the string as given.
  kept->text = "PI47-1a";
  EXPECT_EQ(kept->text, "PI47-1a");
}

TEST_F(CitFileTest, ReadingFormatsNoStepLineUntilOneIsRead) {
  Sample s;
  ASSERT_TRUE(CitFile::load(s, write("S", joinLines({"S", kOrientation, kStep1, kStep2, kStep3})),
                            {prompter, fileOps}));
  ASSERT_EQ(s.numSteps, 4);
  // Loading leaves every step line pending; nothing is formatted until the text is read.
  for (long long i = 1; i <= 3; ++i) EXPECT_TRUE(s.measure[i]->text.isPending()) << i;
  // Once read, each is the line that formatting the values read at once gives, in the
  // writer's own layout (no leading zeros, where the laboratory writes them).
  for (long long i = 1; i <= 3; ++i) {
    const demagStep& st = *s.measure[i];
    EXPECT_EQ(st.text, lineAtOnce(st)) << i;
  }
  EXPECT_EQ(s.measure[2]->text,
            "AF 100 180.3  67.6 180.3  67.6 4.85E-03    .9 183.0   2.8  .715582  .787939  .069758");
}

// CR LF, CR alone and LF alone must give the same steps and step text.
TEST_F(CitFileTest, LineEndingsDoNotMatter) {
  std::vector<std::string> lines{"S", kOrientation, kStep1, kStep2};
  Sample crlf, cr, lf;
  ASSERT_TRUE(CitFile::load(crlf, write("S", joinLines(lines, "\r\n")), {prompter, fileOps}));
  ASSERT_TRUE(CitFile::load(cr, write("S", joinLines(lines, "\r")), {prompter, fileOps}));
  // The LF version also drops its final line ending, to check that a last line without one is
  // still read.
  ASSERT_TRUE(CitFile::load(
      lf, write("S", joinLines(lines, "\n").substr(0, joinLines(lines, "\n").size() - 1)),
      {prompter, fileOps}));
  for (Sample* s : {&cr, &lf}) {
    ASSERT_EQ(s->numSteps, 3);
    EXPECT_EQ(s->measure[1]->text, crlf.measure[1]->text);
    EXPECT_EQ(s->measure[2]->text, crlf.measure[2]->text);
  }
}

TEST_F(CitFileTest, ReadChangeSaveAndReadBack) {
  const std::string original =
      joinLines({"AB12         red sandstone", kOrientation, kStep1, kStep2, kStep3});
  fs::path f = write("AB12", original);
  // The Trash folder is where the fake moves a working copy found in the way.
  FileOpsFake ops(dir / "Trash");

  Sample s;
  ASSERT_TRUE(CitFile::load(s, f, {prompter, ops}));
  s.comment = "grey siltstone";
  s.stratLevel = -12.5f;  // below the datum
  s.plateStr = 300.5f;
  // Written with one decimal: 7.25 becomes "   7.3", and the file reads back as 7.3.
  s.bedDip = 7.25;
  s.measure[2]->geoDec = 12.34;
  // rebuildText makes the step line match the changed value before the save.
  s.measure[2]->rebuildText();
  s.measure[3]->On = 2;  // states are not saved
  ASSERT_TRUE(CitFile::saveCIT(s, f, {prompter, ops}, error)) << error;

  // The first save keeps the bytes from before it under the "-old" name.
  EXPECT_EQ(readFile(dir / "AB12-old"), original);
  // The working copy named with a "copy" suffix is gone once the save completes.
  EXPECT_FALSE(fs::exists(dir / "AB12copy"));
  const std::string firstSave = readFile(f);
  // The saver writes LF endings, pads the name to 13 columns before the comment, and writes each
  // step as its current text.
  EXPECT_EQ(firstSave,
            "AB12         grey siltstone\n"
            "  -12.5 300.5  65.0  30.0   7.3    11\n" +
                s.measure[1]->text + "\n" + s.measure[2]->text + "\n" + s.measure[3]->text + "\n");

  Sample r;
  ASSERT_TRUE(CitFile::load(r, f, {prompter, ops}));
  EXPECT_EQ(r.fullname, "AB12");
  EXPECT_EQ(r.comment, "grey siltstone");
  EXPECT_EQ(r.stratLevel, -12.5f);
  EXPECT_EQ(r.plateStr, 300.5f);
  EXPECT_DOUBLE_EQ(r.bedDip, 7.3);
  ASSERT_EQ(r.numSteps, s.numSteps);
  for (long long i = 1; i < r.numSteps; ++i) {
    EXPECT_EQ(r.measure[i]->text, s.measure[i]->text);
    EXPECT_EQ(r.measure[i]->On, 1);
  }
  // Only one decimal reaches the file, so 12.34 reads back as 12.3.
  EXPECT_DOUBLE_EQ(r.measure[2]->geoDec, 12.3);

  // A second save keeps the version from before the first save.
  writeFile(dir / "AB12copy", "stale working copy\n");
  r.comment = "third";
  ASSERT_TRUE(CitFile::saveCIT(r, f, {prompter, ops}, error)) << error;
  // The second save leaves "-old" holding the original bytes, not the output of the first save.
  EXPECT_EQ(readFile(dir / "AB12-old"), original);
  // The stale working copy is moved to the trash folder rather than written over.
  EXPECT_EQ(readFile(dir / "Trash" / "AB12copy"), "stale working copy\n");
  Sample t;
  ASSERT_TRUE(CitFile::load(t, f, {prompter, ops}));
  EXPECT_EQ(t.comment, "third");
}

TEST_F(CitFileTest, NegativeLevelsKeepTheirSign) {
  FileOpsFake ops;
  // -1234.5 fills all seven columns of the level field with its sign; 9999.5 checks the widest
  // positive value in the list.
  for (float level : {-0.5f, -12.5f, -1234.5f, 0.0f, 9999.5f}) {
    fs::path f = write("S", joinLines({"S", kOrientation, kStep1}));
    Sample s;
    ASSERT_TRUE(CitFile::load(s, f, {prompter, ops}));
    s.stratLevel = level;
    ASSERT_TRUE(CitFile::saveCIT(s, f, {prompter, ops}, error)) << error;
    Sample r;
    ASSERT_TRUE(CitFile::load(r, f, {prompter, ops}));
    EXPECT_EQ(r.stratLevel, level);
  }
}

TEST_F(CitFileTest, AMultiLineCommentCannotShiftTheLines) {
  FileOpsFake ops;
  fs::path f = write("S", joinLines({"S", kOrientation, kStep1, kStep2}));
  Sample s;
  ASSERT_TRUE(CitFile::load(s, f, {prompter, ops}));
  // A CR in the comment and an LF in the name must not break the header into more lines, or every
  // later line would be read one line off.
  s.comment = "two\rlines";
  s.fullname = "S\n";
  ASSERT_TRUE(CitFile::saveCIT(s, f, {prompter, ops}, error)) << error;
  Sample r;
  ASSERT_TRUE(CitFile::load(r, f, {prompter, ops}));
  // The CR comes back as a blank; the plate strike and the step count show the following lines
  // were not shifted.
  EXPECT_EQ(r.comment, "two lines");
  EXPECT_EQ(r.plateStr, 82.3f);
  EXPECT_EQ(r.numSteps, 3);
}

TEST_F(CitFileTest, OriginStepIsNeverWritten) {
  FileOpsFake ops;
  fs::path f = write("S", joinLines({"S", kOrientation, kStep1, kStep2}));
  Sample s;
  ASSERT_TRUE(CitFile::load(s, f, {prompter, ops}));
  ASSERT_TRUE(CitFile::saveCIT(s, f, {prompter, ops}, error)) << error;
  std::string saved = readFile(f);
  // Four LFs: header, orientation and the two steps read, with no line for the ORIGIN step.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 4);
  EXPECT_EQ(saved.find("Origin"), std::string::npos);
}

TEST_F(CitFileTest, AFailedSaveLeavesTheFileAndSaysWhy) {
  const std::string original = joinLines({"S", kOrientation, kStep1});
  fs::path f = write("S", original);
  Sample s;
  ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps}));
  s.comment = "changed";
  {
    FileOpsFake ops;
    // A copy failure must refuse the save, pass the fake's reason into the error, and leave the
    // file's bytes as they were.
    ops.failing.insert("copy");
    EXPECT_FALSE(CitFile::saveCIT(s, f, {prompter, ops}, error));
    EXPECT_NE(error.find("disk full"), std::string::npos) << error;
    EXPECT_EQ(readFile(f), original);
  }
  {
    // The previous version can be neither linked nor copied to its "-old" name.
    FileOpsFake ops;
    // With both link and copy to "S-old" failing, the previous version cannot be kept, so nothing
    // is replaced and no "-old" file is left.
    ops.failing = {"link", "copy"};
    ops.failCopyTo = "S-old";
    EXPECT_FALSE(CitFile::saveCIT(s, f, {prompter, ops}, error));
    EXPECT_NE(error.find("disk full"), std::string::npos) << error;
    EXPECT_EQ(readFile(f), original);
    EXPECT_FALSE(fs::exists(dir / "S-old"));
  }
  {
    // The new version cannot take the file's name.
    FileOpsFake ops;
    // Only the final rename onto "S" fails, after "-old" has been made.
    ops.failing.insert("rename");
    ops.failRenameTo = "S";
    EXPECT_FALSE(CitFile::saveCIT(s, f, {prompter, ops}, error));
    EXPECT_NE(error.find("permission denied"), std::string::npos) << error;
    EXPECT_EQ(readFile(f), original);
    // Removes the "-old" file this attempt left, so the next block starts without one.
    fs::remove(dir / "S-old");
  }
  // A folder in the way of the working copy cannot be replaced.
  fs::remove(dir / "Scopy");
  // A folder holding content where the working copy would go must make the save fail with a
  // non-empty error.
  fs::create_directories(dir / "Scopy" / "inside");
  {
    FileOpsFake ops;
    EXPECT_FALSE(CitFile::saveCIT(s, f, {prompter, ops}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFile(f), original);
  }
}

// A value that is not finite has no text that reads back as itself ("INF" reads as 0), so the
// save is refused, naming the value, and nothing is written.
void expectRefusedUntouched(bool saved, const std::string& error, const std::string& named,
                            const fs::path& file, const std::string& before) {
  // Besides the refusal and the error naming the value, no "-old" file or working copy may be left
  // behind.
  EXPECT_FALSE(saved);
  EXPECT_NE(error.find(named), std::string::npos) << error;
  EXPECT_EQ(readFile(file), before);
  fs::path old = file;
  old += "-old";
  fs::path copy = file;
  copy += "copy";
  EXPECT_FALSE(fs::exists(old));
  EXPECT_FALSE(fs::exists(copy));
}

TEST_F(CitFileTest, AnOverflowingFieldIsNeverWrittenAsInfOrNan) {
  // The bedding dip overflows; the tilt-corrected directions then come out as NaN.
  const std::string bytes =
      joinLines({"S", "   12.5  82.3  65.0  30.0 1e999    11",
                 "NRM    176.4  79.3             6.43E-03 000.7 180.8  14.3"});
  const fs::path f = write("S", bytes);
  Sample s;
  ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps}));
  ASSERT_TRUE(std::isinf(s.bedDip));  // the reader keeps what it read
  // The save must be refused with an error naming the bedding dip, and the file's bytes must be
  // left as they were.
  expectRefusedUntouched(CitFile::saveCIT(s, f, {prompter, fileOps}, error), error,
                         "the bedding dip is infinite", f, bytes);
}

// Each case spoils one field of the Sample or of a step; the expected message names the field and,
// for step fields, the step id without its trailing blanks.
TEST_F(CitFileTest, NoFieldOfTheFileIsWrittenWhenItIsNotFinite) {
  const std::string bytes = joinLines({"S", kOrientation, kStep1, kStep2});
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* named;
    std::function<void(Sample&)> spoil;
  } cases[] = {
      {"the level is infinite", [&](Sample& s) { s.stratLevel = static_cast<float>(-inf); }},
      {"the core-plate strike is not a number",
       [&](Sample& s) { s.plateStr = static_cast<float>(nan); }},
      {"the core-plate dip is infinite", [&](Sample& s) { s.plateDip = static_cast<float>(inf); }},
      {"the bedding strike is not a number", [&](Sample& s) { s.bedStr = nan; }},
      {"the bedding dip is infinite", [&](Sample& s) { s.bedDip = inf; }},
      {"the volume is infinite", [&](Sample& s) { s.volume = static_cast<float>(inf); }},
      {"the geographic declination is infinite at step AF 100",
       [&](Sample& s) { s.measure[2]->geoDec = inf; }},
      {"the geographic inclination is not a number at step AF",
       [&](Sample& s) { s.measure[1]->geoInc = nan; }},
      {"the tilt-corrected declination is infinite at step AF",
       [&](Sample& s) { s.measure[1]->strDec = -inf; }},
      {"the tilt-corrected inclination is not a number at step AF",
       [&](Sample& s) { s.measure[1]->strInc = nan; }},
      {"the moment is infinite at step AF 100", [&](Sample& s) { s.measure[2]->moment = inf; }},
      {"the error angle is not a number at step AF", [&](Sample& s) { s.measure[1]->errs = nan; }},
      {"the core declination is infinite at step AF",
       [&](Sample& s) { s.measure[1]->coreDec = inf; }},
      {"the core inclination is infinite at step AF",
       [&](Sample& s) { s.measure[1]->coreInc = -inf; }},
      {"the X standard error is not a number at step AF",
       [&](Sample& s) { s.measure[1]->stdErrX = nan; }},
      {"the Y standard error is infinite at step AF",
       [&](Sample& s) { s.measure[1]->stdErrY = inf; }},
      {"the Z standard error is infinite at step AF",
       [&](Sample& s) { s.measure[1]->stdErrZ = inf; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const fs::path f = write("S", bytes);
    Sample s;
    ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps}));
    c.spoil(s);
    // Rebuilds every step's text from the spoiled values, so the save meets the bad value in the
    // text it writes.
    for (long long n = 1; n < s.numSteps; ++n) s.measure[static_cast<size_t>(n)]->rebuildText();
    expectRefusedUntouched(CitFile::saveCIT(s, f, {prompter, fileOps}, error), error, c.named, f,
                           bytes);
  }
}

// Hostile input: every reader must come back, whatever the bytes.
TEST_F(CitFileTest, HostileFilesReadWithoutHarm) {
  // A fixed seed makes the noise the same on every run.
  std::mt19937 rng(12345);
  std::string noise(64 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(rng() & 0xFF);
  std::string nuls(300, '\0');
  std::string overlong = kStep1 + std::string(1 << 20, '7');
  std::string truncated = joinLines({"S", kOrientation, kStep1, kStep2});
  // Cutting 40 bytes ends the file partway through kStep2.
  truncated.resize(truncated.size() - 40);

  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"noise", noise},
      {"nuls", "S\r\n" + kOrientation + "\r\n" + nuls + "\r\n"},
      {"overlong line", joinLines({"S", kOrientation, overlong})},
      {"overlong header", joinLines({std::string(100000, 'h'), kOrientation, kStep1})},
      {"truncated", truncated},
      {"numbers out of range", joinLines({"S", "1e999 1e999 -1e999",
                                          "X     1e999 -1e99 9e99  "
                                          "nan   inf   1e-999"})},
  };
  for (const auto& c : cases) {
    PrompterFake p;
    fs::path f = write("S", c.bytes);
    Sample s;
    // A load may succeed or fail here, but it must always return.
    bool ok = CitFile::load(s, f, {p, fileOps});
    if (ok) {
      // On success, measure holds one entry per step plus the empty slot 0, every read step is 84
      // columns, and the last step is ORIGIN.
      ASSERT_EQ(static_cast<long long>(s.measure.size()), s.numSteps + 1) << c.what;
      for (long long i = 1; i < s.numSteps; ++i) EXPECT_EQ(s.measure[i]->text.size(), 84u);
      EXPECT_EQ(s.measure[s.numSteps]->id, "ORIGIN");
    } else {
      // On failure, exactly one message is shown.
      EXPECT_EQ(p.messages.size(), 1u) << c.what;
    }
  }
}

TEST_F(CitFileTest, TruncatedStepLineKeepsWhatItHas) {
  // Cut at 35 columns, partway through the moment field, with no line ending after it.
  fs::path f = write("S", "S\r\n" + kOrientation + "\r\n" + kStep2.substr(0, 35));
  Sample s;
  ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps}));
  EXPECT_DOUBLE_EQ(s.measure[1]->geoDec, 180.3);
  // The digits "4.85" before the cut are read as they stand, without the missing exponent.
  EXPECT_DOUBLE_EQ(s.measure[1]->moment, 4.85);  // the moment's digits up to the cut
  // The error-angle field is absent and reads as 0.
  EXPECT_EQ(s.measure[1]->errs, 0.0);
}

// ---- the real laboratory files ----

std::vector<fs::path> specimenFiles(const fs::path& site) {
  // Collects every regular file except those with a ".sam" extension in any case, sorted so the
  // order is the same on every run.
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(site)) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    if (e.is_regular_file() && ext != ".sam") out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Splits on CR and on LF and drops empty pieces, so a CR LF pair or a blank line adds no entry.
std::vector<std::string> nonEmptyLines(const std::string& bytes) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : bytes) {
    if (c == '\r' || c == '\n') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

TEST(CitRealFiles, EverySpecimenOfTheThreeSitesReads) {
  VELLACOR_REQUIRE_TESTDATA();
  PrompterFake prompter;
  FileOpsFake fileOps;
  int files = 0;
  for (const char* site : {"PI47", "bl9-1", "7325B"}) {
    fs::path folder = testsupport::testDataDir() / "cit" / site;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    for (const fs::path& f : specimenFiles(folder)) {
      ++files;
      Sample s;
      ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps})) << f;
      EXPECT_EQ(s.fullname, f.filename().string());
      std::vector<std::string> lines = nonEmptyLines(readFile(f));
      // The non-empty lines minus header and orientation give the steps read; adding ORIGIN gives
      // numSteps = lines - 1.
      ASSERT_EQ(s.numSteps, static_cast<long long>(lines.size()) - 1) << f;
      for (size_t i = 2; i < lines.size(); ++i) {
        // File line i, counting from 0, is step i - 1, because the header and orientation come
        // first.
        const demagStep& st = *s.measure[i - 1];
        std::vector<double> t = tokensAfterId(lines[i]);
        // A line without eleven whitespace-separated numbers would make the comparisons below
        // meaningless, so the test stops there.
        ASSERT_EQ(t.size(), 11u) << lines[i];
        SCOPED_TRACE(f.filename().string() + ": " + lines[i]);
        EXPECT_EQ(st.id, lines[i].substr(0, 6));
        EXPECT_DOUBLE_EQ(st.geoDec, t[0]);
        EXPECT_DOUBLE_EQ(st.geoInc, t[1]);
        EXPECT_DOUBLE_EQ(st.strDec, t[2]);
        EXPECT_DOUBLE_EQ(st.strInc, t[3]);
        EXPECT_DOUBLE_EQ(st.moment, t[4]);
        EXPECT_DOUBLE_EQ(st.errs, t[5]);
        EXPECT_DOUBLE_EQ(st.coreDec, t[6]);
        EXPECT_DOUBLE_EQ(st.coreInc, t[7]);
        EXPECT_DOUBLE_EQ(st.stdErrX, t[8] * 0.00001);
        EXPECT_DOUBLE_EQ(st.stdErrY, t[9] * 0.00001);
        EXPECT_DOUBLE_EQ(st.stdErrZ, t[10] * 0.00001);
        EXPECT_EQ(st.On, 1);
      }
      EXPECT_EQ(s.measure[s.numSteps]->id, "ORIGIN");
    }
  }
  // The three sites together hold 27 specimen files.
  EXPECT_EQ(files, 27);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(CitRealFiles, ThreeDigitExponentsOf7325B72) {
  VELLACOR_REQUIRE_TESTDATA();
  PrompterFake prompter;
  FileOpsFake fileOps;
  Sample s;
  ASSERT_TRUE(CitFile::load(s, testsupport::testDataDir() / "cit" / "7325B" / "7325B72",
                            {prompter, fileOps}));
  // Nineteen steps read plus ORIGIN.
  ASSERT_EQ(s.numSteps, 20);
  EXPECT_EQ(s.fullname, "7325B72");
  EXPECT_EQ(s.plateStr, 180.0f);
  EXPECT_EQ(s.plateDip, 90.0f);
  EXPECT_EQ(s.volume, 1.0f);
  struct Expected {
    long long step;
    const char* id;
    double moment, errs, coreDec, coreInc;
  } expected[] = {
      {1, "NRM   ", 5.92e-7, 0.4, 57.3, -84.9},
      {2, "AF520 ", 3.50e-8, 3.7, 325.0, 14.2},
      {12, "AF720 ", 8.14e-9, 1.3, 36.7, 3.9},
      {19, "AF850 ", 3.46e-8, 1.2, 24.7, -31.0},
  };
  for (const auto& e : expected) {
    const demagStep& st = *s.measure[e.step];
    EXPECT_EQ(st.id, e.id);
    EXPECT_DOUBLE_EQ(st.moment, e.moment) << e.id;
    EXPECT_DOUBLE_EQ(st.errs, e.errs) << e.id;
    EXPECT_DOUBLE_EQ(st.coreDec, e.coreDec) << e.id;
    EXPECT_DOUBLE_EQ(st.coreInc, e.coreInc) << e.id;
    // These steps carry zero standard errors.
    EXPECT_EQ(st.stdErrX, 0.0);
  }
  for (long long i = 1; i < s.numSteps; ++i) {
    // Every read step must have its core declination within 360 and a positive error angle.
    EXPECT_LE(s.measure[i]->coreDec, 360.0) << i;
    EXPECT_GT(s.measure[i]->errs, 0.0) << i;
  }
}

TEST(CitRealFiles, GeographicFromCoreAgreesWithBl9) {
  VELLACOR_REQUIRE_TESTDATA();
  PrompterFake prompter;
  FileOpsFake fileOps;
  int steps = 0;
  for (const fs::path& f : specimenFiles(testsupport::testDataDir() / "cit" / "bl9-1")) {
    Sample s;
    ASSERT_TRUE(CitFile::load(s, f, {prompter, fileOps})) << f;
    for (long long i = 1; i < s.numSteps; ++i) {
      const demagStep& st = *s.measure[i];
      // The core direction is turned back to geographic with the Sample's orientation and must
      // land within 0.2 degrees of the file's geographic direction.
      myVector geo = s.core2geo(st.coreDec, st.coreInc, false);
      EXPECT_LT(angleBetween(geo, direction(st.geoDec, st.geoInc)), 0.2)
          << f.filename() << " " << st.id << ": " << geo.declination() << " " << geo.inclination();
      ++steps;
    }
  }
  // The bl9-1 files hold 63 steps in all.
  EXPECT_EQ(steps, 63);
}

TEST(CitRealFiles, ARealSpecimenSurvivesASave) {
  VELLACOR_REQUIRE_TESTDATA();
  TempDir dir;
  PrompterFake prompter;
  FileOpsFake ops;
  fs::path f = dir / "7325B72";
  const std::string original = readFile(testsupport::testDataDir() / "cit" / "7325B" / "7325B72");
  writeFile(f, original);
  Sample s;
  ASSERT_TRUE(CitFile::load(s, f, {prompter, ops}));
  std::string error;
  ASSERT_TRUE(CitFile::saveCIT(s, f, {prompter, ops}, error)) << error;
  // The "-old" copy holds the real file's bytes unchanged.
  EXPECT_EQ(readFile(dir / "7325B72-old"), original);
  Sample r;
  ASSERT_TRUE(CitFile::load(r, f, {prompter, ops}));
  ASSERT_EQ(r.numSteps, s.numSteps);
  for (long long i = 1; i < r.numSteps; ++i) {
    EXPECT_EQ(r.measure[i]->text, s.measure[i]->text);
    // The moment may differ by rounding only, at most 1e-15 after a save and reload.
    EXPECT_NEAR(r.measure[i]->moment, s.measure[i]->moment, 1e-15);
    EXPECT_EQ(r.measure[i]->errs, s.measure[i]->errs);
    EXPECT_EQ(r.measure[i]->coreDec, s.measure[i]->coreDec);
  }
  EXPECT_EQ(r.plateStr, s.plateStr);
  EXPECT_EQ(r.volume, s.volume);
}

// Reading a specimen formats none of its step lines; a save writes each as formatting it at
// once from the values read would have, and what this writer wrote reads and saves back to the
// very same bytes.
TEST(CitRealFiles, SavingWritesTheLinesOfTheValuesReadAndSavesBackUnchanged) {
  VELLACOR_REQUIRE_TESTDATA();
  PrompterFake prompter;
  FileOpsFake ops;
  int files = 0;
  for (const char* site : {"PI47", "bl9-1", "7325B"}) {
    for (const fs::path& original : specimenFiles(testsupport::testDataDir() / "cit" / site)) {
      SCOPED_TRACE(original.filename().string());
      ++files;
      TempDir dir;
      const fs::path f = dir / original.filename().string();
      writeFile(f, readFile(original));
      Sample s;
      ASSERT_TRUE(CitFile::load(s, f, {prompter, ops}));
      // Each line as formatting at once would make it, then the laboratory's text after the
      // last of its eleven numbers, as it stood.
      const std::vector<std::string> read = nonEmptyLines(readFile(f));
      std::vector<std::string> atOnce;
      for (long long i = 1; i < s.numSteps; ++i) {
        const demagStep& st = *s.measure[i];
        // No step line has been formatted by the load.
        EXPECT_TRUE(st.text.isPending()) << i;
        // The expected line is the values formatted afresh, followed by the laboratory's text from
        // after the eleventh number on the line read.
        atOnce.push_back(lineAtOnce(st) +
                         testsupport::textAfterNumbers(read[static_cast<std::size_t>(i) + 1]));
      }
      std::string error;
      ASSERT_TRUE(CitFile::saveCIT(s, f, {prompter, ops}, error)) << error;
      const std::string saved = readFile(f);
      const std::vector<std::string> lines = nonEmptyLines(saved);
      ASSERT_EQ(lines.size(), atOnce.size() + 2);
      // The saved step lines match those expected lines one for one.
      EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), atOnce);

      Sample again;
      ASSERT_TRUE(CitFile::load(again, f, {prompter, ops}));
      ASSERT_TRUE(CitFile::saveCIT(again, f, {prompter, ops}, error)) << error;
      // A second load and save of the writer's own output gives the same bytes as before.
      EXPECT_EQ(readFile(f), saved);
    }
  }
  EXPECT_EQ(files, 27);
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
