#pragma once
// Runs a connection or download run on the poll driver until it finishes,
// ticking it once a second: the host of unattended runs without windows,
// of model tests and of benchmarks. A run that stops to wait for its
// dialog's close button never finishes here, so only unattended runs
// (which close themselves) are shown through it.
#include <chrono>

#include "download/PollDriver.h"
#include "download/RunHost.h"

namespace tw {

class TPollRunHost : public TRunHost {
 public:
  explicit TPollRunHost(TPollDriver& driver) : driver_(driver) {}

  void Show(TRun& run) override {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kSecond{1000};
    run.Begin();
    Clock::time_point tick = Clock::now() + kSecond;
    while (!run.Finished()) {
      if (run.Stopped()) {
        run.Cancel();
        break;
      }
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(tick - Clock::now());
      driver_.RunOnce(std::max(wait, std::chrono::milliseconds(0)));
      if (Clock::now() >= tick) {
        run.Tick();
        tick += kSecond;
      }
    }
  }

 private:
  TPollDriver& driver_;
};

}  // namespace tw
