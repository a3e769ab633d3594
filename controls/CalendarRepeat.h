#pragma once
// The pace of the calendar's held buttons: a step at once, then one after
// each of three keyboard delays, then one every 100 ms until release.
namespace tw {

class TCalendarRepeat {
 public:
  // Starts a hold; returns the wait before the first repeated step.
  int Start(int keyboardDelayMs);
  // A repeated step is due; returns the wait before the next one.
  int Tick();
  int Ticks() const { return ticks_; }

  static constexpr int kFastIntervalMs = 100;

 private:
  int delay_ = 500;
  int ticks_ = 0;
};

}  // namespace tw
