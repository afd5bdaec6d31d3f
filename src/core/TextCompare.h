#pragma once
// Text comparison as the system does it everywhere: without regard to case, one byte being one
// character (file text is Latin-1).
//
// Letter case is ASCII's alone, the same in every locale: the C library's folding follows the
// user's locale (under a Turkish one 'I' does not lower to 'i'), and names of files, specimens
// and keys must not change with it. Bytes above 127 are never folded.

#include <string>
#include <string_view>

namespace Utilities {

// The small letter of a capital A to Z; every other byte as it is.
constexpr char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with each byte through lowerAscii: texts that sameText takes for one fold alike, so
// this is the key to look them up by.
std::string foldedText(std::string_view text);

bool sameText(std::string_view a, std::string_view b);

// The order of two texts by the same rule: -1, 0 or 1 as a sorts before, with or after b,
// byte by byte on lower-cased bytes, a text sorting before every longer text it begins.
int compareText(std::string_view a, std::string_view b);

}  // namespace Utilities
