#pragma once
// The chart engine's shared working series and point buffer. Plot items
// hold no prices of their own: before an item computes, its chart loads the
// name into the active series; a comparison line and the indicators that
// need a second series use the compared one, and MACD works in the scratch
// series. One set for the whole run, made on first use.
#include "charting/CurrentData.h"

namespace tw {

struct TChartSeries {
  TCurrentData Active;
  TCurrentData Compared;
  TCurrentData Scratch;
  TPlotData Points;
};

TChartSeries& ChartSeries();

}  // namespace tw
