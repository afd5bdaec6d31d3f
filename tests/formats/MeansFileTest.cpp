/*
 * Tests the means file, where each mean is a four-line record: its three MeanText lines, then a
 * "#!Prefs" line holding a symbol and an upper and lower colour. Loading fills a MeansList row
 * from each record and applies preferences lines to the row read last. Saving goes through
 * injected ports (a FileOpsFake and a PrompterFake): the list is written to a working file, the
 * older backup is trashed or removed, the file is renamed to its backup and the working file
 * renamed onto it, and the file is put back if that last step fails. Clipboard copy and paste move
 * one record as four lines, and selectedMeans turns the readable selected rows into records for
 * CommonMean.
 */
#include "formats/MeansFile.h"

#include "core/MeansList.h"
#include "formats/MeanText.h"
#include "stats/CommonMeanTest.h"
#include "stats/FisherMean.h"
#include "support/TestSupport.h"

#include "support/FileOpsFake.h"
#include "HostileText.h"
#include "support/PrompterFake.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using testsupport::joinLines;
using testsupport::readFile;
using testsupport::splitLines;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// A mean whose text form reads back to the same text.
meanDirection fisherMean(const std::string& locality, double dec, double inc) {
  meanDirection m;
  m.type = "Fisher Hemisphere";
  m.sourceType = "L";
  m.localityAbbrev = locality;
  // A two-letter user abbreviation and a three-letter locality check the padding; whole text lines
  // are compared, not fields.
  m.userAbbrev = "ab";
  m.userComment = "normal";
  m.nUsed = 10;
  m.GeoDeclination = dec;
  m.GeoInclination = inc;
  m.StrDeclination = dec;
  m.StrInclination = inc;
  m.Geo_a95 = m.Geo_a95_2 = m.Str_a95 = m.Str_a95_2 = 3.5;
  m.geoKappaMax = m.geoKappaMin = m.strKappaMax = m.strKappaMin = 18;
  m.geo_R = m.str_R = 9.5;
  m.latitude = 45;
  m.longitude = 10;
  return m;
}

meanDirection poleMean() {
  meanDirection m;
  m.type = "pole";
  m.localityAbbrev = "PL";
  m.userAbbrev = "p1";
  m.VGPLongitude = 123.4;
  m.VGPLatitude = -56.7;
  // Two decimals of A95 fit the pole line as written, so its text is stable.
  m.VGP_A95 = 4.25;
  m.userComment = "a pole";
  return m;
}

// A Fisher mean of six line fits as a means file holds it, kappa above 100 so that R reads N.
const std::vector<std::string> kTightFisher = {
    "F    FLLGF1    6  11.8  50.6   3.72   3.72    .00 270.7 270.7  6.0",
    "F    FLLTF1    6  14.8  45.6   3.91   3.91    .00 245.3 245.3  6.0",
    "F       .0     .0 Fisher mean of six lines", "#!Prefs,0,0,0,0,0,0,0"};

// Builds a record as the file holds it: the mean's three text lines followed by the given
// preferences line.
std::vector<std::string> recordOf(const meanDirection& m, const std::string& prefs) {
  const auto l = MeanText::lines(m);
  return {l[0], l[1], l[2], prefs};
}

// Flattens several records into one line list, in order.
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Loads with MeansFile and fails the test, showing the error, if loading is refused; the list is
// returned either way.
MeansList load(const fs::path& file) {
  MeansList list;
  std::string error;
  EXPECT_TRUE(MeansFile::LoadFromFile(list, file, error)) << error;
  return list;
}

// The first colour triple of a preferences line is the upper colour and the second the lower, so
// "255,0,0,0,0,255" gives upper kRed and lower kBlue.
constexpr RGBColor kRed{255, 0, 0};
constexpr RGBColor kBlue{0, 0, 255};

// ---------------------------------------------------------------- preferences lines

struct PrefsCase {
  // Says which rule the line exercises; the expectation is nullopt when the line is not a
  // preferences line at all.
  const char* rule;
  const char* line;
  std::optional<MeanStyle> expected;
};

// The directive word is "Prefs" in any case, directly after "#!" and followed by a comma; at least
// seven numeric fields are needed and any extra are ignored. The symbol drops its fraction and
// wraps modulo seven, counting back when negative (9 gives 2, -1 and -8 give 6). Colour components
// are clamped to 0..255, and a field with no number counts as 0.
TEST(MeansFilePrefsLine, ReadsSymbolAndColoursOrNothing) {
  const PrefsCase cases[] = {
      {"symbol, upper and lower colour", "#!Prefs,2,255,0,0,0,0,255", MeanStyle{2, kRed, kBlue}},
      {"the word in any case", "#!prefs,1,1,2,3,4,5,6", MeanStyle{1, {1, 2, 3}, {4, 5, 6}}},
      {"fields after the eighth are ignored", "#!PREFS,0,1,2,3,4,5,6,7,x",
       MeanStyle{0, {1, 2, 3}, {4, 5, 6}}},
      {"seven fields: one component missing", "#!Prefs,2,255,0,0,0,0", std::nullopt},
      {"another directive", "#!Colors,2,255,0,0,0,0,255", std::nullopt},
      {"the word with a blank is another word", "#!Prefs ,2,255,0,0,0,0,255", std::nullopt},
      {"no directive mark", "Prefs,2,255,0,0,0,0,255", std::nullopt},
      {"a directive mark alone", "#!", std::nullopt},
      {"symbol 9 is 2 of seven", "#!Prefs,9,0,0,0,0,0,0", MeanStyle{2, {}, {}}},
      {"the fraction is dropped", "#!Prefs,2.9,0,0,0,0,0,0", MeanStyle{2, {}, {}}},
      {"-1 counts back to the last symbol", "#!Prefs,-1,0,0,0,0,0,0", MeanStyle{6, {}, {}}},
      {"-8 is -1 too", "#!Prefs,-8,0,0,0,0,0,0", MeanStyle{6, {}, {}}},
      {"a huge symbol stays in range", "#!Prefs,1e300,0,0,0,0,0,0",
       MeanStyle{static_cast<int>(std::fmod(1e300, 7.0)), {}, {}}},
      {"components clamped to 0..255", "#!Prefs,0,300,-5,255.9,1e99,-1e99,12",
       MeanStyle{0, {255, 0, 255}, {255, 0, 12}}},
      {"a field without a number is 0", "#!Prefs,x,abc,,  7,red,0,0",
       MeanStyle{0, {0, 0, 7}, {0, 0, 0}}},
  };
  for (const PrefsCase& c : cases) {
    // Comparing optionals checks both that a style was produced and that it matches.
    EXPECT_EQ(MeansFile::readPrefsLine(c.line), c.expected) << c.rule << ": " << c.line;
  }
}

// Writes plain decimal integers separated by commas; reading the written line gives back the same
// style.
TEST(MeansFilePrefsLine, WritesDecimalIntegersWithoutBlanks) {
  EXPECT_EQ(MeansFile::prefsLine({2, kRed, kBlue}), "#!Prefs,2,255,0,0,0,0,255");
  EXPECT_EQ(MeansFile::prefsLine({6, {1, 22, 133}, {0, 9, 255}}), "#!Prefs,6,1,22,133,0,9,255");
  const MeanStyle style{5, {7, 8, 9}, {250, 251, 252}};
  EXPECT_EQ(MeansFile::readPrefsLine(MeansFile::prefsLine(style)), style);
}

// ---------------------------------------------------------------- reading

TEST(MeansFileRead, RecordsTakeTheStylesOfTheirPreferencesLines) {
  // Two records whose preferences lines differ in case both take their styles.
  TempDir dir;
  const meanDirection a = fisherMean("SIT", 10, 20), b = fisherMean("SIT", 200, -30);
  writeFile(dir / "A", joinLines(concat({recordOf(a, "#!Prefs,2,255,0,0,0,0,255"),
                                         recordOf(b, "#!prefs,4,1,2,3,4,5,6")})));
  const MeansList list = load(dir / "A");
  ASSERT_EQ(list.numMeans(), 2u);
  EXPECT_EQ(list.row(0).lines, MeanText::lines(a));
  // Symbol 2 is the one named "Open square".
  EXPECT_STREQ(MeansList::symbolNames[list.row(0).style.symbol], "Open square");
  EXPECT_EQ(list.row(0).style.upper, kRed);
  EXPECT_EQ(list.row(0).style.lower, kBlue);
  EXPECT_EQ(list.row(1).style, (MeanStyle{4, {1, 2, 3}, {4, 5, 6}}));
  // A freshly loaded list is not marked as changed.
  EXPECT_FALSE(list.hasChanged());
}

// LF, CR and CR LF endings must give the same rows and styles as the LF reference.
TEST(MeansFileRead, EveryLineEndingReadsTheSame) {
  TempDir dir;
  const std::vector<std::string> lines =
      concat({recordOf(fisherMean("SIT", 10, 20), "#!Prefs,2,255,0,0,0,0,255"),
              recordOf(poleMean(), "#!Prefs,3,1,2,3,4,5,6")});
  writeFile(dir / "lf", joinLines(lines, "\n"));
  const MeansList reference = load(dir / "lf");
  ASSERT_EQ(reference.numMeans(), 2u);
  for (const char* ending : {"\r", "\r\n"}) {
    writeFile(dir / "other", joinLines(lines, ending));
    const MeansList list = load(dir / "other");
    ASSERT_EQ(list.numMeans(), 2u) << "ending of " << std::string(ending).size() << " bytes";
    for (std::size_t r = 0; r < 2; ++r) {
      EXPECT_EQ(list.row(r).lines, reference.row(r).lines);
      EXPECT_EQ(list.row(r).style, reference.row(r).style);
    }
  }
  // Empty lines anywhere, and no line end after the last line.
  std::string spaced = "\r\n\n" + joinLines(lines, "\n\n\r\n");
  spaced.pop_back();
  writeFile(dir / "spaced", spaced);
  const MeansList list = load(dir / "spaced");
  ASSERT_EQ(list.numMeans(), 2u);
  EXPECT_EQ(list.row(1).lines, reference.row(1).lines);
  EXPECT_EQ(list.row(1).style, reference.row(1).style);
}

// A preferences line styles the row read last. Directives before the first record have no row to
// style, and a directive between a record's lines does not break the record. A row exists only
// once its third line is read, so "#!Prefs,3" between b's second and third lines still styles row
// 0. Rows without a preferences line keep the default style.
TEST(MeansFileRead, DirectivesApplyToTheRowReadLast) {
  TempDir dir;
  const auto a = MeanText::lines(fisherMean("AAA", 10, 20));
  const auto b = MeanText::lines(fisherMean("BBB", 30, 40));
  const auto c = MeanText::lines(fisherMean("CCC", 50, 60));
  writeFile(dir / "A", joinLines({
                           "#!Prefs,5,9,9,9,9,9,9",  // before the first record: no row, ignored
                           "#!Comment,anything", a[0],
                           "#!Prefs,4,7,7,7,7,7,7",  // inside record 1: still no row
                           a[1], a[2],
                           "#!Prefs,1,1,1,1,1,1,1",  // record 1's line
                           "#!Prefs,2,2,2,2,2,2,2",  // a second one wins
                           b[0], b[1],
                           "#!Prefs,3,3,3,3,3,3,3",  // between lines 2 and 3 of record 2: row 0
                           "#!Other",                // skipped
                           b[2], c[0], c[1], c[2],   // no preferences line: read-row defaults
                       }));
  const MeansList list = load(dir / "A");
  ASSERT_EQ(list.numMeans(), 3u);
  EXPECT_EQ(list.row(0).lines, a);
  EXPECT_EQ(list.row(1).lines, b);
  EXPECT_EQ(list.row(2).lines, c);
  EXPECT_EQ(list.row(0).style, (MeanStyle{3, {3, 3, 3}, {3, 3, 3}}));
  // Default styles are compared against rows of the same index in a list built by addReadMean.
  MeansList defaults;
  for (int k = 0; k < 3; ++k) defaults.addReadMean({"x", "y", "z"});
  EXPECT_EQ(list.row(1).style, defaults.row(1).style);
  EXPECT_EQ(list.row(2).style, defaults.row(2).style);
}

// A lone line at the end still makes a row, padded with empty lines.
TEST(MeansFileRead, ARecordCutShortGetsEmptyLinesAndTheDefaults) {
  TempDir dir;
  const auto a = MeanText::lines(fisherMean("AAA", 10, 20));
  writeFile(dir / "A", joinLines({a[0], a[1], a[2], "#!Prefs,2,2,2,2,2,2,2", "lonely line"}));
  const MeansList list = load(dir / "A");
  ASSERT_EQ(list.numMeans(), 2u);
  EXPECT_EQ(list.row(1).lines, (std::array<std::string, 3>{"lonely line", "", ""}));
  // Row 1 gets symbol 1 by default, while a single short record in row 0 keeps MeanStyle{}.
  EXPECT_EQ(list.row(1).style.symbol, 1);

  writeFile(dir / "B", joinLines({a[0], a[1]}));
  const MeansList one = load(dir / "B");
  ASSERT_EQ(one.numMeans(), 1u);
  EXPECT_EQ(one.row(0).lines[2], "");
  EXPECT_EQ(one.row(0).style, MeanStyle{}) << "row 0 keeps the placeholder's look";
}

// An empty file, or one with only directives and empty lines, loads as an empty list. A missing
// file or a directory is refused with the system's message, and the list stays empty.
TEST(MeansFileRead, AnEmptyFileGivesNoRowsAndAMissingOneAnError) {
  TempDir dir;
  writeFile(dir / "empty", "");
  EXPECT_EQ(load(dir / "empty").numMeans(), 0u);
  writeFile(dir / "only directives", "#!Prefs,1,1,1,1,1,1,1\n\n#!x\r\n");
  EXPECT_EQ(load(dir / "only directives").numMeans(), 0u);

  MeansList list;
  std::string error;
  EXPECT_FALSE(MeansFile::LoadFromFile(list, dir / "missing", error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(MeansFile::LoadFromFile(list, dir / "folder", error));
  EXPECT_NE(error.find("directory"), std::string::npos) << error;
  EXPECT_EQ(list.numMeans(), 0u);
}

// Each hostile variant of a valid record must load. Every row must have a symbol within range and
// lines free of CR or LF, and the list must save again without error.
TEST(MeansFileRead, HostileFilesReadWithoutFault) {
  TempDir dir;
  const std::string valid =
      joinLines(recordOf(fisherMean("HOST", 10, 20), "#!Prefs,2,255,0,0,0,0,255"));
  for (const hostile::Content& c : hostile::variants(valid, "HOST")) {
    writeFile(dir / "h", c.bytes);
    MeansList list;
    std::string error;
    ASSERT_TRUE(MeansFile::LoadFromFile(list, dir / "h", error)) << c.what << ": " << error;
    for (const MeanRow& row : list.rows()) {
      EXPECT_GE(row.style.symbol, 0) << c.what;
      EXPECT_LT(row.style.symbol, MeansList::kSymbolCount) << c.what;
      for (const std::string& line : row.lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << c.what;
    }
    // Whatever was read writes back without fault.
    FileOpsFake ops;
    PrompterFake prompter;
    EXPECT_TRUE(MeansFile::saveFile(list, dir / "h", {prompter, ops}, error)) << c.what;
  }
}

// ---------------------------------------------------------------- writing

class MeansFileSave : public ::testing::Test {
 protected:
  // Trash is a folder inside the temporary directory, so trashed files can be read back.
  TempDir dir;
  FileOpsFake ops{dir / "Trash"};
  PrompterFake prompter;
  // Bundles the prompter and the file operations that MeansFile::saveFile takes.
  IoPorts ports{prompter, ops};
  fs::path A = dir / "A";

  // Builds rows through meanLines, the file form of a mean's lines, as a user's new means would be
  // added.
  MeansList listOf(std::initializer_list<meanDirection> means) {
    MeansList list;
    for (const meanDirection& m : means) list.addMean(MeansFile::meanLines(m));
    return list;
  }
  // Saves to A and hands back the error text when asked, so failure tests can inspect it.
  bool save(MeansList& list, std::string* errorOut = nullptr) {
    std::string error;
    const bool ok = MeansFile::saveFile(list, A, ports, error);
    if (errorOut) *errorOut = error;
    return ok;
  }
};

// Saving keeps every record's text lines, including trailing blanks, an unreadable record and a
// blank-only line. Preferences lines before any record, empty lines and other directives are
// dropped. Each row gets one preferences line, normalised, so symbol 9 is written as 2. Lines end
// in LF, and a second load and save gives the same bytes.
TEST_F(MeansFileSave, ReadingAndWritingKeepsEveryTextLine) {
  const auto a = MeanText::lines(fisherMean("AAA", 10, 20));
  const auto p = MeanText::lines(poleMean());
  // Trailing blanks, an unreadable record and directives that are not kept.
  const std::vector<std::string> in = {"#!Prefs,1,1,1,1,1,1,1",
                                       a[0] + "  ",
                                       a[1],
                                       a[2],
                                       "#!Prefs,2,255,0,0,0,0,255",
                                       "",
                                       p[0],
                                       p[1],
                                       "#!Note",
                                       p[2],
                                       "#!Prefs,3,1,2,3,4,5,6",
                                       "garbage 1",
                                       "   ",
                                       "garbage 3",
                                       "#!Prefs,9,0,0,0,0,0,0"};
  writeFile(A, joinLines(in, "\r"));
  MeansList list = load(A);
  ASSERT_TRUE(save(list));
  const std::vector<std::string> expected = {
      a[0] + "  ", a[1],  a[2],        "#!Prefs,2,255,0,0,0,0,255",
      p[0],        p[1],  p[2],        "#!Prefs,3,1,2,3,4,5,6",
      "garbage 1", "   ", "garbage 3", "#!Prefs,2,0,0,0,0,0,0"};
  EXPECT_EQ(readFile(A), joinLines(expected, "\n"));
  // And once more: the file now reads back to itself.
  MeansList again = load(A);
  ASSERT_TRUE(save(again));
  EXPECT_EQ(readFile(A), joinLines(expected, "\n"));
}

// The first save of a new file makes no backup and clears the changed flag. Each later save keeps
// the previous content as A.tmp. The third save shows the order: the older backup is trashed, A is
// renamed to A.tmp, A.new is renamed onto A, and no working file remains.
TEST_F(MeansFileSave, KeepsThePreviousVersionAsBackupAndTrashesTheOlderOne) {
  MeansList list = listOf({fisherMean("ONE", 1, 2)});
  ASSERT_TRUE(save(list));
  EXPECT_FALSE(fs::exists(MeansFile::backupOf(A))) << "a new file has no previous version";
  EXPECT_FALSE(list.hasChanged());
  const std::string first = readFile(A);

  list.addMean(MeansFile::meanLines(fisherMean("TWO", 3, 4)));
  ASSERT_TRUE(save(list));
  const std::string second = readFile(A);
  EXPECT_EQ(readFile(MeansFile::backupOf(A)), first);

  list.addMean(MeansFile::meanLines(fisherMean("THR", 5, 6)));
  ops.calls.clear();
  ASSERT_TRUE(save(list));
  EXPECT_EQ(readFile(MeansFile::backupOf(A)), second);
  EXPECT_EQ(readFile(dir / "Trash" / "A.tmp"), first) << "the older backup went to the trash";
  EXPECT_EQ(ops.calls,
            (std::vector<std::string>{"trash A.tmp", "rename A A.tmp", "rename A.new A"}));
  EXPECT_FALSE(fs::exists(MeansFile::workingFileOf(A)));
  EXPECT_EQ(load(A).numMeans(), 3u);
}

// A FileOpsFake built without a trash folder fails the trash call, so the older backup is removed
// instead, then the usual renames follow.
TEST_F(MeansFileSave, WithoutATrashTheOlderBackupIsDeleted) {
  FileOpsFake noTrash;
  IoPorts p{prompter, noTrash};
  writeFile(A, "old\n");
  writeFile(MeansFile::backupOf(A), "older\n");
  MeansList list = listOf({fisherMean("ONE", 1, 2)});
  std::string error;
  ASSERT_TRUE(MeansFile::saveFile(list, A, p, error)) << error;
  EXPECT_EQ(readFile(MeansFile::backupOf(A)), "old\n");
  EXPECT_EQ(noTrash.calls, (std::vector<std::string>{"trash A.tmp", "remove A.tmp",
                                                     "rename A A.tmp", "rename A.new A"}));
}

// A list with no rows writes an empty file, which loads back with no rows.
TEST_F(MeansFileSave, AListWithNoRowsWritesAnEmptyFile) {
  MeansList list;
  list.setChanged(true);
  ASSERT_TRUE(save(list));
  EXPECT_EQ(readFile(A), "");
  EXPECT_EQ(load(A).numMeans(), 0u);
}

// A locality starting with "#!" would make its lines read as directives, so meanLines writes "#_"
// in its place. Only a leading mark is changed, poles included, and the saved file reads back as
// two whole rows.
TEST_F(MeansFileSave, ALocalityStartingAsADirectiveIsWrittenWithAnUnderscore) {
  const meanDirection hashBang = fisherMean("#!ab", 10, 20);
  const auto shown = MeansFile::meanLines(hashBang);
  for (const std::string& line : shown) EXPECT_EQ(line.substr(0, 4), "#_ab") << line;
  EXPECT_EQ(MeansFile::meanLines(fisherMean("ab#!", 1, 2)),
            MeanText::lines(fisherMean("ab#!", 1, 2)))
      << "only a leading mark is changed";
  meanDirection pole = poleMean();
  pole.localityAbbrev = "#!P";
  EXPECT_EQ(MeansFile::meanLines(pole)[0].substr(0, 3), "#_P");

  MeansList list = listOf({hashBang, fisherMean("NXT", 30, 40)});
  ASSERT_TRUE(save(list));
  const MeansList read = load(A);
  ASSERT_EQ(read.numMeans(), 2u) << "no record shifted";
  meanDirection back;
  ASSERT_TRUE(MeanText::loadTextLines(back, read.row(0).lines[0], read.row(0).lines[1],
                                      read.row(0).lines[2]));
  EXPECT_EQ(back.localityAbbrev, "#_ab");
  EXPECT_DOUBLE_EQ(back.GeoDeclination, 10);
}

// A failure at any step leaves the file as it was and the list changed.
class MeansFileSaveFailure : public MeansFileSave {
 protected:
  // An existing file and an older backup give each failing step something to leave untouched.
  void SetUp() override {
    writeFile(A, "previous\n");
    writeFile(MeansFile::backupOf(A), "older\n");
    list = listOf({fisherMean("NEW", 1, 2)});
  }
  // Every failure must give an error, leave A's bytes as they were and keep the list marked as
  // changed.
  void expectUntouched(const std::string& error, const std::string& step) {
    EXPECT_FALSE(error.empty()) << step;
    EXPECT_EQ(readFile(A), "previous\n") << step;
    EXPECT_TRUE(list.hasChanged()) << step;
  }
  MeansList list;
};

// The error carries the system's "name too long" message, and no file operation is called, so the
// working file is written before anything is renamed or trashed.
TEST_F(MeansFileSaveFailure, WritingTheWorkingFile) {
  // A name that the system takes, but not with ".new" behind it: the write itself fails.
  const fs::path longName = dir / std::string(253, 'm');
  writeFile(longName, "previous\n");
  std::string error;
  EXPECT_FALSE(MeansFile::saveFile(list, longName, ports, error));
  EXPECT_NE(error.find("name too long"), std::string::npos) << error;
  EXPECT_EQ(readFile(longName), "previous\n");
  EXPECT_TRUE(list.hasChanged());
  EXPECT_TRUE(ops.calls.empty()) << "nothing is renamed or trashed";
}

// A directory at the working-file path stops the save before the backup is touched, and the
// directory is left where it is.
TEST_F(MeansFileSaveFailure, SomethingInTheWayOfTheWorkingFile) {
  fs::create_directory(MeansFile::workingFileOf(A));
  std::string error;
  EXPECT_FALSE(save(list, &error));
  expectUntouched(error, "in the way");
  EXPECT_EQ(readFile(MeansFile::backupOf(A)), "older\n");
  EXPECT_TRUE(fs::is_directory(MeansFile::workingFileOf(A))) << "what is in the way stays";
  EXPECT_TRUE(ops.calls.empty());
}

// A link at the working-file path is refused rather than written through, so its target keeps its
// content.
TEST_F(MeansFileSaveFailure, AWorkingFileThatIsALinkIsNotFollowed) {
  writeFile(dir / "elsewhere", "not mine\n");
  fs::create_symlink(dir / "elsewhere", MeansFile::workingFileOf(A));
  std::string error;
  EXPECT_FALSE(save(list, &error));
  expectUntouched(error, "link");
  EXPECT_EQ(readFile(dir / "elsewhere"), "not mine\n");
}

// When both trash and remove of the older backup fail, the save stops: that backup stays and the
// working file is deleted.
TEST_F(MeansFileSaveFailure, RemovingTheOlderBackup) {
  ops.failing = {"trash", "remove"};
  std::string error;
  EXPECT_FALSE(save(list, &error));
  expectUntouched(error, "remove backup");
  EXPECT_EQ(readFile(MeansFile::backupOf(A)), "older\n");
  EXPECT_FALSE(fs::exists(MeansFile::workingFileOf(A)));
}

// When A cannot be renamed to its backup, the save stops and the working file is deleted.
TEST_F(MeansFileSaveFailure, RenamingTheFileToItsBackup) {
  ops.failing = {"rename"};
  ops.failRenameTo = "A.tmp";
  std::string error;
  EXPECT_FALSE(save(list, &error));
  expectUntouched(error, "rename to backup");
  EXPECT_FALSE(fs::exists(MeansFile::workingFileOf(A)));
}

// Fails the first rename onto the means file only, so that putting it back can succeed.
class FailFirstRenameOntoA : public FileOpsFake {
 public:
  using FileOpsFake::FileOpsFake;
  // How many renames onto A still fail; each failure decrements it.
  int failures = 1;
  bool renameFile(const fs::path& from, const fs::path& to, std::string& error) override {
    if (to.filename() == "A" && failures > 0) {
      --failures;
      // Failed calls are logged with "(failed)" so the call sequence shows which rename failed.
      calls.push_back("rename " + from.filename().string() + " A (failed)");
      error = "device busy";
      return false;
    }
    return FileOpsFake::renameFile(from, to, error);
  }
};

// When A.new cannot be renamed onto A, A.tmp is renamed back to A, and the error carries the file
// system's own message.
TEST_F(MeansFileSaveFailure, RenamingTheWorkingFilePutsTheFileBack) {
  FailFirstRenameOntoA failing(dir / "Trash");
  IoPorts p{prompter, failing};
  std::string error;
  EXPECT_FALSE(MeansFile::saveFile(list, A, p, error));
  expectUntouched(error, "last rename");
  EXPECT_NE(error.find("device busy"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(MeansFile::workingFileOf(A)));
  EXPECT_EQ(failing.calls, (std::vector<std::string>{"trash A.tmp", "rename A A.tmp",
                                                     "rename A.new A (failed)", "rename A.tmp A"}));
}

// If putting the file back also fails, the previous content is left in A.tmp and the new one in
// A.new, and the error names both.
TEST_F(MeansFileSaveFailure, WhenNothingCanBePutBackBothVersionsAreNamed) {
  FailFirstRenameOntoA failing(dir / "Trash");
  failing.failures = 2;
  IoPorts p{prompter, failing};
  std::string error;
  EXPECT_FALSE(MeansFile::saveFile(list, A, p, error));
  EXPECT_TRUE(list.hasChanged());
  EXPECT_EQ(readFile(MeansFile::backupOf(A)), "previous\n");
  EXPECT_EQ(load(MeansFile::workingFileOf(A)).numMeans(), 1u);
  EXPECT_NE(error.find("A.tmp"), std::string::npos) << error;
  EXPECT_NE(error.find("A.new"), std::string::npos) << error;
}

// ---------------------------------------------------------------- the clipboard

TEST(MeansFileClipboard, CopyTakesTheFirstSelectedRowAsFourLines) {
  // Four rows, so that the second of two selections is left out.
  MeansList list;
  for (int k = 0; k < 4; ++k)
    list.addMean(MeansFile::meanLines(fisherMean("S" + std::to_string(k), k, k)));
  // With no row selected, copy gives no text.
  EXPECT_FALSE(MeansFile::copy(list)) << "nothing selected";
  list.setSelected(1, true);
  list.setSelected(3, true);
  const std::optional<std::string> text = MeansFile::copy(list);
  ASSERT_TRUE(text);
  const MeanRow& row = list.row(1);
  // The record's lines are joined by LF with no line end after the preferences line.
  EXPECT_EQ(*text, row.lines[0] + "\n" + row.lines[1] + "\n" + row.lines[2] + "\n" +
                       MeansFile::prefsLine(row.style));
  EXPECT_EQ(list.selectedRows(), (std::vector<std::size_t>{1, 3})) << "copy keeps the selection";
}

// Paste is offered only for exactly four lines in any ending style, whatever they hold. A final
// line end counts as a fifth, empty line, so such text is refused, while three bare line feeds
// make four empty lines.
TEST(MeansFileClipboard, PasteIsOfferedForExactlyFourLines) {
  const auto l = MeanText::lines(fisherMean("SIT", 1, 2));
  const std::string prefs = "#!Prefs,2,255,0,0,0,0,255";
  struct Case {
    const char* rule;
    std::string text;
    bool enabled;
  } cases[] = {
      {"a record with line feeds", l[0] + "\n" + l[1] + "\n" + l[2] + "\n" + prefs, true},
      {"with CR LF", l[0] + "\r\n" + l[1] + "\r\n" + l[2] + "\r\n" + prefs, true},
      {"with carriage returns", l[0] + "\r" + l[1] + "\r" + l[2] + "\r" + prefs, true},
      {"any four lines", "a\nb\nc\nd", true},
      {"four empty lines", "\n\n\n", true},
      {"a final line end", l[0] + "\n" + l[1] + "\n" + l[2] + "\n" + prefs + "\n", false},
      {"a final CR LF", "a\r\nb\r\nc\r\nd\r\n", false},
      {"two records", "a\nb\nc\nd\na\nb\nc\nd", false},
      {"three lines", "a\nb\nc", false},
      {"no text", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MeansFile::canPaste(c.text), c.enabled) << c.rule;
}

// The record is appended as an unselected row with the preferences line's style, symbol 9 becoming
// 2; each line-ending style is tried, and the list is marked as changed.
TEST(MeansFileClipboard, PasteAppendsTheMeanWithTheRecordsStyle) {
  const meanDirection mean = fisherMean("SIT", 1, 2);
  const auto l = MeanText::lines(mean);
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    MeansList list;
    const std::string text = l[0] + eol + l[1] + eol + l[2] + eol + "#!Prefs,9,255,0,0,0,0,255";
    ASSERT_TRUE(MeansFile::paste(list, text));
    ASSERT_EQ(list.numMeans(), 1u) << "an empty list takes it as row 0";
    EXPECT_EQ(list.row(0).lines, l);
    EXPECT_STREQ(MeansList::symbolNames[list.row(0).style.symbol], "Open square");
    EXPECT_EQ(list.row(0).style.upper, kRed);
    EXPECT_EQ(list.row(0).style.lower, kBlue);
    EXPECT_FALSE(list.row(0).selected);
    EXPECT_TRUE(list.hasChanged());
  }
}

// Paste stores the lines regenerated from the parsed mean: the lower-case "g" comes back as "G",
// and the locality "#!ab" as "#_ab".
TEST(MeansFileClipboard, PasteWritesTheMeanAsReadNotTheLinesAsPasted) {
  auto l = MeanText::lines(fisherMean("#!ab", 1, 2));
  l[0][8] = 'g';  // a lower-case frame letter still reads
  MeansList list;
  ASSERT_TRUE(MeansFile::paste(list, l[0] + "\n" + l[1] + "\n" + l[2] + "\n#!Prefs,0,0,0,0,0,0,0"));
  meanDirection expected = fisherMean("#_ab", 1, 2);
  EXPECT_EQ(list.row(0).lines, MeanText::lines(expected));
}

// Records pasted from a file, whose code letters BLL, WNN and ?L? no name gives, come back as the
// same text in their rows, and saving writes all five records exactly as pasted, LF-joined.
TEST_F(MeansFileSave, PastedMeansAreSavedAsTheirRecordsRead) {
  auto withCode = [](std::vector<std::string> record, const char* code) {
    record[0].replace(5, 3, code);
    record[1].replace(5, 3, code);
    return record;
  };
  const auto p = MeanText::lines(poleMean());
  const std::vector<std::vector<std::string>> records = {
      kTightFisher,
      withCode(kTightFisher, "BLL"),
      withCode(kTightFisher, "WNN"),
      withCode(kTightFisher, "?L?"),
      {p[0], p[1], p[2], "#!Prefs,6,1,2,3,4,5,6"},
  };
  MeansList list;
  for (const auto& record : records) {
    std::string clipboard = joinLines(record, "\r");
    clipboard.pop_back();  // no line end after the fourth line
    ASSERT_TRUE(MeansFile::canPaste(clipboard));
    ASSERT_TRUE(MeansFile::paste(list, clipboard)) << record[0];
    EXPECT_EQ(list.row(list.numMeans() - 1).lines, (std::array{record[0], record[1], record[2]}))
        << "the row reads as the record copied";
  }
  ASSERT_TRUE(save(list));
  EXPECT_EQ(readFile(A), joinLines(concat(records), "\n"));
}

// Paste refuses a short or foreign preferences line, a missing fourth line, a second geographic
// line where the tilt line belongs, unreadable lines and empty text; the list keeps its single row
// and is not marked as changed.
TEST(MeansFileClipboard, PasteRefusesWhatIsNotAMeanRecord) {
  const auto l = MeanText::lines(fisherMean("SIT", 1, 2));
  const std::string mean = l[0] + "\n" + l[1] + "\n" + l[2] + "\n";
  const std::string refused[] = {
      mean + "#!Prefs,2,255,0,0,0,0",  // seven fields
      mean + "#!Other,2,255,0,0,0,0,255",
      mean + "Prefs,2,255,0,0,0,0,255",
      mean,
      l[0] + "\n" + l[0] + "\n" + l[2] + "\n#!Prefs,2,255,0,0,0,0,255",  // two geographic lines
      "a\nb\nc\n#!Prefs,2,255,0,0,0,0,255",
      "",
  };
  for (const std::string& text : refused) {
    MeansList list;
    list.addReadMean(l);
    EXPECT_FALSE(MeansFile::paste(list, text)) << text;
    EXPECT_EQ(list.numMeans(), 1u);
    EXPECT_FALSE(list.hasChanged());
  }
}

// Cut is copy followed by removeRow, which marks the list as changed; pasting appends the record
// at the end with its style.
TEST(MeansFileClipboard, CutAndPasteMovesTheMeanToTheEnd) {
  MeansList list;
  list.addMean(MeansFile::meanLines(fisherMean("AAA", 1, 2)));
  list.addMean(MeansFile::meanLines(fisherMean("BBB", 3, 4)));
  list.setStyle(0, {4, {1, 2, 3}, {4, 5, 6}});
  list.setChanged(false);
  list.setSelected(0, true);
  const std::optional<std::string> text = MeansFile::copy(list);
  ASSERT_TRUE(text);
  list.removeRow(0);
  EXPECT_TRUE(list.hasChanged()) << "a cut is a change to save";
  ASSERT_TRUE(MeansFile::canPaste(*text));
  ASSERT_TRUE(MeansFile::paste(list, *text));
  ASSERT_EQ(list.numMeans(), 2u);
  EXPECT_EQ(list.row(1).lines, MeanText::lines(fisherMean("AAA", 1, 2)));
  EXPECT_EQ(list.row(1).style, (MeanStyle{4, {1, 2, 3}, {4, 5, 6}}));

  // Cutting the only row and pasting restores it.
  MeansList one;
  // A list emptied by a cut takes the pasted record back as row 0 with its style.
  one.addMean(MeansFile::meanLines(fisherMean("ONE", 5, 6)));
  one.setStyle(0, {6, {7, 7, 7}, {8, 8, 8}});
  one.setSelected(0, true);
  const auto record = MeansFile::copy(one);
  one.removeRow(0);
  ASSERT_TRUE(MeansFile::paste(one, *record));
  EXPECT_EQ(one.row(0).style, (MeanStyle{6, {7, 7, 7}, {8, 8, 8}}));
}

// ---------------------------------------------------------------- selected means

TEST(MeansFileSelection, UnreadableRowsAreLeftOut) {
  // Row 2 holds text that does not parse as a mean.
  MeansList list;
  for (int k = 0; k < 6; ++k) {
    if (k == 2)
      list.addReadMean({"not", "a", "mean"});
    else
      list.addMean(MeansFile::meanLines(fisherMean("S" + std::to_string(k), 10.0 * k, 5)));
  }
  // With nothing selected, or an empty list, there are no selected means.
  EXPECT_TRUE(MeansFile::selectedMeans(list).empty());
  for (std::size_t r : {0, 2, 5}) list.setSelected(r, true);
  const std::vector<MeansFile::SelectedMean> means = MeansFile::selectedMeans(list);
  // Selected row 2 cannot be read and is left out; the others keep their row index, symbol and
  // colours alongside the parsed mean.
  ASSERT_EQ(means.size(), 2u);
  EXPECT_EQ(means[0].row, 0u);
  EXPECT_EQ(means[1].row, 5u);
  EXPECT_EQ(means[1].mean.localityAbbrev, "S5  ");
  EXPECT_DOUBLE_EQ(means[1].mean.GeoDeclination, 50);
  EXPECT_EQ(means[1].lower, list.row(5).style.lower);
  EXPECT_EQ(means[1].upper, list.row(5).style.upper);
  EXPECT_EQ(means[1].symbol, list.row(5).style.symbol);
  EXPECT_TRUE(MeansFile::selectedMeans(MeansList{}).empty());
}

TEST(MeansFileSelection, TightMeansOfOneDirectionShareACommonMean) {
  // Their text keeps R as 6.0 for N 6: the test takes the spread from kappa instead.
  MeansList list;
  for (int k = 0; k < 2; ++k) {
    list.addReadMean({kTightFisher[0], kTightFisher[1], kTightFisher[2]});
    list.setSelected(list.numMeans() - 1, true);
  }
  std::vector<meanDirection> means;
  for (const auto& s : MeansFile::selectedMeans(list)) means.push_back(s.mean);
  ASSERT_EQ(means.size(), 2u);
  // The tight record keeps R equal to N, so the test must get its spread from kappa.
  EXPECT_EQ(means[0].geo_R, means[0].nUsed);
  const CommonMeanResult r = CommonMean(means);
  EXPECT_TRUE(r.shared) << r.geoF << " " << r.strF << " " << r.critical;
}

TEST(MeansFileSelection, TheCommonMeanTestReadsTheRowsText) {
  // The test works on the means as their rows' text keeps them: N, R and kappa survive it.
  // Their kappa is the one the Fisher statistic gives N 10 and R 9.5, from which the test
  // takes N - R back.
  MeansList list;
  for (const auto& [locality, declination] : {std::pair{"A", 0.0}, std::pair{"B", 10.0}}) {
    meanDirection m = fisherMean(locality, declination, 0);
    // Kappa is the Fisher value for N 10 and R 9.5, which the text keeps, so the test can recover
    // N - R from it.
    m.geoKappaMax = m.strKappaMax = MeanStats::FishKappa(m.nUsed, m.geo_R);
    list.addMean(MeansFile::meanLines(m));
  }
  list.setSelected(0, true);
  list.setSelected(1, true);
  std::vector<meanDirection> means;
  for (const auto& s : MeansFile::selectedMeans(list)) means.push_back(s.mean);
  const CommonMeanResult r = CommonMean(means);
  // Tolerances of 5e-5 check the statistics to four decimals.
  EXPECT_NEAR(r.geoF, 0.0722, 5e-5);
  EXPECT_NEAR(r.strF, 0.0722, 5e-5);
  EXPECT_NEAR(r.critical, 0.1811, 5e-5);
  EXPECT_TRUE(r.shared);
}

}  // namespace
