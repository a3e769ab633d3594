/*
 * Checks the range, page step and visibility of a scroll bar set up for 10 visible rows out of 25
 * and then of 10.
 */
#include <gtest/gtest.h>

#include <QScrollBar>

#include "base/ui/ScrollBarSetup.h"

namespace tw {
namespace {

TEST(ScrollBarSetup, TheBarRunsOverTopRowsAndStopsAtTheLastPage) {
  QScrollBar bar(Qt::Vertical);
  SetupScrollBar(&bar, 10, 25, true);
  EXPECT_TRUE(bar.isEnabled());
  EXPECT_FALSE(bar.isHidden());
  // The last top row is 25 - 10 = 15, and a page step of 9 keeps one row in view.
  EXPECT_EQ(bar.maximum(), 15);
  EXPECT_EQ(bar.pageStep(), 9);
  EXPECT_EQ(ClampScrollTop(&bar, 20), 15);
  EXPECT_EQ(ClampScrollTop(&bar, 4), 4);

  // With nothing to scroll the bar is disabled either way; the last argument decides whether it is
  // hidden too.
  SetupScrollBar(&bar, 10, 10, true);
  EXPECT_FALSE(bar.isEnabled());
  EXPECT_TRUE(bar.isHidden());
  SetupScrollBar(&bar, 10, 10, false);
  EXPECT_FALSE(bar.isEnabled());
  EXPECT_FALSE(bar.isHidden());
}

}  // namespace
}  // namespace tw
