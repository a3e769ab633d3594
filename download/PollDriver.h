#pragma once
// A fetch driver on poll(2), for loops without Qt: the unattended run,
// model tests and benchmarks call RunOnce until their fetch is done.
#include <chrono>
#include <vector>

#include "download/FetchDriver.h"

namespace tw {

class TPollDriver : public TFetchDriver {
 public:
  void Watch(TFetchSink& sink, int fd, int events) override;
  void SetTimer(TFetchSink& sink, std::chrono::milliseconds delay) override;
  void Forget(TFetchSink& sink) override;

  // Waits at most maxWait for a watched socket or a timer, then tells the
  // sinks what is ready. False when nothing is watched and no timer set.
  bool RunOnce(std::chrono::milliseconds maxWait);

 private:
  using Clock = std::chrono::steady_clock;
  struct TWatch {
    TFetchSink* sink;
    int fd;
    int events;
  };
  struct TTimer {
    TFetchSink* sink;
    Clock::time_point due;
  };
  std::vector<TWatch> watches_;
  std::vector<TTimer> timers_;
};

}  // namespace tw
