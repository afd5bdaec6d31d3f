/*
 * Reads the lines of a TextInputStream and handles fixed-width text fields: padding with blanks,
 * removing blanks, and writing or reading back NUL-padded fields. Each helper works byte by byte
 * and returns a new string, except WriteNulls, which writes straight to the stream.
 */
#include "core/TextLines.h"

#include "core/TextInputStream.h"

#include <algorithm>
#include <array>

namespace Utilities {

namespace {

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string InputTextDataLine(TextInputStream* stream) {
  if (stream == nullptr) return "";
  return std::string(stream->nextDataLine());
}

std::string compactSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string makeSpaces(std::string_view text, long long width, bool padLeft) {
  std::string out(text);
  // A width of zero or less, or a text already that wide, returns the text uncut. For example,
  // "ab" with width 5 and padLeft gives "   ab".
  if (width <= 0 || static_cast<unsigned long long>(width) <= out.size()) return out;
  const std::size_t missing = static_cast<std::size_t>(width) - out.size();
  if (padLeft)
    out.insert(0, missing, ' ');
  else
    out.append(missing, ' ');
  return out;
}

void WriteNulls(std::string_view text, long long width, std::ostream& out) {
  if (width <= 0) return;
  const auto w = static_cast<unsigned long long>(width);
  // taken is the smaller of width and text length: "abc" in width 2 writes "ab" and no NULs, and
  // in width 5 it writes "abc" and then 2 NULs.
  const std::size_t taken = static_cast<std::size_t>(std::min<unsigned long long>(w, text.size()));
  out.write(text.data(), static_cast<std::streamsize>(taken));
  static constexpr std::array<char, 256> kZeros{};
  // NULs go out in blocks of up to 256 from a zeroed array, and the loop stops early once the
  // stream has failed.
  for (unsigned long long missing = w - taken; missing > 0 && out;) {
    const auto n = std::min<unsigned long long>(missing, kZeros.size());
    out.write(kZeros.data(), static_cast<std::streamsize>(n));
    missing -= n;
  }
  if (!out) throw std::ios_base::failure("Error writing a text field");
}

std::string stripNulls(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\0', ' ');
  std::size_t end = out.size();
  while (end > 0 && isWhiteSpace(out[end - 1])) --end;
  out.resize(end);
  return out;
}

}  // namespace Utilities
