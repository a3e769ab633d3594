#pragma once
// "STO": %K over KPeriod smoothed by a centred average of SmoothPeriod (1
// fast, 3 slow); with ShowSignal the %D average of SignalPeriod follows in
// Colour2 / Style2.
#include "charting/CustomPlotAverage.h"
#include "charting/Indicators.h"

namespace tw {

class TPlotStochastic : public TCustomPlotAverage {
 public:
  TPlotStochastic() { Lagging = false; }
  void Compute() override { Store(Stochastic(Working(), KPeriod, SmoothPeriod)); }
  void Draw() override { DrawWithSignal(false); }
  void Erase() override { DrawWithSignal(true); }
  std::optional<TValueRange> StandardRange() const override { return TValueRange{0, 100}; }

  int KPeriod = 14;
  int SmoothPeriod = 1;
  int SignalPeriod = 3;
  bool ShowSignal = false;

 private:
  void DrawWithSignal(bool erasing) {
    Compute();
    MapAndPaint(erasing);
    if (ShowSignal) DrawSignal(SignalPeriod, false, erasing);
  }
};

}  // namespace tw
