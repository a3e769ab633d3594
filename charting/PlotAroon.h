#pragma once
// "ARO", Aroon. This edition does not compute it: it computes all 0, draws
// nothing and gets no legend.
#include "charting/EmptyPlot.h"

namespace tw {

class TPlotAroon : public TEmptyPlot {
 public:
  std::optional<TValueRange> StandardRange() const override { return TValueRange{0, 100}; }
};

}  // namespace tw
