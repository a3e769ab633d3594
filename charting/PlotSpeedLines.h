#pragma once
// Speed lines: fan lines at 33.3 and 66.7 % of the rise of the base line.
#include "charting/PlotFibonacci.h"

namespace tw {

class TPlotSpeedLines : public TPlotFibonacci {
 protected:
  void DrawSet() override {
    for (double p : {33.3, 66.7}) DrawSegment(FanLineEnd(Ends(), p, Plot()));
  }
};

}  // namespace tw
