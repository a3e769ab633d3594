/*
 * Computes indicator values point by point into results that start as all 0, with point 1 as the
 * first. Two helpers carry much of the work: one gives the changes between neighbouring points for
 * the rate of change and relative strength, the other gives running window extremes for Williams
 * %R and the stochastic. Momentum, MACD and the stochastic's smoothing rely on MovingAverage. Sums
 * over a window are updated as it moves, so the order of adding, reading and removing matters.
 */
#include "charting/Indicators.h"

#include <algorithm>
#include <array>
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

// The highest and lowest positive value of the period points ending at
// each point, 0 where the window holds none. Each point enters and leaves
// the two running queues once, so the walk is linear whatever the period.
struct TWindowExtremes {
  TSeriesValues Highest{}, Lowest{};
};

// The queues hold point numbers, with the extreme of the window at the front. For the values 5, 3,
// 4 and a period of 2, point 3 pushes out the 3 from the high queue, point 1 expires, and the
// results are 4 and 3.
TWindowExtremes SlidingExtremes(const TCurrentData& series, int count, int period) {
  TWindowExtremes e;
  std::array<int, TCurrentData::kMaxPoints> high{}, low{};
  std::size_t highFirst = 0, highEnd = 0, lowFirst = 0, lowEnd = 0;
  const auto& v = series.Values;
  for (int i = 1; i <= count; ++i) {
    if (v[i] > 0) {
      while (highEnd > highFirst && v[high[highEnd - 1]] <= v[i]) --highEnd;
      high[highEnd++] = i;
      while (lowEnd > lowFirst && v[low[lowEnd - 1]] >= v[i]) --lowEnd;
      low[lowEnd++] = i;
    }
    while (highFirst < highEnd && high[highFirst] <= i - period) ++highFirst;
    while (lowFirst < lowEnd && low[lowFirst] <= i - period) ++lowFirst;
    if (highFirst < highEnd) e.Highest[i] = v[high[highFirst]];
    if (lowFirst < lowEnd) e.Lowest[i] = v[low[lowFirst]];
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
  // Adds a change to the rises or the falls by its size; a sign of -1 takes the same change out
  // again.
  auto take = [&](double x, double sign) { (x > 0 ? up : down) += sign * (x > 0 ? x : -x); };
  for (int i = 2; i <= count; ++i) {
    take(change[i], 1);
    if (i > period && up + down != 0) result[i] = NonZero(100 * up / (up + down));
    // Removed only after the result is read, so the window holds exactly period changes. With a
    // period of 3, point 4 uses changes 2, 3 and 4 and then drops change 2.
    if (i > period) take(change[i - period + 1], -1);
  }
  return result;
}

TSeriesValues Momentum(const TCurrentData& series, const TAverageSettings& average,
                       int growthPeriod) {
  const int count = PointsOf(series);
  TAverageSettings on = average;
  // Growth is measured on the averaged series even when the settings passed in have the average
  // switched off.
  on.Off = false;
  const TSeriesValues averaged = MovingAverage(series, on);
  TSeriesValues result{};
  for (int i = std::max(growthPeriod, 0) + 1; i <= count; ++i) {
    const int earlier = i - growthPeriod;
    // Guards the index for a negative growthPeriod, which would make the earlier point lie after i
    // and possibly past the end.
    if (earlier < 1 || earlier > count) continue;
    const double b = averaged[earlier];
    const double c = averaged[i];
    // The product is positive only when both averages exist and share a sign, which also rules out
    // dividing by 0. From 50 to 55 gives 10.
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
    // Up to point period the moves are only summed; after that each new move is blended in with a
    // weight of 1 / period.
    if (i <= period) {
      (x > 0 ? gains : losses) += x > 0 ? x : -x;
      continue;
    }
    gains = ((period - 1) * gains + std::max(x, 0.0)) / period;
    losses = ((period - 1) * losses + std::max(-x, 0.0)) / period;
    if (gains + losses == 0) continue;
    // Gains of 3 against losses of 1 give 100 - 100 / 4 = 75. Without losses the ratio would
    // divide by 0, so 100 is stored directly.
    result[i] = losses > 0 ? NonZero(100 - 100 / (1 + gains / losses)) : 100;
  }
  return result;
}

TSeriesValues Macd(const TCurrentData& series, const TAverageSettings& first, int secondPeriod) {
  // Copying the first settings keeps the kind and position of both averages the same; only the
  // period differs.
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
      // Each comparison counts as 1, 0 or -1 whatever its size. A value of 10 against 9, 12 and 10
      // gives 1 - 1 + 0 = 0.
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
  const TWindowExtremes e = SlidingExtremes(series, count, period);
  for (int i = period + 1; i <= count; ++i) {
    // A high of 20, a low of 10 and a price of 15 give -50. A window without positive values has
    // both extremes at 0 and is passed over like a flat one.
    const double high = e.Highest[i], low = e.Lowest[i];
    if (series.Values[i] > 0 && high != low)
      result[i] = NonZero(-(high - series.Values[i]) / (high - low) * 100);
  }
  return result;
}

TSeriesValues Stochastic(const TCurrentData& series, int kPeriod, int smoothPeriod) {
  const int count = PointsOf(series);
  TSeriesValues k{};
  if (kPeriod < 1) return k;
  const TWindowExtremes e = SlidingExtremes(series, count, kPeriod);
  for (int i = kPeriod + 1; i <= count; ++i) {
    const double high = e.Highest[i], low = e.Lowest[i];
    if (series.Values[i] > 0 && high != low)
      k[i] = NonZero((series.Values[i] - low) / (high - low) * 100);
  }
  // The raw values are bare numbers without a series around them, so the count is passed along.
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
  double sum = 0, squares = 0;  // of the last 29 returns
  int last = s;
  for (int i = s + 1; i <= count; ++i) {
    const double v = series.Values[i];
    if (v > 0) {
      const double gap = series.Dates[i] - series.Dates[last];
      if (gap > 0) returns[i] = std::log(v / series.Values[last]) / std::sqrt(gap);
      last = i;
    }
    sum += returns[i];
    squares += returns[i] * returns[i];
    // The first value needs 29 returns: with s = 1 it stands at point 30 and covers returns 2 to
    // 30.
    if (i < s + kReturns) continue;
    const double mean = sum / kReturns;
    // Rounding in the running sums can leave a tiny negative number, which the square root could
    // not take.
    const double spread = std::max(squares - kReturns * mean * mean, 0.0);
    if (v > 0) result[i] = std::sqrt(365.0) * std::sqrt(spread / (kReturns - 1)) * 100;
    // The oldest return leaves even when this point has no price, so the sums stay in step with
    // the window.
    const double oldest = returns[i - kReturns + 1];
    sum -= oldest;
    squares -= oldest * oldest;
  }
  return result;
}

}  // namespace tw
