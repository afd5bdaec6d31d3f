// The double-click interval the canvases read, in ticks of 1/60 s.
#include "canvas/TickClock.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

TEST(DoubleClickTime, IsTheSystemIntervalInTicks) {
  const int saved = QApplication::doubleClickInterval();
  QApplication::setDoubleClickInterval(500);
  EXPECT_EQ(Utilities::getDoubleClickTime(), 30);
  QApplication::setDoubleClickInterval(400);
  EXPECT_EQ(Utilities::getDoubleClickTime(), 24);
  QApplication::setDoubleClickInterval(saved);
}

}  // namespace
