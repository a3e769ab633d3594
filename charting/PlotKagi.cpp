/*
 * Paints what WalkKagi reports: KagiLine and KagiStep turn price levels into rows through RowOf
 * and stroke them, skipping a piece the axis cannot place.
 */
#include "charting/PlotKagi.h"

namespace tw {

void TPlotKagi::Walk() {
  if (UpColour == DownColour) Thick = true;
  WalkKagi(Working(), WalkSettings(), *this);
}

int32_t TPlotKagi::LineColour(bool yang) const {
  if (Erasing) return EraseColour;
  return yang ? UpColour : DownColour;
}

void TPlotKagi::KagiLine(int x, double from, double to, bool yang) {
  const std::optional<int> y1 = RowOf(from), y2 = RowOf(to);
  if (!y1 || !y2) return;
  SetPen(LineColour(yang), yang && Thick ? PenWidth + 1 : PenWidth);
  DrawSegment(x, *y1, x, *y2);
  SetPen(LineColour(yang), 1);
}

void TPlotKagi::KagiStep(int x1, int x2, double level, bool yang) {
  const std::optional<int> y = RowOf(level);
  if (!y) return;
  SetPen(LineColour(yang), 1);
  DrawSegment(x1, *y, x2, *y);
}

}  // namespace tw
