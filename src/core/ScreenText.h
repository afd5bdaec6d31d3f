#pragma once
// Text shown on the screen (messages, reports) is UTF-8, as file names and the system's error
// texts come; file text is Latin-1 bytes, one byte a character. File text that joins screen
// text goes through here.

#include <string>
#include <string_view>

namespace ScreenText {

// The Latin-1 bytes as UTF-8: every byte is the character of the same code.
std::string fromFileText(std::string_view bytes);

}  // namespace ScreenText
