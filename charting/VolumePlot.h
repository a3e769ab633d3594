#pragma once
// An item computed from volumes. A working series holds prices only, so
// these compute all 0 (and draw nothing); NeedsVolumes tells the chart.
#include "charting/EmptyPlot.h"

namespace tw {

class TVolumePlot : public TEmptyPlot {
 public:
  bool NeedsVolumes() const override { return true; }
};

}  // namespace tw
