#pragma once
// The price line: the working series as the chart loaded it.
#include "charting/PlotItem.h"

namespace tw {

class TPlotPrice : public TPlotItem {};

}  // namespace tw
