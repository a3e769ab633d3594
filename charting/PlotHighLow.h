#pragma once
// The highest (or lowest) price of the last Period points.
#include "charting/PlotItem.h"
#include "charting/PriceLines.h"

namespace tw {

class TPlotHighLow : public TPlotItem {
 public:
  void Compute() override { Store(HighLow(Working(), Period, Lowest)); }
  void SetPeriod(int period) { Period = period; }

  int Period = 5;
  bool Lowest = false;
};

}  // namespace tw
