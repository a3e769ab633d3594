#pragma once
// "FOR", force index: from volumes.
#include "charting/VolumePlot.h"

namespace tw {

class TPlotForceIndex : public TVolumePlot {};

}  // namespace tw
