#include "charting/PlotAverage.h"

#include "charting/Bands.h"

namespace tw {

TSeriesValues TPlotAverage::Band(const TCurrentData& prices, int sign) const {
  if (BandKind == kBandEnvelope)
    return EnvelopeBand(prices, AverageSettings(), sign, EnvelopePercent);
  return BollingerBand(prices, AverageSettings(), sign, BandWidth);
}

void TPlotAverage::DrawAll(bool erasing) {
  prices_ = Working();
  // With no more prices than its period the series cannot be averaged: its
  // line would be the prices themselves under the average's name, and its
  // bands would stand around them. However the item came to be shown (a
  // screen file, another name chosen), nothing is drawn then.
  if (!AverageOff && Period >= 2 && PointsOf(prices_) <= Period) return;
  if (!ShowBands || AverageWithBands) {
    Compute();
    MapAndPaint(erasing);
  }
  if (!ShowBands) return;
  const int32_t colour = Colour;
  const uint8_t style = LineStyle;
  Colour = BandColour;
  LineStyle = BandStyle;
  for (int sign : {1, -1}) {
    Store(Band(prices_, sign));
    MapAndPaint(erasing);
  }
  Colour = colour;
  LineStyle = style;
}

}  // namespace tw
