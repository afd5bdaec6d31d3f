#pragma once
// Modifier keys a test holds down; install with setModifierKeys and restore with nullptr.

#include "app/ModifierKeys.h"

class ModifierKeysFake : public ModifierKeys {
 public:
  Qt::KeyboardModifiers held = Qt::NoModifier;
  Qt::KeyboardModifiers now() const override { return held; }
};
