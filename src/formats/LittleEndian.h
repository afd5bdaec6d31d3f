#pragma once
// Little-endian words and longs of the binary laboratory files, assembled byte by byte so that
// the host's byte order never matters.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace LittleEndian {

// The unsigned 16-bit word whose low byte comes first.
std::uint16_t word(unsigned char low, unsigned char high);
// The signed 32-bit long of four bytes, lowest first.
std::int32_t long32(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3);

// The bytes of a word or a long, lowest first.
std::string wordBytes(std::uint16_t value);
std::string longBytes(std::int32_t value);

// Writes a word or a long; throws std::ios_base::failure when the stream is failed after it.
void writeWord(std::ostream& out, std::uint16_t value);
void writeLong(std::ostream& out, std::int32_t value);

}  // namespace LittleEndian
