#pragma once
// The lines a price chart draws from the prices themselves: the highest or
// lowest price of a moving window, a trailing stop-loss and a comparison
// with another name.
#include "charting/SeriesValues.h"

namespace tw {

// The highest (or lowest) of the period values ending at each point, 0 for
// the first period - 1 points. A missing value in the window makes the
// lowest 0 there. A period below 1 leaves the values as they are.
TSeriesValues HighLow(const TCurrentData& series, int period, bool lowest);

// A stop that only rises: (1 - percent / 100) times the price, never below
// its start, which is that share of startValue (the price at the chart's
// left date). Points before dateFrom are 0.
TSeriesValues StopLoss(const TCurrentData& series, double dateFrom, double percent,
                       double startValue);

// The series scaled at each point by base / the compared name's value at
// its date, so it starts at base and then moves with the series'
// performance against the compared name; 0 where the compared name has no
// value. Walks the compared series' look-up in date order.
TSeriesValues ComparisonLine(const TCurrentData& series, TCurrentData& compared, double base);

}  // namespace tw
