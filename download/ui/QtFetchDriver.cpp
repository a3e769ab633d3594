/*
 * Turns socket readiness and timer expiry on the Qt loop into OnSocket and OnTimer calls on a
 * fetch sink. Sockets are kept by descriptor and timers by sink; Forget drops both. The callbacks
 * hold the sink by reference, so Forget must run before a sink is destroyed.
 */
#include "download/ui/QtFetchDriver.h"

namespace tw {

TQtFetchDriver::~TQtFetchDriver() {
  for (auto& [fd, n] : sockets_) Retire(n);
}

void TQtFetchDriver::Retire(TNotifiers& n) {
  for (QSocketNotifier* notifier : {n.read.data(), n.write.data()}) {
    if (!notifier) continue;
    notifier->setEnabled(false);
    notifier->deleteLater();
  }
}

QSocketNotifier* TQtFetchDriver::Notifier(TFetchSink& sink, int fd, QSocketNotifier::Type type,
                                          int events) {
  auto* notifier = new QSocketNotifier(fd, type, this);
  connect(notifier, &QSocketNotifier::activated, this,
          [&sink, fd, events] { sink.OnSocket(fd, events); });
  return notifier;
}

void TQtFetchDriver::Watch(TFetchSink& sink, int fd, int events) {
  // A new watch replaces the old one whole: asking for kWrite after kRead leaves only the write
  // notifier, and events of 0 just ends the watch.
  if (const auto it = sockets_.find(fd); it != sockets_.end()) {
    Retire(it->second);
    sockets_.erase(it);
  }
  if (events == 0) return;
  TNotifiers& n = sockets_[fd];
  n.sink = &sink;
  if (events & kRead) n.read = Notifier(sink, fd, QSocketNotifier::Read, kRead);
  if (events & kWrite) n.write = Notifier(sink, fd, QSocketNotifier::Write, kWrite);
}

void TQtFetchDriver::SetTimer(TFetchSink& sink, std::chrono::milliseconds delay) {
  QPointer<QTimer>& timer = timers_[&sink];
  if (!timer) {
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [&sink] { sink.OnTimer(); });
  }
  // A negative delay stops the timer; zero still fires, once control is back in the loop.
  if (delay.count() < 0)
    timer->stop();
  else
    timer->start(delay);
}

void TQtFetchDriver::Forget(TFetchSink& sink) {
  for (auto it = sockets_.begin(); it != sockets_.end();) {
    if (it->second.sink == &sink) {
      Retire(it->second);
      it = sockets_.erase(it);
    } else {
      ++it;
    }
  }
  if (const auto it = timers_.find(&sink); it != timers_.end()) {
    if (it->second) {
      it->second->stop();
      it->second->deleteLater();
    }
    timers_.erase(it);
  }
}

}  // namespace tw
