/*
 * Keeps a list of watched sockets and one of timers, and lets RunOnce wait on both with a single
 * poll call. Sinks hear about sockets first and timers second, and may change both lists during
 * those calls. The lists hold plain pointers, so a sink has to be forgotten before it is
 * destroyed.
 */
#include "download/PollDriver.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

namespace tw {

void TPollDriver::Watch(TFetchSink& sink, int fd, int events) {
  // A socket has one watch: a new call replaces the old one, even another sink's, and events of 0
  // just end it.
  std::erase_if(watches_, [&](const TWatch& w) { return w.fd == fd; });
  if (events != 0) watches_.push_back({&sink, fd, events});
}

void TPollDriver::SetTimer(TFetchSink& sink, std::chrono::milliseconds delay) {
  std::erase_if(timers_, [&](const TTimer& t) { return t.sink == &sink; });
  // A negative delay only cancels the sink's timer; 0 makes it due at the next RunOnce.
  if (delay.count() >= 0) timers_.push_back({&sink, Clock::now() + delay});
}

void TPollDriver::Forget(TFetchSink& sink) {
  std::erase_if(watches_, [&](const TWatch& w) { return w.sink == &sink; });
  std::erase_if(timers_, [&](const TTimer& t) { return t.sink == &sink; });
}

bool TPollDriver::RunOnce(std::chrono::milliseconds maxWait) {
  if (watches_.empty() && timers_.empty()) return false;
  Clock::time_point until = Clock::now() + maxWait;
  for (const TTimer& t : timers_) until = std::min(until, t.due);
  // Rounded up, because 0.4 ms cut to 0 would make poll return at once, before the timer is due.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
  std::vector<pollfd> polled;
  for (const TWatch& w : watches_)
    polled.push_back({w.fd,
                      static_cast<short>(((w.events & kRead) ? POLLIN : 0) |
                                         ((w.events & kWrite) ? POLLOUT : 0)),
                      0});
  const int ready = ::poll(polled.data(), polled.size(), std::max<int>(0, wait.count()));
  if (ready < 0 && errno != EINTR) return false;
  // The sinks may change what is watched as they are told, so the ready
  // sockets are collected first.
  std::vector<TWatch> due;
  for (const pollfd& p : polled) {
    if (p.revents == 0) continue;
    const auto it = std::find_if(watches_.begin(), watches_.end(),
                                 [&](const TWatch& w) { return w.fd == p.fd; });
    if (it == watches_.end()) continue;
    int events = 0;
    // An error is passed on as both events, so a sink waiting only to write hears of it too.
    if (p.revents & (POLLIN | POLLHUP | POLLERR)) events |= kRead;
    if (p.revents & (POLLOUT | POLLERR)) events |= kWrite;
    due.push_back({it->sink, p.fd, events});
  }
  // An earlier sink in this loop may have dropped a later watch, so each is looked up again before
  // its call.
  for (const TWatch& w : due)
    if (std::any_of(watches_.begin(), watches_.end(),
                    [&](const TWatch& x) { return x.fd == w.fd && x.sink == w.sink; }))
      w.sink->OnSocket(w.fd, w.events);
  const Clock::time_point now = Clock::now();
  std::vector<TFetchSink*> fired;
  for (const TTimer& t : timers_)
    if (t.due <= now) fired.push_back(t.sink);
  // Removed before the calls, so a timer fires once and OnTimer can set the next one without
  // losing it.
  std::erase_if(timers_, [&](const TTimer& t) { return t.due <= now; });
  for (TFetchSink* sink : fired) sink->OnTimer();
  return true;
}

}  // namespace tw
