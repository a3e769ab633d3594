#pragma once
// Idle moments of the message loop: the work runs when the loop is about
// to wait and something other than the work itself has happened since it
// last ran, once at the start, and again at once while it reports that
// more is waiting. A call never starts inside another.
#include <QObject>
#include <QTimer>
#include <functional>

namespace tw {

class TIdleDriver : public QObject {
  Q_OBJECT
 public:
  // work returns false when it wants to run again at once.
  explicit TIdleDriver(std::function<bool()> work, QObject* parent = nullptr);
  ~TIdleDriver() override;

  // The first idle moment comes with the next pass of the message loop.
  void Start();
  void Stop();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AboutToBlock();
  void Run();

  std::function<bool()> work_;
  QTimer timer_;
  bool started_ = false;
  bool running_ = false;
  bool activity_ = false;
};

}  // namespace tw
