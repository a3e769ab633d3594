/*
 * Paces a held button: Tick counts its calls and from the third returns the fast interval.
 */
#include "controls/CalendarRepeat.h"

namespace tw {

int TCalendarRepeat::Start(int keyboardDelayMs) {
  delay_ = keyboardDelayMs;
  ticks_ = 0;
  return delay_;
}

int TCalendarRepeat::Tick() {
  const int next = ticks_ > 1 ? kFastIntervalMs : delay_;
  ++ticks_;
  return next;
}

}  // namespace tw
