/*
 * Converts little-endian 16-bit unsigned words and 32-bit signed longs to and from bytes with
 * shifts and masks. It also writes the encoded bytes to a stream, turning a failed stream into an
 * exception.
 */
#include "formats/LittleEndian.h"

#include <ios>

namespace LittleEndian {

std::uint16_t word(unsigned char low, unsigned char high) {
  return static_cast<std::uint16_t>(static_cast<unsigned>(low) |
                                    (static_cast<unsigned>(high) << 8));
}

std::int32_t long32(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3) {
  // Example: bytes FF FF FF FF give u = 0xffffffff, and ~u is 0, so the result is -0 - 1 = -1.
  const std::uint32_t u = static_cast<std::uint32_t>(b0) | (static_cast<std::uint32_t>(b1) << 8) |
                          (static_cast<std::uint32_t>(b2) << 16) |
                          (static_cast<std::uint32_t>(b3) << 24);
  // Two's complement without relying on an implementation-defined narrowing.
  return u <= 0x7fffffffu ? static_cast<std::int32_t>(u) : -static_cast<std::int32_t>(~u) - 1;
}

std::string wordBytes(std::uint16_t value) {
  std::string b(2, '\0');
  b[0] = static_cast<char>(value & 0xffu);
  b[1] = static_cast<char>((value >> 8) & 0xffu);
  return b;
}

std::string longBytes(std::int32_t value) {
  // Converting to unsigned keeps the two's complement bit pattern, so -1 yields four 0xff bytes.
  const auto u = static_cast<std::uint32_t>(value);
  std::string b(4, '\0');
  for (int k = 0; k < 4; ++k)
    b[static_cast<std::size_t>(k)] = static_cast<char>((u >> (8 * k)) & 0xffu);
  return b;
}

namespace {
void writeBytes(std::ostream& out, const std::string& b) {
  out.write(b.data(), static_cast<std::streamsize>(b.size()));
  // The stream is checked after the write, so a failed or short write surfaces as an exception
  // rather than as a truncated field.
  if (!out) throw std::ios_base::failure("Error writing a binary field");
}
}  // namespace

void writeWord(std::ostream& out, std::uint16_t value) {
  writeBytes(out, wordBytes(value));
}
void writeLong(std::ostream& out, std::int32_t value) {
  writeBytes(out, longBytes(value));
}

}  // namespace LittleEndian
