#include "charting/PlotLine.h"

#include <cmath>

#include "charting/PixelPosition.h"

namespace tw {

bool TPlotLine::EndsToPixels() {
  if (!Drawable || DateFrom + 1 >= DateTo || ValueTop == ValueBottom) return false;
  if (LogScale && !(Value1 > 0 && Value2 > 0 && ValueTop > 0 && ValueBottom > 0)) return false;
  auto column = [&](double date) {
    return PixelOf((date - DateFrom) / (DateTo - DateFrom) * (PlotRight - PlotLeft) + PlotLeft);
  };
  auto row = [&](double value) {
    const double f = LogScale ? (std::log(value) - std::log(ValueBottom)) /
                                    (std::log(ValueTop) - std::log(ValueBottom))
                              : (value - ValueBottom) / (ValueTop - ValueBottom);
    return PixelOf(PlotBottom - f * (PlotBottom - PlotTop));
  };
  const TPixel x1 = column(Date1), x2 = column(Date2), y1 = row(Value1), y2 = row(Value2);
  if (!x1 || !x2 || !y1 || !y2) return false;
  X1 = *x1;
  X2 = *x2;
  Y1 = *y1;
  Y2 = *y2;
  return true;
}

void TPlotLine::DrawIn(int32_t colour) {
  if (!Canvas || !EndsToPixels()) return;
  SetPen(colour, PenWidth);
  TCustomPlot::DrawSegment(X1, Y1, X2, Y2);
  DrawSet();
  SetPen(colour, 1);
}

}  // namespace tw
