/*
 * Derives three lines from a price series, each returned as a new array indexed like the series,
 * from 1 to its point count.
 */
#include "charting/PriceLines.h"

#include <algorithm>

namespace tw {

TSeriesValues HighLow(const TCurrentData& series, int period, bool lowest) {
  const int count = PointsOf(series);
  TSeriesValues result = series.Values;
  if (period < 1) return result;
  // The smaller bound matters when the period is longer than the series.
  for (int i = 1; i <= std::min(period - 1, count); ++i) result[i] = 0;
  for (int j = period; j <= count; ++j) {
    double extreme = series.Values[j];
    for (int k = j - period + 1; k < j; ++k)
      extreme = lowest ? std::min(extreme, series.Values[k]) : std::max(extreme, series.Values[k]);
    result[j] = extreme;
  }
  return result;
}

TSeriesValues StopLoss(const TCurrentData& series, double dateFrom, double percent,
                       double startValue) {
  const double kept = 1 - percent / 100;
  double stop = kept * startValue;
  TSeriesValues result{};
  for (int i = 1; i <= PointsOf(series); ++i) {
    if (series.Dates[i] < dateFrom) continue;
    // With percent 10 and startValue 100 the stop starts at 90; prices of 110 and then 105 give 99
    // both times.
    stop = std::max(stop, kept * series.Values[i]);
    result[i] = stop;
  }
  return result;
}

TSeriesValues ComparisonLine(const TCurrentData& series, TCurrentData& compared, double base) {
  TSeriesValues result{};
  for (int i = 1; i <= PointsOf(series); ++i) {
    const double d = compared.ValueAtSequential(series.Dates[i]);
    // The test also prevents a division by zero.
    if (d != 0) result[i] = base * series.Values[i] / d;
  }
  return result;
}

}  // namespace tw
