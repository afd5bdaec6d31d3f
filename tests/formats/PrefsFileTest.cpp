/*
 * Checks how the preferences are written and read back: saving the defaults gives a fixed 46-line
 * text of key,value lines, and a load starts from the defaults and applies each line whose key
 * matches, with letter case ignored and the last line for a key winning. Numbers read as their
 * leading number, are cut toward zero for integers and are clamped to the colour range or the
 * integer limits, and lines that match no key change nothing. A failure to read or save tells one
 * message through the prompter and leaves the previous file in place. The fixture pairs a
 * recording prompter with the plain file operations, and a class whose rename always fails drives
 * a failed save.
 */
#include "formats/PrefsFile.h"

#include "core/FileOps.h"
#include "core/Prompter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Keeps every message, so tests can check exactly which were told and how often; questions answer
// Cancel and the bedding prompt gives a value-initialised Bedding.
class RecordingPrompter : public Prompter {
 public:
  std::vector<std::string> messages;
  void message(const std::string& text) override { messages.push_back(text); }
  void beep() override {}
  Answer ask(const std::string&, const std::string&, const std::string&,
             const std::string&) override {
    return Answer::Cancel;
  }
  Bedding askBedding(const std::string&, const std::string&) override { return {}; }
};

// Only renaming fails, with the reason "refused"; every other operation is the plain one, and Save
// given this class returns false and keeps the previous file.
class FailingRename : public FileOps {
 public:
  bool renameFile(const fs::path&, const fs::path&, std::string& error) override {
    error = "refused";
    return false;
  }
};

class PrefsFileTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir / PrefsFile::fileName; }
  VellPrefs defaults() const {
    VellPrefs p;
    p.setDefault();
    return p;
  }
  // Writes the text as the preferences file and loads it into a fresh record, expecting the load
  // itself to succeed.
  VellPrefs loadText(const std::string& text) {
    writeFile(file(), text);
    VellPrefs p;
    EXPECT_TRUE(PrefsFile::Load(p, file(), ports));
    return p;
  }

  RecordingPrompter prompter;
  FileOps fileOps;  // the plain file operations
  // Declared after prompter and fileOps because members are built in declaration order and ports
  // refers to both.
  IoPorts ports{prompter, fileOps};
  TempDir dir;
};

TEST_F(PrefsFileTest, DefaultsWriteTheKnownFile) {
  ASSERT_TRUE(PrefsFile::Save(defaults(), dir.path(), ports));
  std::string text = readFile(file());
  std::vector<std::string> lines = testsupport::splitLines(text);
  ASSERT_EQ(lines.size(), 46u);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_EQ(text.find(' '), std::string::npos);
  EXPECT_EQ(lines[0], "OrthoInclVisColor,255,200,200");
  EXPECT_EQ(lines[3], "OrthoDeclSelColor,0,0,255");
  EXPECT_EQ(lines[22], "JJ0BackColor,255,255,255");
  EXPECT_EQ(lines[23], "MADThreshold,30");
  EXPECT_EQ(lines[24], "LabelEQCopy,1");
  EXPECT_EQ(lines[31], "PointEQScreenSize,7");
  EXPECT_EQ(lines[40], "OrthoPrintlabelSize,4");
  EXPECT_EQ(lines[42], "PDFuhColor,0,0,0");
  EXPECT_EQ(lines[43], "PDFlhColor,0,0,0");
  // A true tilt is written with an explicit plus sign; false is written as -1, as the next test
  // shows.
  EXPECT_EQ(lines[44], "PDFtilt,+1");
  EXPECT_EQ(lines[45], "PDFsymbol,7");
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_FALSE(fs::exists(dir / "Vellacor Preferences.new"));
}

TEST_F(PrefsFileTest, RecordReadsBackEqual) {
  VellPrefs p = defaults();
  p.UHVisColor = {1, 2, 3};
  p.ZijTickColor = {255, 0, 128};
  p.PDFlhcolor = {7, 8, 9};
  // Fractions, a negative integer and a tiny real check that saved numbers read back exactly, not
  // rounded.
  p.MADThreshold = 12.375;
  p.OrthoCopyPointSize = 0.5;
  p.PointEQPrintSize = 1e-5;
  p.LabelEQSizeCopy = -3;
  // Beyond the 32-bit range, so the label size must round-trip as a 64-bit integer.
  p.OrthoPrintLabelSize = 123456789012LL;
  p.PDFtilt = false;
  p.PDFsymbol = 2;
  ASSERT_TRUE(PrefsFile::Save(p, dir.path(), ports));
  EXPECT_NE(readFile(file()).find("PDFtilt,-1\n"), std::string::npos);

  VellPrefs back;
  // Starts with a non-default symbol, so the equality below proves that Load overwrote it.
  back.PDFsymbol = 99;
  ASSERT_TRUE(PrefsFile::Load(back, file(), ports));
  EXPECT_EQ(back, p);
}

TEST_F(PrefsFileTest, KeysInAnyCaseAndOrderAndTheLastWins) {
  // The default file reversed, its keys in other letter cases, then overridden values.
  std::vector<std::string> lines = PrefsFile::lines(defaults());
  std::string text;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    std::string line = *it;
    // Lowers every odd position of the key before the comma, so MADThreshold becomes MaDtHreshold
    // while the values stay as saved.
    for (size_t i = 0; i < line.find(','); ++i)
      if (i % 2) line[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
    text += line + "\n";
  }
  // These keys repeat later in the text and override the reversed defaults; MADThreshold twice
  // shows that the last wins, 45 then 50 giving 50.
  text +=
      "madthreshold,45\nMADTHRESHOLD,50\northoprintlabelsize,9\nJj0BackColor,1,2,3\n"
      "PDFUHCOLOR,10,20,30\npdftilt,-1\n";
  VellPrefs p = loadText(text);
  VellPrefs expected = defaults();
  expected.MADThreshold = 50;
  expected.OrthoPrintLabelSize = 9;
  expected.JJ0BackColor = {1, 2, 3};
  expected.PDFuhcolor = {10, 20, 30};
  expected.PDFtilt = false;
  EXPECT_EQ(p, expected);
}

struct LineCase {
  const char* line;
  std::function<void(VellPrefs&)> expect;  // turns the defaults into the expected record
};

class PrefsFileLine : public PrefsFileTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PrefsFileLine, ChangesOnlyWhatItNames) {
  VellPrefs expected = defaults();
  GetParam().expect(expected);
  // Each line is loaded alone, so every key it does not name must keep its default.
  EXPECT_EQ(loadText(std::string(GetParam().line) + "\n"), expected) << GetParam().line;
  EXPECT_TRUE(prompter.messages.empty());
}

// A value may have a leading blank and trailing letters, a value too large for a double reads as
// 0, and PDFtilt is true for 1 or +1 and false for -1, 0, letters or no value; the key must match
// exactly up to its comma, with no blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsFileLine,
    ::testing::Values(
        LineCase{"MADThreshold,45", [](VellPrefs& p) { p.MADThreshold = 45; }},
        LineCase{"MADThreshold, 45", [](VellPrefs& p) { p.MADThreshold = 45; }},
        LineCase{"MADThreshold,2.5e1xyz", [](VellPrefs& p) { p.MADThreshold = 25; }},
        LineCase{"MADThreshold,1e999", [](VellPrefs& p) { p.MADThreshold = 0; }},
        LineCase{"UHVisColor,10,20",
                 [](VellPrefs& p) {
                   // A missing colour component reads as 0.
                   p.UHVisColor = {10, 20, 0};
                 }},
        LineCase{"UHVisColor,200.9,1.99,-0.5",
                 [](VellPrefs& p) {
                   // Components are cut toward zero: 200.9 gives 200, 1.99 gives 1 and -0.5 gives
                   // 0.
                   p.UHVisColor = {200, 1, 0};
                 }},
        LineCase{"UHVisColor,300,-20,1e30",
                 [](VellPrefs& p) {
                   // Components are clamped to 0..255: 300 gives 255, -20 gives 0 and 1e30 gives
                   // 255.
                   p.UHVisColor = {255, 0, 255};
                 }},
        LineCase{"LabelEQSizePrint,-2.5", [](VellPrefs& p) { p.LabelEQSizePrint = -2; }},
        LineCase{"LabelEQSizePrint,1e300",
                 [](VellPrefs& p) { p.LabelEQSizePrint = std::numeric_limits<long long>::max(); }},
        LineCase{"PDFsymbol,3.99", [](VellPrefs& p) { p.PDFsymbol = 3; }},
        LineCase{"PDFtilt,+1", [](VellPrefs& p) { p.PDFtilt = true; }},
        LineCase{"PDFtilt,1", [](VellPrefs& p) { p.PDFtilt = true; }},
        LineCase{"PDFtilt,-1", [](VellPrefs& p) { p.PDFtilt = false; }},
        LineCase{"PDFtilt,0", [](VellPrefs& p) { p.PDFtilt = false; }},
        LineCase{"PDFtilt,x", [](VellPrefs& p) { p.PDFtilt = false; }},
        LineCase{"PDFtilt", [](VellPrefs& p) { p.PDFtilt = false; }},
        LineCase{"MADThreshold", [](VellPrefs& p) { p.MADThreshold = 0; }},
        LineCase{"UHVisColor",
                 [](VellPrefs& p) {
                   // A key with no value sets 0, false or all-zero components rather than keeping
                   // the default.
                   p.UHVisColor = {0, 0, 0};
                 }},
        LineCase{"orthoprintlabelsize,8", [](VellPrefs& p) { p.OrthoPrintLabelSize = 8; }},
        LineCase{"OrthoPrintLabelSize,8", [](VellPrefs& p) { p.OrthoPrintLabelSize = 8; }},
        LineCase{"Jj0BackColor,1,2,3",
                 [](VellPrefs& p) {
                   p.JJ0BackColor = {1, 2, 3};
                 }},
        LineCase{"PDFUHCOLOR,4,5,6",
                 [](VellPrefs& p) {
                   p.PDFuhcolor = {4, 5, 6};
                 }},
        LineCase{"pdflhcolor,4,5,6",
                 [](VellPrefs& p) {
                   p.PDFlhcolor = {4, 5, 6};
                 }},
        // Lines that match no key change nothing.
        LineCase{" MADThreshold,45", [](VellPrefs&) {}},
        LineCase{"MADThreshold ,45", [](VellPrefs&) {}},
        LineCase{"MADThreshold45", [](VellPrefs&) {}}, LineCase{"Unknown,1", [](VellPrefs&) {}},
        LineCase{"", [](VellPrefs&) {}}, LineCase{",,,", [](VellPrefs&) {}}));

// Load resets the whole record to the defaults before reading, so values set beforehand that the
// file does not name do not survive.
TEST_F(PrefsFileTest, MissingKeysTakeTheirDefaultsNotFormerValues) {
  writeFile(file(), "MADThreshold,45\n");
  VellPrefs p;
  p.UHVisColor = {1, 1, 1};
  p.PDFsymbol = 3;
  ASSERT_TRUE(PrefsFile::Load(p, file(), ports));
  VellPrefs expected = defaults();
  expected.MADThreshold = 45;
  EXPECT_EQ(p, expected);
}

TEST_F(PrefsFileTest, AbsentOrEmptyFileGivesDefaultsSilently) {
  VellPrefs p;
  p.PDFsymbol = 3;
  // A missing file is not an error: Load succeeds, gives the defaults and says nothing.
  EXPECT_TRUE(PrefsFile::Load(p, dir / "nothing here", ports));
  EXPECT_EQ(p, defaults());
  writeFile(file(), "");
  p.PDFsymbol = 3;
  EXPECT_TRUE(PrefsFile::Load(p, file(), ports));
  EXPECT_EQ(p, defaults());
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(PrefsFileTest, AnyLineEndingIsALineEnding) {
  for (const char* eol : {"\r", "\r\n", "\n"}) {
    std::string text =
        std::string("MADThreshold,45") + eol + "PDFsymbol,2" + eol + "UHVisColor,1,2,3" + eol;
    VellPrefs p = loadText(text);
    // The code of the ending's first character tells which ending failed.
    EXPECT_EQ(p.MADThreshold, 45) << int(eol[0]);
    EXPECT_EQ(p.PDFsymbol, 2);
    EXPECT_EQ(p.UHVisColor, RGBColor(1, 2, 3));
  }
}

TEST_F(PrefsFileTest, HostileFilesLoadWithoutHarm) {
  // A fixed seed gives the same noise bytes on every run.
  std::mt19937 random(7);
  std::string noise(20000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string full;
  for (const std::string& line : PrefsFile::lines(defaults())) full += line + "\n";

  // Each text must load without failure and leave MADThreshold non-negative; the NUL case passes
  // its length, 13, so the bytes after the zero byte are kept.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"binary noise", noise},
      {"noise with keys", noise + "\nMADThreshold,45\n" + noise},
      {"overlong line", "MADThreshold," + std::string(1'000'000, '9') + "\n"},
      {"overlong key", std::string(1'000'000, 'C') + "olor,1,2,3\n"},
      {"truncated", full.substr(0, full.size() / 2)},
      {"truncated mid-colour", "UHVisColor,12"},
      {"NUL inside", std::string("PDFsymbol,\0"
                                 "5\n",
                                 13)},
      {"only commas", std::string(5000, ',')},
  };
  for (const auto& [what, text] : files) {
    writeFile(file(), text);
    VellPrefs p;
    EXPECT_TRUE(PrefsFile::Load(p, file(), ports)) << what;
    EXPECT_GE(p.MADThreshold, 0) << what;
  }
  EXPECT_TRUE(prompter.messages.empty());

  // The first half of the default file holds only default values and the rest default anyway, so
  // the cut file loads as the defaults.
  writeFile(file(), full.substr(0, full.size() / 2));
  VellPrefs half;
  PrefsFile::Load(half, file(), ports);
  EXPECT_EQ(half, defaults());
}

TEST_F(PrefsFileTest, UnreadableFileSaysSoOnce) {
  // A folder at the file's path cannot be read as a file, so Load fails, tells one message and
  // still leaves the defaults.
  fs::create_directory(file());
  VellPrefs p;
  EXPECT_FALSE(PrefsFile::Load(p, file(), ports));
  EXPECT_EQ(prompter.messages, std::vector<std::string>{"Problem loading preferences"});
  EXPECT_EQ(p, defaults());
}

TEST_F(PrefsFileTest, SaveReplacesTheWholeFile) {
  // An unknown key and a changed value must both be gone after Save, which rewrites the file
  // rather than updating it.
  writeFile(file(), "Garbage,1\nMADThreshold,99\n");
  ASSERT_TRUE(PrefsFile::Save(defaults(), dir.path(), ports));
  std::string text = readFile(file());
  EXPECT_EQ(text.find("Garbage"), std::string::npos);
  EXPECT_NE(text.find("MADThreshold,30\n"), std::string::npos);
}

TEST_F(PrefsFileTest, FailedSaveKeepsThePreviousFile) {
  const std::string old = "MADThreshold,99\n";
  writeFile(file(), old);
  FailingRename failing;
  EXPECT_FALSE(PrefsFile::Save(defaults(), dir.path(), {prompter, failing}));
  EXPECT_EQ(readFile(file()), old);
  EXPECT_FALSE(fs::exists(dir / "Vellacor Preferences.new"));
  EXPECT_EQ(prompter.messages, std::vector<std::string>{"Problem saving preferences"});
}

TEST_F(PrefsFileTest, SaveIntoNoFolderFails) {
  writeFile(dir / "a file", "x");
  // An empty path, a missing folder and a plain file each refuse the save with one message.
  for (const fs::path& folder : {fs::path(), dir / "missing", dir / "a file"}) {
    prompter.messages.clear();
    EXPECT_FALSE(PrefsFile::Save(defaults(), folder, ports)) << folder;
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Problem saving preferences"});
  }
}

TEST_F(PrefsFileTest, SaveOverAFolderOfThatNameFails) {
  // A folder at the file's path blocks the save; it stays a folder, no .new file remains and only
  // one message is told.
  fs::create_directory(file());
  EXPECT_FALSE(PrefsFile::Save(defaults(), dir.path(), ports));
  EXPECT_TRUE(fs::is_directory(file()));
  EXPECT_FALSE(fs::exists(dir / "Vellacor Preferences.new"));
  EXPECT_EQ(prompter.messages.size(), 1u);
}

// The numbers of a preference's text, as the file and the preferences dialog read them.
TEST(PrefsFileNumbers, TextReadsAsItsLeadingNumber) {
  // Each text is read both ways: real keeps the fraction, while integer cuts toward zero and stops
  // at the long long limits; 1e999, beyond even a double, reads as 0 in both.
  struct Case {
    const char* rule;
    const char* text;
    double real;
    long long integer;
  } cases[] = {
      {"a plain number", "7", 7, 7},
      {"a fraction stays real and is cut toward zero", "6.9", 6.9, 6},
      {"a negative fraction is cut toward zero", "-2.7", -2.7, -2},
      {"letters after the number are ignored", "12pt", 12, 12},
      {"a text without a number is 0", "abc", 0, 0},
      {"the empty text is 0", "", 0, 0},
      {"a number too large for any value is 0", "1e999", 0, 0},
      {"a huge whole number stands at the upper limit", "1e30", 1e30, 9223372036854775807LL},
      {"a huge negative number stands at the lower limit", "-1e30", -1e30,
       -9223372036854775807LL - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(PrefsFile::realValue(c.text), c.real);
    EXPECT_EQ(PrefsFile::integerValue(c.text), c.integer);
  }
}

}  // namespace
