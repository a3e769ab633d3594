/*
 * Hands one chart frame to the chart's plot items, which keep their own copies of its fields, so a
 * changed frame must be passed again before the next drawing.
 */
#include "charting/ChartPlots.h"

namespace tw {

// A new item must be listed here and the array size raised, or it misses the frame. A size above
// the number listed would leave null pointers for PassFrame to follow.
std::array<TPlotItem*, 33> TChartPlots::All() {
  return {&Price,       &OCHL,      &Candles,    &Average,      &High,       &Low,
          &Stop,        &Ichimoku,  &Comparison, &RateOfChange, &Momentum,   &RelativeStrength,
          &Macd,        &Meisels,   &Trix,       &Williams,     &Stochastic, &MoneyFlow,
          &Aroon,       &AccumDist, &ForceIndex, &ChaikinMoney, &Volume,     &Volatility,
          &PointFigure, &Kagi,      &Trend,      &Line,         &Fibonacci,  &Gann,
          &SpeedLines,  &BuySell,   &Trigger};
}

void TChartPlots::PassFrame(const TChartFrame& frame) {
  for (TPlotItem* item : All()) {
    item->SetCanvas(frame.Canvas);
    item->PlotLeft = frame.PlotLeft;
    item->PlotRight = frame.PlotRight;
    item->PlotTop = frame.PlotTop;
    item->PlotBottom = frame.PlotBottom;
    item->Inverted = frame.Inverted;
    item->Drawable = frame.Drawable;
    item->PenWidth = frame.LineThickness;
    item->EraseColour = frame.BackColour;
    item->DateFrom = frame.DateFrom;
    item->DateTo = frame.DateTo;
    item->ValueTop = frame.ValueTop;
    item->ValueBottom = frame.ValueBottom;
    item->LogScale = frame.LogScale;
  }
  // Must follow the loop, which has just given both items the chart's own log setting.
  Volume.LogScale = Volatility.LogScale = false;
}

}  // namespace tw
