/*
 * Turns the two dated values into pixel ends, strokes the base line and then calls DrawSet, which
 * can rely on X1 to Y2 being set.
 */
#include "charting/PlotLine.h"

#include "charting/PixelPosition.h"

namespace tw {

bool TPlotLine::EndsToPixels() {
  if (!Drawable || DateFrom + 1 >= DateTo || ValueTop == ValueBottom) return false;
  auto column = [&](double date) {
    return PixelOf((date - DateFrom) / (DateTo - DateFrom) * (PlotRight - PlotLeft) + PlotLeft);
  };
  const TPixel x1 = column(Date1), x2 = column(Date2), y1 = RowOf(Value1), y2 = RowOf(Value2);
  if (!x1 || !x2 || !y1 || !y2) return false;
  // Stored only once all four exist, so a refused line leaves the previous ends untouched.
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
