#pragma once
// What a chart's value range asks of its plot items: the values of one
// item's line for one name, computed in place over the shared active
// series (ChartSeries().Active), which the chart has loaded (and rebased
// where the item is drawn on prices) beforehand. The chart then scans the
// series over its date range.
#include "charting/PlotNameData.h"

namespace tw {

enum class TRangeItem {
  Price,  // the closing prices as loaded, for every item drawn on them
  AverageBand,
  StopLoss,
  Ichimoku,
  Comparison,  // the compared name is in ChartSeries().Compared
  RateOfChange,
  Momentum,
  RelativeStrength,
  Macd,
  Meisels,
  Trix,
  Williams,
  Stochastic,
  MoneyFlow,
  Aroon,
  AccumulationDistribution,
  ForceIndex,
  ChaikinMoneyFlow,
  Volume,
  Volatility,
};

// Which line of the item: for AverageBand the average (1..5) in index and
// 1 upper or 2 lower band in line; for Ichimoku the line 1..5 in line;
// unused otherwise.
struct TRangeLine {
  int Index = 0;
  int Line = 0;
};

// Computes the item's line for the name whose item settings are given,
// from the chart's left date (where stop-loss and comparison start). False
// when the item has nothing to add, and the series must not be scanned.
bool ComputeItemForRange(TRangeItem item, const TPlotNameData& settings, TRangeLine line,
                         double dateFrom);

}  // namespace tw
