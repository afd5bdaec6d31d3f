#pragma once
// A modifier-key source for GUI tests: reports the keys a test says are held. Installed with
// setModifierKeys for the test's lifetime.

#include "app/AppPorts.h"

class ModifierKeysFake : public ModifierKeys {
 public:
  Qt::KeyboardModifiers held = Qt::NoModifier;
  Qt::KeyboardModifiers now() const override { return held; }
};
