#include "core/RandomSource.h"

#include "core/SeededRandom.h"

namespace {

RandomSource* installedSource = nullptr;

}  // namespace

RandomSource& theRandomSource() {
  if (installedSource) return *installedSource;
  // Made on first use, so that a run that never simulates never asks the system for a seed.
  static SeededRandom systemSeeded(SeededRandom::systemSeed());
  return systemSeeded;
}

void setRandomSource(RandomSource* source) {
  installedSource = source;
}
