#pragma once
// The modifier keys held down now, read live rather than from an event: a plot polls them to
// show its zoom cursor and a list reads Control when a program-made change lands. A port, so
// that tests can hold Control or Alt without a keyboard.

#include <Qt>

class ModifierKeys {
 public:
  virtual ~ModifierKeys() = default;
  virtual Qt::KeyboardModifiers now() const = 0;
};
