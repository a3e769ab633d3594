#pragma once
// A trailing stop StopPercent below the prices from the chart's left date,
// which only rises.
#include "charting/PlotItem.h"
#include "charting/PriceLines.h"

namespace tw {

class TPlotStopLoss : public TPlotItem {
 public:
  void Compute() override {
    TCurrentData& working = Working();
    const double start = working.ValueAt(DateFrom);
    Store(StopLoss(working, DateFrom, StopPercent, start));
  }
  void SetStopPercent(int percent) { StopPercent = percent; }

  int StopPercent = 20;
};

}  // namespace tw
