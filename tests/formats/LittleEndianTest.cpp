/*
 * Checks the little-endian helpers that turn two-byte words and signed four-byte longs into bytes
 * and back, the stream writers, and LittleEndianReader, which reads those fields in sequence from
 * an istream. The reader tests fix its rules at the end of the data: reads past the end give 0 or
 * shorter text and leave the position unchanged, skips stop at the end without overflow, and all
 * counts start where the stream stood when the reader was made.
 */
#include "formats/LittleEndian.h"
#include "formats/LittleEndianReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

using namespace std::string_literals;

namespace {

struct WordCase {
  std::string bytes;
  std::uint16_t value;
};

// Each case is checked both ways: the first byte is the low one, so the bytes 00 01 make 1 × 256 =
// 256, and wordBytes must give the same two bytes back.
TEST(LittleEndian, WordsTakeTheLowByteFirst) {
  const WordCase cases[] = {
      {"\x00\x00"s, 0},      {"\x03\x00"s, 3},      {"\xcd\x00"s, 205},    {"\x00\x01"s, 256},
      {"\xff\x7f"s, 0x7fff}, {"\x00\x80"s, 0x8000}, {"\xff\xff"s, 0xffff}, {"\x34\x12"s, 0x1234},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(LittleEndian::word(static_cast<unsigned char>(c.bytes[0]),
                                 static_cast<unsigned char>(c.bytes[1])),
              c.value);
    EXPECT_EQ(LittleEndian::wordBytes(c.value), c.bytes);
  }
}

struct LongCase {
  std::string bytes;
  std::int32_t value;
};

// The four bytes form a two's-complement number, so four 0xff bytes read as -1 and a top byte of
// 0x80 over three zeros is the most negative int32.
TEST(LittleEndian, LongsAreSignedAndLowestByteFirst) {
  const LongCase cases[] = {
      {"\x00\x00\x00\x00"s, 0},          {"\x01\x00\x00\x00"s, 1},
      {"\xff\xff\xff\xff"s, -1},         {"\x78\x56\x34\x12"s, 0x12345678},
      {"\xff\xff\xff\x7f"s, 2147483647}, {"\x00\x00\x00\x80"s, -2147483647 - 1},
      {"\xfe\xff\xff\xff"s, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto b = [&c](int k) {
      return static_cast<unsigned char>(c.bytes[static_cast<std::size_t>(k)]);
    };
    EXPECT_EQ(LittleEndian::long32(b(0), b(1), b(2), b(3)), c.value);
    EXPECT_EQ(LittleEndian::longBytes(c.value), c.bytes);
  }
}

// Both writers put the low byte first; on a stream already in a bad state they throw
// std::ios_base::failure rather than failing quietly.
TEST(LittleEndian, WritesGoToTheStreamAndFailLoudly) {
  std::ostringstream out;
  LittleEndian::writeWord(out, 0x0102);
  LittleEndian::writeLong(out, -2);
  EXPECT_EQ(out.str(), "\x02\x01\xfe\xff\xff\xff"s);

  std::ostringstream failed;
  failed.setstate(std::ios::badbit);
  EXPECT_THROW(LittleEndian::writeWord(failed, 1), std::ios_base::failure);
  EXPECT_THROW(LittleEndian::writeLong(failed, 1), std::ios_base::failure);
}

// Fourteen bytes: the word 3, three raw bytes, the long 205 and ABCDE; after skipping A the
// position is 10, and five bytes asked with two left give only DE.
TEST(LittleEndianReader, ReadsFieldsInOrder) {
  std::istringstream in(
      "\x03\x00-1\x00\xcd\x00\x00\x00"
      "ABCDE"s);
  LittleEndianReader r(in);
  EXPECT_EQ(r.length(), 14u);
  EXPECT_EQ(r.word(), 3);
  EXPECT_EQ(r.bytes(3), "-1\0"s);
  EXPECT_EQ(r.long32(), 205);
  r.skip(1);
  EXPECT_EQ(r.position(), 10u);
  EXPECT_EQ(r.bytes(2), "BC");
  EXPECT_FALSE(r.atEnd());
  EXPECT_EQ(r.bytes(5), "DE");
  EXPECT_TRUE(r.atEnd());
}

TEST(LittleEndianReader, StopsAtTheEndWhateverIsAsked) {
  // A word with one byte left keeps that byte as its low byte; the rest reads as missing.
  std::istringstream in("\x07"s);
  LittleEndianReader r(in);
  EXPECT_EQ(r.word(), 7);
  EXPECT_EQ(r.position(), 1u);
  // Past the end every read gives 0 or an empty string and leaves the position at 1.
  EXPECT_EQ(r.word(), 0);
  EXPECT_EQ(r.long32(), 0);
  EXPECT_EQ(r.bytes(1000), "");
  // A skip of the largest count stops at the end instead of wrapping.
  r.skip(~0ull);
  EXPECT_EQ(r.position(), 1u);
  EXPECT_TRUE(r.atEnd());

  // With three bytes left a long takes them as its low three bytes, 0x030201, and ends at position
  // 3.
  std::istringstream three("\x01\x02\x03"s);
  LittleEndianReader r3(three);
  EXPECT_EQ(r3.long32(), 0x030201);
  EXPECT_EQ(r3.position(), 3u);
}

// long32At counts its offset from the reader's start, not from the current position, and does not
// move: offset 2 reads the 5 even after skip(1), and the next byte is still b.
TEST(LittleEndianReader, ReadsALongAheadWithoutMoving) {
  std::istringstream in("ab\x05\x00\x00\x00\x07"s);
  LittleEndianReader r(in);
  r.skip(1);
  EXPECT_EQ(r.long32At(2), 5);
  EXPECT_EQ(r.long32At(6), 7);  // three bytes past the end read as 0
  EXPECT_EQ(r.long32At(1000), 0);
  EXPECT_EQ(r.position(), 1u);
  EXPECT_EQ(r.bytes(1), "b");
}

// 2 plus 2^64 - 1 would wrap around in 64 bits; the position must instead stop at the length, 6.
TEST(LittleEndianReader, SkipsByLargeCountsWithoutOverflow) {
  std::istringstream in("abcdef");
  LittleEndianReader r(in);
  r.skip(2);
  r.skip(0xffffffffffffffffull);
  EXPECT_EQ(r.position(), 6u);
  EXPECT_EQ(r.bytes(0xffffffffffffffffull), "");
}

TEST(LittleEndianReader, EmptyStreamIsAtItsEnd) {
  std::istringstream in("");
  LittleEndianReader r(in);
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.word(), 0);
  EXPECT_EQ(r.position(), 0u);
}

// The stream is already at offset 2, so the length is the two bytes left and the word read is 5.
TEST(LittleEndianReader, CountsFromTheStreamsPositionAtTheStart) {
  std::istringstream in("xx\x05\x00"s);
  in.seekg(2);
  LittleEndianReader r(in);
  EXPECT_EQ(r.length(), 2u);
  EXPECT_EQ(r.word(), 5);
  EXPECT_TRUE(r.atEnd());
}

}  // namespace
