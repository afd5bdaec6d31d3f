#pragma once
// The tick counter of the plots and small controls, in ticks of 1/60 s, as a port: the plain
// clock counts since the system started; tests install one they set by hand, so that double
// clicks can be driven without waiting.

class TickClock {
 public:
  virtual ~TickClock() = default;
  virtual long long Ticks();
};

// The application's tick clock; the plain one until another is installed.
TickClock& theTickClock();
// Installs a tick clock (nullptr restores the plain one); the caller keeps ownership.
void setTickClock(TickClock* clock);

namespace Utilities {

// The system's double-click interval in ticks of 1/60 s, read afresh on every call.
long long getDoubleClickTime();

}  // namespace Utilities
