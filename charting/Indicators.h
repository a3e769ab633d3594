#pragma once
// The indicators of an indicator chart, each a pure function of a working
// series and its settings. Points where an indicator has no value are 0;
// where a computed value is exactly 0 but stands for a value it is stored
// as NonZero(0), so it is still drawn. Periods below 1 give no values
// (all 0) rather than reading outside the series.
#include "charting/Averages.h"

namespace tw {

// The share of rises in all movement over the last period changes, 0..100;
// the first value stands at point period + 1. A missing value repeats the
// one before it.
TSeriesValues RateOfChange(const TCurrentData& series, int period);

// Growth in per cent of the averaged price over growthPeriod points; 0
// where the average or the one growthPeriod points earlier is 0.
TSeriesValues Momentum(const TCurrentData& series, const TAverageSettings& average,
                       int growthPeriod);

// Relative strength, 0..100, smoothed from the sums of the first period
// gains and losses.
TSeriesValues RelativeStrength(const TCurrentData& series, int period);

// The average of the first period minus the average of the second (so the
// presets 26 and 12 give slow minus fast), where both are on the same side
// of 0.
TSeriesValues Macd(const TCurrentData& series, const TAverageSettings& first, int secondPeriod);

// Up moves minus down moves of the point against each of the period points
// before it, -period..period; 0 (a balance) is not drawn.
TSeriesValues Meisels(const TCurrentData& series, int period);

// Williams %R, -100..0, against the highest and lowest positive values of
// the window; 0 where the window is flat or the price is missing.
TSeriesValues WilliamsR(const TCurrentData& series, int period);

// Stochastic %K, 0..100 (0 where the window is flat or the price is
// missing), smoothed by a centred simple average of
// smoothPeriod (1: the fast stochastic).
TSeriesValues Stochastic(const TCurrentData& series, int kPeriod, int smoothPeriod);

// Annualised standard deviation of the daily log returns of the last 30
// prices, in per cent; a return over a gap of several days is divided by
// the square root of the gap. A series of 30 points or fewer has none.
inline constexpr int kVolatilityPrices = 30;
TSeriesValues Volatility(const TCurrentData& series);

}  // namespace tw
