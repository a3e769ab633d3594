#pragma once
// The Ichimoku lines. This edition computes none of them: the item
// computes all 0, draws nothing and gets no legend.
#include "charting/EmptyPlot.h"

namespace tw {

class TPlotIchimoku : public TEmptyPlot {
 public:
  // Conversion line, base line, the two leading spans, the lagging shift.
  int Periods[5] = {26, 9, 26, 52, 26};
  int32_t Colours[5] = {kPlotBlue, kPlotRed, kPlotGreen, kPlotRed, kPlotGreen};
  uint8_t Styles[3] = {0, 0, 0};
};

}  // namespace tw
