/*
 * Fits trend lines to short daily series with FitTrend and reads them back with TrendValueAt, on
 * linear and log scales. Both calls must be given the same scale flag, because a log fit holds its
 * mean and slope in logarithms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SeriesFixture.h"
#include "charting/TrendFit.h"

namespace tw {
namespace {

using test::kFirstDay;
using test::SeriesOf;

TEST(TrendFit, FitsTheLineThroughTheRangeIncludingTheLastPoint) {
  // Points on value = 1 + 2 * (day - first day), and one far off before
  // the range.
  const TCurrentData series = SeriesOf({500, 1, 3, 5, 7});
  const TTrendLine line = FitTrend(series, kFirstDay + 1, kFirstDay + 4, kFirstDay, false);
  EXPECT_DOUBLE_EQ(line.MeanDate, kFirstDay + 2.5);
  EXPECT_DOUBLE_EQ(line.MeanValue, 4);
  EXPECT_DOUBLE_EQ(line.Slope, 2);
  // 4 + 2 * (10 - 2.5) = 19. The second argument is an offset in percent of the value, so 10 turns
  // the mean of 4 into 4.4 below.
  EXPECT_DOUBLE_EQ(TrendValueAt(line, 0, kFirstDay + 10, false), 19);
  EXPECT_DOUBLE_EQ(TrendValueAt(line, 10, kFirstDay + 2.5, false), 4.4);
}

TEST(TrendFit, OnALogScaleFitsTheLogarithms) {
  const TCurrentData series = SeriesOf({std::exp(1.0), std::exp(2.0), std::exp(3.0), 0, -4});
  // The range takes in all five points, but 0 and -4 have no logarithm and are left out, which
  // leaves 1, 2 and 3.
  const TTrendLine line = FitTrend(series, 0, 99999 + kFirstDay, kFirstDay, true);
  EXPECT_NEAR(line.Slope, 1, 1e-12);
  EXPECT_NEAR(TrendValueAt(line, 0, kFirstDay + 3, true), std::exp(4.0), 1e-9);
  EXPECT_NEAR(TrendValueAt(line, -10, kFirstDay + 3, true), 0.9 * std::exp(4.0), 1e-9);
  // An offset beyond -99 % keeps the factor positive.
  EXPECT_GT(TrendValueAt(line, -150, kFirstDay, true), 0);
}

TEST(TrendFit, FewerThanThreePointsGiveNoLine) {
  const TCurrentData series = SeriesOf({1, 3, 0, 5});
  // A value of 0 is no point on a linear scale either, so these three days hold two points; the
  // fourth day brings the third.
  const TTrendLine two = FitTrend(series, kFirstDay, kFirstDay + 2, kFirstDay, false);
  EXPECT_TRUE(two.Empty());
  EXPECT_EQ(TrendValueAt(two, 0, kFirstDay + 1, false), 0);
  EXPECT_FALSE(FitTrend(series, kFirstDay, kFirstDay + 3, kFirstDay, false).Empty());
  EXPECT_TRUE(FitTrend(SeriesOf({}), 0, 99999, 0, false).Empty());
}

}  // namespace
}  // namespace tw
