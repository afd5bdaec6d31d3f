#pragma once
// The point control of the specimen plot windows: a PlotPoint that knows its index among the
// window's point controls (the step it stands for, or in the orthogonal window the member of
// the step's pair) and hands a press on it to its window.

#include "canvas/PlotPoint.h"

#include <cstdint>
#include <functional>

class PlotPointHere : public PlotPoint {
  Q_OBJECT

 public:
  // A hidden 7 by 7 control at (236, 29) of its window's content, state 0, colours black,
  // no text: the member the windows' layout holds, and what every new member starts from.
  PlotPointHere(QWidget* canvas, std::int64_t index);

  std::int64_t Index = 0;

  // The window's handler of a press at (x, y) of the control; the modifiers are those of the
  // press. Its answer says whether the press was taken.
  std::function<bool(PlotPointHere& point, std::int64_t x, std::int64_t y,
                     Qt::KeyboardModifiers keys)>
      MouseDown;

  // A press as the desktop delivers it; tests call it directly.
  bool Event_MouseDown(std::int64_t x, std::int64_t y, Qt::KeyboardModifiers keys);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};
