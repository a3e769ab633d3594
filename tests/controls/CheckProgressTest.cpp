// The percentage the "Checking..." window shows.
#include <gtest/gtest.h>

#include "controls/CheckProgress.h"

namespace tw {
namespace {

// A maximum of 0 must give 0% and not a division by zero. Exact halves go to the even number: 1 of
// 8 is 12.5 and shows 12%, 3 of 8 is 37.5 and shows 38%.
TEST(CheckProgress, PercentIsRoundedAndZeroWithoutAMaximum) {
  struct Case {
    int position, maximum;
    const char* text;
  };
  const Case cases[] = {{0, 0, "0%"},  {3, 0, "0%"},   {0, 4, "0%"},
                        {1, 3, "33%"}, {2, 3, "67%"},  {1, 8, "12%"},
                        {3, 8, "38%"}, {4, 4, "100%"}, {200, 200, "100%"}};
  for (const Case& c : cases)
    EXPECT_EQ(ProgressPercentText(c.position, c.maximum), c.text) << c.position << "/" << c.maximum;
}

}  // namespace
}  // namespace tw
