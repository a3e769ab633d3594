/*
 * Draws one vertical mark at the pixel column of Date1; erasing takes the same path in
 * EraseColour. A date without a pixel position draws nothing.
 */
#include "charting/PlotBuySell.h"

#include <algorithm>
#include <cmath>

#include "charting/PixelPosition.h"

namespace tw {

void TPlotBuySell::DrawMark(int32_t colour) {
  PointCount = 1;
  if (!Canvas || !Drawable || !(DateTo > DateFrom)) return;
  const TPixel column =
      PixelOf((Date1 - DateFrom) / (DateTo - DateFrom) * (PlotRight - PlotLeft) + PlotLeft);
  if (!column) return;
  const int x = *column;
  const int width = std::max(PenWidth, 1);
  const int bottom = PlotBottom - 4;
  // A square reaches width - 1 pixels up from its y, so the highest one starts exactly at PlotTop.
  const int top = PlotTop + width - 1;
  switch (LineStyle) {
    case 0:
      SetPen(colour, width);
      DrawRawLine(x, bottom, x, top);
      break;
    case 1:
      SetPen(colour, 1, psDot);
      for (int k = 0; k < width; ++k) DrawRawLine(x - k, bottom, x - k, top);
      break;
    case 2: {
      Canvas->SetBrush(colour);
      const int length = std::abs(bottom - top);
      // With width 3 and length 184, 184 / 6 rounds to 31 steps, hence 32 squares; the minimum of
      // one step keeps the division by n valid.
      const int n = std::max(static_cast<int>(std::nearbyint(double(length) / (width + 3))), 1);
      for (int k = 0; k <= n; ++k) {
        const int y = bottom + static_cast<int>(std::nearbyint(double(top - bottom) * k / n));
        Canvas->FillRect({x - width + 1, y - width + 1, x + 1, y + 1});
      }
      break;
    }
    default:
      break;
  }
  SetPen(colour, 1);
}

}  // namespace tw
