#include "canvas/TickClock.h"

#include <QApplication>
#include <QElapsedTimer>

long long TickClock::Ticks() {
  // Counted from the monotonic clock's origin (the system's start), not from the first use,
  // so that the first release of a run is never taken for the second click of a pair.
  QElapsedTimer now;
  now.start();
  return now.msecsSinceReference() * 60 / 1000;
}

namespace {
TickClock plainClock;
TickClock* currentClock = &plainClock;
}  // namespace

TickClock& theTickClock() {
  return *currentClock;
}
void setTickClock(TickClock* clock) {
  currentClock = clock ? clock : &plainClock;
}

namespace Utilities {

long long getDoubleClickTime() {
  const long long ms = QApplication::doubleClickInterval();
  return (ms * 60 + 500) / 1000;
}

}  // namespace Utilities
