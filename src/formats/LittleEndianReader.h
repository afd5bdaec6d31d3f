#pragma once
// Reads little-endian words, longs and byte runs from a binary stream without ever going past
// its end: what lies beyond the end reads as missing (a shorter byte run, zero bytes in a word
// or long), and the position stops at the length. A damaged or short file therefore yields
// values, never a read outside the file.

#include <cstdint>
#include <istream>
#include <string>

class LittleEndianReader {
 public:
  // Reads from the stream's current position to its end; the stream must be seekable.
  explicit LittleEndianReader(std::istream& in);

  std::uint64_t position() const { return pos_; }
  std::uint64_t length() const { return length_; }
  bool atEnd() const { return pos_ >= length_; }

  // Up to count bytes: fewer when the end comes first.
  std::string bytes(std::uint64_t count);
  // Moves on by count bytes, at most to the end.
  void skip(std::uint64_t count);
  // A word or a long; bytes beyond the end count as 0.
  std::uint16_t word();
  std::int32_t long32();
  // The long at an offset from the start, read ahead without moving the position.
  std::int32_t long32At(std::uint64_t offset);

 private:
  std::istream& in_;
  std::uint64_t start_ = 0;
  std::uint64_t pos_ = 0;
  std::uint64_t length_ = 0;
};
