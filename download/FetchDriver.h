#pragma once
// What the HTTP fetcher needs of the loop it runs in: sockets watched and
// one timer per fetcher. The program's loop is Qt's (download/ui/); tests,
// benchmarks and unattended runs use TPollDriver.
#include <chrono>

namespace tw {

// Told by the driver when a watched socket is ready or its timer is due.
class TFetchSink {
 public:
  virtual ~TFetchSink() = default;
  virtual void OnSocket(int fd, int events) = 0;
  virtual void OnTimer() = 0;
};

class TFetchDriver {
 public:
  enum Events : int { kRead = 1, kWrite = 2 };

  virtual ~TFetchDriver() = default;
  // Watches the socket for the events (kRead | kWrite); 0 stops watching.
  virtual void Watch(TFetchSink& sink, int fd, int events) = 0;
  // Calls the sink's OnTimer once after the delay, replacing a timer set
  // before; a negative delay only cancels.
  virtual void SetTimer(TFetchSink& sink, std::chrono::milliseconds delay) = 0;
  // Forgets everything of the sink (it is going).
  virtual void Forget(TFetchSink& sink) = 0;
};

}  // namespace tw
