#pragma once
// A key typed into a fit's identifier field, as the identifier rules see it (FitText): its
// character code, with the arrow keys 28 to 31, forward delete 127, backspace 8, tab 9 and
// return 13, and the character it types.

#include <QString>

#include <optional>

class QKeyEvent;

namespace FitIdKeys {

struct Typed {
  int code = 0;
  QString text;  // the character, one code unit; a control character for the editing keys
};

// The key as typed into the field; none for what is no typing at all and goes on to its
// usual handling: a command with Control, Escape, a modifier alone, a function key.
std::optional<Typed> typedKey(const QKeyEvent& event);

}  // namespace FitIdKeys
