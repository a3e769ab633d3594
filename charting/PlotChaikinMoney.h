#pragma once
// "CMF", Chaikin money flow: from volumes.
#include "charting/VolumePlot.h"

namespace tw {

class TPlotChaikinMoney : public TVolumePlot {};

}  // namespace tw
