#pragma once
// The fetch driver of the program: the fetcher's sockets are watched by
// QSocketNotifiers and its timer is a QTimer, all on the Qt loop, so a
// transfer never blocks the windows and Cancel stays live.
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <map>

#include "download/FetchDriver.h"

namespace tw {

class TQtFetchDriver : public QObject, public TFetchDriver {
  Q_OBJECT

 public:
  explicit TQtFetchDriver(QObject* parent = nullptr) : QObject(parent) {}
  ~TQtFetchDriver() override;

  void Watch(TFetchSink& sink, int fd, int events) override;
  void SetTimer(TFetchSink& sink, std::chrono::milliseconds delay) override;
  void Forget(TFetchSink& sink) override;

 private:
  struct TNotifiers {
    TFetchSink* sink = nullptr;
    QPointer<QSocketNotifier> read;
    QPointer<QSocketNotifier> write;
  };
  QSocketNotifier* Notifier(TFetchSink& sink, int fd, QSocketNotifier::Type type, int events);
  // A notifier may be retired while it is telling the fetcher, so it is
  // disabled at once and deleted once the loop is back.
  static void Retire(TNotifiers& n);

  std::map<int, TNotifiers> sockets_;
  std::map<TFetchSink*, QPointer<QTimer>> timers_;
};

}  // namespace tw
