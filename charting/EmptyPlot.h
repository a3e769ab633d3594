#pragma once
// An item that this edition does not compute: Compute leaves all 0 in the
// working series (so it adds nothing to a value range), Draw and Erase
// draw nothing and the chart gives it no legend.
#include "charting/PlotItem.h"

namespace tw {

class TEmptyPlot : public TPlotItem {
 public:
  void Compute() override { Store(TSeriesValues{}); }
  void Draw() override { Compute(); }
  void Erase() override { Compute(); }
  bool Empty() const override { return true; }
};

}  // namespace tw
