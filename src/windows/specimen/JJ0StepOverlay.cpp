#include "windows/specimen/JJ0StepOverlay.h"

JJ0StepOverlay::JJ0StepOverlay(std::int64_t index, int pane, QWidget* parent)
    : PlotPoint(parent), index_(index), pane_(pane) {
  resize(kSize, kSize);
}
