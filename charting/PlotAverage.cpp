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
