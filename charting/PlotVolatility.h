#pragma once
// The annualised volatility of the last 30 prices, in per cent; a series
// of 30 prices or fewer has none.
#include "charting/Indicators.h"
#include "charting/PlotItem.h"

namespace tw {

class TPlotVolatility : public TPlotItem {
 public:
  TPlotVolatility() { LogScale = false; }
  void Compute() override {
    Period = kVolatilityPrices;
    Store(Volatility(Working()));
  }
  std::optional<TValueRange> StandardRange() const override { return TValueRange{0, 100}; }

  int Period = kVolatilityPrices;
};

}  // namespace tw
