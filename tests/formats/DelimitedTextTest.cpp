/*
 * Tests the delimited-text helpers: splitting a line into fields, detecting a file's delimiter,
 * reading a header, the fixed vocabulary of field items, and mapping chosen items to column
 * captions. Delimiter detection is tested both on two given lines and on files with each kind of
 * line end. The helper firstTwoLines cuts raw bytes the same way, so for any file content the
 * file-based result can be compared with the result for its first two lines. File readers are also
 * tested on unreadable paths, where the reason is passed back through the error string.
 */
#include "formats/DelimitedText.h"

#include "support/TestSupport.h"

#include "HostileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace DelimitedText;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Used as the expected delimiter of the tab row in kRows.
const std::string kTab = "\t";

// ---------------------------------------------------------------- fields

TEST(DelimitedTextFields, CountEveryPieceBetweenSeparators) {
  // rule names the case in the failure message; count is the number of fields expected.
  struct Case {
    const char* rule;
    std::string line, separator;
    long long count;
  } cases[] = {
      {"occurrences plus one", "Sample,Dec,Inc", ",", 3},
      {"a separator at the end adds an empty field", "a,b,", ",", 3},
      {"one at the start too", ",a", ",", 2},
      {"separators side by side", "a,,b", ",", 3},
      {"only separators", ",,", ",", 3},
      {"runs of blanks are not merged", "Sample  Dec", " ", 3},
      {"quotation marks mean nothing", "\"a,b\",c", ",", 3},
      {"a line without the separator is one field", "Sample", ",", 1},
      {"the empty line has none", "", ",", 0},
      {"a longer separator counts whole", "a; b;c; d", "; ", 3},
      {"occurrences do not overlap", ";;;", ";;", 2},
      {"an empty separator occurs nowhere", "a,b", "", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fieldCount(c.line, c.separator), c.count) << c.rule;
    // fieldCount and the size of the fields() result must agree on every case.
    EXPECT_EQ(static_cast<long long>(fields(c.line, c.separator).size()), c.count) << c.rule;
  }
  EXPECT_EQ(fields("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
  // "; " is matched only as a whole, so "y;z" with no blank stays one field.
  EXPECT_EQ(fields("x; y;z", "; "), (std::vector<std::string>{"x", "y;z"}));
  EXPECT_EQ(fields("Sample Name", ","), (std::vector<std::string>{"Sample Name"}));
}

// ---------------------------------------------------------------- detection

struct DetectionRow {
  std::string first;
  std::string second;
  // A one-line file is written with its first line only, so it has no second line.
  bool oneLineFile;  // the file has no second line at all
  std::string expected;
};

// The worked results of the detection: a sole candidate whose counts agree and exceed 1 wins.
const DetectionRow kRows[] = {
    {"Sample,Dec,Inc", "A1,10.5,20.3", false, ","},
    {"Sample Name,Dec,Inc", "A1,10.5,20.3", false, ","},
    {"Sample Name,Dec,Inc", "A 1,10.5,20.3", false, ""},  // blank and comma both agree
    {"Sample Dec Inc", "A1 10.5 20.3", false, " "},
    {"Sample\tDec\tInc", "A1\t10.5\t20.3", false, kTab},
    {"Sample  Dec", "A1 10.5", false, ""},  // 3 blank fields, then 2
    {"a,b,", "1,2,3", false, ","},
    {"Sample", "whatever, it is not read", false, ""},
    {"a,b", "", true, ""},
};

// Worked examples: for "Sample Name,Dec,Inc" and "A 1,10.5,20.3" the comma gives 3 and 3 and the
// blank gives 2 and 2, so two candidates agree and none wins. For "Sample  Dec" and "A1 10.5" the
// blank gives 3, then 2. "Sample" has 1 field for every separator, which does not exceed 1.
TEST(DelimitedTextDetection, TheWorkedRowsOnTwoLines) {
  for (const DetectionRow& r : kRows)
    EXPECT_EQ(findDelimiter(r.first, r.second), r.expected) << r.first << " / " << r.second;
}

TEST(DelimitedTextDetection, TheWorkedRowsInFilesWithEveryLineEnding) {
  TempDir dir;
  for (const char* eol : {"\n", "\r", "\r\n"}) {
    for (const DetectionRow& r : kRows) {
      std::string bytes = r.first;
      // A two-line row is written as the first line, the second line, and a third line "more",
      // each ended by eol.
      if (!r.oneLineFile) bytes += eol + r.second + eol + "more" + eol;
      for (const bool finalEnd : {false, true}) {
        // Only a one-line file gets a variant with a final line end; the other contents already
        // end with eol, so both passes write the same bytes.
        const std::string content = r.oneLineFile && finalEnd ? bytes + eol : bytes;
        writeFile(dir / "t.txt", content);
        // Seeding "unset" shows that findDelimiter overwrites the result even when it finds
        // nothing.
        std::string delimiter = "unset", error;
        ASSERT_TRUE(findDelimiter(dir / "t.txt", delimiter, error)) << error;
        // int(eol[0]) prints 10 for a line feed and 13 for a carriage return.
        EXPECT_EQ(delimiter, r.expected)
            << r.first << " / " << r.second << " with line end " << int(eol[0]);
      }
    }
  }
}

TEST(DelimitedTextDetection, FilesThatTellNothingGiveNoDelimiter) {
  TempDir dir;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"an empty file", ""},
      {"a header alone", "Sample,Dec,Inc,,,,"},
      {"a header alone with its line end", "Sample,Dec,Inc\r\n"},
      {"a header then an empty line", "Sample,Dec,Inc\n\nA1,1,2\n"},
      {"an empty first line", "\nSample,Dec,Inc\nA1,1,2\n"},
      {"an empty first line before CR LF", "\r\nSample,Dec,Inc\r\nA1,1,2\r\n"},
      {"a first line without tab, blank or comma", "Sample;Dec;Inc\nA1;1;2\n"},
  };
  for (const auto& c : cases) {
    writeFile(dir / "t.txt", c.bytes);
    std::string delimiter = "unset", error;
    // Each case succeeds with an empty delimiter and an empty error: finding nothing is not a
    // failure.
    EXPECT_TRUE(findDelimiter(dir / "t.txt", delimiter, error)) << c.what;
    EXPECT_EQ(delimiter, "") << c.what;
    EXPECT_EQ(error, "") << c.what;
  }
}

TEST(DelimitedTextDetection, ACarriageReturnThenLineFeedIsOneLineEnd) {
  TempDir dir;
  // Were CR LF two endings, the second line would be empty and nothing detected.
  writeFile(dir / "t.txt", "a,b\r\n1,2\r\n");
  std::string delimiter, error;
  ASSERT_TRUE(findDelimiter(dir / "t.txt", delimiter, error));
  EXPECT_EQ(delimiter, ",");
  // A line feed then a carriage return are two.
  writeFile(dir / "t.txt", "a,b\n\r1,2\n");
  ASSERT_TRUE(findDelimiter(dir / "t.txt", delimiter, error));
  EXPECT_EQ(delimiter, "");
}

TEST(DelimitedTextDetection, BytesAreCharacters) {
  TempDir dir;
  // Latin-1 letters and a NUL byte are characters like any other.
  writeFile(dir / "t.txt", std::string("D\xe9"
                                       "c,\xb0"
                                       "C,x\0y",
                                       10) +
                               "\n" + "1,2,3\n");
  std::string delimiter, error;
  ASSERT_TRUE(findDelimiter(dir / "t.txt", delimiter, error));
  EXPECT_EQ(delimiter, ",");
}

// The first two raw lines of the bytes, cut at CR, LF and CR LF.
std::pair<std::string, std::string> firstTwoLines(const std::string& bytes) {
  std::string lines[2];
  std::size_t at = 0;
  for (std::string& line : lines) {
    const std::size_t end = bytes.find_first_of("\r\n", at);
    line = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (end == std::string::npos) {
      at = bytes.size();
      continue;
    }
    at = end + 1;
    if (bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n') ++at;
  }
  return {lines[0], lines[1]};
}

TEST(DelimitedTextDetection, HostileFilesAreReadWithoutFault) {
  TempDir dir;
  std::vector<hostile::Content> contents =
      hostile::variants("Sample,Dec,Inc\nA1,1,2\nA2,3,4\n", "Sample");
  contents.push_back({"a line of a million characters", std::string(1'000'000, 'x')});
  std::string wide;
  // 250,000 copies of "ab,\t " put each of comma, tab and blank 250,000 times on the line.
  for (int k = 0; k < 250'000; ++k) wide += "ab,\t ";
  contents.push_back({"two lines of a million characters", wide + "\n" + wide + "\n"});
  for (unsigned seed = 20; seed < 30; ++seed)
    contents.push_back({"noise rich in separators", [&] {
                          std::string s = hostile::noise(seed, 3000);
                          // Every third byte is replaced by one of comma, tab, blank, CR or LF,
                          // chosen by its position, so separators and line ends are frequent.
                          for (std::size_t k = 0; k < s.size(); k += 3) s[k] = ",\t \r\n"[k % 5];
                          return s;
                        }()});
  for (const hostile::Content& c : contents) {
    writeFile(dir / "h", c.bytes);
    std::string delimiter, error;
    ASSERT_TRUE(findDelimiter(dir / "h", delimiter, error)) << c.what;
    const auto [first, second] = firstTwoLines(c.bytes);
    // Reading the file must give the same delimiter as the two-line form applied to its first two
    // raw lines.
    EXPECT_EQ(delimiter, findDelimiter(first, second)) << c.what;
  }
  // Both lines have 250,001 fields for each of the three separators, so all three agree and none
  // wins.
  EXPECT_EQ(findDelimiter(wide, wide), "") << "tab, blank and comma all agree";
}

TEST(DelimitedTextDetection, AFileThatCannotBeReadGivesTheReason) {
  TempDir dir;
  std::string delimiter = "unset", error;
  EXPECT_FALSE(findDelimiter(dir / "missing.txt", delimiter, error));
  EXPECT_EQ(delimiter, "");
  // The error holds the system's text for the failure, and the delimiter is reset to empty.
  EXPECT_EQ(error, "No such file or directory");
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(findDelimiter(dir / "folder", delimiter, error));
  EXPECT_EQ(error, "Is a directory");
  // An empty path fails as well.
  EXPECT_FALSE(findDelimiter(fs::path(), delimiter, error)) << "no file given";
}

// ---------------------------------------------------------------- header

TEST(DelimitedTextHeader, TheFirstNonEmptyLineCutAtTheDelimiter) {
  TempDir dir;
  std::vector<std::string> header;
  std::string error;
  // The empty CR LF lines before the header are skipped, and the trailing comma adds an empty last
  // field.
  writeFile(dir / "t.txt", "\r\n\r\nSample,Dec,Inc,\r\nA1,1,2,\r\n");
  ASSERT_TRUE(readHeader(dir / "t.txt", ",", header, error)) << error;
  EXPECT_EQ(header, (std::vector<std::string>{"Sample", "Dec", "Inc", ""}));

  ASSERT_TRUE(readHeader(dir / "t.txt", "; ", header, error));
  // When the delimiter does not occur, the whole line is the one field.
  EXPECT_EQ(header, (std::vector<std::string>{"Sample,Dec,Inc,"})) << "no delimiter: one field";

  writeFile(dir / "t.txt", "Sample; Dec;Inc\n");
  ASSERT_TRUE(readHeader(dir / "t.txt", "; ", header, error));
  EXPECT_EQ(header, (std::vector<std::string>{"Sample", "Dec;Inc"})) << "a typed delimiter whole";

  writeFile(dir / "t.txt", "\n\r\n");
  ASSERT_TRUE(readHeader(dir / "t.txt", ",", header, error));
  EXPECT_TRUE(header.empty()) << "a file without a non-empty line has no field";
}

TEST(DelimitedTextHeader, AThousandColumnsAtMost) {
  TempDir dir;
  std::vector<std::string> header;
  std::string error;
  // kMaxColumns - 1 commas make exactly kMaxColumns fields, which is accepted; one more comma
  // exceeds the limit and fails.
  writeFile(dir / "t.txt", std::string(kMaxColumns - 1, ',') + "\n");
  ASSERT_TRUE(readHeader(dir / "t.txt", ",", header, error));
  EXPECT_EQ(header.size(), kMaxColumns);
  writeFile(dir / "t.txt", std::string(kMaxColumns, ',') + "\n");
  EXPECT_FALSE(readHeader(dir / "t.txt", ",", header, error));
  EXPECT_EQ(error, "too many columns");
  // On failure the header is left empty rather than holding a partial result.
  EXPECT_TRUE(header.empty());
}

TEST(DelimitedTextHeader, AFileThatCannotBeReadGivesTheReason) {
  TempDir dir;
  // Seeding a stale entry shows that a failed read clears the header.
  std::vector<std::string> header{"stale"};
  std::string error;
  EXPECT_FALSE(readHeader(dir / "missing", ",", header, error));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_TRUE(header.empty());
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(readHeader(dir / "folder", ",", header, error));
  EXPECT_EQ(error, "Is a directory");
}

// ---------------------------------------------------------------- vocabulary

TEST(DelimitedTextVocabulary, ThirtyThreeItemsAndFiftySixKeys) {
  // Index 0 is "unused", and indexes 5 and 19 both read "-", so the items give 32 distinct texts.
  const auto& items = fieldItems();
  EXPECT_EQ(items[0], "unused");
  EXPECT_EQ(items[5], "-");
  EXPECT_EQ(items[19], "-");
  EXPECT_EQ(items[32], "Core Z");
  const auto& words = possibleFields();
  EXPECT_EQ(words.size(), 56u);
  std::set<std::string_view> distinct(items.begin(), items.end());
  EXPECT_EQ(distinct.size(), 32u);
  // Every item is found under its own text in lower case; "-" leads to the later one.
  for (std::size_t k = 0; k < items.size(); ++k) {
    // Item 5 is skipped because its text "-" is guessed as 19, the later of the two.
    if (k == 5) continue;
    EXPECT_EQ(guessField(items[k]), static_cast<int>(k)) << items[k];
  }
  EXPECT_EQ(guessField("-"), 19);
}

TEST(DelimitedTextVocabulary, GuessFieldMatchesTheWholeLabel) {
  const struct {
    const char* label;
    int item;
  } cases[] = {
      {"Core_X", 30},
      {"core x", 30},
      {"X", 30},
      {"cORE_x", 30},
      {" X", 0},
      {"\"X\"", 0},
      {"X ", 0},
      {"", 0},
      {"-", 19},
      {"md", 4},
      {"NAME", 6},
      {"cc", 17},
      {"gm", 17},
      {"size", 17},
      {"Comment", 18},
      {"demag", 22},
      {"M", 23},
      {"j", 23},
      {"ISD", 24},
      {"isi", 25},
      {"RD", 26},
      {"ri", 27},
      {"CD", 28},
      {"ci", 29},
      {"y", 31},
      {"Z", 32},
      {"Dec", 0},
      {"Demag ID (type+level)", 22},
      {"Number of demag steps", 7},
      {"Strat Level", 8},
      {"Geogr. Inclination", 25},
      {"core\xe9", 0},
  };
  // Matching ignores case and takes an underscore as a blank, but it does not trim blanks or strip
  // quotation marks, and the whole label must match. Short forms such as "md", "j" or a lone "X"
  // are keys as well.
  for (const auto& c : cases) EXPECT_EQ(guessField(c.label), c.item) << "\"" << c.label << "\"";
}

TEST(DelimitedTextVocabulary, TheHeadingsOfTheSystemsExportAreRecognised) {
  const struct {
    const char* heading;
    int item;
  } recognised[] = {
      {"Bedding_Dip", 10},
      {"Bedding_Strike", 9},
      {"Comment", 18},
      {"Core_Plate_Dip", 13},
      {"Core_Plate_Strike", 12},
      {"Stratigraphic_Level", 8},
      {"Volume/Mass", 17},
      {"Number_of_Demag_Steps", 7},
      {"Locality_Name", 3},
      {"Latitude", 1},
      {"Longitude", 2},
      {"Magnetic_Declination", 4},
      {"Sample_Name", 6},
      {"Core_Declination", 28},
      {"Core_Inclination", 29},
      {"Core_X", 30},
      {"Core_Y", 31},
      {"Core_Z", 32},
      {"Geogr._Declination", 24},
      {"Geogr._Inclination", 25},
      {"Moment", 23},
      {"Strat._Declination", 26},
      {"Strat._Inclination", 27},
      {"Demag_Level", 21},
      {"Demag_Type", 20},
  };
  for (const auto& h : recognised) EXPECT_EQ(guessField(h.heading), h.item) << h.heading;
  // The export's other headings have no item, so they are guessed as 0, "unused".
  for (const char* h : {"ID", "Errs", "Geogr._North", "Geogr._East", "Geogr._Down", "Strat._North",
                        "Strat._East", "Strat._Down"})
    EXPECT_EQ(guessField(h), 0) << h;
}

// ---------------------------------------------------------------- mapping

TEST(DelimitedTextMapping, EachChosenItemToTheCaptionOfItsLastRow) {
  // A caption is the row number, a colon and a blank, then the column's text.
  EXPECT_EQ(caption(12, "Core_X"), "12: Core_X");
  const struct {
    const char* rule;
    std::vector<int> chosen;
    std::vector<std::string> captions;
    std::map<std::string, std::string> expected;
  } cases[] = {
      {"keys are the lower-case item texts; a later row stands",
       {6, 23, 0, 23},
       {"1: name", "2: m", "3: Dec", "4: j"},
       {{"sample name", "1: name"}, {"moment", "4: j"}, {"unused", "3: Dec"}}},
      {"a row with no item chosen, or one out of the list, is left out",
       {-1, 33, 19},
       {"1: a", "2: b", "3: c"},
       {{"-", "3: c"}}},
      {"rows are read only as far as both lists go", {30, 31}, {"1: x"}, {{"core x", "1: x"}}},
      {"no row, no mapping", {}, {"1: "}, {}},
  };
  // Keys are the lower-case texts of the items, and a later row with the same item replaces an
  // earlier one. Chosen values of -1 or past the last item are dropped, and rows pair up only as
  // far as the shorter list goes.
  for (const auto& c : cases) EXPECT_EQ(mappingOf(c.chosen, c.captions), c.expected) << c.rule;
}

}  // namespace
