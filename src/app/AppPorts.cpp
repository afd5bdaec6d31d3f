/*
 * Each port is a pointer to the installed object, with a default object owned here to fall back
 * on, so each getter returns a usable reference at any time. The setters store the caller's
 * pointer without taking ownership, so an installed object must outlive its installation.
 */
#include "app/AppPorts.h"

#include "core/SeededRandom.h"

#include <QGuiApplication>

namespace {

SilentPrompter silentPrompter;
// Never null: setPrompter() maps nullptr back to the silent prompter.
Prompter* currentPrompter = &silentPrompter;

FileOps plainFileOps;
FileOps* currentFileOps = &plainFileOps;

// Null means theRandomSource() uses its own system-seeded generator.
RandomSource* installedSource = nullptr;

KeyboardModifierKeys keyboardKeys;
ModifierKeys* currentKeys = &keyboardKeys;

}  // namespace

Prompter& thePrompter() {
  return *currentPrompter;
}
void setPrompter(Prompter* p) {
  currentPrompter = p ? p : &silentPrompter;
}

FileOps& theFileOps() {
  return *currentFileOps;
}
void setFileOps(FileOps* ops) {
  currentFileOps = ops ? ops : &plainFileOps;
}

RandomSource& theRandomSource() {
  if (installedSource) return *installedSource;
  // Made on first use, so that a run that never simulates never asks the system for a seed.
  static SeededRandom systemSeeded(SeededRandom::systemSeed());
  return systemSeeded;
}
void setRandomSource(RandomSource* source) {
  // Unlike the other setters, this stores nullptr as it is; theRandomSource() then falls back.
  installedSource = source;
}

IoPorts theIoPorts() {
  return {thePrompter(), theFileOps()};
}

Qt::KeyboardModifiers KeyboardModifierKeys::now() const {
  return QGuiApplication::queryKeyboardModifiers();
}

ModifierKeys& theModifierKeys() {
  return *currentKeys;
}
void setModifierKeys(ModifierKeys* keys) {
  currentKeys = keys ? keys : &keyboardKeys;
}
