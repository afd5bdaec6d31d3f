#include "app/WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

namespace {

// The start of a span of the given length moved into [low, low + room): the far end first,
// then the near one, so that a span as long as the room starts at its beginning.
int within(int start, int length, int low, int room) {
  return std::max(low, std::min(start, low + room - length));
}

}  // namespace

QRect inside(const QRect& frame, const QRect& available) {
  if (!available.isValid()) return frame;
  const int width = std::min(frame.width(), available.width());
  const int height = std::min(frame.height(), available.height());
  return QRect(within(frame.x(), width, available.x(), available.width()),
               within(frame.y(), height, available.y(), available.height()), width, height);
}

}  // namespace WindowPlacement
