/*
 * Holds the canvases' prompter in a file-level pointer that starts at, and falls back to, a silent
 * prompter.
 */
#include "canvas/CanvasPorts.h"

namespace {

SilentPrompter silentPrompter;
Prompter* currentPrompter = &silentPrompter;

}  // namespace

Prompter& canvasPrompter() {
  return *currentPrompter;
}
void setCanvasPrompter(Prompter* p) {
  currentPrompter = p ? p : &silentPrompter;
}
