/*
 * Takes a computed series to pixels: Compute fills the working series, MapSeries turns it into the
 * point buffer, and painting or clearing follows, with the two trigger levels drawn last. Erase
 * runs the same path, so it clears the pixels that the present settings give, not those of an
 * earlier state.
 */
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
  // Plot columns 0 to 500 over dates 100 to 200 put date 150 at column 250.
  return PixelOf((PlotRight - PlotLeft) / (DateTo - DateFrom) * (date - DateFrom) + PlotLeft);
}

TChartFrame TPlotItem::ValueFrame() const {
  TChartFrame frame;
  frame.DateFrom = DateFrom;
  frame.DateTo = DateTo;
  frame.ValueTop = ValueTop;
  frame.ValueBottom = ValueBottom;
  frame.PlotLeft = PlotLeft;
  frame.PlotRight = PlotRight;
  frame.PlotTop = PlotTop;
  frame.PlotBottom = PlotBottom;
  frame.LogScale = LogScale;
  frame.Inverted = Inverted;
  frame.Drawable = Drawable;
  return frame;
}

void TPlotItem::MapSeries() {
  // Returning here leaves the previous points and PointCount in place.
  if (!Drawable) return;
  if (!(DateTo > DateFrom)) DateTo = DateFrom + 1;
  // The widened range is kept in the item, so the level lines drawn afterwards use it too.
  if (!(ValueTop > ValueBottom)) ValueTop = ValueBottom + 1;
  TPlotData& points = Series->Points;
  points.X.Fill(0);
  points.Y.Fill(0);
  const TCurrentData& working = Series->Active;
  const TChartFrame frame = ValueFrame();
  int mapped = 0;
  for (int i = 1; i <= PointsOf(working); ++i) {
    const double value = working.Values[i];
    // A value of 0 counts as no point. Skipped points leave no holes: if the first of three values
    // is 0, the second goes to slot 1 and PointCount ends at 2.
    if (value == 0) continue;
    const std::optional<int> x = ColumnOf(working.Dates[i]);
    const std::optional<int> y = frame.UprightPixel(value);
    if (!x || !y) continue;
    ++mapped;
    points.X[mapped] = *x;
    points.Y[mapped] = *y;
  }
  PointCount = mapped;
}

void TPlotItem::DrawLevelLine(int32_t colour, TPenStyle style, bool ownColour, bool shown,
                              double level) {
  // A level within 0.000001 of 0 counts as unset and draws no line.
  if (!shown || std::abs(level) <= 0.000001 || !(ValueTop > ValueBottom) || PlotTop >= PlotBottom)
    return;
  if (level < ValueBottom || level > ValueTop) return;
  const TChartFrame frame = ValueFrame();
  const TPixel y = frame.UprightPixel(level);
  if (!y) return;
  SetPen(ownColour ? colour : EraseColour, PenWidth, style);
  DrawRawLine(PlotLeft, frame.Mirrored(*y), PlotRight, frame.Mirrored(*y));
  SetPen(ownColour ? colour : EraseColour, 1);
}

}  // namespace tw
