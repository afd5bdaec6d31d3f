#pragma once
// The prompter of the canvases: the beep of a point that cannot be drawn and the messages of a
// plot. A canvas may not reach the application, so the program installs the application's
// prompter here at start-up; until then a silent one.

#include "core/Prompter.h"

Prompter& canvasPrompter();
// Installs the prompter (nullptr restores the silent one); the caller keeps ownership.
void setCanvasPrompter(Prompter* p);
