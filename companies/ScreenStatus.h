#pragma once
// Where a chart screen's status texts go: the first status panel of the
// main window, through the application service object. The chart-bar
// events stay with whoever keeps the chart windows (the Companies
// controller); they are left as they are.
namespace tw {

class TGenSwitch;
class TScreenData;

void BindScreenStatus(TScreenData& screen, TGenSwitch& gen);

}  // namespace tw
