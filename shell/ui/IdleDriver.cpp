/*
 * Calls the work from the event loop for as long as it returns false, one zero-length timer shot
 * per call so that other events get their turn. Once it returns true the driver rests, until an
 * event has been seen and the loop is about to block.
 */
#include "shell/ui/IdleDriver.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace tw {

TIdleDriver::TIdleDriver(std::function<bool()> work, QObject* parent)
    : QObject(parent), work_(std::move(work)) {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &TIdleDriver::Run);
}

TIdleDriver::~TIdleDriver() { Stop(); }

void TIdleDriver::Start() {
  if (started_) return;
  started_ = true;
  QCoreApplication::instance()->installEventFilter(this);
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &TIdleDriver::AboutToBlock);
  timer_.start();
}

void TIdleDriver::Stop() {
  if (!started_) return;
  started_ = false;
  timer_.stop();
  // The application or dispatcher may already be gone when the destructor gets here.
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    disconnect(dispatcher, nullptr, this, nullptr);
}

// Any event but the work's own timer counts as something that happened.
bool TIdleDriver::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &timer_) activity_ = true;
  return QObject::eventFilter(watched, event);
}

void TIdleDriver::AboutToBlock() {
  // The running_ test keeps an event loop nested inside the work from starting it again.
  if (activity_ && !running_ && !timer_.isActive()) timer_.start();
}

void TIdleDriver::Run() {
  // Cleared before the work, so events that arrive during it still count.
  activity_ = false;
  running_ = true;
  const bool done = work_();
  running_ = false;
  // The work may have called Stop, which must not be undone here.
  if (!done && started_) timer_.start();
}

}  // namespace tw
