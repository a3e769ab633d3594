#pragma once
// "MAC": the average of Period minus the average of SecondPeriod, both of
// the item's kind and position; with ShowSignal its average of
// SignalPeriod follows in Colour2 / Style2. A MACD chart never uses the
// standard range.
#include "charting/CustomPlotAverage.h"
#include "charting/Indicators.h"

namespace tw {

class TPlotMACD : public TCustomPlotAverage {
 public:
  void Compute() override { Store(Macd(Working(), AverageSettings(), SecondPeriod)); }
  void Draw() override { DrawWithSignal(false); }
  void Erase() override { DrawWithSignal(true); }
  void SetSecondPeriod(int period) { SecondPeriod = period; }
  void SetSignalPeriod(int period) { SignalPeriod = period; }

  int SecondPeriod = 12;
  int SignalPeriod = 9;
  bool ShowSignal = false;

 private:
  void DrawWithSignal(bool erasing) {
    Compute();
    MapAndPaint(erasing);
    if (ShowSignal) DrawSignal(SignalPeriod, AverageOff, erasing);
  }
};

}  // namespace tw
