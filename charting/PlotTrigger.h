#pragma once
// A trigger date: a drawn line to which the chart gives the trigger's two
// dates and values just beyond the plot's bottom and top, so it crosses
// the whole plot.
#include "charting/PlotLine.h"

namespace tw {

class TPlotTrigger : public TPlotLine {};

}  // namespace tw
