#pragma once
// A few threads kept for work that splits into parts whose results do not
// depend on which thread runs a part or when: each part writes only what
// is its own, and the caller puts the parts' results together in order
// afterwards, so that the outcome is the same bits as one thread's.
// The calling thread runs parts too, so a pool without threads runs them
// all in turn, in order. A part must not call Run itself.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {

class TWorkPool {
 public:
  // A pool of `helpers` threads beside the callers'.
  explicit TWorkPool(int helpers);
  ~TWorkPool();
  TWorkPool(const TWorkPool&) = delete;
  TWorkPool& operator=(const TWorkPool&) = delete;

  int Helpers() const { return static_cast<int>(threads_.size()); }
  // Runs part(0) .. part(parts - 1), each once, on the calling thread and
  // on whichever of the pool's threads is free; returns once all are done.
  // One Run at a time: callers from several threads take turns.
  void Run(int parts, const std::function<void(int)>& part);
  // Stops the threads and starts `helpers` new ones (0: every part runs on
  // the calling thread).
  void Resize(int helpers);

  // The pool the file readers share: up to three threads, fewer on a
  // processor with fewer than four cores.
  static TWorkPool& Shared();

 private:
  void Start(int helpers);
  void Stop();
  void Serve();
  // Runs parts of the current job until none is left; how many it ran.
  int TakeParts();

  std::mutex runMutex_;  // one Run at a time
  std::mutex mutex_;     // guards the fields below and wakes the threads
  std::condition_variable wake_;
  std::condition_variable done_;
  std::uint64_t job_ = 0;  // counts the jobs handed to the threads
  bool stopping_ = false;
  const std::function<void(int)>* part_ = nullptr;
  int parts_ = 0;
  std::atomic<int> next_{0};  // the next part not yet taken
  int finished_ = 0;          // parts done of the current job
  int busy_ = 0;              // threads that joined the current job
  std::vector<std::thread> threads_;
};

}  // namespace tw
