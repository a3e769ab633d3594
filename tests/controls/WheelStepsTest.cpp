/*
 * Checks how wheel deltas collect into whole steps of 120 units, or of a given pixel distance,
 * while the object keeps the remainder between calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/WheelSteps.h"

namespace tw {
namespace {

// One object takes the whole list, so remainders carry within a case but not into the next.
int StepsOf(const std::vector<int>& deltas) {
  TWheelSteps wheel;
  int steps = 0;
  for (int delta : deltas) steps += wheel.Add(delta);
  return steps;
}

// Three times 100 makes 300, which is two steps with 60 left. In 100, -100, -100 the turn drops
// the first 100, and -200 then gives one step back.
TEST(WheelSteps, SmallDeltasAddUpToTheStepsOfWholeNotches) {
  const struct {
    std::vector<int> deltas;
    int steps;
  } cases[] = {
      {{120}, 1},
      {{15, 15, 15, 15, 15, 15, 15, 15}, 1},
      {{15, 15, 15, 15, 15, 15, 15}, 0},
      {{240}, 2},
      {{-240}, -2},
      {{-15, -15, -15, -15, -15, -15, -15, -15}, -1},
      {{100, 100, 100}, 2},  // the remainder carries over
      {{119}, 0},
      {{100, -100, -100}, -1},  // turning back starts afresh
      {{-100, 100, 100}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.deltas));
    EXPECT_EQ(StepsOf(c.deltas), c.steps);
  }
}

TEST(WheelSteps, EachStepCompletesOnTheEventThatReachesIt) {
  TWheelSteps wheel;
  std::vector<int> steps;
  for (int i = 0; i < 16; ++i) steps.push_back(wheel.Add(15));
  EXPECT_EQ(steps, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
  wheel.Add(60);
  wheel.Reset();
  EXPECT_EQ(wheel.Add(60), 0);
}

TEST(WheelSteps, PixelsCountAgainstTheDistanceOfOneNotch) {
  TWheelSteps wheel;
  EXPECT_EQ(wheel.AddPixels(-30, 60), 0);
  EXPECT_EQ(wheel.AddPixels(-30, 60), -1);
  EXPECT_EQ(wheel.AddPixels(180, 60), 3);
  EXPECT_EQ(wheel.AddPixels(10, 0), 10);  // a zero distance counts as one pixel
  // One event yields at most 1000 steps.
  EXPECT_EQ(wheel.AddPixels(2000000000, 1), 1000);
}

}  // namespace
}  // namespace tw
