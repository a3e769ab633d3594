#pragma once
// What a chart window tells the Companies controller: the chart bar shown
// (the window's activation and commands, the measuring tool) and the
// AutoPlot and Pause ticks cleared as it closes, all through the
// controller's one notification channel.
namespace tw {

class TCompSwitch;
class TPlotChartModel;

void LinkToController(TPlotChartModel& window, TCompSwitch& companies);

}  // namespace tw
