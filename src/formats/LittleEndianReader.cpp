/*
 * Treats a seekable stream as a window from its position at construction to its end. All reads go
 * through pos_, an offset from start_, which never exceeds length_. Every seek puts the stream
 * back at start_ + pos_, so the stream and pos_ stay in step. long32At reads elsewhere and then
 * restores both.
 */
#include "formats/LittleEndianReader.h"

#include "formats/LittleEndian.h"

#include <algorithm>
#include <ios>

LittleEndianReader::LittleEndianReader(std::istream& in) : in_(in) {
  const std::streamoff here = in_.tellg();
  in_.seekg(0, std::ios::end);
  const std::streamoff end = in_.tellg();
  // A negative tellg means the stream cannot report positions, and the length depends on them, so
  // construction fails.
  if (here < 0 || end < 0 || !in_) throw std::ios_base::failure("Cannot read the file");
  in_.seekg(here);
  start_ = static_cast<std::uint64_t>(here);
  length_ = end > here ? static_cast<std::uint64_t>(end - here) : 0;
}

std::string LittleEndianReader::bytes(std::uint64_t count) {
  // Because pos_ never exceeds length_, the subtraction cannot wrap, and n stops at the end of the
  // window.
  const std::uint64_t n = std::min(count, length_ - pos_);
  std::string out(static_cast<std::size_t>(n), '\0');
  if (n > 0) {
    in_.read(out.data(), static_cast<std::streamsize>(n));
    if (static_cast<std::uint64_t>(in_.gcount()) != n)
      throw std::ios_base::failure("Error reading the file");
  }
  pos_ += n;
  return out;
}

void LittleEndianReader::skip(std::uint64_t count) {
  const std::uint64_t n = std::min(count, length_ - pos_);
  pos_ += n;
  in_.seekg(static_cast<std::streamoff>(start_ + pos_));
  if (!in_) throw std::ios_base::failure("Error reading the file");
}

std::uint16_t LittleEndianReader::word() {
  const std::string b = bytes(2);
  auto at = [&b](std::size_t k) {
    return k < b.size() ? static_cast<unsigned char>(b[k]) : static_cast<unsigned char>(0);
  };
  return LittleEndian::word(at(0), at(1));
}

std::int32_t LittleEndianReader::long32() {
  const std::string b = bytes(4);
  auto at = [&b](std::size_t k) {
    return k < b.size() ? static_cast<unsigned char>(b[k]) : static_cast<unsigned char>(0);
  };
  return LittleEndian::long32(at(0), at(1), at(2), at(3));
}

std::int32_t LittleEndianReader::long32At(std::uint64_t offset) {
  const std::uint64_t here = pos_;
  // Example: with length 10 and offset 8, only two bytes remain, so the long gets 0 for its upper
  // two bytes.
  pos_ = std::min(offset, length_);
  in_.seekg(static_cast<std::streamoff>(start_ + pos_));
  const std::int32_t value = long32();
  pos_ = here;
  in_.seekg(static_cast<std::streamoff>(start_ + pos_));
  if (!in_) throw std::ios_base::failure("Error reading the file");
  return value;
}
