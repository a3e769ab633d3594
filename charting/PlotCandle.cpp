/*
 * Draws one candle from the mapped pixel rows of its open, close, high and low: outline first,
 * then wicks, then the fill inside the outline. A PenWidth of 2 doubles outline and wicks.
 */
#include "charting/PlotCandle.h"

#include <algorithm>

namespace tw {

void TPlotCandle::DrawPoint(int i, int h) {
  const TPlotData& p = Series->Points;
  const int x = p.X[i];
  const int top = std::min(p.YOpen[i], p.Y[i]);
  const int bottom = std::max(p.YOpen[i], p.Y[i]);
  const bool doubled = PenWidth == 2;
  // Pixel rows grow downwards, so a smaller Y is a higher close; an equal open and close count as
  // falling.
  const bool rising = p.Y[i] < p.YOpen[i];
  const int32_t outline = OutlineColour(i);
  const int32_t fill = Erasing ? EraseColour : (rising ? RisingFill : FallingFill);

  SetPen(outline, 1);
  Canvas->SetClearBrush();
  // Rectangles given by their corner pixels, both included.
  auto outlineRect = [&](int l, int t, int r, int b) { Canvas->Rectangle({l, t, r + 1, b + 1}); };
  if (doubled) {
    outlineRect(x - h - 1, top, x + h, bottom);
    outlineRect(x - h, top + 1, x + h - 1, bottom - 1);
  } else {
    outlineRect(x - h, top, x + h, bottom);
  }
  for (int d = 0; d <= (doubled ? 1 : 0); ++d) {
    if (p.YHigh[i] != 0 && p.YHigh[i] < top) VerticalLine(x - d, p.YHigh[i], top);
    if (p.YLow[i] != 0 && p.YLow[i] > bottom) VerticalLine(x - d, bottom, p.YLow[i]);
  }

  SetPen(fill, 1);
  auto pair = [&](int k, int from, int to) {
    DrawRawLine(x - k, from, x - k, to);
    if (k > 0) DrawRawLine(x + k, from, x + k, to);
  };
  if (!doubled && bottom > top) {
    for (int k = 0; k <= h - 1; ++k) pair(k, top + 1, bottom);
  } else if (doubled && bottom - top > 3) {
    for (int k = 0; k <= h - 2; ++k) pair(k, top + 2, bottom - 1);
    // The doubled body reaches one column further left than right: with h = 3 the pairs fill x - 1
    // to x + 1, and this line fills x - 2.
    DrawRawLine(x - h + 1, top + 2, x - h + 1, bottom - 1);
  }
}

}  // namespace tw
