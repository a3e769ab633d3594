#pragma once
// A moving average of the prices, with Bollinger bands or a percentage
// envelope around it. Draw draws the average (unless bands are shown
// without it), then the upper and the lower band in BandColour and
// BandStyle; each band is worked from the prices as loaded. A series too
// short to average for the period draws nothing.
#include "charting/CustomPlotAverage.h"

namespace tw {

inline constexpr uint8_t kBandBollinger = 0;
inline constexpr uint8_t kBandEnvelope = 1;

class TPlotAverage : public TCustomPlotAverage {
 public:
  void Draw() override { DrawAll(false); }
  void Erase() override { DrawAll(true); }

  // The band of sign +1 (upper) or -1 (lower) of the prices.
  TSeriesValues Band(const TCurrentData& prices, int sign) const;

  int32_t BandColour = 0;
  uint8_t BandStyle = 0;
  uint8_t BandKind = kBandBollinger;
  bool ShowBands = false;
  bool AverageWithBands = true;
  double BandWidth = 2.0;
  double EnvelopePercent = 3.0;

 private:
  void DrawAll(bool erasing);
  TCurrentData prices_;
};

}  // namespace tw
