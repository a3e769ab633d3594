#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "core/WorkPool.h"

namespace tw {
namespace {

// Every part of every job runs exactly once, whatever the threads, and a
// job is over when Run returns: jobs given one after another with parts of
// their own never see a part of another job, nor a part that runs late.
TEST(WorkPoolTest, EachPartOfEachJobRunsOnceBeforeRunReturns) {
  for (const int helpers : {0, 1, 3}) {
    TWorkPool pool(helpers);
    for (const int parts : {1, 2, 7, 64}) {
      for (int job = 0; job < 50; ++job) {
        std::vector<std::atomic<int>> runs(parts);
        pool.Run(parts, [&](int n) { runs[n].fetch_add(1); });
        for (int n = 0; n < parts; ++n)
          ASSERT_EQ(runs[n].load(), 1) << helpers << " helpers, part " << n << " of " << parts;
      }
    }
  }
}

// Without threads the parts run in order on the calling thread.
TEST(WorkPoolTest, NoHelpersRunsThePartsInOrder) {
  TWorkPool pool(0);
  std::vector<int> order;
  pool.Run(5, [&](int n) { order.push_back(n); });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(WorkPoolTest, ResizedPoolKeepsRunningEveryPart) {
  TWorkPool pool(3);
  for (const int helpers : {0, 2, 3}) {
    pool.Resize(helpers);
    EXPECT_EQ(pool.Helpers(), helpers);
    std::atomic<int> sum{0};
    pool.Run(10, [&](int n) { sum.fetch_add(n); });
    EXPECT_EQ(sum.load(), 45);
  }
}

}  // namespace
}  // namespace tw
