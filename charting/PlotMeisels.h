#pragma once
// "MEI": the balance of up and down moves over the last Period points.
#include "charting/Indicators.h"
#include "charting/PlotItem.h"

namespace tw {

class TPlotMeisels : public TPlotItem {
 public:
  void Compute() override { Store(Meisels(Working(), Period)); }
  std::optional<TValueRange> StandardRange() const override { return TValueRange{-10, 10}; }

  int Period = 10;
};

}  // namespace tw
