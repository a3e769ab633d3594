#pragma once
// "MOM": growth in per cent of the averaged price over GrowthPeriod points.
#include "charting/CustomPlotAverage.h"
#include "charting/Indicators.h"

namespace tw {

class TPlotMomentum : public TCustomPlotAverage {
 public:
  TPlotMomentum() { Period = 4; }
  void Compute() override { Store(Momentum(Working(), AverageSettings(), GrowthPeriod)); }
  std::optional<TValueRange> StandardRange() const override { return TValueRange{-100, 100}; }
  void SetGrowthPeriod(int period) { GrowthPeriod = period; }

  int GrowthPeriod = 52;
};

}  // namespace tw
