#pragma once
// The shared work pool with as many threads as a test case asks for, put
// back as it was afterwards: a case compares the work done on one thread
// with the same work done in parts on several.
#include "core/WorkPool.h"

namespace tw::test {

class PoolThreads {
 public:
  explicit PoolThreads(int helpers) : before_(TWorkPool::Shared().Helpers()) {
    TWorkPool::Shared().Resize(helpers);
  }
  ~PoolThreads() { TWorkPool::Shared().Resize(before_); }
  PoolThreads(const PoolThreads&) = delete;
  PoolThreads& operator=(const PoolThreads&) = delete;

 private:
  int before_;
};

}  // namespace tw::test
