/*
 * Checks TextInputStream, which splits bytes into lines at CR, LF or CRLF while reading them in
 * chunks of a chosen size, from memory or from a file. It also checks InputTextDataLine, which
 * returns the next non-empty line and "" at the end. Results are compared with a small independent
 * splitter, including on random bytes and under chunk sizes as small as one byte, so that every
 * ending falls across a chunk boundary. Further tests cover missing files, folders, files that
 * report size 0, copying and moving a stream, and counting the data lines left. The last group
 * covers the fixed-width helpers compactSpaces, makeSpaces, WriteNulls and stripNulls.
 */
#include "core/Globals.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

using namespace std::string_literals;
using Utilities::InputTextDataLine;

namespace {

// Chunk sizes that put every line ending, CRLF pairs included, across a chunk boundary
// somewhere, plus the size the program uses.
const std::size_t kChunkSizes[] = {1, 2, 3, 5, 16, TextInputStream::kDefaultChunkSize};

// Every result of the line reader up to and including the first "", with a cap so that a
// reader that never reports the end fails the test instead of hanging it.
std::vector<std::string> dataLines(TextInputStream& in) {
  std::vector<std::string> lines;
  // The cap of one million reads turns a reader that never returns "" into a failed test instead
  // of a hang.
  for (int k = 0; k < 1'000'000; ++k) {
    lines.push_back(InputTextDataLine(&in));
    // The "" is pushed before the loop stops, so every result ends with the end marker, and
    // callers drop it or compare it.
    if (lines.back().empty()) break;
  }
  return lines;
}

// Every line of the stream, empty ones included.
std::vector<std::string> rawLines(TextInputStream& in) {
  std::vector<std::string> lines;
  while (!in.atEnd() && lines.size() < 1'000'000) lines.push_back(in.readLine());
  return lines;
}

// An independent splitter: CR, LF and CRLF each end a line; bytes after the last ending make
// a last line.
std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == '\r' || bytes[k] == '\n') {
      // A CR followed by an LF is one ending, so both are consumed. An LF followed by a CR is two
      // endings, which is why "\n\r" gives two empty lines.
      if (bytes[k] == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n') ++k;
      lines.push_back(current);
      current.clear();
    } else {
      current += bytes[k];
    }
  }
  // An empty remainder adds nothing, so "A\n" is one line, not two.
  if (!current.empty()) lines.push_back(current);
  return lines;
}

std::vector<std::string> withoutEmpty(std::vector<std::string> lines) {
  // Removes every empty line, which gives what the data-line reader should return.
  std::erase(lines, std::string());
  return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

// ---- The stream of lines ----

TEST(TextInputStream, EndsLinesAtEveryKindOfEndingAcrossChunkBoundaries) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\r", {"A"}},
      {"A\n", {"A"}},
      {"A\r\n", {"A"}},
      {"\r", {""}},
      {"\r\n", {""}},
      {"\n\r", {"", ""}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\rB\rC", {"A", "B", "C"}},
      {"A\r\r\nB", {"A", "", "B"}},
      {"A\n\r\nB\n", {"A", "", "B"}},
      {"A\r\n\r\n\r\nB", {"A", "", "", "B"}},
      {"ab\r\ncd\r\nef", {"ab", "cd", "ef"}},
  };
  for (const auto& c : cases) {
    for (std::size_t chunk : kChunkSizes) {
      // Each case runs under every chunk size, so a CRLF pair is also split between two chunks.
      auto in = TextInputStream::fromText(c.bytes, chunk);
      EXPECT_EQ(rawLines(in), c.lines) << '"' << c.bytes << "\" chunk " << chunk;
      EXPECT_TRUE(in.atEnd());
      // Reading after the end keeps returning "".
      EXPECT_EQ(in.readLine(), "");
    }
  }
}

TEST(TextInputStream, ReadsAFileAsBytes) {
  testsupport::TempDir dir;
  // The s suffix keeps the NUL inside the literal; bytes above 127 must come through unchanged.
  const std::string bytes = "caf\xe9\r\n\xff\x00z\rlast"s;
  testsupport::writeFile(dir / "f.txt", bytes);
  for (std::size_t chunk : kChunkSizes) {
    auto in = TextInputStream::openFile(dir / "f.txt", chunk);
    EXPECT_EQ(rawLines(in), (Lines{"caf\xe9", "\xff\x00z"s, "last"})) << "chunk " << chunk;
  }
}

TEST(TextInputStream, MissingFileIsAnErrorThatNamesIt) {
  testsupport::TempDir dir;
  try {
    // A missing file must throw std::system_error carrying the ENOENT code and the file name.
    TextInputStream::openFile(dir / "absent.txt");
    FAIL() << "opened a missing file";
  } catch (const std::system_error& e) {
    EXPECT_NE(std::string(e.what()).find("absent.txt"), std::string::npos) << e.what();
    EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
  }
}

TEST(TextInputStream, AFolderIsNotReadAsAnEmptyText) {
  testsupport::TempDir dir;
  // Whether opening or the first read fails, the failure reaches the caller.
  try {
    // For a folder, the throw may come either from openFile or from the first read, so both calls
    // sit inside the try.
    auto in = TextInputStream::openFile(dir.path());
    InputTextDataLine(&in);
    FAIL() << "a folder read as text";
  } catch (const std::system_error& e) {
    EXPECT_NE(std::string(e.what()).find(dir.path().string()), std::string::npos) << e.what();
  }
}

TEST(TextInputStream, AFileLargerThanItsPiecesReadsWhole) {
  testsupport::TempDir dir;
  std::string bytes;
  Lines lines;
  // Lines grow by k % 97 characters and cycle through CRLF, CR and LF endings until the text
  // passes 300000 bytes, so many chunk refills happen in every case.
  for (int k = 0; bytes.size() < 300'000; ++k) {
    lines.push_back("line " + std::to_string(k) +
                    std::string(static_cast<std::size_t>(k % 97), 'x'));
    bytes += lines.back() + (k % 3 == 0 ? "\r\n" : k % 3 == 1 ? "\r" : "\n");
  }
  testsupport::writeFile(dir / "big.txt", bytes);
  for (std::size_t chunk : {std::size_t{4096}, std::size_t{65536}, std::size_t{1} << 20}) {
    auto in = TextInputStream::openFile(dir / "big.txt", chunk);
    EXPECT_EQ(rawLines(in), lines) << "chunk " << chunk;
  }
}

// A file is read piece after piece to its end, whatever size the system reports for it (the
// system's own files report 0).
TEST(TextInputStream, AFileIsReadToItsEndWhateverSizeItReports) {
  // On Linux this file reports size 0 but has content; the test skips where that is not so.
  const std::filesystem::path unsized = "/proc/self/cmdline";
  std::error_code ec;
  if (std::filesystem::file_size(unsized, ec) != 0 || ec)
    GTEST_SKIP() << "no file here reports a size of 0";
  std::ifstream plain(unsized, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(plain)),
                             std::istreambuf_iterator<char>());
  // The program's own arguments, NUL-separated: one line of bytes.
  ASSERT_FALSE(expected.empty());
  // With no CR or LF in it, the whole content must come back as one line.
  ASSERT_EQ(expected.find_first_of("\r\n"), std::string::npos);
  for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, TextInputStream::kDefaultChunkSize}) {
    auto in = TextInputStream::openFile(unsized, chunk);
    EXPECT_EQ(in.readLine(), expected) << "chunk " << chunk;
    EXPECT_TRUE(in.atEnd()) << "chunk " << chunk;
  }
}

TEST(TextInputStream, OpenIfFileTellsAnAbsentFileFromAText) {
  testsupport::TempDir dir;
  // openIfFile gives no value for a missing file, a folder, or a path under a missing folder, but
  // does give one for an empty file.
  EXPECT_FALSE(TextInputStream::openIfFile(dir / "absent.txt").has_value());
  EXPECT_FALSE(TextInputStream::openIfFile(dir.path()).has_value()) << "a folder is no file";
  EXPECT_FALSE(TextInputStream::openIfFile(dir / "absent" / "inside.txt").has_value());
  testsupport::writeFile(dir / "f.txt", "A\r\nB");
  std::optional<TextInputStream> in = TextInputStream::openIfFile(dir / "f.txt");
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(rawLines(*in), (Lines{"A", "B"}));
  testsupport::writeFile(dir / "empty.txt", "");
  std::optional<TextInputStream> empty = TextInputStream::openIfFile(dir / "empty.txt");
  ASSERT_TRUE(empty.has_value()) << "an empty file is there all the same";
  EXPECT_TRUE(empty->atEnd());
}

TEST(TextInputStream, LineViewsStayValidWithTheStream) {
  auto in = TextInputStream::fromText("first\r\n\r\nsecond\rthird");
  // The three views are compared only after all three reads, so earlier views must stay valid
  // while the stream reads on; the empty line between the first two is skipped.
  const std::string_view a = in.nextDataLine();
  const std::string_view b = in.nextDataLine();
  const std::string_view c = in.nextDataLine();
  EXPECT_EQ(a, "first");
  EXPECT_EQ(b, "second");
  EXPECT_EQ(c, "third");
  EXPECT_TRUE(in.nextDataLine().empty());
  // A stream that moves keeps its place.
  auto from = TextInputStream::fromText("x\ny\nz");
  EXPECT_EQ(from.nextLine(), "x");
  // After the move, the stream goes on from the line after "x".
  TextInputStream moved = std::move(from);
  EXPECT_EQ(moved.nextLine(), "y");
  EXPECT_EQ(moved.nextLine(), "z");
}

// ---- The shared line reader ----

TEST(InputTextDataLine, SkipsEmptyLinesWhateverTheEndings) {
  // Three endings at four places give 81 texts. A CR picked next to an LF fuses into one CRLF, so
  // the number of empty lines between A and B varies, yet only A and B may come out.
  const std::string endings[] = {"\r", "\n", "\r\n"};
  std::vector<std::string> texts;
  // Every combination of endings for A, the two empty lines and B.
  for (const auto& e1 : endings)
    for (const auto& e2 : endings)
      for (const auto& e3 : endings)
        for (const auto& e4 : endings) texts.push_back("A" + e1 + e2 + e3 + "B" + e4);
  texts.push_back("A\r\r\nB");  // CR then a CRLF pair: one empty line between
  for (const auto& text : texts) {
    for (std::size_t chunk : kChunkSizes) {
      auto in = TextInputStream::fromText(text, chunk);
      EXPECT_EQ(dataLines(in), (Lines{"A", "B", ""})) << "chunk " << chunk;
      // Asking again after the end must still give "".
      EXPECT_EQ(InputTextDataLine(&in), "") << "the end stays the end";
    }
  }
}

TEST(InputTextDataLine, TrailingEmptyLinesReadAsTheEnd) {
  // Empty lines after the last data line are never returned; the reader reports the end and the
  // stream is exhausted.
  for (const std::string text : {"A\r\n\r\n\r\n", "A\r\r\r", "A\n\n", "A\r\n\n\r"}) {
    auto in = TextInputStream::fromText(text);
    EXPECT_EQ(dataLines(in), (Lines{"A", ""}));
    EXPECT_TRUE(in.atEnd());
  }
}

TEST(InputTextDataLine, KeepsBlanksAndNoEndingByte) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"   \r\n", {"   ", ""}},                        // a line of blanks is data
      {"  a  \r\nb\t\r\n", {"  a  ", "b\t", ""}},      // no trimming of any kind
      {"ab\r\ncd\r\n", {"ab", "cd", ""}},              // no CR left from CRLF
      {"x\ny", {"x", "y", ""}},                        // no final ending
      {"x\r", {"x", ""}},                              // a lone CR at the very end
      {"\r", {""}},                                    // nothing but an ending
      {"", {""}},                                      // empty input
      {"\x00\r\x00\x00"s, {"\x00"s, "\x00\x00"s, ""}}  // NULs are bytes like any other
  };
  for (const auto& c : cases) {
    for (std::size_t chunk : kChunkSizes) {
      auto in = TextInputStream::fromText(c.bytes, chunk);
      EXPECT_EQ(dataLines(in), c.lines) << "chunk " << chunk;
    }
  }
}

TEST(InputTextDataLine, AbsentStreamGivesNothing) {
  // A null stream gives "" rather than failing.
  EXPECT_EQ(InputTextDataLine(nullptr), "");
}

TEST(InputTextDataLine, LongRunOfEmptyLinesIsSkipped) {
  // Three million endings, whose last CR pairs with the first LF, lie between A and B and must all
  // be skipped in one call.
  const std::string text = "A" + std::string(2'000'000, '\r') + std::string(1'000'000, '\n') + "B";
  auto in = TextInputStream::fromText(text);
  EXPECT_EQ(dataLines(in), (Lines{"A", "B", ""}));
}

TEST(InputTextDataLine, HugeLineComesBackWhole) {
  std::string huge(5'000'000, 'x');
  // Letters scattered among the x's mean that a piece lost, repeated or reordered between chunks
  // changes the content.
  for (std::size_t k = 0; k < huge.size(); k += 4099) huge[k] = static_cast<char>('a' + k % 26);
  auto in = TextInputStream::fromText(huge + "\r\nB");
  EXPECT_EQ(InputTextDataLine(&in), huge);
  EXPECT_EQ(InputTextDataLine(&in), "B");
  EXPECT_EQ(InputTextDataLine(&in), "");
}

TEST(InputTextDataLine, BinaryNoiseSplitsLikeTheReference) {
  // A fixed seed makes every round the same on each run.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 20; ++round) {
    std::string noise(20'000, '\0');
    // Some rounds rich in line endings, so that runs and pairs of them occur often.
    for (char& c : noise) {
      const int b = byte(rng);
      // On even rounds, a byte below 64 (a quarter of all bytes) becomes CR or LF, half each, so
      // runs of endings and CRLF pairs are common; odd rounds use plain random bytes.
      c = static_cast<char>(round % 2 == 0 && b < 64 ? (b % 2 == 0 ? '\r' : '\n') : b);
    }
    const Lines expected = withoutEmpty(splitLines(noise));
    for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, TextInputStream::kDefaultChunkSize}) {
      auto raw = TextInputStream::fromText(noise, chunk);
      // Raw lines must match the reference splitter exactly; data lines must match it with the
      // empty lines removed.
      EXPECT_EQ(rawLines(raw), splitLines(noise)) << "round " << round << " chunk " << chunk;
      auto in = TextInputStream::fromText(noise, chunk);
      Lines got = dataLines(in);
      ASSERT_EQ(got.back(), "");
      got.pop_back();
      EXPECT_EQ(got, expected) << "round " << round << " chunk " << chunk;
      // No returned line may keep a CR or LF, not even one left over from a pair split between
      // chunks.
      for (const auto& line : got) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
  }
}

// The count of lines left is what the line reader still returns before the end, after any
// number of lines read, whatever the endings.
TEST(TextInputStream, CountsTheDataLinesThatAreLeft) {
  std::vector<std::string> texts = {"",         "A",           "\r\n\r\n", "\n\r",
                                    "A\r\r\nB", "  \r\n\nB\r", "A\rB\rC",  "ab\r\ncd\r\nef\r\n",
                                    "\r\nA\n\n"};
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string noise(5'000, '\0');
  for (char& c : noise) {
    const int b = byte(rng);
    c = static_cast<char>(b < 64 ? (b % 2 == 0 ? '\r' : '\n') : b);
  }
  texts.push_back(noise);
  for (const std::string& text : texts) {
    auto in = TextInputStream::fromText(text);
    for (;;) {
      // The copy is read to its end to count, which leaves the original stream where it was.
      auto rest = in;
      // The count leaves out the final "" end marker.
      const std::size_t returned = dataLines(rest).size() - 1;
      EXPECT_EQ(in.dataLinesLeft(), returned) << '"' << text.substr(0, 20) << '"';
      // Each pass advances one data line, and the loop stops once the end marker has been read.
      if (in.nextDataLine().empty()) break;
    }
  }
}

TEST(InputTextDataLine, SiteFileWithCrlfAndBlankLines) {
  // Skips the test when the data files are not available.
  VELLACOR_REQUIRE_TESTDATA();
  const auto file = testsupport::testDataDir() / "cit" / "bl9-1" / "BL9001-1";
  const std::string bytes = testsupport::readFile(file);
  auto in = TextInputStream::openFile(file);
  Lines got = dataLines(in);
  got.pop_back();
  // The file's own CRLF lines, its blank line dropped.
  Lines expected;
  // The expected lines come from splitting on CRLF alone and dropping empty pieces. start = end +
  // 2 steps past the pair, and at the last piece it goes past the size and ends the loop.
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    if (end > start) expected.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  ASSERT_GE(expected.size(), 3u);
  EXPECT_EQ(got, expected);
  EXPECT_EQ(got[0], "BL9001-1");
  EXPECT_EQ(got[2].substr(0, 2), "AF");
}

TEST(UtilitiesGlobals, EndOfLineIsACarriageReturnWithNothingSetUp) {
  // With nothing set up, the global line ending is a single CR.
  EXPECT_EQ(Utilities::eof_all, "\r");
}

// ---- Fixed-width text helpers ----

TEST(CompactSpaces, RemovesOnlyBlanks) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {" 1 2.5 ", "12.5"},     {"   ", ""},          {"", ""}, {"a\tb \r", "a\tb\r"},
      {"\xa0x y"s, "\xa0xy"s}, {" \x00 "s, "\x00"s},
  };
  // Only the byte ' ' is removed; tab, CR, byte 0xA0 and NUL stay.
  for (const auto& c : cases) EXPECT_EQ(Utilities::compactSpaces(c.text), c.expected);
}

TEST(MakeSpaces, PadsToTheWidthAndNeverCuts) {
  struct Case {
    std::string text;
    long long width;
    bool padLeft;
    std::string expected;
  } cases[] = {
      {"abc", 5, true, "  abc"},
      {"abc", 5, false, "abc  "},
      {"abcdef", 3, true, "abcdef"},
      {"abcdef", 3, false, "abcdef"},
      {"abc", 3, true, "abc"},
      {"", 3, true, "   "},
      {"", 2, false, "  "},
      {"abc", 0, true, "abc"},
      {"abc", -4, false, "abc"},
      {"\xe9t\xe9", 5, true, "  \xe9t\xe9"},  // one byte is one character
  };
  // makeSpaces pads with blanks up to the width, on the left when padLeft is true. It returns the
  // text unchanged when it is already at least that long or the width is zero or negative, and it
  // counts bytes, not characters.
  for (const auto& c : cases)
    EXPECT_EQ(Utilities::makeSpaces(c.text, c.width, c.padLeft), c.expected)
        << '"' << c.text << "\" " << c.width << ' ' << c.padLeft;
}

namespace {

std::string field(const std::string& text, long long width) {
  // A binary string stream collects exactly the bytes written.
  std::ostringstream out(std::ios::binary);
  Utilities::WriteNulls(text, width, out);
  return out.str();
}

// A sink that takes a fixed number of bytes and then refuses, like a full disk.
class FullDisk : public std::streambuf {
 public:
  explicit FullDisk(std::size_t room) : room_(room) {}

 protected:
  // With no buffer set, each character reaches overflow. Once room reaches 0, eof is returned,
  // which the ostream takes as a failed write; an eof argument is refused too.
  int_type overflow(int_type c) override {
    if (room_ == 0 || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
    --room_;
    return c;
  }

 private:
  std::size_t room_;
};

}  // namespace

TEST(WriteNulls, WritesExactlyOneFieldOfTheWidth) {
  struct Case {
    std::string text;
    long long width;
    std::string bytes;
  } cases[] = {
      {"ABC", 5, "ABC\x00\x00"s},
      {"ABCDEFG", 5, "ABCDE"},
      {"", 3, "\x00\x00\x00"s},
      {"ABC", 3, "ABC"},
      {"ABC", 0, ""},
      {"ABC", -2, ""},
      {"A\x00"
       "B"s,
       4,
       "A\x00"
       "B\x00"s},
      {"\xe9\xe8", 4, "\xe9\xe8\x00\x00"s},  // non-ASCII bytes keep the byte width
      {"\xe9\xe8\xe7", 2, "\xe9\xe8"},
  };
  // WriteNulls writes exactly width bytes: the text cut to the width, or padded with NULs; a width
  // of zero or less writes nothing.
  for (const auto& c : cases) EXPECT_EQ(field(c.text, c.width), c.bytes) << '"' << c.text << '"';
  EXPECT_EQ(field("NRM", 1000), "NRM" + std::string(997, '\0'));
}

TEST(WriteNulls, FieldsFollowEachOtherWithoutSeparator) {
  std::ostringstream out(std::ios::binary);
  Utilities::WriteNulls("AB", 3, out);
  Utilities::WriteNulls("CDEF", 2, out);
  Utilities::WriteNulls("", 1, out);
  // Each call writes its own field with no separator: "AB" plus one NUL, "CD" cut from "CDEF",
  // then one NUL for the empty text.
  EXPECT_EQ(out.str(),
            "AB\x00"
            "CD\x00"s);
}

TEST(WriteNulls, FailingWriteReachesTheCaller) {
  std::ostream noSink(nullptr);
  // A stream with no buffer is bad from the start; both this case and the disk that fills after
  // four bytes must raise std::ios_base::failure.
  EXPECT_THROW(Utilities::WriteNulls("ABC", 5, noSink), std::ios_base::failure);
  FullDisk disk(4);
  std::ostream full(&disk);
  EXPECT_THROW(Utilities::WriteNulls("ABC", 8, full), std::ios_base::failure);
  FullDisk roomy(8);
  std::ostream fits(&roomy);
  // Eight bytes into room for eight succeed, so the failure depends only on running out of room.
  EXPECT_NO_THROW(Utilities::WriteNulls("ABC", 8, fits));
}

TEST(StripNulls, BlanksNulsAndCutsTrailingWhiteSpace) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"NRM\x00\x00\x00\x00\x00"s, "NRM"},
      {"A\x00"
       "B\x00"s,
       "A B"},
      {std::string(8, '\0'), ""},
      {"", ""},
      {"  lead in", "  lead in"},
      {"a\t\r\n\v\f \x00"s, "a"},
      {"x\xa0", "x\xa0"},  // only ASCII white space is cut
      {"\x00"
       "a"s,
       " a"},
  };
  // stripNulls turns each NUL into a blank, keeps leading blanks, and cuts trailing ASCII white
  // space only.
  for (const auto& c : cases) EXPECT_EQ(Utilities::stripNulls(c.text), c.expected);
}

TEST(StripNulls, ReadsBackWhatWriteNullsWrote) {
  for (const std::string text : {"ton29ga", "10.0mT", "", "a b", " lead"}) {
    for (long long width : {8, 12}) {
      // The texts have no trailing blanks and fit the widths, so writing and then stripping gives
      // them back whole, leading blank included.
      EXPECT_EQ(Utilities::stripNulls(field(text, width)), text) << width;
    }
  }
}
