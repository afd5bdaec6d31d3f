#include "canvas/TickClock.h"

#include <QElapsedTimer>

long long TickClock::Ticks() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer.elapsed() * 60 / 1000;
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
