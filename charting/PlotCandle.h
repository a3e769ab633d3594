#pragma once
// Candlesticks: a body from open to close filled in RisingFill or
// FallingFill and outlined in RisingColour or FallingColour, with wicks to
// the high and the low. Like price bars they draw from the point buffer.
#include "charting/PlotOCHL.h"

namespace tw {

class TPlotCandle : public TPlotOCHL {
 public:
  TPlotCandle() {
    RisingColour = 0;
    FallingColour = 0;
  }

  int32_t RisingFill = kPlotYellow;
  int32_t FallingFill = kPlotRed;

 protected:
  void DrawPoint(int i, int halfWidth) override;
  int WidthWish() const override { return 0; }
};

}  // namespace tw
