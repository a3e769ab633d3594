#pragma once
// "MFI", money flow: from volumes.
#include "charting/VolumePlot.h"

namespace tw {

class TPlotMoneyFlow : public TVolumePlot {
 public:
  std::optional<TValueRange> StandardRange() const override { return TValueRange{0, 100}; }
};

}  // namespace tw
