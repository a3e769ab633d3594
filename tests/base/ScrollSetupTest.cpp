/*
 * Checks the bar settings worked out from visible rows, total rows and the wish to hide an
 * unneeded bar.
 */
#include <gtest/gtest.h>

#include "base/ScrollSetup.h"

namespace tw {
namespace {

TEST(ScrollSetup, ABarScrollsOnlyWhileTheRowsDoNotFit) {
  struct Case {
    int visible, total;
    bool hideWhenFits;
    TScrollSetup bar;
  };
  // 10 of 25 gives 24 (25 - 1), 10 and 9 (10 - 1).
  const Case cases[] = {
      {10, 25, true, {true, true, 24, 10, 9}}, {1, 2, false, {true, true, 1, 1, 1}},
      {1, 1, false, {false, true, 0, 1, 1}},  // fits: shown but disabled
      {10, 10, true, {false, false, 0, 1, 1}}, {10, 3, false, {false, true, 0, 1, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScrollSetupFor(c.visible, c.total, c.hideWhenFits), c.bar)
        << c.visible << " of " << c.total;
}

}  // namespace
}  // namespace tw
