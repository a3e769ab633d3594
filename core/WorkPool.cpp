#include "core/WorkPool.h"

#include <algorithm>

namespace tw {

TWorkPool::TWorkPool(int helpers) { Start(helpers); }

TWorkPool::~TWorkPool() { Stop(); }

void TWorkPool::Start(int helpers) {
  stopping_ = false;
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
}

void TWorkPool::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void TWorkPool::Resize(int helpers) {
  const std::lock_guard run(runMutex_);
  Stop();
  Start(std::max(helpers, 0));
}

void TWorkPool::Run(int parts, const std::function<void(int)>& part) {
  if (parts <= 0) return;
  const std::lock_guard run(runMutex_);
  if (threads_.empty() || parts == 1) {
    for (int n = 0; n < parts; ++n) part(n);
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    part_ = &part;
    parts_ = parts;
    finished_ = 0;
    next_.store(0);
    ++job_;
  }
  wake_.notify_all();
  const int done = TakeParts();
  std::unique_lock lock(mutex_);
  finished_ += done;
  // A thread that joined the job may still be looking for a part: the job
  // ends once it has left, so that it never takes a part of the next one.
  done_.wait(lock, [&] { return finished_ == parts_ && busy_ == 0; });
  part_ = nullptr;
  parts_ = 0;
}

int TWorkPool::TakeParts() {
  int done = 0;
  for (int n = next_.fetch_add(1); n < parts_; n = next_.fetch_add(1)) {
    (*part_)(n);
    ++done;
  }
  return done;
}

void TWorkPool::Serve() {
  std::uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
    if (stopping_) return;
    seen = job_;
    // Woken late, after the other threads took every part: nothing to join.
    if (next_.load() >= parts_) continue;
    ++busy_;
    lock.unlock();
    const int done = TakeParts();
    lock.lock();
    finished_ += done;
    --busy_;
    if (finished_ == parts_ && busy_ == 0) done_.notify_one();
  }
}

TWorkPool& TWorkPool::Shared() {
  static TWorkPool pool(
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3));
  return pool;
}

}  // namespace tw
