#pragma once
// The one place on the Qt side that hands out the program's ports: the user (prompter), the
// desktop's file operations, the random source of the simulations and the live state of the
// modifier keys. The program installs the desktop's own at start-up; until then a silent
// prompter (Cancel, no bedding), plain file operations without a trash, a generator seeded
// from the system at its first use and the keyboard's own modifier state.
// Qt-free code never calls these: whoever calls it hands it the ports it needs, a reader or
// writer as theIoPorts().

#include "core/FileOps.h"
#include "core/IoPorts.h"
#include "core/Prompter.h"
#include "core/RandomSource.h"

#include <Qt>

Prompter& thePrompter();
// Installs a prompter (nullptr restores the silent one); the caller keeps ownership.
void setPrompter(Prompter* p);

FileOps& theFileOps();
// Installs file operations (nullptr restores the plain ones); the caller keeps ownership.
void setFileOps(FileOps* ops);

RandomSource& theRandomSource();
// Installs a random source (nullptr restores the system-seeded one); the caller keeps
// ownership.
void setRandomSource(RandomSource* source);

// The installed prompter and file operations, as a reader or writer takes them.
IoPorts theIoPorts();

// The modifier keys held at this moment, read when a handler needs them rather than taken from
// the event that called it (a click on a row asks whether Control is down while it is handled).
class ModifierKeys {
 public:
  virtual ~ModifierKeys() = default;
  virtual Qt::KeyboardModifiers now() const = 0;
};

// The keyboard's own state (QGuiApplication::queryKeyboardModifiers).
class KeyboardModifierKeys : public ModifierKeys {
 public:
  Qt::KeyboardModifiers now() const override;
};

ModifierKeys& theModifierKeys();
// Installs a modifier-key source (nullptr restores the keyboard's); the caller keeps ownership.
void setModifierKeys(ModifierKeys* keys);
