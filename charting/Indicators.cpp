#include "charting/Indicators.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// change(d) = value(d) - value(d - 1), a missing value taking the one
// before it; change(1) = 0.
TSeriesValues Changes(const TCurrentData& series, int count) {
  TSeriesValues filled = series.Values;
  TSeriesValues change{};
  for (int d = 2; d <= count; ++d) {
    if (filled[d] == 0) filled[d] = filled[d - 1];
    change[d] = filled[d] - filled[d - 1];
  }
  return change;
}

struct TWindowExtremes {
  double Highest = 0, Lowest = 0;
  bool Any = false;
};

// The highest and lowest positive value of points from..to.
TWindowExtremes Extremes(const TCurrentData& series, int from, int to) {
  TWindowExtremes e;
  for (int k = from; k <= to; ++k) {
    const double v = series.Values[k];
    if (!(v > 0)) continue;
    if (!e.Any || v > e.Highest) e.Highest = v;
    if (!e.Any || v < e.Lowest) e.Lowest = v;
    e.Any = true;
  }
  return e;
}

}  // namespace

TSeriesValues RateOfChange(const TCurrentData& series, int period) {
  const int count = PointsOf(series);
  TSeriesValues result{};
  if (period < 1) return result;
  const TSeriesValues change = Changes(series, count);
  double up = 0, down = 0;
  auto take = [&](double x, double sign) { (x > 0 ? up : down) += sign * (x > 0 ? x : -x); };
  for (int i = 2; i <= count; ++i) {
    take(change[i], 1);
    if (i > period && up + down != 0) result[i] = NonZero(100 * up / (up + down));
    if (i > period) take(change[i - period + 1], -1);
  }
  return result;
}

TSeriesValues Momentum(const TCurrentData& series, const TAverageSettings& average,
                       int growthPeriod) {
  const int count = PointsOf(series);
  TAverageSettings on = average;
  on.Off = false;
  const TSeriesValues averaged = MovingAverage(series, on);
  TSeriesValues result{};
  for (int i = std::max(growthPeriod, 0) + 1; i <= count; ++i) {
    const int earlier = i - growthPeriod;
    if (earlier < 1 || earlier > count) continue;
    const double b = averaged[earlier];
    const double c = averaged[i];
    if (b * c > 0) result[i] = NonZero((c - b) / b * 100);
  }
  return result;
}

TSeriesValues RelativeStrength(const TCurrentData& series, int period) {
  const int count = PointsOf(series);
  TSeriesValues result{};
  if (period < 1) return result;
  const TSeriesValues change = Changes(series, count);
  double gains = 0, losses = 0;
  for (int i = 2; i <= count; ++i) {
    const double x = change[i];
    if (i <= period) {
      (x > 0 ? gains : losses) += x > 0 ? x : -x;
      continue;
    }
    gains = ((period - 1) * gains + std::max(x, 0.0)) / period;
    losses = ((period - 1) * losses + std::max(-x, 0.0)) / period;
    if (gains + losses == 0) continue;
    result[i] = losses > 0 ? NonZero(100 - 100 / (1 + gains / losses)) : 100;
  }
  return result;
}

TSeriesValues Macd(const TCurrentData& series, const TAverageSettings& first, int secondPeriod) {
  TAverageSettings second = first;
  second.Period = secondPeriod;
  const TSeriesValues a = MovingAverage(series, first);
  const TSeriesValues b = MovingAverage(series, second);
  TSeriesValues result{};
  for (int i = 1; i <= PointsOf(series); ++i)
    if (a[i] * b[i] > 0) result[i] = NonZero(a[i] - b[i]);
  return result;
}

TSeriesValues Meisels(const TCurrentData& series, int period) {
  const int count = PointsOf(series);
  TSeriesValues result{};
  if (period < 1) return result;
  for (int i = period + 1; i <= count; ++i) {
    int balance = 0;
    for (int k = 1; k <= period; ++k) {
      const double difference = series.Values[i] - series.Values[i - k];
      balance += (difference > 0) - (difference < 0);
    }
    result[i] = balance;
  }
  return result;
}

TSeriesValues WilliamsR(const TCurrentData& series, int period) {
  const int count = PointsOf(series);
  TSeriesValues result{};
  if (period < 1) return result;
  for (int i = period + 1; i <= count; ++i) {
    const TWindowExtremes e = Extremes(series, i - period + 1, i);
    if (series.Values[i] > 0 && e.Any && e.Highest != e.Lowest)
      result[i] = NonZero(-(e.Highest - series.Values[i]) / (e.Highest - e.Lowest) * 100);
  }
  return result;
}

TSeriesValues Stochastic(const TCurrentData& series, int kPeriod, int smoothPeriod) {
  const int count = PointsOf(series);
  TSeriesValues k{};
  if (kPeriod < 1) return k;
  for (int i = kPeriod + 1; i <= count; ++i) {
    const TWindowExtremes e = Extremes(series, i - kPeriod + 1, i);
    if (series.Values[i] > 0 && e.Any && e.Highest != e.Lowest)
      k[i] = NonZero((series.Values[i] - e.Lowest) / (e.Highest - e.Lowest) * 100);
  }
  return MovingAverage(k, count,
                       TAverageSettings{smoothPeriod, false, TAverageKind::Simple, false});
}

TSeriesValues Volatility(const TCurrentData& series) {
  constexpr int kReturns = kVolatilityPrices - 1;
  const int count = PointsOf(series);
  TSeriesValues result{};
  if (count <= kVolatilityPrices) return result;
  int s = 1;
  while (s <= count && !(series.Values[s] > 0)) ++s;

  // returns[i] belongs to point i; a missing price moves nothing, and the
  // next return runs from the last price there was.
  TSeriesValues returns{};
  double mean = 0;
  int last = s;
  for (int i = s + 1; i <= count; ++i) {
    const double v = series.Values[i];
    if (v > 0) {
      const double gap = series.Dates[i] - series.Dates[last];
      if (gap > 0) returns[i] = std::log(v / series.Values[last]) / std::sqrt(gap);
      last = i;
    }
    mean += returns[i] / kReturns;
    if (i < s + kReturns) continue;
    double squares = 0;
    for (int k = i - kReturns + 1; k <= i; ++k)
      squares += (returns[k] - mean) * (returns[k] - mean);
    if (v > 0) result[i] = std::sqrt(365.0) * std::sqrt(squares / (kReturns - 1)) * 100;
    mean -= returns[i - kReturns + 1] / kReturns;
  }
  return result;
}

}  // namespace tw
