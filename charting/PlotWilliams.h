#pragma once
// "WLM": Williams %R over Period points, -100..0.
#include "charting/Indicators.h"
#include "charting/PlotItem.h"

namespace tw {

class TPlotWilliams : public TPlotItem {
 public:
  void Compute() override { Store(WilliamsR(Working(), Period)); }
  std::optional<TValueRange> StandardRange() const override { return TValueRange{-100, 10}; }

  int Period = 14;
};

}  // namespace tw
