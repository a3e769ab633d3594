#pragma once
// "ROC": the share of rises in all movement over the last Period changes.
#include "charting/Indicators.h"
#include "charting/PlotItem.h"

namespace tw {

class TPlotRateOfChange : public TPlotItem {
 public:
  void Compute() override { Store(RateOfChange(Working(), Period)); }
  std::optional<TValueRange> StandardRange() const override { return TValueRange{0, 100}; }

  int Period = 14;
};

}  // namespace tw
