#pragma once
// The active name's prices against a compared name (loaded by the chart
// into the comparison series): the line starts at the compared name's
// value at the left date and moves with the active name's performance
// relative to it.
#include "charting/PlotItem.h"
#include "charting/PriceLines.h"

namespace tw {

class TPlotComparison : public TPlotItem {
 public:
  void Compute() override {
    TCurrentData& compared = Series->Compared;
    double base = compared.ValueAt(DateFrom);
    if (base == 0) base = compared.ValueAtOrNext(DateFrom);
    // Either look-up leaves the walk below to start from the first point.
    Store(ComparisonLine(Working(), compared, base));
  }
};

}  // namespace tw
