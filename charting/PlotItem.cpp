#include "charting/PlotItem.h"

#include <cmath>

#include "charting/PixelPosition.h"

namespace tw {

void TPlotItem::Draw() {
  Compute();
  MapAndPaint(false);
}

void TPlotItem::Erase() {
  Compute();
  MapAndPaint(true);
}

void TPlotItem::MapAndPaint(bool erasing) {
  MapSeries();
  if (erasing)
    ClearPoints();
  else
    PaintPoints();
  DrawLevelLine(HighTriggerColour, HighTriggerStyle, !erasing, ShowHighTrigger, HighTrigger);
  DrawLevelLine(LowTriggerColour, LowTriggerStyle, !erasing, ShowLowTrigger, LowTrigger);
}

std::optional<int> TPlotItem::ColumnOf(double date) const {
  return PixelOf((PlotRight - PlotLeft) / (DateTo - DateFrom) * (date - DateFrom) + PlotLeft);
}

std::optional<int> TPlotItem::RowOf(double value) const {
  double d = 0, span = 0;
  if (LogScale) {
    if (!(value > 0)) return std::nullopt;
    const double bottom = NonZero(std::max(ValueBottom, 0.0));
    d = std::log(value) - std::log(bottom);
    span = std::log(NonZero(ValueTop)) - std::log(bottom);
  } else {
    d = value - ValueBottom;
    span = ValueTop - ValueBottom;
  }
  return PixelOf(PlotBottom - (PlotBottom - PlotTop) / span * d);
}

void TPlotItem::MapSeries() {
  if (!Drawable) return;
  if (!(DateTo > DateFrom)) DateTo = DateFrom + 1;
  if (!(ValueTop > ValueBottom)) ValueTop = ValueBottom + 1;
  TPlotData& points = Series->Points;
  points.X.Fill(0);
  points.Y.Fill(0);
  const TCurrentData& working = Series->Active;
  int mapped = 0;
  for (int i = 1; i <= PointsOf(working); ++i) {
    const double value = working.Values[i];
    if (value == 0 || (LogScale && value < 0)) continue;
    const std::optional<int> x = ColumnOf(working.Dates[i]);
    const std::optional<int> y = RowOf(value);
    if (!x || !y) continue;
    ++mapped;
    points.X[mapped] = *x;
    points.Y[mapped] = *y;
  }
  PointCount = mapped;
}

void TPlotItem::DrawLevelLine(int32_t colour, TPenStyle style, bool ownColour, bool shown,
                              double level) {
  if (!shown || std::abs(level) <= 0.000001 || !(ValueTop > ValueBottom) || PlotTop >= PlotBottom)
    return;
  if (level < ValueBottom || level > ValueTop) return;
  const std::optional<int> y =
      PixelOf(PlotTop + std::nearbyint((1 - (level - ValueBottom) / (ValueTop - ValueBottom)) *
                                       (PlotBottom - PlotTop)));
  if (!y) return;
  SetPen(ownColour ? colour : EraseColour, PenWidth, style);
  DrawRawLine(PlotLeft, *y, PlotRight, *y);
  SetPen(ownColour ? colour : EraseColour, 1);
}

}  // namespace tw
