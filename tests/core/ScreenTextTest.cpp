// File text (Latin-1 bytes) as the UTF-8 text of messages and reports.

#include "core/ScreenText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks that ScreenText::fromFileText turns each Latin-1 byte into the UTF-8 encoding of the
// character with that code, leaving ASCII and empty text unchanged.
struct Case {
  const char* rule;
  std::string fileText;
  std::string screenText;
};

TEST(ScreenText, EachByteOfFileTextBecomesTheCharacterOfItsCode) {
  // Codes 0x80 to 0xBF get lead byte C2 and codes 0xC0 to 0xFF get C3, so 0xE8 becomes C3 A8.
  const Case cases[] = {
      {"ASCII stays as it is", "Site A1.sam: 12", "Site A1.sam: 12"},
      {"the degree sign", "45\xB0N", "45\xC2\xB0N"},
      {"a letter with an accent", "Gr\xE8s", "Gr\xC3\xA8s"},
      {"the first code above ASCII", "\x80", "\xC2\x80"},
      {"the last code", "\xFF", "\xC3\xBF"},
      {"nothing is nothing", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScreenText::fromFileText(c.fileText), c.screenText) << c.rule;
}

}  // namespace
