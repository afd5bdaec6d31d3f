#pragma once
// A step of the intensity-decay window drawn over its pane: a 7 x 7 point control that knows
// the number of its step (its index among the pane's overlays) and the pane it lies on
// (0 the main pane, 1 and 2 the component panes), so that the window's pointer handlers find
// the step and its twins on the other panes.

#include "canvas/PlotPoint.h"

#include <cstdint>
#include <functional>

class JJ0StepOverlay : public PlotPoint {
  Q_OBJECT

 public:
  JJ0StepOverlay(std::int64_t index, int pane, QWidget* parent);

  std::int64_t Index() const { return index_; }
  int pane() const { return pane_; }

  static constexpr int kSize = 7;

  // The window's handler of a press at (x, y) of the overlay; true claims the press, false
  // leaves it to the pane below.
  std::function<bool(JJ0StepOverlay& overlay, std::int64_t x, std::int64_t y)> MouseDown;

  // A press as the desktop delivers it; tests call it directly.
  bool Event_MouseDown(std::int64_t x, std::int64_t y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::int64_t index_;
  int pane_;
};
