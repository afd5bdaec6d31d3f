#pragma once
// The one place on the Qt side that hands out the program's ports: the user (prompter), the
// desktop's file operations, the random source of the simulations and the live state of the
// modifier keys. The program installs the desktop's own at start-up; until then a silent
// prompter (Cancel, no bedding), plain file operations without a trash, a generator seeded
// from the system at its first use and the keyboard's own modifier state.
// Qt-free code never calls these: whoever calls it hands it the ports it needs, a reader or
// writer as theIoPorts().

#include "app/ModifierKeys.h"
#include "core/FileOps.h"
#include "core/IoPorts.h"
#include "core/Prompter.h"
#include "core/RandomSource.h"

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

// The keyboard's modifier keys, held now (the desktop's own until a test installs others).
ModifierKeys& theModifierKeys();
// Installs modifier keys (nullptr restores the desktop's); the caller keeps ownership.
void setModifierKeys(ModifierKeys* keys);

// The installed prompter and file operations, as a reader or writer takes them.
IoPorts theIoPorts();
