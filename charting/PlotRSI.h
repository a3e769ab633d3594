#pragma once
// "RSI": relative strength over Period changes.
#include "charting/Indicators.h"
#include "charting/PlotItem.h"

namespace tw {

class TPlotRSI : public TPlotItem {
 public:
  void Compute() override { Store(RelativeStrength(Working(), Period)); }
  std::optional<TValueRange> StandardRange() const override { return TValueRange{0, 100}; }

  int Period = 14;
};

}  // namespace tw
