#include "core/TextLines.h"

#include "core/Globals.h"
#include "core/TextInputStream.h"

#include <algorithm>
#include <array>

namespace Utilities {

namespace {

// Replaces every CR, LF and CRLF inside the text by the given end-of-line text.
std::string replaceLineEndings(std::string text, const std::string& eol) {
  if (text.find_first_of("\r\n") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
      out += eol;
    } else {
      out += c;
    }
  }
  return out;
}

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string InputTextDataLine(TextInputStream* stream) {
  if (stream == nullptr) return "";
  // A loop, not recursion: a long run of empty lines costs no memory.
  while (!stream->atEnd()) {
    // The stream ends a line at every CR and LF, so this only guards a line that still holds one.
    std::string line = replaceLineEndings(stream->readLine(), eof_all);
    if (!line.empty()) return line;
  }
  return "";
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
  const std::size_t taken = static_cast<std::size_t>(std::min<unsigned long long>(w, text.size()));
  out.write(text.data(), static_cast<std::streamsize>(taken));
  static constexpr std::array<char, 256> kZeros{};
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
