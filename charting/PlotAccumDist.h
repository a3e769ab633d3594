#pragma once
// "ACD", accumulation/distribution: from volumes.
#include "charting/VolumePlot.h"

namespace tw {

class TPlotAccumDist : public TVolumePlot {};

}  // namespace tw
