#pragma once
// An item that averages the working series before it draws it; the base
// of the average, momentum, MACD and the items with a smoothed line.
#include "charting/Averages.h"
#include "charting/PlotItem.h"

namespace tw {

class TCustomPlotAverage : public TPlotItem {
 public:
  // The moving average of the working series in place.
  void Compute() override { Store(MovingAverage(Working(), AverageSettings())); }

  void SetPeriod(int period) { Period = period; }
  void SetLagging(bool lagging) { Lagging = lagging; }
  void SetAverageOff(bool off) { AverageOff = off; }
  TAverageSettings AverageSettings() const { return {Period, Lagging, Kind, AverageOff}; }

  int Period = 5;
  bool Lagging = true;
  bool AverageOff = false;
  TAverageKind Kind = TAverageKind::Simple;

 protected:
  // The working series' current values averaged with another period,
  // centred or lagging as the item (skipped when off), then drawn in
  // Colour2 and Style2: the signal line of MACD and the %D line of the
  // stochastic.
  void DrawSignal(int period, bool off, bool erasing);
};

}  // namespace tw
