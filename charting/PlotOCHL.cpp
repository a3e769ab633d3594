/*
 * Strokes price bars from the pixel rows in the point buffer. DrawFromPoints settles one half
 * width for all bars, has DrawPoint paint each, then restores the pen.
 */
#include "charting/PlotOCHL.h"

#include <algorithm>

namespace tw {

int TPlotOCHL::HalfWidth(int wish) const {
  const TPlotData& p = Series->Points;
  int half = 0;
  bool found = false;
  for (int i = 1; i < std::min(PointCount, TPlotData::kMaxPoints); ++i) {
    if (p.X[i] == 0 || p.X[i + 1] == 0) continue;
    // Columns 10 apart give c = 5 and a half width of 4; columns 2 apart give 1 and are passed
    // over.
    const int c = (p.X[i + 1] - p.X[i] + 1) / 2;
    if (c < 2) continue;
    if (!found || c - 1 < half) half = c - 1;
    found = true;
  }
  // With no usable pair, half is still 0 and becomes 1.
  half = std::clamp(half, 1, 4);
  return wish > 0 && wish < half ? wish : half;
}

int32_t TPlotOCHL::OutlineColour(int i) const {
  if (Erasing) return EraseColour;
  const TPlotData& p = Series->Points;
  // Rows count downwards, so a smaller row is a higher price.
  return p.Y[i] < p.YOpen[i] ? RisingColour : FallingColour;
}

void TPlotOCHL::VerticalLine(int x, int y1, int y2) {
  // Both rows drawn: a canvas line leaves out its last pixel.
  DrawRawLine(x, std::min(y1, y2), x, std::max(y1, y2) + 1);
}

void TPlotOCHL::DrawFromPoints() {
  if (!Canvas || !Drawable) return;
  const int half = HalfWidth(WidthWish());
  for (int i = 1; i <= std::min(PointCount, TPlotData::kMaxPoints); ++i) DrawPoint(i, half);
  SetPen(Erasing ? EraseColour : Colour, 1);
}

void TPlotOCHL::DrawPoint(int i, int h) {
  const TPlotData& p = Series->Points;
  const int x = p.X[i];
  SetPen(OutlineColour(i), 1);
  const bool doubled = PenWidth == 2;
  // Width 2 is a second pass, one column left and one row up.
  for (int d = 0; d <= (doubled ? 1 : 0); ++d) {
    VerticalLine(x - d, p.YHigh[i], p.YLow[i]);
    if (BarKind == kBarTicks) DrawRawLine(x - 2 * h, p.YOpen[i] - d, x + 1, p.YOpen[i] - d);
    if (BarKind == kBarTicks || BarKind == kBarCloseTick)
      DrawRawLine(x, p.Y[i] - d, x + 2 * h + 1, p.Y[i] - d);
  }
}

}  // namespace tw
