/*
 * Turns Latin-1 bytes into UTF-8, one character at a time.
 */
#include "core/ScreenText.h"

namespace ScreenText {

std::string fromFileText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
      text += byte;
    } else {
      // Codes from 0x80 up take two bytes: 0xE9 gives 0xC3 0xA9.
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

}  // namespace ScreenText
