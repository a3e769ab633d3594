#pragma once
// "TRX", Trix. This edition does not compute it: it computes all 0, draws
// nothing and gets no legend.
#include "charting/EmptyPlot.h"

namespace tw {

class TPlotTrix : public TEmptyPlot {
 public:
  std::optional<TValueRange> StandardRange() const override { return TValueRange{-2, 2}; }
};

}  // namespace tw
