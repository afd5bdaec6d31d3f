#include "app/AppPorts.h"

#include "core/SeededRandom.h"

#include <QGuiApplication>

namespace {

SilentPrompter silentPrompter;
Prompter* currentPrompter = &silentPrompter;

FileOps plainFileOps;
FileOps* currentFileOps = &plainFileOps;

RandomSource* installedSource = nullptr;

class DesktopModifierKeys : public ModifierKeys {
 public:
  Qt::KeyboardModifiers now() const override { return QGuiApplication::queryKeyboardModifiers(); }
};
DesktopModifierKeys desktopKeys;
ModifierKeys* currentKeys = &desktopKeys;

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
  installedSource = source;
}

ModifierKeys& theModifierKeys() {
  return *currentKeys;
}
void setModifierKeys(ModifierKeys* keys) {
  currentKeys = keys ? keys : &desktopKeys;
}

IoPorts theIoPorts() {
  return {thePrompter(), theFileOps()};
}
